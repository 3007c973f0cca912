// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/attach/SearchControl.h"

#include "app/MainWindow.h"
#include "app/MainWindowMenus.h"
#include "library/ui/ListPanel.h"
#include "search/ColumnValues.h"
#include "search/ConditionBuilder.h"
#include "search/ContainsChains.h"
#include "search/ui/SearchPanel.h"
#include "widgets/Button.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

using namespace search;
using namespace search::ui;

namespace {

// A hidden line edit used only to hold a string; its objectName lets it be found by name.
QLineEdit* gizliKutu(QWidget* pencere, const QString& ad) {
    auto* k = new QLineEdit(pencere);
    k->setObjectName(ad);
    k->hide();
    return k;
}

}  // namespace

AramaDenetimi::AramaDenetimi(frmŞiir& w)
    : QObject(&w), panel(new AramaPaneli(&w)), menü(w.menüler().prAraAra1), w_(w) {
    // txtBsonraki holds the column picked for the next search and txtBölüm the column of the
    // search in effect. Ara copies the first into the second, and closing the panel copies the
    // second back.
    txtBsonraki = gizliKutu(&w, QStringLiteral("txtBsonraki"));
    txtBölüm = gizliKutu(&w, QStringLiteral("txtBölüm"));
    w.yanPanelEkle(panel);
    w.sürüklemeyeEkle(panel);

    menü.pencereSeçildi = [this] { AramaPaneliniAç(); };
    menü.hepsiSeçildi = [this] { BütünŞiirleriGöster(); };
    menü.sütunSeçildi = [this](const QString& sütun) { sütunSeç(sütun); };
    panel->araBasıldı = [this] { Ara(); };
    panel->kapatBasıldı = [this] { AramayıKapat(); };

    library::ui::ŞiirListeleri& l = w.listeler();
    l.süzgeç = [this] { return süzgeç(); };
    // The earlier hook is kept and called after this one, so an open search panel is closed before
    // the poems are listed.
    l.şiirlerDoldurulmadan = [önceki = l.şiirlerDoldurulmadan, this] {
        şiirlerListelenmeden();
        if (önceki) önceki();
    };
    w.kancalar.aramaMenüsünüİşaretle = [this] { AramaMenüsünüİşaretle(); };
    w.kancalar.bütünŞiirleriGöster = [this] { BütünŞiirleriGöster(); };
    w.kancalar.şairAdıAramasınaGeç = [this](const QString& şair) { şairAdıAramasınaGeç(şair); };
}

// With the all-poems item checked the default filter is returned; otherwise the current condition
// supplies the SQL, its parameters and its contains-chains, with the all flag false.
library::ListeSüzgeci AramaDenetimi::süzgeç() const {
    if (menü.hepsiİşaretli()) return {};
    const Condition k = koşul();
    return {false, k.sql(), k.params(), içerirZincirleri({k})};
}

Condition AramaDenetimi::koşul() const {
    return SeçiliAramaKoşulu(txtBölüm->text(), panel->aramaMetni(), panel->seçenekler(), panel->grupArama());
}

void AramaDenetimi::AramaMenüsünüİşaretle() {
    // An empty column is set to kHepsi first, so the menu always has a checked item.
    if (txtBölüm->text().isEmpty()) txtBölüm->setText(kHepsi);
    menü.işaretle(txtBölüm->text());
}

void AramaDenetimi::sütunSeç(const QString& sütun) {
    AramaMenüleriniTemizle();
    menü.işaretle(sütun);
    txtBsonraki->setText(sütun);
    AramaPaneliniAç();
    // For a letters column the panel is filled with letters after it opens.
    if (AramaMenüsü::değerListesi(sütun) == DeğerListesi::Harfler) panel->HarfleriYaz();
}

