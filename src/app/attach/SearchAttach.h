// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the search into the main window: the search menu and panel (resAra)
// in the side panels' place, and the find-and-replace panel (picKelimeAra)
// in the small panels' place with its button resKelimeAra. Call it while the
// window is being built, before its settings are read.

namespace velnora::app {
class frmŞiir;
}

namespace velnora::widgets {
class clsButton;
}

namespace velnora::search::ui {
class KelimeAramaPaneli;
}

namespace velnora::app::attach {

class AramaDenetimi;
using search::ui::KelimeAramaPaneli;

struct AramaParçaları {
    AramaDenetimi* arama;
    KelimeAramaPaneli* picKelimeAra;
    widgets::clsButton* resKelimeAra;
};

AramaParçaları aramayıBağla(frmŞiir& pencere);

// resKelimeAra: shows or hides the find-and-replace panel (not while the
// database files panel is open); showing it hides the panels of its place.
void KelimeAramaPaneliniAçKapat(frmŞiir& pencere, KelimeAramaPaneli& panel);

}  // namespace velnora::app::attach
