// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard needs from every window: the focus frame of the
// owner-drawn controls, the keys that press them, a Tab order that follows
// the screen, and hover focus that only real mouse movement gives.

#include <QColor>

class QEvent;
class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace velnora::widgets {

// Space, Return or Enter without Ctrl or Alt, not a key repeat: the keys that
// press a focused button or clickable label.
bool BasmaTuşuMu(const QKeyEvent* e);

// The dotted frame an owner-drawn control shows while it has the focus,
// just inside its box, in the given ink.
void OdakÇerçevesiÇiz(QPainter& p, const QRect& kutu, const QColor& mürekkep);

// Sets the window's keyboard path in one place: every text box is a Tab
// stop, a multi-line box passes Tab and Shift+Tab on to the next control (Ctrl+Tab
// puts a tab character into the text), and Tab walks the controls in the
// order they appear on screen, a panel's controls together, top to bottom
// and left to right. Run again after controls are added.
void KlavyeDüzeniniKur(QWidget* pencere);

// Gives the focus to the first control in screen order inside kap that is
// shown and enabled: what a window or panel does as it opens.
void İlkDenetimeOdakla(QWidget* kap);

// True for a mouse move (or enter) event whose pointer really moved since the
// last one seen here. Hover focus uses it: a still pointer over a box whose content
// changes under it (the poem text following the list as the Down arrow walks
// it) gets enter and move events too, and those must not pull the focus.
bool GerçekFareHareketi(const QEvent* e);

}  // namespace velnora::widgets
