// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version, "0.1": the project version of the build, kept in
// one place (CMakeLists.txt) for the windows and velnora-cli alike.

#include <QString>

namespace velnora::shell {

QString sürüm();

}  // namespace velnora::shell
