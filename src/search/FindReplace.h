// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and replacing a word inside a shown text, ignoring letter case by
// the Turkish rules: "I" is the capital of "ı" and "İ" the capital of "i", so
// "ırmak" finds "IRMAK" but "Irmak" does not find "irmak". Positions are
// QString indices (0-based) with no upper limit.

#include <QString>
#include <QStringView>

namespace velnora::search {

// Where the word first occurs at or after `başla`; -1 when it does not (or
// the word is empty).
qsizetype KelimeKonumu(QStringView metin, QStringView kelime, qsizetype başla);

// Every occurrence of the word, in any letter case, replaced by `yeni`, from
// left to right; text that was put in is never searched again (replacing
// "kış" by "kışın" gives "kışın", not "kışınınınınının"). `sayı` receives the
// number of replacements.
QString HepsiniDeğiştir(QStringView metin, QStringView kelime, QStringView yeni, qsizetype* sayı = nullptr);

}  // namespace velnora::search
