// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spell-check window ("Yazım Denetimi ..."): the poem as one document
// (title, two line breaks, text, a line break, three tabs, poet) in an
// editable box, every word the Turkish dictionary does not know underlined.
// The right button on such a word offers the dictionary's suggestions, which
// replace it, and "Yok Say", which accepts the word for the rest of the run.

#include <QWidget>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QTextCursor;

namespace velnora::library {
class YazımDenetçisi;
}

namespace velnora::library::ui {

class YazımDenetimiPenceresi : public QWidget {
public:
    // Opens the one spell-check window on this document (nullptr when the
    // dictionary is missing).
    static YazımDenetimiPenceresi* aç(const QString& belge);
    static bool kullanılabilir();   // the dictionary is there
    // Closes the window if it is open (log-out: the poem must not stay shown).
    static void kapat();

    QPlainTextEdit* belge() const { return belge_; }
    // The misspelt words in document order.
    QStringList yanlışKelimeler() const;
    // The pop-up menu for the word at a text position: suggestions, then
    // "Yok Say"; nullptr when the word there is not misspelt. The caller owns it.
    QMenu* kelimeMenüsü(int konum);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    explicit YazımDenetimiPenceresi(YazımDenetçisi& denetçi);
    QTextCursor kelimeSeç(int konum) const;   // the word around a position
    void yenile();                            // marks and the count again
    void durumuYaz();                         // the count of unknown words

    YazımDenetçisi& denetçi_;
    QPlainTextEdit* belge_;
    QLabel* durum_;
    class İşaretleyici;
    İşaretleyici* işaretleyici_;
};

}  // namespace velnora::library::ui
