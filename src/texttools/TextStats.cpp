// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/TextStats.h"

#include "texttools/TurkishText.h"

#include <QChar>

namespace velnora::texttools {

namespace {

// Reads the code point at i (joining a surrogate pair) and moves past it.
char32_t okuVeİlerle(QStringView s, qsizetype& i) {
    char32_t c = s[i++].unicode();
    // A high surrogate at the end of the text, or one not followed by its low half, comes back as
    // it stands, and i then moves by one only.
    if (QChar::isHighSurrogate(c) && i < s.size() && s[i].isLowSurrogate())
        c = QChar::surrogateToUcs4(char16_t(c), s[i++].unicode());
    return c;
}

bool boşluk(char32_t c) {
    // Below 0x80 the blanks are the space and "\t" through "\r": tab, line feed, vertical tab,
    // form feed and carriage return.
    return c < 0x80 ? (c == ' ' || (c >= '\t' && c <= '\r')) : QChar::isSpace(c);
}

bool harf(char32_t c) {
    // Setting bit 0x20 lowers an ASCII capital, so one range test covers both cases: 'A' | 0x20 is
    // 'a'. A digit such as '3' (0x33) stays outside the range.
    return c < 0x80 ? ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') : QChar::isLetter(c);
}

}  // namespace

qsizetype kelimeSayısı(QStringView girdi) {
    const tr::Birleşik birleşik(girdi);
    const QStringView metin = birleşik.metin();
    qsizetype kelime = 0;
    bool sayıldı = false;   // the current run of non-blanks has been counted
    for (qsizetype i = 0; i < metin.size();) {
        char32_t c = okuVeİlerle(metin, i);
        if (boşluk(c)) {
            sayıldı = false;
        } else if (!sayıldı && harf(c)) {
            ++kelime;
            sayıldı = true;
        }
    }
    return kelime;
}

SatırBölüm satırBölümSay(QStringView metin) {
    SatırBölüm s;
    bool öncekiDolu = false;
    qsizetype başla = 0;
    // The "<=" visits the stretch after the last "\n" too, even when it is empty; "a\n\nb" yields
    // "a", "" and "b", so 2 lines and 2 stanzas.
    while (başla <= metin.size()) {
        qsizetype son = metin.indexOf(QLatin1Char('\n'), başla);
        if (son < 0) son = metin.size();
        qsizetype uzunluk = son - başla;
        // Dropping the "\r" of "\r\n" makes a blank line empty, so it ends a stanza instead of
        // counting as a line.
        if (uzunluk > 0 && metin[son - 1] == QLatin1Char('\r')) --uzunluk;
        bool dolu = uzunluk > 0;
        if (dolu) {
            ++s.satır;
            if (!öncekiDolu) ++s.bölüm;
        }
        öncekiDolu = dolu;
        başla = son + 1;
    }
    return s;
}

QString LineBölümYazısı(SatırBölüm s) {
    return QStringLiteral("Satır Sayısı   : %1\r\nBölüm Sayısı: %2").arg(s.satır).arg(s.bölüm);
}

QString sayımYazısı(qsizetype kelime, QStringView lineBölüm) {
    return QStringLiteral("Kelime Sayısı: %1\r\n").arg(kelime).append(lineBölüm);
}

}  // namespace velnora::texttools
