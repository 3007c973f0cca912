// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real enciphered text ("abc" locked under "gül-dalı 2024"; the cipher's
// own tests freeze it) for tests that need a locked poem or verse line.

#include <QString>

namespace velnora::test {

inline const QString kÖrnekŞifreli = QStringLiteral(
    R"(<;<;=>?;@AB;CDE;FGH;IJ[=\]^e_`aebcdeefgehijeklmenopeqrgeMX<Y@H`YToK_IlfIQrBQtxSm<e)");

}  // namespace velnora::test
