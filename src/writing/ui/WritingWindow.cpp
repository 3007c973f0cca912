// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/ui/WritingWindow.h"

#include "widgets/ProgramState.h"
#include "widgets/WindowHelpers.h"
#include "widgets/MainWindowBackground.h"
#include "widgets/ClickLabel.h"
#include "widgets/FitText.h"
#include "shell/DataPaths.h"
#include "widgets/Button.h"
#include "widgets/ButtonTables.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/MessageBox.h"
#include "widgets/ScrollBars.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"
#include "writing/WritingText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>

namespace velnora::writing::ui {

namespace {

// Designed places are divided by 15, so 1080 twips give 72 pixels.
constexpr int kTwips = 15;   // twips per pixel
// The nabız in dizeleriHazırla lets queued events run at most once in this many milliseconds.
constexpr qint64 kOlayAralığıMs = 20;   // how often a long preparation lets events run
const QString kEnFazlaDize = QStringLiteral("En Fazla 100 Dize Yazılabilir");
const QString kEnFazlaŞiir = QStringLiteral("En Fazla 40 Şiir Yazılabilir");
const QString kUyakİpucu = QStringLiteral("Önceki Dizelerden Biriyle Uyak Oluştur.");
const QString kYaz1Ara = QStringLiteral("+ Kutulara Yazılan Kelimeleri Dize Oluşturmak İçin Ara");
const QString kYaz1Arama = QStringLiteral("- Kutulara Yazılan Kelimeleri Dize Oluşturmak İçin Arama");
const QString kRastgeleAç = QStringLiteral("Rasgele Modunu Aç");
const QString kRastgeleKapa = QStringLiteral("Rasgele Modunu Kapa");
const QString kŞairBaşlığı = QStringLiteral("Velnora ve Şair  ");
const QString kŞiirBaşlığı = QStringLiteral("Velnora ve Şiir");

// A designed place in twips inside the panel, as pixels.
QRect yer(int sol, int üst, int genişlik, int yükseklik) {
    // Only left and top are converted. Width and height are passed in pixels already, so yer(1080,
    // 2280, 58, 20) gives (72, 152, 58, 20).
    return {sol / kTwips, üst / kTwips, genişlik, yükseklik};
}

// ad("cmbBölüm", 2) gives "cmbBölüm(2)", the same form that denetimDeğeriAta splits up again.
QString ad(const char* taban, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(taban)).arg(i); }

bool yazılabilir(const QKeyEvent* e) {
    // Only a key whose text begins with a printable character counts. Keys with no text, such as
    // the arrows, or with a control character, such as Backspace, do not.
    return !e->text().isEmpty() && e->text().at(0).isPrint();
}

}  // namespace

frmYaz::frmYaz(AnaPencereGörünümü görünüm)
    : QWidget(nullptr, Qt::FramelessWindowHint), görünüm_(std::move(görünüm)), yazıcı_(dizin_) {
    setObjectName(QStringLiteral("frmYaz"));
    setWindowTitle(QStringLiteral("Şiir Yazma"));
    // When the caller gives no mask picture, the shared one is used. paintEvent and the palette in
    // YazPenceresiniHazırla both read it.
    if (görünüm_.resMask.isNull()) görünüm_.resMask = widgets::resMaskResmi();
    // The controls must exist before olaylarıBağla connects their signals and installs the event
    // filter on the children it finds.
    denetimleriKur();
    olaylarıBağla();
}

frmYaz::~frmYaz() = default;

