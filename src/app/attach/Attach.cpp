// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/Attach.h"

#include "app/Helpers.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "app/attach/AppearanceAttach.h"
#include "app/attach/BiographyAttach.h"
#include "app/attach/CipherAttach.h"
#include "app/attach/DbFilesAttach.h"
#include "app/attach/DocumentsAttach.h"
#include "app/attach/EditingAttach.h"
#include "app/attach/PadAttach.h"
#include "app/attach/PublishAttach.h"
#include "app/attach/SearchAttach.h"
#include "app/attach/TextMenuAttach.h"
#include "app/attach/WritingAttach.h"
#include "cipher/ui/PasswordWindow.h"
#include "texttools/ui/TextMenu.h"
#include "widgets/WindowHelpers.h"

#include <QAction>

using velnora::app::frmŞiir;
using velnora::app::frmKŞifre;
using velnora::cipher::ui::frmDŞifre;

namespace velnora::app::attach {

// Each feature's attach function runs once here. The order matters where one feature's object is
// handed to another, as with writing and the text menu below.
void anaPencereyeBağla(frmŞiir& ana) {
    düzenlemeyiBağla(ana);
    aramayıBağla(ana);
    YazmaBağlantısı& yazma = yazmayıBağla(ana);
    // The text menu asks through this lambda whether the writing side's slow build is still
    // running. The lambda holds a reference to what yazmayıBağla returned, so writing must be
    // attached first.
    texttools::ui::TextMenu& metin = metinMenüsünüBağla(ana, [&yazma] { return yazma.yavaşYapımSürüyor(); });
    // This can only be set after metinMenüsünüBağla has returned, since the writing side hides the
    // text menu's count panel through it.
    yazma.sayımPaneliniGizle = [&metin] { metin.sayım.picSonuc->hide(); };
    biyografiyiBağla(ana);
    veriTabanıDosyalarınıBağla(ana);
    görünümüBağla(ana);
    yazmaPediniBağla(ana);
    şifrelemeyiBağla(ana);
    belgeKaydetmeyiBağla(ana);
    yayımlamayıBağla(ana);
    // "Şifre Değiştir": the password window takes the main window's place.
    QObject::connect(ana.menüler().prŞifreD, &QAction::triggered, &ana, [] { ŞifreDeğiştirmeyiAç(); });
}

void girişPenceresineBağla(frmKŞifre& giriş) {
    belgeleriBağla(giriş);
    // This runs after belgeleriBağla and builds the look from the stored settings, because the
    // main window does not exist yet.
    kayıtlıBakışıKur();
}

void şifrePenceresineBağla(frmDŞifre& şifre) {
    // These are the password window's hand-over routes; the log-in window is centred before it is
    // shown with its effect.
    şifre.ev.girişPenceresiniAç = [] {
        frmKŞifre* giriş = frmKŞifre::örnek();
        widgets::PencereyiOrtala(giriş);
        giriş->efektleGöster();
    };
    şifre.ev.anaPencereyeDön = [] { AnaPencereyiAç(); };
    şifre.ev.programıKapat = [] { ProgramıKapat(); };
    yazmaPediniŞifreyeBağla(şifre);
}

}  // namespace velnora::app::attach
