// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/EditPanel.h"

#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "widgets/ProgramState.h"
#include "widgets/ClickLabel.h"
#include "widgets/Button.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/ButtonTables.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"
#include "widgets/PressArea.h"
#include "widgets/ScrollBars.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace velnora::library::ui {

namespace {

// Entries are in the order of Kutu and ŞiirAlanları::Alan, because kutularıKur uses index i for
// the caption, the box and the model field alike.
struct KutuTanımı {
    const char* ad;       // the box; its caption is "txtlbl" + ad without "txt"
    const char* başlık;   // caption text without the leading blanks and the colon
};

// For example, entry 0 gives the box "txtŞaAdı" and the caption "txtlblŞaAdı".
constexpr KutuTanımı kKutular[DüzenlemePaneli::KutuSayısı] = {
    {"ŞaAdı", "Şairin Adı Soyadı"}, {"ŞiAdı", "Şiirin Adı"}, {"ŞiKitap", "Şiir Kitap"},
    {"ŞiGrup", "Şiir Grup"},        {"ŞiTarih", "Şiir Tarih"}, {"ŞiPuan", "Şiir Puan"},
    {"ŞiKonu", "Şiir Konu"},        {"ŞiTür", "Şiir Tür"},     {"ŞiÇeviren", "Şiir Çeviren"},
};

// The ŞiGrup picker menu offers these entries. Choosing one writes its text into the box, and
// through textChanged into the model.
const QStringList kGruplar{QStringLiteral("Benim Şiirlerim"), QStringLiteral("Türk Şairler"),
                           QStringLiteral("Yabancı Şairler"), QStringLiteral("Amatör Şairler")};
const QStringList kTürler{QStringLiteral("Didaktik Şiir"), QStringLiteral("Lirik Şiir"),
                          QStringLiteral("Pastoral Şiir"), QStringLiteral("Epik Şiir"),
                          QStringLiteral("Dramatik Şiir"), QStringLiteral("Satirik Şiir")};

// Layout inside the 226 × 500 panel (pixels).
constexpr int kSol = 6, kGenişlik = 214, kSatır = 40, kSeçici = 20;

// The names hold Turkish letters, so they are decoded as UTF-8 rather than Latin-1.
QString ad(const char* s) { return QString::fromUtf8(s); }

// Turns a box's widget back into its index (-1 for anything else).
int kutuSırası(const std::array<QLineEdit*, DüzenlemePaneli::KutuSayısı>& kutular, QObject* o) {
    // A linear search. Only the indexed boxes are found; the hidden number box and every other
    // widget give -1.
    for (int i = 0; i < DüzenlemePaneli::KutuSayısı; ++i)
        if (kutular[size_t(i)] == o) return i;
    return -1;
}

}  // namespace

// The panel starts hidden. prŞiirEkle opens it for adding and prŞiirDüzenle opens it for editing.
DüzenlemePaneli::DüzenlemePaneli(QWidget* parent, DüzenlemeOrtamı ortam) : QWidget(parent), o_(std::move(ortam)) {
    setObjectName(QStringLiteral("resKaydet"));
    setGeometry(11, 34, 226, 500);
    kutularıKur();
    düğmeleriKur();
    hide();
}

// A box that shows one field of the shared model and writes back what is
// typed into it.
QLineEdit* DüzenlemePaneli::alanKutusu(ŞiirAlanları::Alan alan, const QString& adı) {
    auto* e = new QLineEdit(this);
    e->setObjectName(adı);
    ŞiirAlanları& alanlar = *o_.alanlar;
    e->setText(alanlar[alan]);
    // The model is captured by reference, so it must outlive both the box and the callback
    // registered below.
    QObject::connect(e, &QLineEdit::textChanged, this, [&alanlar, alan](const QString& t) { alanlar.yaz(alan, t); });
    // QPointer makes the callback do nothing once the box is destroyed. The text comparison skips
    // setText when the box already shows the value, so no extra textChanged is emitted back into
    // the model.
    alanlar.değişti.push_back([e = QPointer<QLineEdit>(e), &alanlar, alan](ŞiirAlanları::Alan a) {
        if (a == alan && e && e->text() != alanlar[a]) e->setText(alanlar[a]);
    });
    return e;
}

