// The database files operations on a temporary home: listing, safe names,
// backup and restore names, the overwrite question, delete, rename, compact
// (also of damaged files) and reordering.

#include "common/TestHome.h"
#include "db/Database.h"
#include "dbfiles/DbRepair.h"
#include "library/PoemDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace velnora;
using dbfiles::AdSeçeneği;
using dbfiles::Durum;
using dbfiles::Klasör;

namespace {

const char* kŞairDdl = "CREATE TABLE tblŞair (ŞairNo AUTOINCREMENT PRIMARY KEY, ŞairAd TEXT(55), ŞairHayatı MEMO);";
const char* kYazDdl = "CREATE TABLE tblYaz (YazDize TEXT(100));";

QString veri(const QString& ad) { return dbfiles::klasörYolu(Klasör::Veri) + ad; }
QString yedek(const QString& ad) { return dbfiles::klasörYolu(Klasör::Yedek) + ad; }

QByteArray özet(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A database file with one table and rows given as lists of values.
void dosyaYap(const QString& yol, const char* ddl, const QString& ekle, const QList<QVariantList>& satırlar) {
    QVERIFY(db::Database::createFile(yol, QString::fromUtf8(ddl)));
    db::Database vt;
    QVERIFY(vt.open(yol));
    QVERIFY(vt.begin());
    for (const QVariantList& s : satırlar) QVERIFY2(vt.exec(ekle, s), qPrintable(vt.lastError()));
    QVERIFY(vt.commit());
}

QList<QStringList> satırlar(const QString& yol, const QString& sql) {
    db::Database vt;
    if (!vt.open(yol)) return {};
    QList<QStringList> out;
    db::Query q = vt.query(sql);
    while (q.next()) {
        QStringList s;
        for (int i = 0; i < q.columnCount(); ++i) s << q.text(i);
        out << s;
    }
    return out;
}

void şiirDosyası(const QList<QVariantList>& şiirler) {
    dosyaYap(veri(QStringLiteral("ŞiirŞiir.mdb")), library::kŞiirTablosuDdl,
             QStringLiteral("INSERT INTO tblŞiir(ŞairinAdı, ŞiirinAdı, Şiir1) VALUES(?,?,?)"), şiirler);
}

void yazDosyası(int n) {
    QList<QVariantList> d;
    for (int i = 0; i < n; ++i) d << QVariantList{QStringLiteral("dize %1 ").arg(i) + QString(80, QLatin1Char('x'))};
    dosyaYap(veri(QStringLiteral("YazYaz.mdb")), kYazDdl, QStringLiteral("INSERT INTO tblYaz VALUES(?)"), d);
}

QStringList dosyaAdları(Klasör k) {
    return QDir(dbfiles::klasörYolu(k)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Overwrites a few pages in the middle of a file with noise.
void boz(const QString& yol) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.size() > 40 * 4096);
    QByteArray çöp(3 * 4096, '\0');
    for (char& c : çöp) c = char(QRandomGenerator::global()->generate());
    f.seek(20 * 4096);
    f.write(çöp);
}

const QDateTime kZaman(QDate(2009, 3, 5), QTime(14, 7));

}  // namespace

class TestDbFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> ev_;

private slots:
    void init() {
        ev_ = std::make_unique<test::TestHome>();
        QVERIFY(shell::VeriKlasörleriniHazırla());
    }

