// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A narrow text box that keeps its whole text in sight: whenever its text or
// its font changes, the letters are made smaller (never below 5 pt) until the
// text fits the box's width; a shorter text or a new font gets the given
// size back.
//
//   widgets::yazıyıSığdır(txtHarfAra1);

class QLineEdit;

namespace velnora::widgets {

void yazıyıSığdır(QLineEdit* kutu);

}  // namespace velnora::widgets
