// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the two lists' pop-up menus: score, read count + and −,
// delete a poem, delete a poet's poems or all poems (the group "Benim
// Şiirlerim" always stays), the two poem lists in Veri/Şiirler.txt and the
// spell check. Renaming and editing are their panels' own.
//
// Deletions ask first ("Silinecek"); a write the database refuses is
// reported in a "Hata" box and changes nothing on screen.

#include "library/PoemExport.h"
#include "library/ui/EditingHost.h"

#include <QUrl>

#include <functional>

namespace velnora::library::ui {

class ŞiirKomutları {
public:
    explicit ŞiirKomutları(DüzenlemeOrtamı ortam) : o_(std::move(ortam)) {}

    void lv1Puan1(int puan);           // score 0 … 5
    void lv1Oku1();                    // read count + 1 (Ctrl+Q)
    void lv1Oku2();                    // read count − 1 (Ctrl+W), never below 0
    void lvLW1Sil();                   // delete the selected poem
    void şairinŞiirleriniSil();        // prSilD2(0)
    void tümŞiirleriSil();             // prSilD2(1)
    void şairinŞiirListesi();          // prSilD2(6)
    void şairlerinŞiirListesi();       // prSilD2(7)
    void lv1Word2();                   // spell check of the shown poem

    // Opens a written list with the program the system associates with it.
    // Tests replace it.
    static inline std::function<bool(const QUrl&)> dosyaAç;

private:
    bool şiirGösteriliyor() const;     // poet, title and poem text on screen
    qint64 gösterilenNo() const;       // the shown poem's record number
    void okunma(int fark);
    void listeyiAç(ListeSonucu sonuç, const QString& dosya, const QString& neden);
    QString şair() const;              // the poet selected in the poets list

    DüzenlemeOrtamı o_;
};

}  // namespace velnora::library::ui
