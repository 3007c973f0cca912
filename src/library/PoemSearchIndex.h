#pragma once
// The search index of the poem file: an FTS5 table tblŞiirAra with the
// built-in trigram tokenizer over the fifteen searchable columns of tblŞiir
// (external content: it stores no text of its own; no positions either,
// only which columns hold a trigram), kept in step by three
// plain SQL triggers, so any SQLite tool that writes the file keeps it right.
//
// It is only a pre-filter (search/TrigramFilter.h): the rows it finds are
// tested with the Turkish like() again. A writable opening checks it and
// builds it anew when it is missing, incomplete or out of step with the
// table (a file written by a tool that dropped the triggers).

#include <QString>

namespace velnora::db {
class Database;
}

namespace velnora::library {

inline constexpr const char* kAramaDizini = "tblŞiirAra";

// True when the index, its triggers and (with satırlarıDenetle) its row
// count and last row agree with tblŞiir.
bool aramaDiziniGeçerli(db::Database& db, bool satırlarıDenetle);
// Builds the index when it is not valid; true when it is valid afterwards.
bool aramaDiziniHazırla(db::Database& db);
// Drops the index and its triggers (a file as earlier versions wrote it).
bool aramaDiziniKaldır(db::Database& db);

}  // namespace velnora::library
