// The program's start, log-in gate, log-out, password change and end, on the
// real windows (offscreen, effects off), driven by keys and clicks.

#include "widgets/ProgramState.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/SingleCopy.h"
#include "cipher/Accounts.h"
#include "cipher/ui/PasswordWindow.h"
#include "common/GuiTest.h"
#include "settings/SettingsStore.h"
#include "settings/ui/AppearanceWindow.h"
#include "settings/ui/WindowSettings.h"
#include "shell/DataPaths.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QAction>
#include <QTest>

using velnora::app::frmŞiir;
using velnora::app::frmKŞifre;
using velnora::cipher::ui::frmDŞifre;
using velnora::cipher::ui::HesapPenceresi;
using velnora::settings::ui::frmAL;

using namespace velnora;
using widgets::durum;

namespace {

bool görünür(QStringView ad) {
    QWidget* w = settings::pencereBul(ad);
    return w && w->isVisible();
}

void yaz(HesapPenceresi* p, const QString& ad, const QString& şifre) {
    test::GuiTest::yaz(p->txtKullanıcı, ad);
    QTest::keyClick(p->txtKullanıcı, Qt::Key_Return);
    test::GuiTest::yaz(p->txtŞifre, şifre);
}

void girişYap(const QString& ad, const QString& şifre) {
    frmKŞifre* k = frmKŞifre::örnek();
    yaz(k, ad, şifre);
    QTest::keyClick(k->txtŞifre, Qt::Key_Return);
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
    test::GuiTest gui;

    QString ayarDosyası() const { return gui.home.filePath(QStringLiteral("ayarlar/Velnora/Velnora.conf")); }

private slots:
    void initTestCase() {
        cipher::ucuzÖzetKullan(true);
    }

    void init() {
        settings::AyarDeposu d;
        for (const QString& g : {settings::kÜstAnahtar, settings::kŞiirAnahtarı, settings::kYazıAnahtarı})
            for (const QString& ad : d.adlar(g)) d.sil(g, ad);
        d.kaydet();
        gui.kaldır();
        QFile::remove(shell::şiirVeriTabanıYolu());
    }

    void cleanup() {
        gui.kaldır();
        app::TekKopyaKilidiniBırak();
        QDir().rmdir(ayarDosyası());
    }

    // First start: the password window (without a way to cancel) sets the
    // account, the log-in window takes it, the main window opens.
    void firstStartToMainWindow() {
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(QFileInfo::exists(shell::anaKlasör() + QStringLiteral("/velnora.lock")));
        QVERIFY(görünür(u"frmDŞifre"));
        QVERIFY(!görünür(u"frmKŞifre"));
        frmDŞifre* d = frmDŞifre::örnek();
        QVERIFY(!d->lblÇıkış->isEnabled());
        QCOMPARE(d->txtŞifre->echoMode(), QLineEdit::Password);

        yaz(d, QStringLiteral("Ozan"), QStringLiteral("gül"));
        QCOMPARE(d->txtŞifre->selectedText(), QString());
        test::GuiTest::tıkla(d->lblGiriş);
        QVERIFY(d->lblÇıkış->isEnabled());
        QVERIFY(!görünür(u"frmDŞifre"));
        QVERIFY(görünür(u"frmKŞifre"));
        QVERIFY(!frmŞiir::yüklendi());

        girişYap(QStringLiteral("Ozan"), QStringLiteral("yanlış"));
        QVERIFY(görünür(u"frmKŞifre"));
        QVERIFY(frmKŞifre::örnek()->txtKullanıcı->text().isEmpty());
        QVERIFY(frmKŞifre::örnek()->txtŞifre->text().isEmpty());
        QVERIFY(!durum().GirişYapıldı);

        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(durum().GirişYapıldı);
        QVERIFY(!görünür(u"frmKŞifre"));
        QVERIFY(görünür(u"frmŞiir"));
        auto* sayı = frmŞiir::örnek()->findChild<QLabel*>(QStringLiteral("TKayıt2"));
        QVERIFY(sayı);
        QCOMPARE(sayı->text(), QStringLiteral("0"));
        QVERIFY(QFileInfo::exists(shell::şiirVeriTabanıYolu()));
        QVERIFY(gui.kutular.isEmpty());
    }

    // Enter in the name box moves to the password box with its text selected.
    void enterInNameBoxSelectsPassword() {
        cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(frmKŞifre::başlat());
        frmKŞifre* k = frmKŞifre::örnek();
        QVERIFY(görünür(u"frmKŞifre"));
        k->txtŞifre->setText(QStringLiteral("eski"));
        k->txtKullanıcı->setFocus();
        QTest::keyClick(k->txtKullanıcı, Qt::Key_Return);
        QCOMPARE(k->txtŞifre->selectedText(), QStringLiteral("eski"));
        QCOMPARE(k->focusWidget(), k->txtŞifre);
    }

    // Esc in the main window logs out; logging in again shows the same main
    // window without loading it again. Esc in the log-in window ends the
    // program, saving the main window's settings.
    void logOutAndQuit() {
        cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(frmKŞifre::başlat());
        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        frmŞiir* ana = frmŞiir::örnek();
        QVERIFY(ana->isVisible());

        QTest::keyClick(ana, Qt::Key_Escape);
        QVERIFY(!ana->isVisible());
        QVERIFY(görünür(u"frmKŞifre"));
        QVERIFY(!durum().kapanıyor);

        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        QCOMPARE(frmŞiir::örnek(), ana);
        QVERIFY(ana->isVisible());

        QTest::keyClick(ana, Qt::Key_Escape);
        QTest::keyClick(frmKŞifre::örnek()->txtKullanıcı, Qt::Key_Escape);
        QVERIFY(durum().kapanıyor);
        QVERIFY(!frmŞiir::yüklendi());
        QVERIFY(!frmKŞifre::yüklendi());
        QVERIFY(!frmAL::yüklendi());
        QVERIFY(settings::AyarDeposu().var(settings::kŞiirAnahtarı, QStringLiteral("txtŞiirRTF2.BackColor")));
        QVERIFY(gui.kutular.isEmpty());
    }

    // Quitting before anyone logged in never loads the main window.
    void quitFromLogInWindow() {
        cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(frmKŞifre::başlat());
        test::GuiTest::tıkla(frmKŞifre::örnek()->lblÇıkış);
        QVERIFY(durum().kapanıyor);
        QVERIFY(!frmŞiir::yüklendi());
        QVERIFY(!QFileInfo::exists(shell::şiirVeriTabanıYolu()));
    }

    // An account stored with both boxes empty opens at start without the
    // log-in window.
    void emptyAccountSkipsLogIn() {
        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(durum().GirişYapıldı);
        QVERIFY(görünür(u"frmŞiir"));
        QVERIFY(!görünür(u"frmKŞifre"));
        QVERIFY(!frmDŞifre::yüklendi());
    }

    void secondCopyEndsSilently() {
        QDir().mkpath(shell::anaKlasör());
        QLockFile başka(shell::anaKlasör() + QStringLiteral("/velnora.lock"));
        QVERIFY(başka.tryLock(0));
        QVERIFY(!frmKŞifre::başlat());
        QVERIFY(durum().kapanıyor);
        for (QStringView ad : {u"frmKŞifre", u"frmDŞifre", u"frmŞiir"}) QVERIFY(!görünür(ad));
        QVERIFY(!cipher::HesapVar());
        QVERIFY(gui.kutular.isEmpty());
    }

    // "Şifre Değiştir": cancelling goes back to the main window; storing a new
    // password goes to the log-in window, where only the new one opens.
    void passwordChange() {
        cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(frmKŞifre::başlat());
        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));

