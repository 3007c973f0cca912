// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/Metre.h"

#include "texttools/Syllables.h"
#include "texttools/TurkishText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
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

// Words from the end of a line kept for the rhyme: the last word and up to
// kEnUzunRedif words of redif after it.
constexpr int kEnUzunRedif = 3;
constexpr int kSonKelimeler = kEnUzunRedif + 1;

struct Aralık {
    qsizetype baş, son;
};

struct Kelime {
    QString ses;                  // the sounds: Turkish lower case, circumflex plain, no apostrophes
    std::vector<qsizetype> yer;   // where each sound is written in the line
};

// The part of a word that carries its rhyme, once a suffix that repeats
// after the rhyme is set aside.
struct Kök {
    int baş = 0, son = 0;   // the rhyme: ses[baş, son)
    QString anahtar;        // its sounds, a final consonant devoiced
    QString iskelet;        // the near-rhyme skeleton; empty when the word has none
    int yakınBaş = 0;       // where the near-rhyme starts: ses[yakınBaş, son)
};

struct Dize {
    int hece = 0;
    uint64_t sınırlar = 0;   // bit k: a word boundary after k syllables
    QStringView satır;
    int satırNo = 0;
    std::vector<Kelime> kelimeler;   // [0] is the last word; at most kSonKelimeler
    int atılan = 0;                  // words set aside as redif
    Kök kök;                         // of kelimeler[atılan]
    int kelime() const { return int(kelimeler.size()); }
};

bool ötümsüz(QChar c) { return QStringView(u"çfhkpsşt").contains(c); }
bool darÜnlü(QChar c) { return QStringView(u"ıiuü").contains(c); }
bool sesliMi(QChar c) { return ünlü(c.unicode()); }

// A final b, c, d, g is heard as p, ç, t, k: "yâd" rhymes with "feryat".
QChar sertleşmiş(QChar c) {
    switch (c.unicode()) {
    case u'b': return u'p';
    case u'c': return u'ç';
    case u'd': return u't';
    case u'g': return u'k';
    default: return c;
    }
}

// Suffixes that repeat after a rhyme rather than make one: the plural, the
// copula, the reported past, the present continuous and the locative ("göçenler" and "yiğitler" do
// not rhyme; "candır" rhymes with "an").
constexpr std::array<std::u16string_view, 19> kEkler{u"ler", u"lar", u"dır", u"dir", u"dur", u"dür", u"tır",
                                                    u"tir", u"tur", u"tür", u"mış", u"miş", u"muş", u"müş", u"yor",
                                                    u"da", u"de", u"ta", u"te"};
// Words written apart that lean on the word before: the clitic "da" and
// the question particle.
constexpr std::array<std::u16string_view, 6> kEklenenler{u"da", u"de", u"mı", u"mi", u"mu", u"mü"};

int ekleriAt(QStringView ses) {
    int son = int(ses.size());
    for (bool kesildi = true; kesildi;) {
        kesildi = false;
        for (std::u16string_view ek : kEkler) {
            const int kalan = son - int(ek.size());
            if (kalan < 2 || !ses.first(son).endsWith(QStringView(ek))) continue;
            const QStringView gövde = ses.first(kalan);
            if (std::none_of(gövde.begin(), gövde.end(), sesliMi)) continue;
            const QChar önceki = gövde.back();
            // The locative and the copula take d after voiced sounds and t
            // after voiceless ones; the locative after a vowel ("dünyada")
            // is left to the rhyme, as readers hear it.
            if (ek[0] == u't' && !ötümsüz(önceki)) continue;
            if (ek[0] == u'd' && ötümsüz(önceki)) continue;
            if (ek.size() == 2 && sesliMi(önceki)) continue;
            son = kalan;
            kesildi = true;
            break;
        }
    }
    return son;
}