void AramaDenetimi::AramaPaneliniAç() {
    library::ui::AnaPencereDurumu& d = w_.durum();
    d.AramaPaneliAçık = true;
    // The flag is set and then cleared again when the files, editing or adding panel is open; in
    // that case the search panel does not open.
    if (d.DosyaPaneliAçık || d.DüzenlemePaneliAçık || d.EklemePaneliAçık) {
        d.AramaPaneliAçık = false;
        return;
    }
    w_.listeler().ListePaneliniGöster();
    panel->ChkAraSeçilimi->setVisible(menü.hepsiİşaretli());
    panel->seçenekleriEtkinleştir();
    panel->değerListesiniTemizle();
    const QString sütun = txtBsonraki->text();
    // Column values are read from the database only when the panel asks for them and the column is
    // of the values kind.
    if (panel->değerlerAlınsın() && AramaMenüsü::değerListesi(sütun) == DeğerListesi::Değerler)
        panel->değerleriYaz(sütunDeğerleri(w_.vt().db(), sütun));
    w_.listeler().mnuSayısal->hide();
    // The file menu stays disabled while the panel is up; Ara, AramayıKapat and
    // BütünŞiirleriGöster enable it again.
    w_.menüler().mnuDosya->setEnabled(false);
    panel->show();
    panel->raise();
    widgets::İlkDenetimeOdakla(panel);
}

void AramaDenetimi::Ara() {
    // The checkbox is made visible only while the all-poems item is checked (see AramaPaneliniAç),
    // so a visible one means no column was chosen.
    if (!panel->ChkAraSeçilimi->isHidden()) {
        velnora::ui::mesaj(&w_, QStringLiteral("Velnora"), QStringLiteral("Arama Kriteri Seçilmedi!"));
        return;
    }
    txtBölüm->setText(txtBsonraki->text());
    AramaMenüsünüİşaretle();
    // Listing the first poet's poems closes the panel.
    w_.listeler().ŞairleriListele();
    // When no poet is found, the file menu, counter bar and open flag are left as the panel set
    // them.
    if (w_.listeler().ListView2->topLevelItemCount() == 0) return;
    w_.menüler().mnuDosya->setEnabled(true);
    w_.listeler().mnuSayısal->show();
    w_.durum().AramaPaneliAçık = false;
    w_.listeler().ListView2->setFocus();   // the keyboard goes on with the poets found
}

void AramaDenetimi::paneliKapat() {
    AramaMenüleriniTemizle();
    txtBsonraki->setText(txtBölüm->text());
    AramaMenüsünüİşaretle();
    panel->hide();
}

void AramaDenetimi::AramayıKapat() {
    paneliKapat();
    // The search text is cleared only when the search in effect is the all-poems one.
    if (txtBölüm->text() == kHepsi) panel->txt_Ara->clear();
    w_.menüler().mnuDosya->setEnabled(true);
    w_.listeler().mnuSayısal->show();
    w_.durum().AramaPaneliAçık = false;
}

void AramaDenetimi::şiirlerListelenmeden() {
    if (!panel->isHidden()) paneliKapat();
}

void AramaDenetimi::BütünŞiirleriGöster() {
    AramaMenüleriniTemizle();
    menü.prAraHepsi->setChecked(true);
    w_.menüler().mnuDosya->setEnabled(true);
    // Both the pending and the committed column are reset, so reopening the panel starts from the
    // all-poems state.
    txtBsonraki->setText(kHepsi);
    txtBölüm->setText(kHepsi);
    panel->txt_Ara->clear();
    w_.listeler().ŞairleriListele();
    // The counter bar comes back with the file menu: an open panel hid both.
    w_.listeler().mnuSayısal->show();
    w_.durum().AramaPaneliAçık = false;
}

void AramaDenetimi::şairAdıAramasınaGeç(const QString& şair) {
    AramaMenüleriniTemizle();
    const QString sütun = QStringLiteral("ŞairinAdı");
    menü.işaretle(sütun);
    txtBsonraki->setText(sütun);
    txtBölüm->setText(sütun);
    // A poet switch always searches for the exact name.
    panel->chkAra[TamEşleşme]->setChecked(true);
    // Leaving group search re-composes the text; the name comes after it.
    panel->chkAraVeri[1]->setChecked(false);
    panel->txt_Ara->setText(şair);
}

}  // namespace velnora::app::attach
