// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ui/AppearanceWindow.h"

#include "settings/SettingsStore.h"
#include "shell/DataPaths.h"
#include "shell/Guide.h"
#include "shell/Version.h"
#include "settings/ui/WindowSettings.h"
#include "widgets/ClickLabel.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/Effects.h"
#include "widgets/MainWindowBackground.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgramState.h"
#include "widgets/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>

using velnora::settings::ui::frmAL;
using velnora::widgets::TıklananEtiket;

using namespace velnora;

namespace {

// The window's own texts keep these whatever the user picks.
const QColor kKoyuKırmızı = QColor::fromRgb(192, 0, 0);   // &H0000C0
// The grey used for the text of the "Seç" font button.
const QColor kGri(0x80, 0x80, 0x80);
// The background of the two effect number boxes.
const QColor kKutuFonu(0xFF, 0xFF, 0xFB);                  // &HFBFFFF
// The window's fixed width and height in pixels.
constexpr int kEn = 330, kBoy = 424;
// 150 twips at 15 twips per pixel, which makes a 10-pixel margin.
constexpr int kKenar = 150 / 15;   // 150 twips from the main window's corner

// Whitespace is trimmed before parsing, so " 12 " gives 12. Empty or non-numeric text gives the
// fallback yoksa.
int sayıVeya(const QLineEdit* kutu, int yoksa) {
    bool ok = false;
    const int n = kutu->text().trimmed().toInt(&ok);
    return ok ? n : yoksa;
}


}  // namespace

QImage frmAL::paletResmi(QSize boyut) {
    // Hues across, from light tints at the top through full colour to deep
    // shades at the bottom; a strip of greys at the right.
    QImage r(boyut, QImage::Format_RGB32);
    // The grey strip is at least 8 pixels wide and otherwise one fourteenth of the width; for the
    // 310-pixel palette that is 22, which leaves 288 columns of colour.
    const int gri = std::max(8, boyut.width() / 14);
    const int renkli = boyut.width() - gri;
    for (int y = 0; y < boyut.height(); ++y) {
        // Format_RGB32 stores each pixel as one QRgb, so a scan line can be written as a QRgb
        // array.
        auto* satır = reinterpret_cast<QRgb*>(r.scanLine(y));
        // t runs from 0 at the top row to 1 at the bottom row; a one-row image stays at 0 to avoid
        // dividing by zero.
        const double t = boyut.height() > 1 ? double(y) / (boyut.height() - 1) : 0;
        // Lightness falls from 0.96 down to 0.12. On the 120-row palette, row 60 has t ≈ 0.504 and
        // lightness ≈ 0.536.
        const double açıklık = 0.96 - 0.84 * t;
        for (int x = 0; x < renkli; ++x) {
            // Hue covers [0, 1) across the coloured part, so the last column stops just short of
            // the starting red.
            const double ton = double(x) / renkli;
            satır[x] = QColor::fromHslF(float(ton), 0.72f, float(açıklık)).rgb();
        }
        // The grey strip runs from white at the top to black at the bottom, following the same t.
        const int g = int(std::lround(255 * (1 - t)));
        for (int x = renkli; x < boyut.width(); ++x) satır[x] = qRgb(g, g, g);
    }
    return r;
}

