// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's search: the search menu, the panel resAra, the hidden
// boxes txtBsonraki (the column chosen in the menu, not yet searched) and
// txtBölüm (the column of the active search, "Hepsi" for none), and what the
// lists show while a search is active.
//
//   auto* arama = new AramaDenetimi(frmŞiir);   // before the settings are read
//
// It hands the lists their filter, closes the panel when a poet's poems are
// listed, marks the menu when the database opens and serves F8.

#include "library/PoemLists.h"
#include "search/Condition.h"
#include "search/ui/SearchMenu.h"

#include <QObject>

class QLineEdit;
namespace velnora::app {
class frmŞiir;
}

namespace velnora::search::ui {
class AramaPaneli;
}

namespace velnora::app::attach {

using search::ui::AramaMenüsü;
using search::ui::AramaPaneli;

class AramaDenetimi : public QObject {
public:
    explicit AramaDenetimi(frmŞiir& pencere);

    AramaPaneli* panel;
    AramaMenüsü menü;
    QLineEdit* txtBsonraki;
    QLineEdit* txtBölüm;

    // Opens the panel for the pending column, unless another side panel is open.
    void AramaPaneliniAç();
    void AramaMenüleriniTemizle() { menü.AramaMenüleriniTemizle(); }
    // Marks the entry of txtBölüm (an empty txtBölüm becomes "Hepsi").
    void AramaMenüsünüİşaretle();
    // A column entry of the menu.
    void sütunSeç(const QString& sütun);
    // "Ara": the lists show the matching poets; without hits the panel stays.
    void Ara();
    // "Arama": the panel closes, the previous search stays.
    void AramayıKapat();
    // "Bütün Şiirleri Göster" and F8: the search ends.
    void BütünŞiirleriGöster();
    // After keep-open adding: the exact poet-name search on this poet.
    void şairAdıAramasınaGeç(const QString& şair);

    // What the lists show: every poem, or the rows of the panel's current
    // text and options (rebuilt at every call).
    library::ListeSüzgeci süzgeç() const;
    search::Condition koşul() const;

private:
    // A poet's poems are about to be listed: an open panel closes first.
    void şiirlerListelenmeden();
    void paneliKapat();

    frmŞiir& w_;
};

}  // namespace velnora::app::attach