void DüzenlemePaneli::kutularıKur() {
    // Each row is kSatır (40) pixels: a 15-pixel caption at y and a 20-pixel box at y + 15. For
    // example, row 2 (ŞiKitap) has its caption at 86 and its box at 101.
    int y = 6;
    for (int i = 0; i < KutuSayısı; ++i, y += kSatır) {
        auto* b = new TıklananEtiket(this);
        b->setObjectName(QStringLiteral("txtlbl") + ad(kKutular[i].ad));
        b->setGeometry(kSol, y, kGenişlik, 15);
        // Clicking a caption toggles saklı_. A toggled box shows " >>", survives
        // sadeKutularıBoşalt and is ignored by yazılmamışVar.
        b->tıklandı = [this, i] { saklamayıDeğiştir(Kutu(i)); };
        başlıklar_[size_t(i)] = b;
        başlığıYaz(Kutu(i));

        QLineEdit* e = alanKutusu(ŞiirAlanları::Alan(i), QStringLiteral("txt") + ad(kKutular[i].ad));
        const bool seçicili = i == ŞiGrup || i == ŞiTür;
        // The group and type boxes are 22 pixels narrower (192 instead of 214), leaving room for
        // the 20-pixel picker button and a gap.
        e->setGeometry(kSol, y + 15, kGenişlik - (seçicili ? kSeçici + 2 : 0), 20);
        e->installEventFilter(this);
        kutular_[size_t(i)] = e;
        b->setBuddy(e);   // the caption above speaks for its box
    }
    // The number box is not in kutular_ and is never shown. It keeps the model's SayıNo bound,
    // which yükleneniAl reads.
    sayıNo_ = alanKutusu(ŞiirAlanları::SayıNo, QStringLiteral("txtŞSayıNo"));
    sayıNo_->hide();

    ChkG_ = new QCheckBox(this);
    ChkG_->setObjectName(QStringLiteral("ChkG"));
    ChkG_->setGeometry(kSol, y + 4, 18, 18);
    ChkLG_ = new TıklananEtiket(QStringLiteral("Göster"), this);
    ChkLG_->setObjectName(QStringLiteral("ChkLG"));
    ChkLG_->setGeometry(kSol + 22, y + 4, 120, 18);
    ChkLG_->setBuddy(ChkG_);
    // The checkbox and its label keep each other in step: the label reads "Gösterme" exactly when
    // the box is ticked.
    QObject::connect(ChkG_, &QCheckBox::clicked, this, [this](bool işaretli) {
        ChkLG_->setText(işaretli ? QStringLiteral("Gösterme") : QStringLiteral("Göster"));
    });
    ChkLG_->tıklandı = [this] {
        // A label click decides from the label's own text, so both widgets flip together.
        const bool işaretle = ChkLG_->text() != QStringLiteral("Gösterme");
        ChkLG_->setText(işaretle ? QStringLiteral("Gösterme") : QStringLiteral("Göster"));
        ChkG_->setChecked(işaretle);
    };
}

