// SPDX-License-Identifier: GPL-3.0-or-later
#include "biography/ui/BiographyWindow.h"

#include "biography/Portraits.h"
#include "search/ConditionBuilder.h"
#include "texttools/TurkishText.h"
#include "widgets/Button.h"
#include "widgets/ButtonTables.h"
#include "widgets/ClickLabel.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/MessageBox.h"
#include "widgets/ScrollBars.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTreeWidget>
#include <QWindow>

namespace velnora::biography::ui {

namespace {

// Turns the twip sizes used in yerleştir and ortala into pixels at a fixed 15 twips per pixel.
constexpr int kTwips = 15;   // twips per pixel
const QString kVelnora = QStringLiteral("Velnora");
const QString kHayatı = QStringLiteral("Hayatı");
const QString kSöyleşi = QStringLiteral("Söyleşi");
// Indents the poet's name on the first line of the warning texts in kaydet, başkasıDeğiştirdi and
// ŞairSil.
const QString kYirmiBoşluk(20, QLatin1Char(' '));

// Builds indexed object names, for example ad("txtHŞiir5", 2) gives "txtHŞiir5(2)".
QString ad(const char* taban, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(taban)).arg(i); }

// The header's stepping images: a small filled triangle pointing right.
QPixmap okResmi(const QColor& renk) {
    // Draws a 16×16 transparent pixmap holding an antialiased triangle. An invalid colour falls
    // back to black.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.moveTo(4, 3);
    yol.lineTo(13, 8);
    yol.lineTo(4, 13);
    yol.closeSubpath();
    g.fillPath(yol, renk.isValid() ? renk : QColor(Qt::black));
    return p;
}

}  // namespace

// The order matters. Controls must exist before they are placed. The palette and the event filters
// are both spread over findChildren, so they reach only the widgets that denetimleriKur has
// already made.
frmHay::frmHay(HayPenceresiSahibi sahibi) : QWidget(nullptr, Qt::FramelessWindowHint), sahibi_(std::move(sahibi)) {
    setObjectName(QStringLiteral("frmHay"));
    setWindowTitle(QStringLiteral("Şair Biyografisi"));
    denetimleriKur();
    yerleştir();
    renkleriVeYazıTipleriniKur();
    olaylarıBağla();
}

frmHay::~frmHay() = default;

