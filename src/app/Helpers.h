// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small operations several windows share.

#include <QString>

class QWidget;

namespace velnora::cipher::ui {
class frmDŞifre;
}

namespace velnora::app {

using cipher::ui::frmDŞifre;

// The password window, created on first use with its host attached
// (app/attach: şifrePenceresineBağla).
frmDŞifre& şifrePenceresi();

// "Şifre Değiştir": the main window closes with its effect, the appearance
// window hides and the password window takes their place.
void ŞifreDeğiştirmeyiAç();

// Ends the program: unloads the main window (which runs its shutdown), the
// appearance window, the password windows and the log-in window, then stops
// the event loop. Runs once; later calls do nothing.
void ProgramıKapat();

// Makes every other end of the program an orderly one: SIGTERM, SIGHUP and
// SIGINT, the desktop session ending, and the event loop left any other way
// run ProgramıKapat (the pad and settings written, the lock and the
// hand-over socket released). Called once, before the event loop.
void DüzenliKapanışıKur();

// After a successful log-in: EfektNo from the stored "txtEfekt.Text" (11 when
// it is empty or "-1"), then the main window, loaded on first use, is shown
// with the opening, closing and opening effects. Logging out of it brings
// the log-in window back.
void AnaPencereyiAç();

// The program's icon (velnora.svg drawn at 16 to 256 pixels) on every window
// and dialog: the application's window icon, which a top-level window without
// one of its own takes. Set at start-up, before the first window shows.
void ProgramSimgesiniKur();

// Shows a small properties window for a file: name, folder, size, dates.
// A file that does not exist shows nothing.
void DosyaÖzellikleri(QWidget* sahibi, const QString& yol);

// Where a save dialog first points: the user's documents folder and a name
// made from a title (characters a file name cannot hold replaced; `yedek`
// when nothing is left), with the extension ("Vn1", "pdf").
QString önerilenDosyaYolu(const QString& ad, const QString& yedek, const QString& uzantı);

}  // namespace velnora::app
