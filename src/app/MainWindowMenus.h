// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar stand-in: the owner-drawn buttons "Dosya"
// (mnuDosya) and "Ara" (mnuAraAra2) and the menus they drop down just below
// themselves: prDosya with every item of the file menu, and prAraAra1, which
// the search feature fills. Features connect to the items' triggered
// signals; the function keys trigger the same items.

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace velnora::widgets {
class clsButton;
}

namespace velnora::app {

class AnaMenüler {
public:
    explicit AnaMenüler(QWidget* pencere);

    widgets::clsButton* mnuDosya;
    widgets::clsButton* mnuAraAra2;
    QMenu* prDosya;
    QMenu* prAraAra1;           // the search-field menu (filled by the search feature)

    QAction* prŞairVT;          // F2: biography window through frmAç
    QAction* prŞiirVT;          // always disabled
    QAction* prŞiirDüzenle;     // F4
    QAction* prŞiirEkle;        // F5
    QAction* prŞiirYaz;         // F3: writing window through frmAç
    QAction* prPencereYedek;    // F6
    QAction* prGörünüm;         // F7
    QAction* prŞifreD;
    QAction* prToltip;          // check item: row tool tips of the lists
    QAction* prOndetut;         // check item: keep the window on top
    QAction* prÇıkış;           // log out (Esc)

    // Called when the check items change (from a click or the settings store).
    std::function<void(bool)> öndeTutDeğişti;
    std::function<void()> ipuçlarıKapandı;
};

}  // namespace velnora::app
