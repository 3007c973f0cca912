// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shown poem's fields, one value shared by the poem view and the editing
// panel: the view writes the fields of every poem it shows, the panel shows
// them in its boxes and writes back what is typed, the list commands read
// them. Whoever writes, every listener hears of a field that changed, so no
// component needs another's boxes.

#include "library/PoemDatabase.h"

#include <array>
#include <functional>
#include <vector>

namespace velnora::library::ui {

class ŞiirAlanları {
public:
    // The editing panel's boxes in Enter order, then the record number.
    enum Alan { ŞaAdı, ŞiAdı, ŞiKitap, ŞiGrup, ŞiTarih, ŞiPuan, ŞiKonu, ŞiTür, ŞiÇeviren, SayıNo, AlanSayısı };

    const QString& operator[](Alan a) const { return değerler_[size_t(a)]; }
    // Sets one field; the listeners hear of it only when the value changes.
    void yaz(Alan a, const QString& değer);
    // Every field from a stored poem.
    void şiirden(const Şiir& ş);
    // The fields into a record (its texts and bookkeeping are left alone).
    void şiireYaz(Şiir& ş) const;

    std::vector<std::function<void(Alan)>> değişti;

private:
    std::array<QString, AlanSayısı> değerler_;
};

}  // namespace velnora::library::ui