void frmYaz::denetimleriKur() {
    // This panel holds most controls, and positions given through yer are relative to it.
    resPencereŞiirYaz = new QWidget(this);
    resPencereŞiirYaz->setObjectName(QStringLiteral("resPencereŞiirYaz"));
    QWidget* p = resPencereŞiirYaz;
    // Each helper makes a child of the panel with its object name, place and tool tip, so that one
    // call sets up a control.
    auto kutu = [p](const QString& ad, const QRect& r, const QString& ipucu = {}) {
        auto* k = new QLineEdit(p);
        k->setObjectName(ad);
        k->setGeometry(r);
        k->setToolTip(ipucu);
        return k;
    };
    auto etiket = [p](const QString& ad, const QString& metin, const QRect& r, const QString& ipucu = {}) {
        auto* e = new Etiket(metin, p);
        e->setObjectName(ad);
        e->setGeometry(r);
        e->setToolTip(ipucu);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };
    auto düğme = [](QWidget* ebeveyn, const QString& ad, const QRect& r) {
        auto* d = new widgets::clsButton(ebeveyn);
        d->setObjectName(ad);
        d->setGeometry(r);
        return d;
    };

    // Left edges, in twips, of the three stanza columns.
    const int sütun[3] = {120, 1080, 2040};
    const int kelimeSütunu[3] = {120, 1080, 2060};
    const int etiketSütunu[3] = {840, 1800, 2760};
    for (int i = 0; i < 4; ++i) {
        // The three stanza line counts stand in the top row. The fourth box, the number of poems,
        // stands lower down.
        const QRect r = i < 3 ? yer(sütun[i], 120, 38, 20) : yer(120, 2280, 38, 20);
        cmbBölüm[size_t(i)] = kutu(ad("cmbBölüm", i), r, i < 3 ? kEnFazlaDize : kEnFazlaŞiir);
        // The drop button stands 3 px to the right of its box, at the same top.
        cmbDügmeBölüm[size_t(i)] = düğme(p, ad("cmbDügmeBölüm", i), QRect(r.right() + 3, r.top(), 16, 20));
        cmbDügmeBölüm[size_t(i)]->setToolTip(i < 3 ? kEnFazlaDize : kEnFazlaŞiir);
    }
    // These texts are set before olaylarıBağla runs, so bölümDeğişti does not see them.
    const QStringList tasarım{QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
    for (int i = 0; i < 4; ++i) cmbBölüm[size_t(i)]->setText(tasarım[i]);
    // The syllable boxes stand on the window, a row above their stanza's
    // line count (placed in YazPenceresiniHazırla); the panel has no room.
    for (int i = 0; i < 3; ++i) {
        // Children of the window, not of the panel. They are placed only in YazPenceresiniHazırla.
        auto* k = new QLineEdit(QStringLiteral("0"), this);
        k->setObjectName(ad("txtHece", i));
        k->setToolTip(QStringLiteral("%1. kıtanın satırlarındaki hece sayısı (0: serbest)").arg(i + 1));
        txtHece[size_t(i)] = k;
    }
    lblHece = new QLabel(QStringLiteral("hece"), this);
    lblHece->setObjectName(QStringLiteral("lblHece"));

    const char* const uyakAdları[3] = {"lblUyak", "lbl2Uyak", "lbl3Uyak"};
    for (int k = 0; k < 3; ++k) {
        // Word boxes are 360 twips (24 px) apart down each column. lblYaz starts at "-".
        lblYaz[size_t(k)] = etiket(QStringLiteral("lblYaz%1").arg(k + 1), kKıtaKapalı,
                                   yer(etiketSütunu[k], 480, 14, 20), k == 0 ? kYaz1Arama : QString());
        for (int j = 0; j < 5; ++j) {
            txtBSatır[size_t(k)][size_t(j)] =
                kutu(ad(QStringLiteral("txtBSatır%1").arg(k + 1).toUtf8().constData(), j),
                     yer(kelimeSütunu[k], 480 + 360 * j, 46, 20),
                     QStringLiteral("%1. kıtanın %2. satırının içermesi gereken kelimeler (| ile ayrılır)").arg(k + 1).arg(j + 1));
            if (j > 0)
                lblUyak[size_t(k)][size_t(j - 1)] = etiket(ad(uyakAdları[k], j - 1), QStringLiteral("0"),
                                                           yer(etiketSütunu[k], 480 + 360 * j, 14, 20), kUyakİpucu);
        }
    }
    // Clicks on lblYaz2 and lblYaz3 leave their tool tip alone, so it names both states.
    for (int k = 1; k < 3; ++k)
        lblYaz[size_t(k)]->setToolTip(
            QStringLiteral("%1. kıtanın kutularındaki kelimeler dize oluşturmak için aransın (+) ya da aranmasın (-)").arg(k + 1));
    txtHarfAra1 = kutu(QStringLiteral("txtHarfAra1"), yer(1080, 2280, 58, 20),
                       QStringLiteral("Sözcüksüz Aramalar İçin Kullanılacak Arama Yazısı"));
    txtHarfAra1->setText(kHarfAraVarsayılan);
    widgets::yazıyıSığdır(txtHarfAra1);   // narrow: every letter stays in sight
    lblSonUyak[0] = etiket(ad("lblSonUyak", 0), QStringLiteral("3"), yer(2040, 2280, 22, 20),
                           QStringLiteral("Önceki Dizelerden Biriyle Sondan Kaç Harfi Uyak Oluşturacak?"));
    txt_Yaz_2 = kutu(QStringLiteral("txt_Yaz_2"), yer(120, 2640, 58, 20), QStringLiteral("Bu Kelime Aranacak"));
    txt_Yaz_1 = kutu(QStringLiteral("txt_Yaz_1"), yer(1080, 2640, 58, 20), QStringLiteral("Aranacak Kelime Sınırlanacak"));
    lblSonUyak[1] = etiket(ad("lblSonUyak", 1), kRastgeleKapalı, yer(2040, 2640, 22, 20), kRastgeleAç);
    // A box frame marks the two labels that cycle when clicked.
    for (Etiket* e : lblSonUyak) e->setFrameShape(QFrame::Box);
    // Called last because it reads lblYaz, lblUyak and lblSonUyak, which must exist by then.
    sesliDeğerleriKur();

    imgŞiirAraAra = düğme(p, QStringLiteral("imgŞiirAraAra"), yer(120, 3075, 62, 22));
    imgŞiirYazYaz = düğme(p, QStringLiteral("imgŞiirYazYaz"), yer(1080, 3075, 62, 22));
    yazfrmKapat = düğme(p, QStringLiteral("yazfrmKapat"), yer(2040, 3075, 62, 22));

    // Eight boxes share the room between the buttons and the list.
    constexpr int kKutuAralığı = 225;
    // Each box row is 225 twips (15 px) below the last: box i stands at 3480 + 225·i.
    for (int i = 0; i < kSeçenekKutuları; ++i) {
        auto* c = new QCheckBox(p);
        c->setObjectName(ad("ChkYAZAra", i));
        c->setGeometry(yer(120, 3480 + kKutuAralığı * i, 16, 15));
        // Only box 3 starts checked, and its caption is taken for the same state.
        c->setChecked(i == 3);
        ChkYAZAra[size_t(i)] = c;
        ChkYAZLAra[size_t(i)] = etiket(ad("ChkYAZLAra", i), seçenekBaşlığı(i, i == 3),
                                       yer(360, 3480 + kKutuAralığı * i, 190, 15));
        ChkYAZLAra[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ChkYAZLAra[size_t(i)]->setBuddy(c);   // the caption speaks for its box
    }

    ListView6 = new QTreeWidget(p);
    ListView6->setObjectName(QStringLiteral("ListView6"));
    // Left and top go through yer. The size is 3195/15 × 2160/15, which gives 213 × 144 px.
    ListView6->setGeometry(yer(45, 5280, 3195 / kTwips, 2160 / kTwips));
    ListView6->setColumnCount(2);
    ListView6->setHeaderHidden(true);
    ListView6->setRootIsDecorated(false);
    ListView6->setUniformRowHeights(true);
    // The list's own scroll bars are off. resGizleY3, made in YazPenceresiniHazırla, takes their
    // place.
    ListView6->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView6->setFrameShape(QFrame::StyledPanel);
    ListView6->setColumnWidth(0, ListView6->width() - 40);   // the running number needs little room
    ListView6->viewport()->setMouseTracking(true);
    ListView6->setToolTip(QStringLiteral("Son şiirin ya da aramanın dizeleri; çift tıklanan dize metne aktarılır"));
    ListView6->setAccessibleName(QStringLiteral("Dizeler"));   // its tool tip turns into the line under the pointer

    // A child of the window, not of the panel. It is placed in YazPenceresiniHazırla.
    txtŞiirRTF2 = new QPlainTextEdit(this);
    txtŞiirRTF2->setObjectName(QStringLiteral("txtŞiirRTF2"));
    txtŞiirRTF2->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtŞiirRTF2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtŞiirRTF2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtŞiirRTF2->setFrameShape(QFrame::NoFrame);
    txtŞiirRTF2->setToolTip(QStringLiteral("Yazılan şiirler (Veri/ŞiirYaz.txt dosyasında saklanır)"));

    lblŞaAdı = new QLabel(this);
    lblŞaAdı->setObjectName(QStringLiteral("lblŞaAdı"));
    lblŞaAdı->setGeometry(256, 10, 435, 28);
    lblŞiAdı = new QLabel(this);
    lblŞiAdı->setObjectName(QStringLiteral("lblŞiAdı"));
    lblŞiAdı->setGeometry(256, 38, 505, 30);

    // Two hidden boxes that receive yazıcı_'s working strings in çalışmaDurumunuGöster.
    for (QLineEdit** gizli : {&txt_Yaz_Ara, &txtUyak}) {
        *gizli = new QLineEdit(this);
        (*gizli)->hide();
    }
    txt_Yaz_Ara->setObjectName(QStringLiteral("txt_Yaz_Ara"));
    txtUyak->setObjectName(QStringLiteral("txtUyak"));

    mnuBBölüm = new QMenu(QStringLiteral("Bölüm Sayıları"), this);
    mnuBBölüm->setObjectName(QStringLiteral("mnuBBölüm"));
    // Eleven entries, 0…10. Each one writes its number into the box chosen by hedefKutu_.
    for (int k = 0; k <= 10; ++k) {
        mnuBölüm[size_t(k)] = mnuBBölüm->addAction(QString::number(k));
        mnuBölüm[size_t(k)]->setObjectName(ad("mnuBölüm", k));
    }
}

void frmYaz::olaylarıBağla() {
    for (int i = 0; i < 4; ++i) {
        // Every edit of a count box passes through bölümDeğişti, which brings the value into
        // range.
        connect(cmbBölüm[size_t(i)], &QLineEdit::textChanged, this, [this, i] { bölümDeğişti(i); });
        if (i < 3) connect(txtHece[size_t(i)], &QLineEdit::textChanged, this, [this, i] { heceDeğişti(i); });
        connect(cmbDügmeBölüm[size_t(i)], &widgets::clsButton::pressed, this, [this, i] {
            // Records which box's button opened the menu, because the shared menu's actions write
            // into that box.
            hedefKutu_ = i;
            const QWidget* d = cmbDügmeBölüm[size_t(i)];
            // The menu opens just below the button; its place is mapped from panel coordinates to
            // the screen.
            mnuBBölüm->popup(resPencereŞiirYaz->mapToGlobal(QPoint(d->x() + 2, d->y() + d->height() + 4)));
        });
    }
    for (QAction* a : mnuBölüm)
        connect(a, &QAction::triggered, this, [this, a] { cmbBölüm[size_t(hedefKutu_)]->setText(a->text()); });
    connect(txt_Yaz_1, &QLineEdit::textChanged, this, [this] { sınırDeğişti(); });

    lblYaz[0]->tıklandı = [this] {
        // Toggles between "-" and "+", and the tool tip changes with it.
        const bool artı = lblYaz[0]->text() == kKıtaKapalı;
        lblYaz[0]->setText(artı ? kKıtaAçık : kKıtaKapalı);
        lblYaz[0]->setToolTip(artı ? kYaz1Ara : kYaz1Arama);
    };
    for (int k = 1; k < 3; ++k)
        lblYaz[size_t(k)]->tıklandı = [e = lblYaz[size_t(k)]] {
            e->setText(e->text() == kKıtaKapalı ? kKıtaAçık : kKıtaKapalı);
        };
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 4; ++j) lblUyak[size_t(k)][size_t(j)]->tıklandı = [this, k, j] { uyakAdımı(k, j); };
    // Cycles 0…5 and back to 0. A text that is not exactly a number in that range, such as "07",
    // is left as it is.
    lblSonUyak[0]->tıklandı = [e = lblSonUyak[0]] {
        bool sayı = false;
        const int n = e->text().toInt(&sayı);
        if (sayı && n >= 0 && n <= 5 && e->text() == QString::number(n)) e->setText(QString::number((n + 1) % 6));
    };
    lblSonUyak[1]->tıklandı = [e = lblSonUyak[1]] {
        // Only the two known texts toggle; any other text is left as it is.
        if (e->text() == kRastgeleKapalı) {
            e->setText(kRastgeleAçık);
            e->setToolTip(kRastgeleKapa);
        } else if (e->text() == kRastgeleAçık) {
            e->setText(kRastgeleKapalı);
            e->setToolTip(kRastgeleAç);
        }
    };
    for (int i = 0; i < kSeçenekKutuları; ++i) {
        // toggled also runs when the program sets a box (the stored values).
        connect(ChkYAZAra[size_t(i)], &QCheckBox::toggled, this, [this, i](bool açık) { seçenekDeğişti(i, açık); });
        // A click on the caption clicks the box, so toggled fires and the box rules run.
        ChkYAZLAra[size_t(i)]->tıklandı = [c = ChkYAZAra[size_t(i)]] { c->click(); };
    }

    // Writing reacts to clicked, searching to released.
    connect(imgŞiirYazYaz, &widgets::clsButton::clicked, this, [this] { ŞiirOluştur(); });
    connect(imgŞiirAraAra, &widgets::clsButton::released, this, [this] { DizeAra(); });
    connect(yazfrmKapat, &widgets::clsButton::clicked, this, [this] { kapat(); });
    connect(ListView6, &QTreeWidget::itemDoubleClicked, this, [this] { satırıAktar(); });
    // The clicked row is passed on to the list's track.
    connect(ListView6, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* satır) {
        resGizleY3->placeForRow(ListView6->indexOfTopLevelItem(satır));
    });

    // The window sees keys before its controls (its pop-up menu keeps its own).
    installEventFilter(this);
    // Only children that exist at this point get the filter. Menus are left out so that they keep
    // their own keys.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QMenu*>(w)) w->installEventFilter(this);
    // Mouse moves over the list arrive at its viewport, which the MouseMove branch of eventFilter
    // checks for.
    ListView6->viewport()->installEventFilter(this);
}

