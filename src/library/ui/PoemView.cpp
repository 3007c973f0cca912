// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/PoemView.h"

#include "widgets/ProgramState.h"
#include "library/PoemLists.h"
#include "library/ui/EffectSettings.h"
#include "library/ui/ListPanel.h"
#include "widgets/Button.h"
#include "widgets/ClickLabel.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/ScrollBars.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace velnora::library::ui {
namespace {

// The four page boxes and both scroll bars share this rectangle, so they stack exactly on one
// another.
const QRect kŞiirKutusuYeri(256, 72, 534, 487);
constexpr int kÇubuk = 17;   // width of the scroll bars laid over the boxes' edges

// A page box: plain text without wrapping (one line is one text block), drawn
// over the window's background, its text kept clear of the two scroll bars.
class SayfaKutusu : public QPlainTextEdit {
public:
    SayfaKutusu(QWidget* üst, const char* ad) : QPlainTextEdit(üst) {
        setObjectName(QString::fromUtf8(ad));
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Right and bottom margins of kÇubuk keep the text out of the strips the scroll bars are
        // laid over.
        setViewportMargins(0, 0, kÇubuk, kÇubuk);
        viewport()->setAutoFillBackground(false);
        setAttribute(Qt::WA_TranslucentBackground);
        setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
        // The custom menu policy sends right clicks to customContextMenuRequested, which the
        // constructor routes to metinMenüsü.
        setContextMenuPolicy(Qt::CustomContextMenu);
        setGeometry(kŞiirKutusuYeri);
        document()->setDocumentMargin(12);
    }
};

// The description submenu: label + value, no blank added.
struct AçıklamaSatırı {
    const char* etiket;
    QString Şiir::*alan;
};
// Entries are in menu order. The constructor and açıklamaYaz both loop over exactly 11 of them,
// and the actions are named lv1A1 to lv1A11.
const AçıklamaSatırı kAçıklama[11] = {
    {"Şairin İsmi : ", &Şiir::ŞairinAdı},
    {"Şiirin İsmi : ", &Şiir::ŞiirinAdı},
    {"Şiirin Yer Aldığı Grup : ", &Şiir::ŞiirGrup},
    {"Şiirin Çevireni : ", &Şiir::ŞiirinÇevireni},
    {"Şiirin Yer Aldığı Kitap : ", &Şiir::ŞiirKitap},
    {"Şiirin Konusu : ", &Şiir::ŞiirinKonusu},
    {"Şiirin Türü : ", &Şiir::ŞiirTür},
    {"Şiire Verilen Puan : ", &Şiir::ŞiirPuan},
    {"Şiirin Okunma Sayısı : ", &Şiir::ŞiirOkunma},
    {"Şiirin Yazıldığı Tarih : ", &Şiir::ŞiirTarih},
    {"Şiir Kayıt Tarihi : ", &Şiir::ŞiirKayıtTarih},
};

// The small stepping mark beside a header label: a chevron pair pointing
// up and down (left button: next, right button: previous).
QPixmap adımResmi(QColor renk) {
    // 14 × 16 pixels, the same size as the two header image labels it is drawn into.
    QPixmap p(14, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(renk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF({QPointF(3.5, 6.5), QPointF(7, 3), QPointF(10.5, 6.5)}));
    g.drawPolyline(QPolygonF({QPointF(3.5, 9.5), QPointF(7, 13), QPointF(10.5, 9.5)}));
    return p;
}

QLabel* yeniEtiket(QWidget* üst, const char* ad, QRect yer) {
    auto* l = new QLabel(üst);
    l->setObjectName(QString::fromUtf8(ad));
    l->setGeometry(yer);
    return l;
}

QAction* yeniÖğe(QMenu* menü, const char* ad, const QString& başlık) {
    QAction* a = menü->addAction(başlık);
    a->setObjectName(QString::fromUtf8(ad));
    return a;
}

// Mouse and key events of the page boxes and the header images.
class GörünümSüzgeci : public QObject {
public:
    // l_ refers to the view's listeler_ pointer itself, so it sees the lists once they are
    // attached after construction.
    GörünümSüzgeci(QObject* sahip, ŞiirGörünümü& g, AnaPencereDurumu& d, ŞiirListeleri*& l)
        : QObject(sahip), g_(g), d_(d), l_(l) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A left click steps forward through the label's own press (which a
        // screen reader also reaches); the right button steps back.
        if (e->type() == QEvent::MouseButtonPress && (o == g_.imgŞaAdı || o == g_.imgŞiAdı) &&
            static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                if (o == g_.imgŞiAdı) l_->şiirAdımı(-1);
                else l_->şairAdımı(-1);
            }
            return true;
        }
        // The tool tip is set at the moment it is asked for, so it always carries the current
        // caption. Returning false lets the label show it.
        if (e->type() == QEvent::ToolTip && o == g_.lblŞiAdı) {
            g_.lblŞiAdı->setToolTip(g_.lblŞiAdı->text());   // the title's tool tip is its caption
            return false;
        }
        if (widgets::GerçekFareHareketi(e)) {
            // The pointer moving over a box gives it the focus (the poem box
            // not in quiet mode); a still pointer does not.
            QWidget* kutu = static_cast<QWidget*>(o)->parentWidget();
            // The writing pad always takes the focus. The poem box takes it only outside quiet
            // mode and while no word search runs. The note and critique boxes never take it here.
            if (kutu == g_.txtŞiirRTF3 || (kutu == g_.txtŞiirRTF2 && !d_.SessizMod && !d_.KelimeAramaMeşgul))
                if (!kutu->hasFocus()) kutu->setFocus();
        }
        // Every other event goes on to its target unchanged.
        return false;
    }

private:
    ŞiirGörünümü& g_;
    AnaPencereDurumu& d_;
    ŞiirListeleri*& l_;
};

}  // namespace

