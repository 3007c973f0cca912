// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts poem editing into the main window: the editing panel resKaydet in the
// side-panel place, the rename panel picSil in the small-panel place, and the
// commands behind "Şiir Ekle", "Şiiri Düzenle", the poems list's pop-up
// "Şiir Dünyası" and the poets list's pop-up "Sil ve Değiştir".

namespace velnora::app {
class frmŞiir;
}

namespace velnora::library::ui {
class DüzenlemePaneli;
class ŞairAdıPaneli;
}  // namespace velnora::library::ui

namespace velnora::app::attach {

using library::ui::DüzenlemePaneli;
using library::ui::ŞairAdıPaneli;

struct DüzenlemeParçaları {
    DüzenlemePaneli* resKaydet;
    ŞairAdıPaneli* picSil;
};

DüzenlemeParçaları düzenlemeyiBağla(frmŞiir& pencere);

}  // namespace velnora::app::attach
