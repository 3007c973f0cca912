// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/EditingAttach.h"

#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "widgets/Button.h"
#include "library/PoemExport.h"
#include "library/ui/EditPanel.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemCommandsUi.h"
#include "library/ui/PoemView.h"
#include "library/ui/RenamePanel.h"
#include "library/ui/SpellCheckWindow.h"
#include "search/ConditionBuilder.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <memory>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

using namespace library;
using namespace library::ui;

namespace {

// Collects the first-column text of every top-level row, in row order, so a text's index in the
// result is its row number in the list; the poet and poem lookups below rely on that match.
QStringList satırMetinleri(const ListeGörünümü* l) {
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(0);
    return out;
}

// Builds the one environment shared by the editing panel, the rename panel and the poem commands.
// Every lambda captures the window, its lists or its view by reference, so the environment is
// usable only while the main window lives.
DüzenlemeOrtamı ortamKur(frmŞiir& w) {
    ŞiirListeleri& l = w.listeler();
    ŞiirGörünümü& g = w.görünüm();
    DüzenlemeOrtamı o;
    o.pencere = &w;
    o.vt = &w.vt();
    o.durum = &w.durum();
    o.görünüm = &g;
    o.listeler = &l;
    o.alanlar = &g.alanlar;
    o.ListeleriGizle = [&l] { l.ListeleriGizle(); };
    o.ListePaneliniGöster = [&l] { l.ListePaneliniGöster(); };
    o.ListView1_1Click = [&g] { g.ListView1_1Click(); };
    o.ListView2_2Click = [&l] { l.ListView2_2Click(); };
    o.ŞiirVeriTabanıAç = [&w] { w.ŞiirVeriTabanıAç(); };
    o.ÖlçüŞiirAdı = [&w] { w.ÖlçüŞiirAdı(); };
    o.küçükYeriAl = [&w](const QWidget* panel) { w.küçükYeriAl(panel); };
    // The file menu and the search menu are always switched together, on or off.
    o.menüleriEtkinleştir = [&w](bool açık) {
        for (QWidget* m : {w.menüler().mnuDosya, w.menüler().mnuAraAra2}) m->setEnabled(açık);
    };
    // yön is added to the selected row: with row 4 selected, yön -1 asks for row 3. The view is
    // refreshed only when seç accepts the new row.
    o.şiirAdımı = [&l, &g](int yön) {
        // "^" / "v": the neighbouring poem, shown with its values in the panel.
        if (l.ListView1->seç(l.ListView1->seçiliSıra() + yön)) g.ListView1_1Click();
    };
    o.şairiSeç = [&l](const QString& şair) {
        return l.ListView2->seç(search::ListedeBulSatırı(satırMetinleri(l.ListView2), şair));
    };
    // The title is matched against the rows' texts in full; the first matching row is the one
    // passed to seç, whose result is returned.
    o.şiiriSeç = [&l](const QString& başlık) {
        return l.ListView1->seç(int(satırMetinleri(l.ListView1).indexOf(başlık)));
    };
    // When the search side has set no hook, the poets are simply listed again.
    o.BütünŞiirleriGöster = [&w, &l] {
        if (w.kancalar.bütünŞiirleriGöster) w.kancalar.bütünŞiirleriGöster();
        else l.ŞairleriListele();
    };
    o.bütünŞiirlerİşaretli = [&l] {
        // Without a search the lists always hold every poem.
        return !l.süzgeç || l.süzgeç().hepsi;
    };
    // The poets list is refilled with this poet as its only row, which is then selected and its
    // poems listed before the search side, if hooked, is told to switch to a poet-name search.
    o.şairAramasınaGeç = [&w, &l](const QString& şair) {
        l.ListView2->doldur({{şair, QStringLiteral("1")}});
        l.ListView2->seç(0);
        l.ListView2_2Click();
        if (w.kancalar.şairAdıAramasınaGeç) w.kancalar.şairAdıAramasınaGeç(şair);
    };
    o.şiirSayısıDeğişti = [&w, &l] { l.TKayıt2->setText(QString::number(w.vt().şiirSayısı())); };
    // With no filter source set, a default-constructed filter is returned.
    o.süzgeç = [&l] { return l.süzgeç ? l.süzgeç() : ListeSüzgeci{}; };
    return o;
}

// A null action is skipped without error. The context object ends the connection when it is
// destroyed.
template <class F>
void bağla(QAction* a, QObject* bağlam, F iş) {
    if (a) QObject::connect(a, &QAction::triggered, bağlam, std::move(iş));
}

}  // namespace

