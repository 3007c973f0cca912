// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editing panel, the rename panel and the poem commands need from
// the main window: its lists and poem view (the library's own parts, used
// through their members), the shown poem's fields, and the window's own
// steps handed over as callbacks, so that the panels can be built and tested
// apart from the whole window. Any callback left empty is skipped.

#include "library/PoemLists.h"
#include "library/ui/WindowState.h"

#include <QString>

#include <functional>

class QWidget;

namespace velnora::library::ui {

class ŞiirAlanları;
class ŞiirGörünümü;
class ŞiirListeleri;

struct DüzenlemeOrtamı {
    QWidget* pencere = nullptr;              // frmŞiir, the owner of message boxes
    ŞiirVeriTabanı* vt = nullptr;
    AnaPencereDurumu* durum = nullptr;
    ŞiirGörünümü* görünüm = nullptr;         // header, page boxes, "Ek" and its items
    ŞiirListeleri* listeler = nullptr;       // the two lists and the counter bar
    ŞiirAlanları* alanlar = nullptr;         // the shown poem's fields (the poem view's)

    std::function<void()> ListeleriGizle;        // hide both lists and the page boxes
    std::function<void()> ListePaneliniGöster;   // the list of ListeDurumu and the poem box
    std::function<void()> ListView1_1Click;      // show the poem selected in the poems list
    std::function<void()> ListView2_2Click;      // fill the selected poet's poems, show the first
    std::function<void()> ŞiirVeriTabanıAç;      // count the poems again and refill the poets list
    std::function<void()> ÖlçüŞiirAdı;           // lay out the header labels for the small panels
    std::function<void(int)> şiirAdımı;          // -1 / +1: previous / next poem, then show it
    // The window's "Dosya" and "Ara" menu buttons on or off (off while a
    // panel edits a poem).
    std::function<void(bool)> menüleriEtkinleştir;
    // The given panel takes the small panels' place: the others there go.
    std::function<void(const QWidget*)> küçükYeriAl;

    // Selects the first poet matching the name (ListedeBul) without loading.
    std::function<bool(const QString&)> şairiSeç;
    // Selects the first poem with this title in the poems list without loading.
    std::function<bool(const QString&)> şiiriSeç;

    // The search's "Bütün Şiirleri Göster" and whether its mark is on.
    std::function<void()> BütünŞiirleriGöster;
    std::function<bool()> bütünŞiirlerİşaretli;
    // After keep-open adding: the poets list holds only this poet and the
    // search switches to the exact poet-name search.
    std::function<void(const QString&)> şairAramasınaGeç;
    // The poem store's count changed (a poem added or deleted): the host
    // shows the store's new count.
    std::function<void()> şiirSayısıDeğişti;
    // The condition behind the lists (for the list of all poems).
    std::function<ListeSüzgeci()> süzgeç;

    // Runs a callback when it is set.
    template <class F, class... A>
    static auto çağır(const F& f, A&&... a) {
        using R = decltype(f(std::forward<A>(a)...));
        if (!f) return R();
        return f(std::forward<A>(a)...);
    }
};

}  // namespace velnora::library::ui