ŞiirGörünümü::ŞiirGörünümü(QWidget* pencere, AnaPencereDurumu& durum, ŞiirVeriTabanı& vt)
    : pencere_(pencere), durum_(durum), vt_(vt) {
    lblŞaAdı = yeniEtiket(pencere, "lblŞaAdı", {256, 10, 435, 28});
    lblŞiAdı = yeniEtiket(pencere, "lblŞiAdı", {256, 38, 505, 30});
    // The 10-pixel indent lines the headers up with the poem text, whose document margin is 12.
    for (QLabel* l : {lblŞaAdı, lblŞiAdı}) l->setIndent(10);   // in line with the poem text below
    // The page marker stands in the margin beside the text, like a note.
    lblSayfa = yeniEtiket(pencere, "lblSayfa", {238, 82, 18, 22});
    lblSayfa->setAlignment(Qt::AlignCenter);
    imgŞaAdı = new widgets::TıklananEtiket(pencere);
    imgŞiAdı = new widgets::TıklananEtiket(pencere);
    imgŞaAdı->setObjectName(QStringLiteral("imgŞaAdı"));
    imgŞiAdı->setObjectName(QStringLiteral("imgŞiAdı"));
    imgŞaAdı->setGeometry(240, 16, 14, 16);
    imgŞiAdı->setGeometry(240, 46, 14, 16);
    for (QLabel* img : {imgŞaAdı, imgŞiAdı}) img->setPixmap(adımResmi(QColor(120, 96, 72)));
    imgŞaAdı->setToolTip(QStringLiteral("Sonraki şair (sağ tık: önceki)"));
    imgŞiAdı->setToolTip(QStringLiteral("Sonraki şiir (sağ tık: önceki)"));
    lblSayfa->setToolTip(QStringLiteral("Gösterilen sayfa: N not, E eleştiri"));

    txtŞiirRTF2 = new SayfaKutusu(pencere, "txtŞiirRTF2");
    txtNŞiir1 = new SayfaKutusu(pencere, "txtNŞiir1");
    txtEŞiir1 = new SayfaKutusu(pencere, "txtEŞiir1");
    txtŞiirRTF3 = new SayfaKutusu(pencere, "txtŞiirRTF3");
    txtŞiirRTF2->setAccessibleName(QStringLiteral("Şiir"));
    txtNŞiir1->setAccessibleName(QStringLiteral("Not"));
    txtEŞiir1->setAccessibleName(QStringLiteral("Eleştiri"));
    txtŞiirRTF3->setToolTip(QStringLiteral("Şiir Yazma Penceresi"));
    // At the start only the poem box is visible.
    for (QPlainTextEdit* k : {txtNŞiir1, txtEŞiir1, txtŞiirRTF3}) k->hide();

    // One vertical bar serves all four boxes. The quiet-mode check is read on each caret move, not
    // once.
    rolS = new widgets::TextScrollBar(pencere, QStringLiteral("rolS"), {txtŞiirRTF3, txtŞiirRTF2, txtNŞiir1, txtEŞiir1});
    rolS->place(kŞiirKutusuYeri);
    rolS->setCaretTrackingAllowed([this] { return !durum_.SessizMod; });
    // The side bar covers only the poem box and the pad; sayfaGöster hides it for the note and
    // critique pages.
    ytyRTF2 = new widgets::SideScrollBar(pencere, QStringLiteral("ytyRTF2"), {txtŞiirRTF2, txtŞiirRTF3});
    ytyRTF2->place(kŞiirKutusuYeri);

    // The extras button stays hidden until ekGörünürlüğü decides a poem has extra pages.
    prEkEk2 = new widgets::clsButton(pencere);
    prEkEk2->setObjectName(QStringLiteral("prEkEk2"));
    prEkEk2->setGeometry(119, 6, 34, 22);
    prEkEk2->hide();
    prEkEk1 = new QMenu(pencere);
    prEkEk1->setObjectName(QStringLiteral("prEkEk1"));
    prŞiir1 = yeniÖğe(prEkEk1, "prŞiir1", QStringLiteral("Şiir"));
    prNŞiir1 = yeniÖğe(prEkEk1, "prNŞiir1", QStringLiteral("Şiir Not"));
    prEŞiir1 = yeniÖğe(prEkEk1, "prEŞiir1", QStringLiteral("Şiir Eleştiri"));
    QObject::connect(prEkEk2, &widgets::clsButton::clicked, pencere, [this] {
        // The menu drops just under the button, 2 pixels to its left.
        prEkEk1->popup(prEkEk2->mapToGlobal(QPoint(-2, prEkEk2->height())));
    });
    QObject::connect(prŞiir1, &QAction::triggered, pencere, [this] { sayfaGöster(Sayfa::Şiir); });
    QObject::connect(prNŞiir1, &QAction::triggered, pencere, [this] { sayfaGöster(Sayfa::Not); });
    QObject::connect(prEŞiir1, &QAction::triggered, pencere, [this] { sayfaGöster(Sayfa::Eleştiri); });

    resŞiirin = new widgets::clsButton(pencere);
    resŞiirin->setObjectName(QStringLiteral("resŞiirin"));
    resŞiirin->setGeometry(173, 8, 20, 20);
    resŞiirin->setToolTip(QStringLiteral("Şiir Yazma Penceresi"));
    QObject::connect(resŞiirin, &widgets::clsButton::clicked, pencere, [this] {
        // While the file panel is open, the pad button does nothing.
        if (!durum_.DosyaPaneliAçık) YazmaPediniAçKapat();
    });

    lv1A0 = new QMenu(QStringLiteral("Açıklama"), pencere);
    lv1A0->setObjectName(QStringLiteral("lv1A0"));
    for (int i = 0; i < 11; ++i) {
        lv1A[i] = yeniÖğe(lv1A0, QStringLiteral("lv1A%1").arg(i + 1).toUtf8().constData(),
                          QString::fromUtf8(kAçıklama[i].etiket));
    }

    // Parented to the window, the filter lives as long as the controls it watches.
    auto* süzgeç = new GörünümSüzgeci(pencere, *this, durum_, listeler_);
    for (QLabel* l : std::initializer_list<QLabel*>{imgŞaAdı, imgŞiAdı, lblŞiAdı}) l->installEventFilter(süzgeç);
    // A left click steps forward, but only once the lists are attached.
    imgŞaAdı->tıklandı = [this] { if (listeler_) listeler_->şairAdımı(+1); };
    imgŞiAdı->tıklandı = [this] { if (listeler_) listeler_->şiirAdımı(+1); };
    for (QPlainTextEdit* k : {txtŞiirRTF2, txtNŞiir1, txtEŞiir1, txtŞiirRTF3}) {
        k->viewport()->setMouseTracking(true);
        k->viewport()->installEventFilter(süzgeç);
        // Each caret move refreshes the scroll position and line counter, except in quiet mode.
        QObject::connect(k, &QPlainTextEdit::cursorPositionChanged, pencere, [this, k] {
            if (!durum_.SessizMod) satırıYenile(k);
        });
        QObject::connect(k, &QWidget::customContextMenuRequested, pencere, [this, k](QPoint p) {
            if (metinMenüsü) metinMenüsü(k, k->mapToGlobal(p));
        });
    }
}

