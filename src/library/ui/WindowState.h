// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own state, shared by the frame, the lists, the poem view
// and the panels that later features attach. One instance, owned by frmŞiir.

#include <QString>

namespace velnora::library::ui {

inline const QString kŞairlerAçık = QStringLiteral("LV2açık");   // the poets list ListView2 is shown
inline const QString kŞiirlerAçık = QStringLiteral("LV1açık");   // the poems list ListView1 is shown

struct AnaPencereDurumu {
    QString ListeDurumu = kŞairlerAçık;
    bool GörünümHazır = false;       // the main view has been set up
    bool ListeDeğişimiAçık = true;   // the list-switch button may switch lists
    bool SessizMod = false;          // quiet mode: list clicks only load
    bool SürekliEklendi = false;     // poems were saved with the adding panel kept open
    bool ŞiirŞifreli = false;        // the poem shown is stored enciphered

    // The four side panels share one place; only one may be open. A panel
    // sets its flag when it opens and gives up when another one is set.
    bool AramaPaneliAçık = false;
    bool DosyaPaneliAçık = false;
    bool DüzenlemePaneliAçık = false;
    bool EklemePaneliAçık = false;

    // Find and replace is working through the text: the pointer over the
    // poem box does not take the focus away from it.
    bool KelimeAramaMeşgul = false;

    bool birPanelAçık() const {
        return AramaPaneliAçık || DosyaPaneliAçık || DüzenlemePaneliAçık || EklemePaneliAçık;
    }
};

}  // namespace velnora::library::ui
