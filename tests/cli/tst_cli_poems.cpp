// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "common/CliRun.h"

// velnora-cli import, stats and generate, run as a user would.
class TestCliPoems : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    using Çıktı = velnora::test::CliÇıktı;
    // Runs the CLI with this test's temporary folder as its home, so each test sees only the
    // library it built there.
    Çıktı run(const QStringList& args) { return velnora::test::cliÇalıştır(home.path(), args); }

    // Returns the path the file was written to; the tests then expect that exact path echoed in
    // the CLI's messages.
    QString dosya(const QString& ad, const QByteArray& içerik) { return velnora::test::dosyaYaz(home.path(), ad, içerik); }

    // An unreadable or missing file gives an empty array, so it compares equal to an empty file.
    static QByteArray dosyaİçeriği(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Returns an empty object when stats fails. value(...).toInt() on that is 0, so a failed stats
    // run reads as zero poems.
    QJsonObject stats() {
        const Çıktı ç = run({QStringLiteral("stats"), QStringLiteral("--json")});
        return ç.kod == 0 ? QJsonDocument::fromJson(ç.out.toUtf8()).object() : QJsonObject();
    }

private slots:
    // Qt Test runs init before each test function, so each one starts with no library while the
    // temporary home lives for the whole run.
    void init() { QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively(); }

    // The CSV mixes CRLF and LF line ends, quoted fields that span lines, doubled quotes inside a
    // quoted title, and an empty last field. Three data rows give three poems.
    void importsTurkishTextWithMultiLineFields() {
        const QString csv = dosya(QStringLiteral("şiirler.csv"),
                                  "poet,title,text,group\r\n"
                                  "Orhan Veli,İstanbul'u Dinliyorum,\"İstanbul'u dinliyorum, gözlerim kapalı;\r\n"
                                  "Önce hafiften bir rüzgâr esiyor.\",Türk Şairler\r\n"
                                  "Özdemir Asaf,\"Yalnızlık, \"\"Paylaşılmaz\"\"\",\"Yalnızlık paylaşılmaz,\n"
                                  "paylaşılırsa yalnızlık olmaz.\",\r\n"
                                  "orhan veli,Anlatamıyorum,Ağlasam sesimi duyar mısınız,\r\n");
        const Çıktı ç = run({QStringLiteral("import"), csv});
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, csv + QStringLiteral(": 3 şiir eklendi\n"));
        // "Orhan Veli" and "orhan veli" are one poet; no verse database yet.
        QCOMPARE(stats(), (QJsonObject{{"poems", 3}, {"poets", 2}, {"verseLines", 0}}));
    }

    // An import of a few hundred poems: with standard error a pipe nothing
    // is shown there; --progress gives plain lines ending on the count;
    // --quiet (-q) leaves standard output empty, not the errors.
    void importReportsAsAsked_data() {
        // satırlar: progress lines are expected on standard error; özet: the summary line is
        // expected on standard output.
        QTest::addColumn<QStringList>("seçenekler");
        QTest::addColumn<bool>("satırlar");
        QTest::addColumn<bool>("özet");
        QTest::newRow("plain") << QStringList{} << false << true;
        QTest::newRow("--progress") << QStringList{"--progress"} << true << true;
        QTest::newRow("--quiet") << QStringList{"--quiet"} << false << false;
        QTest::newRow("-q") << QStringList{"-q"} << false << false;
        // Progress and quiet are independent: the lines still appear, only the summary is held
        // back.
        QTest::newRow("--quiet --progress") << QStringList{"--quiet", "--progress"} << true << false;
    }
    void importReportsAsAsked() {
        QFETCH(QStringList, seçenekler);
        QFETCH(bool, satırlar);
        QFETCH(bool, özet);
        const Çıktı üretilen = run({QStringLiteral("generate"), QStringLiteral("--poems"), QStringLiteral("600")});
        const QString csv = dosya(QStringLiteral("altıyüz.csv"), üretilen.out.toUtf8());
        // The options go before the command name, as global options.
        const Çıktı ç = run(seçenekler + QStringList{QStringLiteral("import"), csv});
        QCOMPARE(ç.kod, 0);
        QCOMPARE(stats().value(QStringLiteral("poems")).toInt(), 600);
        QCOMPARE(ç.out, özet ? csv + QStringLiteral(": 600 şiir eklendi\n") : QString());
        if (satırlar) {
            // SkipEmptyParts drops the empty piece after the final newline, so every remaining
            // entry is a real line.
            const QStringList l = ç.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(l.size() >= 2, qPrintable(ç.err));
            for (const QString& s : l) QVERIFY2(s.startsWith(QStringLiteral("ilerleme: ")), qPrintable(ç.err));
            // The last progress line carries the full count, 600 of 600.
            QCOMPARE(l.last(), QStringLiteral("ilerleme: 600/600 şiir"));
        } else {
            QCOMPARE(ç.err, QString());
        }
        // Quiet must not hide errors: importing a missing file still exits 1 with "Hata: " on
        // standard error.
        if (!özet) {
            const Çıktı yok = run(seçenekler + QStringList{QStringLiteral("import"), home.filePath(QStringLiteral("yok.csv"))});
            QCOMPARE(yok.kod, 1);
            QVERIFY2(yok.err.contains(QStringLiteral("Hata: ")), qPrintable(yok.err));
        }
    }

    void badInputIsRejectedWhole_data() {
        QTest::addColumn<QByteArray>("içerik");
        QTest::addColumn<QString>("yer");
        QTest::newRow("malformed quote") << QByteArray("poet,title,text\r\nA,B,C\r\nA,\"B,C\r\n") << "satır 3";
        QTest::newRow("missing column") << QByteArray("poet,text\r\nA,C\r\n") << "satır 1";
        QTest::newRow("empty required field") << QByteArray("poet,title,text\r\nA,B,C\r\n,B,C\r\n") << "satır 3";
    }
    void badInputIsRejectedWhole() {
        QFETCH(QByteArray, içerik);
        QFETCH(QString, yer);
        const QString csv = dosya(QStringLiteral("bozuk.csv"), içerik);
        const Çıktı ç = run({QStringLiteral("import"), csv});
        QVERIFY(ç.kod != 0);
        // The expected start is "Hata: <path>, satır N: ", naming the file and the line.
        QVERIFY2(ç.err.startsWith(QStringLiteral("Hata: ") + csv + QStringLiteral(", ") + yer + QStringLiteral(": ")),
                 qPrintable(ç.err));
        // Rejection is whole: even the valid second line is not added.
        QCOMPARE(stats().value(QStringLiteral("poems")).toInt(), 0);
    }

    void jsonReportsEachFileAndTheFault() {
        // The header order differs from the other tests (title, text, poet), so columns are found
        // by name, not position.
        const QString iyi = dosya(QStringLiteral("iyi.csv"), "title,text,poet\r\nB,C,A\r\nD,E,F\r\n");
        const QString yok = home.filePath(QStringLiteral("yok.csv"));
        Çıktı ç = run({QStringLiteral("import"), QStringLiteral("--json"), iyi});
        QCOMPARE(ç.kod, 0);
        QJsonObject j = QJsonDocument::fromJson(ç.out.toUtf8()).object();
        QCOMPARE(j.value(QStringLiteral("added")).toInt(), 2);
        QCOMPARE(j.value(QStringLiteral("files")).toArray().at(0).toObject(),
                 (QJsonObject{{"file", iyi}, {"added", 2}}));

        // Files go in one by one: the good one before a missing one stays in.
        ç = run({QStringLiteral("import"), iyi, yok, QStringLiteral("--json")});
        // Exit 1 even though the first file went in; the error object names the missing file.
        QCOMPARE(ç.kod, 1);
        j = QJsonDocument::fromJson(ç.out.toUtf8()).object();
        QCOMPARE(j.value(QStringLiteral("added")).toInt(), 2);
        QCOMPARE(j.value(QStringLiteral("error")).toObject().value(QStringLiteral("file")).toString(), yok);
        // The first run added 2 and the second added the same 2 again before failing on the
        // missing file: 2 + 2 = 4. Repeated rows are counted again.
        QCOMPARE(stats().value(QStringLiteral("poems")).toInt(), 4);
    }

    // Same seed and counts with the options in a different order must give byte-identical output.
    void generatedLibraryRoundTrips() {
        const Çıktı g = run({QStringLiteral("generate"), QStringLiteral("--poems"), QStringLiteral("50"),
                             QStringLiteral("--poets"), QStringLiteral("7"), QStringLiteral("--seed"),
                             QStringLiteral("42")});
        QCOMPARE(g.kod, 0);
        QCOMPARE(run({QStringLiteral("generate"), QStringLiteral("--seed"), QStringLiteral("42"),
                      QStringLiteral("--poems"), QStringLiteral("50"), QStringLiteral("--poets"),
                      QStringLiteral("7")}).out,
                 g.out);
        const QString csv = dosya(QStringLiteral("örnek.csv"), g.out.toUtf8());
        QCOMPARE(run({QStringLiteral("import"), csv}).kod, 0);

        // Verse lines are counted in their own file.
        const QString yaz = home.filePath(QStringLiteral("Veri/YazYaz.mdb"));
        // The verse lines live in YazYaz.mdb, apart from ŞiirŞiir.mdb. stats counts this table's
        // rows as verseLines.
        QVERIFY(velnora::db::Database::createFile(yaz, QStringLiteral("CREATE TABLE tblYaz (YazDize TEXT(100));")));
        velnora::db::Database db;
        QVERIFY(db.open(yaz));
        // Three inserted rows are expected below as verseLines 3.
        for (const char* dize : {"Bir dize", "İki dize", "Üç"})
            QVERIFY(db.exec(QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES (?)"), {QString::fromUtf8(dize)}));
        QCOMPARE(stats(), (QJsonObject{{"poems", 50}, {"poets", 7}, {"verseLines", 3}}));
    }

    // A library that cannot be read is an error with a Turkish message, and
    // the file stays exactly as it was; a sound one is read without a write.
    void unreadableLibraryIsAnError() {
        // The folder is made first so the fake library file can be written into it.
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Veri"))));
        const QString yol = home.filePath(QStringLiteral("Veri/ŞiirŞiir.mdb"));
        // Plain text repeated 200 times: a file of some size that is not a database.
        dosya(QStringLiteral("Veri/ŞiirŞiir.mdb"), QByteArray("bu bir veritabanı değil ").repeated(200));
        const QByteArray önce = dosyaİçeriği(yol);
        // Import is included because it is the command that would otherwise write into the
        // library.
        for (const QStringList& args : {QStringList{QStringLiteral("stats")},
                                        QStringList{QStringLiteral("search"), QStringLiteral("--column"),
                                                    QStringLiteral("Şiir1"), QStringLiteral("--text"), QStringLiteral("a")},
                                        QStringList{QStringLiteral("import"), dosya(QStringLiteral("a.csv"), "poet,title,text\nA,B,C\n")}}) {
            const Çıktı ç = run(args);
            QCOMPARE(ç.kod, 1);
            QVERIFY2(ç.err.startsWith(QStringLiteral("Hata: Şiir kitaplığı okunamıyor: ")), qPrintable(ç.err));
            QVERIFY(ç.err.contains(QStringLiteral("dosya bir veritabanı değil")));
        }
        // None of the three failing commands changed a byte of the file.
        QCOMPARE(dosyaİçeriği(yol), önce);

        // With the bad file gone, importing a.csv (one poem, written in the loop above) builds a
        // new library.
        QFile::remove(yol);
        QCOMPARE(run({QStringLiteral("import"), home.filePath(QStringLiteral("a.csv"))}).kod, 0);
        {
            velnora::db::Database db;
            // Dropping an index leaves a sound library that differs from what import creates. The
            // scope closes the connection before the bytes are read.
            QVERIFY(db.open(yol) && db.exec(QStringLiteral("DROP INDEX idxŞairinAdı")));
        }
        const QByteArray sağlam = dosyaİçeriği(yol);
        QCOMPARE(stats(), (QJsonObject{{"poems", 1}, {"poets", 1}, {"verseLines", 0}}));
        // Equal bytes show that stats read the library without writing, so the dropped index was
        // not put back.
        QCOMPARE(dosyaİçeriği(yol), sağlam);
    }

    // Each row is a command-line mistake, which exits 2; runtime failures elsewhere exit 1.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("import without files") << QStringList{"import"};
        QTest::newRow("generate without count") << QStringList{"generate"};
        QTest::newRow("generate negative") << QStringList{"generate", "--poems", "-3"};
        QTest::newRow("generate zero poets") << QStringList{"generate", "--poems", "3", "--poets", "0"};
        QTest::newRow("stats with extra") << QStringList{"stats", "fazla"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        const Çıktı ç = run(args);
        QCOMPARE(ç.kod, 2);
        // The mistake first, then the command's usage.
        QVERIFY2(ç.err.contains(QStringLiteral("\nKullanım: velnora-cli ") + args.first()), qPrintable(ç.err));
    }
};

// Qt Test's main with a QCoreApplication: no GUI is needed to drive a subprocess.
QTEST_GUILESS_MAIN(TestCliPoems)
#include "tst_cli_poems.moc"
