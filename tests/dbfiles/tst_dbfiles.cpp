// SPDX-License-Identifier: GPL-3.0-or-later
// The database files operations on a temporary home: listing, safe names,
// backup and restore names, the overwrite question, delete, rename, compact
// (also of damaged files) and reordering.

#include "biography/BiographyDatabase.h"
#include "common/TestHome.h"
#include "db/Database.h"
#include "dbfiles/DbRepair.h"
#include "dbfiles/FileCopy.h"
#include "library/PoemDatabase.h"
#include "library/PoemSearchIndex.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace velnora;
using dbfiles::AdSeçeneği;
using dbfiles::Durum;
using dbfiles::Klasör;

namespace {

// Schemas for the poet file and the verse-line file; the poem file uses the library's own DDL.
const char* kŞairDdl = "CREATE TABLE tblŞair (ŞairNo AUTOINCREMENT PRIMARY KEY, ŞairAd TEXT(55), ŞairHayatı MEMO);";
const char* kYazDdl = "CREATE TABLE tblYaz (YazDize TEXT(100));";

QString veri(const QString& ad) { return dbfiles::klasörYolu(Klasör::Veri) + ad; }
QString yedek(const QString& ad) { return dbfiles::klasörYolu(Klasör::Yedek) + ad; }

// SHA-256 of the whole file, or an empty array when it cannot be opened. Equal hashes before and
// after show a file was not touched at all.
QByteArray özet(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A database file with one table and rows given as lists of values.
void dosyaYap(const QString& yol, const char* ddl, const QString& ekle, const QList<QVariantList>& satırlar) {
    // QVERIFY inside this void helper returns only from the helper. The calling test goes on and
    // fails later at its own checks.
    QVERIFY(db::Database::createFile(yol, QString::fromUtf8(ddl)));
    db::Database vt;
    QVERIFY(vt.open(yol));
    // All rows go in within one transaction.
    QVERIFY(vt.begin());
    for (const QVariantList& s : satırlar) QVERIFY2(vt.exec(ekle, s), qPrintable(vt.lastError()));
    QVERIFY(vt.commit());
}

// Every cell comes back as text. A file that does not open gives an empty list, the same as a
// table with no rows.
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
    // Each row is "dize i " plus 80 x's, so 2000 or 3000 rows make a file above the 163840 bytes
    // boz requires.
    for (int i = 0; i < n; ++i) d << QVariantList{QStringLiteral("dize %1 ").arg(i) + QString(80, QLatin1Char('x'))};
    dosyaYap(veri(QStringLiteral("YazYaz.mdb")), kYazDdl, QStringLiteral("INSERT INTO tblYaz VALUES(?)"), d);
}

QStringList dosyaAdları(Klasör k) {
    // Hidden names are included so that temporary dot files left by an operation show up; the list
    // is sorted by name.
    return QDir(dbfiles::klasörYolu(k)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Overwrites 12 KiB in the middle of a file (or from 4 KiB times `sayfa` on) with noise.
void boz(const QString& yol, int sayfa = 20) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // With the default sayfa of 20, the noise covers bytes 81920 to 94207. It is random on every
    // run, so later checks on salvaged rows use ranges, not exact counts.
    QVERIFY(f.size() > 40 * 4096);
    QByteArray çöp(3 * 4096, '\0');
    for (char& c : çöp) c = char(QRandomGenerator::global()->generate());
    f.seek(sayfa * 4096);
    f.write(çöp);
}


// A poem library made, filled and opened again the way the program does it,
// so that it has its search index: poet i % 13, the word "yıldız<i % 7>".
void kitaplık(int n) {
    library::ŞiirVeriTabanı vt;
    QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
    QVERIFY(vt.db().begin());
    for (int i = 0; i < n; ++i) {
        library::Şiir ş;
        ş.ŞairinAdı = QStringLiteral("Şair %1").arg(i % 13);
        ş.ŞiirinAdı = QStringLiteral("Şiir %1").arg(i);
        ş.Şiir1 = QStringLiteral("gül dalında bülbül yıldız%1\n").arg(i % 7) + QStringLiteral(" akşam").repeated(120);
        QVERIFY(vt.ekle(ş) > 0);
    }
    QVERIFY(vt.db().commit());
    vt.kapat();
    QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Açıldı);
}

// The poets whose poems hold a word: through the search index (as a search
// of the program asks it), and through a plain scan of the poems.
QStringList dizindenBul(const QString& yol, const QString& kelime) {
    db::Database vt;
    // Each failing step returns its own marker string, so a comparison with a scan result shows
    // which step failed.
    if (!vt.open(yol)) return {QStringLiteral("açılamadı")};
    if (!library::aramaDiziniGeçerli(vt)) return {QStringLiteral("dizin geçersiz")};
    const std::optional<QStringList> bulunan = library::dizindenŞairler(vt, {{kelime}});
    if (!bulunan) return {QStringLiteral("dizin cevap vermedi")};
    QStringList l = *bulunan;
    l.sort();
    return l;
}
// LIKE finds the word anywhere in Şiir1, and DISTINCT gives each poet once. The list is sorted so
// it compares with the index result.
QStringList taramaylaBul(const QString& yol, const QString& kelime) {
    QStringList l;
    for (const QStringList& r : satırlar(yol, QStringLiteral("SELECT DISTINCT ŞairinAdı FROM tblŞiir WHERE Şiir1 LIKE '%") +
                                                  kelime + QStringLiteral("%'")))
        l << r[0];
    l.sort();
    return l;
}

// The hidden temporary files and journals left in a folder.
QStringList yarımKalanlar(Klasör k) {
    QStringList l;
    // Names starting with a dot, or containing "geri yüklemeden önce", count as left behind by an
    // operation.
    for (const QString& ad : dosyaAdları(k))
        if (ad.startsWith(QLatin1Char('.')) || ad.contains(QStringLiteral("geri yüklemeden önce"))) l << ad;
    return l;
}

// A fixed time makes backup and compact names predictable.
const QDateTime kZaman(QDate(2009, 3, 5), QTime(14, 7));

}  // namespace

