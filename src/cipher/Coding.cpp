// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/Coding.h"

namespace velnora::cipher {

namespace {
// Every stretched character lies in 59..122, since a six-bit value of 0..63 is added to kTaban.
constexpr int kTaban = 59;   // ';'
constexpr int kTavan = 122;  // 'z'
}  // namespace

// Each group of up to three bytes becomes one character per byte (its low six bits), then one
// character holding the group's high two bits, byte j's shifted by 4-2j. For example, the lone
// byte 193 gives 59+1 and 59+(3<<4), that is 60 and 107.
void Coding::Stretch() {
    const qsizetype n = Text.size();
    QByteArray out;
    out.reserve(n + (n + 2) / 3);
    for (qsizetype i = 0; i < n; i += 3) {
        const qsizetype grup = qMin<qsizetype>(3, n - i);
        int yüksek = 0;
        for (qsizetype j = 0; j < grup; ++j) {
            const int b = static_cast<unsigned char>(Text[i + j]);
            out.append(char(kTaban + (b & 63)));
            yüksek += (b / 64) << (4 - 2 * j);
        }
        out.append(char(kTaban + yüksek));
    }
    Text = out;
}

// Each four-character group (the last may be shorter) loses its high-bits character, so 6 gives
// 6-1-1=4. A group of one character carries no byte and yields -1.
qsizetype Coding::shrunkLength(qsizetype L) {
    if (L <= 1 || L % 4 == 1) return L == 0 ? 0 : -1;
    return L - (L - 1) / 4 - 1;
}

// A bad length or any character outside 59..122 returns false and leaves Text untouched.
bool Coding::Shrink() {
    const qsizetype L = Text.size();
    const qsizetype n = shrunkLength(L);
    if (n < 0) return false;
    for (char c : Text)
        if (static_cast<unsigned char>(c) < kTaban || static_cast<unsigned char>(c) > kTavan) return false;
    QByteArray out;
    out.reserve(n);
    for (qsizetype g = 0; g < L; g += 4) {
        const qsizetype son = qMin<qsizetype>(g + 3, L - 1);   // the group's high bits character
        const int a = static_cast<unsigned char>(Text[son]) - kTaban;
        for (qsizetype j = 0; g + j < son; ++j) {
            const int d = static_cast<unsigned char>(Text[g + j]) - kTaban;
            const int h = (a >> (4 - 2 * j)) & 3;
            out.append(char(d | (h * 64)));
        }
    }
    Text = out;
    return true;
}

}  // namespace velnora::cipher
