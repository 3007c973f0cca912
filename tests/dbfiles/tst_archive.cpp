// SPDX-License-Identifier: GPL-3.0-or-later
// The whole library in one archive and back, through the program's own
// opening code: a home with poems, a locked poem, a biography, a portrait,
// an account and a writing pad goes into an archive and comes out in a fresh
// home whole; a damaged archive (cut short, a byte changed, a member that
// would leave its folder or is a link) changes nothing; an existing library
// is replaced only when asked, and then kept aside.

#include "biography/BiographyDatabase.h"
#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "common/TestHome.h"
#include "dbfiles/Archive.h"
#include "dbfiles/DbFiles.h"
#include "library/PoemDatabase.h"
#include "library/PoemLock.h"
#include "settings/SettingsStore.h"
#include "shell/DataPaths.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using namespace velnora;

namespace {

// Fixed secrets and texts for the library built in initTestCase. The round-trip test compares
// against these same values, kSayfa with its CRLF ending byte for byte.
const QString kŞifre = QStringLiteral("gül-şifre");
const QString kHesapŞifresi = QStringLiteral("hesap şifresi");
const QString kSayfa = QStringLiteral("Sayfadaki dize: çiçek âşık\r\n");
const QString kKilitli = QStringLiteral("Kilitli şiir: gizli gül");

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One tar member as any tar writer makes it (ustar), for archives the
// program would never write: a path that leaves its folder, a link.
QByteArray tarÜyesi(const QByteArray& ad, const QByteArray& içerik, char tür = '0') {
    // The ustar header layout by offset: name 0, mode 100, uid 108, gid 116, size 124, mtime 136,
    // checksum 148, type flag 156, link name 157, magic 257, version 263.
    QByteArray h(512, '\0');
    // A name longer than the 100-byte field loses its tail.
    std::memcpy(h.data(), ad.constData(), size_t(qMin<qsizetype>(ad.size(), 100)));
    std::memcpy(h.data() + 100, "0000600", 8);
    std::memcpy(h.data() + 108, "0000000", 8);
    std::memcpy(h.data() + 116, "0000000", 8);
    // The size is written as 11 octal digits; "kötü" is 6 bytes in UTF-8 and gives 00000000006.
    std::memcpy(h.data() + 124, QByteArray::number(içerik.size(), 8).rightJustified(11, '0').constData(), 11);
    std::memcpy(h.data() + 136, "00000000000", 11);
    h[156] = tür;
    // Only symbolic links get a link target. Both link types must be refused by their type, as the
    // damaged-archive rows check.
    if (tür == '2') std::memcpy(h.data() + 157, "/etc/passwd", 11);
    std::memcpy(h.data() + 257, "ustar", 6);
    std::memcpy(h.data() + 263, "00", 2);
    // The checksum is the byte sum of the header, counting its own eight bytes as spaces. It is
    // written as six octal digits, then a NUL at 154, and the space left at 155 ends the field.
    std::memset(h.data() + 148, ' ', 8);
    unsigned toplam = 0;
    for (char c : h) toplam += static_cast<unsigned char>(c);
    std::memcpy(h.data() + 148, QByteArray::number(toplam, 8).rightJustified(6, '0').constData(), 6);
    h[154] = '\0';
    // Content is padded with zeros to the next 512-byte boundary. 6 bytes take 506 zeros, while
    // 512 bytes and 0 bytes take none.
    return h + içerik + QByteArray((512 - içerik.size() % 512) % 512, '\0');
}

// A whole archive of these members, with the list that names them all.
QByteArray elYapımıArşiv(const QList<std::tuple<QByteArray, QByteArray, char>>& üyeler) {
    // The list member comes after the members it names. It holds a header line, then one line per
    // member: byte size, a tab, SHA-256 in hex, a tab and the name. Two zero blocks of 512 bytes
    // then end the tar.
    QByteArray tar;
    QByteArray liste = "Velnora arşivi 1\n";
    for (const auto& [ad, içerik, tür] : üyeler) {
        tar += tarÜyesi(ad, içerik, tür);
        liste += QByteArray::number(içerik.size()) + '\t' +
                 QCryptographicHash::hash(içerik, QCryptographicHash::Sha256).toHex() + '\t' + ad + '\n';
    }
    return tar + tarÜyesi("velnora-arsiv.txt", liste) + QByteArray(1024, '\0');
}

// Reads the archive from memory with a fixed time. That time becomes the suffix of the folder and
// the settings file set aside in anExistingLibraryIsReplacedOnlyWhenAskedAndKeptAside.
dbfiles::ArşivAçımı aç(const QByteArray& arşiv, bool üzerineYaz = false) {
    QBuffer b;
    b.setData(arşiv);
    b.open(QIODevice::ReadOnly);
    return dbfiles::arşiviAç(b, üzerineYaz, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
}

// What a home holds, path → bytes (the lock file aside).
QMap<QString, QByteArray> içindekiler(const QString& kök) {
    QMap<QString, QByteArray> m;
    // Hidden and System are needed so that dot files count. Keys are paths relative to the home,
    // so the contents of two homes compare map to map.
    QDirIterator it(kök, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        m.insert(QDir(kök).relativeFilePath(yol), oku(yol));
    }
    return m;
}

}  // namespace

// initTestCase builds a whole library once and keeps the archive bytes in arşiv_. init() then
// gives every test a new empty home, so whatever a test finds there came from the archive or from
// that test itself.
class TestArchive : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> ev_;
    QTemporaryDir dışarı_;   // where archives are written: no home's folder
    QByteArray arşiv_;       // of the library made in initTestCase
    // Keys of the open poem and the locked poem; the round-trip test loads both by these numbers
    // from the restored home.
    qint64 açıkNo_ = 0;
    qint64 kilitliNo_ = 0;