void frmYaz::YazPenceresiniHazırla() {
    // 12000 × 8570 twips gives 800 × 571 px.
    setFixedSize(12000 / kTwips, 8570 / kTwips);
    widgets::PencereyiOrtala(this, 230);
    resPencereŞiirYaz->setGeometry(11, 34, 226, 520);
    for (int i = 0; i < 3; ++i)
        txtHece[size_t(i)]->setGeometry(cmbBölüm[size_t(i)]->geometry().translated(resPencereŞiirYaz->pos() - QPoint(0, 24)));
    // The "hece" label stands 5 px to the right of the third syllable box, at the same height.
    lblHece->setGeometry(txtHece[2]->geometry().right() + 5, txtHece[2]->y(), 40, txtHece[2]->height());
    txtŞiirRTF2->setGeometry(256, 72, 534, 487);

    // A font with an empty family counts as not given, and the default QFont is used instead.
    auto yazıTipi = [](const QFont& f) { return f.family().isEmpty() ? QFont() : f; };
    const QFont genel = yazıTipi(görünüm_.genelYazıTipi);
    for (QLineEdit* k : cmbBölüm) k->setFont(genel);
    for (QLineEdit* k : txtHece) k->setFont(genel);
    lblHece->setFont(genel);
    for (const auto& kıta : txtBSatır)
        for (QLineEdit* k : kıta) k->setFont(genel);
    for (QWidget* w : {static_cast<QWidget*>(txtHarfAra1), static_cast<QWidget*>(lblSonUyak[0]),
                       static_cast<QWidget*>(txt_Yaz_1), static_cast<QWidget*>(txt_Yaz_2)})
        w->setFont(genel);
    for (Etiket* e : ChkYAZLAra) e->setFont(genel);
    ListView6->setFont(yazıTipi(görünüm_.listeYazıTipi));
    txtŞiirRTF2->setFont(yazıTipi(görünüm_.metinYazıTipi));
    lblŞaAdı->setFont(yazıTipi(görünüm_.şairBaşlığı));
    lblŞiAdı->setFont(yazıTipi(görünüm_.şiirBaşlığı));

    // The scroll bars are created on the first call only; every call places them again.
    if (!rolYRTF2) {
        rolYRTF2 = new widgets::TextScrollBar(this, QStringLiteral("rolYRTF2"), {txtŞiirRTF2});
        ytyRTF2 = new widgets::SideScrollBar(this, QStringLiteral("ytyRTF2"), {txtŞiirRTF2});
        resGizleY3 = new widgets::ListTrack(resPencereŞiirYaz, QStringLiteral("resGizleY3"), QStringLiteral("resLVY3kay"),
                                            QStringLiteral("scrolLV2"), {ListView6});
    }
    rolYRTF2->place(txtŞiirRTF2->geometry());
    ytyRTF2->place(txtŞiirRTF2->geometry());
    resGizleY3->place(ListView6->geometry());

    // Every control in the mask picture's colours: paper and ink.
    const QColor fon = görünüm_.resMask.pixelColor(widgets::kFonRengiNoktası);
    const QColor yazı = görünüm_.resMask.pixelColor(widgets::kYazıRengiNoktası);
    QPalette renkler = palette();
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base}) renkler.setColor(r, fon);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) renkler.setColor(r, yazı);
    setPalette(renkler);
    // Each child is given the palette directly, in addition to the window.
    for (QWidget* w : findChildren<QWidget*>()) w->setPalette(renkler);
    resPencereŞiirYaz->setAutoFillBackground(false);

    // Loads the saved poems; a missing file is created empty and gives an empty box.
    txtŞiirRTF2->setPlainText(YazMetniniOku(shell::şiirYazDosyasıYolu()));
    rolYRTF2->reset();
}

