// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The biography window frmHay (F2, "Şair Veritabanı"): fill
// ana.pencereler.hayPenceresiniHazırla (ŞairVeriTabanıAç + ŞairListesiDoldur)
// and ana.pencereler.hayPenceresiniGöster (colour, lay out, "Hayatı", effect,
// show, focus); F2 and the menu item prŞairVT open it through the transition
// window frmAç once they are set. The window states what it needs from its
// host as an Ev struct of its own, filled here.

namespace velnora::app {
class frmŞiir;
}


namespace velnora::app::attach {

void biyografiyiBağla(frmŞiir& ana);


}  // namespace velnora::app::attach
