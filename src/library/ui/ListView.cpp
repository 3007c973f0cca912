// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/ListView.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace velnora::library::ui {

namespace {

// Rows tall enough for the dots and rings over capitals ("İ", "Ö", "Ü", "Â")
// at whatever font the list has: the text is centred in the row, so the row
// gets room above the font's ascent for the highest of them, and as much below.
// İ Ö Ü Â Ğ Ş Ç
const QString kİşaretliBüyükler = QString::fromUtf16(u"\u0130\u00D6\u00DC\u00C2\u011E\u015E\u00C7");

class SatırÇizici : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& seçenek, const QModelIndex& sıra) const override {
        QSize s = QStyledItemDelegate::sizeHint(seçenek, sıra);
        const QFontMetrics fm(seçenek.font);
        const int taşma = std::max(0, -fm.tightBoundingRect(kİşaretliBüyükler).top() - fm.ascent());
        s.setHeight(std::max(s.height(), fm.height() + 2 * taşma + 4));
        return s;
    }
};

}  // namespace

ListeGörünümü::ListeGörünümü(QWidget* parent, const QString& ad, int sütunSayısı) : QTreeWidget(parent) {
    setObjectName(ad);
    setColumnCount(sütunSayısı);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemDelegate(new SatırÇizici(this));
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) {
        if (tıklandı) tıklandı();
    });
}

void ListeGörünümü::doldur(const QList<QStringList>& satırlar) {
    setUpdatesEnabled(false);
    const QSignalBlocker sessiz(this);
    clear();
    QList<QTreeWidgetItem*> öğeler;
    öğeler.reserve(satırlar.size());
    for (const QStringList& s : satırlar) öğeler << new QTreeWidgetItem(s);
    addTopLevelItems(öğeler);
    setUpdatesEnabled(true);
}

bool ListeGörünümü::seç(int i) {
    if (i < 0 || i >= topLevelItemCount()) return false;
    const QSignalBlocker sessiz(this);
    setCurrentItem(topLevelItem(i));
    scrollToItem(topLevelItem(i));
    return true;
}

int ListeGörünümü::seçiliSıra() const {
    QTreeWidgetItem* ö = currentItem();
    return ö ? indexOfTopLevelItem(ö) : -1;
}

QString ListeGörünümü::seçiliMetin(int sütun) const {
    QTreeWidgetItem* ö = currentItem();
    return ö ? ö->text(sütun) : QString();
}

void ListeGörünümü::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (enterBasıldı) enterBasıldı();
        return;
    }
    QTreeWidgetItem* önce = currentItem();
    QTreeWidget::keyPressEvent(e);
    if (currentItem() != önce && currentItem() && tıklandı) tıklandı();
}

void ListeGörünümü::mouseMoveEvent(QMouseEvent* e) {
    if (fareGeçti) fareGeçti(e->position().toPoint());
    QTreeWidget::mouseMoveEvent(e);
}

void ListeGörünümü::contextMenuEvent(QContextMenuEvent* e) {
    if (!sağTık) return;
    // From the keyboard (the Menu key, Shift+F10) the menu drops at the
    // current row, the one it acts on, not in the middle of the list.
    if (e->reason() == QContextMenuEvent::Keyboard && currentItem())
        return sağTık(viewport()->mapToGlobal(visualItemRect(currentItem()).center()));
    sağTık(e->globalPos());
}

bool ListeGörünümü::viewportEvent(QEvent* e) {
    // The row tool tip is the list's own tool tip (set from the row under the
    // pointer), not a per-row one.
    if (e->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), toolTip(), viewport());
        return true;
    }
    return QTreeWidget::viewportEvent(e);
}

}  // namespace velnora::library::ui
