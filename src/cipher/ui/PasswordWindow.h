// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The password window frmDŞifre: sets the one account (user name and
// password). It opens on a first start, before any account exists, and from
// the main window's "Şifre Değiştir". The new password is typed twice; a
// change also asks for the current password and checks it first. What it needs from the program around
// it is in ev, filled by app/attach/GateAttach when the window is created.

#include "widgets/SingleWindow.h"
#include "cipher/ui/AccountForm.h"

#include <functional>

namespace velnora::cipher::ui {

class frmDŞifre : public HesapPenceresi, public widgets::TekPencere<frmDŞifre> {
public:
    QLineEdit* txtEskiŞifre = nullptr;     // the current password (a change only)
    QLineEdit* txtŞifreTekrar = nullptr;   // the new password again

    // First start: shown with its cancel label disabled, so that an account
    // is set before anything else.
    void ilkHesapİçinAç();
    // "Şifre Değiştir" of the main window (which has closed): shown with its
    // cancel label enabled.
    void değiştirmekİçinAç();

    struct Ev {
        std::function<void()> girişPenceresiniAç;   // after storing: on to the log-in window
        std::function<void()> anaPencereyeDön;      // cancel while logged in
        std::function<void()> programıKapat;        // cancel before anyone logged in
        // After a password change while logged in, with the new pad key
        // already in SayfaAnahtarı: the writing-pad feature writes its file
        // again under that key. Returns false when that write failed.
        std::function<bool()> sayfayıYenidenŞifrele;
    };
    Ev ev;

    // Stores the typed account in place of the old one, once the new
    // password is typed the same twice and, for a change, the current one
    // is right; else the user is told and nothing is stored. On a failed
    // write the user is told ("Hata") and the typed text stays.
    bool EkleD();
    // EkleD, then on to the log-in window, where the new account logs in.
    void GirişD();
    // Cancel: back to the main window, the account unchanged. Before anyone
    // has logged in there is no main window to go back to: the program ends.
    void ÇıkışD();

protected:
    void şifredeEnter() override { GirişD(); }
    void escBasıldı() override { ÇıkışD(); }
    void closeEvent(QCloseEvent* e) override;

private:
    friend class widgets::TekPencere<frmDŞifre>;
    frmDŞifre();
    void aç(bool değiştir);
    bool eskiŞifreDoğru();
};

}  // namespace velnora::cipher::ui
