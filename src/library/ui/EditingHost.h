#pragma once
// What the editing panel, the rename panel and the poem commands need from
// the main window. The window's controls themselves are found by their names
// (txtŞiirRTF2, mnuDosya, TKayıt2, ListView1 ...) under `pencere`; the steps
// below are the window's own operations, handed over as callbacks so that the
// panels can be built and tested apart from the whole window. Any callback
// left empty is skipped.

#include "library/PoemLists.h"
#include "library/ui/WindowState.h"

#include <QString>
#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace velnora::library::ui {

struct DüzenlemeOrtamı {
    QWidget* pencere = nullptr;              // frmŞiir
    ŞiirVeriTabanı* vt = nullptr;
    AnaPencereDurumu* durum = nullptr;

    std::function<void()> ListeleriGizle;        // hide both lists and the page boxes
    std::function<void()> ListePaneliniGöster;   // the list of ListeDurumu and the poem box
    std::function<void()> ListView1_1Click;      // show the poem selected in the poems list
    std::function<void()> ListView2_2Click;      // fill the selected poet's poems, show the first
    std::function<void()> ŞiirVeriTabanıAç;      // count the poems again and refill the poets list
    std::function<void()> ÖlçüŞiirAdı;           // lay out the header labels for the small panels
    std::function<void(int)> şiirAdımı;          // -1 / +1: previous / next poem, then show it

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

    // A control of the window by name (nullptr when the window has none).
    template <class T = QWidget>
    T* bul(const QString& ad) const {
        return pencere ? pencere->findChild<T*>(ad) : nullptr;
    }
    // Shows / enables a control or a menu item of the window by name.
    void göster(const QString& ad, bool açık) const;
    void etkin(const QString& ad, bool açık) const;
    void yazı(const QString& ad, const QString& metin) const;   // a label's or box's text
    QString yazı(const QString& ad) const;
    QPlainTextEdit* şiirKutusu() const;                          // txtŞiirRTF2
    QPlainTextEdit* notKutusu() const;                           // txtNŞiir1
    QPlainTextEdit* eleştiriKutusu() const;                      // txtEŞiir1

    // Runs a callback when it is set.
    template <class F, class... A>
    static auto çağır(const F& f, A&&... a) {
        using R = decltype(f(std::forward<A>(a)...));
        if (!f) return R();
        return f(std::forward<A>(a)...);
    }
};

}  // namespace velnora::library::ui
