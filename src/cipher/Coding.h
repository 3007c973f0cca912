// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coding: the printable form of enciphered text. Stretch turns bytes into
// characters from ';' (59) to 'z' (122), three bytes into four characters;
// Shrink is its inverse. The bytes are the sealed body made by TextCipher.h.

#include <QByteArray>

namespace velnora::cipher {

class Coding {
public:
    // The working text, one byte per character code; the operations change it in place.
    QByteArray Text;

    // Every full group of three codes b1 b2 b3 becomes 59 + (b AND 63) for each
    // code and then 59 + 16·(b1 \ 64) + 4·(b2 \ 64) + (b3 \ 64); a last group of
    // one or two codes writes its characters and then the high bits character,
    // the missing codes counting as 0. n codes become n + ⌈n/3⌉ characters.
    void Stretch();
    // The inverse; a text of L characters gives L − (L − 1) \ 4 − 1 codes.
    // A text that Stretch cannot have made (a length of 4k + 1, a character
    // outside ';'..'z') gives false and leaves Text unchanged.
    bool Shrink();

    // The number of codes behind a stretched length; -1 for a length that
    // Stretch never makes.
    static qsizetype shrunkLength(qsizetype stretchedLength);
};

}  // namespace velnora::cipher
