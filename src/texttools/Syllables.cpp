// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/Syllables.h"

#include "texttools/Metre.h"
#include "texttools/TurkishText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velnora::texttools {

namespace {

enum : uint8_t { Ünsüz = 1, Ünlü = 2, İşaret = 4 };

// A letter is a vowel or a consonant; letters outside the Turkish alphabet
// ("taxi", "René") are letters of their word too. A combining mark left over
// after composing stays with its letter and is neither.
uint8_t sınıf(QChar c) {
    static const auto tablo = [] {
        std::array<uint8_t, 0x250> t{};
        for (char16_t u = 0; u < t.size(); ++u)
            t[u] = ünlüMü(u) ? Ünlü : QChar::isLetter(u) ? Ünsüz : QChar::isMark(u) ? İşaret : 0;
        return t;
    }();
    const char16_t u = c.unicode();
    if (u < tablo.size()) return tablo[u];
    return c.isLetter() ? Ünsüz : c.isMark() ? İşaret : 0;
}

bool harfMi(QChar c) { return sınıf(c) != 0; }

bool tireMi(QChar c) { return c == u'-' || c == u'\u2013' || c == u'\u2014'; }

// A Roman number ("II", "XIV"); dashes within it are a syllabified one's.
bool romaRakamıMı(QStringView s) {
    bool harf = false;
    for (QChar c : s) {
        if (tireMi(c)) continue;
        if (c != u'I' && c != u'V' && c != u'X' && c != u'L' && c != u'C') return false;
        harf = true;
    }
    return harf;
}

template <size_t N>
bool listede(const std::u16string_view (&liste)[N], QStringView s) {
    return std::any_of(std::begin(liste), std::end(liste),
                       [s](std::u16string_view e) { return QStringView(e.data(), qsizetype(e.size())) == s; });
}

bool kesmeMi(QChar c) { return texttools::kesmeMi(c.unicode()); }

bool satırSonuMu(QChar c) { return c == u'\n' || c == u'\r' || c == u'\u2029'; }

bool düzeltmeli(QChar c) {
    const char16_t u = c.unicode();
    return u == u'â' || u == u'î' || u == u'û' || u == u'Â' || u == u'Î' || u == u'Û';
}

// The starts of the syllables after the first in harfler[baş, son): every
// syllable holds one vowel, a cut falls before the consonant that precedes
// a vowel, or between two vowels that meet. So consonants before the first
// vowel stay with the first syllable ("stra-te-ji") and those after the last
// vowel with the last ("prens-ler"); of a cluster between two vowels only the
// last consonant opens the next syllable ("sport-men").
void kesimleriBul(QStringView harfler, qsizetype baş, qsizetype son, std::vector<qsizetype>& kesimler) {
    bool ünlüGeçti = false;
    for (qsizetype k = baş; k < son; ++k) {
        if (sınıf(harfler[k]) != Ünlü) continue;
        if (ünlüGeçti) kesimler.push_back(k > baş && sınıf(harfler[k - 1]) == Ünsüz ? k - 1 : k);
        ünlüGeçti = true;
    }
}

bool ünlüVar(QStringView s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return sınıf(c) == Ünlü; });
}

// An abbreviation read letter by letter ("TBMM", "AİHM", "İTÜ") is written
// in capitals: a short word of capitals in a line that has small letters
// too, or a word of capitals without a vowel. A line all in capitals (a
// title, the "Büyük Harf" view) says nothing, and circumflexed vowels
// belong to words, never to abbreviations ("ÂLEM").
bool kısaltmaMı(QStringView parça, bool satırdaKüçükVar) {
    if (parça.size() < 2) return false;
    if (romaRakamıMı(parça)) return true;
    for (QChar c : parça)
        if ((sınıf(c) & (Ünlü | Ünsüz)) && (!c.isUpper() || düzeltmeli(c))) return false;
    return !ünlüVar(parça) || (satırdaKüçükVar && parça.size() <= 4);
}

bool sayıMı(QStringView parça) {
    return !parça.isEmpty() && std::all_of(parça.begin(), parça.end(), [](QChar c) { return c.isDigit(); });
}

// First syllables of the suffixes that an apostrophe sets off a name with
// ("Ahmet'in", "Ankara'dan", "Türkiye'nin", "Ali'yle", "1'inci").
constexpr std::u16string_view kEkBaşları[] = {
    u"a", u"e", u"ı", u"i", u"u", u"ü", u"ya", u"ye", u"yı", u"yi", u"yu", u"yü",
    u"da", u"de", u"ta", u"te", u"dan", u"den", u"tan", u"ten",
    u"ın", u"in", u"un", u"ün", u"nın", u"nin", u"nun", u"nün", u"na", u"ne", u"nı", u"ni", u"nu", u"nü",
    u"la", u"le", u"yla", u"yle", u"ca", u"ce", u"ça", u"çe", u"lı", u"li", u"lu", u"lü",
    u"lar", u"ler", u"ki", u"sı", u"si", u"su", u"sü", u"dı", u"di", u"du", u"dü",
    u"tı", u"ti", u"tu", u"tü", u"ım", u"im", u"um", u"üm", u"dır", u"dir", u"dur", u"dür",
    u"tır", u"tir", u"tur", u"tür", u"cı", u"ci", u"cu", u"cü", u"çı", u"çi", u"çu", u"çü",
    u"mış", u"miş", u"muş", u"müş", u"ken",
};