void ŞiirGörünümü::boşalt() {
    lblŞaAdı->clear();
    lblŞiAdı->clear();
    txtŞiirRTF2->clear();
    // Needs the lists attached, since the read count label belongs to them.
    listeler_->lblŞiOkuSayısı->clear();
}

bool ŞiirGörünümü::yazmaPediAçık() const { return !txtŞiirRTF3->isHidden(); }

// The page marker picks the box: "N" the note, "E" the critique, anything else (an empty marker
// included) the poem box.
QPlainTextEdit* ŞiirGörünümü::lblSayfaKutusu() const {
    if (lblSayfa->text() == QLatin1String("N")) return txtNŞiir1;
    if (lblSayfa->text() == QLatin1String("E")) return txtEŞiir1;
    return txtŞiirRTF2;
}

void ŞiirGörünümü::sayfalarıGizle() {
    for (QPlainTextEdit* k : {txtŞiirRTF2, txtNŞiir1, txtEŞiir1}) k->hide();
}

void ŞiirGörünümü::ListView1_1Click() {
    ListeGörünümü* şairler = listeler_->ListView2;
    ListeGörünümü* şiirler = listeler_->ListView1;
    // With either list empty nothing is loaded and the view keeps what it showed.
    if (şairler->topLevelItemCount() == 0 || şiirler->topLevelItemCount() == 0) return;

    // The extras are hidden first so ekGörünürlüğü decides them afresh for this poem.
    prEkEk2->hide();
    prNŞiir1->setVisible(false);
    prEŞiir1->setVisible(false);

    // A record that cannot be loaded gives an empty Şiir, so every box and field is cleared rather
    // than left stale.
    const Şiir ş = vt_.şiirYükle(şiirler->seçiliMetin(2).toLongLong()).value_or(Şiir{});
    gösterilen_ = ş;
    if (yazmaPediAçık()) {
        lblŞaAdı->setText(kPedŞairBaşlığı);
        lblŞiAdı->setText(kPedŞiirBaşlığı);
    } else {
        // The poet header carries the number of poems listed, e.g. a poet with 12 poems shows the
        // name, " - " and "12".
        lblŞaAdı->setText(ş.ŞairinAdı + QStringLiteral(" - ") + QString::number(şiirler->topLevelItemCount()));
        lblŞiAdı->setText(ş.ŞiirinAdı);
    }

    // An encrypted poem shows kŞifreliŞiir in all three pages. ŞiirŞifreli keeps lvLW1Sil from
    // deleting it.
    const bool şifreli = şifreliMetin(ş.Şiir1);
    durum_.ŞiirŞifreli = şifreli;
    txtŞiirRTF2->setPlainText(şifreli ? kŞifreliŞiir : ş.Şiir1);
    txtNŞiir1->setPlainText(şifreli ? kŞifreliŞiir : ş.Şiir2);
    txtEŞiir1->setPlainText(şifreli ? kŞifreliŞiir : ş.Şiir3);

    listeler_->lblŞiOkuSayısı->setText(ş.ŞiirOkunma);
    // The fields are written before the hooks below run, so every listener already sees this poem.
    alanlar.şiirden(ş);
    açıklamaYaz(ş);
    // Quiet mode loads the data but skips the scroll reset, line counter, effects, page switch and
    // şiirGösterildi hooks.
    if (durum_.SessizMod) return;

    rolS->reset();
    for (QPlainTextEdit* k : {txtNŞiir1, txtEŞiir1, txtŞiirRTF2})
        if (!k->isHidden()) satırıYenile(k);
    // The look settings are applied only while the poem box is visible.
    if (!txtŞiirRTF2->isHidden() && görünümleriUygula) görünümleriUygula();

    ekGörünürlüğü();
    if (prEkEk2->isHidden()) ytyRTF2->bar()->show();
    // With no extra pages to choose and the pad closed, the view returns to the poem page and
    // clears the marker.
    if (prEkEk2->isHidden() && !yazmaPediAçık()) {
        sayfalarıGizle();
        txtŞiirRTF2->show();
        lblSayfa->clear();
    }
    // The opening effect on the poem box, unless the count panel stands
    // beside it (and never on a page box that is not shown).
    if (!(sayımPaneliAçık && sayımPaneliAçık()) && !txtŞiirRTF2->isHidden()) şiirPenceresiEfekti(txtŞiirRTF2, 3);
    for (const auto& kanca : şiirGösterildi) kanca();
}

