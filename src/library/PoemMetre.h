// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The poems of one measure (a syllable count, free verse, aruz or one
// kalıp): the search by metre. The measure of a
// poem is not stored (it is computed from the text, as the text menu shows
// it), so every plain poem is read once; enciphered poems are left out.

#include "library/PoemLists.h"
#include "texttools/Metre.h"

#include <vector>

namespace velnora::library {

struct ÖlçüdekiŞair {
    QString ad;                      // the first spelling met
    std::vector<ŞiirSatırı> şiirler; // by title, then number
};

// The poets with at least one poem of the measure asked for, in Turkish
// alphabetical order, names grouped without regard to letter case as the
// poets list groups them.
std::vector<ÖlçüdekiŞair> ölçüdekiŞairler(ŞiirVeriTabanı& vt, const texttools::ArananÖlçü& aranan);

}  // namespace velnora::library
