// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking, compacting and reordering the database files of Veri/.
//
// The compacted copy goes to Veri/Yedek/ as <name>-ONARILDI-yyyy-mm-dd-h-n.mdb;
// the source is only read. A damaged file is said to be damaged, and the rows
// that can still be read are copied into a fresh file of the same schema.
//
// Reordering ("Sıraya Koy") rebuilds one of the three program files with its
// rows in Turkish alphabetical order. The new file is written beside the old
// one and takes its place only when complete; the old one is kept as
// "Yedek0001x<name>" (the first free number). Rows of a table with an integer
// key get their keys afresh in the new order, since SQLite keeps a table in
// key order: that is what makes the order stick.
//
// Reordering and salvaging copy only the rows the user made. What the program
// derives from them (the poem file's search index, the verse file's stamp)
// is left out and made anew by the program's own code on the new file: a copy
// would describe rows that moved or were lost.

#include "dbfiles/DbFiles.h"
#include "shell/Progress.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace velnora::dbfiles {

// The table (with at least these columns) a file must hold to be what its
// name says.
struct Beklenen {
    QString tablo;
    QStringList sütunlar;
};
// For the program's three files, by name; also for a backup of one, whose
// name begins with it ("ŞiirŞiir-2009-03-05-14-7.mdb", "ŞairŞiireski.mdb").
// Nothing for any other name.
std::optional<Beklenen> beklenenTablo(const QString& ad);

struct Denetim {
    enum class Hal { Sorunsuz, Hasarlı, TabloYok, VeritabanıDeğil, Açılamadı };
    Hal hal = Hal::Açılamadı;
    QStringList sorunlar;   // the engine's findings, one per line (a few at most; for diagnostics)
    QString tablo;          // TabloYok: the table looked for
    // One Turkish sentence for the user, naming the file.
    QString açıklama(const QString& ad) const;
};

// True when the file begins with the engine's mark: a database file (the
// engine would take a file too short for its header for an empty database).
bool veritabanıİmiVar(const QString& yol);

// Integrity of any database file (read only): the engine's full check, then,
// when given, the expected table and columns. A path that is not a regular
// file is not a database (never read: a device or a pipe would not end).
// ilerleme hears that the check goes on (the engine tells no measure of it).
Denetim bütünlüğüDenetle(const QString& yol, const std::optional<Beklenen>& beklenen = std::nullopt,
                         const shell::İlerlemeBildirimi& ilerleme = {});

// Copies the database file `kaynak` to `hedef` through the engine's online
// backup, inside a read transaction (a writer in another process is waited
// for, then kept out until the copy is whole), into a temporary file beside
// `hedef` that is checked (bütünlüğüDenetle with `beklenen`) before it takes
// the place of `hedef`. The copy is private (0600). False with the reason in
// Turkish; `hedef` is then as it was.
bool vtKopyala(const QString& kaynak, const QString& hedef, const std::optional<Beklenen>& beklenen, QString* neden);

// Veri/<ad> compacted (and, when damaged, salvaged) into Veri/Yedek/. What an
// earlier, killed compact left in Veri/Yedek/ is removed first. Tamam
// with a message that reports the check; Uyarı when the file was damaged and
// only what could be read was copied; Hata when nothing could be written.
// ilerleme hears the check, then the bytes of the copy written.
Sonuç sıkıştır(const QString& ad, const QDateTime& zaman, const shell::İlerlemeBildirimi& ilerleme = {});

// The files "Sıraya Koy" accepts, with the table and the order of each.
struct SıraKuralı {
    const char* dosya;
    const char* tablo;
    QStringList sütunlar;   // ORDER BY columns (empty: as they are)
};
const QList<SıraKuralı>& sıraKuralları();

// Called every few hundred rows with the number copied so far; returning
// false stops the work (the old file stays as it was).
using İlerleme = std::function<bool(qint64 satır)>;

Sonuç sırayaKoy(const QString& ad, const İlerleme& ilerleme = {});

}  // namespace velnora::dbfiles
