// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/TurkishText.h"

#include <algorithm>
#include <array>

namespace velnora::tr {

char32_t upper(char32_t c) {
    switch (c) {
    case U'i': return 0x130;   // i → İ
    case 0x131: return U'I';   // ı → I
    default: return QChar::toUpper(c);
    }
}

char32_t lower(char32_t c) {
    switch (c) {
    case U'I': return 0x131;   // I → ı
    case 0x130: return U'i';   // İ → i
    default: return QChar::toLower(c);
    }
}

namespace {

template <typename F>
QString mapCodePoints(QStringView s, F f) {
    QString out;
    out.reserve(s.size());
    // Surrogate pairs are joined so that the mapping sees whole code points; an unpaired surrogate
    // is passed on by itself.
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        char32_t m = f(c);
        // A mapped code point above U+FFFF is written back as a surrogate pair.
        if (QChar::requiresSurrogates(m)) {
            out.append(QChar(QChar::highSurrogate(m)));
            out.append(QChar(QChar::lowSurrogate(m)));
        } else {
            out.append(QChar(char16_t(m)));
        }
    }
    return out;
}

// Primary weight of a folded code point: letters after every non-letter, in
// Turkish alphabetical order; a circumflexed vowel weighs as its base letter.
constexpr char32_t kLetterBase = 0x110000;
constexpr std::u32string_view kAlphabet = U"abcçdefgğhıijklmnoöpqrsştuüvwxyz";

struct Weight {
    char32_t primary;
    int secondary;
};

// Case is folded first, so only the secondary weight tells "â" from "a": both get the primary
// weight of 'a', and "â" gets secondary 1.
Weight weigh(char32_t c) {
    c = fold(c);
    int secondary = 0;
    switch (c) {
    case 0xE2: c = U'a'; secondary = 1; break;  // â
    case 0xEE: c = U'i'; secondary = 1; break;  // î
    case 0xFB: c = U'u'; secondary = 1; break;  // û
    case 0xF4: c = U'o'; secondary = 1; break;  // ô
    case 0xEA: c = U'e'; secondary = 1; break;  // ê
    default: break;
    }
    static const auto table = [] {
        std::array<int, 0x180> t{};
        t.fill(-1);
        for (size_t i = 0; i < kAlphabet.size(); ++i) t[kAlphabet[i]] = int(i);
        return t;
    }();
    // Alphabet letters weigh 0x110000 plus twice their index: 'c' (index 2) gets +4, 'ç' +6 and
    // 'd' +8. The table's 0x180 entries reach 'ğ', 'ı' and 'ş'.
    if (c < table.size() && table[c] >= 0) return {kLetterBase + char32_t(table[c]) * 2, secondary};
    // Other letters sort after the whole alphabet, in code point order; non-letters keep their
    // code point, which is below 0x110000, so they sort before every letter.
    if (QChar::isLetter(c)) return {kLetterBase + 0x1000 + c, secondary};
    return {c, secondary};
}

template <typename Next>
int compareWith(Next nextA, Next nextB) {
    int tie = 0;
    for (;;) {
        char32_t a = 0, b = 0;
        bool hasA = nextA(a), hasB = nextB(b);
        // When one text runs out, the longer one sorts after even if a secondary tie was recorded:
        // "alem" comes before "âlemler".
        if (!hasA || !hasB) {
            if (hasA) return 1;
            if (hasB) return -1;
            return tie;
        }
        if (a == b) continue;
        Weight wa = weigh(a), wb = weigh(b);
        if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
        // Only the first secondary difference is kept, and it decides only when the primary
        // weights never differ: compare("alem", "âlem") is -1.
        if (tie == 0 && wa.secondary != wb.secondary) tie = wa.secondary < wb.secondary ? -1 : 1;
    }
}

struct Utf16Reader {
    QStringView s;
    qsizetype i = 0;
    bool operator()(char32_t& c) {
        if (i >= s.size()) return false;
        c = s[i++].unicode();
        if (QChar::isHighSurrogate(c) && i < s.size() && s[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), s[i++].unicode());
        return true;
    }
};

struct Utf8Reader {
    const unsigned char* p;
    const unsigned char* end;
    bool operator()(char32_t& c) {
        if (p >= end) return false;
        c = nextUtf8(p, end);
        return true;
    }
};

}  // namespace

QString upper(QStringView s) { return mapCodePoints(s, [](char32_t c) { return upper(c); }); }
QString lower(QStringView s) { return mapCodePoints(s, [](char32_t c) { return lower(c); }); }
QString fold(QStringView s) { return mapCodePoints(s, [](char32_t c) { return fold(c); }); }

int compare(QStringView a, QStringView b) {
    return compareWith(Utf16Reader{a}, Utf16Reader{b});
}

int compareUtf8(const char* a, int lenA, const char* b, int lenB) {
    auto pa = reinterpret_cast<const unsigned char*>(a);
    auto pb = reinterpret_cast<const unsigned char*>(b);
    // The lengths are in bytes, not characters.
    return compareWith(Utf8Reader{pa, pa + lenA}, Utf8Reader{pb, pb + lenB});
}

Birleşik::Birleşik(QStringView s) : görünüm_(s) {
    // Combining marks all lie at or above U+0300.
    const bool işaretli = std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x300 && c.isMark(); });
    // Without combining marks nothing is copied, and the view points into the caller's text, which
    // must therefore outlive this object.
    if (!işaretli) return;
    kopya_ = s.toString().normalized(QString::NormalizationForm_C);
    görünüm_ = kopya_;
}

bool equalsNoCase(QStringView a, QStringView b) {
    Utf16Reader ra{a}, rb{b};
    for (;;) {
        char32_t x = 0, y = 0;
        bool hx = ra(x), hy = rb(y);
        // Equal only when both texts end together. Code points are compared raw first and then
        // after folding, with no normalization.
        if (!hx || !hy) return hx == hy;
        if (x != y && fold(x) != fold(y)) return false;
    }
}

}  // namespace velnora::tr
