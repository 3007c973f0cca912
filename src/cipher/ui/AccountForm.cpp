// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/ui/AccountForm.h"

#include "widgets/KeyboardFocus.h"
#include "widgets/Look.h"
#include "widgets/WindowHelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

using velnora::cipher::ui::HesapPenceresi;
using velnora::cipher::ui::TıklanırDüğme;

namespace {

// Base window size for two shown boxes; yerleştir grows or shrinks the height from this by one row
// of kKutuAralığı per box more or fewer.
constexpr int kGenişlik = 420;
constexpr int kYükseklik = 270;
constexpr int kSol = 50;
// Each box leaves kSol free on both sides: 420 − 2·50 = 320 wide.
constexpr int kKutuGenişliği = kGenişlik - 2 * kSol;
// The box tops step by 58 while a box is 30 tall, which leaves a 28-pixel gap where paintEvent
// writes the next box's caption 6 pixels above its top.
constexpr int kİlkKutu = 124;
constexpr int kKutuAralığı = 58;

}  // namespace

// Each button has a fixed 110×32 size. A click reaches whatever function the owner has put in
// tıklandı, so behaviour is set by assignment, not by connecting.
TıklanırDüğme::TıklanırDüğme(const QString& ad, const QString& yazı, QWidget* üst)
    : clsButton(üst), yazı_(yazı) {
    setObjectName(ad);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(110, 32);
    // tıklandı is checked on each click, so a click before the owner fills it does nothing, and
    // the function can be replaced at any time.
    connect(this, &clsButton::clicked, this, [this] {
        if (tıklandı) tıklandı();
    });
}

// Builds the faces from the stored caption; bakışıUygula calls it again after a palette change so
// the faces follow the current look.
void TıklanırDüğme::yüzleriKur() { InitButton(yazı_); }

void TıklanırDüğme::changeEvent(QEvent* e) {
    // The base class sees the event first; the faces are rebuilt on an enable change only when
    // hdcUP() is non-null, and the first build is left to yüzleriKur.
    clsButton::changeEvent(e);
    // A disabled button shows its caption dimmed (the palette's disabled text).
    if (e->type() == QEvent::EnabledChange && !hdcUP().isNull()) yüzleriKur();
}

// The order matters: the buttons must exist before şifreKutusuEkle, because that call runs
// yerleştir, which moves lblÇıkış and lblGiriş.
HesapPenceresi::HesapPenceresi(const QString& nesneAdı, const Yazılar& yazılar)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), yazılar_(yazılar) {
    setObjectName(nesneAdı);
    setWindowTitle(QStringLiteral("Velnora"));
    setFixedSize(kGenişlik, kYükseklik);

    // The top given here is only a start: yerleştir sets every shown box's geometry again.
    auto kutu = [this](const QString& ad, int üst) {
        auto* e = new QLineEdit(this);
        e->setObjectName(ad);
        e->setGeometry(kSol, üst, kKutuGenişliği, 30);
        return e;
    };
    txtKullanıcı = kutu(QStringLiteral("txtKullanıcı"), kİlkKutu);
    txtKullanıcı->setToolTip(yazılar.ad);   // the captions painted above the boxes
    kutular_.push_back({txtKullanıcı, yazılar.ad});
    connect(txtKullanıcı, &QLineEdit::returnPressed, this, [this] { enterBasıldı(txtKullanıcı); });

    lblÇıkış = new TıklanırDüğme(QStringLiteral("lblÇıkış"), yazılar.çıkış, this);
    lblGiriş = new TıklanırDüğme(QStringLiteral("lblGiriş"), yazılar.giriş, this);
    // önüne is left null, so the password box goes after the name box.
    txtŞifre = şifreKutusuEkle(QStringLiteral("txtŞifre"), yazılar.şifre);
    // Sets the palette, gives the name box its style and builds both button faces.
    bakışıUygula();
}

QLineEdit* HesapPenceresi::şifreKutusuEkle(const QString& ad, const QString& başlık, QLineEdit* önüne) {
    auto* e = new QLineEdit(this);
    e->setObjectName(ad);
    e->setEchoMode(QLineEdit::Password);
    e->setToolTip(başlık);
    // The box is styled here because a subclass may add it after bakışıUygula has already run in
    // the constructor.
    e->setStyleSheet(velnora::widgets::kutuBiçimi());
    // A null or unknown önüne matches no entry, so find_if returns end and the box goes last.
    // Example: [txtKullanıcı, txtŞifre] with önüne = txtŞifre becomes [txtKullanıcı, new,
    // txtŞifre].
    auto yer = std::find_if(kutular_.begin(), kutular_.end(), [önüne](const Kutu& k) { return k.kutu == önüne; });
    kutular_.insert(yer, {e, başlık});
    connect(e, &QLineEdit::returnPressed, this, [this, e] { enterBasıldı(e); });
    // Lays out at once, so the new box, the taller window and the tab order are all in place on
    // return.
    yerleştir();
    return e;
}

