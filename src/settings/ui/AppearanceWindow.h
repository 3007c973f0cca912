// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The appearance window frmAL: a small borderless tool window beside the main
// window's lower right corner. A palette for background and text colours,
// fonts for six parts of the main window, the window effect with its pace,
// and the background pictures of Veri/Fon/ (preview, apply, delete).
// "Kaydet" stores, "Önceki" goes back to what is stored, "Kapat" closes.
//
// It also owns the effect values and publishes them (widgets::durum().efekt)
// for the other windows. It is loaded hidden at start-up and lives until the
// end. What it does on the main window goes through Ev, filled by the host.

#include "widgets/SingleWindow.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QUrl;

namespace velnora::widgets {
class TıklananEtiket;
}

namespace velnora::settings::ui {

class frmAL : public QWidget, public widgets::TekPencere<frmAL> {
public:
    // What the window asks of the main window.
    struct Ev {
        QWidget* ana = nullptr;                                   // placing beside it
        std::function<void(QColor c, bool fon)> renkUygula;       // a picked colour on the main window
        // Loads the picture at the path (or the built-in one when empty or
        // missing) as the main window's background; gives its default
        // background (12, 574) and text (4, 574) colours.
        std::function<std::pair<QColor, QColor>(const QString& yol)> fonResminiYükle;
        // The stored colours back on the main window; gives them (background, text).
        std::function<std::pair<QColor, QColor>()> kayıtlıRenkleriUygula;
        std::function<QWidget*(int hedef)> yazıTipiHedefi;      // 0 poem box … 5 poem list
        std::function<void(bool)> öndeTutmayıBırak;              // true: opening, false: closing
        std::function<void()> şiirKutusunaOdak;
        // After the picture, a colour or a font changed: the copies of the
        // background under tracks and buttons made again.
        std::function<void()> arkaPlanlarıYenile;
    };
    Ev ev;
    // The colour dialog the palette opens from the keyboard; tests put a
    // chooser of their own here. nullopt: cancelled.
    std::function<std::optional<QColor>(const QColor& ilk, QWidget* sahip)> renkSeç;
    // The font dialog; tests put a chooser of their own here. nullopt: cancelled.
    std::function<std::optional<QFont>(const QFont& ilk, QWidget* sahip)> yazıTipiSeç;
    // Opens an address with the desktop ("Mail", "Web"); false when nothing
    // could open it. Tests put a recorder of their own here.
    std::function<bool(const QUrl&)> adresAç;

    // Pause per effect step (ms) and step count, as numbers; the designed 6
    // and 20 when the boxes hold no number.
    int süre() const;
    int basamak() const;
    // "Formlara Efekt Uygula": play effects when windows open and close.
    bool formEfekti() const;

    void GörünümüAçKapat();
    void GörünümüKapat();
    void GörünümüKaydet();
    void ÖncekiGörünüm();
    void RengiUygula(QColor c);
    void KayıtlıRenkleriUygula();
    void FonResimleriniListele();
    void FonResminiSeç();
    void SeçiliFonuUygula();
    void FonResminiSil();
    void YazıTipiSeç();
    void efektSeç(int no);

    // The palette picture (drawn by code).
    static QImage paletResmi(QSize boyut);

    QLabel* txtRenk = nullptr;
    QLabel* Renkler = nullptr;
    QLabel* Image1 = nullptr;
    QCheckBox* Chk1 = nullptr;
    QCheckBox* Chk2 = nullptr;
    QCheckBox* Chk3 = nullptr;
    QPushButton* Chk4 = nullptr;
    QCheckBox* ChkYTB[6] = {};
    QCheckBox* Chk5 = nullptr;
    QCheckBox* Chk6 = nullptr;
    widgets::TıklananEtiket* lblYazılar[17] = {};
    QLineEdit* txtEfekt = nullptr;     // effect number 1..14 (hidden)
    QLineEdit* txtSüre = nullptr;      // "Efekt Süre"
    QLineEdit* txtBasamak = nullptr;   // "Efekt Aralık"
    QTreeWidget* frmFonListView = nullptr;
    widgets::TıklananEtiket* frmFonAra = nullptr;
    QLabel* frmFonSayı = nullptr;
    QLineEdit* frmFon = nullptr;       // full path of the background picture (hidden)
    widgets::TıklananEtiket* lblGörünümüKaydet = nullptr;
    widgets::TıklananEtiket* lblÖncekigörünüm = nullptr;
    widgets::TıklananEtiket* lblRenkKapat = nullptr;
    QMenu* mnuEfekt1 = nullptr;
    QAction* mnuEfekt2[15] = {};       // 1..14
    QMenu* mnuResimA = nullptr;
    QAction* mnuResimSil = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Empty "Efekt Süre"/"Efekt Aralık" boxes become "8"/"20".
    void boşEfektKutularınıDoldur();
    // Hides the window (with its closing effect when it was open) and gives
    // keep-on-top back to the main window.
    void gizle();
    void efektDeğerleriniYaz();
    void kendiRenkleriniKoy(std::optional<QColor> fon, std::optional<QColor> yazı);
    void sabitRenkler();
    void yanaYerleş();
    void önizle();
    void seçiliFonuUygulaVeOdakla();
    // "Mail" (11) writes to the stored e-mail address; "Web" (12) opens the
    // stored web address, or the user guide when none is stored.
    void bağlantıAç(int i);
    // "Mail" is shown only while an e-mail address is stored.
    void bağlantılarıHazırla();
    void arkaPlanlarıYenile();
    friend class widgets::TekPencere<frmAL>;
    frmAL();
};

}  // namespace velnora::settings::ui
