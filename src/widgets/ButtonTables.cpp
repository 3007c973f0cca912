// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ButtonTables.h"

#include "widgets/Button.h"

#include <QWidget>

namespace velnora::widgets {

namespace {

// Rows that must set the last field (basıldaYüz) still have to name the style before it, so this
// short alias keeps those rows readable while giving the same standard style.
constexpr DüğmeBiçimi S = StandartBiçim;

// A text scroll bar's parts 0..4; the thumb (2) shows no pressed face.
#define VELNORA_TEXT_BAR(n)                                                                            \
    {n "(0)", "^"}, {n "(1)", "-"}, {n "(2)", "", S, false}, {n "(3)", "^"}, { n "(4)", "-" }
// The horizontal bar: 0 and 1 repeat while held without a pressed face, 3 and 4 show it.
#define VELNORA_SIDE_BAR(n)                                                                            \
    {n "(0)", "", S, false}, {n "(1)", "", S, false}, {n "(3)", ""}, { n "(4)", "" }

// Rows for the main window. A row with only a name and a caption gets StandartBiçim and shows the
// pressed face; an empty caption gives a face with no text.
constexpr DüğmeTanımı ana[] = {
    {"mnuDosya", "Dosya"},
    {"mnuAraAra2", "Ara"},
    {"prEkEk2", "Ek"},
    {"mnuSayısal", "", SayısalBiçim},
    {"düzileri(0)", "^"},
    {"düzileri(1)", "v"},
    {"lblKapat1", "Kapat"},
    {"lblKaydet1", "Kaydet"},
    {"lblKaydet2", "Kaydet"},
    {"cmdYKapat_p", "Kapat"},
    {"cmdTümünüYedekle", "Tümünü Yedekle"},
    {"lbl_Ara(0)", "Ara"},
    {"lbl_Ara(1)", "Arama"},
    {"resLVkay", "", S, false},
    {"resLVDeg", ""},
    {"resLVADeg", ""},
    {"resCbaxMgrup", ""},
    {"resCbaxMtür", ""},
    {"resLVY4kay", "", S, false},
    {"resLVY5kay", "", S, false},
    {"resLVA3kay", "", S, false},
    {"resŞiirin", ""},
    {"resKelimeAra", ""},
    VELNORA_TEXT_BAR("rolS"),
    VELNORA_SIDE_BAR("ytyRTF2"),
};

// Rows for the writing window. ytyRTF2 also appears in ana, but each table is applied only to its
// own window's children.
constexpr DüğmeTanımı yaz[] = {
    {"imgŞiirAraAra", "Ara"},
    {"imgŞiirYazYaz", "Yaz"},
    {"yazfrmKapat", "Kapat"},
    {"cmbDügmeBölüm(0)", "^"},
    {"cmbDügmeBölüm(1)", "^"},
    {"cmbDügmeBölüm(2)", "^"},
    {"cmbDügmeBölüm(3)", "^"},
    VELNORA_TEXT_BAR("rolYRTF2"),
    {"resLVY3kay", "", S, false},
    VELNORA_SIDE_BAR("ytyRTF2"),
};

constexpr DüğmeTanımı hay[] = {
    {"resHSöyleşi", "Sayfa"},
    {"resHKaydet", "Kaydet"},
    {"resHKapat", "Kapat"},
    {"resLV3kay", "", S, false},
    VELNORA_TEXT_BAR("rolD"),
    VELNORA_TEXT_BAR("rolK"),
};

#undef VELNORA_TEXT_BAR
#undef VELNORA_SIDE_BAR

}  // namespace

// The spans take their length from the array types, so adding or removing a row needs no count
// anywhere else.
std::span<const DüğmeTanımı> AnaDüğmeleri() { return ana; }
std::span<const DüğmeTanımı> YazDüğmeleri() { return yaz; }
std::span<const DüğmeTanımı> HayDüğmeleri() { return hay; }

// Looks up each row's name among all descendants of the window, not just direct children. A null
// window does nothing, and rows whose name is missing or not a clsButton are skipped without
// error.
void DüğmeleriKur(QWidget* window, std::span<const DüğmeTanımı> table) {
    if (!window) return;
    for (const DüğmeTanımı& row : table) {
        auto* b = window->findChild<clsButton*>(QString::fromUtf8(row.denetim));
        if (!b) continue;
        // The table's flag overwrites whatever the button had, so running the table again also
        // restores it.
        b->setPressFace(row.basıldaYüz);
        // Names and captions hold Turkish letters as UTF-8 literals, hence fromUtf8.
        b->InitButton(QString::fromUtf8(row.başlık), row.biçim);
    }
}

// One wrapper per window, pairing it with its table.
void AnaDüğmeleriKur(QWidget* frmŞiir) { DüğmeleriKur(frmŞiir, AnaDüğmeleri()); }
void YazDüğmeleriKur(QWidget* frmYaz) { DüğmeleriKur(frmYaz, YazDüğmeleri()); }
void HayDüğmeleriKur(QWidget* frmHay) { DüğmeleriKur(frmHay, HayDüğmeleri()); }

}  // namespace velnora::widgets
