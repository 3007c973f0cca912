// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writing text kept between uses in Veri/ŞiirYaz.txt. In memory its
// lines are separated by "\n" (the text box's form); on disk by CR LF, as
// UTF-8. Files from the Windows program (code page 1254) are read too.

#include <QString>

namespace velnora::writing {

// Creates or overwrites the file with one empty line (CR LF).
bool BoşDosyaYaz(const QString& yol);
// The file's text; a missing file is created empty and gives an empty text.
QString YazMetniniOku(const QString& yol);
// BoşDosyaYaz, then the text written over it from the first byte: the file
// holds exactly the text once it has two bytes or more.
bool YazMetniniYaz(const QString& yol, const QString& metin);

}  // namespace velnora::writing
