#pragma once
// Poets' portraits: Veri/Şair_Resim/<name>_01.jpg, one per poet.
//
//   QImage r = portreOku(QStringLiteral("Ahmet Haşim"));   // null when none
//   portreYaz(QStringLiteral("Ahmet Haşim"), r);           // JPEG, replaces
//
// Files are read by content, so a BMP (or any picture Qt reads) under that
// name loads. The name is used as typed, except that a path separator can
// never take the file out of the folder: '/' and '\' become '_'.

#include <QImage>
#include <QString>

namespace velnora::biography {

// The portrait file of a poet; empty for an empty name. `klasör` defaults to
// Veri/Şair_Resim/.
QString portreYolu(const QString& ad, const QString& klasör = {});
bool portreVar(const QString& ad, const QString& klasör = {});
QImage portreOku(const QString& ad, const QString& klasör = {});
// Writes (replacing) the portrait as JPEG; the old file stays whole on failure.
bool portreYaz(const QString& ad, const QImage& resim, const QString& klasör = {});
// Deletes the portrait; a missing file is no error.
bool portreSil(const QString& ad, const QString& klasör = {});

// A picture file read by content (null when it is not a picture).
QImage resimOku(const QString& yol);

}  // namespace velnora::biography
