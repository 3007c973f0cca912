// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of verse-line ids (0 … n−1) as a bit set, with a rank directory so
// that "the k-th line of the set" is found without walking all of it.
// Ascending ids are the order in which the engine returns the lines.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velnora::writing {

class DizeKümesi {
public:
    DizeKümesi() = default;
    explicit DizeKümesi(int boyut) : boyut_(boyut), sözcükler_(sözcükSayısı(boyut), 0) {}

    int boyut() const { return boyut_; }
    void ekle(int kimlik) { sözcükler_[size_t(kimlik) >> 6] |= uint64_t(1) << (kimlik & 63); }
    bool içerir(int kimlik) const { return (sözcükler_[size_t(kimlik) >> 6] >> (kimlik & 63)) & 1; }

    void kesişim(const DizeKümesi& o);   // this ∩ o
    void birleşim(const DizeKümesi& o);  // this ∪ o
    // this ∪ the set whose bit words these are (as many as this set has).
    void birleşim(std::span<const uint64_t> sözcükler);
    // Bit words for a set of boyut ids.
    static size_t sözcükSayısı(int boyut) { return size_t(boyut + 63) / 64; }
    void tümleyen();                     // every id not in this

    // Counts the members and builds the rank directory; call once the set is final.
    void sonlandır();
    int sayı() const { return sayı_; }
    // The id of the member with rank sıra (0-based, in ascending order).
    int sıradaki(int sıra) const;

    template <typename F>
    void herBiri(F f) const {
        for (size_t w = 0; w < sözcükler_.size(); ++w)
            for (uint64_t s = sözcükler_[w]; s; s &= s - 1) f(int(w * 64 + size_t(__builtin_ctzll(s))));
    }

private:
    static constexpr size_t kBlok = 8;   // words per rank-directory entry
    int boyut_ = 0;
    int sayı_ = 0;
    std::vector<uint64_t> sözcükler_;
    std::vector<int> sıralar_;           // members before each block
};

}  // namespace velnora::writing
