// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/PoemFields.h"

namespace velnora::library::ui {

namespace {

// Maps each Alan, in enum order, to its Şiir member; şiirden and şiireYaz index it by Alan, so its
// order must follow the enum.
constexpr QString Şiir::* kSütun[ŞiirAlanları::AlanSayısı] = {
    &Şiir::ŞairinAdı, &Şiir::ŞiirinAdı,    &Şiir::ŞiirKitap, &Şiir::ŞiirGrup,       &Şiir::ŞiirTarih,
    &Şiir::ŞiirPuan,  &Şiir::ŞiirinKonusu, &Şiir::ŞiirTür,   &Şiir::ŞiirinÇevireni, &Şiir::ŞiirSayıNo,
};

}  // namespace

void ŞiirAlanları::yaz(Alan a, const QString& değer) {
    QString& v = değerler_[size_t(a)];
    // An unchanged value returns here, so listeners hear only real changes.
    if (v == değer) return;
    v = değer;
    // Listeners are called in the order they were added to değişti.
    for (const auto& dinleyen : değişti) dinleyen(a);
}

void ŞiirAlanları::şiirden(const Şiir& ş) {
    // Each field goes through yaz, so only the fields that differ from the previous poem reach the
    // listeners.
    for (int i = 0; i < AlanSayısı; ++i) yaz(Alan(i), ş.*kSütun[i]);
}

void ŞiirAlanları::şiireYaz(Şiir& ş) const {
    for (int i = 0; i < AlanSayısı; ++i) ş.*kSütun[i] = değerler_[size_t(i)];
}

}  // namespace velnora::library::ui
