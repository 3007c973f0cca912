#pragma once
// Puts poem editing into the main window: the editing panel resKaydet in the
// side-panel place, the rename panel picSil in the small-panel place, and the
// commands behind "Şiir Ekle", "Şiiri Düzenle", the poems list's pop-up
// "Şiir Dünyası" and the poets list's pop-up "Sil ve Değiştir".

#include <functional>

class QString;
class frmŞiir;

namespace velnora::library::ui {

class DüzenlemePaneli;
class ŞairAdıPaneli;

struct DüzenlemeParçaları {
    DüzenlemePaneli* resKaydet;
    ŞairAdıPaneli* picSil;
};

DüzenlemeParçaları düzenlemeyiBağla(frmŞiir& pencere);

// After keep-open adding, "Kapat" leaves only the last saved poet in the
// poets list and switches the search to the exact poet-name search on him:
// the search feature sets this to mark its menu, options and text.
inline std::function<void(frmŞiir&, const QString& şair)> şairAdıAramasınaGeç;

}  // namespace velnora::library::ui