void HesapPenceresi::yerleştir() {
    int üst = kİlkKutu;
    for (const Kutu& k : kutular_) {
        // Hidden boxes take no row, so the shown ones close up without a gap.
        if (k.kutu->isHidden()) continue;
        k.kutu->setGeometry(kSol, üst, kKutuGenişliği, 30);
        üst += kKutuAralığı;
    }
    // Two boxes give the window its first height; each further one adds a row.
    const int yükseklik = kYükseklik + üst - (kİlkKutu + 2 * kKutuAralığı);
    setFixedSize(kGenişlik, yükseklik);
    // The buttons sit 50 above the bottom: lblÇıkış on the left margin, lblGiriş flush with the
    // right one.
    const int düğmeÜst = yükseklik - 50;
    lblÇıkış->move(kSol, düğmeÜst);
    lblGiriş->move(kGenişlik - kSol - lblGiriş->width(), düğmeÜst);
    velnora::widgets::KlavyeDüzeniniKur(this);   // Tab goes down the boxes as they now stand
    // Repaints, since the captions are drawn at the boxes' new positions.
    update();
}

void HesapPenceresi::enterBasıldı(QLineEdit* kutu) {
    // Walks forward from the box that got Enter to the next shown box, focusing it with its text
    // selected. When none follows, the Enter goes to the subclass's şifredeEnter.
    auto it = std::find_if(kutular_.begin(), kutular_.end(), [kutu](const Kutu& k) { return k.kutu == kutu; });
    for (++it; it != kutular_.end(); ++it) {
        if (it->kutu->isHidden()) continue;
        it->kutu->setFocus();
        it->kutu->selectAll();
        return;
    }
    şifredeEnter();
}

void HesapPenceresi::kutularıTemizle() {
    // Hidden boxes are emptied too.
    for (const Kutu& k : kutular_) k.kutu->clear();
}

void HesapPenceresi::bakışıUygula() {
    velnora::widgets::bakışPaleti(this);
    QPalette p = palette();
    QColor sönük = p.color(QPalette::WindowText);
    sönük.setAlpha(110);
    // The disabled window text is the normal text colour at alpha 110 of 255. A disabled
    // TıklanırDüğme draws its dimmed caption from this colour.
    p.setColor(QPalette::Disabled, QPalette::WindowText, sönük);
    setPalette(p);
    // On the boxes only: a style sheet on the window would take the buttons' palette.
    for (const Kutu& k : kutular_) k.kutu->setStyleSheet(velnora::widgets::kutuBiçimi());
    // The faces are built after setPalette, so they take the new look and the dimmed disabled
    // colour.
    for (TıklanırDüğme* d : {lblGiriş, lblÇıkış}) d->yüzleriKur();
    update();
}

void HesapPenceresi::efektleGöster() {
    // The look is applied again on each showing, so a look changed while the window was hidden
    // shows too.
    bakışıUygula();
    velnora::widgets::PencereEfektiOynat(this, 1, 8, 20);
    raise();
    activateWindow();
    txtKullanıcı->setFocus();
}

void HesapPenceresi::efektleGizle() { velnora::widgets::PencereEfektiOynat(this, 0, 8, 20); }

void HesapPenceresi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    velnora::widgets::bakışıÇiz(p, rect());
    const QColor yazı = palette().color(QPalette::WindowText);

    QFont başlık(QStringLiteral("DejaVu Serif"));
    başlık.setPointSizeF(24);
    başlık.setLetterSpacing(QFont::PercentageSpacing, 110);
    p.setFont(başlık);
    p.setPen(yazı);
    p.drawText(QRect(0, 18, width(), 44), Qt::AlignCenter, QStringLiteral("Velnora"));

    QFont alt = font();
    alt.setItalic(true);
    alt.setPointSizeF(10);
    p.setFont(alt);
    p.drawText(QRect(0, 60, width(), 20), Qt::AlignCenter, yazılar_.altBaşlık);

    QColor çizgi = yazı;
    çizgi.setAlpha(90);
    p.setPen(QPen(çizgi, 1));
    // y = 88.5 puts the 1-pixel line on one pixel row under antialiasing instead of spreading it
    // over two. The line is 140 wide, centred.
    p.drawLine(QPointF(width() / 2.0 - 70, 88.5), QPointF(width() / 2.0 + 70, 88.5));

    QFont etiket = font();
    etiket.setPointSizeF(9);
    p.setFont(etiket);
    p.setPen(yazı);
    // Only shown boxes get a caption, which matches the rows yerleştir gives them.
    for (const Kutu& k : kutular_)
        if (!k.kutu->isHidden()) p.drawText(QPoint(kSol + 2, k.kutu->y() - 6), k.başlık);
}

void HesapPenceresi::mousePressEvent(QMouseEvent* e) {
    // The window has no frame: it is dragged by its background.
    if (e->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    QWidget::mousePressEvent(e);
}

void HesapPenceresi::keyPressEvent(QKeyEvent* e) {
    // Esc goes to the subclass's escBasıldı; every other key goes to QWidget.
    if (e->key() == Qt::Key_Escape) {
        escBasıldı();
        return;
    }
    QWidget::keyPressEvent(e);
}
