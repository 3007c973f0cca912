// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/ListPanel.h"

#include "library/ui/EffectSettings.h"
#include "library/ui/PoemView.h"
#include "widgets/Button.h"
#include "widgets/ClickLabel.h"
#include "widgets/MessageBox.h"
#include "widgets/ScrollBars.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace velnora::library::ui {
namespace {

// Both lists and the track are placed on this one rectangle; the lists overlap exactly and are
// switched by hiding one and showing the other.
const QRect kListeYeri(11, 34, 226, 500);

// Previous/next on the counter bar: which controls step which way.
struct SayaçDenetimi {
    // Compared with each label's objectName.
    const char* ad;
    // +1 or -1, handed to öncekiSonraki.
    int yön;
    const char* ipucu;   // tool tip label, joined to the value without a blank
};
// Order matters: sayaçlarıKur gives the first four entries' tips to TKayıt1, TKayıt2,
// lblŞiOkuSayısı and lblSatır, in that order.
constexpr SayaçDenetimi kSayaçlar[] = {
    {"TKayıt1", +1, "Alınan Şair Sayısı :"},
    {"TKayıt2", -1, "Veritabanındaki Toplam Şiir Sayısı :"},
    {"lblŞiOkuSayısı", -1, "Şiirin Okunma Sayısı :"},
    {"lblSatır", +1, "İmlecin Bulunduğu Satır No :"},
    {"btnGeri", -1, nullptr},
    {"btnileri", +1, nullptr},
};

// Presses on the counter bar's controls: the bar shows its pressed face, a
// click (on the release, over the label) steps through the label's own press,
// which a screen reader reaches too; moving over a counter sets its tool tip
// to label + value.
class SayaçSüzgeci : public QObject {
public:
    SayaçSüzgeci(QObject* sahip, ŞiirListeleri& l) : QObject(sahip), l_(l) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // qobject_cast: events still arrive while a label is being destroyed,
        // when it is no longer a QLabel.
        auto* etiket = qobject_cast<QLabel*>(o);
        // Events for any object whose name is not in kSayaçlar pass through untouched.
        const SayaçDenetimi* d = etiket ? bul(o) : nullptr;
        if (!d) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
            // The press is consumed and the bar is triggered to show its pressed face.
            l_.mnuSayısal->TriggerButton();
            return true;   // the step waits for the release
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            auto* tıklanan = dynamic_cast<widgets::TıklananEtiket*>(etiket);
            // The step runs only for a left release inside the label's rect, so moving off the
            // label before releasing cancels it; the release is still passed on.
            if (m->button() == Qt::LeftButton && etiket->rect().contains(m->position().toPoint()) && tıklanan &&
                tıklanan->tıklandı)
                tıklanan->tıklandı();
            return false;
        }
        case QEvent::MouseMove:
        case QEvent::Enter:
            // Rebuilt on every move, so the tip follows the value: a label reading 3 gives "Alınan
            // Şair Sayısı :3".
            if (d->ipucu) etiket->setToolTip(QString::fromUtf8(d->ipucu) + etiket->text());
            return false;
        default:
            return false;
        }
    }

private:
    // A linear search over six entries, run for every event on a filtered label.
    static const SayaçDenetimi* bul(QObject* o) {
        for (const SayaçDenetimi& d : kSayaçlar)
            if (o->objectName() == QString::fromUtf8(d.ad)) return &d;
        return nullptr;
    }
    ŞiirListeleri& l_;
};

widgets::TıklananEtiket* yeniEtiket(QWidget* üst, const char* ad, const QString& metin) {
    auto* l = new widgets::TıklananEtiket(metin, üst);
    l->setObjectName(QString::fromUtf8(ad));
    l->setAlignment(Qt::AlignCenter);
    // Tracking delivers MouseMove without a button held, which keeps the tool tip current.
    l->setMouseTracking(true);
    return l;
}

widgets::clsButton* yeniDüğme(QWidget* üst, const char* ad, QRect yer, const QString& ipucu = {}) {
    auto* b = new widgets::clsButton(üst);
    b->setObjectName(QString::fromUtf8(ad));
    b->setGeometry(yer);
    b->setToolTip(ipucu);
    return b;
}

}  // namespace