void ŞiirGörünümü::ekGörünürlüğü() {
    const QString not_ = txtNŞiir1->toPlainText();
    const QString eleştiri = txtEŞiir1->toPlainText();
    // While the editing panel is open, the button and both pages are offered even when empty, so
    // they can be filled in.
    if (durum_.DüzenlemePaneliAçık) {
        prEkEk2->show();
        prNŞiir1->setVisible(true);
        prEŞiir1->setVisible(true);
        return;
    }
    // With both pages empty, everything stays as hidden by ListView1_1Click.
    if (not_.isEmpty() && eleştiri.isEmpty()) return;
    // The button is hidden only when both pages hold kBoşAlan; each menu item follows boşSayfa for
    // its own page.
    prEkEk2->setVisible(!(not_ == kBoşAlan && eleştiri == kBoşAlan));
    prNŞiir1->setVisible(!boşSayfa(not_));
    prEŞiir1->setVisible(!boşSayfa(eleştiri));
}

void ŞiirGörünümü::açıklamaYaz(const Şiir& ş) {
    // Each item reads as its label followed directly by the record's value.
    for (int i = 0; i < 11; ++i) lv1A[i]->setText(QString::fromUtf8(kAçıklama[i].etiket) + ş.*kAçıklama[i].alan);
}

