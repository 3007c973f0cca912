// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right side of the main window: the header (poet "name - count", the
// title, the page marker lblSayfa and the stepping images), the poem box
// txtŞiirRTF2 with its note and critique pages (txtNŞiir1, txtEŞiir1) behind
// the "Ek" button, the writing pad txtŞiirRTF3 toggled by resŞiirin, the two
// scroll bars, the shown poem's fields (alanlar, read by the editing panel
// and the list commands) and the description submenu lv1A0 of the poems
// list's pop-up.
//
// Later features attach through the hooks: the text menu applies its sticky
// views (case, counts, syllabification) in görünümleriUygula after every poem
// shown on the poem page, and opens itself through metinMenüsü.

#include "library/PoemDatabase.h"
#include "library/ui/PoemFields.h"
#include "library/ui/WindowState.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace velnora::widgets {
class clsButton;
class SideScrollBar;
class TextScrollBar;
class TıklananEtiket;
}

namespace velnora::library::ui {

class ŞiirListeleri;

// The header captions while the writing pad is shown.
inline const QString kPedŞairBaşlığı = QStringLiteral("Velnora ve Şair  ");
inline const QString kPedŞiirBaşlığı = QStringLiteral("Velnora ve Şiir");
inline const QString kŞifreliŞiir = QStringLiteral("Şiir Şifrelenmiş");

class ŞiirGörünümü {
public:
    ŞiirGörünümü(QWidget* pencere, AnaPencereDurumu& durum, ŞiirVeriTabanı& vt);
    void listeleriBağla(ŞiirListeleri* listeler) { listeler_ = listeler; }
    // The poem shown is stored enciphered.
    bool şiirŞifreli() const { return durum_.ŞiirŞifreli; }

    QLabel* lblŞaAdı;
    QLabel* lblŞiAdı;
    QLabel* lblSayfa;            // "" poem page, "N" note page, "E" critique page
    widgets::TıklananEtiket* imgŞaAdı;   // left button: next poet, right: previous poet
    widgets::TıklananEtiket* imgŞiAdı;   // left button: next poem, right: previous poem
    QPlainTextEdit* txtŞiirRTF2; // Şiir1
    QPlainTextEdit* txtNŞiir1;   // Şiir2, the note page
    QPlainTextEdit* txtEŞiir1;   // Şiir3, the critique page
    QPlainTextEdit* txtŞiirRTF3; // the writing pad
    widgets::clsButton* prEkEk2; // "Ek"
    QMenu* prEkEk1;
    QAction* prŞiir1;
    QAction* prNŞiir1;
    QAction* prEŞiir1;
    widgets::clsButton* resŞiirin;
    widgets::TextScrollBar* rolS;
    widgets::SideScrollBar* ytyRTF2;
    ŞiirAlanları alanlar;                    // the shown poem's fields
    QMenu* lv1A0;                            // "Açıklama"
    std::array<QAction*, 11> lv1A{};         // lv1A1 … lv1A11

    // Hooks.
    std::function<void()> görünümleriUygula;                     // sticky text-menu views
    std::function<void(bool açık)> yazmaPediDeğişti;             // pad switched on/off
    std::function<void(QPlainTextEdit*, QPoint)> metinMenüsü;    // right button in the poem box or pad
    std::function<bool()> sayımPaneliAçık;                       // picSonuc visible
    std::vector<std::function<void()>> şiirGösterildi;           // after every ListView1_1Click

    void ListView1_1Click();
    void ListView1YazDize();
    enum class Sayfa { Şiir, Not, Eleştiri };
    void sayfaGöster(Sayfa s);
    void YazmaPediniAçKapat();
    bool yazmaPediAçık() const;
    // The caret line of a page box or the pad; the poem box shows it in lblSatır.
    void satırıYenile(QPlainTextEdit* kutu);
    // The header for the current state: pad captions, empty while adding, or
    // the selected poet's and poem's texts.
    void başlığıYenile();
    // Everything the shown poem put on screen is emptied.
    void boşalt();

    const Şiir& gösterilen() const { return gösterilen_; }

private:
    QPlainTextEdit* lblSayfaKutusu() const;
    void açıklamaYaz(const Şiir& ş);
    void ekGörünürlüğü();
    void sayfalarıGizle();
    QPlainTextEdit* yeniKutu(QWidget* pencere, const char* ad);

    QWidget* pencere_;
    AnaPencereDurumu& durum_;
    ŞiirVeriTabanı& vt_;
    ŞiirListeleri* listeler_ = nullptr;
    Şiir gösterilen_;
};

}  // namespace velnora::library::ui
