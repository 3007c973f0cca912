#include "cipher/ui/PasswordWindow.h"

#include "cipher/Accounts.h"
#include "cipher/PadKey.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgramState.h"
#include "widgets/WindowHelpers.h"

#include <QCloseEvent>
#include <QLineEdit>

using velnora::cipher::ui::frmDŞifre;
using velnora::cipher::ui::HesapPenceresi;

using velnora::widgets::durum;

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
    velnora::widgets::PencereyiOrtala(this);
    efektleGöster();
}

void frmDŞifre::değiştirmekİçinAç() {
    lblÇıkış->setEnabled(true);
    velnora::widgets::PencereyiOrtala(this);
    efektleGöster();
}

bool frmDŞifre::EkleD() {
    const QString parola = txtŞifre->text();
    if (!velnora::cipher::HesabıKaydet(txtKullanıcı->text(), parola)) {
        velnora::ui::hata(this, QStringLiteral("Kullanıcı adı ve şifre kaydedilemedi."));
        return false;
    }
    if (durum().GirişYapıldı) {
        velnora::cipher::SayfaAnahtarı::örnek().türet(velnora::cipher::kelimeVeyaVarsayılan(parola));
        if (ev.sayfayıYenidenŞifrele && !ev.sayfayıYenidenŞifrele())
            velnora::ui::hata(this, QStringLiteral("Yazı defteri yeni şifreyle kaydedilemedi."));
    }
    kutularıTemizle();
    return true;
}

void frmDŞifre::GirişD() {
    if (!EkleD()) return;
    efektleGizle();
    if (ev.girişPenceresiniAç) ev.girişPenceresiniAç();
}

void frmDŞifre::ÇıkışD() {
    if (!durum().GirişYapıldı) {
        if (ev.programıKapat) ev.programıKapat();
        return;
    }
    efektleGizle();
    kutularıTemizle();
    if (ev.anaPencereyeDön) ev.anaPencereyeDön();
}

void frmDŞifre::closeEvent(QCloseEvent* e) {
    // Closed by the window system: the same as cancelling.
    e->ignore();
    ÇıkışD();
}
