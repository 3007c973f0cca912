#include "cipher/ui/PasswordWindow.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "cipher/Accounts.h"
#include "cipher/PadKey.h"
#include "settings/ui/AppearanceWindow.h"
#include "widgets/MessageBox.h"

#include <QCloseEvent>
#include <QLineEdit>

using velnora::app::durum;

frmDŞifre::frmDŞifre()
    : HesapPenceresi(QStringLiteral("frmDŞifre"),
                     {QStringLiteral("Kullanıcı Adı ve Şifre Belirleme"), QStringLiteral("Yeni Kullanıcı Adı"),
                      QStringLiteral("Yeni Şifre"), QStringLiteral("Kaydet"), QStringLiteral("Vazgeç")}) {
    lblGiriş->tıklandı = [this] {
        lblÇıkış->setEnabled(true);
        GirişD();
    };
    lblÇıkış->tıklandı = [this] { ÇıkışD(); };
}

void frmDŞifre::ilkHesapİçinAç() {
    lblÇıkış->setEnabled(false);
    velnora::app::PencereyiOrtala(this);
    efektleGöster();
}

void frmDŞifre::ŞifreDeğiştirmeyiAç() {
    frmŞiir* ana = frmŞiir::örnek();
    velnora::app::PencereEfektiOynat(ana, 0);
    durum().GörünümAçık = false;
    if (frmAL::yüklendi()) frmAL::örnek()->hide();
    ana->hide();
    frmDŞifre* w = örnek();
    w->lblÇıkış->setEnabled(true);
    velnora::app::PencereyiOrtala(w);
    w->efektleGöster();
    if (QWidget* dosya = ana->findChild<QWidget*>(QStringLiteral("mnuDosya"))) dosya->setEnabled(true);
}

bool frmDŞifre::EkleD() {
    const QString parola = txtŞifre->text();
    if (!velnora::cipher::HesabıKaydet(txtKullanıcı->text(), parola)) {
        velnora::ui::hata(this, QStringLiteral("Kullanıcı adı ve şifre kaydedilemedi."));
        return false;
    }
    if (durum().GirişYapıldı) {
        velnora::cipher::SayfaAnahtarı::örnek().türet(velnora::cipher::kelimeVeyaVarsayılan(parola));
        if (sayfayıYenidenŞifrele && !sayfayıYenidenŞifrele())
            velnora::ui::hata(this, QStringLiteral("Yazı defteri yeni şifreyle kaydedilemedi."));
    }
    kutularıTemizle();
    return true;
}

void frmDŞifre::GirişD() {
    if (!EkleD()) return;
    efektleGizle();
    frmKŞifre* giriş = frmKŞifre::örnek();
    velnora::app::PencereyiOrtala(giriş);
    giriş->efektleGöster();
}

void frmDŞifre::ÇıkışD() {
    if (!durum().GirişYapıldı) {
        velnora::app::ProgramıKapat();
        return;
    }
    efektleGizle();
    kutularıTemizle();
    velnora::app::AnaPencereyiAç();
}

void frmDŞifre::closeEvent(QCloseEvent* e) {
    // Closed by the window system: the same as cancelling.
    e->ignore();
    ÇıkışD();
}
