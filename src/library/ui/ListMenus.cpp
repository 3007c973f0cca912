// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/ListMenus.h"

#include "widgets/ProgramState.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace velnora::library::ui {
namespace {

// The menu and its menuAction get the same objectName, so a lookup by name finds it either as a
// widget or as an action.
QMenu* yeniMenü(QWidget* üst, const QString& ad, const QString& başlık = {}) {
    auto* m = new QMenu(başlık, üst);
    m->setObjectName(ad);
    m->menuAction()->setObjectName(ad);
    return m;
}

QAction* yeniÖğe(QMenu* m, const QString& ad, const QString& başlık) {
    QAction* a = m->addAction(başlık);
    a->setObjectName(ad);
    return a;
}

// The point captions 0 to 5, indexed by the point value that each lv1Puan1 item stands for.
const char* const kPuanBaşlıkları[6] = {"0    -", "1   + ", "2   + +", "3   + ++", "4   + +++", "5   + ++++"};
// The null entries become separators at indexes 2 and 5, so prSilD2 keeps ten slots whose
// positions match this table.
const char* const kŞairKomutları[10] = {
    "Şairin Şiirlerini Sil", "Tüm Şiirleri Sil", nullptr, "Şiirin Şairinin İsmini Değiştir",
    "Şairin Şiirlerini Şifrele", nullptr, "Şairin Şiirlerinin Listesini Oluştur",
    "Şairlerin Şiir Listesini Oluştur", "Şiir Yazmak İçin Veritabanı Oluştur (Hızlı)",
    "Şiir Yazmak İçin Veritabanı Oluştur (Yavaş)"};

}  // namespace

ListeMenüleri::ListeMenüleri(QWidget* pencere, ŞiirListeleri& listeler, ŞiirGörünümü& görünüm)
    : listeler_(listeler), görünüm_(görünüm) {
    lv1Menu = yeniMenü(pencere, QStringLiteral("lv1Menu"), QStringLiteral("Şiir Dünyası"));
    lv1OkunmaSayısı = yeniMenü(lv1Menu, QStringLiteral("lv1OkunmaSayısı"), QStringLiteral("Okunma Sayısı "));
    lv1Oku1 = yeniÖğe(lv1OkunmaSayısı, QStringLiteral("lv1Oku1"), QStringLiteral("Artır   + "));
    lv1Oku2 = yeniÖğe(lv1OkunmaSayısı, QStringLiteral("lv1Oku2"), QStringLiteral("Eksilt   - "));
    lv1Menu->addMenu(lv1OkunmaSayısı);
    lv1Puan0 = yeniMenü(lv1Menu, QStringLiteral("lv1Puan0"), QStringLiteral("Şiir Puan"));
    // Item i is named lv1Puan1(i) and shows the caption for point i.
    for (int i = 0; i < 6; ++i)
        lv1Puan1[i] = yeniÖğe(lv1Puan0, QStringLiteral("lv1Puan1(%1)").arg(i), QString::fromUtf8(kPuanBaşlıkları[i]));
    lv1Menu->addMenu(lv1Puan0);
    // lv1A0 belongs to the poem view; it is only added here as a submenu, not created.
    lv1Menu->addMenu(görünüm.lv1A0);
    lv1Menu->addSeparator();
    lv1Word2 = yeniÖğe(lv1Menu, QStringLiteral("lv1Word2"), QStringLiteral("Yazım Denetimi ..."));
    lv1Düzenle = yeniÖğe(lv1Menu, QStringLiteral("lv1Düzenle"), QStringLiteral("Düzenle"));
    lv1Belge = yeniÖğe(lv1Menu, QStringLiteral("lv1Belge"), QStringLiteral("Belge Olarak Kaydet"));
    lv1Sifrele = yeniÖğe(lv1Menu, QStringLiteral("lv1Sifrele"), QStringLiteral("Şifrele"));
    lv1Menu->addSeparator();
    lvLW1Sil = yeniÖğe(lv1Menu, QStringLiteral("lvLW1Sil"), QStringLiteral("Şiiri Sil"));

    prSilD1 = yeniMenü(pencere, QStringLiteral("prSilD1"), QStringLiteral("Sil ve Değiştir"));
    for (int i = 0; i < 10; ++i) {
        // addSeparator also returns a QAction, so the separators fill their slots and are named
        // prSilD2(2) and prSilD2(5) like the commands.
        prSilD2[i] = kŞairKomutları[i] ? prSilD1->addAction(QString::fromUtf8(kŞairKomutları[i]))
                                        : prSilD1->addSeparator();
        prSilD2[i]->setObjectName(QStringLiteral("prSilD2(%1)").arg(i));
    }

    // The lists reach these menus only through these callbacks, which their right-click handlers
    // call.
    listeler.şairlerMenüsü = [this](QPoint p) { prSilD1->popup(p); };
    listeler.şiirlerMenüsü = [this](QPoint p) { şiirlerMenüsünüAç(p); };
}

void ListeMenüleri::şiirlerMenüsünüAç(QPoint konum) {
    // With an empty poems list no menu opens, and the poem box is cleared so that no old text
    // stays there.
    if (listeler_.ListView2->topLevelItemCount() == 0) {
        görünüm_.txtŞiirRTF2->clear();
        return;
    }
    // The caption is set again each time the menu opens, from the shown poem's state, so one
    // action serves for both enciphering and deciphering.
    lv1Sifrele->setText(görünüm_.şiirŞifreli() ? QStringLiteral("Çöz")
                                                                          : QStringLiteral("Şifrele"));
    lv1Menu->popup(konum);
}

}  // namespace velnora::library::ui
