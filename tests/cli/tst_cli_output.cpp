// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "common/CliRun.h"

// What velnora-cli writes reaches its place whole or the run fails with a
// Turkish message; damage in the library is never read as an empty result.
class TestCliOutput : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QString csv;   // the generated library, as import CSV

    using Çıktı = velnora::test::CliÇıktı;
    Çıktı run(const QStringList& args, const QByteArray& girdi = {},
              const std::function<void(QProcess&)>& hazırla = {}) {
        return velnora::test::cliÇalıştır(home.path(), args, girdi, hazırla);
    }
    QString veri(const QString& ad) const { return home.filePath(QStringLiteral("Veri/") + ad); }

    static QByteArray içerik(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A fresh library of generated poems, checked once (so its stamp is there).
    void kütüphaneKur() {
        QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively();
        QCOMPARE(run({QStringLiteral("import"), csv}).kod, 0);
        QCOMPARE(run({QStringLiteral("stats")}).kod, 0);
        QVERIFY(QFile::exists(veri(QStringLiteral("ŞiirŞiir.mdb.denetim"))));
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        const Çıktı ç = run({QStringLiteral("generate"), QStringLiteral("--poems"), QStringLiteral("1500"),
                             QStringLiteral("--seed"), QStringLiteral("7")});
        QCOMPARE(ç.kod, 0);
        csv = velnora::test::dosyaYaz(home.path(), QStringLiteral("kütüphane.csv"), ç.out.toUtf8());
    }

    // Standard output on a full disk: every command that prints fails and says so.
    void fullDiskFailsEveryPrintingCommand_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("girdi");
        QTest::newRow("export") << QStringList{"export"} << QByteArray();
        QTest::newRow("export of a poet") << QStringList{"export", "--column", "Şiir1", "--text", "a"} << QByteArray();
        QTest::newRow("export-doc") << QStringList{"export-doc", "--id", "1"} << QByteArray();
        QTest::newRow("bios-export") << QStringList{"bios-export"} << QByteArray();
        QTest::newRow("generate") << QStringList{"generate", "--poems", "50"} << QByteArray();
        QTest::newRow("stats") << QStringList{"stats"} << QByteArray();
        QTest::newRow("stats --json") << QStringList{"stats", "--json"} << QByteArray();
        QTest::newRow("search") << QStringList{"search", "--column", "Şiir1", "--text", "a"} << QByteArray();
        QTest::newRow("files") << QStringList{"files"} << QByteArray();
        QTest::newRow("upper") << QStringList{"upper"} << QByteArray("gül\n");
        QTest::newRow("syllabify") << QStringList{"syllabify"} << QByteArray("kalem\n");
        QTest::newRow("count") << QStringList{"count"} << QByteArray("bir iki\n");
        QTest::newRow("help") << QStringList{"--help"} << QByteArray();
    }
    void fullDiskFailsEveryPrintingCommand() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, girdi);
        if (!QFileInfo::exists(veri(QStringLiteral("ŞiirŞiir.mdb")))) kütüphaneKur();
        // Each prints something when its output can be written.
        QVERIFY(!run(args, girdi).out.isEmpty());
        const Çıktı ç = run(args, girdi, [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); });
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.err, QStringLiteral("Hata: standart çıktı yazılamadı (disk dolu). Yazılanlar eksik.\n"));
    }

    // A file size limit stops the verse build's copy of the poems: the run
    // fails naming the file, and the list that stood there keeps its content
    // (no half file under its name, no copy left beside it).
    void fileOutputIsWholeOrOld() {
        kütüphaneKur();
        const QString dosya = veri(QStringLiteral("Şiirler.txt"));
        velnora::test::dosyaYaz(home.path(), QStringLiteral("Veri/Şiirler.txt"), "eski liste\r\n");
        const qint64 sınır = 16 * 1024;
        QVERIFY(QFileInfo(csv).size() > 4 * sınır);
        const Çıktı ç = run({QStringLiteral("build-verses")}, {}, [&](QProcess& p) {
            p.setChildProcessModifier([sınır] {
                ::signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead of killing
                const rlimit r{rlim_t(sınır), rlim_t(sınır)};
                ::setrlimit(RLIMIT_FSIZE, &r);
            });
        });
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(QStringLiteral("Şiirler.txt) yazılamadı (dosya boyu sınırı aşıldı)")), qPrintable(ç.err));
        QCOMPARE(içerik(dosya), QByteArray("eski liste\r\n"));
        const QStringList kalanlar = QDir(home.filePath(QStringLiteral("Veri"))).entryList({QStringLiteral("Şiirler*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(kalanlar, QStringList{QStringLiteral("Şiirler.txt")});
    }

    // Pages damaged with the file's modification time put back: the check
    // made at the last opening is not taken as still good.
    void damagedPagesAreNeverAnEmptyResult() {
        kütüphaneKur();
        const QString yol = veri(QStringLiteral("ŞiirŞiir.mdb"));
        const QDateTime zaman = QFileInfo(yol).lastModified();
        {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 sayfa = 16384;
            QVERIFY(f.size() > 20 * sayfa);
            for (qint64 s = 3; s < f.size() / sayfa; s += 3) {
                QVERIFY(f.seek(s * sayfa));
                f.write(QByteArray(200, '\xff'));
            }
            f.close();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(zaman, QFileDevice::FileModificationTime));
        }
        // lock writes nothing into it.
        const QByteArray önce = içerik(yol);
        const QString şair = QString::fromUtf8(içerik(csv).split('\n').value(1).split(',').value(0));
        QVERIFY(!şair.isEmpty());
        Çıktı ç = run({QStringLiteral("lock"), QStringLiteral("--poet"), şair}, "parola\n");
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(QStringLiteral("veritabanı dosyası bozuk")), qPrintable(ç.err));
        QCOMPARE(içerik(yol), önce);

        // A search is an error, never an empty list.
        ç = run({QStringLiteral("search"), QStringLiteral("--column"), QStringLiteral("Şiir1"),
                 QStringLiteral("--text"), QStringLiteral("gül")});
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.out, QString());
        QVERIFY2(ç.err.contains(QStringLiteral("veritabanı dosyası bozuk")), qPrintable(ç.err));
    }

    // A mistyped --home holds no library: every command that only reads says
    // so, and nothing is created there.
    void mistypedHomeIsNamed_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("stats") << QStringList{"stats"};
        QTest::newRow("search") << QStringList{"search", "--column", "Şiir1", "--text", "gül"};
        QTest::newRow("search --metre") << QStringList{"search", "--metre", "serbest"};
        QTest::newRow("export") << QStringList{"export"};
        QTest::newRow("export-doc") << QStringList{"export-doc", "--id", "1"};
        QTest::newRow("bios-export") << QStringList{"bios-export"};
        QTest::newRow("verses") << QStringList{"verses", "--words", "gül"};
        QTest::newRow("files") << QStringList{"files"};
    }
    void mistypedHomeIsNamed() {
        QFETCH(QStringList, args);
        const QString yanlış = home.filePath(QStringLiteral("yanlış-klasör"));
        const Çıktı ç = velnora::test::cliÇalıştır(yanlış, args);
        QCOMPARE(ç.kod, 1);
        QCOMPARE(ç.out, QString());
        QCOMPARE(ç.err, yanlış + QStringLiteral(" klasöründe şiir kütüphanesi yok.\n"));
        QVERIFY(!QFileInfo::exists(yanlış));
    }

    // Two imports started together into a folder without a library: what
    // each says it added is what the file holds (neither replaces the file
    // the other has just made, nor reports its own poems as not added).
    void simultaneousImportsReportWhatTheFileHolds() {
        QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively();
        const Çıktı ikinci = run({QStringLiteral("generate"), QStringLiteral("--poems"), QStringLiteral("3000"),
                                  QStringLiteral("--seed"), QStringLiteral("8")});
        const QString ikinciCsv = velnora::test::dosyaYaz(home.path(), QStringLiteral("ikinci.csv"), ikinci.out.toUtf8());
        QProcess a, b;
        for (auto [p, dosya] : {std::pair{&a, csv}, std::pair{&b, ikinciCsv}})
            p->start(QStringLiteral(VELNORA_CLI), {QStringLiteral("--home"), home.path(), QStringLiteral("import"), dosya});
        QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
        // "x.csv: N şiir eklendi", "… yine de N şiir eklendi …" (N grouped:
        // "3.000"), or nothing added.
        const QRegularExpression eklendi(QStringLiteral("([\\d.]+) şiir eklendi"));
        qint64 toplam = 0;
        for (QProcess* p : {&a, &b}) {
            const QString söylenen = QString::fromUtf8(p->readAllStandardOutput() + p->readAllStandardError());
            const QRegularExpressionMatch m = eklendi.match(söylenen);
            if (m.hasMatch()) toplam += m.captured(1).remove(QLatin1Char('.')).toLongLong();
            else QVERIFY2(söylenen.contains(QStringLiteral("hiçbir şiir eklenmedi")), qPrintable(söylenen));
        }
        const Çıktı ç = run({QStringLiteral("stats")});
        QCOMPARE(ç.kod, 0);
        QVERIFY2(ç.out.startsWith(QStringLiteral("Şiir sayısı: %1\n").arg(toplam)), qPrintable(ç.out));
        QVERIFY(toplam > 0);
    }

    // A field past the size limit is called too long, not an unclosed quote.
    void hugeFieldIsTooLong() {
        QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively();
        QByteArray dosya = "poet,title,text\nA,B,\"";
        dosya += QByteArray(64 * 1024 * 1024 + 16, 'x');
        dosya += "\"\n";
        const QString yol = velnora::test::dosyaYaz(home.path(), QStringLiteral("büyük.csv"), dosya);
        dosya.clear();
        const Çıktı ç = run({QStringLiteral("import"), yol});
        QFile::remove(yol);
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(QStringLiteral("satır 2: alan çok uzun (64 MB sınırı aşıldı)")), qPrintable(ç.err));
        QVERIFY(!ç.err.contains(QStringLiteral("kapanmamış")));
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_cli_output.moc"
