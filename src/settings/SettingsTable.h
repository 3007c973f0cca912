// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every value Velnora stores about its windows, in one table: the stored name,
// its group, the window and control it mirrors, the property, the writer that
// stores it and its place in the reader's order, and the first-run default.
// The table is listed in the writers' order; the readers sort by okumaSırası.

// moc cannot read Turkish enumerators; it needs nothing from this header.
#ifndef Q_MOC_RUN

#include <QStringView>

#include <span>
#include <vector>

namespace velnora::settings {

// The mirrored control property and its stored form.
enum class Özellik {
    Metin,           // .Text: text unchanged
    Başlık,          // .Caption: text unchanged
    Değer,           // .Value of a check box: "0" / "1"
    İşaret,          // .Checked of a menu item: "True" / "False"
    ArkaRenk,        // .BackColor: decimal colour
    ÖnRenk,          // .ForeColor: decimal colour
    YazıTipiAdı,     // font name
    YazıTipiKalın,   // font bold: "True" / "False"
    YazıTipiEğik,    // font italic: "True" / "False"
    YazıTipiBoyutu,  // font size with the Turkish decimal comma
};

// Which writer stores the row: AnaAyarlarıYaz (its own rows, then
// YazıAyarlarıYaz's), YazıAyarlarıYaz, or YazYazAyarlarıYaz.
enum class Yazan { Ana, Yazı, YazYaz };

// How VarsayılanAyarlarıYaz (first run, broken effect value) treats the row.
enum class İlk {
    Yok,         // not written on a first run
    Sabit,       // writes ilkDeğer
    Denetimden,  // writes the control's current state; ilkDeğer when the control is not there yet
    MaskeFon,    // the main window's built-in mask picture: its background colour pixel
    MaskeYazı,   // the same picture's text colour pixel
};

struct AyarSatırı {
    Yazan yazan;
    QStringView anahtar;    // settings group
    QStringView değerAdı;   // stored name
    QStringView pencere;    // objectName of the window holding the control
    QStringView denetim;    // objectName of the control
    Özellik özellik;
    int okumaSırası;        // place in AnaAyarlarıOku's order (0: table order)
    İlk ilk = İlk::Yok;
    QStringView ilkDeğer = {};
    bool boşsaYazılmaz = false;   // an empty value is not written
};

std::span<const AyarSatırı> ayarTablosu();

// The rows one writer stores, in order.
std::vector<const AyarSatırı*> yazmaSırası(Yazan yazan);
// AnaAyarlarıOku's rows (the main window's and the general ones), in order.
std::vector<const AyarSatırı*> anaOkumaSırası();
// The writing window's rows, in order.
std::vector<const AyarSatırı*> yazYazOkumaSırası();
// The row of a stored name in a group; nullptr when there is none.
const AyarSatırı* ayarSatırı(QStringView anahtar, QStringView değerAdı);

}  // namespace velnora::settings

#endif  // Q_MOC_RUN
