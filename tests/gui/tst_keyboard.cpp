// SPDX-License-Identifier: GPL-3.0-or-later
// Every function has a keyboard path: each window and panel is opened as the
// user opens it, on a generated library, and Tab must reach every visible
// control that acts, Shift+Tab the same ones backwards; the menu buttons open
// with their keys, owner-drawn buttons press with Space and Return, Return
// searches, Ctrl+S saves, multi-line boxes pass Tab on, and a still pointer
// does not pull the focus.
#include "app/MainWindowMenus.h"
#include "common/WindowTour.h"
#include "search/ui/SearchPanel.h"
#include "widgets/Button.h"
#include "widgets/ClickLabel.h"
#include "widgets/PressArea.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace velnora;
using test::GuiTest;

namespace {

// A scroll bar's parts lie on its track: the list or box they scroll has the
// keys for that, so they are no Tab stops.
bool kaydırmaParçası(const widgets::clsButton* b) {
    const QWidget* üst = b->parentWidget();
    if (dynamic_cast<const widgets::PressArea*>(üst)) return true;
    for (const QObject* o : üst->children())
        if (auto* iz = dynamic_cast<const widgets::PressArea*>(o); iz && iz->geometry().intersects(b->geometry()))
            return true;
    return false;
}

bool içParçaMı(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

// The visible controls under kök that act on a key or a click.
QList<QWidget*> etkinDenetimler(const QWidget* kök) {
    QList<QWidget*> out;
    for (QWidget* w : kök->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || içParçaMı(w)) continue;
        bool etkin = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                     qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w);
        if (auto* b = qobject_cast<widgets::clsButton*>(w)) etkin = !kaydırmaParçası(b);
        if (auto* e = dynamic_cast<widgets::TıklananEtiket*>(w)) etkin = e->sekmeDurağıMı();
        if (etkin) out << w;
    }
    return out;
}

