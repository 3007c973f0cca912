// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/SearchPanel.h"

#include "widgets/ClickLabel.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/Backdrop.h"
#include "widgets/Button.h"
#include "widgets/ScrollBars.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTreeWidget>

namespace velnora::search::ui {

namespace {

using widgets::TıklananEtiket;

// Label texts for a box on / off.
struct Etiket {
    const char* açık;
    const char* kapalı;
};
// Index i holds the label texts of chkAra(i); kVeriEtiketleri does the same for chkAraVeri(i).
// etiketleriYaz picks "açık" or "kapalı" from the box's state.
constexpr Etiket kSeçenekEtiketleri[6] = {
    {"Kelime Grubunu Ara", "Kelimeleri Ara"},
    {"Aranan Kelimelerin Hepsi", "Aranan Kelimelerden Biri"},
    {"Kelimeler Eşleşmeli", "Kelimeler Eşleşmesin"},
    {"İçinde", "İptal/İç"},
    {"Sola Yanaşık", "İptal/Sol"},
    {"Sağa Yanaşık", "İptal/Sağ"},
};
constexpr Etiket kVeriEtiketleri[2] = {
    {"Açılışta Veri Alınsın", "Açılışta Veri Alınmasın"},
    {"-'li, +'lı, \"' Grup Arama", "Normal Arama"},
};

// The 29 letters listed by HarfleriYaz, in Turkish alphabet order.
constexpr const char* kHarfler[] = {"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H", "I", "İ", "J", "K", "L",
                                    "M", "N", "O", "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"};

// Layout inside the 226 × 500 panel (pixels).
constexpr int kSol = 6, kGenişlik = 214, kSatır = 21, kKutu = 18;
constexpr QRect kMetinYeri(kSol, 8, kGenişlik, 22);
constexpr int kSeçeneklerÜstü = 38;
// 38 + 6 × 21 + 6 = 170, the top of the two chkAraVeri rows.
constexpr int kVerilerÜstü = kSeçeneklerÜstü + 6 * kSatır + 6;
// y = 170 + 2 × 21 + 2 = 214. With height 18, QRect::bottom() is 214 + 18 − 1 = 231.
constexpr QRect kSeçilimiYeri(kSol, kVerilerÜstü + 2 * kSatır + 2, kGenişlik, 18);
// The list starts at 231 + 5 = 236 and is 456 − 236 = 220 high, so it ends 10 pixels above the
// buttons at 466.
constexpr QRect kListeYeri(kSol, kSeçilimiYeri.bottom() + 5, kGenişlik, 456 - (kSeçilimiYeri.bottom() + 5));
constexpr int kDüğmelerÜstü = 466;

QString metin(const char* s) { return QString::fromUtf8(s); }

// Makes a checkbox and its label on row y, named like "chkAra(3)" and "ChkLAra(3)", and stores
// them at index i, which must be below N.
template <size_t N>
void kutuSatırı(QWidget* üst, const char* ad, int i, int y, std::array<QCheckBox*, N>& kutular,
                std::array<TıklananEtiket*, N>& etiketler, const char* etiketAdı) {
    auto* k = new QCheckBox(üst);
    k->setObjectName(QStringLiteral("%1(%2)").arg(metin(ad)).arg(i));
    k->setGeometry(kSol, y, kKutu, kKutu);
    auto* e = new TıklananEtiket(üst);
    e->setObjectName(QStringLiteral("%1(%2)").arg(metin(etiketAdı)).arg(i));
    e->setGeometry(kSol + kKutu + 4, y, kGenişlik - kKutu - 4, kKutu);
    // Clicking the label toggles its box.
    e->tıklandı = [k] { k->setChecked(!k->isChecked()); };
    e->setBuddy(k);   // the caption speaks for its box
    kutular[size_t(i)] = k;
    etiketler[size_t(i)] = e;
}

// The value list: a selection made with the keys picks values as a click
// does. (Not currentItemChanged: the focus alone sets a current row, and
// that must not replace what was typed.)
class DeğerListesi : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void()> tuşlaSeçildi;

protected:
    // The current row and the selection are noted before the key is handled. tuşlaSeçildi runs
    // only when the key changed one of them and a current row exists, so a key that moves nothing
    // does not rewrite the search text.
    void keyPressEvent(QKeyEvent* e) override {
        const QTreeWidgetItem* önceki = currentItem();
        const QList<QTreeWidgetItem*> seçili = selectedItems();
        QTreeWidget::keyPressEvent(e);
        if (tuşlaSeçildi && currentItem() && (currentItem() != önceki || selectedItems() != seçili)) tuşlaSeçildi();
    }
};

}  // namespace

