// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmHay: the poets' biographies. On the left the panel resHayatı with the
// portrait, the name, birth and death, the published books, the poets list
// ListView3 and the buttons "Sayfa", "Kaydet", "Kapat"; on the right the
// header (poet's name, page name) over the life page "Hayatı" and the
// interview page "Söyleşi".
//
// The window knows nothing of its host: what it needs is given as values in
// HayPenceresiSahibi, and it hands back through kapandığında. Opening, as the
// transition window does it while its bar grows:
//
//   auto* w = new biography::ui::frmHay(sahibi);   // built and laid out, hidden
//   w->ŞairVeriTabanıAç();                          // the biography timer's two steps
//   w->ŞairListesiDoldur();                         //   (shows sahibi.seçiliŞair)
//   w->aç();                                        // faces, effect, show, list focus
//
// "Kapat" or Esc releases the database, plays the closing effect, calls
// kapandığında and deletes the window (later, from the event loop).

#include "biography/BiographyDatabase.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;

namespace velnora::widgets {
class clsButton;
class ListTrack;
class TextScrollBar;
class TıklananEtiket;
}

namespace velnora::biography::ui {

// What the biography window takes from the window that opens it.
struct HayPenceresiSahibi {
    QString seçiliŞair;        // the host's selected poet (empty: none)
    QImage resMask;            // background picture (null: plain paper colour)
    QColor fonRengi;           // paper of every control (invalid: the style's)
    QColor yazıRengi;          // ink of every control
    QFont genelYazıTipi;       // TKayıt1: the field labels and the books box
    QFont metinYazıTipi;       // the poem box: the life and interview pages
    QFont şairBaşlığı;         // lblŞaAdı
    QFont şiirBaşlığı;         // lblŞiAdı
    // Plays the opening (kip 1: shows) or closing (kip 0: hides) effect on a
    // window; when empty the window is only shown or hidden.
    std::function<void(QWidget* pencere, int kip)> efekt;
    // After closing: the host shows itself again (focus, keep-on-top state).
    std::function<void()> kapandığında;
};

class frmHay : public QWidget {
public:
    explicit frmHay(HayPenceresiSahibi sahibi = {});
    ~frmHay() override;

    // Opens Veri/ŞairŞiir.mdb, creating it when missing. A file that cannot be
    // read is said so ("Hata") and is left alone; the list then stays empty.
    bool ŞairVeriTabanıAç();
    // Fills the list and shows the host's selected poet (type-ahead).
    void ŞairListesiDoldur();
    // Button faces, life page, opening effect, shown with the list focused.
    void aç();

    void ListView3_3Click();   // shows the selected row
    void kaydet();             // "Kaydet"
    void ŞairSil();            // "Bağlan" > "Sil"
    void yeniKayıt();          // "Bağlan" > "Yeni Kayıt"
    void sonrakiŞair();        // imgŞaAdı
    void SayfaDeğiştir();      // "Sayfa", imgŞiAdı, F1
    void resimTemizle();
    void resimKopyala();
    void resimYapıştır();
    void resimSil();
    // A picture taken as a paste (clipboard or a dropped file).
    void resimAl(const QImage& resim, bool panodan);
    void kapat();              // "Kapat", Esc

    const QImage& portre() const { return portre_; }
    ŞairVeriTabanı& veriTabanı() { return vt_; }

    QWidget* resHayatı;
    QTreeWidget* ListView3;
    QLineEdit* txtHŞiir0;      // name
    QPlainTextEdit* txtHŞiir1; // books
    QPlainTextEdit* txtHŞiir2; // life
    QLineEdit* txtHŞiir3;      // birth
    QLineEdit* txtHŞiir4;      // death
    QPlainTextEdit* txtHŞiir6; // interview
    std::array<QLabel*, 4> txtHŞiir5{};
    QFrame* resŞaResim1;
    widgets::TıklananEtiket* resŞaResim2;
    QWidget* btnŞairAdı;
    QLabel* lblŞaAdı;
    QLabel* lblŞiAdı;
    widgets::TıklananEtiket* imgŞaAdı;   // left click: sonrakiŞair
    widgets::TıklananEtiket* imgŞiAdı;   // left click: SayfaDeğiştir
    widgets::clsButton* resHSöyleşi;
    widgets::clsButton* resHKaydet;
    widgets::clsButton* resHKapat;
    QLabel* ResimLV1;          // ResimLV1(0): the list's background copy (hidden)
    widgets::TextScrollBar* rolD = nullptr;
    widgets::TextScrollBar* rolK = nullptr;
    widgets::ListTrack* resGizle4 = nullptr;
    QMenu* prHBaglan;
    std::array<QAction*, 2> prHaBaglan{};
    QMenu* prHResim1;
    QAction* prHRTemizle;
    QAction* prHRKopyala;
    QAction* prHRYapıştır;
    QAction* prHRSil;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void denetimleriKur();
    void yerleştir();
    void renkleriVeYazıTipleriniKur();
    void olaylarıBağla();
    void listeyiYenidenKur();
    void satırıSeç(int satır);
    int seçiliSatır() const;
    qint64 seçiliNo() const;
    bool satırıBul(qint64 no);
    // Another program changed record `no` since it was shown: nothing was
    // written; offers to show the stored version.
    void başkasıDeğiştirdi(const QString& ad, qint64 no);
    // The stored record of the name in the box (the save's name test).
    std::optional<qint64> adınKaydı();
    void yazarkenBul();
    void portreyiGöster(const QImage& resim);
    void çerçeve(bool açık);
    void ortala();
    void sürükle();
    bool bırakılanResim(const QEvent* e, QImage* resim) const;
    void bitir();

    HayPenceresiSahibi sahibi_;
    ŞairVeriTabanı vt_;
    QStringList adlar_;        // the list's names, for the type-ahead
    QImage portre_;
    // The record as shown by the last ListView3_3Click or save: a save checks
    // that the stored row still reads so before it overwrites it.
    std::optional<Biyografi> yüklenen_;
    bool gösteriliyor_ = false;   // filling the boxes: no type-ahead
    bool bitti_ = false;
};

}  // namespace velnora::biography::ui
