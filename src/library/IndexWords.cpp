// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/IndexWords.h"

#include <cstring>

namespace velnora::library::kelimeler {

// ASCII takes the fast path: only 0–9, a–z and A–Z belong to words, so an underscore or apostrophe
// splits them. Other characters go by Unicode category. Spaces, controls, formats, punctuation and
// symbols separate; letters, marks, numbers and all remaining categories stay in the word.
bool ayraç(char32_t f) {
    if (f < 0x80) return !((f >= U'0' && f <= U'9') || (f >= U'a' && f <= U'z') || (f >= U'A' && f <= U'Z'));
    switch (QChar::category(f)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other: return true;
    default: return false;
    }
}

const Harf* harfTablosu() {
    // Built once, on the first call, and shared by every later one. A zero-filled entry (boy 0) is
    // a separator.
    static const std::unique_ptr<Harf[]> tablo = [] {
        auto t = std::make_unique<Harf[]>(0x10000);
        std::string s;
        for (char32_t c = 0; c < 0x10000; ++c) {
            Harf& h = t[c];
            h = Harf{};
            if (QChar::isSurrogate(c)) {
                h.boy = kÖzel;
                continue;
            }
            const char32_t f = db::likeFold(c);
            if (ayraç(f)) continue;
            s.clear();
            tr::appendUtf8(s, f);
            // A fold whose UTF-8 needs more than three bytes lies outside the basic plane and does
            // not fit bayt, so it is marked for the long way.
            if (s.size() > sizeof h.bayt) {
                h.boy = kÖzel;
                continue;
            }
            std::memcpy(h.bayt, s.data(), s.size());
            h.boy = static_cast<unsigned char>(s.size());
        }
        return t;
    }();
    return tablo.get();
}

// ---- the word table -------------------------------------------------------------

Sözlük::Sözlük() : yuvalar_(1024) {}

void Sözlük::ekle(std::string_view k, quint32 no) {
    // Grows before adding, so the table stays at most half full. With 1024 slots the 512th word
    // still fits; the 513th doubles the table to 2048.
    if (2 * (sayılar_.size() + 1) > yuvalar_.size()) büyüt();
    yerler_.emplace_back(quint32(baytlar_.size()), quint32(k.size()));
    baytlar_.append(k);
    sayılar_.push_back(no);
    const quint32 özet = özetle(k);
    const size_t maske = yuvalar_.size() - 1;
    size_t i = özet & maske;
    while (yuvalar_[i].sıra != 0) i = (i + 1) & maske;
    // sıra is 1-based so that 0 can mark an empty slot. Nothing here checks for a duplicate word.
    yuvalar_[i] = {özet, quint32(sayılar_.size())};
}

void Sözlük::büyüt() {
    // The table doubles and stays a power of two, so the mask still works. Entries move by their
    // stored hash, and no word is hashed again.
    std::vector<Yuva> eski(yuvalar_.size() * 2);
    eski.swap(yuvalar_);
    const size_t maske = yuvalar_.size() - 1;
    for (const Yuva& y : eski) {
        if (y.sıra == 0) continue;
        size_t i = y.özet & maske;
        while (yuvalar_[i].sıra != 0) i = (i + 1) & maske;
        yuvalar_[i] = y;
    }
}

}  // namespace velnora::library::kelimeler
