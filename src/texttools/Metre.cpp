#include "texttools/Metre.h"

#include "texttools/Syllables.h"
#include "texttools/TurkishText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace velnora::texttools {

namespace {

enum : uint8_t { Harf = 1, Ünlü = 2 };

constexpr char16_t kTabloBoyu = 0x180;

constexpr std::array<uint8_t, kTabloBoyu> sınıfTablosu() {
    std::array<uint8_t, kTabloBoyu> t{};
    for (char16_t c = u'a'; c <= u'z'; ++c) t[c] = t[c - 32] = Harf;
    for (char16_t c = 0xC0; c < kTabloBoyu; ++c)
        if (c != 0xD7 && c != 0xF7) t[c] = Harf;   // Latin-1 and Latin Extended-A letters
    for (char16_t c = 0; c < kTabloBoyu; ++c)
        if (ünlüMü(c)) t[c] = Harf | Ünlü;
    return t;
}
constexpr auto kSınıf = sınıfTablosu();

uint8_t sınıf(char16_t c) {
    if (c < kTabloBoyu) return kSınıf[c];
    return QChar::isLetter(c) ? Harf : 0;
}
bool ünlü(char16_t c) { return c < kTabloBoyu && (kSınıf[c] & Ünlü); }

// Apostrophes join a word's parts ("Ankara'da"); they are not letters.
bool kesme(char16_t c) { return c == u'\'' || c == u'\u2019' || c == u'\u2018' || c == u'\u02BC'; }

// Rhymes compare sounds: case folded the Turkish way, and the circumflex
// only lengthens a vowel ("yâr" rhymes with "var").
char32_t sesi(char16_t c) {
    switch (c) {
    case u'â': case u'Â': return U'a';
    case u'î': case u'Î': return U'i';
    case u'û': case u'Û': return U'u';
    default: return tr::fold(c);
    }
}

constexpr uint64_t kFnvBaşı = 1469598103934665603ull;
uint64_t karıştır(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// Words from the end of a line kept for the rhyme: the last word and up to
// kEnUzunRedif words of redif after it.
constexpr int kEnUzunRedif = 3;
constexpr int kSonKelimeler = kEnUzunRedif + 1;

struct Dize {
    int hece = 0;
    uint64_t sınırlar = 0;   // bit k: a word boundary after k syllables
    int kelime = 0;          // words held in the arrays below (at most kSonKelimeler)
    // [0] is the last word. Hashes of the sounds: the whole word, and its
    // rhyme (last vowel and what follows; the whole word when it has no vowel).
    std::array<uint64_t, kSonKelimeler> kelimeÖzeti{};
    std::array<uint64_t, kSonKelimeler> uyakÖzeti{};
    // kelimeÖzeti[0..r] combined: the candidate redif of r + 1 words.
    std::array<uint64_t, kEnUzunRedif> redifÖzeti{};
    int atılan = 0;          // words set aside as redif
};

struct Aralık {
    qsizetype baş, son;
};

void kelimeÖzetle(QStringView s, Aralık k, uint64_t& kelimeÖzeti, uint64_t& uyakÖzeti) {
    qsizetype sonÜnlü = k.baş;
    uint64_t h = kFnvBaşı;
    for (qsizetype i = k.baş; i < k.son; ++i) {
        const char16_t c = s[i].unicode();
        if (kesme(c)) continue;
        if (ünlü(c)) sonÜnlü = i;
        h = karıştır(h, sesi(c));
    }
    kelimeÖzeti = h;
    uint64_t u = kFnvBaşı;
    for (qsizetype i = sonÜnlü; i < k.son; ++i)
        if (!kesme(s[i].unicode())) u = karıştır(u, sesi(s[i].unicode()));
    uyakÖzeti = u;
}

// One line: its syllables, its word boundaries and its last words. False
// when the line holds no letter.
bool dizeOku(QStringView s, Dize& d) {
    d = Dize{};
    std::array<Aralık, kSonKelimeler> son{};   // ring of the last words
    int toplam = 0;
    bool kelimede = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const uint8_t k = sınıf(c);
        if (k & Harf) {
            if (!kelimede) {
                if (toplam > 0 && d.hece > 0 && d.hece < 64) d.sınırlar |= uint64_t(1) << d.hece;
                son[size_t(toplam % kSonKelimeler)].baş = i;
                ++toplam;
                kelimede = true;
            }
            son[size_t((toplam - 1) % kSonKelimeler)].son = i + 1;
            if (k & Ünlü) ++d.hece;
        } else if (!(kelimede && kesme(c))) {
            kelimede = false;
        }
    }
    if (toplam == 0) return false;
    d.kelime = std::min(toplam, kSonKelimeler);
    for (int j = 0; j < d.kelime; ++j)
        kelimeÖzetle(s, son[size_t((toplam - 1 - j) % kSonKelimeler)], d.kelimeÖzeti[size_t(j)],
                     d.uyakÖzeti[size_t(j)]);
    uint64_t r = kFnvBaşı;
    for (int j = 0; j < kEnUzunRedif && j < d.kelime; ++j) d.redifÖzeti[size_t(j)] = r = karıştır(r, d.kelimeÖzeti[size_t(j)]);
    return true;
}

// Calls f(line) for every line; "\r\n", "\r", "\n" and U+2029 end a line.
template <typename F>
void herSatır(QStringView metin, F f) {
    qsizetype baş = 0;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const char16_t c = i < n ? metin[i].unicode() : u'\n';
        if (c != u'\n' && c != u'\r' && c != u'\u2029') continue;
        f(metin.sliced(baş, i - baş));
        if (c == u'\r' && i + 1 < n && metin[i + 1] == u'\n') ++i;
        baş = i + 1;
    }
}

