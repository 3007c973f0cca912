// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search on Şiir1 made only of "contains" terms, written as plain texts:
// what the poem search index (library/PoemSearchIndex.h) can answer.

#include "search/Condition.h"

#include <QList>
#include <QStringList>

namespace velnora::search {

// The conditions, joined by OR, as chains of texts x for Şiir1 LIKE '%x%'
// (AND within a chain, OR between chains) when every term is such a test
// with no wildcard inside; empty otherwise.
QList<QStringList> içerirZincirleri(const QList<Condition>& koşullar);

}  // namespace velnora::search
