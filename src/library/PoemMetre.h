#pragma once
// The poems of one syllabic measure: the search by metre. The measure of a
// poem is not stored (it is computed from the text, as the text menu shows
// it), so every plain poem is read once; enciphered poems are left out.

#include "library/PoemLists.h"

#include <vector>

namespace velnora::library {

struct ÖlçüdekiŞair {
    QString ad;                      // the first spelling met
    std::vector<ŞiirSatırı> şiirler; // by title, then number
};

// The poets with at least one poem whose measure is hece syllables a line
// (0: free verse), in Turkish alphabetical order, names grouped without
// regard to letter case as the poets list groups them.
std::vector<ÖlçüdekiŞair> ölçüdekiŞairler(ŞiirVeriTabanı& vt, int hece);

}  // namespace velnora::library