DüzenlemeParçaları düzenlemeyiBağla(frmŞiir& w) {
    const DüzenlemeOrtamı o = ortamKur(w);
    auto* panel = new DüzenlemePaneli(&w, o);
    w.yanPanelEkle(panel);
    w.sürüklemeyeEkle(panel);
    auto* ad = new ŞairAdıPaneli(&w, o);
    w.küçükPanelEkle(ad);
    // Held by shared_ptr so that all the menu lambdas below share one command object, kept alive
    // as long as any of their connections.
    auto komut = std::make_shared<ŞiirKomutları>(o);

    app::AnaMenüler& m = w.menüler();
    bağla(m.prŞiirEkle, panel, [panel] { panel->prŞiirEkle(); });
    bağla(m.prŞiirDüzenle, panel, [panel] { panel->prŞiirDüzenle(); });
    // Opening a document asks the editing panel first; the panel's answer is returned to the
    // caller.
    w.kancalar.belgeİçinYeniŞiir = [panel] { return panel->belgeİçinAç(); };

    ListeMenüleri& lm = w.listeMenüleri();
    bağla(lm.lv1Düzenle, panel, [panel] { panel->prŞiirDüzenle(); });
    // One connection per score action; k is captured by value, so each action passes its own
    // index, e.g. the third action calls lv1Puan1(2).
    for (int k = 0; k < int(lm.lv1Puan1.size()); ++k) bağla(lm.lv1Puan1[size_t(k)], &w, [komut, k] { komut->lv1Puan1(k); });
    bağla(lm.lv1Oku1, &w, [komut] { komut->lv1Oku1(); });
    bağla(lm.lv1Oku2, &w, [komut] { komut->lv1Oku2(); });
    bağla(lm.lvLW1Sil, &w, [komut] { komut->lvLW1Sil(); });
    bağla(lm.lv1Word2, &w, [komut] { komut->lv1Word2(); });
    // Without the dictionary there is nothing to check with.
    QObject::connect(lm.lv1Menu, &QMenu::aboutToShow, lm.lv1Word2,
                     [a = lm.lv1Word2] { a->setEnabled(YazımDenetimiPenceresi::kullanılabilir()); });

    bağla(lm.prSilD2[0], &w, [komut] { komut->şairinŞiirleriniSil(); });
    bağla(lm.prSilD2[1], &w, [komut] { komut->tümŞiirleriSil(); });
    // Entry 3 opens the rename panel on the poet selected in the poets list at the moment of the
    // click.
    bağla(lm.prSilD2[3], ad, [ad, &w] { ad->aç(w.listeler().ListView2->seçiliMetin()); });
    bağla(lm.prSilD2[6], &w, [komut] { komut->şairinŞiirListesi(); });
    bağla(lm.prSilD2[7], &w, [komut] { komut->şairlerinŞiirListesi(); });

    // The spell-check window shows the poem: it goes when the user does.
    w.kancalar.çıkışta.push_back([] { YazımDenetimiPenceresi::kapat(); });
    // The spell-check window is closed on both exit and window close, whichever comes first.
    w.kancalar.kapanırken.push_back([] { YazımDenetimiPenceresi::kapat(); });

    ŞiirListeleri& l = w.listeler();
    // Any earlier handler is kept and called first; the rename panel then follows the new poet
    // only while it is visible.
    l.şairSeçildi = [önceki = l.şairSeçildi, ad](const QString& şair) {
        if (önceki) önceki(şair);
        if (!ad->isHidden()) ad->şairSeçildi(şair);
    };
    return {panel, ad};
}

}  // namespace velnora::app::attach