Kök kökBul(const Kelime& k) {
    Kök kök;
    const QStringView ses = k.ses;
    kök.son = ekleriAt(ses);
    int sonÜnlü = kök.son - 1;
    while (sonÜnlü >= 0 && !sesliMi(ses[sonÜnlü])) --sonÜnlü;
    // A vowel-final word rhymes on at least its last syllable: "beni" and
    // "huri" do not rhyme.
    kök.baş = sonÜnlü < 0 ? 0 : sonÜnlü == kök.son - 1 && sonÜnlü > 0 ? sonÜnlü - 1 : sonÜnlü;
    kök.anahtar = ses.sliced(kök.baş, kök.son - kök.baş).toString();
    if (!kök.anahtar.isEmpty()) kök.anahtar.back() = sertleşmiş(kök.anahtar.back());
    // Folk near-rhyme: the same consonants after vowels of the same kind
    // (narrow ı i u ü, wide a e o ö), from the last vowel when two
    // consonants follow it ("dert", "kırk" do not), or else from the vowel
    // before it ("nakışlı", "kokuşlu"; "kirmani", "fermanı").
    if (sonÜnlü < 0) return kök;
    auto ünsüzler = [&](int baş) {
        return int(std::count_if(ses.begin() + baş, ses.begin() + kök.son, [](QChar c) { return !sesliMi(c); }));
    };
    int baş = sonÜnlü;
    if (ünsüzler(baş) < 2) {
        --baş;
        while (baş >= 0 && !sesliMi(ses[baş])) --baş;
        if (baş < 0 || ünsüzler(baş) < 1) return kök;
    }
    kök.yakınBaş = baş;
    for (int i = baş; i < kök.son; ++i)
        kök.iskelet += sesliMi(ses[i]) ? QChar(darÜnlü(ses[i]) ? u'I' : u'A') : i + 1 == kök.son ? sertleşmiş(ses[i]) : ses[i];
    return kök;
}

Kelime kelimeAl(QStringView s, Aralık a) {
    Kelime k;
    for (qsizetype i = a.baş; i < a.son; ++i) {
        const char16_t c = s[i].unicode();
        if (kesmeMi(c)) continue;
        k.ses += QChar(char16_t(sesi(c)));
        k.yer.push_back(i);
    }
    return k;
}

