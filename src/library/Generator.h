// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A synthetic poem library for benchmarks, demos and `velnora-cli generate`:
// Turkish-looking poets, titles and multi-stanza poems (four-line stanzas,
// lines of 3 to 8 words, rhyming line ends now and then), optional fields
// sometimes filled. The same seed always gives the same library.

#include "library/PoemDatabase.h"

#include <QTextStream>

#include <vector>

namespace velnora::library {

class ŞiirÜretici {
public:
    // Poems are spread over şairSayısı poets (at least 1); while fewer poems
    // than poets were made, each poem gets a new poet.
    ŞiirÜretici(int şairSayısı, quint64 tohum);

    // The next poem (ŞiirSayıNo and the bookkeeping fields stay empty, as
    // for a poem about to be added).
    Şiir sonraki();
    // The name of poet i (0 ≤ i < şairSayısı): distinct for distinct i.
    QString şairAdı(int i) const;

private:
    quint64 sayı();              // next raw random number
    int aralık(int enAz, int enÇok);  // uniform in [enAz, enÇok]
    bool olasılık(int yüzde);
    QString kelime();
    QString dize(const QString& sonKelime);
    QString şiirMetni();

    int şairSayısı_;
    quint64 durum_;
    int üretilen_ = 0;
};

// Whole libraries at once (small sizes; use ŞiirÜretici to stream big ones).
std::vector<Şiir> şiirlerÜret(int şiirSayısı, int şairSayısı, quint64 tohum);

// Writes a generated library as import CSV (PoemCsv.h): the header, then
// one record per poem.
void csvÜret(QTextStream& çıktı, int şiirSayısı, int şairSayısı, quint64 tohum);

}  // namespace velnora::library
