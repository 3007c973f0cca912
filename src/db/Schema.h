// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schema rule every Velnora file keeps: no collation of our own in a
// table or index definition, so that standard SQLite tools (the sqlite3
// shell, browsers, Python, backup scripts) read and write the files. Our
// Turkish collation is named in the statements that need it instead.
//
// Files made by earlier versions declared "COLLATE TRNOCASE" on their text
// columns. özelSıralamayıKaldır() rewrites such a file once, in place: a
// copy goes to the backup folder first, then, in one transaction, each such
// table is rebuilt under the same name with every row (ids and the
// AUTOINCREMENT counter included) and its indexes are made again without the
// collation. Call it after opening a file for writing; it does nothing to a
// file that is already clean.

#include <QString>

namespace velnora::db {

class Database;

// True when a CREATE statement names no collation but the engine's own
// (BINARY, NOCASE, RTRIM).
bool yalnızYerleşikSıralama(const QString& ddl);
// The statement with every "COLLATE TRNOCASE" removed.
QString özelSıralamasız(const QString& ddl);

#ifndef Q_MOC_RUN   // moc's parser stops at some Turkish letters in an enumerator
enum class ŞemaYenileme { GerekYok, Yenilendi, Başarısız };
#endif
// yedekKlasörü: where the copy of the old file goes (created when missing).
// On Başarısız the file is as it was (the copy stays) and hata says why.
ŞemaYenileme özelSıralamayıKaldır(Database& db, const QString& yedekKlasörü, QString* hata = nullptr);

}  // namespace velnora::db
