// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database files panel (F6, "Yedek Al"): connect
// ana.menüler().prPencereYedek (F6 triggers it); place the panel with
// ana.yanPanelEkle(panel) and keep ana.durum().DosyaPaneliAçık while it is
// open (the other side panels give way to it). Values it needs (the poem
// database path, a refresh after a restore) pass as callbacks in the panel's
// own host struct, filled here.

namespace velnora::app {
class frmŞiir;
}


namespace velnora::app::attach {

void veriTabanıDosyalarınıBağla(frmŞiir& ana);


}  // namespace velnora::app::attach
