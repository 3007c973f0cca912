// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared fixture of the GUI tests (tests/gui): real windows, offscreen.
//
//   class TestSomething : public QObject {
//       Q_OBJECT
//       test::GuiTest gui;            // first member: home, settings, effects, message boxes
//   private slots:
//       void cleanup() { gui.kaldır(); }
//       void aTest() {
//           frmŞiir* w = gui.anaPencere();              // loaded and shown
//           gui.tıkla(w, "lblKaydet");                  // by objectName
//           gui.yaz(gui.bul<QLineEdit>(w, "txtŞaAdı"), QStringLiteral("Âşık"));
//           gui.yanıtlar << ui::Answer::No;             // the next box is answered No
//           QCOMPARE(gui.sütun(gui.bul<QTreeWidget>(w, "ListView2")), QStringList{"Ahmet Arif"});
//           QCOMPARE(gui.kutular.last().title, QStringLiteral("Hata"));
//       }
//   };
//
// What it gives:
//   - home:            a temporary data folder and settings file (TestHome);
//   - effects off:     window effects switched off for the whole run;
//   - message boxes:   every box shown is recorded in kutular (title, text,
//                      buttons); the answer is the first of yanıtlar (taken
//                      out), else Ok for a box with only "Tamam", else
//                      varsayılanYanıt (Ok unless changed);
//   - controls:        bul<T>(root, name) (fails the run when missing; QActions
//                      too), tıkla(root, name) or tıkla(widget), yaz(widget,
//                      text) types Unicode key by key;
//   - lists:           sütun(list, column) the texts of a column, satıraTıkla
//                      and sağTıkla (right button with its context menu);
//   - unload:          kaldır() unloads every window of the program (main,
//                      appearance, password, log-in), runs pending deletes and
//                      resets the program-wide state and the recorder.

#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "cipher/ui/PasswordWindow.h"
#include "common/TestHome.h"
#include "settings/ui/AppearanceWindow.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTreeWidget>

namespace velnora::test {

using app::frmKŞifre;
using app::frmŞiir;
using cipher::ui::frmDŞifre;
using settings::ui::frmAL;

class GuiTest {
public:
    GuiTest() {
        widgets::setEffectsEnabled(false);
        ui::setMessageHook([this](const ui::Shown& s) {
            kutular << s;
            if (!yanıtlar.isEmpty()) return yanıtlar.takeFirst();
            return s.buttons == ui::Buttons::Ok ? ui::Answer::Ok : varsayılanYanıt;
        });
    }
    ~GuiTest() { ui::setMessageHook({}); }

    TestHome home;
    QList<ui::Shown> kutular;
    QList<ui::Answer> yanıtlar;
    ui::Answer varsayılanYanıt = ui::Answer::Ok;

    // The main window, loaded, shown and exposed.
    frmŞiir* anaPencere() {
        frmŞiir* w = frmŞiir::örnek();
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) qFatal("the main window was not exposed");
        return w;
    }

    template <class T = QWidget>
    static T* bul(const QObject* kök, const QString& ad) {
        T* t = kök->findChild<T*>(ad);
        if (!t) qFatal("no control %s", qPrintable(ad));
        return t;
    }
    template <class T = QWidget>
    static T* bul(const QObject* kök, const char* ad) {
        return bul<T>(kök, QString::fromUtf8(ad));
    }

    static void tıkla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void tıkla(const QObject* kök, const char* ad) { tıkla(bul(kök, ad)); }

    // Types text key by key into the widget, focus unchanged (QTest::keyClicks
    // takes Latin-1 only).
    static void yaz(QWidget* hedef, const QString& metin) {
        for (QChar c : metin)
            QTest::sendKeyEvent(QTest::Click, hedef, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }

    static QStringList sütun(const QTreeWidget* l, int s = 0) {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(s);
        return out;
    }
    static void satıraTıkla(QTreeWidget* l, int sıra, Qt::KeyboardModifiers tuş = {}) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, tuş, l->visualItemRect(l->topLevelItem(sıra)).center());
    }
    // The right button on a row, with the context menu it opens.
    static void sağTıkla(QTreeWidget* l, int sıra) {
        const QPoint yer = l->visualItemRect(l->topLevelItem(sıra)).center();
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, yer);
        QContextMenuEvent menü(QContextMenuEvent::Mouse, yer, l->viewport()->mapToGlobal(yer));
        QApplication::sendEvent(l->viewport(), &menü);
        QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, yer);
    }

    // Unloads every window, runs pending deletes, resets the program-wide
    // state and the message-box recorder.
    void kaldır() {
        frmŞiir::kaldır();
        frmAL::kaldır();
        frmDŞifre::kaldır();
        frmKŞifre::kaldır();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        widgets::durum() = {};
        kutular.clear();
        yanıtlar.clear();
        varsayılanYanıt = ui::Answer::Ok;
    }
};

}  // namespace velnora::test