// One line: its syllables, its word boundaries and its last words. False
// when the line holds no letter.
bool dizeOku(QStringView s, Dize& d) {
    d = Dize{};
    d.satır = s;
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
        } else if (!(kelimede && kesmeMi(c))) {
            kelimede = false;
        }
    }
    if (toplam == 0) return false;
    const int n = std::min(toplam, kSonKelimeler);
    for (int j = 0; j < n; ++j) d.kelimeler.push_back(kelimeAl(s, son[size_t((toplam - 1 - j) % kSonKelimeler)]));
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
        int no = 0;
        herSatır(metin, [&](QStringView satır) {
            // Headings, dates and notes end a stanza as a blank line does.
            const bool dize = dizeMi(satır) && dizeOku(satır, d);
            d.satırNo = no++;
            if (!dize) {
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

Ölçü ölçüBul(const Şiir& ş, std::vector<AruzDizesi>* aruzDizeleri = nullptr) {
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
    std::vector<QStringView> satırlar;
    std::vector<int> numaralar;
    satırlar.reserve(dz.size());
    numaralar.reserve(dz.size());
    for (const Dize& d : dz) {
        satırlar.push_back(d.satır);
        numaralar.push_back(d.satırNo);
    }
    Aruz aruz = aruzBul(satırlar, numaralar, değer, double(enÇok) / double(dz.size()));
    ö.aruz = aruz.kalıp;
    if (aruzDizeleri) *aruzDizeleri = std::move(aruz.dizeler);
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

// The parts of the poem a redif is looked for in: its stanzas, or the
// whole poem when it is written in couplets (a gazel's redif ends the
// second line of every couplet, never two lines of one).
std::vector<Aralık> redifBirimleri(const Şiir& ş) {
    std::vector<Aralık> birimler;
    bool beyitler = ş.kıtaBaşları.size() > 1;
    for (size_t k = 0; k < ş.kıtaBaşları.size(); ++k) {
        birimler.push_back({qsizetype(ş.kıtaBaşları[k]), qsizetype(ş.kıtaSonu(k))});
        beyitler = beyitler && ş.kıtaSonu(k) - ş.kıtaBaşları[k] <= 2;
    }
    if (beyitler) return {{0, qsizetype(ş.dizeler.size())}};
    return birimler;
}

QString sonKelimeler(const Dize& d, int n) {
    QString s;
    for (int j = n - 1; j >= 0; --j) s += d.kelimeler[size_t(j)].ses + QLatin1Char(' ');
    return s;
}

bool uyuşur(const Kök& a, const Kök& b) {
    return a.anahtar == b.anahtar || (!a.iskelet.isEmpty() && a.iskelet == b.iskelet);
}

// Sets the redifs aside. A redif is a group of last words that ends
// several lines of a stanza after words that differ and rhyme; a line of
// another stanza ending in it sets it aside only when the words before it
// rhyme as they do (a koşma's last lines take up the first stanza's
// rhyme with its redif). A word repeated at the ends of lines whose words
// before it do not rhyme is the rhyme itself, and a repeated line (a
// refrain) rhymes with itself.
void redifleriAyır(Şiir& ş) {
    auto& dz = ş.dizeler;
    std::map<QString, std::vector<QString>> redifler;   // redif → the rhymes before it
    for (const Aralık& b : redifBirimleri(ş)) {
        for (int n = kEnUzunRedif; n >= 1; --n) {
            std::map<QString, std::vector<size_t>> gruplar;
            for (auto i = size_t(b.baş); i < size_t(b.son); ++i)
                if (dz[i].atılan == 0 && dz[i].kelime() > n) gruplar[sonKelimeler(dz[i], n)].push_back(i);
            for (const auto& [redif, satırlar] : gruplar) {
                if (satırlar.size() < 2) continue;
                std::vector<Kök> kökler;
                bool farklı = false, uyaklı = false;
                for (size_t i : satırlar) {
                    const Kelime& önceki = dz[i].kelimeler[size_t(n)];
                    farklı = farklı || önceki.ses != dz[satırlar[0]].kelimeler[size_t(n)].ses;
                    Kök k = kökBul(önceki);
                    for (const Kök& öbürü : kökler) uyaklı = uyaklı || uyuşur(k, öbürü);
                    kökler.push_back(std::move(k));
                }
                if (!farklı || !uyaklı) continue;
                for (size_t i : satırlar) dz[i].atılan = n;
                auto& uyaklar = redifler[redif];
                for (const Kök& k : kökler) uyaklar.push_back(k.anahtar);
            }
        }
    }
    for (Dize& d : dz) {
        for (int n = std::min(kEnUzunRedif, d.kelime() - 1); n >= 1 && d.atılan == 0; --n) {
            const auto r = redifler.find(sonKelimeler(d, n));
            if (r == redifler.end()) continue;
            const QString anahtar = kökBul(d.kelimeler[size_t(n)]).anahtar;
            if (std::find(r->second.begin(), r->second.end(), anahtar) != r->second.end()) d.atılan = n;
        }
        // "da" and the question particle written apart are a suffix, not a rhyme.
        const QStringView son = d.kelimeler[size_t(d.atılan)].ses;
        if (d.atılan + 1 < d.kelime() &&
            std::any_of(kEklenenler.begin(), kEklenenler.end(), [&](std::u16string_view e) { return son == QStringView(e); }))
            ++d.atılan;
        d.kök = kökBul(d.kelimeler[size_t(d.atılan)]);
    }
}

constexpr std::u16string_view kHarfler = u"abcdefghijklmnopqrstuvwyz";   // "x" marks an unrhymed line

QString harfi(int n) {
    QString h(QChar(kHarfler[size_t(n) % kHarfler.size()]));
    if (n >= int(kHarfler.size())) h += QString::number(n / int(kHarfler.size()) + 1);
    return h;
}

struct Düzen {
    QString yazı;
    std::vector<DizeUyağı> dizeler;
};

Düzen düzenBul(Şiir& ş) {
    redifleriAyır(ş);
    const auto& dz = ş.dizeler;
    // Lines of one rhyme share a root; a line's root is itself when its
    // ending is its own.
    std::vector<size_t> kök(dz.size());
    for (size_t i = 0; i < dz.size(); ++i) kök[i] = i;
    auto kökü = [&](size_t i) {
        while (kök[i] != i) i = kök[i] = kök[kök[i]];
        return i;
    };
    std::map<QString, std::vector<size_t>> tam;
    for (size_t i = 0; i < dz.size(); ++i) tam[dz[i].kök.anahtar].push_back(i);
    for (const auto& [anahtar, satırlar] : tam)
        for (size_t i : satırlar) kök[i] = satırlar[0];
    // A line no other line rhymes with fully takes a near-rhyme in its
    // stanza.
    std::vector<bool> yakın(dz.size(), false);
    for (const Aralık& b : redifBirimleri(ş)) {
        for (auto i = size_t(b.baş); i < size_t(b.son); ++i) {
            if (tam[dz[i].kök.anahtar].size() > 1 || dz[i].kök.iskelet.isEmpty()) continue;
            for (auto j = size_t(b.baş); j < size_t(b.son); ++j) {
                if (j == i || dz[j].kök.iskelet != dz[i].kök.iskelet) continue;
                kök[kökü(i)] = kökü(j);
                yakın[i] = true;
                if (tam[dz[j].kök.anahtar].size() == 1) yakın[j] = true;
                break;
            }
        }
    }
    std::map<size_t, int> boy, harf;
    for (size_t i = 0; i < dz.size(); ++i) ++boy[kökü(i)];
    Düzen d;
    d.dizeler.reserve(dz.size());
    int verilen = 0;
    for (size_t k = 0; k < ş.kıtaBaşları.size(); ++k) {
        if (k > 0) d.yazı += QLatin1Char(' ');
        for (size_t i = ş.kıtaBaşları[k]; i < ş.kıtaSonu(k); ++i) {
            const Dize& z = dz[i];
            DizeUyağı u;
            u.satır = z.satırNo;
            const Kelime& w = z.kelimeler[size_t(z.atılan)];
            const size_t r = kökü(i);
            const qsizetype baş = w.yer[size_t(yakın[i] && boy[r] > 1 ? z.kök.yakınBaş : z.kök.baş)];
            const qsizetype son = w.yer[size_t(z.kök.son - 1)] + 1;
            u.uyak = z.satır.sliced(baş, son - baş).toString();
            u.redif = z.satır.sliced(son, z.kelimeler[0].yer.back() + 1 - son).trimmed().toString();
            if (boy[r] < 2) {
                u.harf = QStringLiteral("x");
            } else {
                const auto h = harf.try_emplace(r, verilen);
                if (h.second) ++verilen;
                u.harf = harfi(h.first->second);
                u.yakın = yakın[i];
            }
            d.yazı += u.harf;
            d.dizeler.push_back(std::move(u));
        }
    }
    return d;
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

QStringView sonHarfeKadar(QStringView dize) {
    qsizetype son = dize.size();
    while (son > 0 && !(sınıf(dize[son - 1].unicode()) & Harf)) --son;
    return dize.first(son);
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
    return düzenBul(ş).yazı;
}

ÖlçüVeUyak ölçüVeUyak(QStringView metin) {
    const tr::Birleşik birleşik(metin);
    Şiir ş(birleşik.metin());
    ÖlçüVeUyak ö;
    ö.ölçü = ölçüBul(ş, &ö.aruz);
    Düzen d = düzenBul(ş);
    ö.uyakDüzeni = std::move(d.yazı);
    ö.dizeler = std::move(d.dizeler);
    return ö;
}

bool ArananÖlçü::uyar(const Ölçü& ö) const {
    switch (tür) {
    case Tür::Hece: return ö.heceMi() && ö.hece == değer;
    case Tür::Serbest: return ö.serbest();
    case Tür::Aruz: return ö.aruzMu();
    case Tür::Kalıp: return ö.aruz == değer;
    }
    return false;
}

std::optional<ArananÖlçü> arananÖlçü(QStringView yazı) {
    using Tür = ArananÖlçü::Tür;
    const QString t = tr::fold(yazı.trimmed());
    if (t == u"serbest") return ArananÖlçü{Tür::Serbest, 0};
    if (t == u"aruz") return ArananÖlçü{Tür::Aruz, 0};
    bool sayı = false;
    const int hece = t.toInt(&sayı);
    if (sayı) {
        if (hece < 0) return std::nullopt;
        return ArananÖlçü{hece == 0 ? Tür::Serbest : Tür::Hece, hece};
    }
    const int k = kalıpBul(yazı);
    if (k < 0) return std::nullopt;
    return ArananÖlçü{Tür::Kalıp, k};
}

QString ölçüYazısı(const Ölçü& ö) {
    if (ö.aruzMu()) return QStringLiteral("Aruz: ") + kalıplar()[size_t(ö.aruz)].ayaklar;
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
