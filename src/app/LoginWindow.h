// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log-in window frmKŞifre: the program's first window. It checks the
// user name and password against the stored account and hands over to the
// main window; Esc or "Çıkış" ends the program.

#include "cipher/ui/AccountForm.h"
#include "widgets/SingleWindow.h"

#include <functional>

namespace velnora::app {

class frmKŞifre : public cipher::ui::HesapPenceresi, public widgets::TekPencere<frmKŞifre> {
public:
    // Start-up: creates the window and runs its loading (second-copy check,
    // effect setting, the account check with empty boxes, then the log-in
    // window, or the password window on a first start). False when the
    // program must end at once because another copy is running.
    static bool başlat();

    void GirişK();   // "Giriş" and Enter in the password box
    // The account check on the two boxes. On success: logged in, the
    // windows of the gate hidden, the main window shown. In every case the
    // boxes are emptied and belgeİşleri runs.
    void EkleK();

    // Runs after every account check, with the boxes already empty: the
    // document feature writes its file types and opens a document named on
    // the command line here (attached in app/attach/DocumentsAttach).
    std::function<void()> belgeİşleri;

protected:
    void şifredeEnter() override { GirişK(); }
    void escBasıldı() override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class widgets::TekPencere<frmKŞifre>;
    bool bağlandı_ = false;
    frmKŞifre();
};

}  // namespace velnora::app
