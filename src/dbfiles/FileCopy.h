#pragma once
// File moves that never leave a half-written file under the final name: the
// copy is written beside the target under a temporary name and renamed over it
// only when complete (an atomic replace on the same file system).

#include <QString>

namespace velnora::dbfiles {

// A temporary name in the folder of `hedef` that is not listed (no ".mdb" end).
QString geçiciAd(const QString& hedef);

// Puts the finished file `hazır` in the place of `hedef`, replacing it in one
// step. False (with the reason) when it cannot; `hazır` is then removed.
bool yerineKoy(const QString& hazır, const QString& hedef, QString* neden);

// Copies `kaynak` to `hedef` through a temporary file (see above); an existing
// `hedef` is replaced only when the copy is complete. The copy is private (0600).
bool dosyayıKopyala(const QString& kaynak, const QString& hedef, QString* neden);

}  // namespace velnora::dbfiles
