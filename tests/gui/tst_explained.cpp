// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a user sees says what it does: each window and panel is
// opened as the user opens it, on a generated library, and every visible
// control must show a caption with words in it or carry a tool tip. A few
// purely decorative controls are listed with their reason. The same controls
// must say it to a screen reader too: a spoken name, the role of what they
// are, and a press action where a click acts.
#include "common/WindowTour.h"
#include "widgets/Accessibility.h"
#include "widgets/Button.h"
#include "widgets/ClickLabel.h"
#include "widgets/PressArea.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

using namespace velnora;

namespace {

// Controls that only decorate, each with its reason.
const QHash<QString, const char*> kSüs = {
    {QStringLiteral("pic1"), "the transition window's bar track: progress, shown as a picture"},
    {QStringLiteral("pic2"), "the transition window's growing bar, over pic1"},
    {QStringLiteral("txtRenk"), "the appearance window's background picture"},
    {QStringLiteral("lblKelimeAra(5)"), "a coloured strip of the find panel, without action"},
    {QStringLiteral("lblKelimeAra(6)"), "a coloured strip of the find panel, without action"},
};

using widgets::SözVar;

QString yazısı(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* b = qobject_cast<const widgets::clsButton*>(w)) return b->caption();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text() + e->placeholderText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText() + e->placeholderText();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText() + e->placeholderText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* t = qobject_cast<const QTreeWidget*>(w)) {
        QString s = t->headerItem() && !t->isHeaderHidden() ? t->headerItem()->text(0) : QString();
        for (int i = 0; i < t->topLevelItemCount() && !SözVar(s); ++i) s += t->topLevelItem(i)->text(0);
        return s;
    }
    return {};
}

// A plain holder of other controls is a panel, not a control.
bool panelMi(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w))
        return false;
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) return true;
    return false;
}

// Parts of Qt's own composite controls (a list's header and viewport, a text
// box's bars) belong to the control that holds them.
bool içParçaMı(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

// The visible controls under kök that say nothing, by name. A caption label
// beside a control (its buddy, QLabel::setBuddy) speaks for it.
QStringList sessizler(const QWidget* kök, int& bakılan) {
    QSet<const QWidget*> anlatılan;
    for (const QLabel* l : kök->findChildren<QLabel*>())
        if (l->buddy() && l->isVisible() && SözVar(l->text())) anlatılan.insert(l->buddy());
    QStringList out;
    for (const QWidget* w : kök->findChildren<QWidget*>()) {
        if (!w->isVisible() || qobject_cast<const QMenu*>(w) || içParçaMı(w) || panelMi(w)) continue;
        ++bakılan;
        if (kSüs.contains(w->objectName()) || anlatılan.contains(w)) continue;
        if (SözVar(w->toolTip()) || SözVar(yazısı(w))) continue;
        out << (w->objectName().isEmpty() ? QStringLiteral("<%1 in %2>").arg(QLatin1String(w->metaObject()->className()),
                                                                             w->parentWidget()->objectName())
                                          : w->objectName());
    }
    out.sort();
    return out;
}

QStringList pencereler() {
    return {QStringLiteral("frmŞiir"),      QStringLiteral("arama"),         QStringLiteral("kelimeAra"),
            QStringLiteral("düzenleme"),    QStringLiteral("ekleme"),        QStringLiteral("adDeğiştirme"),
            QStringLiteral("sayım"),        QStringLiteral("dosyalar"),      QStringLiteral("yazımDenetimi"),
            QStringLiteral("frmYaz"),       QStringLiteral("frmHay"),        QStringLiteral("frmAL"),
            QStringLiteral("frmKŞifre"),    QStringLiteral("frmDŞifre"),     QStringLiteral("frmBŞifre"),
            QStringLiteral("frmAç")};
}

// A label that acts on a click: a clickable label, or one showing the hand
// pointer (which promises a click to the mouse).
bool tıklanırEtiket(QWidget* w) {
    if (auto* e = dynamic_cast<widgets::TıklananEtiket*>(w); e && e->tıklandı) return true;
    return qobject_cast<QLabel*>(w) && w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// What a control must be to a screen reader, or why it is not; empty when it is right.
QString söylenişHatası(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return QStringLiteral("no interface");
    if (!SözVar(a->text(QAccessible::Name)))
        return QStringLiteral("name \"%1\"").arg(a->text(QAccessible::Name));
    const auto basılır = [a] {
        QAccessibleActionInterface* e = a->actionInterface();
        return e && e->actionNames().contains(QAccessibleActionInterface::pressAction());
    };
    const auto düğme = [&]() -> QString {
        if (a->role() != QAccessible::Button) return QStringLiteral("role %1, not a push button").arg(a->role());
        return basılır() ? QString() : QStringLiteral("no press action");
    };
    if (qobject_cast<widgets::clsButton*>(w) || tıklanırEtiket(w)) return düğme();
    if (dynamic_cast<widgets::PressArea*>(w)) {
        if (a->role() != QAccessible::ScrollBar) return QStringLiteral("role %1, not a scroll bar").arg(a->role());
        return a->valueInterface() ? QString() : QStringLiteral("no value");
    }
    return {};
}

// The visible interactive controls under kök (a window or panel) that a
// screen reader cannot name, place or press, with the reason.
QStringList söylenmeyenler(QWidget* kök, int& bakılan) {
    QStringList out;
    QWidget* pencere = kök->window();
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(pencere);
    if (!p || (p->role() != QAccessible::Window && p->role() != QAccessible::Dialog))
        out << QStringLiteral("window %1: role %2, not a frame or dialog").arg(pencere->objectName()).arg(p ? p->role() : -1);
    else if (!SözVar(p->text(QAccessible::Name)))
        out << QStringLiteral("window %1: no title").arg(pencere->objectName());
    for (QWidget* w : kök->findChildren<QWidget*>()) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w) || içParçaMı(w) || kSüs.contains(w->objectName())) continue;
        if (panelMi(w) && !qobject_cast<widgets::clsButton*>(w)) continue;   // a button holding labels is still a button
        const bool etkin = qobject_cast<widgets::clsButton*>(w) || dynamic_cast<widgets::PressArea*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) || tıklanırEtiket(w);
        if (!etkin) continue;
        ++bakılan;
        const QString hata = söylenişHatası(w);
        if (!hata.isEmpty()) out << w->objectName() + QStringLiteral(": ") + hata;
    }
    out.sort();
    return out;
}

}  // namespace

