// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where features meet the windows that host them. Each host
// calls its function once, when it is created; each function calls one
// attach function per feature (app/attach/<Feature>Attach.*). See README.md.

namespace velnora::cipher::ui {
class frmDŞifre;
}
namespace velnora::app {
class frmKŞifre;
class frmŞiir;
using cipher::ui::frmDŞifre;
}

namespace velnora::app::attach {

// The main window frmŞiir: editing, search, writing, text menu, and the
// biography, database-files, appearance and writing-pad windows.
void anaPencereyeBağla(frmŞiir& ana);
// The log-in window frmKŞifre: documents after the account check.
void girişPenceresineBağla(frmKŞifre& giriş);
// The password window frmDŞifre: where it hands over, and the writing pad's
// re-encipher after a password change.
void şifrePenceresineBağla(frmDŞifre& şifre);

}  // namespace velnora::app::attach
