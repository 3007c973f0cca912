// velnora-cli bios-import and bios-export, run as a user would.

#include "biography/BiographyDatabase.h"
#include "biography/Portraits.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "common/CliRun.h"

using namespace velnora::biography;

class TestCliBiographies : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    using Çıktı = velnora::test::CliÇıktı;
    Çıktı run(const QStringList& args) { return velnora::test::cliÇalıştır(home.path(), args); }

    QString dosya(const QString& ad, const QByteArray& içerik) { return velnora::test::dosyaYaz(home.path(), ad, içerik); }

    QString veriTabanı() const { return home.filePath(QStringLiteral("Veri/ŞairŞiir.mdb")); }
    QString resimKlasörü() const { return home.filePath(QStringLiteral("Veri/Şair_Resim")); }

    std::vector<Biyografi> hepsi() {
        ŞairVeriTabanı vt(veriTabanı());
        if (vt.ŞairVeriTabanıAç() == ŞairVeriTabanı::AçmaSonucu::Okunamadı) return {};
        return vt.hepsi();
    }

private slots:
    void init() { QDir(home.filePath(QStringLiteral("Veri"))).removeRecursively(); }

    void importExportRoundTrip() {
        QImage r(20, 10, QImage::Format_RGB32);
        r.fill(Qt::red);
        QVERIFY(r.save(home.filePath(QStringLiteral("haşim.bmp")), "BMP"));
        const QString csv = dosya(QStringLiteral("şairler.csv"),
                                  "name,life,books,birth,death,interview,portrait\r\n"
                                  "Ahmet Haşim,\"Bağdat'ta doğdu.\r\nİstanbul'da öldü.\",\"Göl Saatleri\r\nPiyale\","
                                  "1884,1933,,haşim.bmp\r\n"
                                  "Şükufe Nihal,\"Öğretmen, yazar; \"\"Yakut Kayalar\"\"\",,,,\"— Neden yazdınız?\n— Yazmak için.\",\r\n");
        Çıktı ç = run({QStringLiteral("bios-import"), csv});
        QCOMPARE(ç.kod, 0);
        QCOMPARE(ç.out, csv + QStringLiteral(": 2 biyografi eklendi, 0 biyografi güncellendi\n"));
        std::vector<Biyografi> b = hepsi();
        QCOMPARE(b.size(), size_t(2));
        QCOMPARE(b[0].ŞairYaşam, QStringLiteral("Bağdat'ta doğdu.\nİstanbul'da öldü."));
        QCOMPARE(b[0].ŞairKitap, QStringLiteral("Göl Saatleri\nPiyale"));
        QCOMPARE(b[1].ŞairAd, QStringLiteral("Şükufe Nihal"));
        QCOMPARE(b[1].ŞairYaşam, QStringLiteral("Öğretmen, yazar; \"Yakut Kayalar\""));
        QCOMPARE(b[1].ŞairSöyleşi, QStringLiteral("— Neden yazdınız?\n— Yazmak için."));
        QCOMPARE(portreOku(QStringLiteral("Ahmet Haşim"), resimKlasörü()).size(), QSize(20, 10));

        // Exported, emptied, imported again: the same biographies and portrait.
        ç = run({QStringLiteral("bios-export")});
        QCOMPARE(ç.kod, 0);
        QVERIFY(ç.out.startsWith(QStringLiteral("name,life,books,birth,death,interview,portrait\r\n")));
        QVERIFY(!ç.out.contains(QStringLiteral(",*,")));
        const QString dışarı = dosya(QStringLiteral("dışarı.csv"), ç.out.toUtf8());
        const QString ilkDışaAktarım = ç.out;
        QVERIFY(ilkDışaAktarım.contains(resimKlasörü() + QStringLiteral("/Ahmet Haşim_01.jpg")));
        QFile::remove(veriTabanı());
        ç = run({QStringLiteral("bios-import"), dışarı});
        QCOMPARE(ç.kod, 0);
        std::vector<Biyografi> geri = hepsi();
        QCOMPARE(geri.size(), b.size());
        for (size_t i = 0; i < b.size(); ++i) {
            b[i].ŞairSayıNo = geri[i].ŞairSayıNo;
            QCOMPARE(geri[i], b[i]);
        }
        QCOMPARE(run({QStringLiteral("bios-export")}).out, ilkDışaAktarım);
        QCOMPARE(portreOku(QStringLiteral("Ahmet Haşim"), resimKlasörü()).size(), QSize(20, 10));
    }

    void anExistingNameIsOverwritten() {
        dosya(QStringLiteral("a.csv"), "name,life\r\nOrhan Veli,eski\r\nCemal Süreya,c\r\n");
        QCOMPARE(run({QStringLiteral("bios-import"), home.filePath(QStringLiteral("a.csv"))}).kod, 0);
        dosya(QStringLiteral("b.csv"), "life,name,birth\r\nyeni,\"  ORHAN   veli \",1914\r\n");
        const Çıktı ç = run({QStringLiteral("bios-import"), home.filePath(QStringLiteral("b.csv"))});
        QCOMPARE(ç.kod, 0);
        QVERIFY(ç.out.endsWith(QStringLiteral(": 0 biyografi eklendi, 1 biyografi güncellendi\n")));
        const std::vector<Biyografi> b = hepsi();
        QCOMPARE(b.size(), size_t(2));
        QCOMPARE(b[1].ŞairYaşam, QStringLiteral("yeni"));
        QCOMPARE(b[1].ŞairDoğum, QStringLiteral("1914"));
        QCOMPARE(b[0].ŞairYaşam, QStringLiteral("c"));
    }

    void malformedFileRejectedAndNothingWritten_data() {
        QTest::addColumn<QByteArray>("içerik");
        QTest::addColumn<QString>("hata");
        QTest::newRow("empty") << QByteArray() << "dosya boş";
        QTest::newRow("no life column") << QByteArray("name,books\r\nA,b\r\n") << "gerekli sütun yok: life";
        QTest::newRow("unknown column") << QByteArray("name,life,yaş\r\nA,b,c\r\n") << "bilinmeyen sütun";
        QTest::newRow("field count") << QByteArray("name,life\r\nA,b\r\nC,d,e\r\n") << "satır 3";
        QTest::newRow("blank life") << QByteArray("name,life\r\nA,b\r\nC,  \r\n") << "gerekli alan boş: life";
        QTest::newRow("open quote") << QByteArray("name,life\r\nA,\"b\r\n") << "satır 2";
        QTest::newRow("unreadable portrait") << QByteArray("name,life,portrait\r\nA,b,yok.jpg\r\n") << "resim okunamıyor";
    }
    void malformedFileRejectedAndNothingWritten() {
        QFETCH(QByteArray, içerik);
        QFETCH(QString, hata);
        dosya(QStringLiteral("önce.csv"), "name,life\r\nÖnceki,hayat\r\n");
        QCOMPARE(run({QStringLiteral("bios-import"), home.filePath(QStringLiteral("önce.csv"))}).kod, 0);
        const Çıktı ç = run({QStringLiteral("bios-import"), dosya(QStringLiteral("bozuk.csv"), içerik)});
        QCOMPARE(ç.kod, 1);
        QVERIFY2(ç.err.contains(hata), qPrintable(ç.err));
        QVERIFY(ç.err.contains(QStringLiteral("hiçbir biyografi yazılmadı")));
        const std::vector<Biyografi> b = hepsi();
        QCOMPARE(b.size(), size_t(1));
        QCOMPARE(b[0].ŞairAd, QStringLiteral("Önceki"));
        QCOMPARE(QDir(resimKlasörü()).entryList(QDir::Files).size(), 0);
    }

    void aDamagedDatabaseIsReportedAndKept_data() {
        QTest::addColumn<bool>("veritabanı");
        QTest::newRow("not a database") << false;
        QTest::newRow("table without its columns") << true;
    }
    void aDamagedDatabaseIsReportedAndKept() {
        QFETCH(bool, veritabanı);
        QDir().mkpath(home.filePath(QStringLiteral("Veri")));
        QFile f(veriTabanı());
        if (veritabanı) {
            velnora::db::Database vt;
            QVERIFY(velnora::db::Database::createFile(veriTabanı(), QStringLiteral("CREATE TABLE tblŞair (ŞairAd TEXT)")));
            QVERIFY(vt.open(veriTabanı()));
            QVERIFY(vt.exec(QStringLiteral("INSERT INTO tblŞair VALUES ('Ali')")));
        } else {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("bozuk");
            f.close();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray önce = f.readAll();
        f.close();
        const Çıktı ç = run({QStringLiteral("bios-export")});
        QCOMPARE(ç.kod, 1);
        QVERIFY(ç.err.startsWith(QStringLiteral("Hata: ")));
        QVERIFY(ç.out.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), önce);
    }
};

QTEST_GUILESS_MAIN(TestCliBiographies)
#include "tst_cli_biographies.moc"
