// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LoginWindow.h"

#include "app/Helpers.h"
#include "app/MainWindow.h"
#include "app/SingleCopy.h"
#include "app/attach/Attach.h"
#include "cipher/Accounts.h"
#include "cipher/PadKey.h"
#include "cipher/Secret.h"
#include "cipher/ui/PasswordWindow.h"
#include "settings/SettingsStore.h"
#include "settings/ui/AppearanceWindow.h"
#include "settings/ui/WindowSettings.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgramState.h"
#include "widgets/WindowHelpers.h"

#include <QCloseEvent>
#include <QLineEdit>

using velnora::app::frmŞiir;
using velnora::app::frmKŞifre;
using velnora::cipher::ui::frmDŞifre;
using velnora::cipher::ui::HesapPenceresi;
using velnora::settings::ui::frmAL;

using velnora::widgets::durum;

// Giriş runs the same check as Enter in the password box; Çıkış plays the window's hiding effect
// before the program ends.
frmKŞifre::frmKŞifre()
    : HesapPenceresi(QStringLiteral("frmKŞifre"), {QStringLiteral("Kullanıcı Girişi"), QStringLiteral("Kullanıcı Adı"),
                                                  QStringLiteral("Şifre"), QStringLiteral("Giriş"),
                                                  QStringLiteral("Çıkış")}) {
    lblGiriş->tıklandı = [this] { GirişK(); };
    lblÇıkış->tıklandı = [this] {
        efektleGizle();
        velnora::app::ProgramıKapat();
    };
}

bool frmKŞifre::başlat() {
    velnora::app::ProgramSimgesiniKur();
    frmKŞifre* w = örnek();
    // bağlandı_ keeps the host's hooks from being attached twice if başlat runs again on the same
    // window.
    if (!w->bağlandı_) {
        w->bağlandı_ = true;
        velnora::app::attach::girişPenceresineBağla(*w);
    }
    velnora::widgets::PencereyiOrtala(w);
    // When another copy holds the lock, the program ends here, before any account is checked or
    // any window is shown.
    if (!velnora::app::TekKopyaKilidiAl()) {
        velnora::app::ProgramıKapat();
        return false;
    }
    durum().GirişYapıldı = false;
    // A settings file that is not read is said so before anything asks for an account.
    if (const std::optional<QString> sorun = velnora::settings::ayarDosyasıSorunu()) velnora::ui::hata(w, *sorun);
    frmAL::örnek();
    velnora::settings::EfektAyarınıDenetle();

    // The check first runs with empty boxes, so an account that accepts them logs in at once;
    // otherwise the password window opens to make a first account, or the log-in window shows with
    // its effect.
    w->EkleK();
    if (durum().GirişYapıldı) return true;
    if (!velnora::cipher::HesapVar())
        velnora::app::şifrePenceresi().ilkHesapİçinAç();
    else
        w->efektleGöster();
    return true;
}

void frmKŞifre::GirişK() { EkleK(); }

void frmKŞifre::EkleK() {
    const QString ad = txtKullanıcı->text();
    const velnora::cipher::SilinenMetin parola(txtŞifre->text());
    const velnora::cipher::HesapDenetimi denetim = velnora::cipher::HesabıDenetle(ad, *parola);
    // A damaged account shows its message but then goes on like a wrong one: the boxes are still
    // emptied and belgeİşleri still runs.
    if (denetim == velnora::cipher::HesapDenetimi::Bozuk) velnora::ui::hata(this, velnora::cipher::bozukHesapMesajı());
    if (denetim == velnora::cipher::HesapDenetimi::Doğru) {
        durum().GirişYapıldı = true;
        hide();
        if (frmDŞifre::yüklendi()) frmDŞifre::örnek()->hide();
        if (frmŞiir::yüklendi()) frmŞiir::örnek()->durum().ŞiirŞifreli = false;
        // The pad key is derived from the password before the main window opens, as AnaPencereyiAç
        // reads the pad with that key.
        velnora::cipher::SayfaAnahtarı::örnek().türet(velnora::cipher::kelimeVeyaVarsayılan(*parola));
        velnora::app::AnaPencereyiAç();
    }
    kutularıTemizle();
    if (belgeİşleri) belgeİşleri();
}

void frmKŞifre::escBasıldı() { velnora::app::ProgramıKapat(); }

// The close is accepted and the program ends through the same once-only path as Esc and Çıkış.
void frmKŞifre::closeEvent(QCloseEvent* e) {
    // Closed by the window system: the same as quitting from the window.
    e->accept();
    velnora::app::ProgramıKapat();
}
