// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A byte count as a short size text for file lists: "512 b", "1.023 b",
// "2,000 Kb", "1,431 Mb". Numbers use the Turkish format ("." groups
// thousands, "," marks decimals) whatever the machine's own locale is.

#include <QString>

namespace velnora::shell {

// Under 1024 bytes: the whole number and " b". Otherwise the size in the
// largest unit (Kb, Mb, ... Yb) that keeps at most three integer digits,
// shown with four significant digits. "Out of bounds" past 10^24 kilobytes,
// "Overflow" for a count that is not a number.
QString BoyutYazısı(double bayt);

}  // namespace velnora::shell
