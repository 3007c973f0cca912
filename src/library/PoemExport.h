// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two poem lists written to Veri/Şiirler.txt: the selected poet's poems
// in title order, and every poem (or the poems a search found). The file is
// rewritten whole each time (never left half-written), CR LF line ends, and
// kept after the program ends: the user may open it later.
//
// Layout (t = tab, 46 '-' in a rule):
//   [poet name]                          only in a poet's list
//   tttt"Şiir Sayısı:"N  |  ttt"Toplam Şiir Sayısı:"N
//   (empty line)
//   ----------------------------------------------
//   per poem k: t k ") " title / empty / poem text as stored / empty /
//               ttt poet / rule

#include "library/PoemDatabase.h"

#include <QVariantList>

namespace velnora::library {

struct ListeŞiiri {
    QString ŞairinAdı;
    QString ŞiirinAdı;
    QString Şiir1;
};

// The file's text for the given rows. şair non-empty = a poet's list.
QString şiirListesiMetni(const QString& şair, const std::vector<ListeŞiiri>& şiirler);

struct Liste {   // class scope for moc, as in PoemCommands.h
    enum class Sonuç { Yazıldı, Boş, Başarısız };
};
using ListeSonucu = Liste::Sonuç;

// The poet's poems (name compared without regard to case) by title. On
// Başarısız, *neden (when given) says why in Turkish ("disk dolu").
ListeSonucu şairinŞiirListesiniYaz(ŞiirVeriTabanı& vt, const QString& şair, const QString& dosya,
                                   QString* neden = nullptr);

// Every poem ordered by poet when koşul is empty; else the poems matching the
// parameterised condition (the WHERE text with '?' and its values) in the
// engine's order. Boş: nothing matched, no file written.
ListeSonucu şiirListesiniYaz(ŞiirVeriTabanı& vt, const QString& koşul, const QVariantList& değerler,
                             const QString& dosya, QString* neden = nullptr);

}  // namespace velnora::library
