// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writing window's values that the composition reads: the controls of
// frmYaz as plain data, with their design values. The window fills this
// from its controls when a composition or a search listing starts;
// velnora-cli fills it from the stored settings and its options.

#include "search/ConditionBuilder.h"

#include <QString>

#include <array>

namespace velnora::writing {

inline const QString kHarfAraVarsayılan = QStringLiteral("a e u ü o ö ı i");
inline const QString kKıtaKapalı = QStringLiteral("-");   // lblYaz: lines from the letter search
inline const QString kKıtaAçık = QStringLiteral("+");     // lblYaz: word boxes and rhyme references
inline const QString kRastgeleKapalı = QStringLiteral("-");
inline const QString kRastgeleAçık = QStringLiteral("<>");
inline constexpr int kEnÇokSatırHecesi = 30;   // the window's syllable boxes hold 0 … 30

struct YazDeğerleri {
    // cmbBölüm(0..2): lines of stanzas 1–3; cmbBölüm(3): number of poems.
    std::array<QString, 4> bölüm{QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
    // lblYaz1..3: stanza mode.
    std::array<QString, 3> kıtaKipi{kKıtaKapalı, kKıtaKapalı, kKıtaKapalı};
    // txtBSatır1..3(0..4): the words of lines 1–5 of each stanza.
    std::array<std::array<QString, 5>, 3> kelimeler{};
    // lblUyak / lbl2Uyak / lbl3Uyak (0..3): rhyme reference of lines 2–5.
    std::array<std::array<QString, 4>, 3> uyak{{{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                                                {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                                                {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}}};
    // txtHece(0..2): syllables a line in stanzas 1–3; 0 takes lines of any length.
    std::array<int, 3> hece{0, 0, 0};
    QString sonUyak = QStringLiteral("3");        // lblSonUyak(0): rhyme length
    QString rastgeleKip = kRastgeleKapalı;        // lblSonUyak(1): random search listing
    QString harfAra = kHarfAraVarsayılan;         // txtHarfAra1
    QString aramaMetni;                           // txt_Yaz_2: words of the search listing
    QString aramaSınırı;                          // txt_Yaz_1: limit of the search listing
    search::AramaSeçenekleri seçenekler = search::kVarsayılanSeçenekler;   // ChkYAZAra(0..5)
    bool imleceAktar = false;                     // ChkYAZAra(6)
    // ChkYAZAra(7): a required word may stand inside another word ("aşk" in
    // "başkayı"); off, it has to begin a word of the line.
    bool kelimeİçinde = false;
};

// The option boxes ChkYAZAra(0…7).
inline constexpr int kSeçenekKutuları = 8;
inline constexpr int kİmleceAktarKutusu = 6;
inline constexpr int kKelimeİçindeKutusu = 7;

// Sets option box i (0…7) as a click or the program does, with the boxes'
// rules: boxes 2–5 are the match position and exclude one another, 4 and 5
// also clear box 1, clearing box 1 clears box 2, and when none of 2–5 is
// left set box 3 ("İçinde") is set again. Nothing happens when the box
// already has that value.
void seçenekAta(YazDeğerleri& d, int i, bool açık);
bool seçenekAçık(const YazDeğerleri& d, int i);
// The caption of option box i's label in that state.
QString seçenekBaşlığı(int i, bool açık);

// A number as the window's boxes hold it: leading blanks skipped, then the
// leading digits (with a sign); 0 when there are none.
int sayıDeğeri(const QString& metin);

// The stored writing-window values (settings group "YazYaz") that the
// window restores on opening, put into d. Only when the stored line count of
// stanza 1 is at least 1: before the window was first closed nothing is
// stored, and the design values stay. True when the values were taken.
bool kayıtlıDeğerleriOku(YazDeğerleri& d);
// One stored value by the control it mirrors ("cmbBölüm(0)", "ChkYAZAra(3)", …).
bool denetimDeğeriAta(YazDeğerleri& d, QStringView denetim, const QString& metin);

}  // namespace velnora::writing
