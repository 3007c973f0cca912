// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/VerseSet.h"

#include <algorithm>

namespace velnora::writing {

// Both sets must hold the same number of words: the loop runs over this set's words and indexes
// o's with no bound check. sayı() and the rank directory stay as they were until sonlandır runs
// again.
void DizeKümesi::kesişim(const DizeKümesi& o) {
    for (size_t i = 0; i < sözcükler_.size(); ++i) sözcükler_[i] &= o.sözcükler_[i];
}

void DizeKümesi::birleşim(const DizeKümesi& o) { birleşim(o.sözcükler_); }

void DizeKümesi::birleşim(std::span<const uint64_t> sözcükler) {
    // The loop stops at the shorter of the two word arrays, so words of this set past the end of a
    // shorter span are left unchanged.
    for (size_t i = 0; i < sözcükler_.size() && i < sözcükler.size(); ++i) sözcükler_[i] |= sözcükler[i];
}

void DizeKümesi::tümleyen() {
    for (uint64_t& s : sözcükler_) s = ~s;
    // Bits past the last id are not lines.
    if (boyut_ % 64) sözcükler_.back() &= (uint64_t(1) << (boyut_ % 64)) - 1;
}

void DizeKümesi::sonlandır() {
    // One directory entry for each block of kBlok (8) words, rounded up, so 20 words give 3
    // entries. Each entry holds the number of members before its block's first word.
    sıralar_.assign((sözcükler_.size() + kBlok - 1) / kBlok, 0);
    int toplam = 0;
    for (size_t i = 0; i < sözcükler_.size(); ++i) {
        if (i % kBlok == 0) sıralar_[i / kBlok] = toplam;
        toplam += __builtin_popcountll(sözcükler_[i]);
    }
    sayı_ = toplam;
}

int DizeKümesi::sıradaki(int sıra) const {
    if (sıra < 0 || sıra >= sayı_) return -1;
    // The last block that starts at or before the wanted rank.
    auto it = std::upper_bound(sıralar_.begin(), sıralar_.end(), sıra);
    // upper_bound finds the first block whose count is above sıra, and the block before it is the
    // last one that starts at or before that rank. Entry 0 is always 0 and sıra is at least 0
    // here, so the index never falls below 0.
    size_t blok = size_t(it - sıralar_.begin()) - 1;
    int kalan = sıra - sıralar_[blok];
    for (size_t w = blok * kBlok; w < sözcükler_.size(); ++w) {
        uint64_t s = sözcükler_[w];
        int n = __builtin_popcountll(s);
        if (kalan < n) {
            // Each step clears the lowest set bit. After kalan steps the lowest bit left is the
            // wanted member: s = 0b10110 with kalan 1 becomes 0b10100, and ctz gives bit 2.
            for (; kalan > 0; --kalan) s &= s - 1;
            return int(w * 64 + size_t(__builtin_ctzll(s)));
        }
        kalan -= n;
    }
    return -1;
}

}  // namespace velnora::writing
