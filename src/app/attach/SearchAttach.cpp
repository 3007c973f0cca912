// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/SearchAttach.h"

#include "app/MainWindow.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "search/ui/FindReplacePanel.h"
#include "app/attach/SearchControl.h"
#include "widgets/Button.h"

#include <QPlainTextEdit>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

AramaParçaları aramayıBağla(frmŞiir& w) {
    auto* arama = new AramaDenetimi(w);

    library::ui::ŞiirGörünümü& g = w.görünüm();
    auto* bul = new KelimeAramaPaneli(&w, {g.txtŞiirRTF2, g.txtŞiirRTF3, g.txtNŞiir1, g.txtEŞiir1});
    w.küçükPanelEkle(bul);
    // While the panel is up, the pointer passing over the poem box leaves
    // the focus in the word boxes.
    bul->görünürlükDeğişti = [&w](bool görünür) { w.durum().KelimeAramaMeşgul = görünür; };

    auto* düğme = new widgets::clsButton(&w);
    düğme->setObjectName(QStringLiteral("resKelimeAra"));
    düğme->setGeometry(151, 8, 20, 20);
    düğme->setToolTip(QStringLiteral("Metinde kelime bul ve değiştir"));
    QObject::connect(düğme, &widgets::clsButton::clicked, &w, [&w, bul] { KelimeAramaPaneliniAçKapat(w, *bul); });
    return {arama, bul, düğme};
}

void KelimeAramaPaneliniAçKapat(frmŞiir& w, KelimeAramaPaneli& panel) {
    if (w.durum().DosyaPaneliAçık) return;
    panel.renkle(w.listeler().ListView2->palette().color(QPalette::Text));
    if (!panel.isHidden()) {
        panel.hide();
    } else {
        panel.show();
        panel.raise();
        // The count panel and the rename panel share the place.
        w.küçükYeriAl(&panel);
    }
    w.ÖlçüŞiirAdı();
}

}  // namespace velnora::app::attach