    void listsOnlyNamesEndingExactlyInMdb() {
        for (const char* ad : {"ŞiirŞiir.mdb", "X.MDB", "y.Mdb", "z.mdb.bak", "notlar.txt", "a b.mdb"}) {
            QFile f(veri(QString::fromUtf8(ad)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1023, 'a'));
        }
        QDir().mkpath(veri(QStringLiteral("klasör.mdb")));
        QSet<QString> adlar;
        for (const auto& d : dbfiles::MdbDosyalarınıListele(Klasör::Veri)) {
            adlar << d.ad;
            QCOMPARE(d.yol, veri(d.ad));
            QVERIFY(d.klasör.endsWith(QDir::separator()));
        }
        QCOMPARE(adlar, (QSet<QString>{QStringLiteral("ŞiirŞiir.mdb"), QStringLiteral("a b.mdb")}));
        QVERIFY(dbfiles::MdbDosyalarınıListele(Klasör::Yedek).isEmpty());

        const auto d = dbfiles::MdbDosyalarınıListele(Klasör::Veri).first();
        QVERIFY2(dbfiles::ipucuYazısı(d).startsWith(d.ad.chopped(4) +
                                                    QStringLiteral(" >>>  Dosya Büyüklüğü: 1.023 b  /  Değiştirme Tarihi: ")),
                 qPrintable(dbfiles::ipucuYazısı(d)));
    }

