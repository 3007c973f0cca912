// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line-wise access to a multi-line text box: the main window binds one to
// the poem box and one to the writing pad; the slow verse build reads the
// poem box line by line through it.

#include <QString>

class QPlainTextEdit;

class clsETextBox {
public:
    // Binds the object to a box (nullptr unbinds). The box must outlive it.
    void eTextBox(QPlainTextEdit* kutu) { kutu_ = kutu; }
    QPlainTextEdit* eTextBox() const { return kutu_; }

    // The text of line n (from 0) without its line break. Reading a line
    // selects it in the box. Empty past the last line; "ERROR" when unbound.
    QString LineData(int n) const;
    // The box's line count (an empty box has one line); -1 when unbound.
    int LineCount() const;
    // Words of the whole text; -1 when unbound.
    qsizetype WordCount() const;
    // "Satır Sayısı   : …\r\nBölüm Sayısı: …"; "ERROR" when unbound.
    QString LineBölüm() const;

private:
    QPlainTextEdit* kutu_ = nullptr;
};