// True when the apostrophe before harfler[baş, son) sets off a suffix: the
// word is a name (it starts with a capital or a number) and what follows
// opens as a suffix does. Otherwise it stands for the glottal stop of an
// Arabic loanword ("san'at", "Kur'an", "te'sir") and parts the syllables.
bool ekKesmesiMi(QChar ilk, QStringView harfler, qsizetype baş, qsizetype son) {
    if (!ilk.isUpper() && !ilk.isDigit()) return false;
    std::vector<qsizetype> kesimler;
    kesimleriBul(harfler, baş, son, kesimler);
    const qsizetype hece = (kesimler.empty() ? son : kesimler.front()) - baş;
    const QString ilkHece = tr::fold(harfler.mid(baş, hece));
    return listede(kEkBaşları, ilkHece);
}

// Appends one word, cut into syllables. The word is a run of letters, and of
// apostrophes between letters; it may open with a number ("1'inci"). The
// apostrophe stays where it was written and is no wall: the syllables follow
// the sounds ("Ah-me-t'in"), and a cut that falls on the apostrophe comes
// after it ("An-ka-ra'-da"). The apostrophe of a glottal stop does part the
// syllables ("san'-at", "Kur'-an"). A number or an abbreviation before a
// suffix stays whole ("1'in-ci", "TBMM'nin").
void heceleKelime(QStringView kelime, bool satırdaKüçükVar, std::vector<qsizetype>& kesimler, QString& out) {
    std::vector<std::pair<qsizetype, QChar>> kesmeler;   // (letter index, apostrophe) before that letter
    QString harfsiz;
    QStringView harfler = kelime;   // the word without its apostrophes
    if (std::any_of(kelime.begin(), kelime.end(), kesmeMi)) {
        harfsiz.reserve(kelime.size());
        for (QChar c : kelime) {
            if (kesmeMi(c)) kesmeler.push_back({harfsiz.size(), c});
            else harfsiz.append(c);
        }
        harfler = harfsiz;
    }
    const qsizetype n = harfler.size();
    auto parçaSonu = [&](size_t k) { return k < kesmeler.size() ? kesmeler[k].first : n; };

    // Syllables are cut within segments; a segment starts at a wall.
    std::vector<qsizetype> duvarlar;
    qsizetype bütünSonu = 0;   // harfler[0, bütünSonu) stays whole
    const QStringView ilkParça = harfler.first(parçaSonu(0));
    if (!kesmeler.empty() && (sayıMı(ilkParça) || kısaltmaMı(ilkParça, satırdaKüçükVar)))
        bütünSonu = ilkParça.size();
    else if (kesmeler.empty() && kısaltmaMı(ilkParça, satırdaKüçükVar))
        bütünSonu = n;
    for (size_t k = 0; k < kesmeler.size(); ++k) {
        const qsizetype p = kesmeler[k].first;
        if (p <= bütünSonu) continue;
        const QStringView sol = harfler.first(p), sağ = harfler.sliced(p, parçaSonu(k + 1) - p);
        if (ünlüVar(sol) && ünlüVar(sağ) && !ekKesmesiMi(harfler[0], harfler, p, parçaSonu(k + 1)))
            duvarlar.push_back(p);
    }

    kesimler.clear();
    qsizetype segmentBaşı = bütünSonu;
    for (qsizetype duvar : duvarlar) {
        kesimleriBul(harfler, segmentBaşı, duvar, kesimler);
        kesimler.push_back(duvar);
        segmentBaşı = duvar;
    }
    kesimleriBul(harfler, segmentBaşı, n, kesimler);

    if (kesmeler.empty()) {   // the common word: its syllables in pieces
        qsizetype baş = 0;
        for (qsizetype k : kesimler) {
            out.append(harfler.sliced(baş, k - baş));
            out.append(QLatin1Char('-'));
            baş = k;
        }
        out.append(harfler.sliced(baş));
        return;
    }
    size_t sıradakiKesme = 0, sıradakiKesim = 0;
    for (qsizetype i = 0; i < n; ++i) {
        while (sıradakiKesme < kesmeler.size() && kesmeler[sıradakiKesme].first == i)
            out.append(kesmeler[sıradakiKesme++].second);
        if (sıradakiKesim < kesimler.size() && kesimler[sıradakiKesim] == i) {
            out.append(QLatin1Char('-'));
            ++sıradakiKesim;
        }
        out.append(harfler[i]);
    }
}

