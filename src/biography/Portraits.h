// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Poets' portraits: Veri/Şair_Resim/<ŞairSayıNo>.jpg, one per biography.
//
//   QImage r = portreOku(no, vt.resimKlasörü());   // null when none
//   portreYaz(no, r, vt.resimKlasörü());           // JPEG, replaces
//
// The file is named by the record's number, not by the poet's name: two
// names that would make the same file name ("a/b" and "a_b"), a name too
// long for a file name, or a name imported in another spelling would
// otherwise share, lose or detach a portrait. Earlier versions named the
// file after the poet (<name>_01.jpg); ŞairVeriTabanı moves such files to
// their records when it opens (eskiPortreleriTaşı).
//
// Files are read by content, so a BMP (or any picture Qt reads) under that
// name loads.

#include "biography/BiographyDatabase.h"

#include <QImage>
#include <QString>

#include <vector>

namespace velnora::biography {

// The portrait file of a record; empty for a record not stored yet (no <= 0).
// `klasör` defaults to Veri/Şair_Resim/.
QString portreYolu(qint64 no, const QString& klasör = {});
bool portreVar(qint64 no, const QString& klasör = {});
QImage portreOku(qint64 no, const QString& klasör = {});
// Writes (replacing) the portrait as JPEG; the old file stays whole on failure.
bool portreYaz(qint64 no, const QImage& resim, const QString& klasör = {});
// Deletes the portrait; a missing file is no error.
bool portreSil(qint64 no, const QString& klasör = {});

// Where earlier versions kept a poet's portrait: the name as typed with
// "_01.jpg"; a separator (or NUL) in the name became '_', so the file never
// left the folder. Empty for an empty name.
QString eskiPortreYolu(const QString& ad, const QString& klasör = {});
// Moves the portraits named after a poet to the numbers of the records of
// that name (exact spelling, as they were looked up). A file that several
// records shared is copied to each. A record that already has its own
// portrait keeps it; the old file is removed only once it has been copied
// wherever it was missing, so nothing is lost and a failure is tried again
// at the next opening. False when some file could not be moved.
bool eskiPortreleriTaşı(const std::vector<ŞairSatırı>& şairler, const QString& klasör = {});
// Whether any file of the old naming is left (the poets are read only then).
bool eskiPortreVar(const QString& klasör = {});

// A picture file read by content (null when it is not a picture).
QImage resimOku(const QString& yol);

}  // namespace velnora::biography
