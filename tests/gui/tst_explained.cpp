// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a user sees says what it does: each window and panel is
// opened as the user opens it, on a generated library, and every visible
// control must show a caption with words in it or carry a tool tip. A few
// purely decorative controls are listed with their reason.
#include "common/WindowTour.h"
#include "widgets/Button.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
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

// At least two letters: "^", "-", "0" or "12" say nothing by themselves.
bool sözVar(const QString& s) {
    int harf = 0;
    for (QChar c : s)
        if (c.isLetter() && ++harf >= 2) return true;
    return false;
}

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
        for (int i = 0; i < t->topLevelItemCount() && !sözVar(s); ++i) s += t->topLevelItem(i)->text(0);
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
        if (l->buddy() && l->isVisible() && sözVar(l->text())) anlatılan.insert(l->buddy());
    QStringList out;
    for (const QWidget* w : kök->findChildren<QWidget*>()) {
        if (!w->isVisible() || qobject_cast<const QMenu*>(w) || içParçaMı(w) || panelMi(w)) continue;
        ++bakılan;
        if (kSüs.contains(w->objectName()) || anlatılan.contains(w)) continue;
        if (sözVar(w->toolTip()) || sözVar(yazısı(w))) continue;
        out << (w->objectName().isEmpty() ? QStringLiteral("<%1 in %2>").arg(QLatin1String(w->metaObject()->className()),
                                                                             w->parentWidget()->objectName())
                                          : w->objectName());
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
        QVERIFY(test::kütüphaneKur(30, 5, 11));
    }
    void cleanup() { gui.kaldır(); }

    void everyControlSaysWhatItDoes_data() {
        QTest::addColumn<QString>("pencere");
        for (const char* p : {"frmŞiir", "arama", "kelimeAra", "düzenleme", "ekleme", "adDeğiştirme", "sayım",
                              "dosyalar", "yazımDenetimi", "frmYaz", "frmHay", "frmAL", "frmKŞifre", "frmDŞifre",
                              "frmBŞifre", "frmAç"})
            QTest::newRow(p) << QString::fromUtf8(p);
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
};

QTEST_MAIN(TestExplained)
#include "tst_explained.moc"
