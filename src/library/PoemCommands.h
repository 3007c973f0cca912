// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands on one poem and on a poet's poems: score, read count, delete,
// bulk delete and poet rename. Every statement is parameterised, so names
// and titles with an apostrophe work like any other.
//
// Each write reports its outcome: Yapıldı, Yok (nothing to do: the poem is
// not there or the count would go below 0 — the caller stays silent) or
// Başarısız (the engine refused: the caller shows "Hata").

#include "library/PoemDatabase.h"

namespace velnora::library {

// In a class scope: Qt's moc reads this header through the tests and does
// not take non-ASCII enumerators at namespace scope.
struct Komut {
    enum class Sonuç { Yapıldı, Yok, Başarısız };
};
using KomutSonucu = Komut::Sonuç;

// The group whose poems survive both bulk deletions.
inline const QString kBenimŞiirlerim = QStringLiteral("Benim Şiirlerim");

// ŞiirPuan = puan ("0" … "5").
KomutSonucu şiirPuanıVer(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo, int puan);

// Adds fark to the stored read count and sets ŞiirOkunmaTarih to today, in
// the statement itself: a count another program changed meanwhile is counted
// on, never overwritten by what a window last showed. A result below 0
// writes nothing (Yok). `yeni` gets the count now stored (on Yok the stored
// one, when the poem is there), for the window to show.
KomutSonucu okunmaSayısınıDeğiştir(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo, int fark, QString* yeni = nullptr);

// The deletions leave no copy of the texts behind: the search index is
// brought up to date in their transaction and the store's metinlerKalktı
// hears the texts (ŞiirVeriTabanı::metinleriKaldır).

// Deletes one poem by its number.
KomutSonucu şiiriSil(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo);

// Deletes the poet's poems (the name compared without regard to case, as
// the poets list groups it), keeping those of "Benim Şiirlerim".
bool şairinŞiirleriniSil(ŞiirVeriTabanı& vt, const QString& şair);
// Deletes every poem outside "Benim Şiirlerim".
bool tümŞiirleriSil(ŞiirVeriTabanı& vt);

// Gives every poem of eski the name yeni; onto an existing name this merges
// the two poets. Returns false only when the engine refused.
bool şairAdınıDeğiştir(ŞiirVeriTabanı& vt, const QString& eski, const QString& yeni);

}  // namespace velnora::library