void frmHay::denetimleriKur() {
    resHayatı = new QWidget(this);
    resHayatı->setObjectName(QStringLiteral("resHayatı"));
    QWidget* p = resHayatı;

    // The frame takes the drops and shows the hover border. The clickable label inside it shows
    // the picture, scaled to fill it.
    resŞaResim1 = new QFrame(p);
    resŞaResim1->setObjectName(QStringLiteral("resŞaResim1"));
    resŞaResim1->setAcceptDrops(true);
    resŞaResim2 = new widgets::TıklananEtiket(resŞaResim1);
    resŞaResim2->setObjectName(QStringLiteral("resŞaResim2"));
    resŞaResim2->setScaledContents(true);
    resŞaResim2->setCursor(Qt::PointingHandCursor);
    resŞaResim2->setToolTip(QStringLiteral("Şairin resmi: tıklayınca resim menüsü açılır"));

    // The heading indices are 0 birth, 1 death, 2 name, 3 books. The buddy loop below relies on
    // this order.
    const char* const başlıklar[4] = {"Şairin Doğumu", "Şairin Ölümü", "Şairin İsmi", "Şairin Yayınlanan Kitapları"};
    for (int i = 0; i < 4; ++i) {
        txtHŞiir5[size_t(i)] = new QLabel(QString::fromUtf8(başlıklar[i]), p);
        txtHŞiir5[size_t(i)]->setObjectName(ad("txtHŞiir5", i));
    }
    auto satırKutusu = [p](const char* ad) {
        auto* k = new QLineEdit(p);
        k->setObjectName(QString::fromUtf8(ad));
        k->setFrame(false);
        return k;
    };
    // Wrapping and both scroll bars are off. Scrolling goes through the separate TextScrollBar
    // strips (rolD, rolK) placed over these boxes.
    auto sayfaKutusu = [](QWidget* ebeveyn, const char* ad) {
        auto* k = new QPlainTextEdit(ebeveyn);
        k->setObjectName(QString::fromUtf8(ad));
        k->setLineWrapMode(QPlainTextEdit::NoWrap);
        k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        k->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        k->setFrameShape(QFrame::NoFrame);
        return k;
    };
    txtHŞiir0 = satırKutusu("txtHŞiir0");
    txtHŞiir3 = satırKutusu("txtHŞiir3");
    txtHŞiir4 = satırKutusu("txtHŞiir4");
    for (QLineEdit* k : {txtHŞiir3, txtHŞiir4}) k->setAlignment(Qt::AlignCenter);
    txtHŞiir1 = sayfaKutusu(p, "txtHŞiir1");
    // The life and interview pages are children of the window, not of the left panel. They share
    // one rectangle, and only one of them is visible at a time.
    txtHŞiir2 = sayfaKutusu(this, "txtHŞiir2");
    txtHŞiir6 = sayfaKutusu(this, "txtHŞiir6");
    txtHŞiir6->hide();
    // Each heading speaks for its box; the two pages name themselves.
    for (auto [i, k] : {std::pair<int, QWidget*>{0, txtHŞiir3}, {1, txtHŞiir4}, {2, txtHŞiir0}, {3, txtHŞiir1}})
        txtHŞiir5[size_t(i)]->setBuddy(k);
    txtHŞiir2->setToolTip(QStringLiteral("Şairin hayatı"));
    txtHŞiir6->setToolTip(QStringLiteral("Şairle söyleşi"));

    // Column 0 shows the name. Column 1 holds the 1-based running number and column 2 holds
    // ŞairSayıNo, which seçiliNo, satırıBul and ŞairSil read back.
    ListView3 = new QTreeWidget(p);
    ListView3->setObjectName(QStringLiteral("ListView3"));
    ListView3->setColumnCount(3);
    ListView3->setHeaderHidden(true);
    ListView3->setRootIsDecorated(false);
    ListView3->setUniformRowHeights(true);
    ListView3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView3->setFrameShape(QFrame::NoFrame);
    // The running number and ŞairSayıNo are kept in the row, not shown.
    ListView3->setColumnHidden(1, true);
    ListView3->setColumnHidden(2, true);
    ListView3->viewport()->setMouseTracking(true);
    // Right presses on the list reach the event filter through the viewport, which opens prHBaglan
    // itself.
    ListView3->setContextMenuPolicy(Qt::PreventContextMenu);
    ListView3->setToolTip(QStringLiteral("Biyografisi kayıtlı şairler; sağ tuşla silme ve yeni kayıt"));

    // Hidden, and given the list's rectangle in yerleştir.
    ResimLV1 = new QLabel(p);
    ResimLV1->setObjectName(ad("ResimLV1", 0));
    ResimLV1->hide();

    auto düğme = [p](const char* ad) {
        auto* d = new widgets::clsButton(p);
        d->setObjectName(QString::fromUtf8(ad));
        return d;
    };
    resHSöyleşi = düğme("resHSöyleşi");
    resHKaydet = düğme("resHKaydet");
    resHKapat = düğme("resHKapat");

    // The header area above the pages holds two arrow images with their labels. The top pair steps
    // to the next poet and the bottom pair switches the page.
    btnŞairAdı = new QWidget(this);
    btnŞairAdı->setObjectName(QStringLiteral("btnŞairAdı"));
    auto başlık = [](QLabel* e, const char* ad) {
        e->setObjectName(QString::fromUtf8(ad));
        return e;
    };
    lblŞaAdı = başlık(new QLabel(btnŞairAdı), "lblŞaAdı");
    lblŞiAdı = başlık(new QLabel(btnŞairAdı), "lblŞiAdı");
    imgŞaAdı = new widgets::TıklananEtiket(btnŞairAdı);
    imgŞiAdı = new widgets::TıklananEtiket(btnŞairAdı);
    başlık(imgŞaAdı, "imgŞaAdı");
    başlık(imgŞiAdı, "imgŞiAdı");
    imgŞaAdı->tıklandı = [this] { sonrakiŞair(); };
    imgŞiAdı->tıklandı = [this] { SayfaDeğiştir(); };
    // The mouse opens the menu where it clicks (olay süzgeci); a screen reader's press, on the picture.
    resŞaResim2->tıklandı = [this] { prHResim1->popup(resŞaResim2->mapToGlobal(resŞaResim2->rect().center())); };
    imgŞaAdı->setToolTip(QStringLiteral("Sonraki Şair"));
    imgŞiAdı->setToolTip(QStringLiteral("Sayfa"));
    for (QLabel* i : {imgŞaAdı, imgŞiAdı}) i->setCursor(Qt::PointingHandCursor);
    lblŞiAdı->setText(kHayatı);

    // The actions are kept by index: prHaBaglan[0] deletes and prHaBaglan[1] starts a new record,
    // and olaylarıBağla connects them in that order.
    prHBaglan = new QMenu(QStringLiteral("Bağlan"), this);
    prHBaglan->setObjectName(QStringLiteral("prHBaglan"));
    const char* const bağlan[2] = {"Sil", "Yeni Kayıt"};
    for (int i = 0; i < 2; ++i) {
        prHaBaglan[size_t(i)] = prHBaglan->addAction(QString::fromUtf8(bağlan[i]));
        prHaBaglan[size_t(i)]->setObjectName(ad("prHaBaglan", i));
    }
    prHResim1 = new QMenu(QStringLiteral("Resim"), this);
    prHResim1->setObjectName(QStringLiteral("prHResim1"));
    auto resimMaddesi = [this](const char* ad, const char* başlık) {
        QAction* a = prHResim1->addAction(QString::fromUtf8(başlık));
        a->setObjectName(QString::fromUtf8(ad));
        return a;
    };
    prHRTemizle = resimMaddesi("prHRTemizle", "Temizle");
    prHRKopyala = resimMaddesi("prHRKopyala", "Kopyala");
    prHRYapıştır = resimMaddesi("prHRYapıştır", "Yapıştır");
    prHRSil = resimMaddesi("prHRSil", "Sil");

    // One scroll strip serves both pages. SayfaDeğiştir therefore resets it whenever the visible
    // page changes.
    rolD = new widgets::TextScrollBar(this, QStringLiteral("rolD"), {txtHŞiir2, txtHŞiir6});
    rolK = new widgets::TextScrollBar(p, QStringLiteral("rolK"), {txtHŞiir1});
    resGizle4 = new widgets::ListTrack(p, QStringLiteral("resGizle4"), QStringLiteral("resLV3kay"),
                                       QStringLiteral("scrolLV3"), {ListView3});
    // Presses on the thumbs reach the tracks.
    rolD->setThumbEnabled(false);
    rolK->setThumbEnabled(false);
    // Called here so that scrolLV3 exists before any row is placed.
    resGizle4->holder();   // scrolLV3 exists from the start
    widgets::KonumEtiketi(this);
}