// A frameless tool window that stays on top. It is never resized, because the fixed child
// geometries below assume 330×424.
frmAL::frmAL() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmAL"));
    setWindowTitle(QStringLiteral("Görünüm"));
    setFixedSize(kEn, kBoy);
    setAutoFillBackground(true);

    auto etiket = [this](const QString& ad, const QString& metin, QRect yer) {
        auto* l = new TıklananEtiket(metin, this);
        l->setObjectName(ad);
        l->setGeometry(yer);
        return l;
    };
    auto kutu = [this](const QString& ad, const QString& metin, const QString& ipucu, QRect yer) {
        auto* e = new QLineEdit(metin, this);
        e->setObjectName(ad);
        e->setToolTip(ipucu);
        e->setGeometry(yer);
        return e;
    };
    auto seçim = [this](const QString& ad, const QString& metin, QRect yer) {
        auto* c = new QCheckBox(metin, this);
        c->setObjectName(ad);
        c->setGeometry(yer);
        return c;
    };

    // txtRenk is created first, so it sits under every later sibling and fills the bare window
    // area. Its mouse moves go through eventFilter, where they reset the preview and the focus.
    txtRenk = new QLabel(this);
    txtRenk->setObjectName(QStringLiteral("txtRenk"));
    txtRenk->setGeometry(rect());
    txtRenk->setMouseTracking(true);
    txtRenk->installEventFilter(this);

    // The label is given exactly the pixmap size, so a click position maps one to one onto a
    // palette pixel in eventFilter.
    Renkler = new QLabel(this);
    Renkler->setObjectName(QStringLiteral("Renkler"));
    Renkler->setGeometry(10, 10, 310, 120);
    Renkler->setPixmap(QPixmap::fromImage(paletResmi(Renkler->size())));
    Renkler->setCursor(Qt::CrossCursor);
    Renkler->installEventFilter(this);
    Renkler->setToolTip(QStringLiteral("Renk seçmek için tıklayın"));
    // From the keyboard the palette opens the colour dialog (Return or Space);
    // a frame shows while it has the focus.
    Renkler->setFocusPolicy(Qt::TabFocus);
    Renkler->setAccessibleName(QStringLiteral("Renkler"));
    Renkler->setAccessibleDescription(QStringLiteral("Renk seçmek için tıklayın ya da giriş tuşuna basın"));
    // Image1 is created after Renkler and covers the same rectangle, so when it is shown the
    // previewed background picture hides the palette.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Renkler->geometry());
    Image1->setScaledContents(true);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    Image1->hide();

    // Colours: exactly one of the two is on.
    Chk1 = seçim(QStringLiteral("Chk1"), {}, {12, 138, 16, 18});
    // Chk1 is checked before the toggled connections exist, so Chk2 simply starts unchecked.
    Chk1->setChecked(true);
    lblYazılar[0] = etiket(QStringLiteral("lblYazılar(0)"), QStringLiteral("Fon Rengi"), {30, 138, 80, 18});
    Chk2 = seçim(QStringLiteral("Chk2"), {}, {118, 138, 16, 18});
    lblYazılar[1] = etiket(QStringLiteral("lblYazılar(1)"), QStringLiteral("Yazı Rengi"), {136, 138, 80, 18});
    lblYazılar[0]->setBuddy(Chk1);   // each caption speaks for its box
    lblYazılar[1]->setBuddy(Chk2);
    // Each box sets the other to its opposite. The second signal sets the first to the value it
    // already has, which emits nothing more, so the pair cannot loop.
    connect(Chk1, &QCheckBox::toggled, this, [this](bool a) { Chk2->setChecked(!a); });
    connect(Chk2, &QCheckBox::toggled, this, [this](bool a) { Chk1->setChecked(!a); });

    // Fonts: six targets, "Yazı Tipi" turns them all on or off.
    Chk3 = seçim(QStringLiteral("Chk3"), {}, {12, 162, 16, 18});
    lblYazılar[2] = etiket(QStringLiteral("lblYazılar(2)"), QStringLiteral("Yazı Tipi"), {30, 162, 80, 18});
    lblYazılar[2]->setBuddy(Chk3);
    Chk4 = new QPushButton(QStringLiteral("Seç"), this);
    Chk4->setObjectName(QStringLiteral("Chk4"));
    Chk4->setToolTip(QStringLiteral("Yazı Tipi ve Boyutu"));
    Chk4->setFlat(true);
    Chk4->setGeometry(118, 160, 50, 22);
    connect(Chk4, &QPushButton::clicked, this, [this] { YazıTipiSeç(); });
    static const char16_t* const kHedefler[6] = {u"Şiir", u"Şairin Adı", u"Şiirin Adı",
                                                 u"Şiir Kaydet", u"Şairler", u"Şiirler"};
    for (int i = 0; i < 6; ++i) {
        // Three columns by two rows; for example i = 4 sits at x = 116, y = 206.
        const int x = 12 + (i % 3) * 104, y = 186 + (i / 3) * 20;
        ChkYTB[i] = seçim(QStringLiteral("ChkYTB(%1)").arg(i), {}, {x, y, 16, 18});
        lblYazılar[3 + i] = etiket(QStringLiteral("lblYazılar(%1)").arg(3 + i), QString::fromUtf16(kHedefler[i]),
                                   {x + 18, y, 84, 18});
        lblYazılar[3 + i]->setBuddy(ChkYTB[i]);
    }
    // clicked fires only on a user click. Setting a target box by hand therefore leaves Chk3 as it
    // is, and so do the setChecked calls here.
    connect(Chk3, &QCheckBox::clicked, this, [this](bool a) {
        for (QCheckBox* c : ChkYTB) c->setChecked(a);
    });

    // Effects.
    lblYazılar[9] = etiket(QStringLiteral("lblYazılar(9)"), QStringLiteral("Efekt"), {12, 232, 40, 18});
    lblYazılar[16] = etiket(QStringLiteral("lblYazılar(16)"), {}, {54, 232, 110, 18});
    lblYazılar[16]->setCursor(Qt::PointingHandCursor);
    lblYazılar[16]->setToolTip(QStringLiteral("Pencere efektini seçin"));
    // The hidden box holds the chosen effect number as text; efektSeç writes it.
    txtEfekt = kutu(QStringLiteral("txtEfekt"), QStringLiteral("0"), {}, {});
    txtEfekt->hide();
    // Together with the maximum length of 2 this limits the boxes to empty text or 0 to 99; empty
    // text falls back in süre() and basamak().
    const auto* rakamlar = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    txtSüre = kutu(QStringLiteral("txtSüre"), QStringLiteral("6"), QStringLiteral("Efekt Süre"), {170, 230, 30, 22});
    txtBasamak = kutu(QStringLiteral("txtBasamak"), QStringLiteral("20"), QStringLiteral("Efekt Aralık"),
                      {204, 230, 30, 22});
    for (QLineEdit* e : {txtSüre, txtBasamak}) {
        e->setMaxLength(2);
        e->setValidator(rakamlar);
    }
    Chk5 = seçim(QStringLiteral("Chk5"), QStringLiteral("Efekt Seç"), {12, 256, 100, 18});
    Chk5->setToolTip(QStringLiteral("Formlara Efekt Uygula"));
    Chk6 = seçim(QStringLiteral("Chk6"), QStringLiteral("Efekt Seç"), {118, 256, 100, 18});
    Chk6->setToolTip(QStringLiteral("Şiir Pencerelerine Efekt Uygula"));
    // Both say "Efekt Seç": a listener tells them apart by what they apply to.
    for (QCheckBox* k : {Chk5, Chk6}) k->setAccessibleName(k->toolTip());
    Chk5->setChecked(true);
    Chk6->setChecked(true);
    mnuEfekt1 = new QMenu(QStringLiteral("Efekt"), this);
    mnuEfekt1->setObjectName(QStringLiteral("mnuEfekt1"));
    // Action i is stored at index i, so effect numbers 1 to 14 index mnuEfekt2 directly in
    // efektSeç and GörünümüAçKapat.
    for (int i = 1; i <= 14; ++i) {
        mnuEfekt2[i] = mnuEfekt1->addAction(widgets::EfektAdı(i));
        mnuEfekt2[i]->setObjectName(QStringLiteral("mnuEfekt2(%1)").arg(i));
        connect(mnuEfekt2[i], &QAction::triggered, this, [this, i] { efektSeç(i); });
    }
    lblYazılar[16]->tıklandı = [this] {
        // The menu opens just below the effect label.
        mnuEfekt1->popup(lblYazılar[16]->mapToGlobal(QPoint(0, lblYazılar[16]->height())));
    };

    // Background pictures.
    frmFonAra = etiket(QStringLiteral("frmFonAra"), QStringLiteral("Fon Resimleri"), {12, 280, 120, 18});
    frmFonAra->tıklandı = [this] { FonResminiSeç(); };
    frmFonSayı = new QLabel(this);
    frmFonSayı->setObjectName(QStringLiteral("frmFonSayı"));
    frmFonSayı->setToolTip(QStringLiteral("Toplam Fon Resmi"));
    frmFonSayı->setGeometry(270, 280, 48, 18);
    frmFonSayı->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frmFonListView = new QTreeWidget(this);
    frmFonListView->setObjectName(QStringLiteral("frmFonListView"));
    frmFonListView->setGeometry(10, 300, 310, 76);
    frmFonListView->setColumnCount(2);
    frmFonListView->setHeaderHidden(true);
    frmFonListView->setRootIsDecorated(false);
    frmFonListView->hideColumn(0);
    frmFonListView->setMouseTracking(true);
    frmFonListView->setContextMenuPolicy(Qt::CustomContextMenu);
    frmFonListView->setToolTip(QStringLiteral("Fon resimleri: çift tıklanan resim uygulanır, sağ tuşla silinir"));
    frmFonListView->viewport()->installEventFilter(this);
    frmFonListView->installEventFilter(this);   // Return applies the picture, as a double click does
    connect(frmFonListView, &QTreeWidget::currentItemChanged, this, [this] { önizle(); });
    connect(frmFonListView, &QTreeWidget::itemClicked, this, [this] { önizle(); });
    connect(frmFonListView, &QTreeWidget::itemDoubleClicked, this, [this] { seçiliFonuUygulaVeOdakla(); });
    frmFon = kutu(QStringLiteral("frmFon"), {}, {}, {});
    frmFon->hide();
    mnuResimA = new QMenu(QStringLiteral("Sil"), this);
    mnuResimA->setObjectName(QStringLiteral("mnuResimA"));
    mnuResimSil = mnuResimA->addAction(QStringLiteral("Resmi Sil"));
    mnuResimSil->setObjectName(QStringLiteral("mnuResimSil"));
    connect(mnuResimSil, &QAction::triggered, this, [this] {
        // After a deletion frmFon holds the newly selected picture, so FonResminiSeç selects its
        // row again.
        FonResminiSil();
        FonResminiSeç();
    });
    connect(frmFonListView, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { mnuResimA->popup(frmFonListView->viewport()->mapToGlobal(p)); });

    // Commands, version and links.
    lblGörünümüKaydet = etiket(QStringLiteral("lblGörünümüKaydet"), QStringLiteral("Kaydet"), {12, 384, 60, 18});
    lblÖncekigörünüm = etiket(QStringLiteral("lblÖncekigörünüm"), QStringLiteral("Önceki"), {80, 384, 60, 18});
    lblRenkKapat = etiket(QStringLiteral("lblRenkKapat"), QStringLiteral("Kapat"), {148, 384, 60, 18});
    lblGörünümüKaydet->tıklandı = [this] { GörünümüKaydet(); };
    lblÖncekigörünüm->tıklandı = [this] { ÖncekiGörünüm(); };
    lblRenkKapat->tıklandı = [this] { GörünümüKapat(); };
    lblYazılar[15] = etiket(QStringLiteral("lblYazılar(15)"), QStringLiteral("Velnora Sürüm: ") + shell::sürüm(),
                            {12, 404, 200, 16});
    lblYazılar[11] = etiket(QStringLiteral("lblYazılar(11)"), QStringLiteral("Mail"), {230, 384, 40, 18});
    lblYazılar[12] = etiket(QStringLiteral("lblYazılar(12)"), QStringLiteral("Web"), {276, 384, 40, 18});
    for (int i : {11, 12}) {
        lblYazılar[i]->setCursor(Qt::PointingHandCursor);
        lblYazılar[i]->tıklandı = [this, i] { bağlantıAç(i); };
    }
    // Links, the colour dialog and the font dialog are reached only through these members. If a
    // member is empty, bağlantıAç reports an error, while the palette keys and YazıTipiSeç do
    // nothing.
    adresAç = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
    bağlantılarıHazırla();
    for (int i : {10, 13, 14}) {
        // The remaining captions are filled in here, so lblYazılar holds a label at every index
        // from 0 to 16 before sabitRenkler walks through them.
        lblYazılar[i] = etiket(QStringLiteral("lblYazılar(%1)").arg(i), {}, {});
        lblYazılar[i]->hide();
    }
    for (auto* l : {lblGörünümüKaydet, lblÖncekigörünüm, lblRenkKapat, frmFonAra})
        l->setCursor(Qt::PointingHandCursor);

    renkSeç = [](const QColor& ilk, QWidget* sahip) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(ilk, sahip, QStringLiteral("Renk Seç"));
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    yazıTipiSeç = [](const QFont& ilk, QWidget* sahip) -> std::optional<QFont> {
        bool tamam = false;
        const QFont f = QFontDialog::getFont(&tamam, ilk, sahip, QStringLiteral("Yazı Tipi"));
        return tamam ? std::optional<QFont>(f) : std::nullopt;
    };

    // kendiRenkleriniKoy pushes one palette onto every child, so sabitRenkler must come after it
    // to put back the fixed dark red and grey.
    kendiRenkleriniKoy(widgets::varsayılanFonRengi(), widgets::varsayılanYazıRengi());
    sabitRenkler();

    // The effect values the other windows read follow the controls.
    efektDeğerleriniYaz();
    for (QLineEdit* e : {txtSüre, txtBasamak})
        connect(e, &QLineEdit::textChanged, this, [this] { efektDeğerleriniYaz(); });
    for (QCheckBox* c : {Chk5, Chk6})
        connect(c, &QCheckBox::toggled, this, [this] { efektDeğerleriniYaz(); });
}

