// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Only one copy of Velnora works on a data folder at a time: the first copy
// holds a lock file there for its whole run. A lock left by a copy that
// crashed is taken over.

namespace velnora::app {

// Takes the lock of the current data folder (kept until the program ends or
// TekKopyaKilidiniBırak). False only when another running copy holds it; a
// folder where no lock can be made at all does not stop the program.
bool TekKopyaKilidiAl();
void TekKopyaKilidiniBırak();

}  // namespace velnora::app
