// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word, line and stanza counts of a poem text, and the report texts that the
// count panel shows.

#include <QString>
#include <QStringView>

namespace velnora::texttools {

// A word is a run of non-blank characters holding at least one letter:
// "öç" and "Ankara’da" are one word each, "3" is none.
qsizetype kelimeSayısı(QStringView metin);

struct SatırBölüm {
    qsizetype satır = 0;   // lines that are not empty (a line of blanks counts)
    qsizetype bölüm = 0;   // stanzas: runs of such lines
};

// Lines end at "\n" (a "\r" before it belongs to the line break).
SatırBölüm satırBölümSay(QStringView metin);

// "Satır Sayısı   : 5\r\nBölüm Sayısı: 2"
QString LineBölümYazısı(SatırBölüm s);
// "Kelime Sayısı: 42\r\n" followed by the line and stanza report.
QString sayımYazısı(qsizetype kelime, QStringView lineBölüm);

}  // namespace velnora::texttools