// The verse lines of a poem and where its stanzas start.
struct Şiir {
    std::vector<Dize> dizeler;
    std::vector<size_t> kıtaBaşları;

    explicit Şiir(QStringView metin) {
        dizeler.reserve(32);
        kıtaBaşları.reserve(8);
        bool kıtaAçık = false;
        Dize d;
        herSatır(metin, [&](QStringView satır) {
            // Headings, dates and notes end a stanza as a blank line does.
            if (!dizeMi(satır) || !dizeOku(satır, d)) {
                kıtaAçık = false;
                return;
            }
            if (!kıtaAçık) kıtaBaşları.push_back(dizeler.size());
            kıtaAçık = true;
            dizeler.push_back(d);
        });
    }
    size_t kıtaSonu(size_t k) const { return k + 1 < kıtaBaşları.size() ? kıtaBaşları[k + 1] : dizeler.size(); }
};

// The known caesura splits of a measure, the commonest first.
std::vector<std::vector<int>> bilinenDuraklar(int hece) {
    switch (hece) {
    case 6: return {{3, 3}};
    case 7: return {{4, 3}, {3, 4}};
    case 8: return {{4, 4}, {5, 3}};
    case 9: return {{5, 4}, {4, 5}};
    case 10: return {{5, 5}, {6, 4}};
    case 11: return {{6, 5}, {4, 4, 3}};
    case 12: return {{6, 6}, {4, 4, 4}, {7, 5}};
    case 13: return {{7, 6}};
    case 14: return {{7, 7}};
    case 15: return {{8, 7}};
    case 16: return {{8, 8}};
    default:
        if (hece < 6 || hece >= 64) return {};
        return {{(hece + 1) / 2, hece / 2}};
    }
}

bool durakUyar(const Dize& d, const std::vector<int>& parçalar) {
    int kesim = 0;
    for (size_t i = 0; i + 1 < parçalar.size(); ++i) {
        kesim += parçalar[i];
        if (!((d.sınırlar >> kesim) & 1)) return false;
    }
    return true;
}