QString adı(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Presses the key n times on whatever has the window's focus; the focused
// controls in turn.
QList<QWidget*> dolaş(QWidget* pencere, Qt::Key tuş, qsizetype n) {
    QList<QWidget*> sıra;
    for (qsizetype i = 0; i < n; ++i) {
        QWidget* odak = pencere->focusWidget();
        if (!odak) break;
        QTest::keyClick(odak, tuş);
        if (pencere->focusWidget()) sıra << pencere->focusWidget();
    }
    return sıra;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
    GuiTest gui;

    app::frmŞiir* anaPencere() { return gui.anaPencere(); }

private slots:
    void initTestCase() { QVERIFY(test::kütüphaneKur(30, 5, 11)); }
    void cleanup() { gui.kaldır(); }

    void tabReachesEveryControlBothWays_data() {
        QTest::addColumn<QString>("pencere");
        for (const char* p : {"frmŞiir", "arama", "kelimeAra", "düzenleme", "ekleme", "adDeğiştirme",
                              "dosyalar", "yazımDenetimi", "frmYaz", "frmHay", "frmAL", "frmKŞifre", "frmDŞifre",
                              "frmBŞifre"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }
    void tabReachesEveryControlBothWays() {
        QFETCH(QString, pencere);
        QWidget* kök = test::aç(gui, pencere);
        QVERIFY2(kök && kök->isVisible(), "not opened");
        const QList<QWidget*> denetimler = etkinDenetimler(kök);
        QVERIFY(!denetimler.isEmpty());
        QWidget* w = kök->window();
        denetimler.first()->setFocus(Qt::TabFocusReason);
        QVERIFY(w->focusWidget());

        // The ring is the whole window's, which a panel shares.
        const qsizetype n = 3 * etkinDenetimler(w).size() + 10;
        const QList<QWidget*> ileri = dolaş(w, Qt::Key_Tab, n);
        QStringList ulaşılmayan;
        for (QWidget* d : denetimler)
            if (!ileri.contains(d)) ulaşılmayan << adı(d);
        QStringList yol;
        for (QWidget* d : ileri) yol << adı(d);
        QVERIFY2(ulaşılmayan.isEmpty(), qPrintable(QStringLiteral("Tab misses ") + ulaşılmayan.join(u", ") +
                                                   QStringLiteral("; Tab went ") + yol.join(u" ")));

        // Tab comes round, and Shift+Tab walks the same ring backwards.
        const qsizetype tur = ileri.indexOf(ileri.first(), 1);
        QVERIFY2(tur > 0, "Tab does not come round");
        const QList<QWidget*> geri = dolaş(w, Qt::Key_Backtab, std::min(tur, ileri.size() - 1));
        for (qsizetype k = 0; k < geri.size(); ++k) QCOMPARE(adı(geri[k]), adı(ileri[ileri.size() - 2 - k]));
    }

    // The boxes in the order they stand (before, Tab left the user name for
    // "Çıkış", and Return there ended the program).
    void tabGoesDownTheBoxes_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QStringList>("sıra");
        QTest::newRow("log-in") << QStringLiteral("frmKŞifre") << QStringList{"txtKullanıcı", "txtŞifre"};
        QTest::newRow("password") << QStringLiteral("frmDŞifre")
                                  << QStringList{"txtKullanıcı", "txtEskiŞifre", "txtŞifre", "txtŞifreTekrar"};
        QTest::newRow("search") << QStringLiteral("arama") << QStringList{"txt_Ara", "chkAra(0)", "chkAra(1)"};
    }
    void tabGoesDownTheBoxes() {
        QFETCH(QString, pencere);
        QFETCH(QStringList, sıra);
        QWidget* kök = test::aç(gui, pencere);
        QVERIFY(kök);
        QWidget* w = kök->window();
        GuiTest::bul(kök, qPrintable(sıra.first()))->setFocus(Qt::TabFocusReason);
        QStringList gidilen{w->focusWidget()->objectName()};
        for (qsizetype i = 1; i < sıra.size(); ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            gidilen << w->focusWidget()->objectName();
        }
        QCOMPARE(gidilen, sıra);
    }

    void menuButtonKeysOpenTheirMenus_data() {
        QTest::addColumn<int>("tuş");
        QTest::addColumn<int>("değiştirici");
        QTest::addColumn<QString>("menü");
        QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier) << QStringLiteral("prDosya");
        QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << QStringLiteral("prAraAra1");
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << QStringLiteral("prDosya");
    }
    void menuButtonKeysOpenTheirMenus() {
        QFETCH(int, tuş);
        QFETCH(int, değiştirici);
        QFETCH(QString, menü);
        app::frmŞiir* w = anaPencere();
        auto* m = GuiTest::bul<QMenu>(w, menü);
        QVERIFY(!m->isVisible());
        QTest::keyClick(GuiTest::bul(w, "ListView2"), Qt::Key(tuş), Qt::KeyboardModifiers(değiştirici));
        QTRY_VERIFY(m->isVisible());
        m->close();
        // A plain D or A stays the list's (typing a poet's first letter).
        QTest::keyClick(GuiTest::bul(w, "ListView2"), Qt::Key_D);
        QVERIFY(!GuiTest::bul<QMenu>(w, "prDosya")->isVisible());
    }

    void spaceAndReturnPressAnOwnerDrawnButtonAsAClickDoes_data() {
        QTest::addColumn<int>("tuş");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void spaceAndReturnPressAnOwnerDrawnButtonAsAClickDoes() {
        QFETCH(int, tuş);
        app::frmŞiir* w = anaPencere();
        QWidget* panel = test::aç(gui, "arama");
        QVERIFY(panel->isVisible());
        auto* kapat = GuiTest::bul<widgets::clsButton>(w, "lbl_Ara(1)");   // "Arama": closes the panel
        QVERIFY(kapat->focusPolicy() & Qt::TabFocus);
        kapat->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kapat, Qt::Key(tuş));
        QVERIFY(panel->isHidden());
        QVERIFY(w->menüler().mnuDosya->isEnabled());
    }

    void aClickLeavesTheFocusWhereItWas() {
        app::frmŞiir* w = anaPencere();
        auto* liste = GuiTest::bul(w, "ListView2");
        liste->setFocus();
        auto* m = GuiTest::bul<QMenu>(w, "prDosya");
        GuiTest::tıkla(w, "mnuDosya");
        QTRY_VERIFY(m->isVisible());
        m->close();
        QCOMPARE(w->focusWidget(), liste);
    }

    void returnInTheSearchBoxSearches() {
        app::frmŞiir* w = anaPencere();
        auto* panel = static_cast<search::ui::AramaPaneli*>(test::aç(gui, "arama"));
        QCOMPARE(w->focusWidget(), panel->txt_Ara);   // the opened panel's first field
        // A word of a poem of the library (the generator gives the same poems again).
        const library::Şiir ş = library::şiirlerÜret(30, 5, 11).front();
        const QString şair = ş.ŞairinAdı;
        GuiTest::yaz(panel->txt_Ara, ş.Şiir1.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).section(QLatin1Char('\n'), 0, 0));
        QTest::keyClick(panel->txt_Ara, Qt::Key_Return);
        QVERIFY2(panel->isHidden(), qPrintable(panel->txt_Ara->text()));
        QVERIFY(GuiTest::sütun(w->listeler().ListView2).contains(şair));
        QCOMPARE(w->focusWidget(), w->listeler().ListView2);   // the keyboard goes on with the poets found
    }

    void ctrlSSavesInTheEditPanel() {
        app::frmŞiir* w = anaPencere();
        QWidget* panel = test::aç(gui, "düzenleme");
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* ad = GuiTest::bul<QLineEdit>(panel, "txtŞiAdı");
        ad->setText(QStringLiteral("Klavyeyle Kaydedilen"));
        QTest::keyClick(GuiTest::bul<QPlainTextEdit>(w, "txtŞiirRTF2"), Qt::Key_S, Qt::ControlModifier);   // from the poem text
        QVERIFY(panel->isHidden());
        QVERIFY(GuiTest::sütun(w->listeler().ListView1).contains(QStringLiteral("Klavyeyle Kaydedilen")));
    }

    void ctrlSSavesInTheBiographyWindow() {
        QWidget* hay = test::aç(gui, "frmHay");
        QVERIFY(hay);
        GuiTest::bul<QAction>(hay, "prHaBaglan(1)")->trigger();   // a new poet
        auto* ad = GuiTest::bul<QLineEdit>(hay, "txtHŞiir0");
        QCOMPARE(hay->focusWidget(), ad);
        ad->setText(QStringLiteral("Şükufe Nihal"));
        GuiTest::bul<QPlainTextEdit>(hay, "txtHŞiir2")->setPlainText(QStringLiteral("İstanbul'da doğdu."));
        QTest::keyClick(ad, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!gui.kutular.isEmpty());
        QCOMPARE(gui.kutular.last().text, QStringLiteral("Ekleme Gerçekleştirildi."));
    }

    // The Menu key opens a list's menu as the right button does.
    void theMenuKeyOpensTheBiographyListMenu() {
        QWidget* hay = test::aç(gui, "frmHay");
        QVERIFY(hay);
        auto* liste = GuiTest::bul<QTreeWidget>(hay, "ListView3");
        QContextMenuEvent menü(QContextMenuEvent::Keyboard, QPoint(2, 2), liste->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(liste, &menü);
        auto* m = GuiTest::bul<QMenu>(hay, "prHBaglan");
        QTRY_VERIFY(m->isVisible());
        m->close();
    }

    void tabLeavesAMultiLineBoxAndCtrlTabTypesATab() {
        app::frmŞiir* w = anaPencere();
        test::aç(gui, "düzenleme");
        QPlainTextEdit* şiir = GuiTest::bul<QPlainTextEdit>(w, "txtŞiirRTF2");
        şiir->setFocus(Qt::TabFocusReason);
        şiir->setPlainText(QStringLiteral("dize"));
        şiir->moveCursor(QTextCursor::End);
        QTest::keyClick(şiir, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(şiir->toPlainText(), QStringLiteral("dize\t"));
        QCOMPARE(w->focusWidget(), şiir);
        QTest::keyClick(şiir, Qt::Key_Tab);
        QCOMPARE(şiir->toPlainText(), QStringLiteral("dize\t"));
        QVERIFY(w->focusWidget() != şiir);
    }

    // The poem text takes the focus when the pointer moves over it, not when
    // the text changes under a pointer resting there as the Down arrow walks
    // the poets list.
    void aStillPointerDoesNotPullTheFocus() {
        app::frmŞiir* w = anaPencere();
        auto* şiir = GuiTest::bul<QPlainTextEdit>(w, "txtŞiirRTF2");
        QWidget* liste = w->listeler().ListView2;
        QWidget* alan = şiir->viewport();
        const auto fare = [alan](QEvent::Type tür, QPoint yer) {
            const QPointF küresel = alan->mapToGlobal(QPointF(yer));
            if (tür == QEvent::Enter) {
                QEnterEvent e(QPointF(yer), küresel, küresel);
                QApplication::sendEvent(alan, &e);
            } else {
                QMouseEvent e(tür, QPointF(yer), küresel, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(alan, &e);
            }
        };
        const QPoint orta = alan->rect().center();
        liste->setFocus();
        fare(QEvent::MouseMove, orta - QPoint(9, 4));
        fare(QEvent::MouseMove, orta);   // the pointer moved onto the text
        QCOMPARE(w->focusWidget(), şiir);

        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
        // What a still pointer gets as the widgets under it change.
        fare(QEvent::Enter, orta);
        fare(QEvent::MouseMove, orta);
        QCOMPARE(w->focusWidget(), liste);

        fare(QEvent::MouseMove, orta + QPoint(5, 3));
        QCOMPARE(w->focusWidget(), şiir);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
