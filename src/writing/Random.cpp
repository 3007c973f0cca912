// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/Random.h"

#include <algorithm>

namespace velnora::writing {

namespace {
uint64_t entropi() {
    std::random_device rd;
    return (uint64_t(rd()) << 32) ^ rd();
}
}  // namespace

Rastgele::Rastgele() : üreteç_(entropi()) {}
Rastgele::Rastgele(uint64_t tohum) : üreteç_(tohum) {}

double Rastgele::sonraki() {
    // The top 53 bits as a double in [0, 1): exact and uniform.
    return double(üreteç_() >> 11) * 0x1.0p-53;
}

Rastgele& rastgele() {
    static Rastgele r;
    return r;
}

int RastgeleSatır(Rastgele& r, int N, int D) {
    double son = 0;
    for (int i = 0; i < std::max(D, 1); ++i) son = r.sonraki();
    if (N < 1) return 0;
    return std::min(int(N * son), N - 1) + 1;
}

}  // namespace velnora::writing