void frmHay::yerleştir() {
    // Gives a fixed window of 12000/15 = 800 by 8570/15 = 571 pixels (integer division). ortala
    // needs this size, so it runs next.
    setFixedSize(12000 / kTwips, 8570 / kTwips);
    ortala();
    resHayatı->setGeometry(11, 34, 226, 500);
    resŞaResim1->setGeometry(10, 4, 90, 110);
    // Insets the picture label 2 pixels inside its frame, so the frame's border line stays visible
    // around it.
    resŞaResim2->setGeometry(resŞaResim1->rect().adjusted(2, 2, -2, -2));
    txtHŞiir5[2]->setGeometry(106, 2, 110, 16);
    txtHŞiir0->setGeometry(106, 18, 110, 22);
    txtHŞiir5[0]->setGeometry(106, 42, 110, 16);
    txtHŞiir3->setGeometry(106, 58, 110, 20);
    txtHŞiir5[1]->setGeometry(106, 78, 110, 16);
    txtHŞiir4->setGeometry(106, 94, 110, 20);
    txtHŞiir5[3]->setGeometry(10, 118, 206, 16);
    txtHŞiir1->setGeometry(10, 134, 206, 80);
    ListView3->setGeometry(10, 220, 206, 236);
    ResimLV1->setGeometry(ListView3->geometry());
    resHSöyleşi->setGeometry(10, 466, 64, 24);
    resHKaydet->setGeometry(81, 466, 64, 24);
    resHKapat->setGeometry(152, 466, 64, 24);
    for (QPlainTextEdit* k : {txtHŞiir2, txtHŞiir6}) k->setGeometry(256, 72, 534, 487);
    btnŞairAdı->setGeometry(256, 6, 534, 62);
    imgŞaAdı->setGeometry(4, 7, 16, 16);
    lblŞaAdı->setGeometry(24, 0, 506, 30);
    imgŞiAdı->setGeometry(4, 38, 16, 16);
    lblŞiAdı->setGeometry(24, 31, 506, 30);
    // Leaves 17 pixels to the right of the name column, beside the visible list.
    ListView3->setColumnWidth(0, ListView3->width() - 17);

    // The scroll strips take the final rectangles of their boxes, so they must be placed after the
    // geometry above.
    rolD->place(txtHŞiir2->geometry());
    rolK->place(txtHŞiir1->geometry());
    resGizle4->place(ListView3->geometry());
}

void frmHay::renkleriVeYazıTipleriniKur() {
    // A font with no family name falls back to the default QFont, so an owner that set no font
    // does not yield an unnamed one.
    auto yazıTipi = [](const QFont& f) { return f.family().isEmpty() ? QFont() : f; };
    const QFont genel = yazıTipi(sahibi_.genelYazıTipi);
    // The headings take only the general font's family and keep their own size. The book box takes
    // both family and point size.
    for (QLabel* e : txtHŞiir5) {
        QFont f = e->font();
        f.setFamily(genel.family());
        e->setFont(f);
    }
    QFont kitap = txtHŞiir1->font();
    kitap.setFamily(genel.family());
    kitap.setPointSizeF(genel.pointSizeF());
    txtHŞiir1->setFont(kitap);
    for (QPlainTextEdit* k : {txtHŞiir2, txtHŞiir6}) k->setFont(yazıTipi(sahibi_.metinYazıTipi));
    lblŞaAdı->setFont(yazıTipi(sahibi_.şairBaşlığı));
    lblŞiAdı->setFont(yazıTipi(sahibi_.şiirBaşlığı));
    for (QLineEdit* k : {txtHŞiir3, txtHŞiir4}) {
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
    }

    // Paper and ink on every control; the text boxes are transparent over
    // the painted background.
    QPalette renkler = palette();
    // An invalid owner colour leaves the default palette role in place.
    if (sahibi_.fonRengi.isValid())
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base}) renkler.setColor(r, sahibi_.fonRengi);
    if (sahibi_.yazıRengi.isValid())
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            renkler.setColor(r, sahibi_.yazıRengi);
    setPalette(renkler);
    // A copy with a transparent Base lets the text boxes show the background painted in
    // paintEvent.
    QPalette saydam = renkler;
    saydam.setColor(QPalette::Base, Qt::transparent);
    for (QWidget* w : findChildren<QWidget*>()) w->setPalette(renkler);
    // Runs after the general palette pass on every child, so the transparent Base wins for these
    // six boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{txtHŞiir0, txtHŞiir1, txtHŞiir2, txtHŞiir3, txtHŞiir4, txtHŞiir6})
        w->setPalette(saydam);
    resHayatı->setAutoFillBackground(false);
    // The arrows are drawn in the ink colour, so they match the text on the chosen paper.
    const QPixmap ok = okResmi(renkler.color(QPalette::WindowText));
    imgŞaAdı->setPixmap(ok);
    imgŞiAdı->setPixmap(ok);
    çerçeve(false);
}