        // The user reaches it through the main window's "Dosya" menu.
        auto* prŞifreD = frmŞiir::örnek()->findChild<QAction*>(QStringLiteral("prŞifreD"));
        QVERIFY(prŞifreD);
        QCOMPARE(prŞifreD->text(), QStringLiteral("Şifre Değiştir"));
        prŞifreD->trigger();
        frmDŞifre* d = frmDŞifre::örnek();
        QVERIFY(görünür(u"frmDŞifre"));
        QVERIFY(!görünür(u"frmŞiir"));
        QVERIFY(d->lblÇıkış->isEnabled());
        QTest::keyClick(d->txtKullanıcı, Qt::Key_Escape);
        QVERIFY(!görünür(u"frmDŞifre"));
        QVERIFY(görünür(u"frmŞiir"));

        prŞifreD->trigger();
        yaz(d, QStringLiteral("ozan"), QStringLiteral("lale"));
        QTest::keyClick(d->txtŞifre, Qt::Key_Return);
        QVERIFY(!görünür(u"frmDŞifre"));
        QVERIFY(görünür(u"frmKŞifre"));
        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(görünür(u"frmKŞifre"));
        girişYap(QStringLiteral("ozan"), QStringLiteral("lale"));
        QVERIFY(görünür(u"frmŞiir"));
        QVERIFY(!görünür(u"frmKŞifre"));
    }

    // On a first start the password window cannot be cancelled into the
    // program: Esc ends it, with no account stored.
    void escAtFirstStartEndsTheProgram() {
        QVERIFY(frmKŞifre::başlat());
        QTest::keyClick(frmDŞifre::örnek()->txtKullanıcı, Qt::Key_Escape);
        QVERIFY(durum().kapanıyor);
        QVERIFY(!frmŞiir::yüklendi());
        QVERIFY(!cipher::HesapVar());
    }

    // An account that cannot be stored is reported, and what was typed stays.
    void failedStoreKeepsTypedText() {
        QFile::remove(ayarDosyası());
        QVERIFY(QDir().mkpath(ayarDosyası()));   // a folder where the file should be
        QVERIFY(frmKŞifre::başlat());
        frmDŞifre* d = frmDŞifre::örnek();
        yaz(d, QStringLiteral("Ozan"), QStringLiteral("gül"));
        test::GuiTest::tıkla(d->lblGiriş);
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        QVERIFY(görünür(u"frmDŞifre"));
        QCOMPARE(d->txtKullanıcı->text(), QStringLiteral("Ozan"));
        QCOMPARE(d->txtŞifre->text(), QStringLiteral("gül"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