Ölçü ölçüBul(const Şiir& ş) {
    Ölçü ö;
    const auto& dz = ş.dizeler;
    if (dz.empty()) return ö;
    // Lines of kEnUzun syllables or more are prose, never a measure.
    constexpr int kEnUzun = 128;
    std::array<int, kEnUzun> sayılar{};
    for (const Dize& d : dz)
        if (d.hece < kEnUzun) ++sayılar[size_t(d.hece)];
    const auto enSık = std::max_element(sayılar.begin() + 1, sayılar.end());
    const int enÇok = *enSık, değer = int(enSık - sayılar.begin());
    if (enÇok * 3 < int(dz.size()) * 2) return ö;
    ö.hece = değer;
    int enİyi = 0;
    for (const auto& parçalar : bilinenDuraklar(değer)) {
        const int uyan = int(std::count_if(dz.begin(), dz.end(),
                                           [&](const Dize& d) { return d.hece == değer && durakUyar(d, parçalar); }));
        if (uyan > enİyi) enİyi = uyan, ö.duraklar = parçalar;
    }
    if (enİyi * 2 < enÇok) ö.duraklar.clear();
    return ö;
}

// Runs of equal keys: calls f(first, last) for each run of (key, line) pairs.
template <typename F>
void eşitGruplar(std::vector<std::pair<uint64_t, size_t>>& v, F f) {
    std::sort(v.begin(), v.end());
    for (size_t i = 0; i < v.size();) {
        size_t j = i;
        while (j < v.size() && v[j].first == v[i].first) ++j;
        f(i, j);
        i = j;
    }
}

// Sets the redifs aside: found stanza by stanza, then taken off every line
// of the poem that ends with one.
void redifleriAyır(Şiir& ş) {
    auto& dz = ş.dizeler;
    std::vector<std::pair<uint64_t, int>> redifler;   // (hash, words)
    std::vector<std::pair<uint64_t, size_t>> adaylar;
    for (size_t k = 0; k < ş.kıtaBaşları.size(); ++k) {
        for (int r = 0; r < kEnUzunRedif; ++r) {
            adaylar.clear();
            for (size_t i = ş.kıtaBaşları[k]; i < ş.kıtaSonu(k); ++i)
                if (dz[i].atılan == r && dz[i].kelime > r + 1) adaylar.push_back({dz[i].redifÖzeti[size_t(r)], i});
            eşitGruplar(adaylar, [&](size_t a, size_t b) {
                if (b - a < 2) return;
                for (size_t i = a; i < b; ++i) dz[adaylar[i].second].atılan = r + 1;
                redifler.push_back({adaylar[a].first, r + 1});
            });
        }
    }
    if (redifler.empty()) return;
    for (Dize& d : dz) {
        for (int n = std::min(kEnUzunRedif, d.kelime - 1); n > d.atılan; --n) {
            const std::pair<uint64_t, int> aranan{d.redifÖzeti[size_t(n - 1)], n};
            if (std::find(redifler.begin(), redifler.end(), aranan) != redifler.end()) {
                d.atılan = n;
                break;
            }
        }
    }
}

constexpr std::u16string_view kHarfler = u"abcdefghijklmnopqrstuvwyz";   // "x" marks an unrhymed line

QString düzenBul(Şiir& ş) {
    redifleriAyır(ş);
    const auto& dz = ş.dizeler;
    std::vector<std::pair<uint64_t, size_t>> anahtarlar;
    anahtarlar.reserve(dz.size());
    for (size_t i = 0; i < dz.size(); ++i) anahtarlar.push_back({dz[i].uyakÖzeti[size_t(dz[i].atılan)], i});
    // Group number of every line, or -1 when its ending is its own.
    std::vector<int> grup(dz.size(), -1);
    int gruplar = 0;
    eşitGruplar(anahtarlar, [&](size_t a, size_t b) {
        if (b - a < 2) return;
        for (size_t i = a; i < b; ++i) grup[anahtarlar[i].second] = gruplar;
        ++gruplar;
    });
    std::vector<int> harf(size_t(gruplar), -1);   // letter number of each group
    int verilen = 0;
    QString düzen;
    düzen.reserve(qsizetype(dz.size() + ş.kıtaBaşları.size()));
    for (size_t k = 0; k < ş.kıtaBaşları.size(); ++k) {
        if (k > 0) düzen += QLatin1Char(' ');
        for (size_t i = ş.kıtaBaşları[k]; i < ş.kıtaSonu(k); ++i) {
            if (grup[i] < 0) {
                düzen += QLatin1Char('x');
                continue;
            }
            int& n = harf[size_t(grup[i])];
            if (n < 0) n = verilen++;
            düzen += QChar(kHarfler[size_t(n) % kHarfler.size()]);
            if (n >= int(kHarfler.size())) düzen += QString::number(n / int(kHarfler.size()) + 1);
        }
    }
    return düzen;
}

