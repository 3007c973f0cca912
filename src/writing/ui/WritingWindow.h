// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmYaz: the writing window. On the left the panel resPencereŞiirYaz with
// the composition's boxes (lines per stanza, with the syllables a line above
// them, words of lines 1–5, rhyme
// references, rhyme length, letters, number of poems), the search listing's
// boxes, the buttons "Ara", "Yaz", "Kapat", the option boxes 0–6 and the
// list ListView6; on the right the writing text txtŞiirRTF2, kept in
// Veri/ŞiirYaz.txt between uses.
//
// Opening (through the transition window): YazPenceresiniHazırla() and
// dizeleriHazırla() while the bar grows, then aç(). Closing ("Kapat" or Esc)
// plays the effects, hands back to the main window through ev.kapandığında and
// unloads the window, which saves the text and the 50 stored values.

#include "writing/Composer.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace velnora::widgets {
class clsButton;
class ListTrack;
class SideScrollBar;
class TextScrollBar;
class TıklananEtiket;
}

namespace velnora::writing::ui {

using Etiket = widgets::TıklananEtiket;

// What the writing window takes over from the main window when it is prepared.
struct AnaPencereGörünümü {
    QImage resMask;            // the background picture; built in when null
    QFont genelYazıTipi;       // TKayıt1: the small controls
    QFont listeYazıTipi;       // ListView2: ListView6
    QFont metinYazıTipi;       // the poem box: the writing text
    QFont şairBaşlığı;         // lblŞaAdı
    QFont şiirBaşlığı;         // lblŞiAdı
};

class frmYaz : public QWidget {
public:
    explicit frmYaz(AnaPencereGörünümü görünüm = {});
    ~frmYaz() override;

    // Size, place, fonts, scroll bars, colours, and the writing text from its file.
    void YazPenceresiniHazırla();
    // Opens the verse-line file (creating it when missing) and reads its lines
    // into the engine. False when it could not be read.
    bool dizeleriHazırla();
    // The stored values, the titles, the opening effect.
    void aç();

    void ŞiirOluştur();
    void DizeAra();
    // "Kapat" / Esc: closing effect, the main window back, unload.
    void kapat();

    // What the window needs from its host, set by whoever opens it (the
    // main window's wiring in app/attach/WritingAttach). Unset parts do nothing.
    struct Ev {
        // The main window: the effect played on it when this one closes, and
        // shown again if this one is closed by the window system.
        QWidget* anaPencere = nullptr;
        // After closing: the main window's turn (show it, focus, keep on top).
        std::function<void()> kapandığında;
        // The stored values into the window's controls (on opening) and back
        // into the store (on unloading).
        std::function<void()> ayarlarıOku;
        std::function<void()> ayarlarıYaz;
    };
    Ev ev;

    ŞiirYazıcı& yazıcı() { return yazıcı_; }
    // The boxes' values as the composition reads them.
    YazDeğerleri değerler() const;

    QWidget* resPencereŞiirYaz;
    std::array<QLineEdit*, 4> cmbBölüm{};
    std::array<widgets::clsButton*, 4> cmbDügmeBölüm{};
    std::array<QLineEdit*, 3> txtHece{};                     // syllables a line of stanzas 1–3, 0: any
    QLabel* lblHece;                                         // their caption
    std::array<Etiket*, 3> lblYaz{};                         // lblYaz1 … lblYaz3
    std::array<std::array<QLineEdit*, 5>, 3> txtBSatır{};     // txtBSatır1 … txtBSatır3
    std::array<std::array<Etiket*, 4>, 3> lblUyak{};          // lblUyak, lbl2Uyak, lbl3Uyak
    QLineEdit* txtHarfAra1;
    std::array<Etiket*, 2> lblSonUyak{};
    QLineEdit* txt_Yaz_2;
    QLineEdit* txt_Yaz_1;
    widgets::clsButton* imgŞiirAraAra;
    widgets::clsButton* imgŞiirYazYaz;
    widgets::clsButton* yazfrmKapat;
    std::array<QCheckBox*, kSeçenekKutuları> ChkYAZAra{};
    std::array<Etiket*, kSeçenekKutuları> ChkYAZLAra{};
    QTreeWidget* ListView6;
    QPlainTextEdit* txtŞiirRTF2;
    QLabel* lblŞaAdı;
    QLabel* lblŞiAdı;
    QLineEdit* txt_Yaz_Ara;   // hidden working state
    QLineEdit* txtUyak;
    QMenu* mnuBBölüm;
    std::array<QAction*, 11> mnuBölüm{};
    widgets::TextScrollBar* rolYRTF2 = nullptr;
    widgets::SideScrollBar* ytyRTF2 = nullptr;
    widgets::ListTrack* resGizleY3 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void denetimleriKur();
    // "Kapat" up to the unload: the closing effect and the main window's turn.
    void kapatmaAdımları(bool efektle);
    void olaylarıBağla();
    void bölümDeğişti(int i);
    void heceDeğişti(int i);
    void sınırDeğişti();
    void sesliDeğerleriKur();
    void uyakAdımı(int kıta, int j);
    void seçenekDeğişti(int i, bool açık);
    void seçenekleriGöster(const YazDeğerleri& d);
    void satırıAktar();
    void listeyiDoldur();
    void çalışmaDurumunuGöster();
    bool tuş(QObject* o, QKeyEvent* e);
    void sürükle();

    AnaPencereGörünümü görünüm_;
    DizeDizini dizin_;
    ŞiirYazıcı yazıcı_;
    int hedefKutu_ = 0;          // the count box the "^" menu writes into
    bool seçenekKuruluyor_ = false;
    bool kapandı_ = false;
    bool kapatılıyor_ = false;   // the "Kapat" steps have run (or are running)
    QTreeWidgetItem* ipucuSatırı_ = nullptr;
};

}  // namespace velnora::writing::ui
