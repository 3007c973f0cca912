// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writing pad (cipher): ana.kancalar.yazmaPediniOku (after each log-in, once a run:
// Veri/Şiir.txt into the pad, deciphered) and ana.kancalar.yazmaPediniKaydet
// (on unload and at log-out: the pad enciphered into Veri/Şiir.txt).

namespace velnora::cipher::ui {
class frmDŞifre;
}
namespace velnora::app {
class frmŞiir;
using cipher::ui::frmDŞifre;
}

namespace velnora::app::attach {

void yazmaPediniBağla(frmŞiir& ana);
// After a password change while logged in: set şifre.ev.sayfayıYenidenŞifrele
// (write the pad again under the new key; false when that write failed).
void yazmaPediniŞifreyeBağla(frmDŞifre& şifre);

}  // namespace velnora::app::attach