bool frmYaz::dizeleriHazırla() {
    // The verse database is opened first, and the index is prepared only when that worked.
    const bool açık = YazVeriTabanıAç(nullptr, false);
    // Without a fitting index file the lines are read and indexed anew,
    // seconds on a large table: the transition's bar keeps moving meanwhile.
    QElapsedTimer sonOlaylar;
    sonOlaylar.start();
    // nabız may be called far more often than 20 ms apart, but it lets events run only when that
    // much time has passed since the last time.
    const auto nabız = [&sonOlaylar] {
        if (sonOlaylar.elapsed() < kOlayAralığıMs) return;
        QCoreApplication::processEvents();
        sonOlaylar.restart();
    };
    // When the database did not open, the index is never prepared. On any failure dizin_ is
    // emptied.
    const bool okundu = açık && writing::dizeleriHazırla(yazBağlantısı(), dizin_, nabız);
    if (!okundu) dizin_.temizle();
    return okundu;
}

void frmYaz::aç() {
    widgets::YazDüğmeleriKur(this);
    widgets::KlavyeDüzeniniKur(this);
    // Stored settings are read only when a reader has been set.
    if (ev.ayarlarıOku) ev.ayarlarıOku();
    lblŞaAdı->setText(kŞairBaşlığı);
    lblŞiAdı->setText(kŞiirBaşlığı);
    widgets::durum().AktifPencereAdı = QStringLiteral("frmYaz");
    // The opening effect plays before the window is shown and raised.
    widgets::PencereEfektiOynat(this, 1);
    show();
    raise();
    activateWindow();
    widgets::İlkDenetimeOdakla(this);
}

