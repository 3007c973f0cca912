// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window frmŞiir: the poem library. Borderless, fixed size
// (12000 × 8570 twips), loaded the first time it is referred to and kept
// until the program ends; logging out only hides it.
//
// The window is a frame: the lists (ŞiirListeleri), the poem view
// (ŞiirGörünümü), the lists' pop-up menus (ListeMenüleri) and the file and
// search menus (AnaMenüler) are parts it owns. Features attach in one place,
// app/attach/ (see its README.md), through what this window offers:
//   - a side panel: yanPanelEkle(panel) places it at 11, 34, 226 × 500 and the
//     four panel flags live in durum(); a small panel: küçükPanelEkle(panel),
//     küçükYeriAl(panel) when it shows;
//   - menus and keys: connect to the items (menüler(), listeMenüleri());
//     F4–F7, Ctrl+Q and Ctrl+W trigger those items;
//   - the search: listeler().süzgeç, listeler().şiirlerDoldurulmadan,
//     kancalar.aramaMenüsünüİşaretle and kancalar.bütünŞiirleriGöster (F8);
//   - the text menu: görünüm().görünümleriUygula and görünüm().metinMenüsü;
//   - the writing and biography windows: pencereler (through frmAç).
// Every hook is a member of the instance: it goes when the window unloads.

#include "library/PoemDatabase.h"
#include "library/ui/WindowState.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;

namespace velnora::app {
class AnaMenüler;
}
namespace velnora::library::ui {
class ListeMenüleri;
class ŞiirGörünümü;
class ŞiirListeleri;
}

namespace velnora::app {

class frmŞiir : public QWidget {
public:
    // The one main window; created and loaded on first use.
    static frmŞiir* örnek();
    // True once the window has been created.
    static bool yüklendi();
    // Unloads the window (runs its shutdown handling) if it was ever loaded.
    static void kaldır();
    ~frmŞiir() override;

    // The windows opened through the transition window frmAç (F2, F3). While a
    // pair is unset the key and the menu item open nothing.
    struct AçılanPencereler {
        std::function<void()> yazPenceresiniHazırla;   // YazPenceresiniHazırla + YazVeriTabanıAç
        std::function<void()> yazPenceresiniGöster;    // colour, YazYazAyarlarıOku, captions, effect, show
        std::function<void()> hayPenceresiniHazırla;   // ŞairVeriTabanıAç + ŞairListesiDoldur
        std::function<void()> hayPenceresiniGöster;    // colour, lay out, "Hayatı", effect, show, focus
    };
    AçılanPencereler pencereler;

    // Steps of other features inside the window's own routines.
    struct Kancalar {
        // After each log-in (the pad key exists only from then): Veri/Şiir.txt
        // into the pad, deciphered, the first time in the run.
        std::function<void()> yazmaPediniOku;
        std::function<void()> yazmaPediniKaydet;       // unload and log-out: the pad enciphered into Veri/Şiir.txt
        // After a password change: the pad as shown, under the new key; false
        // when that write failed.
        std::function<bool()> yazmaPediniYenidenŞifrele;
        std::function<void()> aramaMenüsünüİşaretle;   // after the database opened, before the poets fill
        std::function<void()> bütünŞiirleriGöster;     // F8 ("Bütün Şiirleri Göster")
        std::function<void(QColor)> renkAlındı;        // mouse up on the background while frmAL is open
        std::function<void()> görünümüUygula;          // load: the stored background picture and colours
        std::vector<std::function<void()>> kapanırken; // unload, before the settings are saved
        // A document (command line, hand-over) is to fill the adding panel:
        // opens it, asking before an open edit or unsaved typing would be
        // replaced; false when the document is not to be filled in.
        std::function<bool()> belgeİçinYeniŞiir;
        // After the user logs out ("Kapat" / Esc): the log-in window shows
        // itself again. Set by the log-in gate when it opens this window.
        std::function<void()> çıkışYapıldı;
        // At log-out, before the window hides: features close what would
        // otherwise stay on screen.
        std::vector<std::function<void()>> çıkışta;
        // After keep-open adding, "Kapat" switches the search to the exact
        // poet-name search on the last saved poet (set by the search).
        std::function<void(const QString& şair)> şairAdıAramasınaGeç;
    };
    Kancalar kancalar;

    velnora::library::ui::AnaPencereDurumu& durum() { return durum_; }
    velnora::library::ŞiirVeriTabanı& vt() { return vt_; }
    velnora::library::ui::ŞiirListeleri& listeler() { return *listeler_; }
    velnora::library::ui::ŞiirGörünümü& görünüm() { return *görünüm_; }
    velnora::library::ui::ListeMenüleri& listeMenüleri() { return *listeMenüleri_; }
    velnora::app::AnaMenüler& menüler() { return *menüler_; }

    // The shared places.
    static QRect yanPanelYeri() { return {11, 34, 226, 500}; }
    static QRect küçükPanelYeri() { return {644, 16, 144, 51}; }
    void yanPanelEkle(QWidget* panel);
    // The small panels share one place. `yerVerdi` runs when the panel is
    // put away because another one takes the place.
    void küçükPanelEkle(QWidget* panel, std::function<void()> yerVerdi = {});
    // Hides every small panel but `kalan` (nullptr: all of them).
    void küçükYeriAl(const QWidget* kalan);
    // Left-button drags on this control move the window.
    void sürüklemeyeEkle(QWidget* denetim);

    void Ölçüler();
    void ÖlçüŞiirAdı();
    // Opens (or creates) the poem database, counts its poems into TKayıt2
    // and fills the poets list under the current search.
    void ŞiirVeriTabanıAç();
    // Logging out: closing effect, hide, back to the log-in window.
    void çıkışYap();
    // F2 / F3: the biography ("frmHay") or writing ("frmYaz") window through frmAç.
    void geçişPenceresiniAç(const QString& hedef);
    // Keep on top or not.
    void öndeTut(bool açık);
    // The copies of the background under the tracks and the owner-drawn
    // buttons made again, the window repainted: after the background picture,
    // a colour, a font or the window's size changed.
    void AnaArkaPlanlar();

    QLabel* resMask;       // the background picture (hidden holder)
    QLineEdit* txtTablo;   // the table name (hidden)
    QLineEdit* txtVeriTabanı;
    QTimer* TimerGizle;

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmŞiir();
    void Form_Load();       // the loading steps
    void Form_Unload();     // the shutdown handling
    bool tuşBasıldı(QKeyEvent* e);
    void TimerGizle_Timer();
    void ortala();
    void renkleriUygula();

    velnora::library::ui::AnaPencereDurumu durum_;
    velnora::library::ŞiirVeriTabanı vt_;
    std::unique_ptr<velnora::app::AnaMenüler> menüler_;
    std::unique_ptr<velnora::library::ui::ŞiirListeleri> listeler_;
    std::unique_ptr<velnora::library::ui::ŞiirGörünümü> görünüm_;
    std::unique_ptr<velnora::library::ui::ListeMenüleri> listeMenüleri_;
    std::vector<QWidget*> yanPaneller_;
    struct KüçükPanel {
        QWidget* panel;
        std::function<void()> yerVerdi;
    };
    std::vector<KüçükPanel> küçükPaneller_;
    std::vector<QObject*> sürüklenenler_;
    bool kapandı_ = false;
};

}  // namespace velnora::app
