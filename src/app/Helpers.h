#pragma once
// Small operations several windows share.

#include <QString>

class QWidget;

namespace velnora::app {

// Ends the program: unloads the main window (which runs its shutdown), the
// appearance window, the password windows and the log-in window, then stops
// the event loop. Runs once; later calls do nothing.
void ProgramıKapat();

// After a successful log-in: EfektNo from the stored "txtEfekt.Text" (11 when
// it is empty or "-1"), then the main window, loaded on first use, is shown
// with the opening, closing and opening effects.
void AnaPencereyiAç();

// Takes every text box of the window out of the Tab order.
void SekmeDuraklarınıKaldır(QWidget* pencere);

// Shows a small properties window for a file: name, folder, size, dates.
// A file that does not exist shows nothing.
void DosyaÖzellikleri(QWidget* sahibi, const QString& yol);

// Centres a window across the screen with its top the given twips above the
// vertical middle.
void PencereyiOrtala(QWidget* pencere, int yukarıTwips = 230);

// Plays a window's opening (kip 1: shows it) or closing (kip 0: hides it)
// effect with EfektNo. With "Formlara Efekt Uygula" off the window is only
// shown or hidden. The second form takes the pace of the appearance window.
void PencereEfektiOynat(QWidget* pencere, int kip, int süre, int basamak);
void PencereEfektiOynat(QWidget* pencere, int kip);

}  // namespace velnora::app