void frmHay::olaylarıBağla() {
    connect(resHSöyleşi, &widgets::clsButton::clicked, this, [this] { SayfaDeğiştir(); });
    connect(resHKaydet, &widgets::clsButton::clicked, this, [this] { kaydet(); });
    connect(resHKapat, &widgets::clsButton::clicked, this, [this] { kapat(); });
    connect(prHaBaglan[0], &QAction::triggered, this, [this] { ŞairSil(); });
    connect(prHaBaglan[1], &QAction::triggered, this, [this] {
        yeniKayıt();
        txtHŞiir0->setFocus(Qt::OtherFocusReason);   // the new poet's name comes first
    });
    connect(prHRTemizle, &QAction::triggered, this, [this] { resimTemizle(); });
    connect(prHRKopyala, &QAction::triggered, this, [this] { resimKopyala(); });
    connect(prHRYapıştır, &QAction::triggered, this, [this] { resimYapıştır(); });
    connect(prHRSil, &QAction::triggered, this, [this] { resimSil(); });
    // Each keystroke in the name box selects the matching list row. yazarkenBul ignores the
    // changes made while a record is being shown.
    connect(txtHŞiir0, &QLineEdit::textChanged, this, [this] { yazarkenBul(); });
    connect(ListView3, &QTreeWidget::itemClicked, this, [this] { ListView3_3Click(); });
    connect(ListView3, &QTreeWidget::itemActivated, this, [this] { ListView3_3Click(); });

    // The window sees keys before its controls; the others are for the mouse.
    installEventFilter(this);
    // The filter goes on the window and on every child except the menus. This lets Escape, F1 and
    // Ctrl+S work whichever control has focus, and lets mouse events on the picture, panel and
    // labels be handled here.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QMenu*>(w)) w->installEventFilter(this);
    ListView3->viewport()->installEventFilter(this);
    // Without tracking, MouseMove arrives only while a button is held, and the hover border on the
    // picture would not appear.
    setMouseTracking(true);
    resHayatı->setMouseTracking(true);
    resŞaResim1->setMouseTracking(true);
    resŞaResim2->setMouseTracking(true);
}

void frmHay::ortala() {
    // With no screen found, the window stays where it is.
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect alan = ekran->availableGeometry();
    // Centres the window in the available area, then raises it by 230/15 = 15 pixels.
    move(alan.left() + (alan.width() - width()) / 2,
         alan.top() + (alan.height() - height()) / 2 - 230 / kTwips);
}

bool frmHay::ŞairVeriTabanıAç() {
    // Both Açıldı and Oluşturuldu count as success. Only Okunamadı is reported.
    if (vt_.ŞairVeriTabanıAç() != ŞairVeriTabanı::AçmaSonucu::Okunamadı) return true;
    velnora::ui::hata(this, QStringLiteral("Şair veritabanı okunamıyor:\n%1").arg(vt_.yol()));
    return false;
}

// Updates are off while rebuilding, so the list does not repaint once per row.
void frmHay::listeyiYenidenKur() {
    ListView3->setUpdatesEnabled(false);
    ListView3->clear();
    // adlar_ stays parallel to the rows, so an index that ListedeBulSatırı finds in it is also a
    // row index.
    adlar_.clear();
    const std::vector<ŞairSatırı> şairler = vt_.şairler();
    // The error is shown only for an open file. The rows already read are still listed.
    if (vt_.açık() && vt_.okumaHatası())
        velnora::ui::hata(this, QStringLiteral("Şair listesi okunamadı; liste eksik olabilir.\n%1").arg(vt_.hata()));
    QList<QTreeWidgetItem*> satırlar;
    satırlar.reserve(qsizetype(şairler.size()));
    adlar_.reserve(qsizetype(şairler.size()));
    for (const ŞairSatırı& ş : şairler) {
        satırlar << new QTreeWidgetItem(
            QStringList{ş.ŞairAd, QString::number(satırlar.size() + 1), QString::number(ş.ŞairSayıNo)});
        adlar_ << ş.ŞairAd;
    }
    ListView3->addTopLevelItems(satırlar);
    ListView3->setUpdatesEnabled(true);
}

void frmHay::ŞairListesiDoldur() {
    lblŞiAdı->setText(kHayatı);
    listeyiYenidenKur();
    if (!sahibi_.seçiliŞair.isEmpty()) {
        // Setting the text fires textChanged. yazarkenBul then selects the poet's row, and the
        // record is loaded only if a row did get selected.
        txtHŞiir0->setText(sahibi_.seçiliŞair);   // the type-ahead selects the poet
        if (seçiliSatır() >= 0) ListView3_3Click();
    }
    if (QTreeWidgetItem* s = ListView3->currentItem()) s->setSelected(true);
}

void frmHay::aç() {
    widgets::HayDüğmeleriKur(this);
    widgets::KlavyeDüzeniniKur(this);
    txtHŞiir6->hide();
    txtHŞiir2->show();
    lblŞiAdı->setText(kHayatı);
    if (sahibi_.efekt) sahibi_.efekt(this, 1);
    show();
    raise();
    activateWindow();
    ListView3->setFocus();
}

