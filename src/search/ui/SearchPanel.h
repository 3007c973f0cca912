// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search panel resAra: the search text txt_Ara, the six options
// chkAra(0..5) with their labels ChkLAra(i), the value-list and group-search
// boxes chkAraVeri(0..1) with chkAraLVeri(i), the note ChkAraSeçilimi, the
// value list ListView3 with its track, and the buttons "Ara" (lbl_Ara(0))
// and "Arama" (lbl_Ara(1)).
//
// The panel keeps its own rules: the option boxes 2–5 always have exactly
// one on, box 4 or 5 turns box 1 off, box 1 off turns box 2 off; each label
// tells its box's state; picking values composes the search text. What the
// buttons do is the search control's (SearchControl.h).

#include "search/ConditionBuilder.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace velnora::widgets {
class clsButton;
class ListTrack;
class TıklananEtiket;
}

namespace velnora::search::ui {

class AramaPaneli : public QWidget {
public:
    // A child of the window, in the side panels' place, hidden.
    explicit AramaPaneli(QWidget* pencere);

    QLineEdit* txt_Ara;
    std::array<QCheckBox*, 6> chkAra{};
    std::array<widgets::TıklananEtiket*, 6> ChkLAra{};
    std::array<QCheckBox*, 2> chkAraVeri{};
    std::array<widgets::TıklananEtiket*, 2> chkAraLVeri{};
    QLabel* ChkAraSeçilimi;
    QTreeWidget* ListView3;
    widgets::ListTrack* iz;   // resGizleA3 / resLVA3kay / scrolLV2
    std::array<widgets::clsButton*, 2> lbl_Ara{};

    std::function<void()> araBasıldı;     // "Ara", and a double click on a value
    std::function<void()> kapatBasıldı;   // "Arama"

    AramaSeçenekleri seçenekler() const;
    bool grupArama() const;
    bool değerlerAlınsın() const;
    // The search text without the blanks around it.
    QString aramaMetni() const;

    // Options 0–2 count only in normal search.
    void seçenekleriEtkinleştir();
    // The 29 letters of the Turkish alphabet (no running numbers).
    void HarfleriYaz();
    // One row per value with its running number.
    void değerleriYaz(const QStringList& değerler);
    void değerListesiniTemizle();
    // Picking values: the search text becomes the selected rows' texts, each
    // followed by a blank (quoted in group search).
    void metniDeğerlerdenYaz();

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void seçenekDeğişti(int i, bool açık);
    void grupDeğişti(bool açık);
    void etiketleriYaz();
    void kur();
};

}  // namespace velnora::search::ui
