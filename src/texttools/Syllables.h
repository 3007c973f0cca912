// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turkish syllabification: a display form of a poem with a hyphen between
// the syllables of every word ("An-la-mak is-te-mem."), and the test that
// tells a poem's verse lines from the headings and notes printed with it.

#include <QString>
#include <QStringView>

namespace velnora::texttools {

// The text with "-" between the syllables of each word: every syllable holds
// exactly one vowel. A word is a run of letters (those outside the Turkish
// alphabet too: "ta-xi", "Re-né"), joined across apostrophes, which stay
// where they were written ("An-ka-ra'-da", "Ah-me-t'in", "san'-at");
// everything else (blanks, punctuation, line breaks, digits) passes through,
// so the lines stay as they were. Numbers and abbreviations stay whole
// ("1'in-ci", "TBMM'nin"). Decomposed letters are composed first.
QString HeceleMetin(QStringView metin);

// False for a line that is shown with a poem but is no verse of it: a line
// without letters, a section heading ("I", "II.", "-IV-"), a date or a place
// and date ("12 Mart 1923", "Ankara, 1938"), a footnote ("(1) İlk
// baskılarda…", "* …") and a dedication set between dashes ("-Kahraman
// Ordumuza-"). The measure and the rhyme scheme leave such lines out.
bool dizeMi(QStringView satır);

}  // namespace velnora::texttools