YazDeğerleri frmYaz::değerler() const {
    YazDeğerleri d;
    // Builds a copy of the controls' values; nothing is written back to them.
    for (int i = 0; i < 4; ++i) d.bölüm[size_t(i)] = cmbBölüm[size_t(i)]->text();
    // Syllable counts are clamped to 0…30; an empty box gives 0.
    for (int i = 0; i < 3; ++i) d.hece[size_t(i)] = std::clamp(sayıDeğeri(txtHece[size_t(i)]->text()), 0, kEnÇokSatırHecesi);
    for (int k = 0; k < 3; ++k) {
        d.kıtaKipi[size_t(k)] = lblYaz[size_t(k)]->text();
        for (int j = 0; j < 5; ++j) d.kelimeler[size_t(k)][size_t(j)] = txtBSatır[size_t(k)][size_t(j)]->text();
        for (int j = 0; j < 4; ++j) d.uyak[size_t(k)][size_t(j)] = lblUyak[size_t(k)][size_t(j)]->text();
    }
    d.sonUyak = lblSonUyak[0]->text();
    d.rastgeleKip = lblSonUyak[1]->text();
    d.harfAra = txtHarfAra1->text();
    d.aramaMetni = txt_Yaz_2->text();
    d.aramaSınırı = txt_Yaz_1->text();
    // Boxes 0–5 go into the search options; boxes 6 and 7 are separate flags.
    for (int i = 0; i < 6; ++i) d.seçenekler[size_t(i)] = ChkYAZAra[size_t(i)]->isChecked();
    d.imleceAktar = ChkYAZAra[kİmleceAktarKutusu]->isChecked();
    d.kelimeİçinde = ChkYAZAra[kKelimeİçindeKutusu]->isChecked();
    return d;
}