class TestExplained : public QObject {
    Q_OBJECT
    test::GuiTest gui;

private slots:
    void initTestCase() {
        widgets::ErişilebilirlikKur();
        QVERIFY(test::kütüphaneKur(30, 5, 11));
    }
    void cleanup() { gui.kaldır(); }

    void everyControlSaysWhatItDoes_data() {
        QTest::addColumn<QString>("pencere");
        for (const QString& p : pencereler()) QTest::newRow(qPrintable(p)) << p;
    }
    void everyControlSaysWhatItDoes() {
        QFETCH(QString, pencere);
        QWidget* kök = test::aç(gui, pencere);
        QVERIFY2(kök && kök->isVisible(), "not opened");
        int bakılan = 0;
        const QStringList s = sessizler(kök, bakılan);
        QVERIFY(bakılan > 0);   // the walk found the controls
        if (pencere == QStringLiteral("frmAç")) kök->close();
        QVERIFY2(s.isEmpty(), qPrintable(s.join(QStringLiteral(", "))));
    }

    void everyControlSpeaksToAScreenReader_data() { everyControlSaysWhatItDoes_data(); }
    void everyControlSpeaksToAScreenReader() {
        QFETCH(QString, pencere);
        QWidget* kök = test::aç(gui, pencere);
        QVERIFY2(kök && kök->isVisible(), "not opened");
        int bakılan = 0;
        const QStringList s = söylenmeyenler(kök, bakılan);
        QVERIFY(bakılan > 0 || pencere == QStringLiteral("frmAç"));   // the transition window has no controls
        if (pencere == QStringLiteral("frmAç")) kök->close();
        QVERIFY2(s.isEmpty(), qPrintable(s.join(QStringLiteral("; "))));
    }

    // A press through the accessibility interface does what a click does, on
    // each kind of owner-drawn control.
    void aPressIsAClick() {
        QWidget* w = test::aç(gui, QStringLiteral("frmŞiir"));
        QVERIFY(w);
        const auto bas = [w](const char* ad) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(test::GuiTest::bul(w, ad));
            QVERIFY(a && a->actionInterface());
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        auto& l = static_cast<app::frmŞiir*>(w)->listeler();
        // the owner-drawn button between the lists
        QVERIFY(l.ListView2->isVisible());
        bas("resLVDeg");
        QVERIFY(l.ListView1->isVisible());
        QVERIFY(!l.ListView2->isVisible());
        // the picture label beside the title: the next poem
        const QString önceki = l.ListView1->currentItem()->text(0);
        bas("imgŞiAdı");
        QVERIFY(l.ListView1->currentItem());
        QCOMPARE_NE(l.ListView1->currentItem()->text(0), önceki);
    }

    // A cycling label speaks its value, and a press moves it on.
    void aCyclingLabelSpeaksItsValue() {
        QWidget* w = test::aç(gui, QStringLiteral("frmYaz"));
        QVERIFY(w);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(test::GuiTest::bul(w, "lblUyak(1)"));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Uyak: yok"));
        for (const char* beklenen : {"Uyak: 1. dize", "Uyak: 2. dize", "Uyak: yok"}) {
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(beklenen));
        }
    }

    // A scroll track reads and moves the position of the box it serves.
    void aTrackHasTheBoxsValue() {
        QWidget* w = test::aç(gui, QStringLiteral("frmŞiir"));
        QVERIFY(w);
        auto* kutu = test::GuiTest::bul<QPlainTextEdit>(w, "txtŞiirRTF2");
        QStringList satırlar;
        for (int i = 1; i <= 300; ++i) satırlar << QStringLiteral("dize %1").arg(i);
        kutu->setPlainText(satırlar.join(QLatin1Char('\n')));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(test::GuiTest::bul(w, "rolS(5)"));
        QVERIFY(a && a->valueInterface());
        QCOMPARE(a->valueInterface()->maximumValue().toInt(), kutu->verticalScrollBar()->maximum());
        QVERIFY(kutu->verticalScrollBar()->maximum() > 100);
        a->valueInterface()->setCurrentValue(100);
        QCOMPARE(kutu->verticalScrollBar()->value(), 100);
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 100);
    }

    // The keyboard half (every one of these controls in the Tab ring) is
    // walked over the same windows in tst_keyboard.
};

QTEST_MAIN(TestExplained)
#include "tst_explained.moc"
