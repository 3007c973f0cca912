// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The owner-drawn buttons of each window as data: control name, caption,
// style, and whether a press shows the pressed face. A window creates its
// clsButton children (named as below, placed by its layout), then applies its
// table once its background is in place, and again whenever the background or
// colours change (the faces hold a copy of it):
//
//   velnora::widgets::AnaDüğmeleriKur(frmŞiir);   // main window
//   velnora::widgets::YazDüğmeleriKur(frmYaz);    // writing window
//   velnora::widgets::HayDüğmeleriKur(frmHay);    // biography window
//
// Names that the window lacks, or that are not clsButtons, are skipped.
// The scroll-bar parts (rolS(i), ytyRTF2(i), ...) are created by the bars in
// ScrollBars.h under these names, so the tables repaint them too.

#include <span>

class QWidget;

namespace velnora::widgets {

struct DüğmeBiçimi {
    bool yuvarlak = true;    // rounded
    float seviye = 0.4f;     // level: a soft bevel that reads on light and dark paper
    int kenar = 6;           // edge
    int yarıçap = 9;         // radius
    bool saydam = true;      // clear
};

inline constexpr DüğmeBiçimi StandartBiçim{};
inline constexpr DüğmeBiçimi SayısalBiçim{false, 0.45f, 3, 9, true};   // the counter bar mnuSayısal: a thin bevel that leaves its figures readable

struct DüğmeTanımı {
    const char* denetim;     // objectName of the control (UTF-8)
    const char* başlık;      // caption (UTF-8)
    DüğmeBiçimi biçim = StandartBiçim;
    bool basıldaYüz = true;  // pressed face shown on its own mouse-down
};

std::span<const DüğmeTanımı> AnaDüğmeleri();
std::span<const DüğmeTanımı> YazDüğmeleri();
std::span<const DüğmeTanımı> HayDüğmeleri();

// Runs InitButton for every row whose control exists in the window.
void DüğmeleriKur(QWidget* window, std::span<const DüğmeTanımı> table);

void AnaDüğmeleriKur(QWidget* frmŞiir);
void YazDüğmeleriKur(QWidget* frmYaz);
void HayDüğmeleriKur(QWidget* frmHay);

}  // namespace velnora::widgets
