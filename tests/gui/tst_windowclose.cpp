// SPDX-License-Identifier: GPL-3.0-or-later
// Closing windows from the window system (Alt+F4, a real QCloseEvent through
// close()) ends or returns exactly as each window's own close path does:
// no path leaves the program running without a window.

#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/SingleCopy.h"
#include "app/TransitionWindow.h"
#include "cipher/Accounts.h"
#include "common/GuiTest.h"
#include "settings/SettingsStore.h"
#include "settings/ui/WindowSettings.h"
#include "shell/DataPaths.h"
#include "widgets/Button.h"
#include "widgets/ProgramState.h"
#include "writing/ui/WritingWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

using velnora::app::frmAç;
using velnora::app::frmKŞifre;
using velnora::app::frmŞiir;
using velnora::writing::ui::frmYaz;

using namespace velnora;
using widgets::durum;

namespace {

QWidget* açıkPencere(QStringView ad) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == ad && t->isVisible()) return t;
    return nullptr;
}

}  // namespace

class TestWindowClose : public QObject {
    Q_OBJECT
    test::GuiTest gui;

private slots:
    void initTestCase() { cipher::ucuzÖzetKullan(true); }
    void cleanup() {
        gui.kaldır();
        app::TekKopyaKilidiniBırak();
        frmAç::twipsAdımı = 12;
    }

    // The main window and the log-in window: the program ends, as through
    // "Çıkış" (the main window's settings saved, every window unloaded).
    void closingEndsTheProgram_data() {
        QTest::addColumn<bool>("anaPencere");
        QTest::newRow("main window") << true;
        QTest::newRow("log-in window") << false;
    }
    void closingEndsTheProgram() {
        QFETCH(bool, anaPencere);
        QVERIFY(cipher::HesabıKaydet(QStringLiteral("ozan"), QStringLiteral("gül")));
        QVERIFY(frmKŞifre::başlat());
        frmKŞifre* giriş = frmKŞifre::örnek();
        if (anaPencere) {
            test::GuiTest::yaz(giriş->txtKullanıcı, QStringLiteral("ozan"));
            test::GuiTest::yaz(giriş->txtŞifre, QStringLiteral("gül"));
            QTest::keyClick(giriş->txtŞifre, Qt::Key_Return);
            QVERIFY(açıkPencere(u"frmŞiir"));
            QVERIFY(frmŞiir::örnek()->close());
        } else {
            QVERIFY(giriş->close());
        }
        QVERIFY(durum().kapanıyor);
        QVERIFY(!frmŞiir::yüklendi());
        QVERIFY(!frmKŞifre::yüklendi());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QStringView ad : {u"frmŞiir", u"frmKŞifre", u"frmDŞifre", u"frmAL"}) QVERIFY(!açıkPencere(ad));
        if (anaPencere)
            QVERIFY(settings::AyarDeposu().var(settings::kŞiirAnahtarı, QStringLiteral("txtŞiirRTF2.BackColor")));
        QVERIFY(gui.kutular.isEmpty());
    }

    // The writing window: closed by the window system it hands back to the
    // main window exactly as "Kapat" does (text saved, focus on the poem box).
    void writingWindowReturnsAsKapat_data() {
        QTest::addColumn<bool>("kapatDüğmesi");
        QTest::newRow("Kapat") << true;
        QTest::newRow("window system") << false;
    }
    void writingWindowReturnsAsKapat() {
        QFETCH(bool, kapatDüğmesi);
        frmŞiir* ana = gui.anaPencere();
        frmAç::twipsAdımı = 400;
        gui.bul(ana, "ListView2")->setFocus();
        QTest::keyClick(ana, Qt::Key_F3);
        QTRY_VERIFY(açıkPencere(u"frmYaz"));
        QPointer<frmYaz> yaz = static_cast<frmYaz*>(açıkPencere(u"frmYaz"));
        yaz->txtŞiirRTF2->setPlainText(QStringLiteral("yeni dize"));
        if (kapatDüğmesi)
            gui.tıkla(yaz->yazfrmKapat);
        else
            QVERIFY(yaz->close());
        QTRY_VERIFY(yaz.isNull());
        QVERIFY(ana->isVisible());
        QCOMPARE(durum().AktifPencereAdı, QStringLiteral("frmŞiir"));
        QCOMPARE(ana->focusWidget(), gui.bul(ana, "txtŞiirRTF2"));
        QFile dosya(shell::şiirYazDosyasıYolu());
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QVERIFY(dosya.readAll().contains("yeni dize"));
        QVERIFY(!durum().kapanıyor);
    }

    // The transition window closed before it hands over: back to the main
    // window, and the writing window never appears.
    void transitionWindowReturnsToTheMainWindow() {
        frmŞiir* ana = gui.anaPencere();
        QStringList adımlar;
        ana->pencereler.yazPenceresiniHazırla = [&] { adımlar << "hazırla"; };
        ana->pencereler.yazPenceresiniGöster = [&] { adımlar << "göster"; };
        QTest::keyClick(ana, Qt::Key_F3);
        QWidget* geçiş = açıkPencere(u"frmAç");
        QVERIFY(geçiş);
        QVERIFY(!ana->isVisible());
        QVERIFY(geçiş->close());
        QVERIFY(ana->isVisible());
        QCOMPARE(durum().AktifPencereAdı, QStringLiteral("frmŞiir"));
        QTest::qWait(50);
        QVERIFY(!adımlar.contains(QStringLiteral("göster")));
        QVERIFY(!açıkPencere(u"frmAç"));
    }

    // Closed by the window system while the loading runs (indexing a large
    // verse table lets events run meanwhile): it stays, and hands over once
    // the loading is done.
    void transitionWindowClosedWhileLoadingHandsOver() {
        frmŞiir* ana = gui.anaPencere();
        frmAç::twipsAdımı = 400;
        QStringList adımlar;
        bool kapandı = true;
        ana->pencereler.yazPenceresiniHazırla = [&] {
            QWidget* geçiş = açıkPencere(u"frmAç");
            kapandı = !geçiş || geçiş->close();
            QCoreApplication::processEvents();
            adımlar << QStringLiteral("hazırla");
        };
        ana->pencereler.yazPenceresiniGöster = [&] { adımlar << QStringLiteral("göster"); };
        QTest::keyClick(ana, Qt::Key_F3);
        QTRY_COMPARE(adımlar, (QStringList{QStringLiteral("hazırla"), QStringLiteral("göster")}));
        QVERIFY(!kapandı);
        QTRY_VERIFY(!açıkPencere(u"frmAç"));
        QCOMPARE(durum().AktifPencereAdı, QStringLiteral("frmYaz"));
    }
};

QTEST_MAIN(TestWindowClose)
#include "tst_windowclose.moc"