int frmHay::seçiliSatır() const {
    QTreeWidgetItem* s = ListView3->currentItem();
    // Returns -1 with no current row, which sonrakiŞair turns into row 0.
    return s ? ListView3->indexOfTopLevelItem(s) : -1;
}

qint64 frmHay::seçiliNo() const {
    QTreeWidgetItem* s = ListView3->currentItem();
    // Returns 0 with no current row, the same value that means "not stored yet".
    return s ? s->text(2).toLongLong() : 0;
}

void frmHay::satırıSeç(int satır) {
    QTreeWidgetItem* s = ListView3->topLevelItem(satır);
    // An out-of-range row has no item and is ignored.
    if (!s) return;
    ListView3->setCurrentItem(s);
    ListView3->scrollToItem(s);
}

// Searches column 2 linearly for the record number. It also places the list track on the found
// row.
bool frmHay::satırıBul(qint64 no) {
    for (int i = 0; i < ListView3->topLevelItemCount(); ++i)
        if (ListView3->topLevelItem(i)->text(2).toLongLong() == no) {
            satırıSeç(i);
            resGizle4->placeForRow(i);
            return true;
        }
    return false;
}

std::optional<qint64> frmHay::adınKaydı() {
    // With a closed file or a blank name, no lookup is made.
    if (!vt_.açık() || txtHŞiir0->text().trimmed().isEmpty()) return std::nullopt;
    return vt_.adaGöreBul(txtHŞiir0->text());
}

void frmHay::yazarkenBul() {
    // Filling the name box from a record must not move the selection to another row.
    if (gösteriliyor_) return;
    const int satır = search::ListedeBulSatırı(adlar_, txtHŞiir0->text());
    if (satır >= 0) satırıSeç(satır);
}

void frmHay::ListView3_3Click() {
    QTreeWidgetItem* s = ListView3->currentItem();
    if (!s) return;
    // While this is set, name changes do not select rows. The name shown is first the list text,
    // then the stored name if the record reads.
    gösteriliyor_ = true;
    txtHŞiir0->setText(s->text(0));
    for (QPlainTextEdit* k : {txtHŞiir1, txtHŞiir2, txtHŞiir6})
        if (!k->document()->isEmpty()) k->clear();
    for (QLineEdit* k : {txtHŞiir3, txtHŞiir4})
        if (!k->text().isEmpty()) k->clear();
    const qint64 no = s->text(2).toLongLong();
    // Kept as loaded. kaydet compares the database against this copy to notice changes made by
    // another program.
    yüklenen_ = vt_.oku(no);
    if (vt_.açık() && vt_.okumaHatası()) velnora::ui::hata(this, QStringLiteral("Biyografi okunamadı.\n%1").arg(vt_.hata()));
    // With no stored record, every box except the name stays empty.
    if (const std::optional<Biyografi>& b = yüklenen_) {
        txtHŞiir0->setText(b->ŞairAd);
        txtHŞiir1->setPlainText(b->ŞairKitap);
        txtHŞiir2->setPlainText(b->ŞairYaşam);
        txtHŞiir3->setText(b->ŞairDoğum);
        txtHŞiir4->setText(b->ŞairÖlüm);
        txtHŞiir6->setPlainText(b->ŞairSöyleşi);
        lblŞaAdı->setText(b->ŞairAd);
    }
    gösteriliyor_ = false;
    // A portrait is read only for a record that was loaded. Otherwise the picture is cleared.
    portreyiGöster(yüklenen_ ? portreOku(no, vt_.resimKlasörü()) : QImage());
    resGizle4->placeForRow(ListView3->indexOfTopLevelItem(s));
    rolD->reset();
    rolK->reset();
}

void frmHay::portreyiGöster(const QImage& resim) {
    // This image is what kaydet writes to the record's portrait file.
    portre_ = resim;
    resŞaResim2->setPixmap(resim.isNull() ? QPixmap() : QPixmap::fromImage(resim));
}

