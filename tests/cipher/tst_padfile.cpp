// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "cipher/TextCipher.h"
#include "common/CipherSample.h"
#include "common/TestHome.h"
#include "settings/SettingsStore.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace velnora::cipher;
namespace st = velnora::settings;

namespace {

// A file that cannot be opened reads as "<yok>", which no test expects as content. A missing file
// therefore does not compare equal to expected bytes, not even to empty ones.
QByteArray dosya(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Returns true only when the file opened and every byte was written; opening WriteOnly truncates
// whatever was there.
bool yaz(const QString& yol, const QByteArray& b) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// The page, or "<açılamadı: reason>": nothing on disk changes.
QString oku(const QString& yol) {
    // When the pad does not open, the text carries the reason, so a failed comparison shows why.
    const SayfaOkuması o = SayfaDosyasınıÇöz(yol);
    return o.açıldı() ? o.sayfa : QStringLiteral("<açılamadı: %1>").arg(o.neden);
}

// Turkish letters, an emoji outside the Basic Multilingual Plane and CR LF line ends make the
// round trip cover multi-byte UTF-8 and surrogate pairs.
const QString kSayfa = QStringLiteral("Gizlisakli dize: çiçek âşık 🌙\r\nikinci satır\r\n");

}  // namespace

// Each slot works on one pad file in the test home. Before each slot, init removes that file and
// any set-aside copies and derives the shared pad key from "parola". Tests that clear or re-derive
// the key therefore leave nothing behind for the next one.
class TestPadFile : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;
    // Path of "Şiir.txt" in the test home, set once in initTestCase.
    QString yol;

