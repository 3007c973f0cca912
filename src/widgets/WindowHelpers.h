// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small window operations every window shares.

class QWidget;

namespace velnora::widgets {

// Centres a window across the screen with its top the given twips above the
// vertical middle.
void PencereyiOrtala(QWidget* pencere, int yukarıTwips = 230);

// Plays a window's opening (kip 1: shows it) or closing (kip 0: hides it)
// effect with EfektNo. With "Formlara Efekt Uygula" off the window is only
// shown or hidden. The second form takes the pace of the appearance window
// (durum().efekt).
void PencereEfektiOynat(QWidget* pencere, int kip, int süre, int basamak);
void PencereEfektiOynat(QWidget* pencere, int kip);

}  // namespace velnora::widgets
