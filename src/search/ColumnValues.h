// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The distinct values of one tblŞiir column, for the search panel's value
// list: Turkish order, one row for values that differ only in letter case,
// missing (NULL) values left out. Only the searchable columns are read.

#include <QStringList>

namespace velnora::db {
class Database;
}

namespace velnora::search {

QStringList sütunDeğerleri(db::Database& db, const QString& sütun);

}  // namespace velnora::search
