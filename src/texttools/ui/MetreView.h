// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Ölçü ve Uyak" view of the poem box: each verse line's syllable count
// in a narrow margin at the box's left edge (underlined in italics for a
// line that rhymes only by near-rhyme), and the poem's measure and
// rhyme scheme ("11'li hece ölçüsü (6+5) · abab cccb dddb") at the right of
// the title line. A poem in aruz shows its kalıp there ("Aruz: Fâilâtün
// Fâilâtün Fâilâtün Fâilün · aa") and each verse line's scansion marks in
// small type under the line. All are painted over the window and the text:
// the box's text, and so what is edited or saved, is never touched.
//
// While it is on, the view follows the box by itself: its text (a poem shown,
// an edit, the syllabified or case views), its scrolling, its place, and
// whether it is shown (the note pages and the writing pad hide it).

#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace velnora::texttools::ui {

class ÖlçüGörünümü {
public:
    // kutu: the poem box; başlık: the title label whose free right part
    // holds the measure. Both are children of the same window.
    ÖlçüGörünümü(QPlainTextEdit* kutu, QLabel* başlık);

    // Nothing is shown while this answers true (the box holds the
    // "enciphered" notice, not a poem).
    std::function<bool()> gizliMetin;

    void aç(bool açık);
    bool açık() const { return açık_; }
    // Reads the box again and shows or hides the margin and the header.
    void yenile();
    // The box now shows heceli, the syllabified form of şiir: while it
    // does, the measure and the scheme are those of the poem's own text
    // (the hyphens would part every word).
    void heceliGösterim(QString şiir, QString heceli);

    QWidget* picHece;   // the margin of syllable counts
    QWidget* picTartı;  // the scansion marks of a poem in aruz, over the box's text
    QLabel* lblÖlçü;    // the measure and the scheme; its text is the whole line

private:
    void yerleştir();

    QPlainTextEdit* kutu_;
    QLabel* başlık_;
    bool açık_ = false;
    QString şiir_, heceli_;
};

}  // namespace velnora::texttools::ui