void frmHay::kaydet() {
    // A name and a life text are required. Books, dates and interview may be empty.
    if (txtHŞiir0->text().trimmed().isEmpty()) {
        velnora::ui::mesaj(this, kVelnora, QStringLiteral("Şairin Adını Yazmadınız!"));
        return;
    }
    if (txtHŞiir2->toPlainText().trimmed().isEmpty()) {
        velnora::ui::mesaj(this, kVelnora, QStringLiteral("Şairin Yaşamını Yazmadınız!"));
        return;
    }
    if (!vt_.açık()) {
        velnora::ui::hata(this, QStringLiteral("Şair veritabanı açık değil; biyografi kaydedilemedi."));
        return;
    }
    // Empty optional boxes get "*" in the boxes themselves, so after saving the screen shows what
    // was stored.
    for (QPlainTextEdit* k : {txtHŞiir1, txtHŞiir6})
        if (k->document()->isEmpty()) k->setPlainText(kYerTutucu);
    for (QLineEdit* k : {txtHŞiir3, txtHŞiir4})
        if (k->text().isEmpty()) k->setText(kYerTutucu);

    Biyografi b;
    b.ŞairAd = txtHŞiir0->text();
    b.ŞairKitap = txtHŞiir1->toPlainText();
    b.ŞairYaşam = txtHŞiir2->toPlainText();
    b.ŞairDoğum = txtHŞiir3->text();
    b.ŞairÖlüm = txtHŞiir4->text();
    b.ŞairSöyleşi = txtHŞiir6->toPlainText();

    std::optional<qint64> kaydedilen;
    // A failed lookup stops the save, since adding could otherwise duplicate a name that is
    // already stored.
    const std::optional<qint64> bulunan = vt_.adaGöreBul(b.ŞairAd);
    if (vt_.okumaHatası()) {   // not knowing whether the name is stored, add nothing
        velnora::ui::hata(this, QStringLiteral("Biyografi kaydedilemedi.\n%1").arg(vt_.hata()));
        return;
    }
    // The record on screen, saved under its own name, no longer carries that
    // name: another program renamed or deleted it. Adding it again would make
    // a second record behind the user's back.
    if (yüklenen_ && (!bulunan || *bulunan != yüklenen_->ŞairSayıNo) &&
        velnora::tr::equalsNoCase(b.ŞairAd.simplified(), yüklenen_->ŞairAd.simplified()) &&
        vt_.oku(yüklenen_->ŞairSayıNo) != yüklenen_ && !vt_.okumaHatası()) {
        // An example of this case: record 7 was loaded as "Ali" and another program renamed it
        // "Veli". adaGöreBul("Ali") then finds nothing, and oku(7) no longer equals the loaded
        // copy, so the user is warned instead of a second "Ali" being added.
        başkasıDeğiştirdi(b.ŞairAd, yüklenen_->ŞairSayıNo);
        return;
    }
    if (bulunan) {
        const QString soru = kYirmiBoşluk + b.ŞairAd + QLatin1Char('\n') +
                             QStringLiteral("adlı şairin hayatı ile ilgili bilgi algılandı. ") + QLatin1Char('\n') +
                             QStringLiteral("Önceki bilgilerin üzerine kaydetmek ister misiniz?");
        if (velnora::ui::mesaj(this, QStringLiteral("Uyarı!"), soru, velnora::ui::Buttons::YesNo) !=
            velnora::ui::Answer::Yes)
            return;
        // The row that carries this name, whatever row the list has selected.
        // When that is the record on screen, it is overwritten only while it
        // is still what was loaded: another program may have changed it.
        using Sonuç = ŞairVeriTabanı::YazmaSonucu;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Only the loaded record gets the checked write against yüklenen_. Another row that
        // carries the typed name is overwritten as it stands, after the user has confirmed.
        const Sonuç sonuç = yüklenen_ && yüklenen_->ŞairSayıNo == *bulunan
                                ? vt_.denetleyerekYaz(*bulunan, *yüklenen_, b)
                                : (vt_.üzerineYaz(*bulunan, b) ? Sonuç::Yazıldı : Sonuç::Başarısız);
        QApplication::restoreOverrideCursor();
        if (sonuç == Sonuç::Değişmiş) {
            başkasıDeğiştirdi(b.ŞairAd, *bulunan);
            return;
        }
        if (sonuç != Sonuç::Yazıldı) {
            velnora::ui::hata(this, QStringLiteral("Biyografi kaydedilemedi."));
            return;
        }
        kaydedilen = bulunan;
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        kaydedilen = vt_.ekle(b);
        QApplication::restoreOverrideCursor();
        if (!kaydedilen) {
            velnora::ui::hata(this, QStringLiteral("Biyografi kaydedilemedi."));
            return;
        }
        velnora::ui::mesaj(this, kVelnora, QStringLiteral("Ekleme Gerçekleştirildi."));
    }
    // Re-read, so the next save compares against what was just stored.
    yüklenen_ = vt_.oku(*kaydedilen);
    // The portrait follows the saved number. A failure to write it is reported, but the record
    // stays saved.
    if (!portre_.isNull() && !portreYaz(*kaydedilen, portre_, vt_.resimKlasörü()))
        velnora::ui::hata(this,
                          QStringLiteral("Şairin resmi kaydedilemedi:\n%1").arg(portreYolu(*kaydedilen, vt_.resimKlasörü())));

    // The list again, on the saved poet (the boxes keep what was saved).
    listeyiYenidenKur();
    satırıBul(*kaydedilen);
}

// On "yes", the list is rebuilt and the record reloaded, which discards the typed text. On "no",
// nothing changes and yüklenen_ keeps the old copy.
void frmHay::başkasıDeğiştirdi(const QString& ad, qint64 no) {
    const QString uyarı = kYirmiBoşluk + ad + QLatin1Char('\n') +
                          QStringLiteral("adlı şairin biyografisi siz açtıktan sonra başka bir program tarafından "
                                         "değiştirilmiş; yazdıklarınız kaydedilmedi.") +
                          QLatin1Char('\n') + QStringLiteral("Kayıttaki son halini yeniden yüklemek ister misiniz?");
    if (velnora::ui::mesaj(this, QStringLiteral("Uyarı!"), uyarı, velnora::ui::Buttons::YesNo) != velnora::ui::Answer::Yes)
        return;
    listeyiYenidenKur();
    if (satırıBul(no)) {
        ListView3_3Click();
    } else {
        // Deleted: what is typed stays, and saves as a new record.
        yüklenen_.reset();
    }
}