// Each test gets a new TestHome with Veri and Yedek made by VeriKlasörleriniHazırla, so no file
// from one test reaches the next.
class TestDbFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> ev_;

private slots:
    void init() {
        ev_ = std::make_unique<test::TestHome>();
        QVERIFY(shell::VeriKlasörleriniHazırla());
    }

    void listsOnlyNamesEndingExactlyInMdb() {
        // Only names ending in lowercase .mdb are listed. X.MDB, y.Mdb, z.mdb.bak and notlar.txt
        // are left out, and so is the folder klasör.mdb made below.
        for (const char* ad : {"ŞiirŞiir.mdb", "X.MDB", "y.Mdb", "z.mdb.bak", "notlar.txt", "a b.mdb"}) {
            QFile f(veri(QString::fromUtf8(ad)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 1023 bytes, so the tooltip shows the size with a dot as the thousands separator:
            // "1.023 b".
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
        // The tooltip begins with the name stripped of its four-character .mdb ending.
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
        // Accepted names stop here, and so does the empty name; every other refused name goes on
        // to the operations.
        if (kabul || ad.isEmpty()) return;
        // Every operation that takes a name text refuses it and writes nothing.
        şiirDosyası({{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}});
        QFile::copy(veri(QStringLiteral("ŞiirŞiir.mdb")), yedek(QStringLiteral("y.mdb")));
        const QStringList önceVeri = dosyaAdları(Klasör::Veri), önceYedek = dosyaAdları(Klasör::Yedek);
        const QStringList önceEv = QDir(ev_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString ş = QStringLiteral("ŞiirŞiir.mdb");
        // Five operations get the bad name: backup and restore with the text option, rename,
        // confirmed delete from Yedek, and compact. Each must answer Uyarı with a message and
        // leave the listings of Veri, Yedek and the home unchanged.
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
        // Hour and minute are not zero-padded, as the second case, with hour 9 and minute 0,
        // shows.
        QCOMPARE(dbfiles::tarihEki(kZaman), QStringLiteral("-2009-03-05-14-7"));
        QCOMPARE(dbfiles::tarihEki(QDateTime(QDate(2010, 11, 30), QTime(9, 0))), QStringLiteral("-2010-11-30-9-0"));
        şiirDosyası({{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}});
        const QString ş = QStringLiteral("ŞiirŞiir.mdb");
        const QString hedef = yedek(QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb"));
        // With the date option the text argument is ignored.
        auto s = dbfiles::yedekAl(ş, AdSeçeneği::Tarih, QStringLiteral("yok sayılır"), kZaman);
        QVERIFY(s.tamam());
        QCOMPARE(s.hedef, hedef);
        const QByteArray ilk = özet(hedef);
        const QString hepsi = QStringLiteral("SELECT * FROM tblŞiir ORDER BY ŞiirSayıNo");
        QCOMPARE(satırlar(hedef, hepsi), satırlar(veri(ş), hepsi));
        QCOMPARE(satırlar(hedef, hepsi).size(), 1);

        // The same minute again: a question, and nothing replaced until Yes.
        { db::Database vt; QVERIFY(vt.open(veri(ş))); QVERIFY(vt.exec(QStringLiteral("DELETE FROM tblŞiir"))); }
        // Forty seconds later falls in the same minute, so the name is the same. The answer is a
        // question, and the first backup's hash is unchanged.
        s = dbfiles::yedekAl(ş, AdSeçeneği::Tarih, {}, kZaman.addSecs(40));
        QCOMPARE(s.durum, Durum::Soru);
        QCOMPARE(s.başlık, QStringLiteral("Uyarı!"));
        QCOMPARE(s.metin, QStringLiteral("Aynı isimde bir dosya var...\n...değiştirmek ister misiniz?"));
        QCOMPARE(özet(hedef), ilk);
        // The last argument true answers Yes, and the new backup is of the now empty table.
        QVERIFY(dbfiles::yedekAl(ş, AdSeçeneği::Tarih, {}, kZaman, true).tamam());
        QCOMPARE(satırlar(hedef, hepsi), QList<QStringList>());
        QVERIFY(özet(hedef) != ilk);
        // No temporary file is left behind.
        QCOMPARE(dosyaAdları(Klasör::Yedek), QStringList{QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb")});

        // No option: the same name.
        QCOMPARE(dbfiles::yedekAl(ş, AdSeçeneği::Aynı, {}, kZaman).hedef, yedek(ş));
    }

    void textOptionBackupAndRestore() {
        {
            biography::ŞairVeriTabanı b;
            QCOMPARE(b.ŞairVeriTabanıAç(), biography::ŞairVeriTabanı::AçmaSonucu::Oluşturuldu);
            biography::Biyografi yunus;
            yunus.ŞairAd = QStringLiteral("Yunus");
            QVERIFY(b.ekle(yunus));
        }
        // For a backup, the text option appends the text to the file's stem (ŞairŞiir plus eski).
        // For a restore, it uses the text alone (eski.mdb).
        auto s = dbfiles::yedekAl(QStringLiteral("ŞairŞiir.mdb"), AdSeçeneği::Yazı, QStringLiteral("eski"), kZaman);
        QVERIFY(s.tamam());
        QCOMPARE(s.hedef, yedek(QStringLiteral("ŞairŞiireski.mdb")));
        s = dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Yazı, QStringLiteral("eski"));
        QVERIFY(s.tamam());
        QCOMPARE(s.hedef, veri(QStringLiteral("eski.mdb")));
        QCOMPARE(satırlar(s.hedef, QStringLiteral("SELECT ŞairAd FROM tblŞair")), QList<QStringList>{{QStringLiteral("Yunus")}});

        // An empty text with the text option gives a warning asking for a name, and nothing is
        // written.
        s = dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Yazı, {});
        QCOMPARE(s.durum, Durum::Uyarı);
        QCOMPARE(s.başlık, QStringLiteral("Velnora"));
        QCOMPARE(s.metin, QStringLiteral("Dosyanın ismini yazın!"));
        // Without the text option the same name; an existing one asks first.
        s = dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Aynı, {});
        QCOMPARE(s.hedef, veri(QStringLiteral("ŞairŞiireski.mdb")));
        // The date option on restore keeps the backup's name, which now exists in Veri, so it asks
        // first.
        QCOMPARE(dbfiles::geriYükle(QStringLiteral("ŞairŞiireski.mdb"), AdSeçeneği::Tarih, {}).durum, Durum::Soru);
        // A missing source is a failure, not a question.
        s = dbfiles::yedekAl(QStringLiteral("yok.mdb"), AdSeçeneği::Aynı, {}, kZaman);
        QCOMPARE(s.durum, Durum::Hata);
        QVERIFY(s.metin.startsWith(QStringLiteral("İşlem Başarısız Oldu!")));
    }

    void renameKeepsEveryOtherFile() {
        şiirDosyası({});
        yazDosyası(3);
        // Renaming to the same stem cancels; the .mdb ending is added to the new name.
        auto s = dbfiles::yenidenAdlandır(QStringLiteral("YazYaz.mdb"), QStringLiteral("YazYaz"));
        QCOMPARE(s.durum, Durum::İptal);
        QCOMPARE(s.metin, QStringLiteral("Dosya isimleri aynı! İşlem iptal edildi."));
        const QByteArray ş = özet(veri(QStringLiteral("ŞiirŞiir.mdb")));
        // A name already taken is a failure, and both files stay as they were.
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
        // The two library files in Veri are refused outright, even with confirmation. The same
        // name in Yedek, or any other file, is first asked about and then deleted once confirmed.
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
        QCOMPARE(s.durum, sorulur ? Durum::Soru : Durum::Uyarı);
        QVERIFY(QFile::exists(yol));
        if (!sorulur) {
            // Refused, and the user is told why.
            QCOMPARE(s.başlık, QStringLiteral("Uyarı"));
            QVERIFY2(s.metin.startsWith(ad + QStringLiteral(" silinemez: program ")), qPrintable(s.metin));
            QCOMPARE(dbfiles::sil(k, ad, true).durum, Durum::Uyarı);
            QVERIFY(QFile::exists(yol));
            return;
        }
        QCOMPARE(s.başlık, QStringLiteral("Dosya Sil"));
        QCOMPARE(s.metin, QStringLiteral("Devam ederseniz bu dosya silinecek! ") + QDir::toNativeSeparators(yol) +
                              QStringLiteral("?"));
        QVERIFY(dbfiles::sil(k, ad, true).tamam());
        QVERIFY(!QFile::exists(yol));
        // Deleting a file that is already gone is a failure whose message begins "Silme Hatası: ".
        s = dbfiles::sil(k, ad, true);
        QCOMPARE(s.durum, Durum::Hata);
        QVERIFY(s.metin.startsWith(QStringLiteral("Silme Hatası: ")));
    }

    void compactLeavesTheSourceAndCopiesEveryRow() {
        // 2000 rows, then every even rowid deleted: 1000 rows remain, with free space inside the
        // file that the compact copy drops.
        yazDosyası(2000);
        const QString kaynak = veri(QStringLiteral("YazYaz.mdb"));
        { db::Database vt; QVERIFY(vt.open(kaynak)); QVERIFY(vt.exec(QStringLiteral("DELETE FROM tblYaz WHERE rowid % 2 = 0"))); }
        const QByteArray önce = özet(kaynak);
        const auto s = dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Tamam);
        // The copy goes to Yedek with -ONARILDI- and the time suffix, and the source keeps its
        // hash.
        QCOMPARE(s.hedef, yedek(QStringLiteral("YazYaz-ONARILDI-2009-03-05-14-7.mdb")));
        QVERIFY(s.metin.contains(QStringLiteral("sağlam")));
        QCOMPARE(özet(kaynak), önce);
        const QString sql = QStringLiteral("SELECT YazDize FROM tblYaz ORDER BY rowid");
        QCOMPARE(satırlar(s.hedef, sql), satırlar(kaynak, sql));
        QCOMPARE(satırlar(s.hedef, sql).size(), 1000);
        QVERIFY(QFileInfo(s.hedef).size() < QFileInfo(kaynak).size());
        // The same minute again: refused, the first copy kept.
        const QByteArray kopya = özet(s.hedef);
        // Unlike a backup, compacting again within the same minute is refused outright, not asked
        // about.
        QCOMPARE(dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman).durum, Durum::Hata);
        QCOMPARE(özet(s.hedef), kopya);
    }

    void damagedFileIsSaidToBeDamaged() {
        // 3000 rows make the file larger than boz requires.
        yazDosyası(3000);
        const QString kaynak = veri(QStringLiteral("YazYaz.mdb"));
        QCOMPARE(dbfiles::bütünlüğüDenetle(kaynak).hal, dbfiles::Denetim::Hal::Sorunsuz);
        boz(kaynak);
        const QByteArray bozuk = özet(kaynak);
        const auto d = dbfiles::bütünlüğüDenetle(kaynak);
        QCOMPARE(d.hal, dbfiles::Denetim::Hal::Hasarlı);
        QVERIFY(!d.sorunlar.isEmpty());

        // A damaged source still gives a copy, with a warning containing "hasarlı", and the source
        // stays byte for byte as it was.
        const auto s = dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Uyarı);
        QVERIFY2(s.metin.contains(QStringLiteral("hasarlı")), qPrintable(s.metin));
        QCOMPARE(özet(kaynak), bozuk);
        // What could be read is in the copy, and the copy itself is sound.
        const qsizetype n = satırlar(s.hedef, QStringLiteral("SELECT YazDize FROM tblYaz")).size();
        // Some rows are lost to the 12 KiB of noise, but most are saved: strictly between 2000 and
        // 3000.
        QVERIFY2(n > 2000 && n < 3000, qPrintable(QString::number(n)));
        QCOMPARE(dbfiles::bütünlüğüDenetle(s.hedef).hal, dbfiles::Denetim::Hal::Sorunsuz);

        // Reordering refuses a damaged file and leaves it alone.
        QCOMPARE(dbfiles::sırayaKoy(QStringLiteral("YazYaz.mdb")).durum, Durum::Hata);
        QCOMPARE(özet(kaynak), bozuk);
    }

    void notADatabaseIsNotCopied() {
        QFile f(veri(QStringLiteral("çöp.mdb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 8192 bytes of 'z' carry no database header, so the check says VeritabanıDeğil and
        // compact writes nothing to Yedek.
        f.write(QByteArray(8192, 'z'));
        f.close();
        QCOMPARE(dbfiles::bütünlüğüDenetle(f.fileName()).hal, dbfiles::Denetim::Hal::VeritabanıDeğil);
        const auto s = dbfiles::sıkıştır(QStringLiteral("çöp.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Hata);
        QVERIFY(s.metin.startsWith(QStringLiteral("Hata: ")));
        QVERIFY(dosyaAdları(Klasör::Yedek).isEmpty());
    }

    void backupWhileAnotherConnectionWritesIsAlwaysSound() {
        // 40 poems, then a second connection on another thread writes while 14 backups are taken.
        kitaplık(40);
        const QString ş = QStringLiteral("ŞiirŞiir.mdb");
        // Another connection keeps adding and deleting poems in transactions
        // while backups are taken.
        struct Yazar {
            std::atomic<bool> dur{false};
            std::atomic<int> işlem{0};
            std::thread iş;
            // The destructor stops and joins the thread even when a QVERIFY returns from the test
            // early. A std::thread destroyed while still joinable calls std::terminate.
            ~Yazar() {
                dur = true;
                if (iş.joinable()) iş.join();
            }
        } yazar;
        yazar.iş = std::thread([&yazar, yol = veri(ş)] {
            db::Database vt;
            // A writer that cannot open the file ends at once, and the yazar.işlem check below
            // then fails.
            if (!vt.open(yol)) return;
            const QString metin = QStringLiteral("yazılırken alınan yedek ").repeated(200);
            for (int n = 0; !yazar.dur; ++n) {
                if (!vt.begin()) continue;
                // Each cycle adds 40 poems and deletes the 30 with the lowest keys, so a committed
                // cycle grows the table by 10.
                for (int i = 0; i < 40; ++i)
                    vt.exec(QStringLiteral("INSERT INTO tblŞiir(ŞairinAdı, ŞiirinAdı, Şiir1) VALUES(?,?,?)"),
                            {QStringLiteral("Yazan %1").arg(n % 5), QString::number(n), metin});
                vt.exec(QStringLiteral("DELETE FROM tblŞiir WHERE ŞiirSayıNo IN "
                                       "(SELECT ŞiirSayıNo FROM tblŞiir ORDER BY ŞiirSayıNo LIMIT 30)"));
                // A failed commit is rolled back so the connection is not left inside the
                // transaction.
                if (vt.commit()) ++yazar.işlem;
                else vt.rollback();
                // A pause between writes, as a program that writes now and then leaves.
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });
        int alınan = 0;
        for (int i = 0; i < 14; ++i) {
            // Overwriting is allowed, so each backup replaces the previous one under the same
            // name.
            const auto s = dbfiles::yedekAl(ş, AdSeçeneği::Aynı, {}, kZaman, true);
            // A library kept busy past the wait is said to be so; anything
            // reported as written is sound.
            if (!s.tamam()) {
                QVERIFY2(s.metin.contains(QStringLiteral("meşgul")), qPrintable(s.metin));
                continue;
            }
            ++alınan;
            const auto d = dbfiles::bütünlüğüDenetle(s.hedef, dbfiles::beklenenTablo(ş));
            QVERIFY2(d.hal == dbfiles::Denetim::Hal::Sorunsuz, qPrintable(d.sorunlar.join(QLatin1Char('\n'))));
        }
        yazar.dur = true;
        yazar.iş.join();
        // At least one committed write and one backup taken, or the test proved nothing.
        QVERIFY(yazar.işlem > 0);
        QVERIFY(alınan > 0);
        // No temporary file or journal is left in Yedek.
        QCOMPARE(yarımKalanlar(Klasör::Yedek), QStringList());
    }

    void backupNeverCopiesAHalfDoneWrite() {
        kitaplık(40);
        const QString ş = QStringLiteral("ŞiirŞiir.mdb");
        const QString sql = QStringLiteral("SELECT ŞiirSayıNo, ŞiirinAdı FROM tblŞiir ORDER BY ŞiirSayıNo");
        const auto önce = satırlar(veri(ş), sql);
        // Another connection is in the middle of a write larger than its
        // cache: part of it already stands in the file, the rest not yet.
        db::Database yazan;
        QVERIFY(yazan.open(veri(ş)));
        QVERIFY(yazan.begin());
        // 800 rows of 6800 characters each are far more than the writer's cache holds, so part of
        // the uncommitted write already stands in the file.
        const QString metin = QStringLiteral("yarım kalan yazı ").repeated(400);
        for (int i = 0; i < 800; ++i)
            QVERIFY(yazan.exec(QStringLiteral("INSERT INTO tblŞiir(ŞairinAdı, ŞiirinAdı, Şiir1) VALUES('Yazan', 'yarım', ?)"), {metin}));
        // Waited for, then said to be busy: nothing written.
        auto s = dbfiles::yedekAl(ş, AdSeçeneği::Aynı, {}, kZaman);
        // The failure comes without any backup file, since the write is still open.
        QCOMPARE(s.durum, Durum::Hata);
        QVERIFY2(s.metin.contains(QStringLiteral("meşgul")), qPrintable(s.metin));
        QVERIFY(!QFile::exists(yedek(ş)));
        // Once the write is rolled back, the backup holds the library as it stands.
        QVERIFY(yazan.rollback());
        s = dbfiles::yedekAl(ş, AdSeçeneği::Aynı, {}, kZaman);
        QVERIFY2(s.tamam(), qPrintable(s.metin));
        QCOMPARE(satırlar(s.hedef, sql), önce);
        QCOMPARE(yarımKalanlar(Klasör::Yedek), QStringList());
    }

    void backupMakesAMissingBackupFolder() {
        yazDosyası(3);
        // Yedek is removed so that the backup must make it again.
        QVERIFY(QDir(dbfiles::klasörYolu(Klasör::Yedek)).removeRecursively());
        const auto s = dbfiles::yedekAl(QStringLiteral("YazYaz.mdb"), AdSeçeneği::Aynı, {}, kZaman);
        QVERIFY2(s.tamam(), qPrintable(s.metin));
        QCOMPARE(satırlar(s.hedef, QStringLiteral("SELECT YazDize FROM tblYaz")).size(), 3);
        // The remade folder has only user and owner bits set, with no access for group or others.
        QCOMPARE(QFileInfo(dbfiles::klasörYolu(Klasör::Yedek)).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                                                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                 QFileDevice::Permissions());
    }

    void restoreChecksTheBackupFirst_data() {
        QTest::addColumn<QString>("yedekAdı");   // in Veri/Yedek/
        QTest::addColumn<QString>("içerik");     // bir bayt, dizeler, hasarlı, sağlam
        QTest::addColumn<QString>("yazı");       // the text option; empty: the same name
        QTest::addColumn<QString>("hedefAdı");
        QTest::addColumn<bool>("yüklenir");
        // The rows are a one-byte file, the verse file passed off as a library, a damaged backup
        // and a sound one. Only the sound one is restored, whichever target it names.
        QTest::newRow("one byte, same name") << "ŞiirŞiir.mdb" << "bir bayt" << "" << "ŞiirŞiir.mdb" << false;
        QTest::newRow("one byte, text") << "x.mdb" << "bir bayt" << "ŞiirŞiir" << "ŞiirŞiir.mdb" << false;
        QTest::newRow("one byte onto verses") << "YazYaz.mdb" << "bir bayt" << "" << "YazYaz.mdb" << false;
        QTest::newRow("one byte onto poets") << "ŞairŞiir.mdb" << "bir bayt" << "" << "ŞairŞiir.mdb" << false;
        QTest::newRow("verses onto the library") << "eski.mdb" << "dizeler" << "ŞiirŞiir" << "ŞiirŞiir.mdb" << false;
        QTest::newRow("damaged library") << "ŞiirŞiir-2009-03-05-14-7.mdb" << "hasarlı" << "ŞiirŞiir" << "ŞiirŞiir.mdb" << false;
        QTest::newRow("sound library") << "ŞiirŞiir-2009-03-05-14-7.mdb" << "sağlam" << "ŞiirŞiir" << "ŞiirŞiir.mdb" << true;
    }
    void restoreChecksTheBackupFirst() {
        QFETCH(QString, yedekAdı);
        QFETCH(QString, içerik);
        QFETCH(QString, yazı);
        QFETCH(QString, hedefAdı);
        QFETCH(bool, yüklenir);
        // Every target exists in Veri before the restore: 300 poems, 20 verse lines and an empty
        // poets file.
        kitaplık(300);
        yazDosyası(20);
        {
            biography::ŞairVeriTabanı b;
            QCOMPARE(b.ŞairVeriTabanıAç(), biography::ŞairVeriTabanı::AçmaSonucu::Oluşturuldu);
        }
        const QString kaynak = yedek(yedekAdı);
        if (içerik == QLatin1String("bir bayt")) {
            QFile f(kaynak);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x", 1);
        } else if (içerik == QLatin1String("dizeler")) {
            QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), kaynak));
        } else {
            // Writes the library's dated backup to Yedek under the name these two rows give.
            QVERIFY(dbfiles::yedekAl(QStringLiteral("ŞiirŞiir.mdb"), AdSeçeneği::Tarih, {}, kZaman).tamam());
            if (içerik == u"hasarlı") boz(kaynak, 4);   // the second page: the start of the poems' table
        }
        // The library changes after the backup: a restore brings the backup's rows back.
        { db::Database vt; QVERIFY(vt.open(veri(hedefAdı))); QVERIFY(vt.exec(QStringLiteral("DELETE FROM tblŞiir WHERE ŞiirSayıNo > 10")) || hedefAdı != u"ŞiirŞiir.mdb"); }
        // The DELETE above may fail on the verse and poets targets, which have no tblŞiir, and its
        // || lets that pass. The hash taken here is what a refused restore must leave.
        const QByteArray önce = özet(veri(hedefAdı));

        // Overwrite is confirmed, so any refusal comes from checking the backup, not from a
        // question about the target.
        const auto s = dbfiles::geriYükle(yedekAdı, yazı.isEmpty() ? AdSeçeneği::Aynı : AdSeçeneği::Yazı, yazı, true);
        // Neither a refused restore nor a finished one may leave a hidden file or a "geri
        // yüklemeden önce" file behind.
        QCOMPARE(yarımKalanlar(Klasör::Veri), QStringList());
        QCOMPARE(yarımKalanlar(Klasör::Yedek), QStringList());
        if (!yüklenir) {
            QCOMPARE(s.durum, Durum::Hata);
            QVERIFY2(s.metin.startsWith(QStringLiteral("İşlem Başarısız Oldu!\n")), qPrintable(s.metin));
            QCOMPARE(özet(veri(hedefAdı)), önce);
            return;
        }
        QVERIFY2(s.tamam(), qPrintable(s.metin));
        const QString hepsi = QStringLiteral("SELECT * FROM tblŞiir ORDER BY ŞiirSayıNo");
        QCOMPARE(satırlar(veri(hedefAdı), hepsi), satırlar(kaynak, hepsi));
        // All 300 poems are back, undoing the later DELETE, and the search index agrees with a
        // plain scan.
        QCOMPARE(satırlar(veri(hedefAdı), hepsi).size(), 300);
        QCOMPARE(dizindenBul(veri(hedefAdı), QStringLiteral("yıldız3")), taramaylaBul(veri(hedefAdı), QStringLiteral("yıldız3")));
    }

    void reorderAndSalvageKeepWordSearchWorking() {
        // Reordering 400 poems keeps the count. For each word, the index still agrees with a scan
        // and still finds poets.
        kitaplık(400);
        const QString ş = veri(QStringLiteral("ŞiirŞiir.mdb"));
        const QStringList kelimeler{QStringLiteral("yıldız0"), QStringLiteral("yıldız3"), QStringLiteral("bülbül")};
        for (const QString& k : kelimeler) QCOMPARE(dizindenBul(ş, k), taramaylaBul(ş, k));

        auto s = dbfiles::sırayaKoy(QStringLiteral("ŞiirŞiir.mdb"));
        QVERIFY2(s.tamam(), qPrintable(s.metin));
        QCOMPARE(satırlar(ş, QStringLiteral("SELECT 1 FROM tblŞiir")).size(), 400);
        for (const QString& k : kelimeler) {
            QCOMPARE(dizindenBul(ş, k), taramaylaBul(ş, k));
            QVERIFY(!taramaylaBul(ş, k).isEmpty());
        }

        // A damaged library: what is salvaged is searchable, by the index as by a scan.
        boz(ş);
        // After damage, compact salvages a sound copy with over 100 poems, where index and scan
        // still agree.
        s = dbfiles::sıkıştır(QStringLiteral("ŞiirŞiir.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Uyarı);
        QCOMPARE(dbfiles::bütünlüğüDenetle(s.hedef, dbfiles::beklenenTablo(QStringLiteral("ŞiirŞiir.mdb"))).hal,
                 dbfiles::Denetim::Hal::Sorunsuz);
        QVERIFY(satırlar(s.hedef, QStringLiteral("SELECT 1 FROM tblŞiir")).size() > 100);
        for (const QString& k : kelimeler) {
            QCOMPARE(dizindenBul(s.hedef, k), taramaylaBul(s.hedef, k));
            QVERIFY(!taramaylaBul(s.hedef, k).isEmpty());
        }
    }

    void reorderAndSalvageCopyTablesWithoutRowid() {
        yazDosyası(3000);
        const QString yol = veri(QStringLiteral("YazYaz.mdb"));
        {
            db::Database vt;
            QVERIFY(vt.open(yol));
            // A WITHOUT ROWID table has no rowid to copy by, yet both reorder and salvage must
            // carry its rows.
            QVERIFY(vt.exec(QStringLiteral("CREATE TABLE notlar (anahtar TEXT PRIMARY KEY, değer) WITHOUT ROWID")));
            QVERIFY(vt.exec(QStringLiteral("INSERT INTO notlar VALUES ('b', 2), ('a', 1)")));
        }
        const QString sql = QStringLiteral("SELECT anahtar, değer FROM notlar ORDER BY anahtar");
        const QList<QStringList> notlar{{"a", "1"}, {"b", "2"}};
        auto s = dbfiles::sırayaKoy(QStringLiteral("YazYaz.mdb"));
        QVERIFY2(s.tamam(), qPrintable(s.metin));
        QCOMPARE(satırlar(yol, sql), notlar);
        // The verse file gets a fresh stamp, so that no index file made before matches it.
        QCOMPARE(satırlar(yol, QStringLiteral("SELECT Sürüm FROM tblYazDamga")), QList<QStringList>{{"0"}});

        boz(yol);
        s = dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman);
        QCOMPARE(s.durum, Durum::Uyarı);
        // The salvaged copy still holds both rows of that table.
        QCOMPARE(satırlar(s.hedef, sql), notlar);
    }

    void leftoversOfAKilledCompactAreRemoved() {
        yazDosyası(10);
        // A process number no system gives out: its writer is gone. A name
        // without one is an older version's. This process's own is being written.
        const QStringList ölüler{yedek(QStringLiteral(".YazYaz-ONARILDI-2009-03-05-14-6.mdb.2147483647-0a1b2c3d.yeni")),
                                 yedek(QStringLiteral(".YazYaz-ONARILDI-2009-03-05-14-6.mdb.2147483647-0a1b2c3d.yeni-journal")),
                                 yedek(QStringLiteral(".YazYaz-ONARILDI-2009-03-05-14-5.mdb.0a1b2c3d.yeni")),
                                 veri(QStringLiteral(".YazYaz.mdb.2147483647-99999999.yeni"))};
        // A temporary name made by this very process, so it counts as live and must survive.
        const QString canlı = dbfiles::geçiciAd(yedek(QStringLiteral("YazYaz.mdb")));
        for (const QString& yol : ölüler + QStringList{canlı}) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'y'));
        }
        // Compacting removes the dead leftovers in both Yedek and Veri, journal included, and
        // keeps the live one.
        const auto s = dbfiles::sıkıştır(QStringLiteral("YazYaz.mdb"), kZaman);
        QVERIFY2(s.tamam(), qPrintable(s.metin));
        for (const QString& yol : ölüler) QVERIFY2(!QFile::exists(yol), qPrintable(yol));
        QVERIFY(QFile::exists(canlı));
    }

    void reorderKeepsEveryRowInTurkishOrder() {
        // Ten poems out of order. The reordered file sorts by poet, then by poem name, in Turkish
        // alphabet order with case ignored. So cemal/C, Cemal/ç and Cemal/z sit together, ordered
        // by poem name.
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
        // The original is kept aside in Veri as Yedek0001x plus its name with an unchanged hash,
        // and the verse file is not touched.
        const QString kenar = veri(QStringLiteral("Yedek0001xŞiirŞiir.mdb"));
        QCOMPARE(özet(kenar), eski);
        QCOMPARE(özet(veri(QStringLiteral("YazYaz.mdb"))), yaz);
        const auto sıralı = satırlar(ş, QStringLiteral("SELECT ŞairinAdı, ŞiirinAdı, Şiir1 FROM tblŞiir ORDER BY ŞiirSayıNo"));
        QCOMPARE(sıralı.size(), şiirler.size());
        QStringList sıra;
        for (const QStringList& r : sıralı) sıra << r[0] + QLatin1Char('/') + r[1];
        QCOMPARE(sıra, (QStringList{"ahmet/x", "cemal/C", "Cemal/ç", "Cemal/z", "çelebi/a", "ılgaz/d", "İlhan/c",
                                    "Oğuz/a", "Ömer/a", "Zeki/b"}));
        // Comparing sets of poet, title and text shows every row came through whole, none lost and
        // none mixed.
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

        // Poets are sorted the same way: s before ş, u before ü.
        QVERIFY(dbfiles::sırayaKoy(QStringLiteral("ŞairŞiir.mdb")).tamam());
        QCOMPARE(satırlar(veri(QStringLiteral("ŞairŞiir.mdb")), QStringLiteral("SELECT ŞairAd FROM tblŞair ORDER BY ŞairNo")),
                 (QList<QStringList>{{"sait"}, {"Şükrü"}, {"uğur"}, {"Ümit"}}));
        // Verse lines keep their order.
        const QString sql = QStringLiteral("SELECT YazDize FROM tblYaz ORDER BY rowid");
        const auto dizeler = satırlar(veri(QStringLiteral("YazYaz.mdb")), sql);
        QVERIFY(dbfiles::sırayaKoy(QStringLiteral("YazYaz.mdb")).tamam());
        QCOMPARE(satırlar(veri(QStringLiteral("YazYaz.mdb")), sql), dizeler);
        // Reorder puts its kept-aside copies in Veri, so Yedek stays empty.
        QCOMPARE(dosyaAdları(Klasör::Yedek), QStringList());
    }

    void reorderStoppedMidwayLeavesTheOriginal() {
        yazDosyası(1500);
        const QString yol = veri(QStringLiteral("YazYaz.mdb"));
        const QByteArray önce = özet(yol);
        const QStringList dosyalar = dosyaAdları(Klasör::Veri);
        qint64 görülen = 0;
        // The callback gets the number of rows copied so far and stops the reorder by returning
        // false; here that happens at 1000 of 1500.
        const auto s = dbfiles::sırayaKoy(QStringLiteral("YazYaz.mdb"), [&](qint64 n) {
            görülen = n;
            return n < 1000;
        });
        QCOMPARE(s.durum, Durum::Hata);
        QCOMPARE(görülen, 1000);
        // Stopped midway, the reorder is a failure, and both the file's hash and Veri's listing
        // are unchanged.
        QCOMPARE(özet(yol), önce);
        QCOMPARE(dosyaAdları(Klasör::Veri), dosyalar);   // no half-built file, nothing set aside
    }

    void reorderRefusesOtherFilesAndMissingTables() {
        yazDosyası(2);
        QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), veri(QStringLiteral("diğer.mdb"))));
        auto s = dbfiles::sırayaKoy(QStringLiteral("diğer.mdb"));
        QCOMPARE(s.durum, Durum::Uyarı);
        // Only the three program files can be reordered; any other name gets a warning.
        QCOMPARE(s.metin, QStringLiteral("Sıraya koymak için ŞairŞiir.mdb, ŞiirŞiir.mdb ya da YazYaz.mdb dosyasını seçmelisiniz."));
        // A poems file that lacks its table is left as it is.
        QVERIFY(QFile::copy(veri(QStringLiteral("YazYaz.mdb")), veri(QStringLiteral("ŞiirŞiir.mdb"))));
        const QByteArray önce = özet(veri(QStringLiteral("ŞiirŞiir.mdb")));
        // The verse file copied under the poems name has no tblŞiir, so reordering fails and the
        // file stays unchanged. Veri still holds only YazYaz, diğer and ŞiirŞiir, so no copy was
        // set aside.
        QCOMPARE(dbfiles::sırayaKoy(QStringLiteral("ŞiirŞiir.mdb")).durum, Durum::Hata);
        QCOMPARE(özet(veri(QStringLiteral("ŞiirŞiir.mdb"))), önce);
        QCOMPARE(dosyaAdları(Klasör::Veri).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestDbFiles)
#include "tst_dbfiles.moc"