    QString ayarDosyası() const { return settings::ayarDosyasıYolu(); }
    void yeniEv() {
        // Resetting first runs the old home's destructor before the new home's constructor. A
        // plain assignment would construct the new home while the old one still existed.
        ev_.reset();
        ev_ = std::make_unique<test::TestHome>();
    }

private slots:
    void initTestCase() {
        cipher::ucuzÖzetKullan(true);
        yeniEv();
        QVERIFY(shell::VeriKlasörleriniHazırla());
        library::ŞiirVeriTabanı vt;
        // The result is Oluşturuldu, not Açıldı, because the home is new and the poem database is
        // created here.
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        library::Şiir açık;
        açık.ŞairinAdı = QStringLiteral("Ahmet Haşim");
        açık.ŞiirinAdı = QStringLiteral("Merdiven");
        açık.Şiir1 = QStringLiteral("Ağır ağır çıkacaksın bu merdivenlerden");
        açıkNo_ = vt.ekle(açık);
        QVERIFY(açıkNo_ > 0);
        library::Şiir kilitli = açık;
        kilitli.ŞiirinAdı = QStringLiteral("Gizli");
        kilitli.Şiir1 = kKilitli;
        kilitliNo_ = vt.ekle(kilitli);
        QVERIFY(kilitliNo_ > 0);
        // The second poem is locked with kŞifre only after it has been saved.
        QCOMPARE(library::şiiriŞifrele(vt, kilitliNo_, kŞifre), library::KilitSonucu::Tamam);
        vt.kapat();

        biography::ŞairVeriTabanı bio;
        QCOMPARE(bio.ŞairVeriTabanıAç(), biography::ŞairVeriTabanı::AçmaSonucu::Oluşturuldu);
        biography::Biyografi b;
        b.ŞairAd = QStringLiteral("Ahmet Haşim");
        b.ŞairYaşam = QStringLiteral("Bağdat'ta doğdu.");
        QVERIFY(bio.ekle(b));
        bio.kapat();
        // A portrait file beside the biography, starting with the two JPEG start bytes, checks
        // that files other than databases travel too.
        QFile resim(shell::yollar().şairResim + QStringLiteral("1.jpg"));
        QVERIFY(resim.open(QIODevice::WriteOnly));
        resim.write("\xff\xd8 resim");
        resim.close();

        QVERIFY(cipher::HesabıKaydet(QStringLiteral("ayşe"), kHesapŞifresi));
        // The pad key is derived from the account password, used to write the pad, then cleared.
        // The round-trip test must derive it again from the restored account before the pad can be
        // read.
        QVERIFY(cipher::SayfaAnahtarı::örnek().türet(kHesapŞifresi));
        QCOMPARE(cipher::SayfaDosyasınıYaz(shell::sayfaDosyasıYolu(), kSayfa), cipher::SayfaYazımı::Yazıldı);
        cipher::SayfaAnahtarı::örnek().temizle();

        const QString yol = dışarı_.filePath(QStringLiteral("arşiv.tar"));
        const dbfiles::ArşivYazımı s = dbfiles::arşivDosyasıYaz(yol);
        QVERIFY2(s.tamam, qPrintable(s.hata));
        arşiv_ = oku(yol);
        // A tar is a whole number of 512-byte blocks.
        QVERIFY(arşiv_.size() > 0 && arşiv_.size() % 512 == 0);
    }
    void init() { yeniEv(); }

