// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/Aruz.h"

#include "texttools/Metre.h"
#include "texttools/TurkishText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

namespace velnora::texttools {

// The word list's text, built in from data/aruz/uzun-unluler.txt.
extern const char kUzunÜnlülerMetni[];

namespace {

// A line of more syllables than this is no line of any kalıp; with its
// medds a reading stays within the 32 bits of its masks.
constexpr int kEnÇokHece = 28;
// Overlong syllables tried as long and short, from the line's start.
constexpr int kEnÇokMedd = 3;
static_assert(kEnÇokHece + kEnÇokMedd <= 32);

struct Ayak {
    std::u16string_view ad;
    std::u16string_view tartı;
};

// The feet, as they are written in the kalıplar below.
constexpr std::array<Ayak, 17> kAyaklar{{
    {u"Mefâîlün", u".---"},  {u"Mefâîlü", u".--."},  {u"Mef'ûlü", u"--."},    {u"Mef'ûlün", u"---"},
    {u"Feûlün", u".--"},     {u"Feûlü", u".-."},     {u"Feûl", u".-"},        {u"Fâilâtün", u"-.--"},
    {u"Fâilâtü", u"-.-."},   {u"Fâilün", u"-.-"},    {u"Feilâtün", u"..--"},  {u"Feilün", u"..-"},
    {u"Fa'lün", u"--"},      {u"Mefâilün", u".-.-"}, {u"Müstef'ilün", u"--.-"}, {u"Müfteilün", u"-..-"},
    {u"Mütefâilün", u"..-.-"},
}};

struct KalıpYazısı {
    const char16_t* ad;
    const char16_t* ayaklar;
};

// The kalıplar of Turkish poetry, the commonest first: a poem whose lines fit
// two equally well takes the first.
constexpr KalıpYazısı kKalıplar[] = {
    {u"Remel-i müsemmen-i mahzûf", u"Fâilâtün Fâilâtün Fâilâtün Fâilün"},
    {u"Hezec-i müsemmen-i ahreb-i mekfûf-ı mahzûf", u"Mef'ûlü Mefâîlü Mefâîlü Feûlün"},
    {u"Müctes-i müsemmen-i mahbûn-ı mahzûf", u"Mefâilün Feilâtün Mefâilün Feilün"},
    {u"Remel-i müsemmen-i mahbûn-ı mahzûf", u"Feilâtün Feilâtün Feilâtün Feilün"},
    {u"Hezec-i müsemmen-i sâlim", u"Mefâîlün Mefâîlün Mefâîlün Mefâîlün"},
    {u"Muzâri-i müsemmen-i ahreb-i mekfûf-ı mahzûf", u"Mef'ûlü Fâilâtü Mefâîlü Fâilün"},
    {u"Hezec-i müsemmen-i ahreb", u"Mef'ûlü Mefâîlün Mef'ûlü Mefâîlün"},
    {u"Remel-i müseddes-i mahzûf", u"Fâilâtün Fâilâtün Fâilün"},
    {u"Hafîf-i müseddes-i mahbûn-ı mahzûf", u"Fâilâtün Mefâilün Feilün"},
    {u"Müctes-i müseddes-i mahbûn-ı mahzûf", u"Mefâilün Feilâtün Feilün"},
    {u"Hezec-i müseddes-i mahzûf", u"Mefâîlün Mefâîlün Feûlün"},
    {u"Hezec-i müseddes-i ahreb-i mekbûz-ı mahzûf", u"Mef'ûlü Mefâilün Feûlün"},
    {u"Hezec-i müseddes-i ahreb-i mekfûf-ı mahzûf", u"Mef'ûlü Mefâîlü Feûlün"},
    {u"Recez-i müsemmen-i sâlim", u"Müstef'ilün Müstef'ilün Müstef'ilün Müstef'ilün"},
    {u"Muzâri-i müsemmen-i ahreb", u"Mef'ûlü Fâilâtün Mef'ûlü Fâilâtün"},
    {u"Mütekârib-i müsemmen-i mahzûf", u"Feûlün Feûlün Feûlün Feûl"},
    {u"Remel-i müsemmen-i sâlim", u"Fâilâtün Fâilâtün Fâilâtün Fâilâtün"},
    {u"Recez-i müsemmen-i matvî-i mahbûn", u"Müfteilün Mefâilün Müfteilün Mefâilün"},
    {u"Recez-i müsemmen-i mahbûn", u"Mefâilün Mefâilün Mefâilün Mefâilün"},
    {u"Serî-i müseddes-i matvî-i mevkûf", u"Müfteilün Müfteilün Fâilün"},
    {u"Münserih-i müsemmen-i matvî-i mevkûf", u"Müfteilün Fâilün Müfteilün Fâilün"},
    {u"Kâmil-i müsemmen-i sâlim", u"Mütefâilün Mütefâilün Mütefâilün Mütefâilün"},
};

std::u16string_view ayakTartısı(QStringView ad) {
    for (const Ayak& a : kAyaklar)
        if (QStringView(a.ad) == ad) return a.tartı;
    return {};
}

// One way a kalıp is read: its marks as bits (bit i: syllable i long), the
// syllables either weight may take (the last; the first in a kalıp that
// opens with Feilâtün), and whether its close is Fa'lün for Feilün.
struct Varyant {
    int kalıp = 0;
    int n = 0;
    uint32_t uzun = 0;
    uint32_t serbest = 0;
    bool falün = false;
};

struct Tablo {
    std::vector<Kalıp> kalıplar;
    std::array<std::vector<Varyant>, kEnÇokHece + 2> boyaGöre;   // by syllable count
};

uint32_t bitler(QStringView tartı) {
    uint32_t b = 0;
    for (qsizetype i = 0; i < tartı.size(); ++i)
        if (tartı[i] == u'-') b |= uint32_t(1) << i;
    return b;
}

const Tablo& tablo() {
    static const Tablo t = [] {
        Tablo t;
        for (const KalıpYazısı& y : kKalıplar) {
            const QString ayaklar = QString::fromUtf16(y.ayaklar);
            const QStringList parçalar = ayaklar.split(QLatin1Char(' '));
            QString tartı;
            for (const QString& p : parçalar) tartı += QStringView(ayakTartısı(p));
            const int k = int(t.kalıplar.size());
            t.kalıplar.push_back({QString::fromUtf16(y.ad), ayaklar, tartı});
            // The opening Feilâtün is read Fâilâtün as often, and in the
            // kalıplar of the mahbûn family the opening Fâilâtün Feilâtün.
            const bool mahbûn = ayaklar.contains(u"Mefâilün") || ayaklar.contains(u"Feilâtün");
            const bool açılışSerbest =
                parçalar.front() == u"Feilâtün" || (parçalar.front() == u"Fâilâtün" && mahbûn);
            Varyant v{k, int(tartı.size()), bitler(tartı), açılışSerbest ? 1u : 0u, false};
            t.boyaGöre[size_t(v.n)].push_back(v);
            if (parçalar.back() == u"Feilün") {   // the close read Fa'lün: "..-" → "--"
                const QString kısa = tartı.chopped(3) + QStringLiteral("--");
                t.boyaGöre[size_t(kısa.size())].push_back({k, int(kısa.size()), bitler(kısa), v.serbest, true});
            }
        }
        return t;
    }();
    return t;
}

// The word list as a trie over folded letters, the circumflexes plain; a
// word's node holds which of its vowels are long.
struct Düğüm {
    std::vector<std::pair<char16_t, int>> çocuklar;
    int uzunlar = -1;   // bit k: the word's k-th vowel is long; -1: no word ends here
    int heceler = 0;
};

char16_t düz(char16_t c) {
    switch (c) {
    case u'â': return u'a';
    case u'î': return u'i';
    case u'û': return u'u';
    default: return c;
    }
}
bool düzeltmeli(char16_t c) { return c == u'â' || c == u'î' || c == u'û'; }

const std::vector<Düğüm>& sözlük() {
    static const std::vector<Düğüm> s = [] {
        std::vector<Düğüm> d(1);
        const QString metin = QString::fromUtf8(kUzunÜnlülerMetni);
        for (QStringView satır : QStringView(metin).split(u'\n')) {
            satır = satır.trimmed();
            if (satır.isEmpty() || satır.startsWith(u'#')) continue;
            const QStringView kelime = satır.first(satır.indexOf(u'\t') < 0 ? satır.size() : satır.indexOf(u'\t'));
            int düğüm = 0, hece = 0, uzunlar = 0;
            for (QChar q : kelime) {
                const char16_t c = char16_t(tr::fold(q.unicode()));
                if (ünlüMü(c)) {
                    if (düzeltmeli(c)) uzunlar |= 1 << hece;
                    ++hece;
                }
                const char16_t h = düz(c);
                const auto& ç = d[size_t(düğüm)].çocuklar;
                const auto it = std::find_if(ç.begin(), ç.end(), [h](const auto& p) { return p.first == h; });
                if (it != ç.end()) {
                    düğüm = it->second;
                } else {
                    d[size_t(düğüm)].çocuklar.push_back({h, int(d.size())});
                    düğüm = int(d.size());
                    d.emplace_back();
                }
            }
            d[size_t(düğüm)].uzunlar = uzunlar;
            d[size_t(düğüm)].heceler = hece;
        }
        return d;
    }();
    return s;
}

// What may follow a word of one syllable from the list for the word to be
// that word ("cânı", "yârdan"); a longer one takes any ending. Without this
// "yarın" (tomorrow) would be read as "yârın".
constexpr std::u16string_view kKısaEkler[] = {
    u"ı", u"i", u"u", u"ü", u"a", u"e", u"ım", u"im", u"um", u"üm", u"ın", u"in", u"un", u"ün",
    u"da", u"de", u"dan", u"den", u"ta", u"te", u"tan", u"ten", u"la", u"le", u"lar", u"ler",
    u"ları", u"leri", u"sız", u"siz", u"lı", u"li", u"dır", u"dir", u"ımı", u"imi", u"ımız", u"imiz",
    u"ına", u"ine", u"ını", u"ini", u"ında", u"inde", u"ından", u"inden", u"ıma", u"ime", u"la", u"le",
};

// Turkish words that a word of the list with a suffix would be taken for:
// "yarın" is tomorrow far more often than the beloved's.
constexpr std::u16string_view kTürkçeKelimeler[] = {u"yarın", u"yara", u"yaram", u"yaran", u"yarası", u"yarım"};

// One word of a line: its letters, folded, circumflexes plain.
struct Kelime {
    std::array<char16_t, 48> harf{};
    std::array<bool, 48> uzun{};     // the letter is a long vowel
    std::array<bool, 48> duvar{};    // a glottal-stop apostrophe stands before the letter
    std::array<int, 48> yer{};       // where the letter is written in the line
    int n = 0;
    bool tiredenSonra = false;       // written after a hyphen: "dil-i", "bî-vefâ"
};

// The long vowels the word list gives the word.
void sözlüğeBak(Kelime& k) {
    const auto& s = sözlük();
    int düğüm = 0, bulunan = -1, boy = 0;
    for (int i = 0; i < k.n; ++i) {
        const auto& ç = s[size_t(düğüm)].çocuklar;
        const auto it = std::find_if(ç.begin(), ç.end(), [c = k.harf[size_t(i)]](const auto& p) { return p.first == c; });
        if (it == ç.end()) break;
        düğüm = it->second;
        if (s[size_t(düğüm)].uzunlar >= 0) bulunan = düğüm, boy = i + 1;
    }
    if (bulunan < 0) return;
    const Düğüm& d = s[size_t(bulunan)];
    if (d.heceler <= 1 && boy < k.n) {
        const std::u16string_view kalan(k.harf.data() + boy, size_t(k.n - boy));
        if (std::find(std::begin(kKısaEkler), std::end(kKısaEkler), kalan) == std::end(kKısaEkler)) return;
        const std::u16string_view kelime(k.harf.data(), size_t(k.n));
        if (std::find(std::begin(kTürkçeKelimeler), std::end(kTürkçeKelimeler), kelime) != std::end(kTürkçeKelimeler)) return;
    }
    for (int i = 0, hece = 0; i < k.n && hece < d.heceler; ++i) {
        if (!ünlüMü(k.harf[size_t(i)])) continue;
        if ((d.uzunlar >> hece) & 1) k.uzun[size_t(i)] = true;
        ++hece;
    }
}

struct Hece {
    bool uzun = false;
    bool ulamalı = false;   // a closed word end before a vowel: ulama may open it
    bool medd = false;      // overlong before a consonant: may be read long and short
    int yer = 0;            // where its vowel is written in the line
    int meddYeri = 0;       // where the consonant after the vowel is
    bool serbest = false;   // the izafet's vowel ("dil-i") or the "u" of "derd ü gam": either weight
};

// The syllables of a line, by spelling and the word list. False when the
// line has more syllables than any kalıp.
bool heceler(QStringView dize, std::vector<Hece>& çıktı) {
    çıktı.clear();
    Kelime kelime;
    bool önceki = false;             // a word before this one on the line
    int öncekiSonHece = -1, öncekiSonÜnsüz = 0;
    bool öncekiSonUzunÜnlü = false;

    auto kelimeBitir = [&](Kelime& k) -> bool {
        if (k.n == 0) return true;
        sözlüğeBak(k);
        const bool ünlüyleBaşlar = ünlüMü(k.harf[0]);
        if (önceki && öncekiSonHece >= 0) {
            Hece& h = çıktı[size_t(öncekiSonHece)];
            if (ünlüyleBaşlar) h.ulamalı = öncekiSonÜnsüz == 1 && !öncekiSonUzunÜnlü;
            else h.medd = öncekiSonÜnsüz >= 2 || (öncekiSonUzunÜnlü && öncekiSonÜnsüz >= 1);
        }
        std::array<int, 48> ünlüler{};
        int m = 0;
        for (int i = 0; i < k.n; ++i)
            if (ünlüMü(k.harf[size_t(i)])) ünlüler[size_t(m++)] = i;
        if (m == 0) return true;   // "psst", "hmm": no syllable
        for (int j = 0; j < m; ++j) {
            if (int(çıktı.size()) >= kEnÇokHece) return false;
            const int v = ünlüler[size_t(j)];
            const int son = j + 1 < m ? ünlüler[size_t(j + 1)] : k.n;
            const int ünsüz = son - v - 1;
            bool kapalı = j + 1 < m ? ünsüz >= 2 : ünsüz >= 1;
            if (j + 1 < m && ünsüz == 1 && k.duvar[size_t(son - 1)]) kapalı = true;
            if (j + 1 < m && ünsüz == 1 && k.duvar[size_t(son)]) kapalı = true;
            const bool uzunÜnlü = k.uzun[size_t(v)];
            // Within a word a syllable is overlong before three consonants
            // ("eşkden", "dostlar") or with a long vowel before two ("cânlar").
            const bool içMedd = j + 1 < m && (ünsüz >= 3 || (uzunÜnlü && ünsüz >= 2));
            // The izafet's vowel and the "u, ü" that joins two words are
            // read short or long as the metre needs, without licence.
            const bool bağ = m == 1 && (k.n == 1 || (k.n == 2 && k.harf[0] == u'y')) &&
                             (k.tiredenSonra || (k.n == 1 && (k.harf[0] == u'u' || k.harf[0] == u'ü')));
            çıktı.push_back({kapalı || uzunÜnlü, false, içMedd, k.yer[size_t(v)], k.yer[size_t(std::min(v + 1, k.n - 1))], bağ});
            if (j + 1 == m) {
                öncekiSonHece = int(çıktı.size()) - 1;
                öncekiSonÜnsüz = ünsüz;
                öncekiSonUzunÜnlü = uzunÜnlü;
            }
        }
        önceki = true;
        return true;
    };

    Kelime* k = &kelime;
    bool küçükBaşlar = true;
    for (qsizetype i = 0; i <= dize.size(); ++i) {
        const char16_t c = i < dize.size() ? dize[i].unicode() : u' ';
        if (QChar::isLetter(c)) {
            if (k->n == 0) {
                küçükBaşlar = !QChar::isUpper(c);
                k->tiredenSonra = i > 0 && (dize[i - 1] == u'-' || dize[i - 1] == u'\u2010');
            }
            if (k->n >= int(k->harf.size())) return false;
            const char16_t f = char16_t(tr::fold(c));
            k->harf[size_t(k->n)] = düz(f);
            k->yer[size_t(k->n)] = int(i);
            k->uzun[size_t(k->n)] = düzeltmeli(f);
            ++k->n;
            continue;
        }
        // An apostrophe inside a word: a name's suffix follows it ("Leylâ'yı")
        // and the syllables run on; in a common word it is a glottal stop
        // that closes the syllable before it ("san'at").
        if (kesmeMi(c) && k->n > 0 && i + 1 < dize.size() && dize[i + 1].isLetter()) {
            if (küçükBaşlar && k->n < int(k->duvar.size())) k->duvar[size_t(k->n)] = true;
            continue;
        }
        if (k->n == 0) continue;
        if (!kelimeBitir(*k)) return false;
        kelime = Kelime{};
    }
    return !çıktı.empty();
}

// A line as it may be read: bit i of each mask is syllable i.
struct Okuma {
    int n = 0;
    uint32_t uzun = 0;
    uint32_t ulamalı = 0;
    uint32_t serbest = 0;
    uint32_t medd = 0;   // the short half of an overlong syllable read as two
    int meddler = 0;
};

// Every reading of the line: each of its first kEnÇokMedd overlong
// syllables read as one long or as long and short.
int okumalar(const std::vector<Hece>& h, std::array<Okuma, 1 << kEnÇokMedd>& çıktı) {
    std::array<int, kEnÇokMedd> meddYeri{};
    int meddSayısı = 0;
    for (int i = 0; i + 1 < int(h.size()) && meddSayısı < kEnÇokMedd; ++i)
        if (h[size_t(i)].medd) meddYeri[size_t(meddSayısı++)] = i;
    const int sayı = 1 << meddSayısı;
    for (int s = 0; s < sayı; ++s) {
        Okuma o;
        int j = 0;
        for (int i = 0; i < int(h.size()); ++i) {
            if (h[size_t(i)].uzun) o.uzun |= uint32_t(1) << j;
            if (h[size_t(i)].ulamalı) o.ulamalı |= uint32_t(1) << j;
            if (h[size_t(i)].serbest) o.serbest |= uint32_t(1) << j;
            ++j;
            for (int m = 0; m < meddSayısı; ++m)
                if (meddYeri[size_t(m)] == i && ((s >> m) & 1)) {
                    o.medd |= uint32_t(1) << j;
                    ++j;
                    ++o.meddler;
                }
        }
        o.n = j;
        çıktı[size_t(s)] = o;
    }
    return sayı;
}

// How a reading fits a kalıp's variant of the same length.
struct Uyum {
    int imâle = 0, zihaf = 0;
    int bedel = 0;   // imâle 2, zihaf 4, each medd 1: the lower the better
    int ruhsat() const { return imâle + zihaf; }
};

struct Maskeler {
    uint32_t imâle, zihaf, ulama;
};

Maskeler maskeler(const Okuma& o, const Varyant& v) {
    const uint32_t serbest = v.serbest | o.serbest | (uint32_t(1) << (v.n - 1));
    const uint32_t kısaOkunan = o.uzun & ~v.uzun & ~serbest;
    return {v.uzun & ~o.uzun & ~serbest, kısaOkunan & ~o.ulamalı, kısaOkunan & o.ulamalı};
}

Uyum uyum(const Okuma& o, const Varyant& v) {
    const Maskeler m = maskeler(o, v);
    Uyum u;
    u.imâle = std::popcount(m.imâle);
    u.zihaf = std::popcount(m.zihaf);
    u.bedel = 2 * u.imâle + 4 * u.zihaf + o.meddler;
    return u;
}

// A line fits when it takes at most one zihaf and few licences in all: one
// in a short line, up to three in a long one, where a chance fit is rarer.
bool uyar(const Uyum& u, int n) {
    const int sınır = n >= 14 ? 3 : n >= 11 ? 2 : 1;
    return u.zihaf <= 1 && u.ruhsat() <= sınır;
}

struct EnİyiOkuma {
    bool var = false;
    Uyum uyum;
    Okuma okuma;
    const Varyant* varyant = nullptr;
};

QString tartıYazısı(uint32_t uzun, int n) {
    QString s(n, u'.');
    for (int i = 0; i < n; ++i)
        if ((uzun >> i) & 1) s[i] = u'-';
    return s;
}

// The marks by spelling alone.
QString yazımTartısı(const std::vector<Hece>& h) {
    uint32_t uzun = 0;
    for (size_t i = 0; i < h.size(); ++i)
        if (h[i].uzun) uzun |= uint32_t(1) << i;
    return tartıYazısı(uzun, int(h.size()));
}

AruzDizesi dizeYazısı(const EnİyiOkuma& e, const std::vector<Hece>& h) {
    AruzDizesi d;
    d.uyar = e.var && uyar(e.uyum, e.okuma.n);
    if (!d.uyar) {
        d.tartı = yazımTartısı(h);
        for (const Hece& x : h) d.yerler.push_back(x.yer);
        return d;
    }
    const Okuma& o = e.okuma;
    const Varyant& v = *e.varyant;
    // As read: the kalıp's marks, the free opening as the line has it.
    const uint32_t okunan = (v.uzun & ~v.serbest) | (o.uzun & v.serbest);
    d.tartı = tartıYazısı(okunan, o.n);
    const Maskeler m = maskeler(o, v);
    for (int i = 0, j = 0; i < o.n; ++i) {
        if (o.medd & (uint32_t(1) << i)) d.yerler.push_back(h[size_t(j - 1)].meddYeri);
        else d.yerler.push_back(h[size_t(j++)].yer);
        const uint32_t b = uint32_t(1) << i;
        if (m.ulama & b) d.ruhsatlar << QStringLiteral("ulama");
        if (m.imâle & b) d.ruhsatlar << QStringLiteral("imâle");
        if (m.zihaf & b) d.ruhsatlar << QStringLiteral("zihaf");
        if (o.medd & b) d.ruhsatlar << QStringLiteral("medd");
    }
    if ((v.serbest & 1) && ((o.uzun ^ v.uzun) & 1))
        d.ruhsatlar.prepend((o.uzun & 1) ? QStringLiteral("Fâilâtün") : QStringLiteral("Feilâtün"));
    if (v.falün) d.ruhsatlar << QStringLiteral("Fa'lün");
    return d;
}

// The best reading of a line in one kalıp.
EnİyiOkuma enİyisi(const std::array<Okuma, 1 << kEnÇokMedd>& o, int sayı, int kalıp) {
    EnİyiOkuma e;
    const Tablo& t = tablo();
    for (int r = 0; r < sayı; ++r) {
        if (o[size_t(r)].n > kEnÇokHece + 1) continue;
        for (const Varyant& v : t.boyaGöre[size_t(o[size_t(r)].n)]) {
            if (v.kalıp != kalıp) continue;
            // A reading that fits comes before one that does not.
            const Uyum u = uyum(o[size_t(r)], v);
            const bool daha = !e.var || std::pair(!uyar(u, v.n), u.bedel) < std::pair(!uyar(e.uyum, v.n), e.uyum.bedel);
            if (daha) e = {true, u, o[size_t(r)], &v};
        }
    }
    return e;
}

// A kalıp as typed on any keyboard: case, circumflexes, apostrophes and the
// Turkish letters aside ("mefulu" is "Mef'ûlü").
QString sadeYazı(QStringView s) {
    QString t;
    for (QChar q : s) {
        char16_t c = düz(char16_t(tr::fold(q.unicode())));
        switch (c) {
        case u'ü': c = u'u'; break;
        case u'ö': c = u'o'; break;
        case u'ı': c = u'i'; break;
        case u'ş': c = u's'; break;
        case u'ç': c = u'c'; break;
        case u'ğ': c = u'g'; break;
        default: break;
        }
        if (QChar::isLetter(c)) t += QChar(c);
        else if (QChar::isSpace(c) && !t.isEmpty() && !t.endsWith(u' ')) t += u' ';
    }
    return t.trimmed();
}

}  // namespace

const std::vector<Kalıp>& kalıplar() { return tablo().kalıplar; }

int kalıpBul(QStringView ayaklarYaDaAd) {
    const QString aranan = sadeYazı(ayaklarYaDaAd);
    if (aranan.isEmpty()) return -1;
    const auto& k = kalıplar();
    for (size_t i = 0; i < k.size(); ++i)
        if (sadeYazı(k[i].ayaklar) == aranan || sadeYazı(k[i].ad) == aranan) return int(i);
    return -1;
}

QString heceTartısı(QStringView girdi) {
    const tr::Birleşik dize(girdi);
    std::vector<Hece> h;
    if (!heceler(dize.metin(), h)) return {};
    return yazımTartısı(h);
}

Aruz aruzBul(const std::vector<QStringView>& dizeler, const std::vector<int>& satırNolar, int ortakHece, double heceUyumu) {
    Aruz a;
    const int V = int(dizeler.size());
    if (V < 2) return a;
    const Tablo& t = tablo();
    const int K = int(t.kalıplar.size());
    // Most lines, two thirds, must fit; more when nearly all lines share one
    // of the counts syllabic poems are written in (the folk 7, 8 and 11, the
    // 14 of the couplet), for then a chance fit of a folk line must not
    // outweigh the hece reading. Lines of 13, 15 or 16 agree in count in aruz
    // as often: medd and the kalıp keep them so.
    const bool heceTutarlı = heceUyumu >= 0.9 && (ortakHece <= 12 || ortakHece == 14);
    const int gerekli = heceTutarlı ? (V * 4 + 4) / 5 : (V * 2 + 2) / 3;
    std::vector<int> uyan(size_t(K), 0), ruhsat(size_t(K), 0), bedel(size_t(K), 0), hece(size_t(K), 0);
    std::vector<Hece> h;
    h.reserve(kEnÇokHece);
    std::array<Okuma, 1 << kEnÇokMedd> o;
    std::vector<uint8_t> kalıbaUyar(static_cast<size_t>(K));
    std::vector<int> satırBedeli(static_cast<size_t>(K)), satırRuhsatı(static_cast<size_t>(K));
    // Every line's syllables, kept for the reading of the chosen kalıp.
    std::vector<Hece> tümü;
    std::vector<std::pair<size_t, size_t>> yerleri(static_cast<size_t>(V));   // (first, count) in tümü
    for (int d = 0; d < V; ++d) {
        // Stop as soon as no kalıp can still reach the lines it needs.
        const int enÇok = *std::max_element(uyan.begin(), uyan.end());
        if (enÇok + (V - d) < gerekli) return a;
        if (!heceler(dizeler[size_t(d)], h)) continue;
        yerleri[size_t(d)] = {tümü.size(), h.size()};
        tümü.insert(tümü.end(), h.begin(), h.end());
        const int sayı = okumalar(h, o);
        std::fill(kalıbaUyar.begin(), kalıbaUyar.end(), 0);
        std::fill(satırBedeli.begin(), satırBedeli.end(), 1 << 20);
        for (int r = 0; r < sayı; ++r) {
            if (o[size_t(r)].n > kEnÇokHece + 1) continue;
            for (const Varyant& v : t.boyaGöre[size_t(o[size_t(r)].n)]) {
                const Uyum u = uyum(o[size_t(r)], v);
                if (!uyar(u, o[size_t(r)].n) || u.bedel >= satırBedeli[size_t(v.kalıp)]) continue;
                satırBedeli[size_t(v.kalıp)] = u.bedel;
                satırRuhsatı[size_t(v.kalıp)] = u.ruhsat();
                kalıbaUyar[size_t(v.kalıp)] = 1;
            }
        }
        for (int k = 0; k < K; ++k) {
            if (!kalıbaUyar[size_t(k)]) continue;
            ++uyan[size_t(k)];
            ruhsat[size_t(k)] += satırRuhsatı[size_t(k)];
            bedel[size_t(k)] += satırBedeli[size_t(k)];
            hece[size_t(k)] += int(h.size());
        }
    }
    int seçilen = -1;
    for (int k = 0; k < K; ++k) {
        if (uyan[size_t(k)] < gerekli) continue;
        if (seçilen < 0 || uyan[size_t(k)] > uyan[size_t(seçilen)] ||
            (uyan[size_t(k)] == uyan[size_t(seçilen)] && bedel[size_t(k)] < bedel[size_t(seçilen)]))
            seçilen = k;
    }
    if (seçilen < 0) return a;
    // Few licences: at most one imâle or zihaf in seven syllables of the
    // fitting lines.
    if (ruhsat[size_t(seçilen)] * 7 > hece[size_t(seçilen)]) return a;
    a.kalıp = seçilen;
    for (int d = 0; d < V; ++d) {
        const auto [ilk, sayı] = yerleri[size_t(d)];
        AruzDizesi z;
        if (sayı > 0) {
            h.assign(tümü.begin() + qsizetype(ilk), tümü.begin() + qsizetype(ilk + sayı));
            z = dizeYazısı(enİyisi(o, okumalar(h, o), seçilen), h);
        }
        z.satır = satırNolar[size_t(d)];
        a.dizeler.push_back(std::move(z));
    }
    return a;
}

}  // namespace velnora::texttools