ŞiirListeleri::ŞiirListeleri(QWidget* pencere, AnaPencereDurumu& durum, ŞiirVeriTabanı& vt)
    : pencere_(pencere), durum_(durum), vt_(vt) {
    ListView2 = new ListeGörünümü(pencere, QStringLiteral("ListView2"), 2);
    ListView1 = new ListeGörünümü(pencere, QStringLiteral("ListView1"), 3);
    ListView2->setAccessibleName(QStringLiteral("Şairler"));
    ListView1->setAccessibleName(QStringLiteral("Şiirler"));
    iz = new widgets::ListTrack(pencere, QStringLiteral("resGizle1"), QStringLiteral("resLVkay"),
                                QStringLiteral("scrolLV2"), {ListView2, ListView1});
    resLVDeg = yeniDüğme(pencere, "resLVDeg", {195, 8, 20, 20}, QStringLiteral("Şairler"));
    resLVADeg = yeniDüğme(pencere, "resLVADeg", {217, 8, 20, 20}, QStringLiteral("Listeler arasında geçişi kilitler ya da açar"));
    QObject::connect(resLVDeg, &widgets::clsButton::clicked, pencere, [this] { listeleriDeğiştir(); });
    QObject::connect(resLVADeg, &widgets::clsButton::clicked, pencere, [this] { değişimKilidi(); });
    sayaçlarıKur(pencere);
    yerleştir();
    // The poets list starts as the shown one.
    ListView1->hide();

    for (ListeGörünümü* l : {ListView2, ListView1}) {
        l->fareGeçti = [this, l](QPoint p) { listeyeGeçildi(l, p); };
        l->enterBasıldı = [this, l] {
            // Enter shows the other list and gives it the focus; which list
            // counts as the shown one (ListeDurumu) stays as it was.
            ListeGörünümü* öteki = l == ListView2 ? ListView1 : ListView2;
            l->hide();
            öteki->show();
            öteki->setFocus();
        };
    }
    // A click on a poet loads his poems and moves the track's thumb to the selected row.
    ListView2->tıklandı = [this] {
        ListView2_2Click();
        başparmağıYerleştir();
    };
    ListView1->tıklandı = [this] { ListView1Tıklandı(); };
    // Until ListeMenüleri sets these callbacks, a right click does nothing.
    ListView2->sağTık = [this](QPoint p) { if (şairlerMenüsü) şairlerMenüsü(p); };
    ListView1->sağTık = [this](QPoint p) { if (şiirlerMenüsü) şiirlerMenüsü(p); };
}

void ŞiirListeleri::sayaçlarıKur(QWidget* pencere) {
    // The bar is a button that holds the six labels as children, so presses on the labels can
    // drive its pressed face.
    mnuSayısal = yeniDüğme(pencere, "mnuSayısal", {11, 540, 226, 24});
    auto* süzgeç = new SayaçSüzgeci(pencere, *this);
    btnGeri = yeniEtiket(mnuSayısal, "btnGeri", QStringLiteral("‹"));
    TKayıt1 = yeniEtiket(mnuSayısal, "TKayıt1", QString());
    TKayıt2 = yeniEtiket(mnuSayısal, "TKayıt2", QStringLiteral("0"));
    lblŞiOkuSayısı = yeniEtiket(mnuSayısal, "lblŞiOkuSayısı", QString());
    lblSatır = yeniEtiket(mnuSayısal, "lblSatır", QString());
    btnileri = yeniEtiket(mnuSayısal, "btnileri", QStringLiteral("›"));
    btnGeri->setToolTip(QStringLiteral("Önceki Şiir"));
    btnileri->setToolTip(QStringLiteral("Sonraki Şiir"));
    // ‹ poets | poems | reads | line ›
    const int genişlik[] = {20, 46, 58, 40, 42, 20};
    int x = 0;
    QLabel* sıra[] = {btnGeri, TKayıt1, TKayıt2, lblŞiOkuSayısı, lblSatır, btnileri};
    // Labels are laid side by side from x = 0: widths 20, 46, 58, 40, 42 and 20 give left edges 0,
    // 20, 66, 124, 164 and 206, ending at 226, the bar's width.
    for (int i = 0; i < 6; ++i) {
        sıra[i]->setGeometry(x, 2, genişlik[i], 20);
        sıra[i]->installEventFilter(süzgeç);
        x += genişlik[i];
    }
    // Until the pointer first moves over a counter, its tool tip is the label alone.
    for (int i = 0; i < 4; ++i) sıra[i + 1]->setToolTip(QString::fromUtf8(kSayaçlar[i].ipucu));
    mnuSayısal->setAccessibleName(QStringLiteral("Sayaçlar"));
    // Every entry, the two arrows included, steps through öncekiSonraki in its own direction; the
    // lookup expects each name here to be a TıklananEtiket child made above.
    for (const SayaçDenetimi& d : kSayaçlar) {
        auto* e = dynamic_cast<widgets::TıklananEtiket*>(mnuSayısal->findChild<QLabel*>(QString::fromUtf8(d.ad)));
        e->tıklandı = [this, yön = d.yön] { öncekiSonraki(yön); };
        if (!d.ipucu) continue;
        // A screen reader hears "Alınan Şair Sayısı: 3".
        e->setAccessibleName(QString::fromUtf8(d.ipucu).remove(QLatin1Char(':')).trimmed());
        // Read when asked, so it gives the counter's current text.
        e->değerSözü = [e] { return e->text(); };
    }
}

