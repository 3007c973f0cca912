// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The left side of the main window: the poets list ListView2 and the poems
// list ListView1 in one place (only one shown at a time), their shared list
// track, the list-switch button resLVDeg with its lock resLVADeg, and the
// counter bar mnuSayısal (TKayıt1, TKayıt2, lblŞiOkuSayısı, lblSatır and the
// previous/next images btnGeri, btnileri).
//
// Selecting a poet fills the poems list and shows its first poem through the
// poem view; selecting a poem shows it. What the lists hold follows the
// current search: set süzgeç to hand them the search's filter.

#include "library/PoemLists.h"
#include "library/ui/ListView.h"
#include "library/ui/WindowState.h"

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace velnora::widgets {
class clsButton;
class ListTrack;
}

namespace velnora::library::ui {

class ŞiirGörünümü;

class ŞiirListeleri {
public:
    ŞiirListeleri(QWidget* pencere, AnaPencereDurumu& durum, ŞiirVeriTabanı& vt);
    void görünümüBağla(ŞiirGörünümü* görünüm) { görünüm_ = görünüm; }

    // Controls (children of the window; their objectNames are the names tests and settings use).
    ListeGörünümü* ListView2;   // poets: name, running number
    ListeGörünümü* ListView1;   // poems: title, running number, ŞiirSayıNo
    widgets::ListTrack* iz;     // resGizle1 / resLVkay / scrolLV2
    widgets::clsButton* resLVDeg;
    widgets::clsButton* resLVADeg;
    widgets::clsButton* mnuSayısal;
    QLabel* TKayıt1;
    QLabel* TKayıt2;
    QLabel* lblŞiOkuSayısı;
    QLabel* lblSatır;
    QLabel* btnGeri;
    QLabel* btnileri;

    // Hooks for the features that attach later.
    std::function<ListeSüzgeci()> süzgeç;                 // the search's filter (default: all poems)
    std::function<void()> şiirlerDoldurulmadan;            // before a poet's poems are listed
    std::function<void(const QString&)> şairSeçildi;       // after a poet's poems were listed
    std::function<void(QPoint)> şairlerMenüsü;             // right button on the poets list
    std::function<void(QPoint)> şiirlerMenüsü;             // right button on the poems list
    std::function<bool()> ipuçlarıAçık;                    // prToltip checked

    void ŞairleriListele();
    void ListView2_2Click();
    void ListView1Tıklandı();          // a poem chosen by the user
    void ListeleriGizle();
    void ListePaneliniGöster();
    void listeleriDeğiştir();          // resLVDeg
    void değişimKilidi();              // resLVADeg
    // Previous (-1) / next (+1): in the poets list while the poems list is
    // shown, else in the poems list; the title then gets "-" and the poem's index.
    void öncekiSonraki(int yön);
    // Header stepping: a step in one list, then the index on the title.
    void şairAdımı(int yön);
    void şiirAdımı(int yön);
    // Lists back to their place (left 11, top 34, 226 × 500).
    void yerleştir();
    void ipuçlarınıTemizle();
    void başparmağıYerleştir();

private:
    bool adımAtılabilir() const;
    void başlığaSıraEkle();
    void sayaçlarıKur(QWidget* pencere);
    void listeyeGeçildi(ListeGörünümü* liste, QPoint konum);
    // A list read through damaged pages is not the library's list: says so,
    // once for each connection that met it.
    void hasarıBildir();
    ListeGörünümü* görünenListe() const;

    QWidget* pencere_;
    AnaPencereDurumu& durum_;
    ŞiirVeriTabanı& vt_;
    ŞiirGörünümü* görünüm_ = nullptr;
    ListeGörünümü* ipucuListesi_ = nullptr;   // the row whose text the tool tip shows
    int ipucuSatırı_ = -1;
    bool hasarBildirildi_ = false;
};

}  // namespace velnora::library::ui
