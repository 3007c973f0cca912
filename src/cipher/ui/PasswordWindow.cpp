// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/ui/PasswordWindow.h"

#include "cipher/Accounts.h"
#include "cipher/PadKey.h"
#include "cipher/Secret.h"
#include "cipher/ui/PasswordRepeat.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgramState.h"
#include "widgets/WindowHelpers.h"

#include <QCloseEvent>
#include <QLineEdit>

using velnora::cipher::ui::frmDŞifre;
using velnora::cipher::ui::HesapPenceresi;

using velnora::widgets::durum;

// After the buttons are wired, the current-password box goes in before txtŞifre and the repeat box
// goes last, so the boxes run: name, current, new, repeat.
frmDŞifre::frmDŞifre()
    : HesapPenceresi(QStringLiteral("frmDŞifre"),
                     {QStringLiteral("Kullanıcı Adı ve Şifre Belirleme"), QStringLiteral("Yeni Kullanıcı Adı"),
                      QStringLiteral("Yeni Şifre"), QStringLiteral("Kaydet"), QStringLiteral("Vazgeç")}) {
    lblGiriş->tıklandı = [this] {
        // Save enables the cancel button even when EkleD then refuses. After one attempt on a
        // first start, cancelling (which ends the program) becomes possible.
        lblÇıkış->setEnabled(true);
        GirişD();
    };
    lblÇıkış->tıklandı = [this] { ÇıkışD(); };
    txtEskiŞifre = şifreKutusuEkle(QStringLiteral("txtEskiŞifre"), QStringLiteral("Şu Anki Şifre"), txtŞifre);
    txtŞifreTekrar = şifreKutusuEkle(QStringLiteral("txtŞifreTekrar"), QStringLiteral("Yeni Şifre (yeniden)"));
}

void frmDŞifre::aç(bool değiştir) {
    lblÇıkış->setEnabled(değiştir);
    // A hidden current-password box is what makes EkleD skip that check on a first start.
    // yerleştir then closes or opens its row.
    txtEskiŞifre->setVisible(değiştir);
    yerleştir();
    velnora::widgets::PencereyiOrtala(this);
    efektleGöster();
}

void frmDŞifre::ilkHesapİçinAç() { aç(false); }

void frmDŞifre::değiştirmekİçinAç() { aç(true); }

bool frmDŞifre::eskiŞifreDoğru() {
    // Only Doğru passes. A damaged store gives an error and a wrong password a warning; in both
    // cases the box is emptied and focused.
    switch (velnora::cipher::KayıtlıŞifreyiDenetle(txtEskiŞifre->text())) {
    case velnora::cipher::HesapDenetimi::Doğru: return true;
    case velnora::cipher::HesapDenetimi::Bozuk: velnora::ui::hata(this, velnora::cipher::bozukHesapMesajı()); break;
    case velnora::cipher::HesapDenetimi::Yanlış:
        velnora::ui::mesaj(this, QStringLiteral("Uyarı"), QStringLiteral("Şu anki şifre yanlış."),
                           velnora::ui::Buttons::Ok, velnora::ui::Icon::Warning);
        break;
    }
    txtEskiŞifre->clear();
    txtEskiŞifre->setFocus();
    return false;
}

bool frmDŞifre::EkleD() {
    // A change is made only by whoever knows the current password, even at an
    // unattended, logged-in desk.
    if (!txtEskiŞifre->isHidden() && !eskiŞifreDoğru()) return false;
    // Nothing is stored until both checks pass.
    if (!şifrelerTutuyor(this, txtŞifre, txtŞifreTekrar)) return false;
    const velnora::cipher::SilinenMetin parola(txtŞifre->text());
    if (!velnora::cipher::HesabıKaydet(txtKullanıcı->text(), *parola)) {
        velnora::ui::hata(this, QStringLiteral("Kullanıcı adı ve şifre kaydedilemedi."));
        return false;
    }
    if (durum().GirişYapıldı) {
        // When someone is logged in, the pad key is derived again from the new password and the
        // pad is written under it. A failure there is only reported: the account stays stored and
        // true is returned.
        velnora::cipher::SayfaAnahtarı::örnek().türet(velnora::cipher::kelimeVeyaVarsayılan(*parola));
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
    // Before any log-in the program is closed and the window is left as it is; otherwise it hides
    // and forgets the typed text.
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