void ŞiirListeleri::yerleştir() {
    for (ListeGörünümü* l : {ListView2, ListView1}) {
        l->setGeometry(kListeYeri);
        // The track covers the list's right edge; the number column ends before it.
        l->header()->resizeSection(1, 42);
        // Column 0 gets 226 − 17 − 42 = 167, leaving 17 on the right for the track.
        l->header()->resizeSection(0, kListeYeri.width() - 17 - 42);
    }
    // Column 2 holds each poem's record number; it has zero width and is hidden, so only the title
    // and the position show.
    ListView1->header()->resizeSection(2, 0);
    ListView1->setColumnHidden(2, true);
    iz->place(kListeYeri);
}

// Gives ListView1 whenever the poets list is hidden, even if the poems list is hidden too.
ListeGörünümü* ŞiirListeleri::görünenListe() const {
    return ListView2->isHidden() ? ListView1 : ListView2;
}

void ŞiirListeleri::ListeleriGizle() {
    for (QWidget* w : std::initializer_list<QWidget*>{ListView2, ListView1, görünüm_->txtŞiirRTF2,
                                                      görünüm_->txtEŞiir1, görünüm_->txtNŞiir1})
        w->hide();
}

void ŞiirListeleri::ListePaneliniGöster() {
    // The other list is left as it was; the poem box is always shown.
    if (durum_.ListeDurumu == kŞairlerAçık) ListView2->show();
    if (durum_.ListeDurumu == kŞiirlerAçık) ListView1->show();
    görünüm_->txtŞiirRTF2->show();
}

void ŞiirListeleri::ŞairleriListele() {
    // A full refill: both lists and the poem view are emptied and hidden before the names are read
    // with the current filter, or a default ListeSüzgeci when süzgeç is unset.
    ListView2->clear();
    ListView1->clear();
    görünüm_->boşalt();
    ListeleriGizle();

    const QStringList şairler = listelenecekŞairler(vt_, süzgeç ? süzgeç() : ListeSüzgeci{});
    QList<QStringList> satırlar;
    satırlar.reserve(şairler.size());
    // Each row holds the name and its 1-based position: the third poet gets "3", because
    // satırlar.size() is 2 when it is appended.
    for (const QString& ş : şairler) satırlar.append({ş, QString::number(satırlar.size() + 1)});
    ListView2->doldur(satırlar);

    ListView2->seç(0);
    ListePaneliniGöster();
    // With no poets the poems are never loaded, so the poems list stays empty.
    if (ListView2->topLevelItemCount() > 0) ListView2_2Click();
    // Checked after reading, so any damage found by this load is reported.
    hasarıBildir();
}

// Reports damage once: the flag stays set while the database is damaged and is cleared when it
// reads clean, so damage that appears later is reported again.
void ŞiirListeleri::hasarıBildir() {
    if (!vt_.db().hasarlı()) {
        hasarBildirildi_ = false;
        return;
    }
    if (hasarBildirildi_) return;
    hasarBildirildi_ = true;
    velnora::ui::hata(pencere_, QStringLiteral("Şiir kitaplığı okunurken bozuk sayfalar bulundu: %1 (%2). Listeler eksik.")
                                    .arg(vt_.yol(), db::sorunMetni(db::Sorun::Bozuk)));
}

void ŞiirListeleri::ListView2_2Click() {
    ListView1->clear();
    // This hook runs before the selection check, so it fires even when no poet is selected.
    if (şiirlerDoldurulmadan) şiirlerDoldurulmadan();
    const QString şair = ListView2->seçiliMetin();
    if (ListView2->seçiliSıra() < 0) return;
    const std::vector<ŞiirSatırı> şiirler = listelenecekŞiirler(vt_, süzgeç ? süzgeç() : ListeSüzgeci{}, şair);
    hasarıBildir();
    // With no poems, TKayıt1 and şairSeçildi are left untouched.
    if (şiirler.empty()) return;

    QList<QStringList> satırlar;
    satırlar.reserve(qsizetype(şiirler.size()));
    for (const ŞiirSatırı& s : şiirler)
        satırlar.append({s.ŞiirinAdı, QString::number(satırlar.size() + 1), s.ŞiirSayıNo});
    ListView1->doldur(satırlar);
    ListView1->seç(0);
    görünüm_->ListView1_1Click();
    // TKayıt1 shows the number of poets, not the number of poems.
    TKayıt1->setText(QString::number(ListView2->topLevelItemCount()));
    if (şairSeçildi) şairSeçildi(şair);
}