void frmAL::efektDeğerleriniYaz() {
    // An empty or unreadable box gives the fallbacks 6 and 20.
    widgets::durum().efekt = {süre(), basamak(), formEfekti(), Chk6->isChecked()};
}

int frmAL::süre() const { return sayıVeya(txtSüre, 6); }
int frmAL::basamak() const { return sayıVeya(txtBasamak, 20); }
bool frmAL::formEfekti() const { return Chk5->isChecked(); }

// A missing colour leaves its roles unchanged. The palette then goes to every descendant, which
// overwrites each one's own colours; every caller therefore follows this with sabitRenkler.
void frmAL::kendiRenkleriniKoy(std::optional<QColor> fon, std::optional<QColor> yazı) {
    QPalette p = palette();
    if (fon) {
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(r, *fon);
    }
    if (yazı) {
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(r, *yazı);
    }
    setPalette(p);
    for (QWidget* w : findChildren<QWidget*>()) w->setPalette(p);
}

void frmAL::sabitRenkler() {
    // These labels, and every entry of lblYazılar, keep dark red text whatever colours the user
    // picks.
    QList<QLabel*> koyular{frmFonSayı, frmFonAra, lblGörünümüKaydet, lblÖncekigörünüm, lblRenkKapat};
    for (auto* l : lblYazılar) koyular << l;
    for (QLabel* l : koyular) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kKoyuKırmızı);
        l->setPalette(p);
    }
    for (QLineEdit* e : {txtBasamak, txtSüre}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, kKoyuKırmızı);
        p.setColor(QPalette::Base, kKutuFonu);
        e->setPalette(p);
    }
    QPalette p = Chk4->palette();
    p.setColor(QPalette::ButtonText, kGri);
    Chk4->setPalette(p);
}

