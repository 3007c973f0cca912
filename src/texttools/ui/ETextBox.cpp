// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/ui/ETextBox.h"

#include "texttools/TextStats.h"

#include <QPlainTextEdit>
#include <QTextBlock>

using namespace velnora::texttools;

QString clsETextBox::LineData(int n) const {
    // The unbound check comes before the range check, so an unbound box gives "ERROR" even for a
    // negative n.
    if (!kutu_) return QStringLiteral("ERROR");
    if (n < 0) return {};
    // Without wrapping a line of the box is one text block.
    QTextBlock satır = kutu_->document()->findBlockByNumber(n);
    if (!satır.isValid()) return {};
    QTextCursor c(satır);
    // The selection runs from the block's start to its end. An empty line therefore leaves only a
    // caret at its start.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    kutu_->setTextCursor(c);
    return satır.text();
}

int clsETextBox::LineCount() const {
    // This counts blocks, not the visual rows that wrapping would make.
    return kutu_ ? kutu_->document()->blockCount() : -1;
}

qsizetype clsETextBox::WordCount() const {
    return kutu_ ? kelimeSayısı(kutu_->toPlainText()) : -1;
}

QString clsETextBox::LineBölüm() const {
    if (!kutu_) return QStringLiteral("ERROR");
    // The report covers the whole plain text, whatever is selected.
    return LineBölümYazısı(satırBölümSay(kutu_->toPlainText()));
}
