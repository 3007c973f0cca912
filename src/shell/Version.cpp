// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Version.h"

namespace velnora::shell {

// VELNORA_VERSION is given to this file alone, so that a new version
// recompiles one file.
QString sürüm() { return QStringLiteral(VELNORA_VERSION); }

}  // namespace velnora::shell
