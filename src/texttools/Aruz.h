// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quantitative metre (aruz): the weight of every syllable of a line and
// the kalıp, the fixed sequence of long and short syllables, that a poem's
// lines follow.
//
// A syllable is long ("-") when it is closed (ends in a consonant) or its
// vowel is long: â î û as written, and the long vowels of the Arabic and
// Persian words that Turkish spelling leaves unmarked, taken from the word
// list data/aruz/uzun-unluler.txt. Any other syllable is short ("."). The
// last syllable of a line is free.
//
// The poet's licences are read as readers read them: ulama (a word's final
// consonant carried over to the next word's vowel, "ağır ağır" →
// a-ğı-ra-ğır, so its syllable may be short), medd (an overlong syllable,
// "dost", "cân" before a consonant, read long and short), imâle (a short
// syllable read long), zihaf (a long one read short, rarer), Fâilâtün for
// Feilâtün at the opening and Fa'lün for Feilün at the close. Ulama, medd
// and the opening and closing feet cost nothing; each imâle and zihaf weakens
// a line's fit, and a line with too many does not fit.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace velnora::texttools {

struct Kalıp {
    QString ad;        // "Hezec-i müsemmen-i ahreb-i mekfûf-ı mahzûf"
    QString ayaklar;   // "Mef'ûlü Mefâîlü Mefâîlü Feûlün"
    QString tartı;     // its marks, "--..--..--..--"
};

// The kalıplar Velnora knows, the commonest first.
const std::vector<Kalıp>& kalıplar();

// The kalıp whose feet are written so (case, blanks, apostrophes,
// circumflexes and the Turkish letters aside: "Failatun Failatun Failatun
// Failun" finds the remel) or whose name this is; -1 when none.
int kalıpBul(QStringView ayaklarYaDaAd);

// One verse line read in the poem's kalıp.
struct AruzDizesi {
    int satır = 0;         // the line's number among the text's lines, from 0
    QString tartı;         // "." and "-", as read (with its licences) when it fits, by spelling otherwise
    bool uyar = false;     // fits the kalıp
    QStringList ruhsatlar; // the licences taken: "ulama", "imâle", "zihaf", "medd", "Fâilâtün", "Fa'lün"
    std::vector<int> yerler; // for each mark, where in the line its syllable's vowel is written (a medd's
                             // short half: the consonant after it), so that a view can set it under it
    bool operator==(const AruzDizesi&) const = default;
};

struct Aruz {
    int kalıp = -1;                  // index in kalıplar(); -1: the poem is not in aruz
    std::vector<AruzDizesi> dizeler; // one for each verse line, in order; empty when not in aruz
};

// The syllable marks of a line by spelling and the word list alone,
// before any licence: "Ey dil" → "--".
QString heceTartısı(QStringView dize);

// The poem's kalıp, from its verse lines (and their numbers among the text's
// lines). A poem is in aruz when most of its lines fit one kalıp with few
// licences, and more clearly when its lines agree in a syllabic measure:
// ortakHece is the commonest count and heceUyumu the share of verse lines
// that have it, the syllable measure's own strength.
Aruz aruzBul(const std::vector<QStringView>& dizeler, const std::vector<int>& satırNolar, int ortakHece,
             double heceUyumu);

}  // namespace velnora::texttools
