// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/DbFilesAttach.h"

#include "app/Helpers.h"
#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "dbfiles/ui/FilesPanel.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "widgets/Button.h"
#include "widgets/MainWindowBackground.h"
#include "widgets/ScrollBars.h"
#include "writing/VerseDatabase.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <memory>
#include <vector>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

namespace {

// What the panel hides of the main window while it is open, with each
// control's visibility to give back at "Kapat".
struct Gizlenenler {
    std::vector<std::pair<QWidget*, bool>> denetimler;
    // The poem file as it was when the panel opened: restored, renamed or
    // deleted meanwhile, the lists are read afresh.
    QDateTime değişme;
    qint64 boyut = -1;
};

std::pair<QDateTime, qint64> dosyaİzi(const QString& yol) {
    const QFileInfo f(yol);
    return {f.exists() ? f.lastModified() : QDateTime(), f.exists() ? f.size() : -1};
}

}  // namespace

void veriTabanıDosyalarınıBağla(frmŞiir& ana) {
    auto& l = ana.listeler();
    auto& g = ana.görünüm();
    auto& m = ana.menüler();
    auto gizli = std::make_shared<Gizlenenler>();

    dbfiles::ui::DosyaPaneliOrtamı o;
    o.başkaYanPanelAçık = [&ana] {
        const auto& d = ana.durum();
        return d.AramaPaneliAçık || d.DüzenlemePaneliAçık || d.EklemePaneliAçık;
    };
    o.açıldı = [&ana, &l, &g, &m, gizli] {
        ana.durum().DosyaPaneliAçık = true;
        std::tie(gizli->değişme, gizli->boyut) = dosyaİzi(ana.vt().yol());
        gizli->denetimler.clear();
        for (QWidget* w : {static_cast<QWidget*>(g.txtŞiirRTF2), static_cast<QWidget*>(g.txtŞiirRTF3),
                           static_cast<QWidget*>(g.txtNŞiir1), static_cast<QWidget*>(g.txtEŞiir1),
                           static_cast<QWidget*>(g.lblŞaAdı), static_cast<QWidget*>(g.lblŞiAdı),
                           static_cast<QWidget*>(g.lblSayfa), static_cast<QWidget*>(g.rolS->track()),
                           static_cast<QWidget*>(g.ytyRTF2->bar())}) {
            gizli->denetimler.emplace_back(w, w->isVisible());
            w->hide();
        }
        l.ListeleriGizle();
        for (QWidget* d : {static_cast<QWidget*>(m.mnuDosya), static_cast<QWidget*>(m.mnuAraAra2),
                           static_cast<QWidget*>(g.prEkEk2)})
            d->setEnabled(false);
    };
    o.bağlantılarıKapat = [&ana] {
        ana.vt().kapat();
        writing::YazVeriTabanıKapat();
        // The biography window keeps its own connection, and the main window
        // (hence this panel) is hidden while that window is open.
    };
    o.şiirVeriTabanınıAç = [&ana, gizli] {
        const bool değişti = dosyaİzi(ana.vt().yol()) != std::pair{gizli->değişme, gizli->boyut};
        using S = library::ŞiirVeriTabanı::AçKapatSonucu;
        const S s = ana.vt().ŞiirVeriTabanıAçKapat();
        if (s == S::OluşturulupAçıldı || (s == S::Açıldı && değişti)) ana.ŞiirVeriTabanıAç();
    };
    o.kapandı = [&ana, &l, &g, &m, gizli] {
        for (QWidget* d : {static_cast<QWidget*>(m.mnuDosya), static_cast<QWidget*>(m.mnuAraAra2),
                           static_cast<QWidget*>(g.prEkEk2)})
            d->setEnabled(true);
        for (const auto& [w, görünür] : gizli->denetimler) w->setVisible(görünür);
        gizli->denetimler.clear();
        l.ListePaneliniGöster();
        ana.durum().DosyaPaneliAçık = false;
        g.txtŞiirRTF2->setFocus();
    };
    o.özellikleriGöster = [&ana](const QString& yol) { DosyaÖzellikleri(&ana, yol); };
    o.yer = frmŞiir::yanPanelYeri();
    auto* panel = new dbfiles::ui::DosyaPaneli(&ana, std::move(o));
    ana.yanPanelEkle(panel);
    ana.sürüklemeyeEkle(panel);
    QObject::connect(m.prPencereYedek, &QAction::triggered, panel, [panel, &g, &l] {
        // The poem box's paper and ink as they are now (the appearance
        // window may have changed them); it lets the picture through, the
        // lists need a solid paper.
        const QPalette p = g.txtŞiirRTF2->palette();
        const QColor zemin = p.color(QPalette::Base).alpha() == 255 ? p.color(QPalette::Base) : widgets::varsayılanFonRengi();
        const QFont yazıTipi = l.ListView2->font();
        if (!panel->DosyaPaneliAçık()) panel->görünümüUygula(p.color(QPalette::Text), zemin, &yazıTipi);
        panel->DosyaPaneliniAç();
    });
}

}  // namespace velnora::app::attach
