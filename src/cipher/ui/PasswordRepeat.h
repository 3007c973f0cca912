// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of every window that takes a new password, typed twice so that a
// typo cannot lock anything under an unknown word: the two boxes must hold
// the same text. On a mismatch the user is told, the second box is emptied
// and gets the focus.

class QLineEdit;
class QWidget;

namespace velnora::cipher::ui {

bool şifrelerTutuyor(QWidget* üst, QLineEdit* şifre, QLineEdit* tekrar);

}  // namespace velnora::cipher::ui
