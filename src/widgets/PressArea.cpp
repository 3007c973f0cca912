// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PressArea.h"

#include "widgets/Backdrop.h"

#include <QMouseEvent>
#include <QPainter>

namespace velnora::widgets {

PressArea::PressArea(QWidget* parent) : QWidget(parent) {}

void PressArea::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // update() schedules a repaint with the new picture.
    update();
}

void PressArea::copyBackground() {
    // The copy is made at the panel's geometry in parent coordinates and at the screen's device
    // pixel ratio, so it stays sharp on high-density screens.
    setPicture(QPixmap::fromImage(backdrop(this, geometry(), devicePixelRatioF())));
}

void PressArea::paintEvent(QPaintEvent*) {
    // With no picture, nothing is painted.
    if (picture_.isNull()) return;
    QPainter(this).drawPixmap(rect(), picture_);
}

void PressArea::mousePressEvent(QMouseEvent* e) {
    // Other buttons are ignored, so held_ is set only by a left press.
    if (e->button() != Qt::LeftButton) return;
    held_ = true;
    if (onPress) onPress(e->position().toPoint());
}

void PressArea::mouseMoveEvent(QMouseEvent* e) {
    // Moves are reported only between a left press here and its release.
    if (held_ && (e->buttons() & Qt::LeftButton) && onMove) onMove(e->position().toPoint());
}

void PressArea::mouseReleaseEvent(QMouseEvent* e) {
    // A release with no left press before it on this panel is ignored.
    if (e->button() != Qt::LeftButton || !held_) return;
    held_ = false;
    if (onRelease) onRelease(e->position().toPoint());
}

}  // namespace velnora::widgets
