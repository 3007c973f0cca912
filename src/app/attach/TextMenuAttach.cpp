// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/TextMenuAttach.h"

#include "app/MainWindow.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "texttools/ui/TextMenu.h"

#include <QAction>
#include <QPlainTextEdit>

#include <memory>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

using texttools::ui::TextMenu;

namespace {

// Ties the menu's lifetime to the window's.
class MenüTutucu : public QObject {
public:
    MenüTutucu(QWidget* pencere, TextMenu::Denetimler d, TextMenu::Kancalar k)
        : QObject(pencere), menü(pencere, d, std::move(k)) {}
    TextMenu menü;
};

}  // namespace

TextMenu& metinMenüsünüBağla(frmŞiir& w, std::function<bool()> yavaşYapımSürüyor) {
    library::ui::ŞiirGörünümü& g = w.görünüm();
    library::ui::ŞiirListeleri& l = w.listeler();
    auto sayımPaneli = std::make_shared<QWidget*>(nullptr);   // set below, once the menu has built it
    auto* tutucu = new MenüTutucu(&w,
                                  TextMenu::Denetimler{
                                      .şiir = g.txtŞiirRTF2,
                                      .ped = g.txtŞiirRTF3,
                                      .başlık = g.lblŞiAdı,
                                      .satır = l.lblSatır,
                                      .şairler = l.ListView2,
                                      .şiirler = l.ListView1,
                                  },
                                  TextMenu::Kancalar{
        .ListView1_1Click = [&g] { g.ListView1_1Click(); },
        .YazmaPediniAçKapat = [&g] { g.YazmaPediniAçKapat(); },
        .ÖlçüŞiirAdı = [&w] { w.ÖlçüŞiirAdı(); },
        .SessizMod = [&w] { return w.durum().SessizMod; },
        .yavaşYapımSürüyor = std::move(yavaşYapımSürüyor),
        .şiirŞifreli = [&g] { return g.şiirŞifreli(); },
        .küçükYeriAl = [&w, sayımPaneli] { w.küçükYeriAl(*sayımPaneli); },
    });
    TextMenu& m = tutucu->menü;
    *sayımPaneli = m.sayım.picSonuc;
    // Put away for another small panel, the counts are off.
    w.küçükPanelEkle(m.sayım.picSonuc, [&m] { m.mnuTextM[texttools::ui::mnu::Sayım]->setChecked(false); });
    g.sayımPaneliAçık = [&m] { return !m.sayım.picSonuc->isHidden(); };
    g.görünümleriUygula = [&m, &w] {
        // An open edit panel holds the stored text, which its save writes
        // back: case and syllable views would be stored with it. Counts only.
        const library::ui::AnaPencereDurumu& d = w.durum();
        if (d.DüzenlemePaneliAçık || d.EklemePaneliAçık) {
            if (m.işaretli(texttools::ui::mnu::Sayım)) m.KelimeSatırBölümSayısı2();
            return;
        }
        m.görünümleriUygula();
    };
    g.metinMenüsü = [&m](QPlainTextEdit* kutu, QPoint yer) { m.aç(kutu, yer); };
    g.yazmaPediDeğişti = [&m](bool açık) { m.yazmaPediDeğişti(açık); };
    return m;
}

}  // namespace velnora::app::attach