void ŞiirListeleri::ListView1Tıklandı() {
    // In SessizMod a click goes only to ListView1YazDize; the poem is not shown and the thumb does
    // not move.
    if (durum_.SessizMod) {
        görünüm_->ListView1YazDize();
        return;
    }
    görünüm_->ListView1_1Click();
    başparmağıYerleştir();
}

void ŞiirListeleri::başparmağıYerleştir() {
    iz->placeForRow(görünenListe()->seçiliSıra());
}

void ŞiirListeleri::listeleriDeğiştir() {
    // While the switch is locked by değişimKilidi, the button does nothing.
    if (!durum_.ListeDeğişimiAçık) return;
    const bool şiirlerGörünüyor = !ListView1->isHidden();
    ListeGörünümü* gizlenecek = şiirlerGörünüyor ? ListView1 : ListView2;
    ListeGörünümü* gösterilecek = şiirlerGörünüyor ? ListView2 : ListView1;
    gizlenecek->hide();
    // When effects are off, şiirPenceresiEfekti already shows the list, and the next show() does
    // nothing on a shown widget.
    şiirPenceresiEfekti(gösterilecek);
    gösterilecek->show();
    // ListeDurumu and the button's tip both name the list that is now shown.
    durum_.ListeDurumu = şiirlerGörünüyor ? kŞairlerAçık : kŞiirlerAçık;
    resLVDeg->setToolTip(şiirlerGörünüyor ? QStringLiteral("Şairler") : QStringLiteral("Şiirler"));
    başparmağıYerleştir();
}

void ŞiirListeleri::değişimKilidi() {
    durum_.ListeDeğişimiAçık = !durum_.ListeDeğişimiAçık;
    // Also records the list now shown, because Enter switches lists without updating ListeDurumu.
    durum_.ListeDurumu = ListView1->isHidden() ? kŞairlerAçık : kŞiirlerAçık;
}

bool ŞiirListeleri::adımAtılabilir() const {
    // Stepping is refused in SessizMod, with no poets, or while the search, file or adding panel
    // is open.
    return !durum_.SessizMod && ListView2->topLevelItemCount() > 0 && !durum_.AramaPaneliAçık &&
           !durum_.DosyaPaneliAçık && !durum_.EklemePaneliAçık;
}

void ŞiirListeleri::başlığaSıraEkle() {
    QLabel* başlık = görünüm_->lblŞiAdı;
    // Appends the 1-based position: at row 4, "Title" becomes "Title-5".
    başlık->setText(başlık->text() + QLatin1Char('-') + QString::number(ListView1->seçiliSıra() + 1));
}

void ŞiirListeleri::şairAdımı(int yön) {
    if (!adımAtılabilir()) return;
    // A step past either end keeps the selection; the poet is loaded again.
    ListView2->seç(ListView2->seçiliSıra() + yön);
    ListView2_2Click();
    başlığaSıraEkle();
}

void ŞiirListeleri::şiirAdımı(int yön) {
    if (!adımAtılabilir()) return;
    ListView1->seç(ListView1->seçiliSıra() + yön);
    görünüm_->ListView1_1Click();
    başlığaSıraEkle();
}

void ŞiirListeleri::öncekiSonraki(int yön) {
    // With ListeDurumu at kŞiirlerAçık the counters step between poets; otherwise they step
    // between poems.
    if (durum_.ListeDurumu == kŞiirlerAçık)
        şairAdımı(yön);
    else
        şiirAdımı(yön);
}

void ŞiirListeleri::ipuçlarınıTemizle() {
    ListView1->setToolTip(QString());
    ListView2->setToolTip(QString());
    // Forgetting the last list lets the next hover set a tip again, even over the same row.
    ipucuListesi_ = nullptr;
}

void ŞiirListeleri::listeyeGeçildi(ListeGörünümü* liste, QPoint konum) {
    if (durum_.SessizMod) return;
    if (ipuçlarıAçık && ipuçlarıAçık()) {
        QTreeWidgetItem* satır = liste->itemAt(konum);
        const int sıra = satır ? liste->indexOfTopLevelItem(satır) : -1;
        // The tip is replaced only when the pointer reaches another row or another list, not on
        // every move within a row.
        if (satır && (liste != ipucuListesi_ || sıra != ipucuSatırı_)) {
            ipucuListesi_ = liste;
            ipucuSatırı_ = sıra;
            liste->setToolTip(satır->text(0));
        }
    }
    // Hovering gives the list the focus, so keys act on it without a click; in SessizMod this does
    // not happen.
    liste->setFocus();
}

}  // namespace velnora::library::ui