void frmAL::yanaYerleş() {
    // There is nothing to place against until the main window is known.
    if (!ev.ana) return;
    const QRect a = ev.ana->frameGeometry();
    // The window is placed in the main window's bottom-right corner, 10 pixels in from each edge.
    // For example, a main window at x = 100 with width 800 gives x = 100 + 800 − 330 − 10 = 560.
    move(a.x() + a.width() - width() - kKenar, a.y() + a.height() - height() - kKenar);
}

void frmAL::GörünümüAçKapat() {
    auto& d = widgets::durum();
    if (d.GörünümAçık) {
        gizle();
        return;
    }
    // Keep-on-top is released while the window is open, and gizle restores it.
    if (ev.öndeTutmayıBırak) ev.öndeTutmayıBırak(true);
    // The list is rebuilt before FonResminiSeç, so the stored picture can be found among the
    // current files.
    FonResimleriniListele();
    FonResminiSeç();
    d.GörünümAçık = true;
    bağlantılarıHazırla();
    // The caption is set only for numbers 1 to 14, the range mnuEfekt2 holds.
    if (d.EfektNo >= 1 && d.EfektNo <= 14) lblYazılar[16]->setText(mnuEfekt2[d.EfektNo]->text());
    yanaYerleş();
    widgets::KlavyeDüzeniniKur(this);
    show();
    raise();
    // The opening effect plays only when "Formlara Efekt Uygula" is checked.
    if (Chk5->isChecked()) widgets::PencereEfektiOynat(this, 1);
    activateWindow();
    widgets::İlkDenetimeOdakla(this);
}

