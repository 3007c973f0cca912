// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/Accounts.h"
#include "cipher/PadKey.h"
#include "common/TestHome.h"
#include "settings/SettingsStore.h"

#include <QTest>

#include <cstring>

using namespace velnora::cipher;
namespace st = velnora::settings;

// Each slot works through st::AyarDeposu and the account functions. Before every slot, init
// removes every entry under st::kÜstAnahtar and the VarsayılanKelime setting, so each test starts
// with no account and with the default word unset.
class TestAccounts : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;

    // Reads through a fresh store, so the list shows what the account functions last saved. Tests
    // compare it with a one-item list to prove that exactly one account key exists and that it
    // carries kHesapÖneki.
    static QStringList hesaplar() { return st::AyarDeposu().adlar(st::kÜstAnahtar); }

private slots:
    // Stays on for the whole run; digestIsSaltedAndVerified turns it off for one digest and then
    // back on.
    void initTestCase() { ucuzÖzetKullan(true); }

    void init() {
        st::AyarDeposu d;
        for (const QString& ad : d.adlar(st::kÜstAnahtar)) d.sil(st::kÜstAnahtar, ad);
        // With this setting gone, the default word falls back to "Velnora", which logIn_data and
        // defaultWordIsASetting rely on.
        d.sil(st::kGirişAnahtarı, QStringLiteral("VarsayılanKelime"));
        // The deletions are saved before the slot runs, so stores opened later start from the
        // cleared state.
        d.kaydet();
    }

    void digestIsSaltedAndVerified() {
        ucuzÖzetKullan(false);   // once at the program's own cost
        // A digest made at the program's own cost still verifies after the cheap setting is back
        // on. Verification therefore follows the cost written in the digest, not the current
        // setting.
        const QString interaktif = ŞifreÖzeti(QStringLiteral("gizli söz"));
        ucuzÖzetKullan(true);
        QVERIFY(ŞifreDoğru(QStringLiteral("gizli söz"), interaktif));
        const QString özet = ŞifreÖzeti(QStringLiteral("gizli söz"));
        // The digest is in the encoded argon2id form, which carries its own parameters and salt,
        // and the plain password does not appear in it.
        QVERIFY(özet.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!özet.contains(QLatin1String("gizli")));
        // Digesting the same password twice gives two different strings, because each digest gets
        // its own salt; both still verify.
        QVERIFY(özet != ŞifreÖzeti(QStringLiteral("gizli söz")));
        QVERIFY(ŞifreDoğru(QStringLiteral("gizli söz"), özet));
        QVERIFY(!ŞifreDoğru(QStringLiteral("Gizli söz"), özet));   // the password is compared exactly
        // An empty digest does not verify.
        QVERIFY(!ŞifreDoğru(QStringLiteral("gizli söz"), QString()));
        // A stored field that holds the password itself, rather than a digest of it, does not
        // verify either.
        QVERIFY(!ŞifreDoğru(QStringLiteral("gizli söz"), QStringLiteral("gizli söz")));
    }

    // A digest from the settings file is run only at costs the program
    // itself uses: a hand-edited one asking for 4 GiB and 2^32 passes would
    // hang the log-in for good. Such an account is damaged, never run.
    void hostileDigestIsNeverRun_data() {
        // Each row pairs a digest string with whether its parameters fall within the costs the
        // program accepts.
        QTest::addColumn<QString>("özet");
        QTest::addColumn<bool>("kabul");
        // One fixed salt-and-hash tail is appended to every parameter block, so the rows differ
        // only in m, t and p.
        const QString kuyruk = QStringLiteral("$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g");
        QTest::newRow("the program's own cost") << QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1") + kuyruk << true;
        // Costs below the program's own are accepted, here memory 8 with a single pass.
        QTest::newRow("the cheapest") << QStringLiteral("$argon2id$v=19$m=8,t=1,p=1") + kuyruk << true;
        QTest::newRow("huge memory") << QStringLiteral("$argon2id$v=19$m=4194304,t=2,p=1") + kuyruk << false;
        QTest::newRow("huge passes") << QStringLiteral("$argon2id$v=19$m=65536,t=4294967295,p=1") + kuyruk << false;
        QTest::newRow("both") << QStringLiteral("$argon2id$v=19$m=4194304,t=4294967295,p=1") + kuyruk << false;
        // This m value is larger than the largest 64-bit unsigned integer, so it has to be refused
        // as unreadable; a value that wrapped around could land inside the accepted range.
        QTest::newRow("overflowing number") << QStringLiteral("$argon2id$v=19$m=99999999999999999999,t=2,p=1") + kuyruk
                                            << false;
        // Memory and passes here match the first, accepted row; only p=4 in place of p=1 makes the
        // digest rejected.
        QTest::newRow("lanes") << QStringLiteral("$argon2id$v=19$m=65536,t=2,p=4") + kuyruk << false;
        QTest::newRow("not a digest") << QStringLiteral("düz metin") << false;
    }
    // The same digest goes through four checks: the bare acceptance test, a direct password check,
    // the stored account looked up by name, and the stored account with no name. An accepted
    // digest reports Yanlış because "gül" does not match the tail's hash. A rejected digest
    // reports Bozuk without being run.
    void hostileDigestIsNeverRun() {
        QFETCH(QString, özet);
        QFETCH(bool, kabul);
        QCOMPARE(özetKabulEdilir(özet), kabul);
        QCOMPARE(ŞifreyiDenetle(QStringLiteral("gül"), özet), kabul ? HesapDenetimi::Yanlış : HesapDenetimi::Bozuk);
        // The account is stored under lower-case "ozan" but looked up below as "Ozan", so the
        // lookup ignores that difference in case.
        QVERIFY(st::AyarYaz(st::kÜstAnahtar, kHesapÖneki + QStringLiteral("ozan"), özet));
        QCOMPARE(HesabıDenetle(QStringLiteral("Ozan"), QStringLiteral("gül")),
                 kabul ? HesapDenetimi::Yanlış : HesapDenetimi::Bozuk);
        QCOMPARE(KayıtlıŞifreyiDenetle(QStringLiteral("gül")), kabul ? HesapDenetimi::Yanlış : HesapDenetimi::Bozuk);
        // Log-in fails both for a wrong password and for a damaged account.
        QVERIFY(!HesapDoğrula(QStringLiteral("Ozan"), QStringLiteral("gül")));
    }

    // The check before a password change: the stored account's password,
    // whatever name is typed for the new account.
    void currentPasswordChecked() {
        QVERIFY(HesabıKaydet(QStringLiteral("Ozan"), QStringLiteral("gül")));
        // KayıtlıŞifreyiDenetle takes no name; it checks the password against whichever single
        // account is stored.
        QCOMPARE(KayıtlıŞifreyiDenetle(QStringLiteral("gül")), HesapDenetimi::Doğru);
        // Only the case of the first letter differs, and that is enough to give Yanlış.
        QCOMPARE(KayıtlıŞifreyiDenetle(QStringLiteral("Gül")), HesapDenetimi::Yanlış);
        // Storing again replaces the Ozan account with the empty-boxes one, so the next check runs
        // against that account.
        QVERIFY(HesabıKaydet(QString(), QString()));
        QCOMPARE(KayıtlıŞifreyiDenetle(QString()), HesapDenetimi::Doğru);   // empty boxes stand for the word
    }

    void logIn_data() {
        QTest::addColumn<QString>("kayıtAdı");
        QTest::addColumn<QString>("kayıtŞifresi");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("şifre");
        QTest::addColumn<bool>("açılır");
        // Each row stores one account and then tries one name and password against it.
        QTest::newRow("same") << "şair" << "gül" << "şair" << "gül" << true;
        // The trailing space counts, because passwords are compared whole.
        QTest::newRow("wrong password") << "şair" << "gül" << "şair" << "gül " << false;
        QTest::newRow("unknown name") << "şair" << "gül" << "ozan" << "gül" << false;
        // Names compare under Turkish case rules, where the capital of i is İ, so "İLHAN" names
        // the account "ilhan".
        QTest::newRow("name case, Turkish dotted i") << "ilhan" << "gül" << "İLHAN" << "gül" << true;
        QTest::newRow("name case, dotless I is another letter") << "ilhan" << "gül" << "ILHAN" << "gül" << false;
        QTest::newRow("empty boxes open the empty account") << "" << "" << "" << "" << true;
        // An empty name is stored as the default word, so typing "Velnora" reaches the account.
        // The password box here is not empty and is compared as typed.
        QTest::newRow("empty name means the default word") << "" << "gül" << "Velnora" << "gül" << true;
        // Empty boxes turn into the default word, which is neither the name nor the password of
        // this account.
        QTest::newRow("empty boxes do not open another account") << "şair" << "gül" << "" << "" << false;
    }
    void logIn() {
        QFETCH(QString, kayıtAdı);
        QFETCH(QString, kayıtŞifresi);
        QFETCH(QString, ad);
        QFETCH(QString, şifre);
        QFETCH(bool, açılır);
        // init left no account, so the save in each row is what makes HesapVar true.
        QVERIFY(!HesapVar());
        QVERIFY(HesabıKaydet(kayıtAdı, kayıtŞifresi));
        QVERIFY(HesapVar());
        QCOMPARE(HesapDoğrula(ad, şifre), açılır);
    }

    void storingReplacesTheAccount() {
        QVERIFY(HesabıKaydet(QStringLiteral("şair"), QStringLiteral("eski")));
        // Under Turkish case rules "ŞAİR" is the same name as "şair", so this save replaces the
        // account instead of adding a second one. The stored key takes the new spelling.
        QVERIFY(HesabıKaydet(QStringLiteral("ŞAİR"), QStringLiteral("yeni")));
        QCOMPARE(hesaplar(), QStringList{kHesapÖneki + QStringLiteral("ŞAİR")});
        // The old password stops working, while the lower-case spelling still finds the account.
        QVERIFY(!HesapDoğrula(QStringLiteral("şair"), QStringLiteral("eski")));
        QVERIFY(HesapDoğrula(QStringLiteral("şair"), QStringLiteral("yeni")));

        // A different name replaces the account as well, leaving a single stored account.
        QVERIFY(HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("yeni")));
        QCOMPARE(hesaplar(), QStringList{kHesapÖneki + QStringLiteral("ozan")});
        QVERIFY(!HesapDoğrula(QStringLiteral("şair"), QStringLiteral("yeni")));
    }

    // An account named like a settings group never shares that name: the
    // group keeps its values while the account is stored and replaced.
    void accountNamedLikeAGroup_data() {
        QTest::addColumn<QString>("grup");
        // One row per settings group constant, with each row named by that group's text.
        for (const QString& g : {st::kYazıAnahtarı, st::kŞiirAnahtarı, st::kYazYazAnahtarı, st::kGirişAnahtarı})
            QTest::newRow(g.toUtf8()) << g;
    }
    void accountNamedLikeAGroup() {
        QFETCH(QString, grup);
        const QString efekt = QStringLiteral("txtEfekt.Text");
        // Gives the group a value that has to outlive the account operations below.
        QVERIFY(st::AyarYaz(grup, efekt, QStringLiteral("7")));
        QVERIFY(HesabıKaydet(grup, QStringLiteral("eski")));
        // No top-level key is named after the group, because the account sits under kHesapÖneki.
        QVERIFY(!st::AyarDeposu().var(st::kÜstAnahtar, grup));
        QVERIFY(HesapDoğrula(grup, QStringLiteral("eski")));
        // Replacing the account under another name removes only the prefixed key, not the group's
        // value.
        QVERIFY(HesabıKaydet(QStringLiteral("yeni"), QStringLiteral("söz")));
        QCOMPARE(hesaplar(), QStringList{kHesapÖneki + QStringLiteral("yeni")});
        QCOMPARE(st::AyarOku(grup, efekt), QStringLiteral("7"));
        QVERIFY(HesapDoğrula(QStringLiteral("yeni"), QStringLiteral("söz")));
        // The value is removed so the next row starts without it.
        QVERIFY(st::AyarSil(grup, efekt));
    }

    // An account stored by an earlier version (the bare user name at the top
    // level, here beside the group of the same name) still opens; the first
    // reading moves it under the prefix, and replacing it keeps the group.
    void earlierAccountOpensAndIsMoved() {
        {
            st::AyarDeposu d;
            // The digest is written straight under the bare name, without going through
            // HesabıKaydet.
            d.yaz(st::kÜstAnahtar, QStringLiteral("Yazı"), ŞifreÖzeti(QStringLiteral("gül")));
            d.yaz(st::kYazıAnahtarı, QStringLiteral("txtEfekt.Text"), QStringLiteral("7"));
            QVERIFY(d.kaydet());
        }
        // HesapVar finds the bare-name entry. The next line shows that this first reading has
        // already moved it under the prefix.
        QVERIFY(HesapVar());
        QCOMPARE(hesaplar(), QStringList{kHesapÖneki + QStringLiteral("Yazı")});
        // The case differs from the stored "Yazı", yet the account opens, just as prefixed
        // accounts do.
        QVERIFY(HesapDoğrula(QStringLiteral("YAZI"), QStringLiteral("gül")));
        QVERIFY(!HesapDoğrula(QStringLiteral("Yazı"), QStringLiteral("gül!")));
        // The group that shares the bare name keeps its value through the move.
        QCOMPARE(st::AyarOku(st::kYazıAnahtarı, QStringLiteral("txtEfekt.Text")), QStringLiteral("7"));

        // Replacing the moved account leaves that group untouched too.
        QVERIFY(HesabıKaydet(QStringLiteral("yeni"), QStringLiteral("söz")));
        QCOMPARE(hesaplar(), QStringList{kHesapÖneki + QStringLiteral("yeni")});
        QVERIFY(!HesapDoğrula(QStringLiteral("Yazı"), QStringLiteral("gül")));
        QCOMPARE(st::AyarOku(st::kYazıAnahtarı, QStringLiteral("txtEfekt.Text")), QStringLiteral("7"));
        QVERIFY(st::AyarSil(st::kYazıAnahtarı, QStringLiteral("txtEfekt.Text")));
    }

    // A password change that finds an earlier account replaces it in one go.
    void earlierAccountReplacedDirectly() {
        // A bare-name entry with no prefix, written straight into the settings.
        QVERIFY(st::AyarYaz(st::kÜstAnahtar, QStringLiteral("şair"), ŞifreÖzeti(QStringLiteral("gül"))));
        // Saving the same name with a new password removes the bare key and writes the prefixed
        // one, all in this one call.
        QVERIFY(HesabıKaydet(QStringLiteral("şair"), QStringLiteral("söz")));
        QCOMPARE(hesaplar(), QStringList{kHesapÖneki + QStringLiteral("şair")});
        QVERIFY(HesapDoğrula(QStringLiteral("şair"), QStringLiteral("söz")));
        // The old password no longer opens the account.
        QVERIFY(!HesapDoğrula(QStringLiteral("şair"), QStringLiteral("gül")));
    }

    void defaultWordIsASetting() {
        // With the setting removed in init, the default word is "Velnora".
        QCOMPARE(VarsayılanKelime(), QStringLiteral("Velnora"));
        QVERIFY(HesabıKaydet(QString(), QString()));
        // An empty name is stored as the default word.
        QCOMPARE(hesaplar(), QStringList{kHesapÖneki + QStringLiteral("Velnora")});
        QVERIFY(st::AyarYaz(st::kGirişAnahtarı, QStringLiteral("VarsayılanKelime"), QStringLiteral("Lale")));
        // The setting overrides the fallback, so an empty word now turns into "Lale".
        QCOMPARE(kelimeVeyaVarsayılan(QString()), QStringLiteral("Lale"));
        // Empty boxes now mean "Lale" for both name and password. That matches neither the stored
        // name "Velnora" nor the password digested when the word was "Velnora".
        QVERIFY(!HesapDoğrula(QString(), QString()));
        // Typing the old word in both boxes still opens the account, because its stored name and
        // digest were made from "Velnora".
        QVERIFY(HesapDoğrula(QStringLiteral("Velnora"), QStringLiteral("Velnora")));
    }

    // The pad key comes back the same for one password, and differs for another.
    void padKeyFollowsThePassword() {
        // örnek returns one shared key object, so each türet replaces the bytes that the previous
        // call left in it.
        SayfaAnahtarı& a = SayfaAnahtarı::örnek();
        QVERIFY(a.türet(QStringLiteral("gül")));
        // veri shows the key's current bytes, and the next türet changes them, so the bytes are
        // copied out first.
        QByteArray ilk(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut);
        // Deriving again from the same password gives the same bytes, so the salt stays the same
        // from one derivation to the next.
        QVERIFY(a.türet(QStringLiteral("gül")));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut), ilk);
        QVERIFY(a.türet(QStringLiteral("gül!")));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut) != ilk);
        // After temizle the key is not ready, and all kBoyut bytes read as zero.
        a.temizle();
        QVERIFY(!a.hazır());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(a.veri()), SayfaAnahtarı::kBoyut),
                 QByteArray(SayfaAnahtarı::kBoyut, '\0'));
    }
};

// QTEST_GUILESS_MAIN supplies the test's main function without a GUI application.
QTEST_GUILESS_MAIN(TestAccounts)
#include "tst_accounts.moc"
