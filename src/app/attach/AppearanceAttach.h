// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The appearance window frmAL (F7, "Görünüm"): connect ana.menüler().prGörünüm
// (F7 triggers it); set ana.kancalar.renkAlındı (a mouse-up on the main
// window's background while the window is open passes the colour there) and
// keep widgets::durum().GörünümAçık. The effect values stay published as
// widgets::durum().efekt.

namespace velnora::app {
class frmŞiir;
}


namespace velnora::app::attach {

void görünümüBağla(frmŞiir& ana);

// The stored background picture and colours as the program's look
// (widgets/Look.h), before the main window exists: the log-in window opens in it.
void kayıtlıBakışıKur();


}  // namespace velnora::app::attach
