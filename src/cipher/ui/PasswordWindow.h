#pragma once
// The password window frmDŞifre: sets the one account (user name and
// password). It opens on a first start, before any account exists, and from
// the main window's "Şifre Değiştir".

#include "app/SingleWindow.h"
#include "cipher/ui/AccountForm.h"

#include <functional>

class frmDŞifre : public HesapPenceresi, public TekPencere<frmDŞifre> {
public:
    // First start: shown with its cancel label disabled, so that an account
    // is set before anything else.
    void ilkHesapİçinAç();
    // "Şifre Değiştir" of the main window: the main window closes with its
    // effect and this window takes its place.
    static void ŞifreDeğiştirmeyiAç();

    // Stores the typed account in place of the old one. On a failed write
    // the user is told ("Hata") and the typed text stays.
    bool EkleD();
    // EkleD, then on to the log-in window, where the new account logs in.
    void GirişD();
    // Cancel: back to the main window, the account unchanged. Before anyone
    // has logged in there is no main window to go back to: the program ends.
    void ÇıkışD();

    // Runs after a password change while logged in, with the new pad key
    // already in SayfaAnahtarı: the writing-pad feature writes its file again
    // under that key. Returns false when that write failed.
    static inline std::function<bool()> sayfayıYenidenŞifrele;

protected:
    void şifredeEnter() override { GirişD(); }
    void escBasıldı() override { ÇıkışD(); }
    void closeEvent(QCloseEvent* e) override;

private:
    friend class TekPencere<frmDŞifre>;
    frmDŞifre();
};
