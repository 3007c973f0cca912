// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli build-verses, compose and verses on a small library.

#include "common/TestHome.h"
#include "library/PoemDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace velnora;

class TestCliWriting : public QObject {
    Q_OBJECT

    test::TestHome home;

    // Holds the exit code and stdout of one run.
    struct Sonuç {
        int kod;
        QString çıktı;
    };
    // Same as a search run, but the command comes from args and the timeout is 60 s. A timeout
    // gives -1 and empty output.
    Sonuç çalıştır(QStringList args) {
        QProcess p;
        p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home.path()} + args);
        if (!p.waitForFinished(60000)) return {-1, {}};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }

private slots:
    void initTestCase() {
        shell::VeriKlasörleriniHazırla();
        library::ŞiirVeriTabanı vt;
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        // Ali's text has a blank line between its lines; Veli has three lines.
        const char* const şiirler[][2] = {
            {"Ali", "gül açar bahar gelir\r\ndalda bülbül öter\r\n\r\nyollar uzar gider"},
            {"Veli", "gönlüm sana yanar\r\nırmaklar akar durmadan\r\nay ışığında gül"},
        };
        for (const auto& [şair, metin] : şiirler) {
            library::Şiir ş;
            ş.ŞairinAdı = QString::fromUtf8(şair);
            ş.ŞiirinAdı = QStringLiteral("Şiir");
            ş.Şiir1 = QString::fromUtf8(metin);
            QVERIFY(vt.ekle(ş) > 0);
        }
    }

    void buildVersesPrintsTheRowCount() {
        // The filter keeps only Veli's 3 lines. The unfiltered build then counts 6 lines, since
        // Ali's blank line is not written. Slots run in declaration order, so every later test
        // reads this full build.
        QCOMPARE(çalıştır({"build-verses", "--column", "ŞairinAdı", "--text", "veli"}).çıktı, QStringLiteral("3 dize yazıldı\n"));
        QCOMPARE(çalıştır({"build-verses"}).çıktı, QStringLiteral("6 dize yazıldı\n"));
    }

    void composeIsReproducibleWithASeed() {
        const Sonuç a = çalıştır({"compose", "--seed", "11", "--lines", "3,0,0"});
        QCOMPARE(a.kod, 0);
        // Three lines plus an empty line that closes the stanza give 4 newlines.
        QCOMPARE(a.çıktı.count(QLatin1Char('\n')), 4);
        QVERIFY(a.çıktı.endsWith(QStringLiteral("\n\n")));
        // The same seed must give the same text.
        QCOMPARE(çalıştır({"compose", "--seed", "11", "--lines", "3,0,0"}).çıktı, a.çıktı);
    }

    void composeJsonHasPoemsStanzasAndTitles() {
        const Sonuç s = çalıştır({"compose", "--seed", "3", "--lines", "2,0,3", "--poems", "2", "--mode", "+,-,-",
                                  "--words", "1", "gül|yar", "--rhymes", "1", "1,0,0,0", "--json"});
        QCOMPARE(s.kod, 0);
        const QJsonArray şiirler = QJsonDocument::fromJson(s.çıktı.toUtf8()).object().value("poems").toArray();
        QCOMPARE(şiirler.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject ş = şiirler[i].toObject();
            QCOMPARE(ş.value("title").toString(), QStringLiteral("YENİ ŞİİR %1").arg(i + 1));
            const QJsonArray kıtalar = ş.value("stanzas").toArray();
            QCOMPARE(kıtalar.size(), 2);
            QCOMPARE(kıtalar[1].toArray().size(), 3);
            QVERIFY(kıtalar[0].toArray()[0].toString().contains(QStringLiteral("gül")));
        }
    }

    // "şığı" stands only inside "ışığında": box 7 of --options lets a
    // required word stand inside another word; "ışığ" begins it.
    void composeWordInsideAWordWithOption7() {
        const QStringList args{"compose", "--seed", "1", "--lines", "1,0,0", "--mode", "+,-,-", "--words", "1", "şığı"};
        // Without option 7 no line qualifies, so only the stanza's closing newline is printed.
        QCOMPARE(çalıştır(args).çıktı, QStringLiteral("\n"));
        QCOMPARE(çalıştır(args + QStringList{"--options", "7"}).çıktı, QStringLiteral("ay ışığında gül\n\n"));
        QCOMPARE(çalıştır(args + QStringList{"--options", "3,7"}).çıktı, QStringLiteral("ay ışığında gül\n\n"));
        QCOMPARE(çalıştır(QStringList(args.begin(), args.end() - 1) + QStringList{"ışığ"}).çıktı,
                 QStringLiteral("ay ışığında gül\n\n"));
    }

    void versesListsWithALimit() {
        // Of the two lines containing "gül", the limit keeps one.
        QCOMPARE(çalıştır({"verses", "--words", "gül", "--limit", "1"}).çıktı,
                 QStringLiteral("1\tgül açar bahar gelir\n1\n"));
        // Only "gönlüm sana yanar" ends in "ar"; lines that have "ar" elsewhere are not listed.
        QCOMPARE(çalıştır({"verses", "--words", "ar", "--options", "5"}).çıktı,
                 QStringLiteral("1\tgönlüm sana yanar\n"));
    }

    // Each row must exit with code 2. The rows are two match-position boxes together, box 6, a
    // non-existent box 8, stanza 4, only two line counts, verses without --words, and an unknown
    // option.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("two match positions") << QStringList{"compose", "--options", "2,3"};
        QTest::newRow("the cursor box") << QStringList{"compose", "--options", "6"};
        QTest::newRow("no box 8") << QStringList{"compose", "--options", "3,8"};
        QTest::newRow("stanza 4") << QStringList{"compose", "--words", "4", "gül"};
        QTest::newRow("three line counts needed") << QStringList{"compose", "--lines", "3,4"};
        QTest::newRow("verses without words") << QStringList{"verses", "--limit", "3"};
        QTest::newRow("unknown option") << QStringList{"build-verses", "--fast"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QCOMPARE(çalıştır(args).kod, 2);
    }
};

QTEST_GUILESS_MAIN(TestCliWriting)
#include "tst_cli_writing.moc"
