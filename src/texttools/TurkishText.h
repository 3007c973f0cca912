// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turkish letter case and ordering, shared by the database engine, search,
// find-and-replace and the text tools. Turkish has two i's: i/İ (dotted)
// and ı/I (dotless); every conversion here honours that pair before the
// general Unicode mapping.

#include <QChar>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace velnora::tr {

// One code point to Turkish upper / lower case.
char32_t upper(char32_t c);
char32_t lower(char32_t c);
// Case folding for comparisons: Turkish lower case (I → ı, İ → i).
inline char32_t fold(char32_t c) {
    if (c < 0x80) {
        if (c == U'I') return 0x131;
        return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    }
    return lower(c);
}

QString upper(QStringView s);
QString lower(QStringView s);
QString fold(QStringView s);

// Orders two texts as a Turkish dictionary does, ignoring letter case:
// c < ç < d, g < ğ < h, ı < i, o < ö < p, s < ş < t, u < ü < v. Letters with
// a circumflex sort with their base letter and only break ties.
int compare(QStringView a, QStringView b);
// The same on UTF-8 bytes (the database's own encoding), without allocating.
int compareUtf8(const char* a, int lenA, const char* b, int lenB);

// True when the two texts are equal ignoring Turkish letter case.
bool equalsNoCase(QStringView a, QStringView b);

// Decodes one UTF-8 code point at p (not past end); advances p. Invalid bytes
// decode as themselves (Latin-1) so that nothing is skipped.
inline char32_t nextUtf8(const unsigned char*& p, const unsigned char* end) {
    unsigned c = *p++;
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || end - p < extra) return c;
    char32_t cp = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) return c;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return cp;
}

// Appends one code point as UTF-8.
inline void appendUtf8(std::string& s, char32_t c) {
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

// The folded (Turkish lower-case) UTF-8 of a UTF-8 text, into a reused
// buffer, as the engine's DISTINCT and LIKE compare letters.
inline void foldUtf8(std::string_view metin, std::string& çıktı) {
    çıktı.clear();
    auto p = reinterpret_cast<const unsigned char*>(metin.data());
    const auto son = p + metin.size();
    while (p < son) appendUtf8(çıktı, fold(nextUtf8(p, son)));
}

// A text with its decomposed letters composed (NFC): "u" followed by the
// combining diaeresis U+0308, as some keyboards, PDFs and other systems give
// it, becomes the one letter "ü", so that syllables, measures, case and counts
// see a letter where the reader sees one. A text without combining marks, the
// common case, is only viewed, not copied.
class Birleşik {
public:
    explicit Birleşik(QStringView s);
    QStringView metin() const { return görünüm_; }

private:
    QString kopya_;
    QStringView görünüm_;
};

// True for the letters of the Turkish alphabet and any other Unicode letter.
inline bool isLetter(char32_t c) { return QChar::isLetter(c); }

}  // namespace velnora::tr
