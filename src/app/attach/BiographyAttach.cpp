// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/BiographyAttach.h"

#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "biography/ui/BiographyWindow.h"
#include "library/ui/ListPanel.h"
#include "library/ui/ListView.h"
#include "library/ui/PoemView.h"
#include "widgets/ProgramState.h"
#include "widgets/WindowHelpers.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

using biography::ui::frmHay;
using biography::ui::HayPenceresiSahibi;

namespace {

// The main window's look and selected poet, as values for the new window.
HayPenceresiSahibi sahibi(frmŞiir& ana) {
    // Each value is read when the window is prepared, so the new window gets the main window's
    // look and selected poet as they are at that moment.
    HayPenceresiSahibi s;
    s.seçiliŞair = ana.listeler().ListView2->seçiliMetin();
    s.resMask = ana.resMask->pixmap().toImage();
    const QPalette p = ana.görünüm().txtŞiirRTF2->palette();
    s.fonRengi = p.color(QPalette::Base);
    s.yazıRengi = p.color(QPalette::Text);
    s.genelYazıTipi = ana.listeler().TKayıt1->font();
    s.metinYazıTipi = ana.görünüm().txtŞiirRTF2->font();
    s.şairBaşlığı = ana.görünüm().lblŞaAdı->font();
    s.şiirBaşlığı = ana.görünüm().lblŞiAdı->font();
    s.efekt = [](QWidget* w, int kip) { widgets::PencereEfektiOynat(w, kip); };
    // This runs when the biography window closes. The main window becomes the active one again, is
    // shown, takes keep-on-top from the menu check, plays effect 1 and gives the poem box the
    // focus.
    s.kapandığında = [&ana] {
        widgets::durum().AktifPencereAdı = QStringLiteral("frmŞiir");
        ana.show();
        ana.öndeTut(ana.menüler().prOndetut->isChecked());
        widgets::PencereEfektiOynat(&ana, 1);
        ana.görünüm().txtŞiirRTF2->setFocus();
    };
    return s;
}

}  // namespace

void biyografiyiBağla(frmŞiir& ana) {
    // The window being opened; it deletes itself after closing.
    auto açık = std::make_shared<QPointer<frmHay>>();
    ana.pencereler.hayPenceresiniHazırla = [&ana, açık] {
        // A window that is still alive is reused. Once it has deleted itself, the QPointer reads
        // null and the next call builds a fresh one.
        if (*açık) return;
        auto* w = new frmHay(sahibi(ana));
        *açık = w;
        // The database is opened before the poet list is filled.
        w->ŞairVeriTabanıAç();
        w->ŞairListesiDoldur();
    };
    ana.pencereler.hayPenceresiniGöster = [açık] {
        // Nothing is shown unless a window was prepared and still exists.
        if (*açık) (*açık)->aç();
    };
    // The window must not outlive the one it returns to.
    ana.kancalar.kapanırken.push_back([açık] { delete açık->data(); });
}

}  // namespace velnora::app::attach
