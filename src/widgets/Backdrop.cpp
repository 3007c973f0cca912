// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Backdrop.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace velnora::widgets {

// The image starts at rect's size times dpr, rounded to whole device pixels, and keeps dpr, so
// painting into it uses the widget's logical coordinates.
QImage backdrop(const QWidget* w, const QRect& rect, qreal dpr) {
    const QSize px(int(std::lround(rect.width() * dpr)), int(std::lround(rect.height() * dpr)));
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    QWidget* parent = w->parentWidget();
    if (!parent) {
        img.fill(w->palette().color(w->backgroundRole()));
        return img;
    }
    // The window's colour goes down first, so any area that no ancestor paints still shows the
    // window's background.
    img.fill(parent->window()->palette().color(QPalette::Window));
    QList<QWidget*> chain;
    // Prepending puts the window first and the parent last, so each inner panel paints over the
    // ones around it.
    for (QWidget* a = parent; a; a = a->isWindow() ? nullptr : a->parentWidget()) chain.prepend(a);
    QPainter p(&img);
    for (QWidget* a : chain) {
        // rect is in the parent's coordinates, so it is mapped into each other ancestor; a parent
        // at (10, 20) in its window turns rect's corner (5, 5) into (15, 25) there.
        const QPoint at = a == parent ? rect.topLeft() : parent->mapTo(a, rect.topLeft());
        const QRect source(at, rect.size());
        // Only the outermost ancestor paints its window background. Without DrawChildren no child
        // is drawn, which keeps w and its siblings out.
        const auto flags = a == chain.first() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
        a->render(&p, QPoint(0, 0), QRegion(source), flags);
    }
    return img;
}

}  // namespace velnora::widgets
