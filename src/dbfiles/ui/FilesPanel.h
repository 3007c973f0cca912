// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database files panel resPencereYedek, one of the side panels: the .mdb
// files of Veri/ (ListView4) and of Veri/Yedek/ (ListView5) with their pop-up
// menus mnuAç1 / mnuAç2, the backup name options ChkYeniisim1 (date) and
// ChkYeniisim2 (text of txtAdYazı), the rename box txtYeniisim with "Tamam"
// (cmdYTamam), "Tümünü Yedekle" (cmdTümünüYedekle: the whole library and the
// settings in one archive file) and "Kapat" (cmdYKapat_p). The work itself is
// done by dbfiles/DbFiles.h, dbfiles/DbRepair.h and dbfiles/Archive.h; the
// panel asks the questions.
//
// The panel knows nothing of the window that holds it: what it needs from
// its host is the DosyaPaneliOrtamı below, owned by the panel.

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace velnora::widgets {
class clsButton;
class ListTrack;
}
namespace velnora::dbfiles {
struct Sonuç;
}

namespace velnora::dbfiles::ui {

struct DosyaPaneliOrtamı {
    // True when another side panel is open: the panel then does not open.
    std::function<bool()> başkaYanPanelAçık;
    // The panel is opening: the host hides what the panel covers (lists, poem,
    // note and critique boxes, their labels and scroll bars) and disables its
    // file, search and page buttons.
    std::function<void()> açıldı;
    // Closes and releases every database connection (poems, biographies,
    // verse lines), so the files can be copied, renamed or deleted.
    std::function<void()> bağlantılarıKapat;
    // At "Kapat": reopens the poem database (creating it when missing).
    std::function<void()> şiirVeriTabanınıAç;
    // After the panel has hidden itself: the host shows its lists again.
    std::function<void()> kapandı;
    // "Özellikler": the host's properties window for a file.
    std::function<void(const QString& yol)> özellikleriGöster;
    // "Dosyayı Çalıştır"; when empty the system's associated program opens it.
    std::function<void(const QString& yol)> çalıştır;
    // The time used for dated names; when empty the current time.
    std::function<QDateTime()> saat;

    QRect yer{11, 34, 226, 500};   // in the parent's coordinates
    QColor yazıRengi;              // lists and boxes; invalid: left as they are
    QColor zeminRengi;
    QFont yazıTipi;
    bool yazıTipiVar = false;
};

class DosyaPaneli : public QWidget {
public:
    DosyaPaneli(QWidget* parent, DosyaPaneliOrtamı ortam);
    ~DosyaPaneli() override;

    // F6 / "Yedek Al". False when another side panel is open.
    bool DosyaPaneliniAç();
    // "Kapat".
    void DosyaPaneliniKapat();
    bool DosyaPaneliAçık() const { return açık_; }

    // Refills one list (ListView4 or ListView5) from its folder.
    void MdbDosyalarınıListele(QTreeWidget* liste);

    // "Tümünü Yedekle": asks for the archive's file name, writes it, says how it went.
    void TümünüYedekle();
    // Asks for the archive's file name (a save dialog; tests answer it); an
    // empty name cancels.
    std::function<QString(QWidget* sahibi, const QString& önerilen)> arşivYoluSeç;

    // Colours and fonts changed by the appearance window.
    void görünümüUygula(const QColor& yazı, const QColor& zemin, const QFont* yazıTipi);

    QTreeWidget* ListView4 = nullptr;
    QTreeWidget* ListView5 = nullptr;
    QCheckBox* ChkYeniisim1 = nullptr;
    QCheckBox* ChkYeniisim2 = nullptr;
    QLineEdit* txtAdYazı = nullptr;
    QLabel* txtAdYazılbl = nullptr;
    QLineEdit* txtYeniisim = nullptr;
    QLabel* cmdYTamam = nullptr;   // a label that acts on a left click
    widgets::clsButton* cmdYKapat_p = nullptr;
    widgets::clsButton* cmdTümünüYedekle = nullptr;
    QMenu* mnuAç1 = nullptr;
    QMenu* mnuAç2 = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kur();
    QAction* girdi(QMenu* menü, const char* ad, const char* başlık, void (DosyaPaneli::*iş)());
    QTreeWidget* listeKur(const char* ad, const QRect& yer);
    void satırSeçildi(QTreeWidget* liste);
    QString seçiliYol(QTreeWidget* liste) const;
    QString seçiliAd(QTreeWidget* liste) const;
    QDateTime şimdi() const;
    // Shows what an operation has to say; true when it is done.
    bool bildir(const Sonuç& s);
    // Runs a copy, asks the overwrite question when needed; false on "No".
    bool sorarakKopyala(const std::function<Sonuç(bool)>& iş);
    void adDeğiştirmeDurumu(bool başla);

    void açVeyaÖzellik(QTreeWidget* liste, bool özellik);
    void mnuAç01();
    void mnuAç02();
    void mnuAç03();
    void mnuAç04();
    void mnuYedekid();
    void cmdYTamam_Click();
    void mnuYedekAl();
    void mnuYedekAc();
    void mnuOnarDB();
    void mnuSırayaKoy();
    void mnuADosyaSil();
    void mnuYDosyaSil();
    void dosyaSil(QTreeWidget* liste);

    DosyaPaneliOrtamı o_;
    bool açık_ = false;
    bool adDeğişiyor_ = false;
    QAction* mnuYedekid_ = nullptr;
    widgets::ListTrack* iz4_ = nullptr;
    widgets::ListTrack* iz5_ = nullptr;
};

}  // namespace velnora::dbfiles::ui
