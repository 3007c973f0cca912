#pragma once
// A pre-filter for the poem search: an FTS5 query over the trigram index of
// the searched columns (library/PoemSearchIndex.h) that finds every row a
// condition can match, and usually few others. The rows it finds are still
// tested with the condition itself, so the answers are the condition's.
//
// The index folds letters its own way (Unicode case folding, I → i), not the
// Turkish way (I → ı, İ → i). Only the letters on which both agree for every
// spelling that folds to them are used in the query: ASCII other than i and
// k (k also stands for the Kelvin sign), and ç ğ ö ş ü. The trigrams of the
// runs of such letters in a LIKE pattern are required; a condition where
// some OR-branch has none cannot be narrowed.

#include "search/Condition.h"

#include <QList>
#include <QString>

namespace velnora::search {

// Whether the trigram index folds every spelling of the Turkish-folded
// letter c (tr::fold) as it folds c.
bool trigramGüvenli(char32_t c);

// Whether, the other way round, every letter the index folds as c is one
// that the Turkish folding makes c (all safe letters but s, since ſ folds
// to s in the index and stays ſ in Turkish).
bool trigramKesin(char32_t c);

struct TrigramSüzgeci {
    QString sorgu;        // FTS5 query; empty when the conditions cannot be narrowed
    bool kesin = false;   // the query finds exactly the rows the conditions match
};

// The FTS5 query for the rows the conditions can match (any of them: an OR
// across columns). It is exact when every OR-branch is a single "contains"
// term of one trigram of exact letters (%abc%).
TrigramSüzgeci trigramSüzgeci(const QList<Condition>& koşullar);

}  // namespace velnora::search
