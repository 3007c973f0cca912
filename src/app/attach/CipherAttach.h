// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locked poems: "Şifrele" / "Çöz" (lv1Sifrele) in the poems pop-up and
// "Şairin Şiirlerini Şifrele" (prSilD2(4)) in the poets pop-up, both through
// the poem password window frmBŞifre, which the main window owns.

namespace velnora::app {
class frmŞiir;
}

namespace velnora::app::attach {

void şifrelemeyiBağla(frmŞiir& ana);

}  // namespace velnora::app::attach
