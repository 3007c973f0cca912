// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli print-pdf and epub, run as a user would: a search's poems as a
// PDF, a poet's as an e-book, the locked poem left out and counted, and a
// mistaken command line refused before anything is written.

#include "common/CipherSample.h"
#include "common/CliRun.h"
#include "common/PublishRead.h"
#include "library/PoemDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace velnora;

class TestCliPublish : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The home folder given to the CLI; output files go directly under dir_, outside it.
    QString ev() const { return dir_.filePath(QStringLiteral("ev")); }

private slots:
    // The library is built once, through the library API rather than the CLI, and shared by every
    // test. The tests rely on the poems getting ids 1 to 3 in this order, with id 2 the locked
    // one.
    void initTestCase() {
        QDir().mkpath(ev() + QStringLiteral("/Veri"));
        library::ŞiirVeriTabanı vt(ev() + QStringLiteral("/Veri/ŞiirŞiir.mdb"));
        // Any result but Başarısız is accepted, since the file does not exist before this call.
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        // "deniz" occurs in Çiçek ("deniz kıyısına") and in Deniz ("Mavi deniz"), so the search
        // finds 2. Ayşe Gül has one readable poem and one locked.
        const struct {
            const char *şair, *başlık;
            QString metin;
        } şiirler[] = {
            {"Ayşe Gül", "Çiçek", QStringLiteral("Ağaçlar ışığa döner\r\nGüz iner deniz kıyısına\r\n\r\nÖğle çöker")},
            {"Ayşe Gül", "Gizli Defter", test::kÖrnekŞifreli},
            {"Ömer Su", "Deniz", QStringLiteral("Mavi deniz\nMavi gök\n\nİki mavi")},
        };
        for (const auto& p : şiirler) {
            library::Şiir ş;
            ş.ŞairinAdı = QString::fromUtf8(p.şair);
            ş.ŞiirinAdı = QString::fromUtf8(p.başlık);
            ş.Şiir1 = p.metin;
            QVERIFY(vt.ekle(ş) > 0);
        }
    }

    // kod is 2 for a refused command line and 1 for a command line that parses but leaves nothing
    // to write.
    void refused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("mesaj");
        // A bare name; refused() turns it into a path under dir_.
        const QString f = QStringLiteral("çıktı");   // the file, under the test's folder
        QTest::newRow("nothing chosen") << QStringList{"print-pdf", f} << 2 << "--id, --poet ya da bir arama";
        QTest::newRow("two choices") << QStringList{"epub", "--id", "1", "--poet", "Ayşe Gül", f} << 2
                                     << "--id, --poet ya da bir arama";
        QTest::newRow("no file") << QStringList{"print-pdf", "--id", "1"} << 2 << "Eksik bağımsız değişken: DOSYA.pdf";
        QTest::newRow("text without column") << QStringList{"epub", "--text", "deniz", f} << 2
                                             << "--column ile --text birlikte verilir";
        QTest::newRow("unknown paper") << QStringList{"print-pdf", "--id", "1", "--paper", "B5", f} << 2
                                       << "Bilinmeyen kağıt boyu: B5";
        // --paper belongs only to print-pdf, so epub treats it as an unknown option.
        QTest::newRow("paper is for print only") << QStringList{"epub", "--id", "1", "--paper", "A5", f} << 2
                                                 << "Bilinmeyen seçenek: --paper";
        QTest::newRow("unknown column") << QStringList{"print-pdf", "--column", "Yok", "--text", "a", f} << 2
                                        << "Bilinmeyen sütun: Yok";
        QTest::newRow("bad number") << QStringList{"print-pdf", "--id", "bir", f} << 2 << "--id bir sayı ister: bir";
        QTest::newRow("no such poem") << QStringList{"print-pdf", "--id", "99", f} << 1 << "99 numaralı şiir yok";
        // Id 2 is the locked poem, so nothing is left once it is counted out.
        QTest::newRow("only a locked poem") << QStringList{"epub", "--id", "2", f} << 1
                                            << "yazılacak şiir yok (şifreli 1 şiir dışarıda bırakıldı)";
        QTest::newRow("nothing found") << QStringList{"print-pdf", "--column", "Şiir1", "--text", "yokyok", f} << 1
                                       << "yazılacak şiir yok;";
    }
    void refused() {
        QFETCH(QStringList, args);
        QFETCH(int, kod);
        QFETCH(QString, mesaj);
        // Only rows ending in the placeholder get a path; the "no file" row ends in "1" and is
        // left as it is.
        if (args.last() == QLatin1String("çıktı")) args.last() = dir_.filePath(args.last());
        const test::CliÇıktı r = test::cliÇalıştır(ev(), args);
        QCOMPARE(r.kod, kod);
        QVERIFY2(r.err.contains(mesaj), qPrintable(r.err));
        // No refusal leaves a file behind, whatever the reason.
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("çıktı"))));
    }

    // A search's poems as an A5 anthology: each poem's lines with their
    // stanza break.
    void searchAsPdf() {
        const QString pdf = dir_.filePath(QStringLiteral("seçki.pdf"));
        const test::CliÇıktı r = test::cliÇalıştır(
            ev(), {"print-pdf", "--column", "Şiir1", "--text", "deniz", "--paper", "A5", pdf});
        QCOMPARE(r.kod, 0);
        QCOMPARE(r.out, pdf + QStringLiteral(": 2 şiir yazıldı.\n"));
        const std::optional<QStringList> metin = test::pdfSatırları(pdf);
        if (!metin) QSKIP("pdftotext (poppler-utils) is not installed");
        const QString hepsi = metin->join(QLatin1Char('\n'));
        // The blank CRLF line in Çiçek must come out as an empty line between the stanzas once the
        // extracted lines are joined with newlines.
        QVERIFY2(hepsi.contains(QStringLiteral("Ağaçlar ışığa döner\nGüz iner deniz kıyısına\n\nÖğle çöker")), qPrintable(hepsi));
        QVERIFY(hepsi.contains(QStringLiteral("Mavi deniz\nMavi gök\n\nİki mavi")));
    }

    // A poet's poems as an e-book; the poet as the poets list groups it.
    void poetAsEpub() {
        const QString epub = dir_.filePath(QStringLiteral("ayşe.epub"));
        // A lower-case "ayşe gül" still picks out "Ayşe Gül".
        const test::CliÇıktı r = test::cliÇalıştır(ev(), {"epub", "--poet", "ayşe gül", epub});
        QCOMPARE(r.kod, 0);
        QCOMPARE(r.out, epub + QStringLiteral(": 1 şiir yazıldı; şifreli 1 şiir dışarıda bırakıldı.\n"));
        const auto girdiler = test::zipGirdileri(epub);
        if (!girdiler) QSKIP("unzip is not installed");
        QByteArray xhtml;
        // Every archive entry is joined into one buffer, so the checks do not depend on which
        // entry holds the poem.
        for (const auto& [ad, veri] : *girdiler) xhtml += veri;
        QVERIFY(xhtml.contains(QStringLiteral("<span class=\"line\">Güz iner deniz kıyısına</span>").toUtf8()));
        // The locked poem's title must not appear anywhere in the book.
        QVERIFY(!xhtml.contains("Gizli Defter"));
    }

    // --json says what was written, for scripts; --quiet keeps the summary back.
    void jsonAndQuiet() {
        const QString pdf = dir_.filePath(QStringLiteral("json.pdf"));
        const test::CliÇıktı r = test::cliÇalıştır(ev(), {"print-pdf", "--poet", "Ayşe Gül", "--json", pdf});
        QCOMPARE(r.kod, 0);
        const QJsonObject j = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(j.value(QStringLiteral("written")).toString(), pdf);
        QCOMPARE(j.value(QStringLiteral("poems")).toInt(), 1);
        // The locked poem is reported in the JSON as well, as a separate count from the poems
        // written.
        QCOMPARE(j.value(QStringLiteral("locked")).toInt(), 1);
        // --quiet goes before the command; the file is still written even though nothing is
        // printed.
        const test::CliÇıktı sessiz = test::cliÇalıştır(ev(), {"--quiet", "epub", "--id", "1", dir_.filePath(QStringLiteral("q.epub"))});
        QCOMPARE(sessiz.kod, 0);
        QCOMPARE(sessiz.out, QString());
        QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("q.epub"))));
    }
};

QTEST_GUILESS_MAIN(TestCliPublish)
#include "tst_cli_publish.moc"
