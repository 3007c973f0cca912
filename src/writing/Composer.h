// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verse composition engine: new poems made of existing verse lines,
// picked at random under the writing window's constraints (lines per stanza,
// the words of lines 1–5, rhyme references to earlier lines of the stanza,
// the rhyme length, the number of poems, the syllables a line), and the
// search listing.
//
// Every pick asks the verse index what its condition finds (the verse-line
// condition builders of the search module) and takes a random row of the
// answer. The working state (the last rhyme ending, the endings per stanza
// line, whether the last pick found anything, the last answer for the
// continuation picks) lives on between starts, as the window keeps it.
//
// A poem never holds the same line twice: a pick that falls on a line the
// poem already has takes the next one of the answer it has not; when the
// answer has none left the pick finds nothing. Lines count as the same when
// their letters are (letter case and the punctuation after the last letter
// set aside).
//
// Required words (the word boxes) have to begin a word of the line, so that
// "aşk" finds "aşkın" but not "başkayı"; the option "Kelime İçinde Ara"
// (ChkYAZAra(7)) takes them anywhere. A rhyme ending is taken from the last
// letters of its line, and "the line ends with" looks past the punctuation
// after the last letter ("yarar?" ends with "yarar").
//
// The writing text uses "\n" between lines (the text box's form); the file
// on disk gets CR LF.

#include "writing/Random.h"
#include "writing/VerseIndex.h"
#include "writing/WritingValues.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velnora::writing {

// The most lines a stanza and the most poems one run writes (the window's
// boxes hold the same).
inline constexpr int kKıtaDizeSınırı = 100;
inline constexpr int kŞiirSınırı = 40;

// One row of ListView6: the verse line and, in a search listing, its number.
struct ListeSatırı {
    QString dize;
    QString sıra;
    bool operator==(const ListeSatırı&) const = default;
};

// A composed poem, stanza by stanza (for velnora-cli --json).
struct YazılanŞiir {
    std::vector<std::vector<QString>> kıtalar;
};

class ŞiirYazıcı {
public:
    // The index must outlive the writer; the generator defaults to the program's.
    explicit ŞiirYazıcı(DizeDizini& dizin, Rastgele& r = rastgele());

    // The seconds of the time of day (0…59): how many numbers a pick draws.
    // Tests and reproducible runs fix it.
    void saatAyarla(std::function<int()> saniye) { saniye_ = std::move(saniye); }

    // ŞiirOluştur: composes the requested poems and appends them to metin.
    // With an empty letter search text it only writes "a" into d.harfAra and
    // returns false.
    bool ŞiirOluştur(YazDeğerleri& d, QString& metin);
    // DizeAra: the search listing of d.aramaMetni into satırlar().
    void DizeAra(const YazDeğerleri& d);

    // Word pick and letter pick with the search text txt_Yaz_Ara.
    void DizeBul(const YazDeğerleri& d);
    void HarfleDizeBul(const YazDeğerleri& d);

    const std::vector<ListeSatırı>& satırlar() const { return satırlar_; }   // ListView6
    const std::vector<YazılanŞiir>& şiirler() const { return şiirler_; }      // of the last start
    QString txt_Yaz_Ara;
    QString txtUyak;
    std::array<std::array<QString, 5>, 3> UyakSonları;
    bool DizeBulundu = false;

private:
    enum class Arama { Kelime, Harf };
    void ara(const YazDeğerleri& d, Arama tür);
    DizeSonucu kelimeSonucu(const YazDeğerleri& d, const QString& metin);
    bool devamSeç();
    int yeniDize(int satır) const;
    QString dizeAnahtarı(int kimlik) const;
    void birŞiir(YazDeğerleri& d, QString& metin);
    void kıtaYaz(YazDeğerleri& d, int kıta, int n);
    void satırEkle(const QString& dize);
    int saniye() const;

    DizeDizini& dizin_;
    Rastgele& rastgele_;
    std::function<int()> saniye_;
    DizeSonucu sonuç_;         // the open "record set" of the last pick
    bool sonuçGeçersiz_ = false;   // the last query could not run: its picks are empty lines
    int hece_ = 0;                 // the syllables of the stanza being written (0: any)
    int uyakTerimleri_ = 0;        // how many leading words of the search text are a rhyme ending
    QSet<QString> kullanılan_;     // the lines of the poem being written (dizeAnahtarı)
    // Word searches already sifted in this start: a composition asks the same again and again.
    QHash<QString, DizeSonucu> süzülmüş_;
    std::vector<ListeSatırı> satırlar_;
    std::vector<YazılanŞiir> şiirler_;
};

}  // namespace velnora::writing