// Refreshes only the poem text and the poet and title fields of the selected row. Headers, note,
// critique, menus and the other fields keep their values.
void ŞiirGörünümü::ListView1YazDize() {
    const Şiir ş = vt_.şiirYükle(listeler_->ListView1->seçiliMetin(2).toLongLong()).value_or(Şiir{});
    const bool şifreli = şifreliMetin(ş.Şiir1);
    durum_.ŞiirŞifreli = şifreli;
    txtŞiirRTF2->setPlainText(şifreli ? kŞifreliŞiir : ş.Şiir1);
    alanlar.yaz(ŞiirAlanları::ŞaAdı, ş.ŞairinAdı);
    alanlar.yaz(ŞiirAlanları::ŞiAdı, ş.ŞiirinAdı);
}

void ŞiirGörünümü::sayfaGöster(Sayfa s) {
    sayfalarıGizle();
    if (s == Sayfa::Şiir) {
        ytyRTF2->bar()->show();
        // Choosing the poem page closes an open pad and tells yazmaPediDeğişti it is now closed.
        if (yazmaPediAçık()) {
            txtŞiirRTF3->hide();
            if (yazmaPediDeğişti) yazmaPediDeğişti(false);
        }
        txtŞiirRTF2->show();
        lblSayfa->clear();
    } else {
        // The side bar belongs to the poem box and pad, so it is hidden for the note and critique.
        ytyRTF2->bar()->hide();
        (s == Sayfa::Not ? txtNŞiir1 : txtEŞiir1)->show();
        lblSayfa->setText(s == Sayfa::Not ? QStringLiteral("N") : QStringLiteral("E"));
        lblSayfa->show();
    }
    başlığıYenile();
}

// The pad's titles come first, then blank headers while adding. Otherwise the selected names are
// shown without the poem count. With an empty poets list the headers keep their text.
void ŞiirGörünümü::başlığıYenile() {
    if (yazmaPediAçık()) {
        lblŞaAdı->setText(kPedŞairBaşlığı);
        lblŞiAdı->setText(kPedŞiirBaşlığı);
    } else if (durum_.EklemePaneliAçık) {
        lblŞaAdı->clear();
        lblŞiAdı->clear();
    } else if (listeler_->ListView2->topLevelItemCount() > 0) {
        lblŞaAdı->setText(listeler_->ListView2->seçiliMetin());
        lblŞiAdı->setText(listeler_->ListView1->seçiliMetin());
    }
}

void ŞiirGörünümü::YazmaPediniAçKapat() {
    const bool açılıyor = !yazmaPediAçık();
    // The hook hears the pad's new state before any box changes.
    if (yazmaPediDeğişti) yazmaPediDeğişti(açılıyor);
    if (açılıyor) {
        // The pad takes the poem box's font, and replaces whichever page the marker names.
        txtŞiirRTF3->setFont(txtŞiirRTF2->font());
        lblSayfa->hide();
        ytyRTF2->bar()->show();
        lblSayfaKutusu()->hide();
        txtŞiirRTF3->show();
        txtŞiirRTF3->raise();
        txtŞiirRTF3->setFocus();
        satırıYenile(txtŞiirRTF3);
    } else {
        txtŞiirRTF3->hide();
        lblSayfa->show();
        // Closing returns to the page the marker names, with the side bar only for the poem box.
        QPlainTextEdit* kutu = lblSayfaKutusu();
        ytyRTF2->bar()->setVisible(kutu == txtŞiirRTF2);
        kutu->show();
        kutu->setFocus();
        satırıYenile(kutu);
    }
    başlığıYenile();
}

void ŞiirGörünümü::satırıYenile(QPlainTextEdit* kutu) {
    rolS->followCaret(kutu);
    // The line label is 1-based: a caret in the first text block shows "1". The counter follows
    // only the poem box.
    if (kutu == txtŞiirRTF2)
        listeler_->lblSatır->setText(QString::number(kutu->textCursor().blockNumber() + 1));
}

}  // namespace velnora::library::ui
