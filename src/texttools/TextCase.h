// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turkish upper and lower case of a whole text or of a stretch of it: the
// dotted and dotless i keep their pairs (i ↔ İ, ı ↔ I) before the general
// mapping takes the other letters.

#include <QString>
#include <QStringView>

namespace velnora::texttools {

// The text with only [başla, başla + uzunluk) converted; a zero length
// converts the whole text, as a box without a selection does.
QString büyükHarfe(QStringView metin, qsizetype başla = 0, qsizetype uzunluk = 0);
QString küçükHarfe(QStringView metin, qsizetype başla = 0, qsizetype uzunluk = 0);

}  // namespace velnora::texttools
