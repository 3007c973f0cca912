// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindowMenus.h"

#include "widgets/Button.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace velnora::app {
namespace {

// Each check item swaps its text between a pair of these captions as it toggles. The constructor
// sets the caption for the unchecked state.
const QString kÖndeTut = QStringLiteral("Önde Tut");
const QString kÖndeTutma = QStringLiteral("Önde Tutma");
const QString kİpucuGöster = QStringLiteral("Yansıtma Yazılarını Göster");
const QString kİpucuGösterme = QStringLiteral("Yansıtma Yazılarını Gösterme");

// Adds an item to the menu and gives it a UTF-8 object name by which it can be looked up.
QAction* öğe(QMenu* m, const char* ad, const QString& başlık) {
    QAction* a = m->addAction(başlık);
    a->setObjectName(QString::fromUtf8(ad));
    return a;
}

// An owner-drawn button at a fixed pixel place on the window.
widgets::clsButton* düğme(QWidget* pencere, const char* ad, QRect yer) {
    auto* b = new widgets::clsButton(pencere);
    b->setObjectName(QString::fromUtf8(ad));
    b->setGeometry(yer);
    return b;
}

// Drops a menu down just below its button; dx is the menu's offset to the
// left of the button (the button heights leave no room for the few twips below).
void aşağıAç(widgets::clsButton* b, QMenu* m, int dx) {
    // Pops the menu at the button's bottom-left corner moved dx pixels left. For mnuDosya at (11,
    // 6) and 22 high, with dx 1, the menu opens at window point (10, 28).
    QObject::connect(b, &widgets::clsButton::clicked, b, [b, m, dx] {
        m->popup(b->mapToGlobal(QPoint(-dx, b->height())));
    });
}

}  // namespace

AnaMenüler::AnaMenüler(QWidget* pencere) {
    mnuDosya = düğme(pencere, "mnuDosya", {11, 6, 56, 22});
    mnuAraAra2 = düğme(pencere, "mnuAraAra2", {71, 6, 44, 22});

    prDosya = new QMenu(pencere);
    prDosya->setObjectName(QStringLiteral("prDosya"));
    prŞairVT = öğe(prDosya, "prŞairVT", QStringLiteral("Şair Veritabanı"));
    prŞiirVT = öğe(prDosya, "prŞiirVT", QStringLiteral("Şiir Veritabanı"));
    // Disabled from the start; ŞiirVeriTabanıAç disables it again on each open.
    prŞiirVT->setEnabled(false);
    prDosya->addSeparator();
    prŞiirDüzenle = öğe(prDosya, "prŞiirDüzenle", QStringLiteral("Şiiri Düzenle"));
    prŞiirEkle = öğe(prDosya, "prŞiirEkle", QStringLiteral("Şiir Ekle"));
    prDosya->addSeparator();
    prŞiirYaz = öğe(prDosya, "prŞiirYaz", QStringLiteral("Şiir Yaz"));
    prPencereYedek = öğe(prDosya, "prPencereYedek", QStringLiteral("Yedek Al"));
    prGörünüm = öğe(prDosya, "prGörünüm", QStringLiteral("Görünüm"));
    prŞifreD = öğe(prDosya, "prŞifreD", QStringLiteral("Şifre Değiştir"));
    prDosya->addSeparator();
    prToltip = öğe(prDosya, "prToltip", kİpucuGösterme);
    prToltip->setCheckable(true);
    prOndetut = öğe(prDosya, "prOndetut", kÖndeTutma);
    prOndetut->setCheckable(true);
    prDosya->addSeparator();
    prÇıkış = öğe(prDosya, "prÇıkış", QStringLiteral("Kapat                    Esc"));

    prAraAra1 = new QMenu(pencere);
    prAraAra1->setObjectName(QStringLiteral("prAraAra1"));

    // 10 and 84 twips at 15 twips a pixel.
    aşağıAç(mnuDosya, prDosya, 1);
    aşağıAç(mnuAraAra2, prAraAra1, 6);

    // The window is the context, so both slots go with it. toggled also fires when the check
    // changes from code, such as the settings store.
    QObject::connect(prOndetut, &QAction::toggled, pencere, [this](bool açık) {
        prOndetut->setText(açık ? kÖndeTut : kÖndeTutma);
        if (öndeTutDeğişti) öndeTutDeğişti(açık);
    });
    QObject::connect(prToltip, &QAction::toggled, pencere, [this](bool açık) {
        prToltip->setText(açık ? kİpucuGöster : kİpucuGösterme);
        // The lists' tips are cleared only when the item is unchecked.
        if (!açık && ipuçlarıKapandı) ipuçlarıKapandı();
    });
}

}  // namespace velnora::app
