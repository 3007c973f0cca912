// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writing assistant's random numbers: one uniform generator for the
// whole program, seeded from the system's entropy when the program starts
// and never seeded again by the assistant. A fixed seed may be given for
// tests and for reproducible runs of velnora-cli. (The text cipher has a
// generator of its own.)

#include <cstdint>
#include <random>

namespace velnora::writing {

class Rastgele {
public:
    Rastgele();                          // from entropy
    explicit Rastgele(uint64_t tohum);   // reproducible
    // A number r with 0 ≤ r < 1, every value equally likely.
    double sonraki();

private:
    std::mt19937_64 üreteç_;
};

// The program's generator.
Rastgele& rastgele();

// A row 1 … N: draws D numbers (at least one) and keeps the last one, r;
// the row is ⌊N·r⌋ + 1. 0 when N < 1.
int RastgeleSatır(Rastgele& r, int N, int D);

}  // namespace velnora::writing
