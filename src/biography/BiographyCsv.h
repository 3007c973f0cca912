// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Biographies as CSV, so that they travel through a spreadsheet. The header
// row names the columns: name, life (required); books, birth, death,
// interview, portrait (optional; portrait is a picture file, relative paths
// taken from the CSV file's folder).
//
// An import merges into what is stored, all rows in one transaction (a bad
// line leaves the database as it was). A row whose name is stored (the
// save's name test: Turkish letter case ignored) updates that record: its
// stored spelling stays, and with it the portrait; a column the file does
// not have keeps its stored value; an empty cell keeps it too unless
// `boşlarıYaz` (--replace), which empties the column (and removes the
// portrait for an empty portrait cell). Other rows add a record. Portraits
// are written once the rows are committed.

#include "biography/BiographyDatabase.h"
#include "shell/Progress.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace velnora::biography {

struct BiyografiAktarımı {
    bool yazıldı = false;        // the biographies were committed
    // The records as read back after the commit: names as stored.
    QStringList eklenenler;
    QStringList güncellenenler;
    qint64 aynıKalan = 0;        // matched records the file changed nothing in
    // After the commit: portraits that could not be written or removed
    // ("<name>: <path>"); the biographies themselves are in.
    QStringList resimHataları;
    int satır = 0;       // line of the fault (from 1), 0 when it is not a line's
    QString hata;        // Turkish; set when nothing was written

    bool başarılı() const { return yazıldı && resimHataları.isEmpty(); }
};

// `klasör`: where relative portrait paths are looked for. `boşlarıYaz`: an
// empty cell empties its column instead of keeping the stored value.
// ilerleme hears the rows taken, their total reckoned from the share of the
// file read.
BiyografiAktarımı biyografileriAktar(ŞairVeriTabanı& vt, QIODevice& giriş, const QString& klasör,
                                     bool boşlarıYaz = false, const shell::İlerlemeBildirimi& ilerleme = {});

// Every biography as CSV (header first), portraits as the paths of their
// files. Empty when the database cannot be read (vt.okumaHatası()).
QString biyografilerCsv(ŞairVeriTabanı& vt);

}  // namespace velnora::biography
