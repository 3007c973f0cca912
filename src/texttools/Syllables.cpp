#include "texttools/Syllables.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velnora::texttools {

namespace {

enum : uint8_t { Ünsüz = 1, Ünlü = 2, Ayraç = 4 };

// The three fixed sets, compared by exact character. The circumflexed
// vowels count as vowels: poems write "hayâl", "kâinat", "Dünyâ".
constexpr std::u16string_view Ünsüzler = u"rtypğşlkjhgfdszcvbnmçRTYPĞŞLKJHGFDSZCVBNMÇ";
constexpr std::u16string_view Ünlüler = u"aeıioöuüAEIİOÖUÜâîûÂÎÛ";
constexpr std::u16string_view Ayraçlar = u".:,; '!?\"\r\n";

// Every member of the sets lies below U+0180.
constexpr char16_t kTabloBoyu = 0x180;

constexpr std::array<uint8_t, kTabloBoyu> sınıfTablosu() {
    std::array<uint8_t, kTabloBoyu> t{};
    for (char16_t c : Ünsüzler) t[c] |= Ünsüz;
    for (char16_t c : Ünlüler) t[c] |= Ünlü;
    for (char16_t c : Ayraçlar) t[c] |= Ayraç;
    return t;
}
constexpr auto kSınıf = sınıfTablosu();

// One scan result: where the piece was found and how it ends.
struct Bulgu {
    qsizetype i = -1;        // position of the successful test; the text's length when none
    qsizetype n = 0;         // syllable length counted from i (0 for a separator or none)
    bool ayraç = false;      // the character at i is a separator
    qsizetype sonÜnlü = -1;  // last vowel the scan passed over before i
};

class Heceleyici {
public:
    explicit Heceleyici(QStringView s) : s_(s), L_(s.size()) {}

    QString çalıştır() {
        QString out;
        out.reserve(L_ + L_ / 2);
        Bulgu b;
        qsizetype start = 0;
        while (start < L_) {
            // The tests at a position look only at the text from there on,
            // so a scan that found position i also answers for any later
            // start up to i; reusing it keeps long runs linear.
            if (b.i < start) b = tara(start);
            qsizetype son;
            bool tire = false;
            if (b.i >= L_) {
                son = L_;
            } else if (b.ayraç) {
                son = b.i + 1;
            } else {
                tire = true;
                // Characters passed over without a vowel (the "s" of
                // "strateji", an opening bracket) cannot stand alone: they
                // open the syllable found after them. A passed vowel is a
                // syllable of its own ("a-i-le").
                son = b.sonÜnlü >= start ? start + b.n : b.i + b.n;
            }
            out.append(s_.mid(start, son - start));
            if (tire) out.append(QLatin1Char('-'));
            start = son;
        }
        return out;
    }

private:
    uint8_t sınıf(qsizetype k) const {
        // Past the end the text ends a word, as a separator would: neither
        // vowel nor consonant.
        if (k >= L_) return 0;
        char16_t c = s_[k].unicode();
        return c < kTabloBoyu ? kSınıf[c] : 0;
    }
    bool C(qsizetype k) const { return sınıf(k) & Ünsüz; }
    bool V(qsizetype k) const { return sınıf(k) & Ünlü; }

    // The syllable length that the tests fix at position i, or 0.
    qsizetype dene(qsizetype i) const {
        if (C(i) && V(i + 1)) {
            if (C(i + 2) && V(i + 3)) return 2;
            if (C(i + 2) && C(i + 3) && V(i + 4)) return 3;
            if (C(i + 2) && C(i + 3) && C(i + 4)) return 4;
            if (V(i + 2)) return 2;
            return 0;
        }
        if (C(i) && C(i + 1) && V(i + 2) && C(i + 3)) {
            if (V(i + 4)) return 3;
            if (C(i + 4)) return 4;
            return 0;
        }
        if (V(i) && C(i + 1)) {
            if (C(i + 2) && V(i + 3)) return 2;
            if (C(i + 2) && C(i + 3)) return 3;
            if (V(i + 2)) return 1;
        }
        return 0;
    }

    Bulgu tara(qsizetype start) const {
        Bulgu b;
        for (qsizetype i = start; i < L_; ++i) {
            uint8_t k = sınıf(i);
            if (k & Ayraç) {
                b.i = i;
                b.ayraç = true;
                return b;
            }
            if (qsizetype n = dene(i)) {
                b.i = i;
                b.n = n;
                return b;
            }
            if (k & Ünlü) b.sonÜnlü = i;
        }
        b.i = L_;
        return b;
    }

    QStringView s_;
    qsizetype L_;
};

}  // namespace

QString HeceleMetin(QStringView metin) {
    return Heceleyici(metin).çalıştır();
}

}  // namespace velnora::texttools
