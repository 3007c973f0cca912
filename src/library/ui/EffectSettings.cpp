// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/EffectSettings.h"

#include "widgets/ProgramState.h"
#include "widgets/Effects.h"

#include <QWidget>

namespace velnora::library::ui {

void şiirPenceresiEfekti(QWidget* hedef, int ek) {
    const widgets::ProgramDurumu& d = widgets::durum();
    // Plays only when the poem-window choice is on and no effect is already running; otherwise the
    // target is simply shown, so it never stays hidden.
    if (d.efekt.şiirPencereleri && !widgets::effectRunning())
        widgets::PencereEfekti(hedef, 1, d.EfektNo, d.efekt.süre + ek, 2, d.efekt.basamak + ek);
    else
        hedef->show();
}

}  // namespace velnora::library::ui
