// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard path of the widget kit: Tab follows the screen whatever order
// the controls were made in, owner-drawn buttons and clickable labels press
// with their keys and show that they hold the focus.
#include "widgets/Button.h"
#include "widgets/ClickLabel.h"
#include "widgets/KeyboardFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace velnora::widgets;

namespace {

// Creates a T under the given parent, names it and places it; the focus-order checks read these
// names back.
template <class T>
T* yap(QWidget* üst, const char* ad, QRect yer) {
    auto* w = new T(üst);
    w->setObjectName(QString::fromUtf8(ad));
    w->setGeometry(yer);
    return w;
}

}  // namespace

class TestKeyboardFocus : public QObject {
    Q_OBJECT
private slots:
    // Made bottom-up and right to left; a panel's controls stay together; a
    // caption of a check box is no stop of its own, a label that acts is.
    void tabFollowsTheScreen() {
        // The controls below are created in the reverse of their screen order, so following
        // creation order would fail the test.
        QWidget pencere;
        pencere.resize(400, 300);
        yap<QPlainTextEdit>(&pencere, "metin", {10, 200, 200, 60});
        auto* etiket = yap<TıklananEtiket>(&pencere, "etiket", {250, 205, 80, 20});
        etiket->tıklandı = [] {};
        auto* panel = yap<QWidget>(&pencere, "panel", {0, 80, 400, 100});
        auto* kutu = yap<QCheckBox>(panel, "kutu", {10, 40, 20, 20});
        auto* başlık = yap<TıklananEtiket>(panel, "başlık", {35, 40, 100, 20});
        başlık->tıklandı = [kutu] { kutu->toggle(); };
        // başlık has a buddy as well as a handler and is left out of the order; etiket has only a
        // handler and stays in it.
        başlık->setBuddy(kutu);
        yap<QLineEdit>(panel, "panelKutusu", {10, 5, 100, 20});
        // At y 12 against sol's 10 it still counts as the same row, so it comes straight after
        // sol.
        yap<QLineEdit>(&pencere, "sağ", {200, 12, 100, 20});   // a few pixels lower, the same row
        yap<clsButton>(&pencere, "sol", {10, 10, 60, 22});
        // Called once every control is in place; the order checked below follows the controls'
        // positions.
        KlavyeDüzeniniKur(&pencere);
        pencere.show();
        // Keyboard focus and Tab need an active window, hence the wait before any key is sent.
        QApplication::setActiveWindow(&pencere);
        QVERIFY(QTest::qWaitForWindowActive(&pencere));

        pencere.findChild<QWidget*>(QStringLiteral("sol"))->setFocus(Qt::TabFocusReason);
        QStringList sıra{pencere.focusWidget()->objectName()};
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(pencere.focusWidget(), Qt::Key_Tab);
            sıra << pencere.focusWidget()->objectName();
        }
        // Six Tabs starting from sol go through the top row left to right, then the panel's two
        // stops together, then the bottom row, and back round to sol.
        QCOMPARE(sıra, QStringList({"sol", "sağ", "panelKutusu", "kutu", "metin", "etiket", "sol"}));
        QVERIFY(!sıra.contains(QStringLiteral("başlık")));
    }

    void keysPressAsAClickDoes_data() {
        QTest::addColumn<int>("tuş");
        QTest::addColumn<int>("değiştirici");
        QTest::addColumn<bool>("basar");
        // Space, Return and keypad Enter press both controls. Any other modifier, or any other
        // key, does nothing.
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_B) << int(Qt::NoModifier) << false;
    }
    void keysPressAsAClickDoes() {
        QFETCH(int, tuş);
        QFETCH(int, değiştirici);
        QFETCH(bool, basar);
        // The window is never shown, because keyClick delivers key events straight to the widget.
        QWidget pencere;
        auto* düğme = yap<clsButton>(&pencere, "düğme", {10, 10, 60, 22});
        auto* etiket = yap<TıklananEtiket>(&pencere, "etiket", {10, 40, 60, 22});
        QStringList olanlar;
        connect(düğme, &clsButton::pressed, [&] { olanlar << "pressed"; });
        connect(düğme, &clsButton::released, [&] { olanlar << "released"; });
        connect(düğme, &clsButton::clicked, [&] { olanlar << "clicked"; });
        etiket->tıklandı = [&] { olanlar << "etiket"; };
        const auto kipler = Qt::KeyboardModifiers(değiştirici);
        QTest::keyClick(düğme, Qt::Key(tuş), kipler);
        QTest::keyClick(etiket, Qt::Key(tuş), kipler);
        // The button emits all three signals in this order before the label's handler runs.
        QCOMPARE(olanlar, basar ? QStringList({"pressed", "released", "clicked", "etiket"}) : QStringList());
    }

    // A held key repeats as the key, not as clicks.
    void aRepeatedKeyDoesNotPressAgain() {
        QWidget pencere;
        auto* düğme = yap<clsButton>(&pencere, "düğme", {10, 10, 60, 22});
        int tıklama = 0;
        connect(düğme, &clsButton::clicked, [&] { ++tıklama; });
        // The last constructor argument marks the event as an auto-repeat, the kind a held key
        // produces.
        QKeyEvent tekrar(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(düğme, &tekrar);
        QCOMPARE(tıklama, 0);
    }

    void aFocusedButtonShowsAFrame() {
        QWidget pencere;
        pencere.resize(200, 100);
        auto* düğme = yap<clsButton>(&pencere, "düğme", {10, 10, 80, 30});
        auto* öteki = yap<QLineEdit>(&pencere, "öteki", {100, 10, 80, 20});
        pencere.show();
        QApplication::setActiveWindow(&pencere);
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        // The button gets its caption before any image is taken, so the two images differ only by
        // focus.
        düğme->InitButton(QStringLiteral("Kaydet"));
        öteki->setFocus();
        const QImage odaksız = düğme->grab().toImage();
        düğme->setFocus(Qt::TabFocusReason);
        QVERIFY(düğme->hasFocus());
        QVERIFY(düğme->grab().toImage() != odaksız);
        // A click does not take the focus from where the user types.
        öteki->setFocus();
        QTest::mouseClick(düğme, Qt::LeftButton);
        QVERIFY(öteki->hasFocus());
    }
};

QTEST_MAIN(TestKeyboardFocus)
#include "tst_widgets_keyboard.moc"
