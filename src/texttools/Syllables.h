#pragma once
// Turkish syllabification: a display form of a poem with a hyphen between
// the syllables of every word ("An-la-mak is-te-mem.").

#include <QString>
#include <QStringView>

namespace velnora::texttools {

// The text with "-" between the syllables of each word: every syllable holds
// exactly one vowel. A word is a run of Turkish letters; everything else
// (blanks, punctuation, line breaks, digits) passes through, so the lines
// stay as they were.
QString HeceleMetin(QStringView metin);

}  // namespace velnora::texttools
