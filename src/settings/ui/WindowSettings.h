// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading and saving the windows' settings: the table of settings/SettingsTable.h
// applied to the controls, found by objectName in the windows of that name
// (frmŞiir, frmAL, frmYaz) among the program's top-level windows. A window is
// never created by these routines.
//
// A value whose window or control does not exist is neither read nor written:
// what is stored stays as it is. A stored text that a control cannot take
// (a font size of "abc") leaves that property unchanged. A missing value is
// applied as empty: empty text, 0 for check boxes and colours, off for flags.
//
// The main window calls AnaAyarlarıOku while it loads and AnaAyarlarıYaz when
// it unloads; the writing window YazYazAyarlarıOku / YazYazAyarlarıYaz.
// Writers return false when the store could not be written.

#include "settings/SettingsTable.h"

#include <QString>

#include <optional>

class QObject;
class QWidget;

namespace velnora::settings {

// A top-level window by objectName; nullptr when it is not loaded.
QWidget* pencereBul(QStringView pencere);
// A control of such a window by objectName (QActions included); nullptr when missing.
QObject* denetimBul(QStringView pencere, QStringView denetim);

// A control's property as stored text; nullopt when the control has no such property.
std::optional<QString> denetimDeğeri(const QObject* denetim, Özellik özellik);
// Puts stored text into a control's property; false (nothing changed) when
// the text does not convert or the control has no such property.
bool denetimeUygula(QObject* denetim, Özellik özellik, const QString& metin);

bool AnaAyarlarıYaz();       // Şiir, "mnuTextM(12).Checked", then YazıAyarlarıYaz
bool YazıAyarlarıYaz();      // EfektNo into txtEfekt, then the rest of Yazı
void AnaAyarlarıOku();       // Şiir and Yazı in the reader's order, captions, GenelYazıTipiUygula
bool YazYazAyarlarıYaz();
// Reads the writing window's values, but only once they have been stored
// (a stored "cmbBölüm(0).Text" of at least 1): until then it keeps its design.
void YazYazAyarlarıOku();
// The first-run values: effect 1, pause 6, 20 steps, effects on windows,
// the poem box colours and the header labels' bold state.
bool VarsayılanAyarlarıYaz();
// Spreads TKayıt1's font over the main window's small controls and the poem
// box's font over its pages.
void GenelYazıTipiUygula();

// Start-up: "txtEfekt.Text" into frmAL's txtEfekt and EfektNo; when it is
// empty or not between 1 and 14 the first-run values are written and read again.
void EfektAyarınıDenetle();

}  // namespace velnora::settings