void frmYaz::çalışmaDurumunuGöster() {
    txt_Yaz_Ara->setText(yazıcı_.txt_Yaz_Ara);
    txtUyak->setText(yazıcı_.txtUyak);
}

void frmYaz::listeyiDoldur() {
    // Updates are off while the list is rebuilt, and all rows are added in one call.
    ListView6->setUpdatesEnabled(false);
    ListView6->clear();
    QList<QTreeWidgetItem*> satırlar;
    satırlar.reserve(qsizetype(yazıcı_.satırlar().size()));
    for (const ListeSatırı& s : yazıcı_.satırlar()) satırlar << new QTreeWidgetItem(QStringList{s.dize, s.sıra});
    ListView6->addTopLevelItems(satırlar);
    ListView6->setUpdatesEnabled(true);
    // clear() deleted the old rows, so the row remembered for the tool tip is forgotten.
    ipucuSatırı_ = nullptr;
    // -1 places the track with no row chosen.
    resGizleY3->placeForRow(-1);
}

void frmYaz::ŞiirOluştur() {
    YazDeğerleri d = değerler();
    // The button is off while writing and is turned on again whatever the result.
    imgŞiirYazYaz->setEnabled(false);
    QString metin = txtŞiirRTF2->toPlainText();
    // yazıcı_ works on a copy of the text, and the box is replaced only when it reports true.
    const bool yazıldı = yazıcı_.ŞiirOluştur(d, metin);
    // d.harfAra, as it stands after the call, goes back into the box even when nothing was
    // written.
    txtHarfAra1->setText(d.harfAra);
    if (yazıldı) {
        txtŞiirRTF2->setPlainText(metin);
        listeyiDoldur();
        txtŞiirRTF2->moveCursor(QTextCursor::End);
        txtŞiirRTF2->ensureCursorVisible();
        rolYRTF2->followCaret(txtŞiirRTF2);
        txtŞiirRTF2->setFocus();
    }
    çalışmaDurumunuGöster();
    imgŞiirYazYaz->setEnabled(true);
}

void frmYaz::DizeAra() {
    yazıcı_.DizeAra(değerler());
    listeyiDoldur();
}

void frmYaz::satırıAktar() {
    const QTreeWidgetItem* satır = ListView6->currentItem();
    if (!satır) return;
    // Column 0 holds the line; a newline ends it.
    const QString t = satır->text(0) + QLatin1Char('\n');
    QTextCursor imleç = txtŞiirRTF2->textCursor();
    if (ChkYAZAra[kİmleceAktarKutusu]->isChecked()) {
        // Straight into the text at the caret: the clipboard is left alone.
        imleç.insertText(t);
        txtŞiirRTF2->setTextCursor(imleç);
    } else {
        // When box 6 is off, the line is added at the end and the box scrolls to the bottom.
        imleç.movePosition(QTextCursor::End);
        imleç.insertText(t);
        txtŞiirRTF2->verticalScrollBar()->setValue(txtŞiirRTF2->verticalScrollBar()->maximum());
    }
    rolYRTF2->followCaret(txtŞiirRTF2);
    txtŞiirRTF2->setFocus();
}

void frmYaz::bölümDeğişti(int i) {
    QLineEdit* k = cmbBölüm[size_t(i)];
    const int n = sayıDeğeri(k->text());
    // Stanzas 2 and 3 may be 0; box 0 and the poem count must be at least 1. "0" in box 0 becomes
    // "1" and "250" becomes "100". The new text fires textChanged again, but it is already in
    // range, so nothing more changes.
    const int enÇok = i == 3 ? 40 : 100;
    if (i != 1 && i != 2 && n < 1) k->setText(QStringLiteral("1"));
    else if (n > enÇok) k->setText(QString::number(enÇok));
}

