#include "texttools/Syllables.h"

#include "texttools/Metre.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velnora::texttools {

namespace {

enum : uint8_t { Ünsüz = 1, Ünlü = 2 };

// The letter sets, compared by exact character. The vowels are those the
// metre counts, circumflexed ones included: poems write "hayâl", "Dünyâ".
constexpr std::u16string_view Ünsüzler = u"rtypğşlkjhgfdszcvbnmçRTYPĞŞLKJHGFDSZCVBNMÇ";

// Every member of the sets lies below U+0180.
constexpr char16_t kTabloBoyu = 0x180;

constexpr std::array<uint8_t, kTabloBoyu> sınıfTablosu() {
    std::array<uint8_t, kTabloBoyu> t{};
    for (char16_t c : Ünsüzler) t[c] = Ünsüz;
    for (char16_t c = 0; c < kTabloBoyu; ++c)
        if (ünlüMü(c)) t[c] = Ünlü;
    return t;
}
constexpr auto kSınıf = sınıfTablosu();

uint8_t sınıf(QChar c) {
    char16_t u = c.unicode();
    return u < kTabloBoyu ? kSınıf[u] : 0;
}

// Appends one word (a run of letters) cut into syllables. Every syllable
// holds one vowel: a cut falls before the consonant that precedes a vowel,
// or between two vowels that meet. So consonants before the first vowel stay
// with the first syllable ("stra-te-ji") and those after the last vowel with
// the last ("prens-ler"); of a cluster between two vowels only the last
// consonant opens the next syllable ("sport-men").
void heceleKelime(QStringView kelime, QString& out) {
    qsizetype parçaBaşı = 0;
    bool ünlüGeçti = false;
    for (qsizetype k = 0; k < kelime.size(); ++k) {
        if (sınıf(kelime[k]) != Ünlü) continue;
        if (ünlüGeçti) {
            const qsizetype kesim = sınıf(kelime[k - 1]) == Ünsüz ? k - 1 : k;
            out.append(kelime.mid(parçaBaşı, kesim - parçaBaşı));
            out.append(QLatin1Char('-'));
            parçaBaşı = kesim;
        }
        ünlüGeçti = true;
    }
    out.append(kelime.mid(parçaBaşı));
}

}  // namespace

QString HeceleMetin(QStringView metin) {
    QString out;
    out.reserve(metin.size() + metin.size() / 2);
    // Anything outside the letter sets (blanks, punctuation, digits, a
    // hyphen, brackets, "q", "w", "x") ends a word and passes through.
    qsizetype i = 0;
    while (i < metin.size()) {
        qsizetype j = i;
        while (j < metin.size() && sınıf(metin[j])) ++j;
        if (j > i) {
            heceleKelime(metin.mid(i, j - i), out);
            i = j;
        } else {
            out.append(metin[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace velnora::texttools
