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

#include "dbfiles/DbFiles.h"

#include <QStringList>

#include <functional>

namespace velnora::dbfiles {

struct Denetim {
    enum class Hal { Sorunsuz, Hasarlı, Açılamadı };
    Hal hal = Hal::Açılamadı;
    QStringList sorunlar;   // the engine's findings, one per line (a few at most; for diagnostics)
    // One Turkish sentence for the user, naming the file.
    QString açıklama(const QString& ad) const;
};

// Integrity of any database file (read only).
Denetim bütünlüğüDenetle(const QString& yol);

// Veri/<ad> compacted (and, when damaged, salvaged) into Veri/Yedek/. Tamam
// with a message that reports the check; Uyarı when the file was damaged and
// only what could be read was copied; Hata when nothing could be written.
Sonuç sıkıştır(const QString& ad, const QDateTime& zaman);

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
