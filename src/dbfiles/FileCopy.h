// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File moves that never leave a half-written file under the final name: the
// copy is written beside the target under a temporary name and renamed over it
// only when complete (an atomic replace on the same file system).
//
// A temporary name carries the number of the process that writes it, so that
// what a killed process left behind can be told from what a running one is
// still writing: artıklarıTemizle() removes only the former.

#include "shell/SafeWrite.h"

#include <QString>

namespace velnora::dbfiles {

using shell::geçiciAd;

// Removes from `klasör` the temporary files (and the engine's journals of
// them) whose writing process is gone. The number of files removed.
int artıklarıTemizle(const QString& klasör);

// Removes from `klasör` the work folders ".<ad>.<process>-<random>.yeni" (made
// with geçiciAd(klasör + "/" + ad)) whose process is gone. The number removed.
int artıkKlasörleriTemizle(const QString& klasör, const QString& ad);

// Puts the finished file `hazır` in the place of `hedef`, replacing it in one
// step. False (with the reason) when it cannot; `hazır` is then removed.
bool yerineKoy(const QString& hazır, const QString& hedef, QString* neden);

// Copies `kaynak` to `hedef` through a temporary file (see above); an existing
// `hedef` is replaced only when the copy is complete. The copy is private (0600).
bool dosyayıKopyala(const QString& kaynak, const QString& hedef, QString* neden);

}  // namespace velnora::dbfiles
