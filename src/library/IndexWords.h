// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a poem text as the search index keeps them, and the table
// that numbers them. A bulk import reads every word of every poem (about a
// hundred million for a million poems), so both sit on the hot path: the
// characters are folded through a table built once, and the words are found
// in an open-addressing table over one block of bytes.

#include "db/Database.h"
#include "texttools/TurkishText.h"

#include <QChar>
#include <QStringView>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velnora::library::kelimeler {

// Whether a folded character separates words: anything but letters, marks
// and digits.
bool ayraç(char32_t katlanmış);

// How one UTF-16 unit reads inside a word: the UTF-8 of its folded form
// (1–3 bytes), boy 0 for a separator, kÖzel for a unit read the long way
// (a surrogate, or a fold that leaves the basic plane).
struct Harf {
    char bayt[3];
    unsigned char boy;
};
constexpr unsigned char kÖzel = 0xFF;
const Harf* harfTablosu();   // 65,536 entries

// Hands a word read so far to f and starts the next.
template <typename F>
void kelimeyiBitir(std::string& kelime, F& f) {
    if (!kelime.empty()) f(std::string_view(kelime));
    kelime.clear();
}

// Folds c and adds it to the word, or ends the word at a separator.
template <typename F>
void uzunYoldan(char32_t c, std::string& kelime, F& f) {
    c = db::likeFold(c);
    if (ayraç(c)) kelimeyiBitir(kelime, f);
    else tr::appendUtf8(kelime, c);
}

template <typename F>
void birimdenOku(char16_t u, const Harf* t, std::string& kelime, F& f) {
    const Harf& h = t[u];
    if (h.boy == 0) kelimeyiBitir(kelime, f);
    else kelime.append(h.bayt, h.boy);
}

// Calls f with each folded word of a stored text (UTF-8, read as like()
// reads it); the same word may come more than once.
template <typename F>
void kelimeleri(std::string_view metin, F&& f) {
    static thread_local std::string kelime;
    kelime.clear();
    const Harf* t = harfTablosu();
    auto p = reinterpret_cast<const unsigned char*>(metin.data());
    const auto son = p + metin.size();
    while (p < son) {
        if (*p < 0x80) {
            birimdenOku(char16_t(*p++), t, kelime, f);
            continue;
        }
        const char32_t c = tr::nextUtf8(p, son);
        if (c < 0x10000 && t[c].boy != kÖzel) birimdenOku(char16_t(c), t, kelime, f);
        else uzunYoldan(c, kelime, f);
    }
    kelimeyiBitir(kelime, f);
}

// The same for a text about to be stored, as its UTF-8 will read (a lone
// surrogate becomes U+FFFD).
template <typename F>
void kelimeleri(QStringView metin, F&& f) {
    static thread_local std::string kelime;
    kelime.clear();
    const Harf* t = harfTablosu();
    const char16_t* p = metin.utf16();
    const char16_t* const son = p + metin.size();
    while (p < son) {
        const char16_t u = *p++;
        if (t[u].boy != kÖzel) {
            birimdenOku(u, t, kelime, f);
            continue;
        }
        char32_t c = u;
        if (QChar::isHighSurrogate(c) && p < son && QChar::isLowSurrogate(*p)) c = QChar::surrogateToUcs4(u, *p++);
        else if (QChar::isSurrogate(c)) c = 0xFFFD;
        uzunYoldan(c, kelime, f);
    }
    kelimeyiBitir(kelime, f);
}

// Byte strings (words, spellings) and their numbers.
class Sözlük {
public:
    Sözlük();
    // The number of a word, 0 when it has none.
    quint32 bul(std::string_view k) const {
        const quint32 özet = özetle(k);
        const size_t maske = yuvalar_.size() - 1;
        for (size_t i = özet & maske;; i = (i + 1) & maske) {
            const Yuva& y = yuvalar_[i];
            if (y.sıra == 0) return 0;
            if (y.özet != özet) continue;
            const auto [baş, boy] = yerler_[y.sıra - 1];
            if (boy == k.size() && eşit(baytlar_.data() + baş, k.data(), boy)) return sayılar_[y.sıra - 1];
        }
    }
    // Gives a word a number (not 0); the word must have none yet.
    void ekle(std::string_view k, quint32 no);
    size_t boy() const { return sayılar_.size(); }

private:
    struct Yuva {
        quint32 özet = 0;
        quint32 sıra = 0;   // 1 + the word's place in yerler_; 0: empty
    };
    // Up to 8 bytes as one number, read in at most two loads (most words are short).
    static quint64 kısa(const char* p, size_t n) {
        if (n >= 4) {
            quint32 a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            return quint64(a) | quint64(b) << 32;
        }
        if (n == 0) return 0;
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        return quint64(u[0]) | quint64(u[n / 2]) << 8 | quint64(u[n - 1]) << 16;
    }
    static bool eşit(const char* a, const char* b, size_t n) {
        return n <= 8 ? kısa(a, n) == kısa(b, n) : std::memcmp(a, b, n) == 0;
    }
    static quint32 özetle(std::string_view k) {
        const char* p = k.data();
        size_t n = k.size();
        quint64 h = 0x9E3779B97F4A7C15ull ^ n;
        auto karıştır = [&h](quint64 v) {
            h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        };
        for (; n > 8; p += 8, n -= 8) {
            quint64 v;
            std::memcpy(&v, p, 8);
            karıştır(v);
        }
        karıştır(kısa(p, n));
        h *= 0x94D049BB133111EBull;
        return quint32(h >> 32);
    }
    void büyüt();

    std::vector<Yuva> yuvalar_;        // a power of two, at most half full
    std::string baytlar_;              // every word, one after another
    std::vector<std::pair<quint32, quint32>> yerler_;   // where each word lies in baytlar_
    std::vector<quint32> sayılar_;
};

}  // namespace velnora::library::kelimeler
