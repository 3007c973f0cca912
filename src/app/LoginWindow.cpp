#include "app/LoginWindow.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/MainWindow.h"
#include "app/SingleCopy.h"
#include "cipher/Accounts.h"
#include "cipher/PadKey.h"
#include "cipher/ui/PasswordWindow.h"
#include "settings/ui/AppearanceWindow.h"
#include "settings/ui/WindowSettings.h"

#include <QCloseEvent>
#include <QLineEdit>

using velnora::app::durum;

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
    frmKŞifre* w = örnek();
    velnora::app::PencereyiOrtala(w);
    if (!velnora::app::TekKopyaKilidiAl()) {
        velnora::app::ProgramıKapat();
        return false;
    }
    durum().GirişYapıldı = false;
    frmAL::örnek();
    velnora::settings::EfektAyarınıDenetle();
    frmŞiir::çıkışYapıldığında = [] {
        durum().GörünümAçık = false;
        if (frmAL::yüklendi()) frmAL::örnek()->hide();
        örnek()->efektleGöster();
    };

    w->EkleK();
    if (durum().GirişYapıldı) return true;
    if (!velnora::cipher::HesapVar())
        frmDŞifre::örnek()->ilkHesapİçinAç();
    else
        w->efektleGöster();
    return true;
}

void frmKŞifre::GirişK() { EkleK(); }

void frmKŞifre::EkleK() {
    const QString ad = txtKullanıcı->text();
    const QString parola = txtŞifre->text();
    if (velnora::cipher::HesapDoğrula(ad, parola)) {
        durum().GirişYapıldı = true;
        hide();
        if (frmDŞifre::yüklendi()) frmDŞifre::örnek()->hide();
        if (QWidget* b = velnora::settings::pencereBul(u"frmBŞifre")) b->hide();
        durum().ŞiirŞifreli = QStringLiteral("False");
        velnora::cipher::SayfaAnahtarı::örnek().türet(velnora::cipher::kelimeVeyaVarsayılan(parola));
        velnora::app::AnaPencereyiAç();
    }
    kutularıTemizle();
    if (belgeİşleri) belgeİşleri();
}

void frmKŞifre::escBasıldı() { velnora::app::ProgramıKapat(); }

void frmKŞifre::closeEvent(QCloseEvent* e) {
    // Closed by the window system: the same as quitting from the window.
    e->accept();
    velnora::app::ProgramıKapat();
}
