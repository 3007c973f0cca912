// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ProgramState.h"

namespace velnora::widgets {

ProgramDurumu& durum() {
    static ProgramDurumu d;
    return d;
}

}  // namespace velnora::widgets
