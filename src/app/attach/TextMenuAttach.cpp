#include "app/attach/TextMenuAttach.h"

#include "app/MainWindow.h"
#include "library/ui/PoemView.h"
#include "texttools/ui/TextMenu.h"

#include <QPlainTextEdit>

using velnora::app::frmŞiir;

namespace velnora::app::attach {

using texttools::ui::TextMenu;

namespace {

// Ties the menu's lifetime to the window's.
class MenüTutucu : public QObject {
public:
    MenüTutucu(QWidget* pencere, TextMenu::Kancalar k) : QObject(pencere), menü(pencere, std::move(k)) {}
    TextMenu menü;
};

}  // namespace

TextMenu& metinMenüsünüBağla(frmŞiir& w, std::function<bool()> yavaşYapımSürüyor) {
    library::ui::ŞiirGörünümü& g = w.görünüm();
    auto* tutucu = new MenüTutucu(&w, TextMenu::Kancalar{
        .ListView1_1Click = [&g] { g.ListView1_1Click(); },
        .YazmaPediniAçKapat = [&g] { g.YazmaPediniAçKapat(); },
        .ÖlçüŞiirAdı = [&w] { w.ÖlçüŞiirAdı(); },
        .SessizMod = [&w] { return w.durum().SessizMod; },
        .yavaşYapımSürüyor = std::move(yavaşYapımSürüyor),
        .şiirŞifreli = [&g] { return g.şiirŞifreli(); },
    });
    TextMenu& m = tutucu->menü;
    w.küçükPanelEkle(m.sayım.picSonuc);
    g.görünümleriUygula = [&m, &w] {
        // An open edit panel holds the stored text, which its save writes
        // back: case and syllable views would be stored with it. Counts only.
        const library::ui::AnaPencereDurumu& d = w.durum();
        if (d.DüzenlemePaneliAçık || d.EklemePaneliAçık) {
            if (m.işaretli(texttools::ui::mnu::Sayım)) m.KelimeSatırBölümSayısı2();
            return;
        }
        m.görünümleriUygula();
    };
    g.metinMenüsü = [&m](QPlainTextEdit* kutu, QPoint yer) { m.aç(kutu, yer); };
    g.yazmaPediDeğişti = [&m](bool açık) { m.yazmaPediDeğişti(açık); };
    return m;
}

}  // namespace velnora::app::attach