void frmHay::ŞairSil() {
    QTreeWidgetItem* s = ListView3->currentItem();
    if (!s) return;
    const QString soru =
        kYirmiBoşluk + s->text(0) + QLatin1Char('\n') + QStringLiteral(" adlı şairin hayatı ile ilgili bilgiler silinecek!.......");
    if (velnora::ui::mesaj(this, QStringLiteral("Uyarı"), soru, velnora::ui::Buttons::YesNo) != velnora::ui::Answer::Yes)
        return;
    // Deletes by the hidden ŞairSayıNo, not by name, so another row of the same name is untouched.
    if (!vt_.sil(s->text(2).toLongLong())) {
        velnora::ui::hata(this, QStringLiteral("Biyografi silinemedi."));
        return;
    }
    // The portrait file stays.
    const int satır = ListView3->indexOfTopLevelItem(s);
    // Removes the same index from adlar_, which keeps it parallel to the rows.
    adlar_.removeAt(satır);
    delete ListView3->takeTopLevelItem(satır);
    // Renumbers the rows after the removed one. For example, deleting row 2 of 5 turns the running
    // numbers 3, 4, 5 into 2, 3, 4.
    for (int i = satır; i < ListView3->topLevelItemCount(); ++i) ListView3->topLevelItem(i)->setText(1, QString::number(i + 1));
    if (ListView3->topLevelItemCount() > 0) {
        gösteriliyor_ = true;   // selecting the first row is no typing
        satırıSeç(0);
        gösteriliyor_ = false;
        ListView3_3Click();
    } else {
        // With the list empty, the form is blanked and the header name cleared.
        yeniKayıt();
        lblŞaAdı->clear();
    }
}

void frmHay::yeniKayıt() {
    // Without a loaded record, kaydet adds a new row unless the typed name is already stored.
    // resimTemizle clears only the shown picture, not any file.
    yüklenen_.reset();
    for (QLineEdit* k : {txtHŞiir0, txtHŞiir3, txtHŞiir4}) k->clear();
    for (QPlainTextEdit* k : {txtHŞiir1, txtHŞiir2, txtHŞiir6}) k->clear();
    resimTemizle();
}

void frmHay::sonrakiŞair() {
    const int n = ListView3->topLevelItemCount();
    if (n == 0) return;
    // Stops at the last row. With no row selected, seçiliSatır returns -1 and the first row is
    // chosen.
    satırıSeç(std::min(seçiliSatır() + 1, n - 1));
    ListView3_3Click();
}

void frmHay::SayfaDeğiştir() {
    // The header label names the page now shown.
    const bool hayatı = !txtHŞiir2->isHidden();
    txtHŞiir2->setVisible(!hayatı);
    txtHŞiir6->setVisible(hayatı);
    lblŞiAdı->setText(hayatı ? kSöyleşi : kHayatı);
    rolD->reset();
}

void frmHay::resimTemizle() { portreyiGöster({}); }

void frmHay::resimKopyala() {
    if (portre_.isNull()) return;
    QClipboard* pano = QGuiApplication::clipboard();
    // Clears the clipboard first, so only the portrait image is left on it.
    pano->clear();
    pano->setImage(portre_);
}

void frmHay::resimYapıştır() { resimAl(QGuiApplication::clipboard()->image(), true); }

void frmHay::resimAl(const QImage& resim, bool panodan) {
    const QString ad = txtHŞiir0->text();
    // Refuses without a name, because the record that owns the picture is found by that name.
    if (ad.isEmpty()) {
        velnora::ui::mesaj(this, QStringLiteral("Uyarı!"), QStringLiteral("Şairin İsmini Yazdıktan Sonra Yapıştırın."));
        txtHŞiir0->setFocus();
        return;
    }
    portreyiGöster(resim);
    if (resim.isNull()) return;
    // A poet not stored yet gets the picture with the save; an existing file
    // is replaced only by the next save.
    const std::optional<qint64> no = adınKaydı();
    // Writes the file at once only for a stored record that has no portrait yet. Otherwise the
    // image waits in portre_ for the next save.
    if (!no || portreVar(*no, vt_.resimKlasörü())) return;
    if (!portreYaz(*no, resim, vt_.resimKlasörü())) {
        velnora::ui::hata(this, QStringLiteral("Şairin resmi kaydedilemedi:\n%1").arg(portreYolu(*no, vt_.resimKlasörü())));
        return;
    }
    // Clears the clipboard only after a pasted picture has been written to a file.
    if (panodan) QGuiApplication::clipboard()->clear();
}

void frmHay::resimSil() {
    resimTemizle();
    const std::optional<qint64> no = adınKaydı();
    // Deletes the file of the record named in the box. An unstored name clears only the shown
    // picture.
    if (no && !portreSil(*no, vt_.resimKlasörü()))
        velnora::ui::hata(this, QStringLiteral("Şairin resmi silinemedi:\n%1").arg(portreYolu(*no, vt_.resimKlasörü())));
}

void frmHay::çerçeve(bool açık) {
    // The border shows while the pointer is over the picture. The event filter and mouseMoveEvent
    // switch it on and off.
    resŞaResim1->setFrameShape(açık ? QFrame::Box : QFrame::NoFrame);
    resŞaResim1->setLineWidth(1);
}