void DüzenlemePaneli::düğmeleriKur() {
    using velnora::widgets::clsButton;
    // The button row lies 30 pixels below the start of the row after the last box, which holds the
    // checkbox.
    const int y = 6 + KutuSayısı * kSatır + 30;
    auto düğme = [this](const char* adı, QRect yer, std::function<void()> iş) {
        auto* b = new clsButton(this);
        b->setObjectName(ad(adı));
        b->setGeometry(yer);
        if (iş) QObject::connect(b, &clsButton::clicked, this, std::move(iş));
        return b;
    };
    lblKaydet1_ = düğme("lblKaydet1", {kSol, y, 100, 26}, [this] { lblKaydet1(); });
    // Both save buttons share one rectangle. prŞiirEkle shows lblKaydet1 (add) and prŞiirDüzenle
    // shows lblKaydet2 (update), each hiding the other.
    lblKaydet2_ = düğme("lblKaydet2", {kSol, y, 100, 26}, [this] { lblKaydet2(); });
    // Ctrl+S is the shown "Kaydet", from anywhere in the window (the poem
    // text too) while the panel is open.
    auto* kaydet = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    kaydet->setContext(Qt::WindowShortcut);
    QObject::connect(kaydet, &QShortcut::activated, this, [this] {
        // Dispatching on visibility means Ctrl+S does nothing while the panel is hidden, because a
        // child of a hidden widget is not visible.
        if (lblKaydet1_->isVisible()) lblKaydet1();
        else if (lblKaydet2_->isVisible()) lblKaydet2();
    });
    düğme("lblKapat1", {kSol + 114, y, 100, 26}, [this] { lblKapat1(); });
    düzileri_[0] = düğme("düzileri(0)", {kSol, y + 34, 40, 24}, [this] {
        DüzenlemeOrtamı::çağır(o_.şiirAdımı, -1);
        // After stepping to another poem, the stored version is read again, so lblKaydet2 compares
        // against the poem now shown.
        yükleneniAl();
    });
    düzileri_[0]->setToolTip(QStringLiteral("Önceki şiiri düzenle"));
    düzileri_[1] = düğme("düzileri(1)", {kSol + 44, y + 34, 40, 24}, [this] {
        DüzenlemeOrtamı::çağır(o_.şiirAdımı, 1);
        yükleneniAl();
    });
    düzileri_[1]->setToolTip(QStringLiteral("Sonraki şiiri düzenle"));

    QMenu* grup = seçiciKur(QStringLiteral("mnuTextGrupA"), QStringLiteral("mnuTextGrup1(%1)"), kGruplar, ŞiGrup);
    QMenu* tür = seçiciKur(QStringLiteral("mnuTextTürB"), QStringLiteral("mnuTextTür1(%1)"), kTürler, ŞiTür);
    for (auto [adı, menü, kutu] : {std::tuple{"resCbaxMgrup", grup, ŞiGrup}, std::tuple{"resCbaxMtür", tür, ŞiTür}}) {
        const QRect k = kutular_[kutu]->geometry();
        // For example, a box at x 6, width 192 has right() = 197, so the button spans 200 to 219
        // and ends at the panel's content edge (kSol + kGenişlik = 220).
        clsButton* b = düğme(adı, {k.right() + 3, k.top(), kSeçici, k.height()}, {});
        b->setToolTip(kutu == ŞiGrup ? QStringLiteral("Listeden grup seç") : QStringLiteral("Listeden tür seç"));
        // Below the button, 60 and 20 twips (4 and 1 pixels) in from its corner.
        QObject::connect(b, &clsButton::clicked, this, [b, menü = menü] {
            menü->popup(b->mapToGlobal(QPoint(-4, b->height() - 1)));
        });
    }
    // Faces now, so that the panel is usable on its own; the window paints
    // them again over its background.
    velnora::widgets::AnaDüğmeleriKur(this);
}

// Items are named from öğeAdı and their index, for example "mnuTextGrup1(0)".
QMenu* DüzenlemePaneli::seçiciKur(const QString& menüAdı, const QString& öğeAdı, const QStringList& adlar, Kutu hedef) {
    auto* m = new QMenu(this);
    m->setObjectName(menüAdı);
    for (int i = 0; i < adlar.size(); ++i) {
        QAction* a = m->addAction(adlar[i]);
        a->setObjectName(öğeAdı.arg(i));
        QObject::connect(a, &QAction::triggered, this, [this, hedef, metin = adlar[i]] { kutular_[hedef]->setText(metin); });
    }
    return m;
}

void DüzenlemePaneli::başlığıYaz(Kutu k) {
    // For example, ŞiKitap gives "    Şiir Kitap:", or "    Şiir Kitap: >>" while it is toggled.
    başlıklar_[k]->setText(QStringLiteral("    ") + ad(kKutular[k].başlık) + QLatin1Char(':') +
                           (saklı_[k] ? QStringLiteral(" >>") : QString()));
}

void DüzenlemePaneli::saklamayıDeğiştir(Kutu k) {
    saklı_[k] = !saklı_[k];
    başlığıYaz(k);
}