    void unsafeNamesRefused_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("slash") << "../dışarı" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("absolute") << "/tmp/x" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "  \t " << false;
        QTest::newRow("newline") << "a\nb" << false;
        QTest::newRow("plain") << "eski" << true;
        QTest::newRow("dots inside") << "..a.b" << true;
        QTest::newRow("date") << "-2009-03-05-14-7" << true;
    }
    void unsafeNamesRefused() {
        QFETCH(QString, ad);
        QFETCH(bool, kabul);
        QCOMPARE(dbfiles::adHatası(ad).isEmpty(), kabul);
        if (kabul || ad.isEmpty()) return;
        // Every operation that takes a name text refuses it and writes nothing.
        şiirDosyası({{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}});
        QFile::copy(veri(QStringLiteral("ŞiirŞiir.mdb")), yedek(QStringLiteral("y.mdb")));
        const QStringList önceVeri = dosyaAdları(Klasör::Veri), önceYedek = dosyaAdları(Klasör::Yedek);
        const QStringList önceEv = QDir(ev_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString ş = QStringLiteral("ŞiirŞiir.mdb");
        for (const dbfiles::Sonuç& s : {dbfiles::yedekAl(ş, AdSeçeneği::Yazı, ad, kZaman),
                                        dbfiles::geriYükle(QStringLiteral("y.mdb"), AdSeçeneği::Yazı, ad),
                                        dbfiles::yenidenAdlandır(ş, ad), dbfiles::sil(Klasör::Yedek, ad, true),
                                        dbfiles::sıkıştır(ad, kZaman)}) {
            QCOMPARE(s.durum, Durum::Uyarı);
            QVERIFY(!s.metin.isEmpty());
        }
        QCOMPARE(dosyaAdları(Klasör::Veri), önceVeri);
        QCOMPARE(dosyaAdları(Klasör::Yedek), önceYedek);
        QCOMPARE(QDir(ev_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), önceEv);
    }

    void backupWithDateAsksBeforeOverwriting() {
        QCOMPARE(dbfiles::tarihEki(kZaman), QStringLiteral("-2009-03-05-14-7"));
        QCOMPARE(dbfiles::tarihEki(QDateTime(QDate(2010, 11, 30), QTime(9, 0))), QStringLiteral("-2010-11-30-9-0"));
        şiirDosyası({{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}});
        const QString ş = QStringLiteral("ŞiirŞiir.mdb");
        const QString hedef = yedek(QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb"));
        auto s = dbfiles::yedekAl(ş, AdSeçeneği::Tarih, QStringLiteral("yok sayılır"), kZaman);
        QVERIFY(s.tamam());
        QCOMPARE(s.hedef, hedef);
        const QByteArray ilk = özet(hedef);
        QCOMPARE(ilk, özet(veri(ş)));

        // The same minute again: a question, and nothing replaced until Yes.
        { db::Database vt; QVERIFY(vt.open(veri(ş))); QVERIFY(vt.exec(QStringLiteral("DELETE FROM tblŞiir"))); }
        s = dbfiles::yedekAl(ş, AdSeçeneği::Tarih, {}, kZaman.addSecs(40));
        QCOMPARE(s.durum, Durum::Soru);
        QCOMPARE(s.başlık, QStringLiteral("Uyarı!"));
        QCOMPARE(s.metin, QStringLiteral("Aynı isimde bir dosya var...\n...değiştirmek ister misiniz?"));
        QCOMPARE(özet(hedef), ilk);
        QVERIFY(dbfiles::yedekAl(ş, AdSeçeneği::Tarih, {}, kZaman, true).tamam());
        QCOMPARE(özet(hedef), özet(veri(ş)));
        QVERIFY(özet(hedef) != ilk);
        // No temporary file is left behind.
        QCOMPARE(dosyaAdları(Klasör::Yedek), QStringList{QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb")});

        // No option: the same name.
        QCOMPARE(dbfiles::yedekAl(ş, AdSeçeneği::Aynı, {}, kZaman).hedef, yedek(ş));
    }

    void textOptionBackupAndRestore() {
        dosyaYap(veri(QStringLiteral("ŞairŞiir.mdb")), kŞairDdl,
                 QStringLiteral("INSERT INTO tblŞair(ŞairAd) VALUES(?)"), {{QStringLiteral("Yunus")}});
        auto s = dbfiles::yedekAl(QStringLiteral("ŞairŞiir.mdb"), AdSeçeneği::Yazı, QStringLiteral("eski"), kZaman);
        QVERIFY(s.tamam());
        QCOMPARE(s.hedef, yedek(QStringLiteral("ŞairŞiireski.mdb")));
        s = dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Yazı, QStringLiteral("eski"));
        QVERIFY(s.tamam());
        QCOMPARE(s.hedef, veri(QStringLiteral("eski.mdb")));
        QCOMPARE(satırlar(s.hedef, QStringLiteral("SELECT ŞairAd FROM tblŞair")), QList<QStringList>{{QStringLiteral("Yunus")}});

        s = dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Yazı, {});
        QCOMPARE(s.durum, Durum::Uyarı);
        QCOMPARE(s.başlık, QStringLiteral("Velnora"));
        QCOMPARE(s.metin, QStringLiteral("Dosyanın ismini yazın!"));
        // Without the text option the same name; an existing one asks first.
        s = dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Aynı, {});
        QCOMPARE(s.hedef, veri(QStringLiteral("ŞairŞiireski.mdb")));
        QCOMPARE(dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Tarih, {}).durum, Durum::Soru);
        // A missing source is a failure, not a question.
        s = dbfiles::yedekAl(QStringLiteral("yok.mdb"), AdSeçeneği::Aynı, {}, kZaman);
        QCOMPARE(s.durum, Durum::Hata);
        QVERIFY(s.metin.startsWith(QStringLiteral("İşlem Başarısız Oldu!")));
    }

    void renameKeepsEveryOtherFile() {
        şiirDosyası({});
        yazDosyası(3);
        auto s = dbfiles::yenidenAdlandır(QStringLiteral("YazYaz.mdb"), QStringLiteral("YazYaz"));
        QCOMPARE(s.durum, Durum::İptal);
        QCOMPARE(s.metin, QStringLiteral("Dosya isimleri aynı! İşlem iptal edildi."));
        const QByteArray ş = özet(veri(QStringLiteral("ŞiirŞiir.mdb")));
        s = dbfiles::yenidenAdlandır(QStringLiteral("YazYaz.mdb"), QStringLiteral("ŞiirŞiir"));
        QCOMPARE(s.durum, Durum::Hata);
        QCOMPARE(özet(veri(QStringLiteral("ŞiirŞiir.mdb"))), ş);
        QVERIFY(QFile::exists(veri(QStringLiteral("YazYaz.mdb"))));
        QVERIFY(dbfiles::yenidenAdlandır(QStringLiteral("YazYaz.mdb"), QStringLiteral("Dizeler eski")).tamam());
        QCOMPARE(dosyaAdları(Klasör::Veri), (QStringList{QStringLiteral("Dizeler eski.mdb"), QStringLiteral("ŞiirŞiir.mdb")}));
    }

    void deleteProtectsTheTwoLibraries_data() {
        QTest::addColumn<int>("klasör");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("sorulur");
        QTest::newRow("poems in Veri") << int(Klasör::Veri) << "ŞiirŞiir.mdb" << false;
        QTest::newRow("poets in Veri") << int(Klasör::Veri) << "ŞairŞiir.mdb" << false;
        QTest::newRow("verse lines") << int(Klasör::Veri) << "YazYaz.mdb" << true;
        QTest::newRow("poems backup") << int(Klasör::Yedek) << "ŞiirŞiir.mdb" << true;
    }
    void deleteProtectsTheTwoLibraries() {
        QFETCH(int, klasör);
        QFETCH(QString, ad);
        QFETCH(bool, sorulur);
        const auto k = Klasör(klasör);
        const QString yol = dbfiles::klasörYolu(k) + ad;
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        auto s = dbfiles::sil(k, ad);
        QCOMPARE(s.durum, sorulur ? Durum::Soru : Durum::İptal);
        QVERIFY(QFile::exists(yol));
        if (!sorulur) {
            QVERIFY(s.metin.isEmpty());
            QCOMPARE(dbfiles::sil(k, ad, true).durum, Durum::İptal);
            QVERIFY(QFile::exists(yol));
            return;
        }
        QCOMPARE(s.başlık, QStringLiteral("Dosya Sil"));
        QCOMPARE(s.metin, QStringLiteral("Devam ederseniz bu dosya silinecek! ") + QDir::toNativeSeparators(yol) +
                              QStringLiteral("?"));
        QVERIFY(dbfiles::sil(k, ad, true).tamam());
        QVERIFY(!QFile::exists(yol));
        s = dbfiles::sil(k, ad, true);
        QCOMPARE(s.durum, Durum::Hata);
        QVERIFY(s.metin.startsWith(QStringLiteral("Silme Hatası: ")));
    }

    void compactLeavesTheSourceAndCopiesEveryRow() {
        yazDosyası(2000);
        const QString kaynak = veri(QStringLiteral("YazYaz.mdb"));
        { db::Database vt; QVERIFY(vt.open(kaynak)); QVERIFY(vt.exec(QStringLiteral("DELETE FROM tblYaz WHERE rowid % 2 = 0"))); }
        const QByteArray önce = özet(kaynak);
        const auto s = dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Tamam);
        QCOMPARE(s.hedef, yedek(QStringLiteral("YazYaz-ONARILDI-2009-03-05-14-7.mdb")));
        QVERIFY(s.metin.contains(QStringLiteral("sağlam")));
        QCOMPARE(özet(kaynak), önce);
        const QString sql = QStringLiteral("SELECT YazDize FROM tblYaz ORDER BY rowid");
        QCOMPARE(satırlar(s.hedef, sql), satırlar(kaynak, sql));
        QCOMPARE(satırlar(s.hedef, sql).size(), 1000);
        QVERIFY(QFileInfo(s.hedef).size() < QFileInfo(kaynak).size());
        // The same minute again: refused, the first copy kept.
        const QByteArray kopya = özet(s.hedef);
        QCOMPARE(dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman).durum, Durum::Hata);
        QCOMPARE(özet(s.hedef), kopya);
    }

    void damagedFileIsSaidToBeDamaged() {
        yazDosyası(3000);
        const QString kaynak = veri(QStringLiteral("YazYaz.mdb"));
        QCOMPARE(dbfiles::bütünlüğüDenetle(kaynak).hal, dbfiles::Denetim::Hal::Sorunsuz);
        boz(kaynak);
        const QByteArray bozuk = özet(kaynak);
        const auto d = dbfiles::bütünlüğüDenetle(kaynak);
        QCOMPARE(d.hal, dbfiles::Denetim::Hal::Hasarlı);
        QVERIFY(!d.sorunlar.isEmpty());

        const auto s = dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Uyarı);
        QVERIFY2(s.metin.contains(QStringLiteral("hasarlı")), qPrintable(s.metin));
        QCOMPARE(özet(kaynak), bozuk);
        // What could be read is in the copy, and the copy itself is sound.
        const qsizetype n = satırlar(s.hedef, QStringLiteral("SELECT YazDize FROM tblYaz")).size();
        QVERIFY2(n > 2000 && n < 3000, qPrintable(QString::number(n)));
        QCOMPARE(dbfiles::bütünlüğüDenetle(s.hedef).hal, dbfiles::Denetim::Hal::Sorunsuz);

        // Reordering refuses a damaged file and leaves it alone.
        QCOMPARE(dbfiles::sırayaKoy(QStringLiteral("YazYaz.mdb")).durum, Durum::Hata);
        QCOMPARE(özet(kaynak), bozuk);
    }

    void notADatabaseIsNotCopied() {
        QFile f(veri(QStringLiteral("çöp.mdb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'z'));
        f.close();
        QCOMPARE(dbfiles::bütünlüğüDenetle(f.fileName()).hal, dbfiles::Denetim::Hal::Açılamadı);
        const auto s = dbfiles::sıkıştır(QStringLiteral("çöp.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Hata);
        QVERIFY(s.metin.startsWith(QStringLiteral("Hata: ")));
        QVERIFY(dosyaAdları(Klasör::Yedek).isEmpty());
    }

    void reorderKeepsEveryRowInTurkishOrder() {
        const QList<QVariantList> şiirler{
            {QStringLiteral("Zeki"), QStringLiteral("b"), QStringLiteral("1")},
            {QStringLiteral("çelebi"), QStringLiteral("a"), QStringLiteral("2")},
            {QStringLiteral("Cemal"), QStringLiteral("z"), QStringLiteral("3")},
            {QStringLiteral("ahmet"), QStringLiteral("x"), QStringLiteral("4")},
            {QStringLiteral("Ömer"), QStringLiteral("a"), QStringLiteral("5")},
            {QStringLiteral("İlhan"), QStringLiteral("c"), QStringLiteral("6")},
            {QStringLiteral("ılgaz"), QStringLiteral("d"), QStringLiteral("7")},
            {QStringLiteral("Cemal"), QStringLiteral("ç"), QStringLiteral("8")},
            {QStringLiteral("cemal"), QStringLiteral("C"), QStringLiteral("9")},
            {QStringLiteral("Oğuz"), QStringLiteral("a"), QStringLiteral("10")},
        };
        şiirDosyası(şiirler);
        dosyaYap(veri(QStringLiteral("ŞairŞiir.mdb")), kŞairDdl, QStringLiteral("INSERT INTO tblŞair(ŞairAd) VALUES(?)"),
                 {{QStringLiteral("Şükrü")}, {QStringLiteral("sait")}, {QStringLiteral("Ümit")}, {QStringLiteral("uğur")}});
        yazDosyası(1200);
        const QString ş = veri(QStringLiteral("ŞiirŞiir.mdb"));
        const QByteArray eski = özet(ş), yaz = özet(veri(QStringLiteral("YazYaz.mdb")));

        auto s = dbfiles::sırayaKoy(QStringLiteral("ŞiirŞiir.mdb"));
        QVERIFY2(s.tamam(), qPrintable(s.metin));
        const QString kenar = veri(QStringLiteral("Yedek0001xŞiirŞiir.mdb"));
        QCOMPARE(özet(kenar), eski);
        QCOMPARE(özet(veri(QStringLiteral("YazYaz.mdb"))), yaz);
        const auto sıralı = satırlar(ş, QStringLiteral("SELECT ŞairinAdı, ŞiirinAdı, Şiir1 FROM tblŞiir ORDER BY ŞiirSayıNo"));
        QCOMPARE(sıralı.size(), şiirler.size());
        QStringList sıra;
        for (const QStringList& r : sıralı) sıra << r[0] + QLatin1Char('/') + r[1];
        QCOMPARE(sıra, (QStringList{"ahmet/x", "cemal/C", "Cemal/ç", "Cemal/z", "çelebi/a", "ılgaz/d", "İlhan/c",
                                    "Oğuz/a", "Ömer/a", "Zeki/b"}));
        QSet<QString> önce, sonra;
        for (const QVariantList& r : şiirler) önce << r[0].toString() + r[1].toString() + r[2].toString();
        for (const QStringList& r : sıralı) sonra << r.join(QString());
        QCOMPARE(sonra, önce);
        // The key counts on from where the new order ends.
        { db::Database vt; QVERIFY(vt.open(ş)); QVERIFY(vt.exec(QStringLiteral("INSERT INTO tblŞiir(ŞairinAdı) VALUES('yeni')"))); QCOMPARE(vt.lastInsertId(), 11); }

        // A second run keeps the first backup and takes the next number.
        QVERIFY(dbfiles::sırayaKoy(QStringLiteral("ŞiirŞiir.mdb")).tamam());
        QCOMPARE(özet(kenar), eski);
        QVERIFY(QFile::exists(veri(QStringLiteral("Yedek0002xŞiirŞiir.mdb"))));

        QVERIFY(dbfiles::sırayaKoy(QStringLiteral("ŞairŞiir.mdb")).tamam());
        QCOMPARE(satırlar(veri(QStringLiteral("ŞairŞiir.mdb")), QStringLiteral("SELECT ŞairAd FROM tblŞair ORDER BY ŞairNo")),
                 (QList<QStringList>{{"sait"}, {"Şükrü"}, {"uğur"}, {"Ümit"}}));
        // Verse lines keep their order.
        const QString sql = QStringLiteral("SELECT YazDize FROM tblYaz ORDER BY rowid");
        const auto dizeler = satırlar(veri(QStringLiteral("YazYaz.mdb")), sql);
        QVERIFY(dbfiles::sırayaKoy(QStringLiteral("YazYaz.mdb")).tamam());
        QCOMPARE(satırlar(veri(QStringLiteral("YazYaz.mdb")), sql), dizeler);
        QCOMPARE(dosyaAdları(Klasör::Yedek), QStringList());
    }

    void reorderStoppedMidwayLeavesTheOriginal() {
        yazDosyası(1500);
        const QString yol = veri(QStringLiteral("YazYaz.mdb"));
        const QByteArray önce = özet(yol);
        const QStringList dosyalar = dosyaAdları(Klasör::Veri);
        qint64 görülen = 0;
        const auto s = dbfiles::sırayaKoy(QStringLiteral("YazYaz.mdb"), [&](qint64 n) {
            görülen = n;
            return n < 1000;
        });
        QCOMPARE(s.durum, Durum::Hata);
        QCOMPARE(görülen, 1000);
        QCOMPARE(özet(yol), önce);
        QCOMPARE(dosyaAdları(Klasör::Veri), dosyalar);   // no half-built file, nothing set aside
    }

    void reorderRefusesOtherFilesAndMissingTables() {
        yazDosyası(2);
        QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), veri(QStringLiteral("diğer.mdb"))));
        auto s = dbfiles::sırayaKoy(QStringLiteral("diğer.mdb"));
        QCOMPARE(s.durum, Durum::Uyarı);
        QCOMPARE(s.metin, QStringLiteral("Sıraya koymak için ŞairŞiir.mdb, ŞiirŞiir.mdb ya da YazYaz.mdb dosyasını seçmelisiniz."));
        // A poems file that lacks its table is left as it is.
        QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), veri(QStringLiteral("ŞiirŞiir.mdb"))));
        const QByteArray önce = özet(veri(QStringLiteral("ŞiirŞiir.mdb")));
        QCOMPARE(dbfiles::sırayaKoy(QStringLiteral("ŞiirŞiir.mdb")).durum, Durum::Hata);
        QCOMPARE(özet(veri(QStringLiteral("ŞiirŞiir.mdb"))), önce);
        QCOMPARE(dosyaAdları(Klasör::Veri).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestDbFiles)
#include "tst_dbfiles.moc"