AramaPaneli::AramaPaneli(QWidget* pencere) : QWidget(pencere) {
    setObjectName(QStringLiteral("resAra"));
    setGeometry(11, 34, 226, 500);
    // kur runs before etiketleriYaz because the labels take their texts from the boxes' initial
    // states.
    kur();
    etiketleriYaz();
    hide();
}

void AramaPaneli::kur() {
    txt_Ara = new QLineEdit(this);
    txt_Ara->setObjectName(QStringLiteral("txt_Ara"));
    txt_Ara->setGeometry(kMetinYeri);
    txt_Ara->setToolTip(QStringLiteral("Aranacak metin"));

    // Option row i sits at y = 38 + 21 × i, so box 5 is at 143.
    for (int i = 0; i < 6; ++i) kutuSatırı(this, "chkAra", i, kSeçeneklerÜstü + i * kSatır, chkAra, ChkLAra, "ChkLAra");
    for (int i = 0; i < 2; ++i)
        kutuSatırı(this, "chkAraVeri", i, kVerilerÜstü + i * kSatır, chkAraVeri, chkAraLVeri, "chkAraLVeri");
    // This is checked before the toggled connections exist, so seçenekDeğişti does not run for it.
    // The group of boxes 2–5 starts with just this one on.
    chkAra[İçinde]->setChecked(true);
    for (int i = 0; i < 6; ++i)
        connect(chkAra[size_t(i)], &QCheckBox::toggled, this, [this, i](bool açık) { seçenekDeğişti(i, açık); });
    // The value-list box only changes its label text.
    connect(chkAraVeri[0], &QCheckBox::toggled, this, [this] { etiketleriYaz(); });
    connect(chkAraVeri[1], &QCheckBox::toggled, this, [this](bool açık) { grupDeğişti(açık); });

    ChkAraSeçilimi = new QLabel(QStringLiteral("Arama Kriteri Seçilmedi"), this);
    ChkAraSeçilimi->setObjectName(QStringLiteral("ChkAraSeçilimi"));
    ChkAraSeçilimi->setGeometry(kSeçilimiYeri);
    ChkAraSeçilimi->setAlignment(Qt::AlignCenter);

    ListView3 = new DeğerListesi(this);
    ListView3->setObjectName(QStringLiteral("ListView3"));
    ListView3->setAccessibleName(QStringLiteral("Aranacak değerler"));
    ListView3->setGeometry(kListeYeri);
    ListView3->setColumnCount(2);
    ListView3->setHeaderHidden(true);
    ListView3->setRootIsDecorated(false);
    ListView3->setUniformRowHeights(true);
    ListView3->setAllColumnsShowFocus(true);
    ListView3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView3->setFrameShape(QFrame::NoFrame);
    ListView3->header()->setStretchLastSection(false);
    ListView3->header()->resizeSection(1, 40);
    // Column 0 gets 214 − 17 − 40 = 157 pixels and column 1 gets 40, which leaves 17 pixels of the
    // list's width to neither column.
    ListView3->header()->resizeSection(0, kListeYeri.width() - 17 - 40);
    ListView3->viewport()->setMouseTracking(true);
    ListView3->viewport()->installEventFilter(this);
    iz = new widgets::ListTrack(this, QStringLiteral("resGizleA3"), QStringLiteral("resLVA3kay"),
                                QStringLiteral("scrolLV2"), {ListView3});
    iz->place(kListeYeri);
    auto seçildi = [this] {
        metniDeğerlerdenYaz();
        iz->placeForRow(ListView3->indexOfTopLevelItem(ListView3->currentItem()));
    };
    connect(ListView3, &QTreeWidget::itemClicked, this, seçildi);
    // The cast holds because ListView3 was created as a DeğerListesi above.
    static_cast<DeğerListesi*>(ListView3)->tuşlaSeçildi = seçildi;
    // A double click runs the search without first calling seçildi.
    connect(ListView3, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (araBasıldı) araBasıldı();
    });

    connect(txt_Ara, &QLineEdit::returnPressed, this, [this] {
        if (araBasıldı) araBasıldı();
    });

    const char* düğmeler[2] = {"lbl_Ara(0)", "lbl_Ara(1)"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new widgets::clsButton(this);
        b->setObjectName(metin(düğmeler[i]));
        // Button 0 is at x = 6 and button 1 at 6 + 214 − 100 = 120, both 100 × 26 at y = 466.
        b->setGeometry(i == 0 ? kSol : kSol + kGenişlik - 100, kDüğmelerÜstü, 100, 26);
        connect(b, &widgets::clsButton::clicked, this, [this, i] {
            // Button 0 runs araBasıldı and button 1 runs kapatBasıldı; an unset callback makes the
            // click do nothing.
            const auto& iş = i == 0 ? araBasıldı : kapatBasıldı;
            if (iş) iş();
        });
        lbl_Ara[size_t(i)] = b;
    }
}