// The end of the word that starts at i: letters, with apostrophes between
// letters; a word may open with digits only when an apostrophe and a suffix
// follow them. Returns i when no word starts there.
qsizetype kelimeSonu(QStringView s, qsizetype i) {
    qsizetype j = i;
    if (s[j].isDigit()) {
        while (j < s.size() && s[j].isDigit()) ++j;
        if (!(j + 1 < s.size() && kesmeMi(s[j]) && harfMi(s[j + 1]))) return i;
    }
    for (;;) {
        while (j < s.size() && harfMi(s[j])) ++j;
        if (j + 1 < s.size() && j > i && kesmeMi(s[j]) && harfMi(s[j + 1])) ++j;
        else return j;
    }
}

}  // namespace

QString HeceleMetin(QStringView girdi) {
    const tr::Birleşik birleşik(girdi);
    const QStringView metin = birleşik.metin();
    QString out;
    out.reserve(metin.size() + metin.size() / 2);
    std::vector<qsizetype> kesimler;
    bool satırdaKüçükVar = false;
    qsizetype satırSonu = -1;
    qsizetype i = 0;
    while (i < metin.size()) {
        if (i > satırSonu) {
            satırSonu = i;
            while (satırSonu < metin.size() && !satırSonuMu(metin[satırSonu])) ++satırSonu;
            const QStringView satır = metin.sliced(i, satırSonu - i);
            satırdaKüçükVar = std::any_of(satır.begin(), satır.end(), [](QChar c) { return c.isLower(); });
        }
        // Anything else (blanks, punctuation, digits, a hyphen, brackets)
        // ends a word and passes through.
        const qsizetype j = kelimeSonu(metin, i);
        if (j > i) {
            heceleKelime(metin.sliced(i, j - i), satırdaKüçükVar, kesimler, out);
            i = j;
        } else {
            out.append(metin[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace velnora::texttools

namespace velnora::texttools {

namespace {

constexpr std::u16string_view kAylar[] = {u"ocak",   u"şubat",   u"mart",  u"nisan", u"mayıs", u"haziran",
                                           u"temmuz", u"ağustos", u"eylül", u"ekim",  u"kasım", u"aralık"};

// "1923", "12 Mart 1923", "Ankara, 1938", "12.03.1923": numbers, months and
// at most two names, with a year among them. Hyphens within a word are the
// syllable view's ("An-ka-ra, 1938").
bool tarihMi(QStringView s) {
    if (!std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); })) return false;
    bool yıl = false;
    int ad = 0;
    qsizetype i = 0;
    auto ayırıcı = [](QChar c) { return c.isSpace() || c == u','; };
    while (i < s.size()) {
        if (ayırıcı(s[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < s.size() && !ayırıcı(s[j])) ++j;
        QStringView parça = s.sliced(i, j - i);
        i = j;
        while (!parça.isEmpty() && (parça.back() == u'.' || tireMi(parça.back()))) parça.chop(1);
        while (!parça.isEmpty() && tireMi(parça.front())) parça = parça.sliced(1);
        if (parça.isEmpty()) continue;
        if (parça[0].isDigit()) {
            // A number or a day.month.year.
            int rakam = 0;
            for (QChar c : parça) {
                if (c.isDigit()) {
                    if (++rakam == 4) yıl = true;
                } else if (c == u'.' || c == u'/' || tireMi(c)) {
                    rakam = 0;
                } else {
                    return false;
                }
            }
            continue;
        }
        QString kelime;
        for (QChar c : parça) {
            if (tireMi(c)) continue;
            if (!c.isLetter()) return false;
            kelime.append(c);
        }
        if (listede(kAylar, tr::fold(kelime))) continue;
        if (!kelime[0].isUpper() || ++ad > 2) return false;
    }
    return yıl;
}

}  // namespace

bool dizeMi(QStringView girdi) {
    const tr::Birleşik birleşik(girdi);
    const QStringView satır = birleşik.metin().trimmed();
    if (!std::any_of(satır.begin(), satır.end(), [](QChar c) { return c.isLetter(); })) return false;
    // A footnote opens with its mark: "(1)", "[2]", "*".
    if (satır.startsWith(u'*')) return false;
    if (satır.size() > 2 && (satır[0] == u'(' || satır[0] == u'[')) {
        qsizetype j = 1;
        while (j < satır.size() && satır[j].isDigit()) ++j;
        if (j > 1 && j < satır.size() && (satır[j] == u')' || satır[j] == u']')) return false;
    }
    // A dedication or a title between dashes.
    if (satır.size() > 2 && tireMi(satır.front()) && tireMi(satır.back())) return false;
    // A heading: a Roman number, with dashes or a full stop around it.
    qsizetype baş = 0, son = satır.size();
    auto süs = [](QChar c) { return tireMi(c) || c == u'.' || c.isSpace(); };
    while (baş < son && süs(satır[baş])) ++baş;
    while (son > baş && süs(satır[son - 1])) --son;
    if (romaRakamıMı(satır.sliced(baş, son - baş))) return false;
    return !tarihMi(satır);
}

}  // namespace velnora::texttools
