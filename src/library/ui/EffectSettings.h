// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The effects the main window's parts play, with the appearance window's
// choices (widgets::durum().efekt).

class QWidget;

namespace velnora::library::ui {

// The opening effect on a list or the poem box when Chk6 is on and no other
// effect is running; otherwise the target is only shown. ek is added to the
// pause and to the step count (the poem box uses 3).
void şiirPenceresiEfekti(QWidget* hedef, int ek = 0);

}  // namespace velnora::library::ui
