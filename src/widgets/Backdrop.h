// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lies under a child widget: the painting of its ancestors alone (the
// window's background, then each panel's own painting), without the widget
// itself or its siblings. Owner-drawn faces and background copies use it.
//
//   QImage under = velnora::widgets::backdrop(box, box->geometry(), box->devicePixelRatioF());

#include <QImage>
#include <QRect>

class QWidget;

namespace velnora::widgets {

// `rect` is in the coordinates of w's parent; the image has rect's size times
// dpr in device pixels (and that device pixel ratio). A widget without a parent
// gives its own background colour.
QImage backdrop(const QWidget* w, const QRect& rect, qreal dpr);

}  // namespace velnora::widgets
