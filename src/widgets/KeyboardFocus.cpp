// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/KeyboardFocus.h"

#include "widgets/ClickLabel.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace velnora::widgets {

namespace {

// Ctrl+Tab types the tab character that Tab no longer types in a multi-line box.
class SekmeKarakteri : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* t = static_cast<QKeyEvent*>(e);
        if (t->key() != Qt::Key_Tab || (t->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
        if (auto* p = qobject_cast<QPlainTextEdit*>(o)) {
            if (!p->isReadOnly()) p->insertPlainText(QStringLiteral("\t"));
            return true;
        }
        if (auto* m = qobject_cast<QTextEdit*>(o)) {
            if (!m->isReadOnly()) m->insertPlainText(QStringLiteral("\t"));
            return true;
        }
        return false;
    }
};

SekmeKarakteri& sekmeKarakteri() {
    static SekmeKarakteri f;
    return f;
}

bool sekmeDurağı(const QWidget* w) {
    if (const auto* e = dynamic_cast<const TıklananEtiket*>(w)) return e->sekmeDurağıMı();
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The children of a container in screen order: rows top to bottom (controls
// whose tops lie within half a line of the row's first one share the row),
// each row left to right. A control that takes the focus is one stop; any
// other container is walked into, so a panel's controls stay together.
void sırala(QWidget* kap, QList<QWidget*>& sıra) {
    QList<QWidget*> çocuklar;
    for (QWidget* c : kap->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow()) çocuklar << c;
    std::stable_sort(çocuklar.begin(), çocuklar.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    for (qsizetype i = 0; i < çocuklar.size();) {
        const QWidget* ilk = çocuklar[i];
        const int pay = std::clamp(ilk->height() / 2, 1, 10);
        qsizetype son = i + 1;
        while (son < çocuklar.size() && çocuklar[son]->y() < ilk->y() + pay) ++son;
        std::stable_sort(çocuklar.begin() + i, çocuklar.begin() + son,
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        i = son;
    }
    for (QWidget* c : çocuklar) {
        if (sekmeDurağı(c)) sıra << c;
        else if (!qobject_cast<QAbstractScrollArea*>(c)) sırala(c, sıra);
    }
}

}  // namespace

bool BasmaTuşuMu(const QKeyEvent* e) {
    if (e->isAutoRepeat() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

void OdakÇerçevesiÇiz(QPainter& p, const QRect& kutu, const QColor& mürekkep) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mürekkep, 1, Qt::DotLine));
    p.drawRect(kutu.adjusted(2, 2, -3, -3));
    p.restore();
}

void KlavyeDüzeniniKur(QWidget* pencere) {
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        QAbstractScrollArea* çokSatır = qobject_cast<QPlainTextEdit*>(w);
        if (!çokSatır) çokSatır = qobject_cast<QTextEdit*>(w);
        if (!çokSatır) continue;
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setTabChangesFocus(true);
        else static_cast<QTextEdit*>(w)->setTabChangesFocus(true);
        w->removeEventFilter(&sekmeKarakteri());
        w->installEventFilter(&sekmeKarakteri());
    }
    for (QLabel* l : pencere->findChildren<QLabel*>())   // (the label class has no meta-object of its own)
        if (auto* e = dynamic_cast<TıklananEtiket*>(l)) e->setFocusPolicy(e->sekmeDurağıMı() ? Qt::TabFocus : Qt::NoFocus);
    QList<QWidget*> sıra;
    sırala(pencere, sıra);
    for (qsizetype i = 1; i < sıra.size(); ++i) QWidget::setTabOrder(sıra[i - 1], sıra[i]);
}

void İlkDenetimeOdakla(QWidget* kap) {
    QList<QWidget*> sıra;
    sırala(kap, sıra);
    for (QWidget* w : sıra) {
        if (w->isVisibleTo(kap->window()) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool GerçekFareHareketi(const QEvent* e) {
    if (e->type() != QEvent::MouseMove && e->type() != QEvent::Enter) return false;
    // Several filters may ask about the same event (a move passed on to the
    // parent): they get the same answer.
    static const QEvent* sonOlay = nullptr;
    static QEvent::Type sonTür = QEvent::None;
    static quint64 sonZaman = 0;
    static QPointF sonYer(-1e9, -1e9);
    static bool sonYanıt = false;
    const auto* o = static_cast<const QSinglePointEvent*>(e);
    const QPointF yer = o->globalPosition();
    if (o == sonOlay && o->type() == sonTür && o->timestamp() == sonZaman && yer == sonYer) return sonYanıt;
    sonYanıt = yer != sonYer;
    sonOlay = o;
    sonTür = o->type();
    sonZaman = o->timestamp();
    sonYer = yer;
    return sonYanıt;
}

}  // namespace velnora::widgets