AramaSeçenekleri AramaPaneli::seçenekler() const {
    AramaSeçenekleri s{};
    // Element i of the result is the state of chkAra(i).
    for (size_t i = 0; i < s.size(); ++i) s[i] = chkAra[i]->isChecked();
    return s;
}

bool AramaPaneli::grupArama() const { return chkAraVeri[1]->isChecked(); }
bool AramaPaneli::değerlerAlınsın() const { return chkAraVeri[0]->isChecked(); }

QString AramaPaneli::aramaMetni() const {
    QString s = txt_Ara->text();
    // Only U+0020 spaces are stripped, unlike QString::trimmed(). Example: "  aşk  " gives "aşk",
    // and a text of only spaces gives an empty string.
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

void AramaPaneli::seçenekDeğişti(int i, bool açık) {
    etiketleriYaz();
    auto kutu = [this](int j) { return chkAra[size_t(j)]; };
    // Turning a box off here unchecks TamEşleşme, which re-enters this method with açık false.
    // That call finds another group box still on and returns.
    if (i == Hepsi) {
        // "One of the words" cannot ask for an exact match of each.
        if (!açık && kutu(TamEşleşme)->isChecked()) kutu(TamEşleşme)->setChecked(false);
        return;
    }
    // Boxes before TamEşleşme have no rule beyond their labels.
    if (i < TamEşleşme) return;
    // Boxes 2 to 5 are one group with always exactly one on.
    if (açık) {
        // Each box turned off here re-enters with açık false and returns at once, because box i is
        // on. Turning on SolaYanaşık also turns Hepsi off, which may uncheck TamEşleşme; it is
        // already off by then.
        for (int j = TamEşleşme; j <= SağaYanaşık; ++j)
            if (j != i) kutu(j)->setChecked(false);
        if (i == SolaYanaşık || i == SağaYanaşık) kutu(Hepsi)->setChecked(false);
        return;
    }
    for (int j = TamEşleşme; j <= SağaYanaşık; ++j)
        if (kutu(j)->isChecked()) return;
    // Example: unchecking İçinde while it is the only box on checks it again, so the group is
    // never left empty.
    kutu(İçinde)->setChecked(true);
}

// If TamEşleşme was the box on, checking İçinde turns TamEşleşme off through seçenekDeğişti. The
// text is then rewritten so the selected values get or lose their quotes.
void AramaPaneli::grupDeğişti(bool açık) {
    etiketleriYaz();
    seçenekleriEtkinleştir();
    if (açık && !chkAra[İçinde]->isChecked() && !chkAra[SolaYanaşık]->isChecked() &&
        !chkAra[SağaYanaşık]->isChecked())
        chkAra[İçinde]->setChecked(true);
    metniDeğerlerdenYaz();
}

// Boxes and labels from KelimeGrubu to TamEşleşme are disabled in group search; their checked
// states are kept.
void AramaPaneli::seçenekleriEtkinleştir() {
    for (int i = KelimeGrubu; i <= TamEşleşme; ++i) {
        chkAra[size_t(i)]->setEnabled(!grupArama());
        ChkLAra[size_t(i)]->setEnabled(!grupArama());
    }
}

void AramaPaneli::etiketleriYaz() {
    for (size_t i = 0; i < chkAra.size(); ++i)
        ChkLAra[i]->setText(metin(chkAra[i]->isChecked() ? kSeçenekEtiketleri[i].açık : kSeçenekEtiketleri[i].kapalı));
    for (size_t i = 0; i < chkAraVeri.size(); ++i)
        chkAraLVeri[i]->setText(
            metin(chkAraVeri[i]->isChecked() ? kVeriEtiketleri[i].açık : kVeriEtiketleri[i].kapalı));
}

// After the list is cleared, the track is placed for row 0.
void AramaPaneli::değerListesiniTemizle() {
    ListView3->clear();
    iz->placeForRow(0);
}

// The letters fill a single column with no running number, replacing whatever the list held.
void AramaPaneli::HarfleriYaz() {
    QStringList harfler;
    for (const char* h : kHarfler) harfler << metin(h);
    ListView3->clear();
    QList<QTreeWidgetItem*> satırlar;
    for (const QString& h : harfler) satırlar << new QTreeWidgetItem(QStringList{h});
    ListView3->addTopLevelItems(satırlar);
}

// Painting is off while the rows are built and added in one call. The number is the 1-based
// position: satırlar.size() + 1 is read before the row is appended, giving "1", "2" and so on.
void AramaPaneli::değerleriYaz(const QStringList& değerler) {
    ListView3->setUpdatesEnabled(false);
    ListView3->clear();
    QList<QTreeWidgetItem*> satırlar;
    satırlar.reserve(değerler.size());
    for (const QString& d : değerler) satırlar << new QTreeWidgetItem(QStringList{d, QString::number(satırlar.size() + 1)});
    ListView3->addTopLevelItems(satırlar);
    ListView3->setUpdatesEnabled(true);
}

// Selected rows are added in list order, not in the order they were picked, and each is followed
// by a blank. Example: "aşk" and "deniz" selected give "aşk deniz " in normal search and "\"aşk\"
// \"deniz\" " in group search. When the current row has text and no row is selected, the text
// becomes empty.
void AramaPaneli::metniDeğerlerdenYaz() {
    // A current row with an empty text keeps what was typed.
    const QTreeWidgetItem* güncel = ListView3->currentItem();
    QString t = güncel && güncel->text(0).isEmpty() ? txt_Ara->text() : QString();
    for (int i = 0; i < ListView3->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* satır = ListView3->topLevelItem(i);
        if (!satır->isSelected()) continue;
        const QString değer = satır->text(0);
        t += (grupArama() ? QLatin1Char('"') + değer + QLatin1Char('"') : değer) + QLatin1Char(' ');
    }
    txt_Ara->setText(t);
}

void AramaPaneli::paintEvent(QPaintEvent*) {
    // The panel covers the lists: it shows the window's background instead.
    QPainter g(this);
    // The image from widgets::backdrop for the panel's geometry, at the screen's pixel ratio, is
    // drawn over the panel's whole rectangle.
    g.drawImage(rect(), widgets::backdrop(this, geometry(), devicePixelRatioF()));
}

bool AramaPaneli::eventFilter(QObject* o, QEvent* e) {
    // A mouse move over the list's viewport, as judged by widgets::GerçekFareHareketi, gives the
    // list the focus. The event is still passed on.
    if (o == ListView3->viewport() && widgets::GerçekFareHareketi(e) && !ListView3->hasFocus())
        ListView3->setFocus();
    return QWidget::eventFilter(o, e);
}

}  // namespace velnora::search::ui
