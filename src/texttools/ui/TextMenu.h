// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text menu mnuTextT: the pop-up menu of the main window's poem box
// txtŞiirRTF2 and writing pad txtŞiirRTF3 — edit commands, Turkish case,
// syllables, the writing pad, the count panel and the metre view. The case,
// syllable, count and metre views are modes: once ticked they are applied to
// every poem shown until the user switches them off.
//
// The window's controls the menu works on are handed to it (Denetimler);
// what it asks of the window goes through the hooks (Kancalar).

#include "texttools/ui/CountPanel.h"
#include "texttools/ui/ETextBox.h"
#include "texttools/ui/MetreView.h"

#include <QPoint>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace velnora::texttools::ui {

// Indices of the items mnuTextM(i); 1, 6, 9, 13, 15 and 17 are separators.
namespace mnu {
inline constexpr int GeriAl = 0;
inline constexpr int Kes = 2;
inline constexpr int Kopyala = 3;
inline constexpr int Yapıştır = 4;
inline constexpr int Sil = 5;
inline constexpr int TümünüSeç = 7;
inline constexpr int Aktar = 8;
inline constexpr int KüçükHarf = 10;
inline constexpr int BüyükHarf = 11;
inline constexpr int Hecele = 12;
inline constexpr int YazmaPenceresi = 14;
inline constexpr int Sayım = 16;
inline constexpr int ÖlçüVeUyak = 18;
}  // namespace mnu

class TextMenu {
public:
    // What the menu asks of the main window. Any hook may stay empty.
    struct Kancalar {
        std::function<void()> ListView1_1Click;     // show the selected poem again, as stored
        std::function<void()> YazmaPediniAçKapat;   // switch the writing pad on or off
        std::function<void()> ÖlçüŞiirAdı;          // lay out the title labels for the small panels
        std::function<bool()> SessizMod;            // quiet mode of the main window
        std::function<bool()> yavaşYapımSürüyor;    // the slow verse build walks through the poems
        std::function<bool()> şiirŞifreli;          // the poem box shows the "enciphered" notice
        // The count panel takes the small panels' place: the others there go.
        std::function<void()> küçükYeriAl;
    };
    // The window's controls the menu works on.
    struct Denetimler {
        QPlainTextEdit* şiir = nullptr;    // txtŞiirRTF2
        QPlainTextEdit* ped = nullptr;     // txtŞiirRTF3, the writing pad
        QLabel* başlık = nullptr;          // lblŞiAdı, beside which the metre view stands
        QLabel* satır = nullptr;           // lblSatır, the poem box's caret line
        QWidget* şairler = nullptr;        // ListView2
        QWidget* şiirler = nullptr;        // ListView1
    };

    // Builds the menu (a child of the window, so that the settings store
    // finds "mnuTextM(12)") and the count panel.
    TextMenu(QWidget* pencere, Denetimler denetimler, Kancalar kancalar);

    QMenu* mnuTextT;
    std::array<QAction*, 19> mnuTextM{};
    SayımPaneli sayım;        // picSonuc, lblSonuc
    clsETextBox eTextBox2;    // bound to txtŞiirRTF2
    clsETextBox eTextBox3;    // bound to txtŞiirRTF3
    ÖlçüGörünümü ölçü;        // "Ölçü ve Uyak": picHece, lblÖlçü

    // A mouse button pressed in the poem box or the pad: the edit items are
    // enabled by that box's state (the poem view's right button then calls aç).
    void kutudaBasıldı(QPlainTextEdit* kutu);
    // Pops the menu up for the poem box or the pad; other boxes get none.
    void aç(QPlainTextEdit* kutu, QPoint global);
    // The one click handler of the items; marks are set and removed here.
    void mnuTextM_Click(int index);
    bool işaretli(int index) const;

    // After every poem shown on the poem page: lower case, upper case, the
    // counts, the syllables and the metre, each when its item is ticked.
    void görünümleriUygula();
    // The writing pad is being switched: its item's mark follows, and open
    // counts are redone for the box shown once the switch is done.
    void yazmaPediDeğişti(bool açık);

    void HeceGörünümü();
    void BüyükHarfeÇevir2();
    void KüçükHarfeÇevir2();
    void BüyükHarfeÇevir3();
    void KüçükHarfeÇevir3();
    void KelimeSatırBölümSayısı2();
    void KelimeSatırBölümSayısı3();

private:
    QPlainTextEdit* şiirKutusu() const { return eTextBox2.eTextBox(); }
    QPlainTextEdit* ped() const { return eTextBox3.eTextBox(); }
    bool görünür(const QWidget* w) const;
    std::vector<QPlainTextEdit*> görünenKutular() const;
    void işaretle(int index, bool işaret);
    void listeyeOdaklan();
    void kopyala();
    void aktar();
    void harfKipi(int index, int öbürü, bool büyük);
    void heceleTıklandı();
    void sayımTıklandı();
    void sayımKipi(bool şiirKutusu);
    void görüneniYenidenSay();

    QWidget* pencere_;
    Denetimler d_;
    Kancalar k_;
    bool heceleniyor_ = false;
};

}  // namespace velnora::texttools::ui
