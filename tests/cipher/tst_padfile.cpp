#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "cipher/TextCipher.h"
#include "common/TestHome.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QTest>

using namespace velnora::cipher;
namespace st = velnora::settings;

namespace {

QByteArray dosya(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

bool yaz(const QString& yol, const QByteArray& b) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

const QString kSayfa = QStringLiteral("Gizlisakli dize: çiçek âşık 🌙\r\nikinci satır\r\n");

}  // namespace

class TestPadFile : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;
    QString yol;

private slots:
    void initTestCase() {
        ucuzÖzetKullan(true);
        yol = home.filePath(QStringLiteral("Şiir.txt"));
    }
    void init() {
        QVERIFY(DosyayıBoşalt(yol));   // also forgets a file that did not open
        QFile::remove(yol);
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
    }

    void survivesWriteAndReadUnreadable() {
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        const QByteArray b = dosya(yol);
        QVERIFY(!b.contains("Gizlisakli"));
        QVERIFY(!b.contains(QStringLiteral("çiçek").toUtf8()));
        QVERIFY(şifreliMetinMi(QString::fromLatin1(b)));
        QCOMPARE(QFile::permissions(yol) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(SayfaDosyasınıOku(yol), kSayfa);
        // The stored digest of the account never opens it: only the key made from the password.
        QCOMPARE(MetniÇöz(QString::fromLatin1(b), ŞifreÖzeti(QStringLiteral("parola")), true), kERR2);
    }

    void missingFileIsCreatedEmpty() {
        QCOMPARE(SayfaDosyasınıOku(yol), QString());
        QCOMPARE(dosya(yol), QByteArray("\r\n"));
        // An empty page is written as one empty line.
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        QCOMPARE(SayfaDosyasınıYaz(yol, QString()), SayfaYazımı::Yazıldı);
        QCOMPARE(dosya(yol), QByteArray("\r\n"));
        QCOMPARE(SayfaDosyasınıOku(yol), QString());
    }

    // A pad written under one password is left whole under another: the page
    // reads "ERR2" and no write of this run touches the file.
    void undecipherableFileIsNeverOverwritten_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("otherPassword");
        QTest::newRow("other password") << QByteArray() << true;
        QTest::newRow("damaged") << QByteArray("damaged") << false;
        QTest::newRow("plain text") << QByteArray("düz yazı\r\n") << false;
    }
    void undecipherableFileIsNeverOverwritten() {
        QFETCH(QByteArray, content);
        QFETCH(bool, otherPassword);
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        if (content == "damaged") {
            QByteArray b = dosya(yol);
            b[40] = b[40] == 'a' ? 'b' : 'a';
            QVERIFY(yaz(yol, b));
        } else if (!content.isEmpty()) {
            QVERIFY(yaz(yol, content));
        }
        if (otherPassword) QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("başka")));
        const QByteArray önce = dosya(yol);
        QCOMPARE(SayfaDosyasınıOku(yol), kERR2);
        QCOMPARE(SayfaDosyasınıYaz(yol, kERR2), SayfaYazımı::Atlandı);
        QCOMPARE(SayfaDosyasınıYaz(yol, QStringLiteral("sonradan yazılan")), SayfaYazımı::Atlandı);
        QCOMPARE(SayfaDosyasınıYaz(yol, QString()), SayfaYazımı::Atlandı);
        QVERIFY(SayfayıYenidenŞifrele(yol, QStringLiteral("x")));
        QCOMPARE(dosya(yol), önce);
    }

    void stillEncipheredPageIsNotWrittenAgain() {
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        const QByteArray önce = dosya(yol);
        QCOMPARE(SayfaDosyasınıYaz(yol, QString::fromLatin1(önce)), SayfaYazımı::Atlandı);
        QCOMPARE(dosya(yol), önce);
    }

    void noKeyNeverWritesInTheClear() {
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        const QByteArray önce = dosya(yol);
        SayfaAnahtarı::örnek().temizle();
        QCOMPARE(SayfaDosyasınıYaz(yol, QStringLiteral("açık yazı")), SayfaYazımı::Başarısız);
        QCOMPARE(dosya(yol), önce);
    }

    void survivesReEncipherUnderANewPassword() {
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        QCOMPARE(SayfaDosyasınıOku(yol), kSayfa);
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("yeni parola")));
        QVERIFY(SayfayıYenidenŞifrele(yol, kSayfa));
        QCOMPARE(SayfaDosyasınıOku(yol), kSayfa);
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
        QCOMPARE(SayfaDosyasınıOku(yol), kERR2);
    }

    void saltIsPerInstallationAndKept() {
        const QByteArray tuz = SayfaAnahtarı::kurulumTuzu();
        QCOMPARE(tuz.size(), kTuzBoyu);
        QCOMPARE(SayfaAnahtarı::kurulumTuzu(), tuz);
        QCOMPARE(QByteArray::fromHex(st::AyarOku(st::kGirişAnahtarı, QStringLiteral("SayfaTuzu")).toLatin1()), tuz);
        QCOMPARE(SayfaAnahtarı::örnek().tuz(), tuz);
        // Another installation (another salt) cannot open this one's pad.
        QCOMPARE(SayfaDosyasınıYaz(yol, kSayfa), SayfaYazımı::Yazıldı);
        QVERIFY(st::AyarSil(st::kGirişAnahtarı, QStringLiteral("SayfaTuzu")));
        QVERIFY(SayfaAnahtarı::örnek().türet(QStringLiteral("parola")));
        QVERIFY(SayfaAnahtarı::kurulumTuzu() != tuz);
        QCOMPARE(SayfaDosyasınıOku(yol), kERR2);
    }
};

QTEST_GUILESS_MAIN(TestPadFile)
#include "tst_padfile.moc"
