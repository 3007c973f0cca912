// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velnora-cli search --metre N: the poets (and with --poems their poems)
// whose poems are written in N syllables a line ("serbest" or 0: free verse),
// in aruz ("aruz") or in one kalıp (its feet or its name).

#include "cli/Command.h"

namespace velnora::cli {

// ölçü: the value of --metre; ctx's --poems and --json count.
int ölçüyleAra(Context& ctx, const QString& ölçü);

}  // namespace velnora::cli
