#include "cipher/Accounts.h"
#include "cipher/PadKey.h"
#include "common/TestHome.h"
#include "settings/SettingsStore.h"

#include <QTest>

#include <cstring>

using namespace velnora::cipher;
namespace st = velnora::settings;

class AccountsTest : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;

    static QStringList hesaplar() { return st::AyarDeposu().adlar(st::kÜstAnahtar); }

private slots:
    void initTestCase() { ucuzÖzetKullan(true); }

    void init() {
        st::AyarDeposu d;
        for (const QString& ad : d.adlar(st::kÜstAnahtar)) d.sil(st::kÜstAnahtar, ad);
        d.sil(st::kGirişAnahtarı, QStringLiteral("VarsayılanKelime"));
        d.kaydet();
    }

    void digestIsSaltedAndVerified() {
        ucuzÖzetKullan(false);   // once at the program's own cost
        const QString interaktif = ŞifreÖzeti(QStringLiteral("gizli söz"));
        ucuzÖzetKullan(true);
        QVERIFY(ŞifreDoğru(QStringLiteral("gizli söz"), interaktif));
        const QString özet = ŞifreÖzeti(QStringLiteral("gizli söz"));
        QVERIFY(özet.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!özet.contains(QLatin1String("gizli")));
        QVERIFY(özet != ŞifreÖzeti(QStringLiteral("gizli söz")));
        QVERIFY(ŞifreDoğru(QStringLiteral("gizli söz"), özet));
        QVERIFY(!ŞifreDoğru(QStringLiteral("Gizli söz"), özet));   // the password is compared exactly
        QVERIFY(!ŞifreDoğru(QStringLiteral("gizli söz"), QString()));
        QVERIFY(!ŞifreDoğru(QStringLiteral("gizli söz"), QStringLiteral("gizli söz")));
    }

    void logIn_data() {
        QTest::addColumn<QString>("kayıtAdı");
        QTest::addColumn<QString>("kayıtŞifresi");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("şifre");
        QTest::addColumn<bool>("açılır");
        QTest::newRow("same") << "şair" << "gül" << "şair" << "gül" << true;
        QTest::newRow("wrong password") << "şair" << "gül" << "şair" << "gül " << false;
        QTest::newRow("unknown name") << "şair" << "gül" << "ozan" << "gül" << false;
        QTest::newRow("name case, Turkish dotted i") << "ilhan" << "gül" << "İLHAN" << "gül" << true;
        QTest::newRow("name case, dotless I is another letter") << "ilhan" << "gül" << "ILHAN" << "gül" << false;
        QTest::newRow("empty boxes open the empty account") << "" << "" << "" << "" << true;
        QTest::newRow("empty name means the default word") << "" << "gül" << "Velnora" << "gül" << true;
        QTest::newRow("empty boxes do not open another account") << "şair" << "gül" << "" << "" << false;
    }
    void logIn() {
        QFETCH(QString, kayıtAdı);
        QFETCH(QString, kayıtŞifresi);
        QFETCH(QString, ad);
        QFETCH(QString, şifre);
        QFETCH(bool, açılır);
        QVERIFY(!HesapVar());
        QVERIFY(HesabıKaydet(kayıtAdı, kayıtŞifresi));
        QVERIFY(HesapVar());
        QCOMPARE(HesapDoğrula(ad, şifre), açılır);
    }

    void storingReplacesTheAccount() {
        QVERIFY(HesabıKaydet(QStringLiteral("şair"), QStringLiteral("eski")));
        QVERIFY(HesabıKaydet(QStringLiteral("ŞAİR"), QStringLiteral("yeni")));
        QCOMPARE(hesaplar(), QStringList{QStringLiteral("ŞAİR")});
        QVERIFY(!HesapDoğrula(QStringLiteral("şair"), QStringLiteral("eski")));
        QVERIFY(HesapDoğrula(QStringLiteral("şair"), QStringLiteral("yeni")));

        QVERIFY(HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("yeni")));
        QCOMPARE(hesaplar(), QStringList{QStringLiteral("ozan")});
        QVERIFY(!HesapDoğrula(QStringLiteral("şair"), QStringLiteral("yeni")));
    }

    void defaultWordIsASetting() {
        QCOMPARE(VarsayılanKelime(), QStringLiteral("Velnora"));
        QVERIFY(HesabıKaydet(QString(), QString()));
        QCOMPARE(hesaplar(), QStringList{QStringLiteral("Velnora")});
        QVERIFY(st::AyarYaz(st::kGirişAnahtarı, QStringLiteral("VarsayılanKelime"), QStringLiteral("Lale")));
        QCOMPARE(kelimeVeyaVarsayılan(QString()), QStringLiteral("Lale"));
        QVERIFY(!HesapDoğrula(QString(), QString()));
        QVERIFY(HesapDoğrula(QStringLiteral("Velnora"), QStringLiteral("Velnora")));
    }

    // The pad key comes back the same for one password, and differs for another.
    void padKeyFollowsThePassword() {
        SayfaAnahtarı& a = SayfaAnahtarı::örnek();
        QVERIFY(a.türet(QStringLiteral("gül")));
        QByteArray ilk(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut);
        QVERIFY(a.türet(QStringLiteral("gül")));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut), ilk);
        QVERIFY(a.türet(QStringLiteral("gül!")));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut) != ilk);
        a.temizle();
        QVERIFY(!a.hazır());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut),
                 QByteArray(SayfaAnahtarı::kBoyut, '\0'));
    }
};

QTEST_GUILESS_MAIN(AccountsTest)
#include "tst_accounts.moc"