    void roundTripIntoAFreshHome() {
        const dbfiles::ArşivAçımı s = aç(arşiv_);
        QVERIFY2(s.açıldı(), qPrintable(s.mesaj));

        library::ŞiirVeriTabanı vt;
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Açıldı);
        QCOMPARE(vt.şiirYükle(açıkNo_)->Şiir1, QStringLiteral("Ağır ağır çıkacaksın bu merdivenlerden"));
        QCOMPARE(library::şiirŞifreliMi(vt, kilitliNo_), std::optional<bool>(true));
        // The locked poem stays locked: a wrong password is refused before the right one opens it.
        QCOMPARE(library::şiirinŞifresiniÇöz(vt, kilitliNo_, QStringLiteral("yanlış")), library::KilitSonucu::ŞifreYanlış);
        QCOMPARE(library::şiirinŞifresiniÇöz(vt, kilitliNo_, kŞifre), library::KilitSonucu::Tamam);
        QCOMPARE(vt.şiirYükle(kilitliNo_)->Şiir1, kKilitli);

        biography::ŞairVeriTabanı bio;
        QCOMPARE(bio.ŞairVeriTabanıAç(), biography::ŞairVeriTabanı::AçmaSonucu::Açıldı);
        QCOMPARE(bio.hepsi().size(), size_t(1));
        QCOMPARE(bio.hepsi().front().ŞairYaşam, QStringLiteral("Bağdat'ta doğdu."));
        QCOMPARE(oku(shell::yollar().şairResim + QStringLiteral("1.jpg")), QByteArray("\xff\xd8 resim"));

