// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the poets list and the poems list of the main window show: the
// statements behind them, run through the engine with bound values only.
//
// The lists follow the current search. A search hands the lists a filter: a
// parameterised condition (what follows WHERE) and its values; "all poems"
// is the filter with hepsi set. The poems of a poet are the rows whose stored
// poet name equals the chosen name exactly, letter case included: the poets
// list groups names without regard to case, so "İlhan" and "ilhan" make one
// poet row, but each poem is listed only under the form it was stored with.

#include "library/PoemDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace velnora::library {

struct ListeSüzgeci {
    bool hepsi = true;       // no search active: every poem
    QString koşul;           // parameterised condition after WHERE (used when !hepsi)
    QVariantList değerler;   // its bound values
    // The same condition as "Şiir1 contains x" texts: AND within a chain,
    // OR between chains (search::içerirZincirleri); empty when it is not
    // one. The search index answers these without reading poem texts.
    QList<QStringList> içerir{};
};

// One row of the poems list.
struct ŞiirSatırı {
    QString ŞiirinAdı;
    QString ŞiirSayıNo;
};

// The distinct poet names under the filter, in Turkish alphabetical order.
QStringList listelenecekŞairler(ŞiirVeriTabanı& vt, const ListeSüzgeci& süzgeç);
// The poems of one poet under the filter, by title; only rows whose poet
// name equals şair exactly.
std::vector<ŞiirSatırı> listelenecekŞiirler(ŞiirVeriTabanı& vt, const ListeSüzgeci& süzgeç, const QString& şair);

// A stored text counts as enciphered only when it ends with the marker "<e"
// and what comes before is well-formed cipher text: every character between
// ';' and 'z', a length that enciphering can produce and a known format
// (cipher::şifreliMetinMi). A plain poem that
// merely happens to end in "<e" is plain text.
bool şifreliMetin(const QString& metin);

}  // namespace velnora::library
