// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleCopy.h"

#include "shell/DataPaths.h"

#include <QLockFile>

#include <memory>

namespace velnora::app {

namespace {
std::unique_ptr<QLockFile>& kilit() {
    static std::unique_ptr<QLockFile> k;
    return k;
}
}  // namespace

bool TekKopyaKilidiAl() {
    const QString klasör = velnora::shell::anaKlasör();
    const QString yol = velnora::shell::tekKopyaKilidiYolu();
    if (kilit() && kilit()->fileName() == yol && kilit()->isLocked()) return true;
    velnora::shell::özelKlasörHazırla(klasör);
    auto k = std::make_unique<QLockFile>(yol);
    // A running copy's lock never grows stale with age; only a dead owner frees it.
    k->setStaleLockTime(0);
    if (k->tryLock(0)) {
        velnora::shell::özelDosya(yol);
        kilit() = std::move(k);
        return true;
    }
    return k->error() != QLockFile::LockFailedError;
}

void TekKopyaKilidiniBırak() { kilit().reset(); }

}  // namespace velnora::app