        // The log-in of the old home, and the pad behind it.
        QVERIFY(cipher::HesapDoğrula(QStringLiteral("ayşe"), kHesapŞifresi));
        QVERIFY(cipher::SayfaAnahtarı::örnek().türet(kHesapŞifresi));
        const cipher::SayfaOkuması sayfa = cipher::SayfaDosyasınıÇöz(shell::sayfaDosyasıYolu());
        cipher::SayfaAnahtarı::örnek().temizle();
        QVERIFY2(sayfa.açıldı(), qPrintable(sayfa.neden));
        QCOMPARE(sayfa.sayfa, kSayfa);
        // Private as the program writes them.
        QCOMPARE(QFile::permissions(shell::şiirVeriTabanıYolu()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QCOMPARE(QFile::permissions(ayarDosyası()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void aDamagedArchiveChangesNothing_data() {
        QTest::addColumn<QByteArray>("arşiv");
        QTest::addColumn<QString>("mesaj");   // a part of the message
        const QByteArray tam = arşiv_;
        // Half an archive, and an archive missing its two end blocks, are both reported as cut
        // short.
        QTest::newRow("cut short") << tam.left(tam.size() / 2) << "yarıda kesilmiş";
        QTest::newRow("end blocks missing") << tam.left(tam.size() - 1024) << "yarıda kesilmiş";
        // The first member's content begins after its header (and a pax header when its name is long).
        QByteArray içerik = tam;
        // 200 bytes past the first SQLite header lies inside a member's content. The tar header
        // checksums still match there, so only the SHA-256 in the list can catch the change.
        const qsizetype vt = tam.indexOf("SQLite format 3") + 200;
        içerik[vt] = char(içerik[vt] ^ 0x01);
        QTest::newRow("a byte changed in a member") << içerik << "SHA-256";
        QByteArray başlık = tam;
        // Byte 3 lies in the first header's name field, so that header's checksum no longer
        // matches.
        başlık[3] = char(başlık[3] ^ 0x20);
        QTest::newRow("a byte changed in a header") << başlık << "sağlama toplamı";
        QTest::newRow("not an archive") << QByteArray(2048, 'x') << "Velnora arşivi değil";
        // These hand-made archives are valid tar, but a member would land outside Veri or is a
        // link. Each must be refused with its own message.
        QTest::newRow("parent folder")
            << elYapımıArşiv({{"Veri/../../kaçak.txt", "kötü", '0'}}) << "güvenli olmayan bir yol";
        QTest::newRow("absolute path") << elYapımıArşiv({{"/tmp/kaçak.txt", "kötü", '0'}}) << "güvenli olmayan bir yol";
        QTest::newRow("outside Veri") << elYapımıArşiv({{"kaçak.txt", "kötü", '0'}}) << "tanınmayan bir üye";
        QTest::newRow("symbolic link") << elYapımıArşiv({{"Veri/Şiir.txt", "", '2'}}) << "bağlantı ya da aygıt";
        QTest::newRow("hard link") << elYapımıArşiv({{"Veri/Şiir.txt", "", '1'}}) << "bağlantı ya da aygıt";
        QByteArray listedeYok = elYapımıArşiv({{"Veri/a.txt", "a", '0'}});
        // A valid archive with one more member put in front of it, which its list does not
        // mention.
        listedeYok.insert(0, tarÜyesi("Veri/fazla.txt", "fazla"));
        QTest::newRow("a member the list does not name") << listedeYok << "listede yok";
    }
    void aDamagedArchiveChangesNothing() {
        QFETCH(QByteArray, arşiv);
        QFETCH(QString, mesaj);
        const dbfiles::ArşivAçımı s = aç(arşiv);
        // Every damaged archive gives state Bozuk and a message naming the cause, ending with the
        // sentence that nothing was changed. The home is left without Veri, without a settings
        // file, and with no files at all.
        QCOMPARE(s.hal, dbfiles::ArşivAçımı::Hal::Bozuk);
        QVERIFY2(s.mesaj.contains(mesaj), qPrintable(s.mesaj));
        QVERIFY2(s.mesaj.endsWith(QStringLiteral("Hiçbir şey değiştirilmedi.")), qPrintable(s.mesaj));
        QVERIFY(!QFileInfo::exists(shell::yollar().veri));
        QVERIFY(!QFileInfo::exists(ayarDosyası()));
        QCOMPARE(içindekiler(ev_->path()), (QMap<QString, QByteArray>()));
    }

    void anExistingLibraryIsReplacedOnlyWhenAskedAndKeptAside() {
        QVERIFY(shell::VeriKlasörleriniHazırla());
        library::ŞiirVeriTabanı vt;
        QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
        vt.kapat();
        // A setting is written so the home has a settings file to be replaced and kept aside.
        QVERIFY(settings::AyarYaz(settings::kYazıAnahtarı, QStringLiteral("deneme"), QStringLiteral("eski")));
        const auto önce = içindekiler(ev_->path());
        const QByteArray eskiAyarlar = oku(ayarDosyası());

        // Without permission to overwrite, the result is KütüphaneVar, and every file of the home,
        // settings bytes included, stays as it was.
        dbfiles::ArşivAçımı s = aç(arşiv_);
        QCOMPARE(s.hal, dbfiles::ArşivAçımı::Hal::KütüphaneVar);
        QCOMPARE(içindekiler(ev_->path()), önce);
        QCOMPARE(oku(ayarDosyası()), eskiAyarlar);

        // With permission, the old Veri folder and settings file are renamed with a suffix made
        // from aç's fixed time, not deleted.
        s = aç(arşiv_, true);
        QVERIFY2(s.açıldı(), qPrintable(s.mesaj));
        const QString kenar = ev_->filePath(QStringLiteral("Veri.önceki-20260305-140709"));
        const QString ayarKenar = ayarDosyası() + QStringLiteral(".önceki-20260305-140709");
        QCOMPARE(s.eskiVeri, kenar);
        QCOMPARE(s.eskiAyarlar, ayarKenar);
        QVERIFY2(s.mesaj.contains(kenar) && s.mesaj.contains(ayarKenar), qPrintable(s.mesaj));
        // The set-aside folder holds the old poem database byte for byte.
        QCOMPARE(oku(kenar + QStringLiteral("/ŞiirŞiir.mdb")), önce.value(QStringLiteral("Veri/ŞiirŞiir.mdb")));
        QCOMPARE(oku(ayarKenar), eskiAyarlar);
        // The account checked here exists only in the archive, so it shows the archive's settings
        // replaced the old ones.
        QVERIFY(cipher::HesapDoğrula(QStringLiteral("ayşe"), kHesapŞifresi));
    }

    void refusedWhileTheProgramHoldsTheFolder() {
        QVERIFY(shell::özelKlasörHazırla(shell::anaKlasör()));
        QLockFile program(shell::tekKopyaKilidiYolu());
        // Holds the single-instance lock the way a running program would; tryLock(0) does not
        // wait.
        QVERIFY(program.tryLock(0));
        const dbfiles::ArşivAçımı s = aç(arşiv_);
        QCOMPARE(s.hal, dbfiles::ArşivAçımı::Hal::ProgramAçık);
        QVERIFY(!QFileInfo::exists(shell::yollar().veri));
    }

    void anArchiveIsNeverWrittenIntoVeri() {
        QVERIFY(shell::VeriKlasörleriniHazırla());
        // Yedek lies inside Veri, so this destination is refused and no file is created.
        const dbfiles::ArşivYazımı s = dbfiles::arşivDosyasıYaz(shell::yollar().yedek + QStringLiteral("a.tar"));
        QVERIFY(!s.tamam);
        QVERIFY2(s.hata.contains(QStringLiteral("Veri klasörünün içine")), qPrintable(s.hata));
        QVERIFY(!QFileInfo::exists(shell::yollar().yedek + QStringLiteral("a.tar")));
    }

    // A killed run's work folder (a database copy in it) goes at the next
    // archive and at every start's clean-up; one whose process still runs stays.
    void whatAKilledRunLeftIsRemoved_data() {
        QTest::addColumn<bool>("startsClean");
        QTest::newRow("the next archive") << false;
        QTest::newRow("the start's clean-up") << true;
    }
    void whatAKilledRunLeftIsRemoved() {
        QFETCH(bool, startsClean);
        QVERIFY(shell::VeriKlasörleriniHazırla());
        // 999999999 is taken as the number of a process that is not running. The second name
        // carries this process's own number and must be kept.
        const QString ölü = ev_->filePath(QStringLiteral(".arsiv.999999999-0123abcd.yeni"));
        const QString canlı = ev_->filePath(QStringLiteral(".arsiv.%1-0123abcd.yeni").arg(QCoreApplication::applicationPid()));
        for (const QString& k : {ölü, canlı}) {
            QVERIFY(QDir().mkpath(k));
            QFile f(k + QStringLiteral("/kopya.mdb"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Either the start's clean-up, which reports one removed folder, or writing another
        // archive must clear the dead folder and leave the live one with its file.
        if (startsClean) QCOMPARE(dbfiles::yarımKalanlarıTemizle(), 1);
        else QVERIFY(dbfiles::arşivDosyasıYaz(dışarı_.filePath(QStringLiteral("b.tar"))).tamam);
        QVERIFY(!QFileInfo::exists(ölü));
        QVERIFY(QFileInfo::exists(canlı + QStringLiteral("/kopya.mdb")));
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