void frmAL::GörünümüKapat() {
    boşEfektKutularınıDoldur();
    gizle();
}

void frmAL::boşEfektKutularınıDoldur() {
    // Empty boxes are filled before anything is saved or closed, so an empty value is never
    // written; Basamak gets "20" and Süre gets "8".
    if (txtBasamak->text().isEmpty()) txtBasamak->setText(QStringLiteral("20"));
    if (txtSüre->text().isEmpty()) txtSüre->setText(QStringLiteral("8"));
}

void frmAL::gizle() {
    auto& d = widgets::durum();
    // The cursor reset and the closing effect happen only when the window was open, so a repeated
    // close does not replay them; hide and the keep-on-top restore always run.
    if (d.GörünümAçık) {
        if (ev.ana) ev.ana->unsetCursor();
        d.GörünümAçık = false;
        if (Chk5->isChecked()) widgets::PencereEfektiOynat(this, 0);
    }
    hide();
    // However it closes (menu, F7, "Kapat", "Kaydet"), keep-on-top comes back.
    if (ev.öndeTutmayıBırak) ev.öndeTutmayıBırak(false);
}

void frmAL::GörünümüKaydet() {
    boşEfektKutularınıDoldur();
    // Settings are written only while the window counts as open, and a failed write is reported
    // before the window closes.
    if (widgets::durum().GörünümAçık && !AnaAyarlarıYaz())
        velnora::ui::hata(this, QStringLiteral("Görünüm ayarları kaydedilemedi."));
    GörünümüKapat();
    bool ok = false;
    // The stored effect number is read back, and EfektNo changes only for a number from 1 to 14;
    // for example, "0" or empty text keeps the current effect.
    const int no = AyarOku(kYazıAnahtarı, QStringLiteral("txtEfekt.Text")).toInt(&ok);
    if (ok && no >= 1 && no <= 14) widgets::durum().EfektNo = no;
}

void frmAL::ÖncekiGörünüm() {
    // Pending events are handled before the main window's updates are switched off, so the reload
    // below ends in a single repaint.
    QCoreApplication::processEvents();
    if (ev.ana) ev.ana->setUpdatesEnabled(false);
    AnaAyarlarıOku();
    KayıtlıRenkleriUygula();
    // The picture loaded is whatever frmFon holds once AnaAyarlarıOku has run.
    if (ev.fonResminiYükle) ev.fonResminiYükle(frmFon->text());
    arkaPlanlarıYenile();
    FonResminiSeç();
    if (ev.ana) ev.ana->setUpdatesEnabled(true);
}