bool DüzenlemePaneli::eventFilter(QObject* nesne, QEvent* olay) {
    const int i = kutuSırası(kutular_, nesne);
    if (i < 0) return QWidget::eventFilter(nesne, olay);
    QLineEdit* e = kutular_[size_t(i)];
    if (widgets::GerçekFareHareketi(olay)) e->setFocus(Qt::MouseFocusReason);
    switch (olay->type()) {
    case QEvent::FocusIn:
        // After the click that gave the focus has placed the caret.
        QTimer::singleShot(0, e, &QLineEdit::selectAll);
        break;
    case QEvent::KeyPress: {
        auto* t = static_cast<QKeyEvent*>(olay);
        // Return or Enter moves to the next box, and from the last box to the poem text. Returning
        // true consumes the key, so the line edit never receives it.
        if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) {
            if (i + 1 < KutuSayısı) kutular_[size_t(i + 1)]->setFocus(Qt::TabFocusReason);
            else if (QPlainTextEdit* p = o_.görünüm->txtŞiirRTF2) p->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Keys whose text is empty or a control character are let through untouched.
        if (i == ŞiPuan && !t->text().isEmpty() && t->text().front() >= QLatin1Char(' ')) {   // Tab passes
            // One digit at most: an accepted key replaces what was there.
            const QChar c = t->text().front();
            const bool rakam = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!rakam && t->key() != Qt::Key_Backspace) return true;
            // The box is emptied before the line edit inserts the key. So "7" followed by "3"
            // leaves "3", and a letter is swallowed.
            e->clear();
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- opening ------------------------------------------------------------

void DüzenlemePaneli::prŞiirEkle() {
    AnaPencereDurumu& d = *o_.durum;
    if (!isHidden()) return;
    // The flag is set first and withdrawn if another panel is open, so two panels never stay
    // marked open together.
    d.EklemePaneliAçık = true;
    if (d.AramaPaneliAçık || d.DosyaPaneliAçık || d.DüzenlemePaneliAçık) {
        d.EklemePaneliAçık = false;
        return;
    }
    // Toggled boxes keep their values, so fields shared by a series of new poems need not be typed
    // again.
    sadeKutularıBoşalt();
    DüzenlemeOrtamı::çağır(o_.ListeleriGizle);
    ŞiirGörünümü& g = *o_.görünüm;
    for (QLabel* l : {g.lblSayfa, g.lblŞiAdı, g.lblŞaAdı}) l->clear();
    g.ytyRTF2->bar()->show();
    o_.listeler->mnuSayısal->hide();
    menüDüğmeleri(false);
    lblKaydet2_->hide();
    g.prEkEk2->show();
    sayfaÖğeleri(true);
    lblKaydet1_->show();
    for (QWidget* d : düzileri_) d->hide();
    g.txtŞiirRTF2->show();
    show();
    raise();
    widgets::İlkDenetimeOdakla(this);
    sayfalarıBoşalt();
}

void DüzenlemePaneli::prŞiirDüzenle() {
    AnaPencereDurumu& d = *o_.durum;
    // An open panel is left alone before anything is loaded: loading the
    // selected poem would overwrite what is being typed for a new poem.
    if (!isHidden()) return;
    // The selected poem is loaded with SessizMod set, and the flag is cleared straight afterwards.
    d.SessizMod = true;
    DüzenlemeOrtamı::çağır(o_.ListView1_1Click);
    d.SessizMod = false;
    // A locked poem, or no poem at all (an empty poet name), leaves the panel closed with no flag
    // set.
    if (o_.durum->ŞiirŞifreli || (*o_.alanlar)[ŞiirAlanları::ŞaAdı].isEmpty()) return;
    d.DüzenlemePaneliAçık = true;
    if (d.AramaPaneliAçık || d.DosyaPaneliAçık || d.EklemePaneliAçık) {
        d.DüzenlemePaneliAçık = false;
        return;
    }
    DüzenlemeOrtamı::çağır(o_.ListeleriGizle);
    ŞiirGörünümü& g = *o_.görünüm;
    for (QWidget* w : {static_cast<QWidget*>(g.ytyRTF2->bar()), lblKaydet2_, static_cast<QWidget*>(g.lblŞiAdı),
                       static_cast<QWidget*>(g.lblŞaAdı), düzileri_[0], düzileri_[1], static_cast<QWidget*>(g.prEkEk2)})
        w->show();
    lblKaydet1_->hide();
    o_.listeler->mnuSayısal->hide();
    g.txtŞiirRTF2->show();
    show();
    raise();
    widgets::İlkDenetimeOdakla(this);
    g.lblSayfa->clear();
    sayfaÖğeleri(true);
    menüDüğmeleri(false);
    // yüklenen_ is the stored version that lblKaydet2 hands to güncelle to detect changes made
    // elsewhere.
    yükleneniAl();
}

void DüzenlemePaneli::yükleneniAl() {
    const QString no = (*o_.alanlar)[ŞiirAlanları::SayıNo];
    const Şiir& gösterilen = o_.görünüm->gösterilen();
    // What the boxes were filled from; read again only when the view did not
    // load this poem itself.
    yüklenen_ = gösterilen.ŞiirSayıNo == no && !no.isEmpty() ? std::optional<Şiir>(gösterilen)
                                                             : o_.vt->şiirYükle(no.toLongLong());
}

bool DüzenlemePaneli::yazılmamışVar() const {
    // Toggled boxes are kept on purpose, so they do not count as unsaved text.
    for (int i = 0; i < KutuSayısı; ++i)
        if (!saklı_[size_t(i)] && !kutular_[size_t(i)]->text().isEmpty()) return true;
    for (const QPlainTextEdit* p : {o_.görünüm->txtŞiirRTF2, o_.görünüm->txtNŞiir1, o_.görünüm->txtEŞiir1})
        if (p && !p->toPlainText().isEmpty()) return true;
    return false;
}

bool DüzenlemePaneli::belgeİçinAç() {
    AnaPencereDurumu& d = *o_.durum;
    auto belgeSeçildi = [this](const QString& soru) {
        return velnora::ui::mesaj(window(), QStringLiteral("Belge Açılıyor"), soru, velnora::ui::Buttons::YesNo,
                                  velnora::ui::Icon::Question) == velnora::ui::Answer::Yes;
    };
    // Returns true only when the adding panel is open with empty pages ready for the document.
    if (!isHidden() && d.DüzenlemePaneliAçık) {
        if (!belgeSeçildi(QStringLiteral("Bir şiir düzenleniyor. Belge yeni bir şiir olarak açılırsa bu şiirde "
                                         "kaydedilmemiş değişiklikler kaybolur.\n\nBelge yeni şiir olarak açılsın mı? "
                                         "(Hayır: düzenlemeye devam edilir.)")))
            return false;
        // The editing panel is closed first, so prŞiirEkle below finds no other panel open.
        lblKapat1();
    } else if (!isHidden() && d.EklemePaneliAçık) {
        if (yazılmamışVar() &&
            !belgeSeçildi(QStringLiteral("Eklenen şiirde kaydedilmemiş yazılar var. Belge açılırsa bu yazıların yerini "
                                         "belge alır.\n\nBelge açılsın mı? (Hayır: yazdıklarınız kalır.)")))
            return false;
        // An open adding panel is reused: it is emptied without being closed.
        sadeKutularıBoşalt();
        sayfalarıBoşalt();
        return true;
    }
    prŞiirEkle();
    // prŞiirEkle may refuse, so the result is read back from the state.
    return !isHidden() && d.EklemePaneliAçık;
}

// ---- saving -------------------------------------------------------------

bool DüzenlemePaneli::gerekliler() const {
    const QPlainTextEdit* p = o_.görünüm->txtŞiirRTF2;
    // Poet, title and the main poem text are required; the other fields may be empty.
    return !kutular_[ŞaAdı]->text().isEmpty() && !kutular_[ŞiAdı]->text().isEmpty() && p &&
           !p->toPlainText().isEmpty();
}

void DüzenlemePaneli::boşlaraYıldız() {
    // Starting at ŞiKitap skips the two required boxes. The main poem text is not filled either,
    // since gerekliler already required it.
    for (int i = ŞiKitap; i < KutuSayısı; ++i)
        if (kutular_[size_t(i)]->text().isEmpty()) kutular_[size_t(i)]->setText(kBoşAlan);
    for (QPlainTextEdit* p : {o_.görünüm->txtNŞiir1, o_.görünüm->txtEŞiir1})
        if (p && p->toPlainText().isEmpty()) p->setPlainText(kBoşAlan);
}

Şiir DüzenlemePaneli::kutulardan() const {
    const ŞiirGörünümü& g = *o_.görünüm;
    Şiir ş;
    // The fields come from the model, not the boxes. alanKutusu keeps the two in step.
    o_.alanlar->şiireYaz(ş);
    ş.Şiir1 = g.txtŞiirRTF2->toPlainText();
    ş.Şiir2 = g.txtNŞiir1->toPlainText();
    ş.Şiir3 = g.txtEŞiir1->toPlainText();
    return ş;
}

void DüzenlemePaneli::lblKaydet1() {
    if (!gerekliler()) return;
    boşlaraYıldız();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const qint64 no = o_.vt->ekle(kutulardan());
    QApplication::restoreOverrideCursor();
    // A number of 0 or less means failure; the panel and its text stay as they are.
    if (no <= 0) {
        velnora::ui::hata(window(), QStringLiteral("Şiir veritabanına eklenemedi. Yazdıklarınız ekranda duruyor."));
        return;
    }
    // The poet and title are kept so the new poem can be selected in the lists later, by
    // kaydedileniGöster or lblKapat1.
    Text1_ = kutular_[ŞaAdı]->text();
    Text2_ = kutular_[ŞiAdı]->text();
    DüzenlemeOrtamı::çağır(o_.şiirSayısıDeğişti);

    AnaPencereDurumu& d = *o_.durum;
    d.SürekliEklendi = false;
    // With the checkbox ticked the panel stays open for the next poem. SürekliEklendi tells
    // lblKapat1 that poems were added this way.
    if (ChkG_->isChecked()) {
        d.SürekliEklendi = true;
        sadeKutularıBoşalt();
        sayfalarıBoşalt();
        return;
    }
    sayfaÖğeleri(false);
    const bool efekt = velnora::widgets::effectsEnabled();
    // Effects are switched off while the lists are rebuilt and then restored to their previous
    // setting.
    velnora::widgets::setEffectsEnabled(false);
    kaydedileniGöster();
    velnora::widgets::setEffectsEnabled(efekt);
    QCoreApplication::processEvents();
    şiiriYenidenGöster();
    o_.görünüm->lblSayfa->clear();
    paneliKapat();
    d.EklemePaneliAçık = false;
    d.GörünümHazır = true;
}

void DüzenlemePaneli::lblKaydet2() {
    if (!gerekliler()) return;
    boşlaraYıldız();
    const Şiir ş = kutulardan();
    using Sonuç = ŞiirVeriTabanı::Kayıt::Sonuç;
    // With no stored version the update is treated as a failure and nothing is written.
    switch (yüklenen_ ? o_.vt->güncelle(ş, *yüklenen_) : Sonuç::Başarısız) {
    case Sonuç::Kaydedildi:
        // A save with the panel kept open goes on from what is stored now.
        yüklenen_ = o_.vt->şiirYükle(ş.ŞiirSayıNo.toLongLong());
        break;
    case Sonuç::Yok:
        break;   // deleted meanwhile: nothing to write, as with no poem found
    case Sonuç::Değişmiş:
        if (velnora::ui::mesaj(window(), QStringLiteral("Şiir Değişti"),
                               QStringLiteral("Bu şiir, siz düzenlerken başka bir program tarafından değiştirildi; "
                                              "değişiklikleriniz kaydedilmedi.\n\nŞiirin kayıtlı hali yeniden "
                                              "yüklensin mi? (Evet: yazdıklarınız bırakılır. Hayır: yazdıklarınız "
                                              "ekranda kalır.)"),
                               velnora::ui::Buttons::YesNo, velnora::ui::Icon::Warning) == velnora::ui::Answer::Yes) {
            // Shown as stored, and edited again unless it is now locked.
            lblKapat1();
            prŞiirDüzenle();
        }
        return;
    case Sonuç::Başarısız:
        velnora::ui::hata(window(), QStringLiteral("Şiirdeki değişiklikler kaydedilemedi. Yazdıklarınız ekranda duruyor."));
        return;
    }
    // With the checkbox ticked, the editing panel stays open after a save.
    if (ChkG_->isChecked()) return;
    AnaPencereDurumu& d = *o_.durum;
    d.SessizMod = true;
    Text1_ = ş.ŞairinAdı;
    Text2_ = ş.ŞiirinAdı;
    kaydedileniGöster();
    sayfaÖğeleri(false);
    QCoreApplication::processEvents();
    şiiriYenidenGöster();
    d.SessizMod = false;
    o_.görünüm->lblSayfa->clear();
    paneliKapat();
    d.DüzenlemePaneliAçık = false;
    d.GörünümHazır = true;
}

void DüzenlemePaneli::kaydedileniGöster() {
    // Text1_ and Text2_ must already hold the poet and title to select; both save paths set them
    // just before calling this.
    DüzenlemeOrtamı::çağır(o_.BütünŞiirleriGöster);
    DüzenlemeOrtamı::çağır(o_.şairiSeç, Text1_);
    DüzenlemeOrtamı::çağır(o_.ListView2_2Click);
    DüzenlemeOrtamı::çağır(o_.şiiriSeç, Text2_);
}

// Leaves the state flags alone; each caller clears its own.
void DüzenlemePaneli::paneliKapat() {
    DüzenlemeOrtamı::çağır(o_.ListeleriGizle);
    hide();
    o_.listeler->mnuSayısal->show();
    DüzenlemeOrtamı::çağır(o_.ListePaneliniGöster);
    menüDüğmeleri(true);
}

void DüzenlemePaneli::lblKapat1() {
    AnaPencereDurumu& d = *o_.durum;
    paneliKapat();
    sayfaÖğeleri(false);
    QCoreApplication::processEvents();
    // Only after adding poems in continuous mode, and with all poems listed, does the view jump to
    // the last added poet and poem.
    if (d.EklemePaneliAçık && d.SürekliEklendi && DüzenlemeOrtamı::çağır(o_.bütünŞiirlerİşaretli)) {
        DüzenlemeOrtamı::çağır(o_.şairAramasınaGeç, Text1_);
        DüzenlemeOrtamı::çağır(o_.şiiriSeç, Text2_);
    }
    // Both mode flags are cleared, whichever mode was open.
    d.DüzenlemePaneliAçık = false;
    d.EklemePaneliAçık = false;
    d.GörünümHazır = true;
    o_.görünüm->lblSayfa->clear();
    şiiriYenidenGöster();
}

void DüzenlemePaneli::şiiriYenidenGöster() {
    QPlainTextEdit* p = o_.görünüm->txtŞiirRTF2;
    // Painting of the poem text is held off while the selected poem is loaded again, then turned
    // back on.
    if (p) p->setUpdatesEnabled(false);
    DüzenlemeOrtamı::çağır(o_.ListView1_1Click);
    if (p) p->setUpdatesEnabled(true);
}

// ---- helpers ------------------------------------------------------------

void DüzenlemePaneli::sadeKutularıBoşalt() {
    for (int i = 0; i < KutuSayısı; ++i)
        if (!saklı_[size_t(i)]) kutular_[size_t(i)]->clear();
}

void DüzenlemePaneli::sayfalarıBoşalt() {
    for (QPlainTextEdit* p : {o_.görünüm->txtŞiirRTF2, o_.görünüm->txtNŞiir1, o_.görünüm->txtEŞiir1})
        if (p) p->clear();
}

void DüzenlemePaneli::sayfaÖğeleri(bool açık) {
    // These page controls are shown only while the panel is open.
    o_.görünüm->prNŞiir1->setVisible(açık);
    o_.görünüm->prEŞiir1->setVisible(açık);
}

void DüzenlemePaneli::menüDüğmeleri(bool açık) {
    // The window's menus are disabled while the panel is open and enabled again by paneliKapat.
    DüzenlemeOrtamı::çağır(o_.menüleriEtkinleştir, açık);
}

}  // namespace velnora::library::ui
