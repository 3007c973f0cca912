// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QAction>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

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
        if (settings::ayarDosyasıSorunu()) QFile::remove(ayarDosyası());   // left by a failed test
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
        QCOMPARE(d->txtŞifreTekrar->echoMode(), QLineEdit::Password);
        QVERIFY(d->txtŞifreTekrar->isVisible());
        QVERIFY(!d->txtEskiŞifre->isVisible());   // no account yet: nothing to ask

        yaz(d, QStringLiteral("Ozan"), QStringLiteral("gül"));
        QCOMPARE(d->txtŞifre->selectedText(), QString());
        // The new password typed twice; a typo in the second is refused.
        test::GuiTest::yaz(d->txtŞifreTekrar, QStringLiteral("güll"));
        test::GuiTest::tıkla(d->lblGiriş);
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Uyarı"));
        QVERIFY(gui.kutular[0].text.contains(QStringLiteral("birbirini tutmuyor")));
        gui.kutular.clear();
        QVERIFY(görünür(u"frmDŞifre"));
        QVERIFY(!cipher::HesapVar());
        QVERIFY(d->txtŞifreTekrar->text().isEmpty());
        QCOMPARE(d->txtŞifre->text(), QStringLiteral("gül"));
        test::GuiTest::yaz(d->txtŞifreTekrar, QStringLiteral("gül"));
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
        // A build copy, not installed system-wide, makes its documents known to the desktop.
        QVERIFY(QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                  QStringLiteral("/applications/velnora.desktop")));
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

    // Every window carries the program's icon from the start (the task bar and
    // the window switcher show it), drawn small and large: the log-in window,
    // the password and appearance windows and the main window.
    void windowsCarryTheProgramIcon() {
        QVERIFY(frmKŞifre::başlat());
        QVERIFY(görünür(u"frmDŞifre"));
        for (QWidget* w : std::initializer_list<QWidget*>{frmKŞifre::örnek(), frmDŞifre::örnek(), frmAL::örnek()}) {
            QVERIFY2(!w->windowIcon().isNull(), qPrintable(w->objectName()));
            QVERIFY2(!w->windowIcon().pixmap(16).isNull(), qPrintable(w->objectName()));
        }
        yaz(frmDŞifre::örnek(), QStringLiteral("ozan"), QStringLiteral("gül"));
        test::GuiTest::yaz(frmDŞifre::örnek()->txtŞifreTekrar, QStringLiteral("gül"));
        test::GuiTest::tıkla(frmDŞifre::örnek()->lblGiriş);
        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(görünür(u"frmŞiir"));
        const QIcon ana = frmŞiir::örnek()->windowIcon();
        QVERIFY(!ana.isNull());
        QCOMPARE(ana.pixmap(256).size(), QSize(256, 256));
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
        QVERIFY(d->txtEskiŞifre->isVisible());
        QCOMPARE(d->txtEskiŞifre->echoMode(), QLineEdit::Password);
        // Enter walks the boxes: name, current password, new one, new one again.
        test::GuiTest::yaz(d->txtKullanıcı, QStringLiteral("ozan"));
        QTest::keyClick(d->txtKullanıcı, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), d->txtEskiŞifre);
        QTest::keyClick(d->txtEskiŞifre, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), d->txtŞifre);
        QTest::keyClick(d->txtŞifre, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), d->txtŞifreTekrar);

        // Refused, nothing stored: a wrong current password, then two new ones that differ.
        struct Deneme {
            const char* eski;
            const char* yeni;
            const char* tekrar;
            const char* mesaj;
        };
        for (const Deneme& dn : {Deneme{"güll", "lale", "lale", "Şu anki şifre yanlış."},
                                 Deneme{"gül", "lale", "lala", "İki şifre birbirini tutmuyor."}}) {
            d->txtEskiŞifre->setText(QString::fromUtf8(dn.eski));
            d->txtŞifre->setText(QString::fromUtf8(dn.yeni));
            d->txtŞifreTekrar->setText(QString::fromUtf8(dn.tekrar));
            QTest::keyClick(d->txtŞifreTekrar, Qt::Key_Return);
            QCOMPARE(gui.kutular.size(), 1);
            QVERIFY2(gui.kutular[0].text.startsWith(QString::fromUtf8(dn.mesaj)), qPrintable(gui.kutular[0].text));
            gui.kutular.clear();
            QVERIFY(görünür(u"frmDŞifre"));
            QVERIFY(cipher::HesapDoğrula(QStringLiteral("ozan"), QStringLiteral("gül")));
        }

        d->txtEskiŞifre->setText(QStringLiteral("gül"));
        d->txtŞifre->setText(QStringLiteral("lale"));
        d->txtŞifreTekrar->setText(QStringLiteral("lale"));
        QTest::keyClick(d->txtŞifreTekrar, Qt::Key_Return);
        QVERIFY(gui.kutular.isEmpty());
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
        // Said at start: it is not a settings file.
        QCOMPARE(gui.kutular.size(), 1);
        QVERIFY(gui.kutular[0].text.startsWith(QStringLiteral("Ayar dosyası okunmadı")));
        gui.kutular.clear();
        frmDŞifre* d = frmDŞifre::örnek();
        yaz(d, QStringLiteral("Ozan"), QStringLiteral("gül"));
        test::GuiTest::yaz(d->txtŞifreTekrar, QStringLiteral("gül"));
        test::GuiTest::tıkla(d->lblGiriş);
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        QVERIFY(görünür(u"frmDŞifre"));
        QCOMPARE(d->txtKullanıcı->text(), QStringLiteral("Ozan"));
        QCOMPARE(d->txtŞifre->text(), QStringLiteral("gül"));
    }

    // A hand-edited digest asking for huge Argon2id costs is never run: the
    // start (an account stored with empty boxes is checked at once) and a
    // typed log-in return at once and say the account is damaged.
    void hugeDigestCostsDoNotHang_data() {
        QTest::addColumn<QString>("ad");
        QTest::newRow("checked at start") << QString();
        QTest::newRow("typed log-in") << QStringLiteral("ozan");
    }
    void hugeDigestCostsDoNotHang() {
        QFETCH(QString, ad);
        QVERIFY(settings::AyarYaz(settings::kÜstAnahtar, cipher::kHesapÖneki + cipher::kelimeVeyaVarsayılan(ad),
                                  QStringLiteral("$argon2id$v=19$m=4194304,t=4294967295,p=1$c2FsdHNhbHRzYWx0c2FsdA"
                                                 "$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g")));
        QVERIFY(frmKŞifre::başlat());
        if (!ad.isEmpty()) girişYap(ad, QStringLiteral("gül"));
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        QCOMPARE(gui.kutular[0].text, cipher::bozukHesapMesajı());
        QVERIFY(!durum().GirişYapıldı);
        QVERIFY(görünür(u"frmKŞifre"));
    }

    // A background picture path in the settings that names a FIFO is never
    // opened (it would block the start for good): the built-in picture shows.
    void backgroundPathNamingAFifoDoesNotHang() {
        const QString fifo = gui.home.filePath(QStringLiteral("fon.jpg"));
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(settings::AyarYaz(settings::kŞiirAnahtarı, QStringLiteral("frmFon.Text"), fifo));
        QVERIFY(cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül")));
        QVERIFY(frmKŞifre::başlat());
        girişYap(QStringLiteral("ozan"), QStringLiteral("gül"));
        QVERIFY(görünür(u"frmŞiir"));
        QFile::remove(fifo);
    }

    // A settings file that is oversized or not a regular file is said so at
    // start and left as it is; the program goes on as on a first start.
    void unsafeSettingsFileToldAtStart_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("oversized") << false;
        QTest::newRow("FIFO") << true;
    }
    void unsafeSettingsFileToldAtStart() {
        QFETCH(bool, fifo);
        QVERIFY(cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül")));
        QFile::remove(ayarDosyası());
        const QByteArray içerik = "[Şiir]\nfrmFon.Text=" + QByteArray(settings::kEnBüyükAyarDosyası, 'a') + '\n';
        if (fifo) {
            QCOMPARE(::mkfifo(QFile::encodeName(ayarDosyası()).constData(), 0600), 0);
        } else {
            QFile f(ayarDosyası());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(içerik), içerik.size());
        }
        QVERIFY(frmKŞifre::başlat());
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        QVERIFY2(gui.kutular[0].text.startsWith(QStringLiteral("Ayar dosyası okunmadı")),
                 qPrintable(gui.kutular[0].text));
        QVERIFY(görünür(u"frmDŞifre"));
        if (!fifo) QCOMPARE(QFileInfo(ayarDosyası()).size(), içerik.size());
        QVERIFY(QFile::remove(ayarDosyası()));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