// Empty stays empty (any length, as 0); a paste out of range is brought in.
void frmYaz::heceDeğişti(int i) {
    QLineEdit* k = txtHece[size_t(i)];
    const int n = sayıDeğeri(k->text());
    // A negative value becomes "0" and a value above 30 becomes "30"; an empty box stays empty.
    if (n < 0) k->setText(QStringLiteral("0"));
    else if (n > kEnÇokSatırHecesi) k->setText(QString::number(kEnÇokSatırHecesi));
}

void frmYaz::sınırDeğişti() {
    const QString t = txt_Yaz_1->text();
    // A leading zero on a longer text, as in "012", resets the box to "0". Otherwise the value is
    // kept within 0…1500.
    if (t.startsWith(QLatin1Char('0')) && t != QLatin1String("0")) txt_Yaz_1->setText(QStringLiteral("0"));
    else if (sayıDeğeri(t) < 0) txt_Yaz_1->setText(QStringLiteral("0"));
    else if (sayıDeğeri(t) > 1500) txt_Yaz_1->setText(QStringLiteral("1500"));
}

// The cycling labels show a sign or a number; a screen reader hears what it means.
void frmYaz::sesliDeğerleriKur() {
    for (int k = 0; k < 3; ++k) {
        Etiket* e = lblYaz[size_t(k)];
        e->setAccessibleName(QStringLiteral("%1. kıtanın kelimeleri aransın").arg(k + 1));
        // değerSözü gives the spoken value: "evet" for "+", "hayır" otherwise.
        e->değerSözü = [e] { return e->text() == kKıtaAçık ? QStringLiteral("evet") : QStringLiteral("hayır"); };
        for (int j = 0; j < 4; ++j) {
            Etiket* u = lblUyak[size_t(k)][size_t(j)];
            u->setAccessibleName(QStringLiteral("Uyak"));
            u->setAccessibleDescription(QStringLiteral("%1. kıtanın %2. dizesi önceki dizelerden biriyle uyak oluşturur")
                                            .arg(k + 1)
                                            .arg(j + 2));
            u->değerSözü = [u] {
                const QString n = u->text();
                // "0" is read out as no rhyme; any other number as that line.
                return n == QLatin1String("0") ? QStringLiteral("yok") : n + QStringLiteral(". dize");
            };
        }
    }
    Etiket* son = lblSonUyak[0];
    son->setAccessibleName(QStringLiteral("Sondan uyak harfi"));
    son->değerSözü = [son] { return son->text() + QStringLiteral(" harf"); };
    Etiket* rastgele = lblSonUyak[1];
    rastgele->setAccessibleName(QStringLiteral("Rasgele seçim"));
    rastgele->değerSözü = [rastgele] {
        return rastgele->text() == kRastgeleAçık ? QStringLiteral("açık") : QStringLiteral("kapalı");
    };
}

void frmYaz::uyakAdımı(int kıta, int j) {
    Etiket* e = lblUyak[size_t(kıta)][size_t(j)];
    bool sayı = false;
    const int n = e->text().toInt(&sayı);
    // Line j + 2 may rhyme with lines 1 … j + 1.
    if (sayı && n >= 0 && n <= j + 1 && e->text() == QString::number(n)) e->setText(QString::number((n + 1) % (j + 2)));
}

void frmYaz::seçenekDeğişti(int i, bool açık) {
    // setChecked in seçenekleriGöster fires toggled again. The flag keeps those calls from running
    // the rules a second time.
    if (seçenekKuruluyor_) return;
    YazDeğerleri d = değerler();
    // The rules start from the state before this box changed.
    if (i < kİmleceAktarKutusu) d.seçenekler[size_t(i)] = !açık;
    else if (i == kİmleceAktarKutusu) d.imleceAktar = !açık;
    else d.kelimeİçinde = !açık;
    seçenekAta(d, i, açık);
    // All eight boxes and their captions are set from d.
    seçenekleriGöster(d);
}

void frmYaz::seçenekleriGöster(const YazDeğerleri& d) {
    seçenekKuruluyor_ = true;
    for (int i = 0; i < kSeçenekKutuları; ++i) {
        const bool açık = seçenekAçık(d, i);
        ChkYAZAra[size_t(i)]->setChecked(açık);
        ChkYAZLAra[size_t(i)]->setText(seçenekBaşlığı(i, açık));
    }
    seçenekKuruluyor_ = false;
}

void frmYaz::kapat() {
    // Calls made while closing, or after closing, do nothing.
    if (kapandı_ || kapatılıyor_) return;
    kapatılıyor_ = true;
    // The steps run with the effect. close() then reaches closeEvent, which finds kapatılıyor_ set
    // and skips the steps there.
    kapatmaAdımları(true);
    close();
}

