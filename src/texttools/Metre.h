// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Syllabic metre and rhyme of a poem: the syllable count of each line, the
// measure most lines share (with its caesura), and the rhyme scheme stanza
// by stanza. A display only: nothing here changes the text.
//
// Every Turkish syllable holds exactly one vowel, so a line's syllable count
// is the number of its vowels (a e ı i o ö u ü â î û, either case).
//
// Lines end at "\r\n", "\r", "\n" or U+2029, as the poem box counts them. A
// verse line is a line that holds a letter and is no heading, date or note
// (dizeMi, Syllables.h); any other line (blank, "***", "II") ends a stanza.
// Decomposed letters are read composed.

#include "texttools/Aruz.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace velnora::texttools {

// True for the Turkish vowels a e ı i o ö u ü â î û, either case, and for
// the accented vowels of the names and loanwords poems quote ("René",
// "Noël", "Händel"): each is a syllable's vowel like its base letter.
// The apostrophe as typed and as word processors turn it: it joins a word's
// parts ("Ankara'da", "Kur'an") and is no letter.
constexpr bool kesmeMi(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'\u2018' || c == U'\u02BC'; }

constexpr bool ünlüMü(char32_t c) {
    switch (c) {
    case U'a': case U'e': case U'ı': case U'i': case U'o': case U'ö': case U'u': case U'ü':
    case U'A': case U'E': case U'I': case U'İ': case U'O': case U'Ö': case U'U': case U'Ü':
    case U'â': case U'î': case U'û': case U'Â': case U'Î': case U'Û':
    case U'à': case U'á': case U'ä': case U'è': case U'é': case U'ê': case U'ë':
    case U'ì': case U'í': case U'ï': case U'ò': case U'ó': case U'ô': case U'ù': case U'ú':
    case U'À': case U'Á': case U'Ä': case U'È': case U'É': case U'Ê': case U'Ë':
    case U'Ì': case U'Í': case U'Ï': case U'Ò': case U'Ó': case U'Ô': case U'Ù': case U'Ú':
        return true;
    default:
        return false;
    }
}

// The number of vowels in the text.
int heceSayısı(QStringView dize);

// The line up to its last letter: punctuation, blanks and quotes after it
// are no part of a rhyme ("vardır! .." → "vardır", "anlatamam." →
// "anlatamam"); empty for a line without letters.
QStringView sonHarfeKadar(QStringView dize);

// The lines of the text, as the poem box counts them.
std::vector<QStringView> satırlar(QStringView metin);

// The syllable count of every line of the text, in order (0 for a line
// without vowels, such as a blank one): the margin of the poem view.
std::vector<int> satırHeceleri(QStringView metin);

struct Ölçü {
    int hece = 0;                // syllables a line; 0: no count most lines share
    std::vector<int> duraklar;   // the caesura's parts ({6, 5}); empty when no steady one shows
    int aruz = -1;               // the kalıp (index in kalıplar()) of a poem in aruz, which then it is measured by
    bool aruzMu() const { return aruz >= 0; }
    bool heceMi() const { return hece > 0 && !aruzMu(); }
    bool serbest() const { return hece == 0 && !aruzMu(); }
    bool operator==(const Ölçü&) const = default;
};

// The rhyme of one verse line, so that a reader sees why the scheme is as
// it is.
struct DizeUyağı {
    int satır = 0;     // the line's number among the text's lines, from 0
    QString uyak;      // the rhyme as written ("ar", "âd")
    QString redif;     // what repeats after it: words ("gelir bana") or a suffix ("dır"); empty when nothing
    QString harf;      // its letter in the scheme ("a", "x")
    bool yakın = false;   // rhymes only by near-rhyme (the same consonants after vowels of the same kind)
    bool operator==(const DizeUyağı&) const = default;
};

struct ÖlçüVeUyak {
    Ölçü ölçü;
    // The scheme, stanzas separated by one blank: "abab cccb dddb". Letters
    // follow the poem, so a stanza's ending that matches an earlier
    // stanza's gets that stanza's letter; a line that rhymes with no other
    // line of the poem is "x" (the mani's "aaxa").
    QString uyakDüzeni;
    std::vector<DizeUyağı> dizeler;   // one for each verse line, in order
    std::vector<AruzDizesi> aruz;     // a poem in aruz: each verse line's scansion, in order
};

// The measure: the kalıp of a poem in aruz (aruzBul, Aruz.h); otherwise the
// syllable count that at least two thirds of the verse lines share. Its caesura is the known split (8: 4+4, 11: 6+5 or 4+4+3, …)
// that falls on word boundaries in most of those lines, when it does so in
// at least half of them.
Ölçü şiirÖlçüsü(QStringView metin);

// The rhyme of every line is heard, not spelled: the last vowel of its last
// word and what follows it (the last syllable when the word ends in a
// vowel), case, punctuation and apostrophes ignored, a final b c d g heard
// as p ç t k, â î û as a i u. Set aside first, as redif: the words that
// end several lines of a stanza after differing rhymes, the clitic "da"
// and the question particle written apart, and a trailing suffix (-ler,
// -dır, -mış, the locative). A line that rhymes with no other line fully
// rhymes with one of its stanza by folk near-rhyme: the same consonants
// after vowels of the same kind ("yardımın", "derdimin").
QString uyakDüzeni(QStringView metin);

// Both in one pass over the text.
ÖlçüVeUyak ölçüVeUyak(QStringView metin);

// What a search by measure asks for: a syllable count, free verse, any poem
// in aruz, or the poems of one kalıp.
struct ArananÖlçü {
    enum class Tür { Hece, Serbest, Aruz, Kalıp };
    Tür tür = Tür::Serbest;
    int değer = 0;   // the syllables (Hece) or the kalıp's index in kalıplar() (Kalıp)
    bool uyar(const Ölçü& ö) const;
};
// Reads "11", "serbest" (or "0"), "aruz", or a kalıp's feet or name
// ("Mef'ûlü Mefâîlü Mefâîlü Feûlün"); nothing when it is none of these.
std::optional<ArananÖlçü> arananÖlçü(QStringView yazı);

// "11'li hece ölçüsü (6+5)", "8'li hece ölçüsü", "Serbest ölçü",
// "Aruz: Fâilâtün Fâilâtün Fâilâtün Fâilün".
QString ölçüYazısı(const Ölçü& ö);
// The header line: "11'li hece ölçüsü (6+5) · abab cccb dddb"; empty for a
// text without verse lines.
QString ölçüVeUyakYazısı(const ÖlçüVeUyak& ö);

}  // namespace velnora::texttools