// The suffix "-li" after a number, in the vowel harmony of its last spoken
// word: 7'li (yedi), 14'lü (dört), 16'lı (altı), 10'lu (on).
QString lıEki(int n) {
    static constexpr std::array<const char16_t*, 10> birler{u"", u"li", u"li", u"lü", u"lü", u"li", u"lı", u"li", u"li", u"lu"};
    static constexpr std::array<const char16_t*, 10> onlar{u"", u"lu", u"li", u"lu", u"lı", u"li", u"lı", u"li", u"li", u"lı"};
    const char16_t* ek = n % 10 ? birler[size_t(n % 10)] : (n / 10) % 10 ? onlar[size_t((n / 10) % 10)]
                                                          : (n / 100) % 10 ? u"lü" : u"li";
    return QString::fromUtf16(ek);
}

}  // namespace

int heceSayısı(QStringView girdi) {
    const tr::Birleşik dize(girdi);
    int n = 0;
    for (QChar c : dize.metin()) n += ünlü(c.unicode());
    return n;
}

std::vector<QStringView> satırlar(QStringView metin) {
    std::vector<QStringView> s;
    herSatır(metin, [&](QStringView satır) { s.push_back(satır); });
    return s;
}

std::vector<int> satırHeceleri(QStringView girdi) {
    const tr::Birleşik metin(girdi);
    std::vector<int> heceler;
    herSatır(metin.metin(), [&](QStringView satır) { heceler.push_back(heceSayısı(satır)); });
    return heceler;
}

// The poem is read composed (decomposed letters would part words); the
// composed text outlives every view of it.
Ölçü şiirÖlçüsü(QStringView metin) {
    const tr::Birleşik birleşik(metin);
    return ölçüBul(Şiir(birleşik.metin()));
}

QString uyakDüzeni(QStringView metin) {
    const tr::Birleşik birleşik(metin);
    Şiir ş(birleşik.metin());
    return düzenBul(ş);
}

ÖlçüVeUyak ölçüVeUyak(QStringView metin) {
    const tr::Birleşik birleşik(metin);
    Şiir ş(birleşik.metin());
    ÖlçüVeUyak ö;
    ö.ölçü = ölçüBul(ş);
    ö.uyakDüzeni = düzenBul(ş);
    return ö;
}

QString ölçüYazısı(const Ölçü& ö) {
    if (ö.serbest()) return QStringLiteral("Serbest ölçü");
    QString s = QString::number(ö.hece) + QLatin1Char('\'') + lıEki(ö.hece) + QStringLiteral(" hece ölçüsü");
    if (!ö.duraklar.empty()) {
        QStringList parçalar;
        for (int p : ö.duraklar) parçalar << QString::number(p);
        s += QStringLiteral(" (") + parçalar.join(QLatin1Char('+')) + QLatin1Char(')');
    }
    return s;
}

QString ölçüVeUyakYazısı(const ÖlçüVeUyak& ö) {
    if (ö.uyakDüzeni.isEmpty()) return {};
    return ölçüYazısı(ö.ölçü) + QStringLiteral(" · ") + ö.uyakDüzeni;
}

}  // namespace velnora::texttools
