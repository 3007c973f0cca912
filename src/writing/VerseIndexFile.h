// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verse index kept on disk beside the verse file (Veri/YazYaz.dzn), so
// that the writing engine is ready without reading and indexing every line.
//
// The file is only a copy of what the table holds, and it must never serve
// lines the table no longer has. The verse file therefore carries a stamp:
// tblYazDamga holds a random name given when the stamp was set up and a
// version that triggers on tblYaz raise with every insert, update and
// delete, whichever program makes them. The index file records the stamp,
// the version and the table's last row id it was built at; when any of them
// differs, or the table lost its triggers (a table made anew by another
// tool), the table is read again and the file rebuilt.

#include "writing/VerseIndex.h"

#include <QByteArray>
#include <QString>

namespace velnora::db {
class Database;
}

namespace velnora::writing {

// Veri/YazYaz.dzn.
QString yazDizinYolu();

// The verse file's stamp as an index file records it; empty when the file
// has no sound stamp.
QByteArray yazDamgası(db::Database& db);

// Sets up a new stamp on the verse file (open, writable): a new random name,
// version 0, the triggers. No index file made before can match it.
bool yazDamgasınıKur(db::Database& db);

// Prepares the index from db (the verse file, open): maps the index file
// when it belongs to the table as it is; otherwise checks the file, reads the
// table, sets up the stamp when missing and writes the index file for the
// next time (a file that cannot be written only costs that next time).
// False, with the index empty, when the table cannot be read. nabız runs
// now and then while the file is checked and the table read and indexed.
bool dizeleriHazırla(db::Database& db, DizeDizini& dizin, const DizeDizini::Nabız& nabız = {});

}  // namespace velnora::writing
