// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program-wide state, one instance for the whole run: only what really is
// program-wide. What belongs to one window lives in that window.

#include <QString>

namespace velnora::widgets {

// The window-effect choices of the appearance window, as values. The
// appearance window owns them and keeps them in step with its controls;
// the other windows read them here. The defaults are the designed ones.
struct EfektAyarları {
    int süre = 6;                  // "Efekt Süre": pause per step, ms
    int basamak = 20;              // "Efekt Aralık": number of steps
    bool formlar = true;           // "Formlara Efekt Uygula"
    bool şiirPencereleri = true;   // "Şiir Pencerelerine Efekt Uygula"
};

struct ProgramDurumu {
    bool GirişYapıldı = false;          // a user has logged in during this run
    int EfektNo = 1;                    // window-effect number 1..14
    EfektAyarları efekt;                // pace and switches of the effects
    QString AktifPencereAdı;            // "frmŞiir", "frmYaz" or "frmHay"
    bool GörünümAçık = false;           // the appearance window is open
    bool kapanıyor = false;             // the program is ending
};

ProgramDurumu& durum();

}  // namespace velnora::widgets
