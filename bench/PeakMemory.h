// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' memory counter: this process's peak resident memory.

#include <sys/resource.h>

namespace velnora::bench {

// Peak resident memory so far, in MB (getrusage).
inline double tepeBellekMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

}  // namespace velnora::bench
