// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing panel resKaydet: adding a poem ("Şiir Ekle", F5) and editing
// the shown one ("Şiiri Düzenle", F4, "Düzenle"). It holds the nine detail
// boxes with their captions, the hidden record number txtŞSayıNo, the
// keep-open option, the group and kind pickers and its buttons. The boxes
// show the shared field model (DüzenlemeOrtamı::alanlar, which the poem view
// fills with every poem shown) and write back what is typed; the poem text
// and the two extra pages are the poem view's boxes (txtŞiirRTF2, txtNŞiir1,
// txtEŞiir1).
//
// A caption in the kept state (" >>") keeps its box's value when the adding
// panel opens and after a save with the panel kept open. A save that the
// database refuses says so ("Hata") and leaves the panel and every typed
// value as they were.

#include "library/PoemDatabase.h"
#include "library/ui/EditingHost.h"
#include "library/ui/PoemFields.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QMenu;

namespace velnora::widgets {
class clsButton;
class TıklananEtiket;
}

namespace velnora::library::ui {

using widgets::TıklananEtiket;

class DüzenlemePaneli : public QWidget {
public:
    // The nine detail boxes, in Enter order.
    enum Kutu { ŞaAdı, ŞiAdı, ŞiKitap, ŞiGrup, ŞiTarih, ŞiPuan, ŞiKonu, ŞiTür, ŞiÇeviren, KutuSayısı };

    DüzenlemePaneli(QWidget* parent, DüzenlemeOrtamı ortam);

    void prŞiirEkle();       // open for adding
    void prŞiirDüzenle();    // open for editing the selected poem
    void ŞiirDüzenle() { prŞiirDüzenle(); }
    void lblKaydet1();       // save in adding mode
    void lblKaydet2();       // save in editing mode
    void lblKapat1();        // close

    // Opens the adding panel for a document's values (a document opened from
    // the command line or handed over by a second start), emptied as "Şiir
    // Ekle" empties it. What is being typed is never replaced without asking:
    // an open edit, or unsaved typing in the adding panel, is kept unless the
    // user chooses the document. False when the panel is not ready for it
    // (kept, or another side panel holds the place).
    bool belgeİçinAç();

    QLineEdit* kutu(Kutu k) const { return kutular_[k]; }
    QLineEdit* txtŞSayıNo() const { return sayıNo_; }
    bool saklanıyor(Kutu k) const { return saklı_[k]; }
    void saklamayıDeğiştir(Kutu k);   // a click on the caption

    const DüzenlemeOrtamı& ortam() const { return o_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLineEdit* alanKutusu(ŞiirAlanları::Alan alan, const QString& adı);
    void kutularıKur();
    void düğmeleriKur();
    QMenu* seçiciKur(const QString& menüAdı, const QString& öğeAdı, const QStringList& adlar, Kutu hedef);
    void başlığıYaz(Kutu k);
    void sadeKutularıBoşalt();
    void sayfalarıBoşalt();
    bool gerekliler() const;         // poet, title and poem text typed
    void boşlaraYıldız();            // "*" into the empty optional boxes and pages
    Şiir kutulardan() const;
    void sayfaÖğeleri(bool açık);    // "Şiir Not" / "Şiir Eleştiri"
    void menüDüğmeleri(bool açık);   // "Dosya" and "Ara"
    void kaydedileniGöster();        // after a save: show the saved poem under its poet
    void paneliKapat();              // the common closing steps
    void şiiriYenidenGöster();       // ListView1_1Click with the poem box's drawing held back
    void yükleneniAl();              // the stored row the edit now starts from
    bool yazılmamışVar() const;      // the adding panel holds typing not saved yet

    DüzenlemeOrtamı o_;
    std::array<QLineEdit*, KutuSayısı> kutular_{};
    std::array<TıklananEtiket*, KutuSayısı> başlıklar_{};
    std::array<bool, KutuSayısı> saklı_{};
    QLineEdit* sayıNo_ = nullptr;
    QWidget* lblKaydet1_ = nullptr;
    QWidget* lblKaydet2_ = nullptr;
    std::array<QWidget*, 2> düzileri_{};   // previous / next poem while editing
    QCheckBox* ChkG_ = nullptr;
    TıklananEtiket* ChkLG_ = nullptr;
    QString Text1_, Text2_;          // poet and title of the last saved poem
    // The stored row as the edit loaded it: a save writes only while the
    // row is still this, so another program's change is never overwritten.
    std::optional<Şiir> yüklenen_;
};

}  // namespace velnora::library::ui