    // Sorted by name, so the numbered set-aside names come out in the order they were made.
    QStringList kenardakiler() const {
        return QDir(home.path()).entryList({QStringLiteral("Şiir.txt.okunamadı-*")}, QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase() {
        ucuzÖzetKullan(true);
        yol = home.filePath(QStringLiteral("Şiir.txt"));
    }
    void init() {
        QFile::remove(yol);
        for (const QString& k : kenardakiler()) QFile::remove(home.filePath(k));
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
    }

    void survivesWriteAndReadUnreadable() {
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        const QByteArray b = dosya(yol);
        // Neither ASCII nor UTF-8 text from the page appears in the stored bytes.
        QVERIFY(!b.contains("Gizlisakli"));
        QVERIFY(!b.contains(QStringLiteral("çiçek").toUtf8()));
        // Read as Latin-1 text, the stored bytes form a marked cipher text.
        QVERIFY(şifreliMetinMi(QString::fromLatin1(b)));
        // The file is created with no read or write rights for group or others.
        QCOMPARE(QFile::permissions(yol) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(oku(yol), kSayfa);
        // The stored digest of the account never opens it: only the key made from the password.
        QCOMPARE(MetniÇöz(QString::fromLatin1(b), ŞifreÖzeti(QStringLiteral("parola")), true), kERR2);
    }

    void missingFileIsCreatedEmpty() {
        // Opening a missing file counts as opened with an empty page, and it leaves a file behind.
        const SayfaOkuması o = SayfaDosyasınıAç(yol);
        QVERIFY(o.açıldı());
        QCOMPARE(o.sayfa, QString());
        // The new file holds only CR LF, not a cipher body.
        QCOMPARE(dosya(yol), QByteArray("\r\n"));
        // An empty page is written as one empty line.
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        QCOMPARE(SayfaDosyasınıYaz(yol, QString()), SayfaYazımı::Yazıldı);
        QCOMPARE(dosya(yol), QByteArray("\r\n"));
        // Reading that CR LF back gives an empty page, not a line break.
        QCOMPARE(oku(yol), QString());
    }

    // A pad that does not open is set aside whole under a name that says so,
    // with the reason; the pad starts empty and its file is written again.
    void unopenableFileIsSetAsideAndThePadGoesOn_data() {
        // In the first three rows, content is only a tag that says how to spoil the pad. The last
        // two rows are written as the file's bytes.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("other password") << QByteArray("other password") << QStringLiteral("başka bir şifreyle");
        QTest::newRow("tampered byte") << QByteArray("tampered") << QStringLiteral("değiştirilmiş");
        QTest::newRow("other installation") << QByteArray("other salt") << QStringLiteral("başka bir kurulumun");
        QTest::newRow("plain text") << QByteArray("düz yazı\r\n") << QStringLiteral("yazı defteri değil");
        // Even a marked cipher text is not a pad; it is refused with the same reason as plain
        // text.
        QTest::newRow("a locked poem") << velnora::test::kÖrnekŞifreli.toLatin1() << QStringLiteral("yazı defteri değil");
    }
    void unopenableFileIsSetAsideAndThePadGoesOn() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        // A real pad is written first and then spoiled as the row says.
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        if (content == "tampered") {
            QByteArray b = dosya(yol);
            // Byte 40 is swapped between two letters, so the file keeps its form. The expected
            // reason is then a change to the content, not "not a pad".
            b[40] = b[40] == 'a' ? 'b' : 'a';
            QVERIFY(yaz(yol, b));
        } else if (content == "other password") {
            // The file stays untouched; only the key now comes from another password.
            QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("başka")));
        } else if (content == "other salt") {
            // With the salt setting deleted, the re-derived key gets a salt other than the one the
            // pad was written under, which gives this row's reason.
            QVERIFY(st::AyarSil(st::kGirişAnahtarı, QStringLiteral("SayfaTuzu")));
            QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
        } else {
            QVERIFY(yaz(yol, content));
        }
        // Taken after spoiling, so the set-aside copy can be checked byte for byte.
        const QByteArray önce = dosya(yol);

        // A fixed time makes the set-aside name predictable.
        const QDateTime zaman(QDate(2026, 3, 5), QTime(14, 7, 9));
        const SayfaOkuması o = SayfaDosyasınıAç(yol, zaman);
        QVERIFY(!o.açıldı());
        QCOMPARE(o.sayfa, QString());
        QVERIFY2(o.neden.contains(reason), qPrintable(o.neden));
        // The suffix is ".okunamadı-" followed by the date as yyyyMMdd and the time as hhmmss;
        // 14:07:09 gives "140709".
        QCOMPARE(o.kenaraKonan, yol + QStringLiteral(".okunamadı-20260305-140709"));
        QCOMPARE(dosya(o.kenaraKonan), önce);
        // The pad was moved, not copied, so its path is free.
        QVERIFY(!QFileInfo::exists(yol));

        // The pad carries on at the same path, while the set-aside copy stays as it was.
        QCOMPARE(SayfaDosyasınıYaz(yol, QStringLiteral("sonradan yazılan")), SayfaYazımı::Yazıldı);
        QCOMPARE(oku(yol), QStringLiteral("sonradan yazılan"));
        QCOMPARE(dosya(o.kenaraKonan), önce);
    }

    // A second set-aside in the same second never takes the first one's place.
    void setAsideNamesNeverCollide() {
        const QDateTime zaman(QDate(2026, 3, 5), QTime(14, 7, 9));
        // Each pass writes new bytes, because the previous pass moved the file away.
        for (const QByteArray& içerik : {QByteArray("bir"), QByteArray("iki"), QByteArray("üç")}) {
            QVERIFY(yaz(yol, içerik));
            // Each unreadable content is moved aside, so the returned name is not empty.
            QVERIFY(!SayfaDosyasınıAç(yol, zaman).kenaraKonan.isEmpty());
        }
        // The first copy keeps the plain name; later ones made in the same second get -2 and then
        // -3.
        const QStringList beklenen{QStringLiteral("Şiir.txt.okunamadı-20260305-140709"),
                                   QStringLiteral("Şiir.txt.okunamadı-20260305-140709-2"),
                                   QStringLiteral("Şiir.txt.okunamadı-20260305-140709-3")};
        QCOMPARE(kenardakiler(), beklenen);
        QCOMPARE(dosya(home.filePath(beklenen[0])), QByteArray("bir"));
        QCOMPARE(dosya(home.filePath(beklenen[2])), QByteArray("üç"));
    }

