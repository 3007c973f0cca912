// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Velnora's Turkish guide (kullanim.md) is on this machine, so that the
// program can open it for a reader who asks for help.

#include <QString>

namespace velnora::shell {

// The guide's full path: the copy installed with the program (the package's
// documentation folder, or share/doc/velnora beside the program's own bin/
// folder), else the docs/ folder of the source tree the program was built
// from. Empty when none of them is there.
QString kılavuzYolu();

}  // namespace velnora::shell