void frmYaz::kapatmaAdımları(bool efektle) {
    // The database is closed and the index emptied before the effect plays.
    YazVeriTabanıKapat();
    dizin_.temizle();
    if (efektle) {
        // The window is kept on top and shown so that its closing effect can play.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
        widgets::PencereEfektiOynat(this, 0);
    }
    if (ev.anaPencere) widgets::PencereEfektiOynat(ev.anaPencere, 1);
    widgets::durum().AktifPencereAdı = QStringLiteral("frmŞiir");
    if (ev.kapandığında) ev.kapandığında();
}

void frmYaz::closeEvent(QCloseEvent* e) {
    // kapandı_ makes this body run once, whichever way the close began.
    if (!kapandı_) {
        // Closed by the window system: the same way back as "Kapat" (the
        // window, already closing, plays no effect of its own).
        if (!kapatılıyor_) {
            kapatılıyor_ = true;
            kapatmaAdımları(false);
        }
        kapandı_ = true;
        // A failed save shows an error, but the window still closes.
        if (!YazMetniniYaz(shell::şiirYazDosyasıYolu(), txtŞiirRTF2->toPlainText()))
            velnora::ui::hata(this, QStringLiteral("Yazılan şiirler ŞiirYaz.txt dosyasına kaydedilemedi."));
        if (ev.ayarlarıYaz) ev.ayarlarıYaz();
        YazVeriTabanıKapat();
        widgets::durum().AktifPencereAdı = QStringLiteral("frmŞiir");
        // The main window is shown again when it is hidden.
        if (ev.anaPencere && ev.anaPencere->isHidden()) ev.anaPencere->show();
        // The window deletes itself once control returns to the event loop.
        deleteLater();
    }
    e->accept();
}

bool frmYaz::tuş(QObject* o, QKeyEvent* e) {
    switch (e->key()) {
    // Escape, F1 and F2 act from any control and are used up here.
    case Qt::Key_Escape: kapat(); return true;
    case Qt::Key_F1: DizeAra(); return true;
    case Qt::Key_F2: ŞiirOluştur(); return true;
    default: break;
    }
    for (int i = 0; i < 4; ++i)
        if (o == cmbBölüm[size_t(i)] || (i < 3 && o == txtHece[size_t(i)])) return yazılabilir(e) && !e->text().at(0).isDigit();
    // A non-digit typed in the limit box resets it to "0".
    if (o == txt_Yaz_1 && yazılabilir(e) && !e->text().at(0).isDigit()) {
        txt_Yaz_1->setText(QStringLiteral("0"));
        return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 5; ++j)
                if (o == txtBSatır[size_t(k)][size_t(j)]) {
                    // Down the column, then on to the next column, from the last back to the first.
                    const int sonraki = (k * 5 + j + 1) % 15;
                    txtBSatır[size_t(sonraki / 5)][size_t(sonraki % 5)]->setFocus();
                    return true;
                }
    }
    return false;
}

bool frmYaz::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: return tuş(o, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn:
        // A word box selects all its text on focus. The call is queued so that it runs after the
        // focus event has been handled.
        if (auto* k = qobject_cast<QLineEdit*>(o)) {
            for (const auto& kıta : txtBSatır)
                if (std::find(kıta.begin(), kıta.end(), k) != kıta.end())
                    QMetaObject::invokeMethod(k, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        break;
    case QEvent::MouseMove:
        if (o == ListView6->viewport()) {
            // The row under the pointer becomes the list's tool tip.
            QTreeWidgetItem* satır = ListView6->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            // The tool tip changes only when the pointer reaches another row.
            if (satır && satır != ipucuSatırı_) {
                ipucuSatırı_ = satır;
                ListView6->setToolTip(satır->text(0));
            }
            // When widgets::GerçekFareHareketi accepts the move, the list takes focus.
            if (widgets::GerçekFareHareketi(e)) ListView6->setFocus();
        } else if ((o == lblŞaAdı || o == lblŞiAdı || o == resPencereŞiirYaz) &&
                   (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) {
            // A left-button drag over either title or the panel's background moves the window, and
            // the event is used up.
            sürükle();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(o, e);
}

void frmYaz::sürükle() {
    // The drag is handed to the window system; with no native window handle nothing happens.
    if (windowHandle()) windowHandle()->startSystemMove();
}

void frmYaz::mouseMoveEvent(QMouseEvent* e) {
    // A drag on the window itself also moves it.
    if (e->buttons() & Qt::LeftButton) sürükle();
    QWidget::mouseMoveEvent(e);
}

// A double click puts the window back in the centre.
void frmYaz::mouseDoubleClickEvent(QMouseEvent*) { widgets::PencereyiOrtala(this, 230); }

void frmYaz::paintEvent(QPaintEvent*) {
    QPainter g(this);
    // The mask picture is the whole background, drawn from the top-left corner; the panel does not
    // fill its own background.
    g.drawImage(QPoint(0, 0), görünüm_.resMask);
}

}  // namespace velnora::writing::ui