    // Whatever the page holds is kept: one that looks enciphered, or reads
    // "ERR2", is the user's text like any other.
    void everyPageIsKept_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("ERR2") << kERR2;
        QTest::newRow("enciphered-looking") << velnora::test::kÖrnekŞifreli;
        // This row ends with the cipher marker "<e" and must still come back exactly as written.
        QTest::newRow("ends in <e") << QStringLiteral("gül<e");
    }
    void everyPageIsKept() {
        QFETCH(QString, page);
        QCOMPARE(SayfaDosyasınıYaz(yol, page), SayfaYazımı::Yazıldı);
        QCOMPARE(oku(yol), page);
    }

    void noKeyNeverWritesInTheClear() {
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        const QByteArray önce = dosya(yol);
        SayfaAnahtarı::örnek().temizle();
        // With the key cleared, the write fails instead of storing the page unenciphered, and the
        // file keeps its earlier bytes.
        QCOMPARE(SayfaDosyasınıYaz(yol, QStringLiteral("açık yazı")), SayfaYazımı::Başarısız);
        QCOMPARE(dosya(yol), önce);
    }

    void survivesReEncipherUnderANewPassword() {
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        QCOMPARE(oku(yol), kSayfa);
        // Only the key changes; the same page is then sealed again under it.
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("yeni parola")));
        QVERIFY(SayfayıYenidenŞifrele(yol, kSayfa));
        QCOMPARE(oku(yol), kSayfa);
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
        // The previous password's key no longer opens the re-sealed pad.
        QVERIFY(!SayfaDosyasınıÇöz(yol).açıldı());
    }

    // The pad carries its salt: settings reset or a data folder moved under
    // other settings, the password alone opens it again.
    void padOpensWithItsOwnSalt() {
        // This test uses the real pad path from DataPaths rather than yol.
        const QString ped = velnora::shell::sayfaDosyasıYolu();
        // Prepares the data folders so the pad can be written at that path.
        QVERIFY(velnora::shell::VeriKlasörleriniHazırla());
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
        QCOMPARE(SayfaDosyasınıYaz(ped, kSayfa), SayfaYazımı::Yazıldı);
        const QByteArray tuz = SayfaAnahtarı::örnek().tuz();
        // SayfaTuzu reads the salt held in the pad file, and it equals the key's salt.
        QCOMPARE(SayfaTuzu(ped), tuz);
        // Deleting the salt setting and clearing the key put the settings back to a state with no
        // stored salt.
        QVERIFY(st::AyarSil(st::kGirişAnahtarı, QStringLiteral("SayfaTuzu")));
        SayfaAnahtarı::örnek().temizle();

        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
        // With the setting gone, the same salt comes back, and the pad at this path is the only
        // place left that holds it.
        QCOMPARE(SayfaAnahtarı::örnek().tuz(), tuz);
        const SayfaOkuması o = SayfaDosyasınıAç(ped);
        QVERIFY2(o.açıldı(), qPrintable(o.neden));
        QCOMPARE(o.sayfa, kSayfa);
        // Another password still does not open it.
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("başka")));
        QVERIFY(!SayfaDosyasınıÇöz(ped).açıldı());
        // Removed so that later tests do not find the pad.
        QFile::remove(ped);
    }

    void saltIsPerInstallationAndKept() {
        // kurulumTuzu returns kTuzBoyu bytes, and the same bytes on each call.
        const QByteArray tuz = SayfaAnahtarı::kurulumTuzu();
        QCOMPARE(tuz.size(), kTuzBoyu);
        QCOMPARE(SayfaAnahtarı::kurulumTuzu(), tuz);
        // The salt is stored in the settings as hex under SayfaTuzu.
        QCOMPARE(QByteArray::fromHex(st::AyarOku(st::kGirişAnahtarı, QStringLiteral("SayfaTuzu")).toLatin1()), tuz);
        // The shared pad key uses this same salt.
        QCOMPARE(SayfaAnahtarı::örnek().tuz(), tuz);
    }
};

// Supplies main without a GUI application.
QTEST_GUILESS_MAIN(TestPadFile)
#include "tst_padfile.moc"
