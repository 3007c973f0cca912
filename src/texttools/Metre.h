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

#include <QString>
#include <QStringView>

#include <vector>

namespace velnora::texttools {

// True for the Turkish vowels a e ı i o ö u ü â î û, either case, and for
// the accented vowels of the names and loanwords poems quote ("René",
// "Noël", "Händel"): each is a syllable's vowel like its base letter.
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

// The lines of the text, as the poem box counts them.
std::vector<QStringView> satırlar(QStringView metin);

// The syllable count of every line of the text, in order (0 for a line
// without vowels, such as a blank one): the margin of the poem view.
std::vector<int> satırHeceleri(QStringView metin);

struct Ölçü {
    int hece = 0;                // syllables a line; 0: free verse
    std::vector<int> duraklar;   // the caesura's parts ({6, 5}); empty when no steady one shows
    bool serbest() const { return hece == 0; }
    bool operator==(const Ölçü&) const = default;
};

struct ÖlçüVeUyak {
    Ölçü ölçü;
    // The scheme, stanzas separated by one blank: "abab cccb dddb". Letters
    // follow the poem, so a stanza's ending that matches an earlier
    // stanza's gets that stanza's letter; a line that rhymes with no other
    // line of the poem is "x" (the mani's "aaxa").
    QString uyakDüzeni;
};

// The measure: the syllable count that at least two thirds of the verse
// lines share. Its caesura is the known split (8: 4+4, 11: 6+5 or 4+4+3, …)
// that falls on word boundaries in most of those lines, when it does so in
// at least half of them.
Ölçü şiirÖlçüsü(QStringView metin);

// The rhyme key of every line is its last vowel and what follows it, case,
// punctuation and apostrophes ignored ("Ankara'da" → "a"), with a redif set
// aside first: the last word (or words) ending two or more lines of a
// stanza, which is then set aside wherever it ends a line of the poem.
QString uyakDüzeni(QStringView metin);

// Both in one pass over the text.
ÖlçüVeUyak ölçüVeUyak(QStringView metin);

// "11'li hece ölçüsü (6+5)", "8'li hece ölçüsü", "Serbest ölçü".
QString ölçüYazısı(const Ölçü& ö);
// The header line: "11'li hece ölçüsü (6+5) · abab cccb dddb"; empty for a
// text without verse lines.
QString ölçüVeUyakYazısı(const ÖlçüVeUyak& ö);

}  // namespace velnora::texttools
