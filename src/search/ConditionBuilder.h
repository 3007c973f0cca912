// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search builders: a typed search text plus the search options become a
// Condition (see Condition.h) on one column.
//
//   AramaKoşulu       normal search on a tblŞiir column (the main window)
//   GrupAramaKoşulu   group search (+must, -must not, "phrases") on a tblŞiir column
//   YazDizeKoşulu     verse-line search on tblYaz.YazDize (the writing assistant)
//   YazDizeKoşulu2    verse lines holding any of the words
//   İsimKoşulu        the biography whose tblŞair.ŞairAd is this name (exact,
//                     ignoring letter case; '%' and '_' are plain characters)
//
// Every builder takes the text as typed; blanks around it do not count.
// A column outside aramaSütunları() is refused: the result is a null
// Condition, which matches nothing.
//
// Usage (main window; options read from chkAra(0..5) at the moment of use):
//   AramaSeçenekleri s{};  for (int i = 0; i < 6; ++i) s[i] = chkAra[i]->isChecked();
//   Condition k = SeçiliAramaKoşulu(txtBölüm, txt_Ara.trimmed(), s, chkAraVeri1);
//   db.query("SELECT DISTINCT ŞairinAdı FROM tblŞiir WHERE " + k.sql(), k.params());
// Writing assistant (options from ChkYAZAra(0..5)):
//   Condition k = YazDizeKoşulu(txt_Yaz_Ara, s);   k.matches(line) / k.sql()

#include "search/Condition.h"

#include <QStringList>

#include <array>

namespace velnora::search {

// The option numbers, as the option boxes chkAra(i) and ChkYAZAra(i) carry them.
enum Seçenek {
    KelimeGrubu = 0,   // the whole text is one term (off: one term per word)
    Hepsi = 1,         // further terms joined with AND (off: with OR)
    TamEşleşme = 2,    // the term is the whole value
    İçinde = 3,        // the term stands anywhere in the value
    SolaYanaşık = 4,   // the value starts with the term
    SağaYanaşık = 5,   // the value ends with the term (the rhyme search)
};
using AramaSeçenekleri = std::array<bool, 6>;
// First run: only "contains".
inline constexpr AramaSeçenekleri kVarsayılanSeçenekler{false, false, false, true, false, false};

// The fifteen tblŞiir columns a search may name, in the search menu's order.
const QStringList& aramaSütunları();
bool aramaSütunuMu(const QString& sütun);

Condition AramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler);
// Null when the text has no letter or digit (nor '*'), or a double quote is
// left open. Only the match-position options (3, 4, 5) count.
Condition GrupAramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler);
Condition YazDizeKoşulu(const QString& metin, const AramaSeçenekleri& seçenekler);
Condition YazDizeKoşulu2(const QString& metin);
Condition İsimKoşulu(const QString& metin);

// The main window's choice: the group builder when group search is on.
Condition SeçiliAramaKoşulu(const QString& sütun, const QString& metin, const AramaSeçenekleri& seçenekler,
                            bool grupArama);

// ListedeBul's rule: the first row whose text begins with the text, ignoring
// Turkish letter case; -1 when there is none. (The list widget's ListedeBul
// in search/ui selects and scrolls to it.)
int ListedeBulSatırı(const QStringList& satırlar, QStringView metin);

}  // namespace velnora::search
