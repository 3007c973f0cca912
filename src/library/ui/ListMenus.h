// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pop-up menus of the two lists: "Şiir Dünyası" (lv1Menu) on the poems
// list and "Sil ve Değiştir" (prSilD1) on the poets list. Every item carries
// its own objectName; the commands behind them connect to the items' triggered
// signals (find them here or by objectName in the window).

#include <QPoint>

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace velnora::library::ui {

class ŞiirGörünümü;
class ŞiirListeleri;

class ListeMenüleri {
public:
    ListeMenüleri(QWidget* pencere, ŞiirListeleri& listeler, ŞiirGörünümü& görünüm);

    QMenu* lv1Menu;
    QMenu* lv1OkunmaSayısı;
    QAction* lv1Oku1;                  // read count + 1 (Ctrl+Q)
    QAction* lv1Oku2;                  // read count − 1 (Ctrl+W)
    QMenu* lv1Puan0;
    std::array<QAction*, 6> lv1Puan1{};
    QAction* lv1Word2;
    QAction* lv1Düzenle;
    QAction* lv1Belge;                 // "Belge Olarak Kaydet": the poem as a .Vn1 document
    QAction* lv1Sifrele;               // "Şifrele", or "Çöz" for an enciphered poem
    QAction* lvLW1Sil;

    QMenu* prSilD1;
    std::array<QAction*, 10> prSilD2{};  // 2 and 5 are separators

private:
    void şiirlerMenüsünüAç(QPoint konum);

    ŞiirListeleri& listeler_;
    ŞiirGörünümü& görünüm_;
};

}  // namespace velnora::library::ui