void frmAL::arkaPlanlarıYenile() {
    if (ev.arkaPlanlarıYenile) ev.arkaPlanlarıYenile();
}

void frmAL::RengiUygula(QColor c) {
    // A checked Chk1 sends the colour to the background, otherwise to the text; this window's own
    // palette follows the same choice.
    const bool fon = Chk1->isChecked();
    if (ev.renkUygula) ev.renkUygula(c, fon);
    if (fon) kendiRenkleriniKoy(c, std::nullopt);
    else kendiRenkleriniKoy(std::nullopt, c);
    sabitRenkler();
    arkaPlanlarıYenile();
}

void frmAL::KayıtlıRenkleriUygula() {
    if (!ev.kayıtlıRenkleriUygula) return;
    const auto [fon, yazı] = ev.kayıtlıRenkleriUygula();
    kendiRenkleriniKoy(fon, yazı);
    sabitRenkler();
}

void frmAL::FonResimleriniListele() {
    frmFonListView->clear();
    // Breadth first: Veri/Fon, then the folders below it in the system's order.
    QString kök = shell::yollar().fon;
    kök.chop(1);
    // The folders are walked breadth first: the list is a queue that grows while the loop runs,
    // and each folder's subfolders join its end.
    QStringList kuyruk{kök};
    for (int i = 0; i < kuyruk.size(); ++i) {
        const QDir klasör(kuyruk[i]);
        for (const QString& alt : klasör.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            kuyruk << klasör.filePath(alt);
        for (const QString& ad : klasör.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
            new QTreeWidgetItem(frmFonListView, {klasör.filePath(ad), ad});
    }
    frmFonSayı->setText(QString::number(frmFonListView->topLevelItemCount()));
}

void frmAL::FonResminiSeç() {
    const QString yol = frmFon->text();
    if (yol.isEmpty()) return;
    for (int i = 0; i < frmFonListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* s = frmFonListView->topLevelItem(i);
        // The first row whose full path begins with the stored path, ignoring case, is selected.
        // Signals are blocked so the selection does not trigger the preview.
        if (s->text(0).startsWith(yol, Qt::CaseInsensitive)) {
            const QSignalBlocker b(frmFonListView);
            frmFonListView->setCurrentItem(s);
            frmFonListView->scrollToItem(s);
            return;
        }
    }
}

void frmAL::önizle() {
    const QTreeWidgetItem* s = frmFonListView->currentItem();
    if (!s) return;
    Image1->setPixmap(QPixmap(s->text(0)));
    Image1->show();
}

void frmAL::SeçiliFonuUygula() {
    const QTreeWidgetItem* s = frmFonListView->currentItem();
    // With no current row, frmFon keeps its text, which may be empty after a deletion.
    if (s) frmFon->setText(s->text(0));
    if (!ev.fonResminiYükle) return;
    // Loading the picture gives its background and text colours, which go to the main window and
    // to this window.
    const auto [fon, yazı] = ev.fonResminiYükle(frmFon->text());
    if (ev.renkUygula) {
        ev.renkUygula(fon, true);
        ev.renkUygula(yazı, false);
    }
    kendiRenkleriniKoy(fon, yazı);
    sabitRenkler();
    arkaPlanlarıYenile();
}

void frmAL::seçiliFonuUygulaVeOdakla() {
    QCoreApplication::processEvents();
    if (ev.ana) ev.ana->setUpdatesEnabled(false);
    SeçiliFonuUygula();
    if (ev.şiirKutusunaOdak) ev.şiirKutusunaOdak();
    if (ev.ana) ev.ana->setUpdatesEnabled(true);
}

void frmAL::FonResminiSil() {
    // The window hides while the message boxes are open and shows again on every way out.
    hide();
    const QTreeWidgetItem* s = frmFonListView->currentItem();
    if (!s) {
        velnora::ui::mesaj(this, QStringLiteral("Uyarı"), QStringLiteral("Silmek için bir dosya seçmelisiniz."));
        show();
        return;
    }
    const QString yol = s->text(0);
    if (velnora::ui::mesaj(this, QStringLiteral("Dosya Sil"),
                           QStringLiteral("Devam ederseniz bu dosya silinecek! ") + yol + QStringLiteral("?"),
                           velnora::ui::Buttons::YesNo) != velnora::ui::Answer::Yes) {
        show();
        return;
    }
    QCoreApplication::processEvents();
    if (ev.ana) ev.ana->setUpdatesEnabled(false);
    // The position is taken before the list is rebuilt, so the row that moves into the deleted
    // one's place gets selected.
    const int sıra = frmFonListView->indexOfTopLevelItem(frmFonListView->currentItem());
    // A failed deletion is reported, but the list is rebuilt either way.
    if (!QFile::remove(yol)) velnora::ui::hata(this, QStringLiteral("Resim silinemedi: ") + yol);
    FonResimleriniListele();
    // frmFon is cleared so that SeçiliFonuUygula takes the newly selected row's path.
    frmFon->clear();
    const int n = frmFonListView->topLevelItemCount();
    if (n > 0) {
        const QSignalBlocker b(frmFonListView);
        // The same index is kept, or the last row if the deleted one was last; for example,
        // deleting index 5 of 6 selects index 4 of the remaining 5.
        frmFonListView->setCurrentItem(frmFonListView->topLevelItem(std::min(sıra, n - 1)));
    }
    SeçiliFonuUygula();
    if (ev.şiirKutusunaOdak) ev.şiirKutusunaOdak();
    if (ev.ana) ev.ana->setUpdatesEnabled(true);
    show();
}

void frmAL::YazıTipiSeç() {
    // Prefixes match the stored names: some end in "." ("txtŞiirRTF2.Font.Name") and some do not
    // ("lblŞaAdı.FontName").
    static const char16_t* const kAdlar[6] = {u"txtŞiirRTF2.Font.", u"lblŞaAdı.Font", u"lblŞiAdı.Font",
                                              u"TKayıt1.Font",      u"ListView2.Font.", u"ListView1.Font."};
    QFont ilk = font();
    // The dialog starts from the stored font of each checked target, and a later target overrides
    // an earlier one; for example, with 0 and 4 checked, ListView2's stored values win.
    for (int i = 0; i < 6; ++i) {
        if (!ChkYTB[i]->isChecked()) continue;
        const QString ön = QString::fromUtf16(kAdlar[i]);
        auto oku = [&](const char* ad) { return AyarOku(kYazıAnahtarı, ön + QLatin1String(ad)); };
        if (const QString ad = oku("Name"); !ad.isEmpty()) ilk.setFamily(ad);
        // Target 3 (TKayıt1) stores only a name and a size, so its bold and italic are neither
        // read nor set.
        if (i != 3) {
            ilk.setBold(oku("Bold") == QLatin1String("True"));
            ilk.setItalic(oku("Italic") == QLatin1String("True"));
        }
        // A size that does not parse as a positive number leaves the size unchanged.
        if (const double b = oku("Size").toDouble(); b > 0) ilk.setPointSizeF(b);
    }
    const std::optional<QFont> seçilen = yazıTipiSeç ? yazıTipiSeç(ilk, this) : std::nullopt;
    // Cancelling the dialog, or having no target lookup, changes nothing and saves nothing.
    if (!seçilen || !ev.yazıTipiHedefi) return;
    bool hepsi = true;
    for (int i = 0; i < 6; ++i) {
        if (!ChkYTB[i]->isChecked()) {
            hepsi = false;
            continue;
        }
        QWidget* w = ev.yazıTipiHedefi(i);
        // A target without a widget is skipped without clearing hepsi.
        if (!w) continue;
        QFont f = w->font();
        f.setFamily(seçilen->family());
        if (i != 3) {
            f.setBold(seçilen->bold());
            f.setItalic(seçilen->italic());
        }
        f.setPointSizeF(seçilen->pointSizeF());
        w->setFont(f);
        if (i == 3) GenelYazıTipiUygula();
    }
    // When all six targets are checked, the two header labels (targets 1 and 2) get 2 points more
    // than the chosen size; for example, 10 becomes 12.
    if (hepsi) {
        for (int i : {1, 2})
            if (QWidget* w = ev.yazıTipiHedefi(i)) {
                QFont f = w->font();
                f.setPointSizeF(seçilen->pointSizeF() + 2);
                w->setFont(f);
            }
    }
    arkaPlanlarıYenile();
    // The new fonts are saved right away, and a failed write is reported.
    if (!YazıAyarlarıYaz()) velnora::ui::hata(this, QStringLiteral("Yazı tipi ayarları kaydedilemedi."));
}

void frmAL::efektSeç(int no) {
    bool ok = false;
    const int şimdi = txtEfekt->text().toInt(&ok);
    if (!ok || şimdi < 1 || şimdi > 14) txtEfekt->setText(QStringLiteral("1"));
    // The number, the caption and the shared EfektNo are set together; no comes from the menu and
    // is always between 1 and 14.
    txtEfekt->setText(QString::number(no));
    lblYazılar[16]->setText(mnuEfekt2[no]->text());
    widgets::durum().EfektNo = no;
}

namespace {
// The addresses are read again on every use and trimmed, so a value made only of spaces counts as
// absent.
QString mailAdresi() { return settings::AyarOku(settings::kŞiirAnahtarı, QStringLiteral("Adres.Mail")).trimmed(); }
QString webAdresi() { return settings::AyarOku(settings::kŞiirAnahtarı, QStringLiteral("Adres.Web")).trimmed(); }
}  // namespace

void frmAL::bağlantılarıHazırla() {
    // The Mail link shows only when an address is stored. The Web tooltip shows the address, or
    // names the guide when there is none.
    lblYazılar[11]->setVisible(!mailAdresi().isEmpty());
    lblYazılar[12]->setToolTip(webAdresi().isEmpty() ? QStringLiteral("Kullanım kılavuzu") : webAdresi());
}

void frmAL::bağlantıAç(int i) {
    QUrl hedef;
    if (i == 11) {
        const QString adres = mailAdresi();
        if (adres.isEmpty()) return;
        // The mail link opens with a fixed subject and body.
        hedef = QUrl(QStringLiteral("mailto:") + adres + QStringLiteral("?subject=Velnora&body=Merhaba,"));
    } else if (const QString adres = webAdresi(); !adres.isEmpty()) {
        // fromUserInput turns a bare host name into a web URL.
        hedef = QUrl::fromUserInput(adres);
    } else {
        // Without a web address the local guide opens instead; if it cannot be found, the user
        // gets an error.
        const QString kılavuz = shell::kılavuzYolu();
        if (kılavuz.isEmpty()) {
            velnora::ui::hata(this, QStringLiteral("Kullanım kılavuzu bulunamadı."));
            return;
        }
        hedef = QUrl::fromLocalFile(kılavuz);
    }
    // A missing opener and a failed open both give the same error, showing the target.
    if (!adresAç || !adresAç(hedef))
        velnora::ui::hata(this, QStringLiteral("Açılamadı: %1").arg(hedef.toDisplayString()));
}

bool frmAL::eventFilter(QObject* o, QEvent* e) {
    if (!frmFonListView) return QWidget::eventFilter(o, e);   // still being built
    const bool açık = widgets::durum().GörünümAçık;
    // Moving over the bare window area while it is open resets the main cursor, docks the window
    // again, drops the preview and focuses the list.
    if (o == txtRenk && e->type() == QEvent::MouseMove && açık) {
        if (ev.ana) ev.ana->unsetCursor();
        yanaYerleş();
        Image1->clear();
        Image1->hide();
        frmFonListView->setFocus();
    } else if (o == Image1 && e->type() == QEvent::MouseMove) {
        // Moving onto the preview hides it, which shows the palette underneath.
        Image1->hide();
    } else if (o == frmFonListView->viewport() && e->type() == QEvent::MouseMove) {
        // The list takes focus only on real mouse movement, while the preview follows the row
        // under focus on any move.
        if (widgets::GerçekFareHareketi(e)) frmFonListView->setFocus();
        önizle();
    } else if (o == frmFonListView && e->type() == QEvent::KeyPress) {
        const int tuş = static_cast<QKeyEvent*>(e)->key();
        // Return on a selected row applies it and consumes the key; with no selection the key
        // passes on.
        if ((tuş == Qt::Key_Return || tuş == Qt::Key_Enter) && frmFonListView->currentItem()) {
            seçiliFonuUygulaVeOdakla();
            return true;
        }
    } else if (o == Renkler && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        Renkler->setFrameStyle(e->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    } else if (o == Renkler && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const int tuş = static_cast<QKeyEvent*>(e)->key();
        if (tuş == Qt::Key_Return || tuş == Qt::Key_Enter || tuş == Qt::Key_Space) {
            // The release is the palette's too: the window's own Return
            // applies the chosen background picture.
            if (e->type() == QEvent::KeyRelease) return true;
            // The dialog opens on the current background colour or text colour, matching the
            // target that Chk1 selects.
            const QColor ilk = palette().color(Chk1->isChecked() ? QPalette::Window : QPalette::WindowText);
            if (const std::optional<QColor> c = renkSeç ? renkSeç(ilk, this) : std::nullopt) RengiUygula(*c);
            return true;
        }
    } else if (o == Renkler && e->type() == QEvent::MouseButtonRelease) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        const QImage resim = Renkler->pixmap().toImage();
        // The release can land outside the label after a drag, so only a point inside the image
        // picks a colour; the release is consumed either way.
        if (resim.rect().contains(p)) RengiUygula(resim.pixelColor(p));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void frmAL::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F7) GörünümüKapat();
    else if (e->key() == Qt::Key_Delete && widgets::durum().GörünümAçık) FonResminiSil();
    else QWidget::keyPressEvent(e);
}

void frmAL::keyReleaseEvent(QKeyEvent* e) {
    // Releasing Return anywhere in the window applies the selected picture; the palette's own
    // Return release never gets here.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) seçiliFonuUygulaVeOdakla();
    else QWidget::keyReleaseEvent(e);
}
