#include "library/IndexWords.h"

#include <cstring>

namespace velnora::library::kelimeler {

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

void utf8Ekle(std::string& s, char32_t c) {
    char b[4];
    size_t n;
    if (c < 0x80) {
        b[0] = char(c);
        n = 1;
    } else if (c < 0x800) {
        b[0] = char(0xC0 | (c >> 6));
        b[1] = char(0x80 | (c & 0x3F));
        n = 2;
    } else if (c < 0x10000) {
        b[0] = char(0xE0 | (c >> 12));
        b[1] = char(0x80 | ((c >> 6) & 0x3F));
        b[2] = char(0x80 | (c & 0x3F));
        n = 3;
    } else {
        b[0] = char(0xF0 | (c >> 18));
        b[1] = char(0x80 | ((c >> 12) & 0x3F));
        b[2] = char(0x80 | ((c >> 6) & 0x3F));
        b[3] = char(0x80 | (c & 0x3F));
        n = 4;
    }
    s.append(b, n);
}

const Harf* harfTablosu() {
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
            utf8Ekle(s, f);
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

// Short words hash in one or two steps of a 64-bit mix.
quint32 Sözlük::özetle(std::string_view k) {
    quint64 h = 0x9E3779B97F4A7C15ull ^ k.size();
    const char* p = k.data();
    size_t n = k.size();
    auto karıştır = [&](quint64 v) {
        h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
    };
    while (n >= 8) {
        quint64 v;
        std::memcpy(&v, p, 8);
        karıştır(v);
        p += 8;
        n -= 8;
    }
    if (n > 0) {
        quint64 v = 0;
        std::memcpy(&v, p, n);
        karıştır(v);
    }
    h *= 0x94D049BB133111EBull;
    return quint32(h >> 32);
}

quint32 Sözlük::bul(std::string_view k) const {
    const quint32 özet = özetle(k);
    const size_t maske = yuvalar_.size() - 1;
    for (size_t i = özet & maske;; i = (i + 1) & maske) {
        const Yuva& y = yuvalar_[i];
        if (y.sıra == 0) return 0;
        if (y.özet != özet) continue;
        const auto [baş, boy] = yerler_[y.sıra - 1];
        if (boy == k.size() && std::memcmp(baytlar_.data() + baş, k.data(), boy) == 0) return sayılar_[y.sıra - 1];
    }
}

void Sözlük::ekle(std::string_view k, quint32 no) {
    if (2 * (sayılar_.size() + 1) > yuvalar_.size()) büyüt();
    yerler_.emplace_back(quint32(baytlar_.size()), quint32(k.size()));
    baytlar_.append(k);
    sayılar_.push_back(no);
    const quint32 özet = özetle(k);
    const size_t maske = yuvalar_.size() - 1;
    size_t i = özet & maske;
    while (yuvalar_[i].sıra != 0) i = (i + 1) & maske;
    yuvalar_[i] = {özet, quint32(sayılar_.size())};
}

void Sözlük::büyüt() {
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