// With resim null, this only tests the drop: image data, or an existing local file, is enough.
// With resim given, the first local file must read as a picture.
bool frmHay::bırakılanResim(const QEvent* e, QImage* resim) const {
    const QMimeData* veri = static_cast<const QDropEvent*>(e)->mimeData();
    if (!veri) return false;
    if (veri->hasImage()) {
        if (resim) *resim = qvariant_cast<QImage>(veri->imageData());
        return true;
    }
    for (const QUrl& u : veri->urls())
        if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isFile()) {
            if (resim) *resim = resimOku(u.toLocalFile());
            return !resim || !resim->isNull();
        }
    return false;
}

void frmHay::kapat() {
    // kapat clears the form, puts the window on top and runs the owner's effect with 0 before
    // bitir. bitti_ makes a second call do nothing.
    if (bitti_) return;
    vt_.kapat();
    resimTemizle();
    ListView3->clear();
    adlar_.clear();
    for (QLineEdit* k : {txtHŞiir3, txtHŞiir4}) k->clear();
    for (QPlainTextEdit* k : {txtHŞiir1, txtHŞiir2, txtHŞiir6}) k->clear();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (sahibi_.efekt) sahibi_.efekt(this, 0);
    bitir();
}

void frmHay::bitir() {
    // Runs its steps once, whether reached from kapat or from closeEvent. The owner's callback
    // runs before the widget is scheduled for deletion.
    if (bitti_) return;
    bitti_ = true;
    vt_.kapat();
    hide();
    if (sahibi_.kapandığında) sahibi_.kapandığında();
    deleteLater();
}

void frmHay::closeEvent(QCloseEvent* e) {
    bitir();
    e->accept();
}

bool frmHay::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int tuş = static_cast<QKeyEvent*>(e)->key();
        // Escape closes and F1 switches the page. Both are consumed, so controls never see them.
        if (tuş == Qt::Key_Escape) {
            kapat();
            return true;
        }
        if (tuş == Qt::Key_F1) {
            SayfaDeğiştir();
            return true;
        }
        // Ctrl+S saves even if the keypad modifier is set. Any other modifier disables it.
        if (tuş == Qt::Key_S && (static_cast<QKeyEvent*>(e)->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            kaydet();   // the key of "Kaydet"
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        // The Menu key (Shift+F10) on the list: its menu at the current row.
        if (o == ListView3 && static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
            const QTreeWidgetItem* satır = ListView3->currentItem();
            // With no current row, the menu opens near the viewport's top-left corner.
            const QPoint yer = satır ? ListView3->visualItemRect(satır).center() : QPoint(4, 4);
            prHBaglan->popup(ListView3->viewport()->mapToGlobal(yer));
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(e);
        // A right press on the list opens the record menu at the pointer and is consumed.
        if (o == ListView3->viewport() && m->button() == Qt::RightButton) {
            prHBaglan->popup(m->globalPosition().toPoint());
            return true;
        }
        if (m->button() == Qt::LeftButton) {
            // A left press on the picture opens the picture menu where it was clicked.
            if (o == resŞaResim2) {
                prHResim1->popup(m->globalPosition().toPoint());
                return true;
            }
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(e);
        // Only real mouse movement, as judged by GerçekFareHareketi, moves the keyboard focus to
        // the list.
        if (o == ListView3->viewport() && widgets::GerçekFareHareketi(e)) ListView3->setFocus();
        if (o == resŞaResim1 || o == resŞaResim2) {
            çerçeve(true);
            return true;   // not on to the panel, which takes the border off
        }
        // Moving over the panel outside the picture takes the border off.
        if (o == resHayatı) çerçeve(false);
        // Dragging with the left button on the panel or the header labels moves the frameless
        // window.
        if ((o == resHayatı || o == lblŞaAdı || o == lblŞiAdı) && (m->buttons() & Qt::LeftButton)) {
            sürükle();
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Accepts the drag only while the data holds an image or an existing local file.
        if (o == resŞaResim1 && bırakılanResim(e, nullptr)) {
            static_cast<QDropEvent*>(e)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        // A drop on the frame is always consumed. Only a readable picture is taken in through
        // resimAl.
        if (o == resŞaResim1) {
            QImage resim;
            if (bırakılanResim(e, &resim) && !resim.isNull()) {
                static_cast<QDropEvent*>(e)->acceptProposedAction();
                resimAl(resim, false);
            }
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(o, e);
}

void frmHay::sürükle() {
    // Hands the move to the window system. Without a native window handle, nothing happens.
    if (windowHandle()) windowHandle()->startSystemMove();
}

void frmHay::mouseMoveEvent(QMouseEvent* e) {
    // Moving over the window's own area turns the picture border off.
    çerçeve(false);
    if (e->buttons() & Qt::LeftButton) sürükle();
    QWidget::mouseMoveEvent(e);
}

// A double-click puts the window back in its centred position.
void frmHay::mouseDoubleClickEvent(QMouseEvent*) { ortala(); }

void frmHay::paintEvent(QPaintEvent*) {
    QPainter g(this);
    // Draws the owner's background image if there is one, otherwise the paper colour. The
    // transparent text boxes show this through.
    if (sahibi_.resMask.isNull()) g.fillRect(rect(), palette().color(QPalette::Window));
    else g.drawImage(QPoint(0, 0), sahibi_.resMask);
}

}  // namespace velnora::biography::ui
