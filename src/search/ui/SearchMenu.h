// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search-field menu prAraAra1 (under the main window's "Ara" button):
// "Arama Penceresi", "Bütün Şiirleri Göster" and one entry per searchable
// column. The entry of the active column carries the check mark; the menu
// only keeps marks and reports choices, the search control acts on them.

#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;

namespace velnora::search::ui {

// What the value list shows when the panel opens for a column.
enum class DeğerListesi { Harfler, Değerler, Boş };

inline const QString kHepsi = QStringLiteral("Hepsi");

class AramaMenüsü {
public:
    static constexpr int SütunSayısı = 15;

    explicit AramaMenüsü(QMenu* prAraAra1);

    QAction* prAramaPenceresi;
    QAction* prAraHepsi;
    std::array<QAction*, SütunSayısı> sütunlar{};   // prAraŞaisim … prAraEleştiri1, in menu order

    std::function<void()> pencereSeçildi;                // "Arama Penceresi"
    std::function<void()> hepsiSeçildi;                  // "Bütün Şiirleri Göster"
    std::function<void(const QString& sütun)> sütunSeçildi;

    // Removes the mark from the sixteen entries (all but "Arama Penceresi").
    void AramaMenüleriniTemizle();
    // Marks the entry of this column ("Hepsi": prAraHepsi); false when none has it.
    bool işaretle(const QString& sütun);
    bool hepsiİşaretli() const;

    static DeğerListesi değerListesi(const QString& sütun);

private:
    QAction* entry(const QString& sütun) const;
};

}  // namespace velnora::search::ui
