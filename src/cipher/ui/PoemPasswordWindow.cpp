// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/ui/PoemPasswordWindow.h"

#include "cipher/Secret.h"
#include "cipher/ui/PasswordRepeat.h"
#include "widgets/Button.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/Look.h"
#include "widgets/MessageBox.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWindow>

namespace {

// Heights for one box (196) and two boxes (246, one step of 50 more). With 40 margins each box is
// 360 − 80 = 280 wide.
constexpr int kGenişlik = 360;
constexpr int kYükseklik = 196;
constexpr int kİkiKutuYüksekliği = 246;
constexpr int kSol = 40;
constexpr int kKutuÜst = 104;
constexpr int kKutuAralığı = 50;

// A padlock, closed or open, drawn with the frame's colour.
void kilitÇiz(QPainter& p, const QPointF& merkez, const QColor& renk, bool açık) {
    // The shackle is an arc over the top of a 14×18 rectangle, from its left side to its right,
    // with legs down to the body's top. Closed, it reaches the body on the right; open, it is
    // moved 9 left and 3 up. A filled 22×17 body with a dark keyhole goes below it.
    p.setPen(QPen(renk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath halka;
    const qreal y = merkez.y() - 6;
    halka.moveTo(merkez.x() - 7, y);
    halka.arcTo(QRectF(merkez.x() - 7, y - 11, 14, 18), 180, -180);
    if (!açık) halka.lineTo(merkez.x() + 7, y);
    p.drawPath(açık ? halka.translated(-9, -3) : halka);
    p.setBrush(renk);
    p.drawRoundedRect(QRectF(merkez.x() - 11, y, 22, 17), 3, 3);
    p.setBrush(QColor(0, 0, 0, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(merkez.x(), y + 7.5), 2.3, 2.3);
}

// The window's picture: the program's look with a padlock in the text
// colour, closed (and the paper a shade deeper) for locking, open for opening.
QPixmap resim(bool açık, int yükseklik) {
    // The picture is painted at the height passed in, so it matches the window's one- or two-box
    // size.
    QPixmap px(kGenişlik, yükseklik);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    velnora::widgets::bakışıÇiz(p, px.rect());
    if (!açık) {
        // Locking is a shade deeper than opening: a veil of the text colour.
        QColor örtü = velnora::widgets::bakış().yazı;
        // A veil at alpha 28 of 255.
        örtü.setAlpha(28);
        p.fillRect(px.rect(), örtü);
    }
    // The padlock is centred across the width, 40 pixels down.
    kilitÇiz(p, QPointF(kGenişlik / 2.0, 40), velnora::widgets::bakış().yazı, açık);
    return px;
}

}  // namespace

frmBŞifre::frmBŞifre(QWidget* üst)
    : QWidget(üst, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmBŞifre"));
    setWindowTitle(QStringLiteral("Velnora"));
    setWindowModality(Qt::ApplicationModal);

    auto resimKutusu = [this](const char* ad) {
        // The labels stay hidden; they only hold the two pictures that paintEvent draws.
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(ad));
        l->hide();
        return l;
    };
    pic1 = resimKutusu("pic1");
    pic2 = resimKutusu("pic2");

    auto kutu = [this](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(ad));
        e->setEchoMode(QLineEdit::Password);
        // Each box uses this window as its event filter, for the selection on focus-in.
        e->installEventFilter(this);
        return e;
    };
    txtŞifre = kutu("txtŞifre");
    txtŞifreTekrar = kutu("txtŞifreTekrar");
    txtŞifre->setToolTip(QStringLiteral("Şifre"));   // as the captions painted above the boxes
    txtŞifreTekrar->setToolTip(QStringLiteral("Şifre (yeniden)"));

    lblGiriş = new velnora::widgets::clsButton(this);
    lblGiriş->setObjectName(QStringLiteral("lblGiriş"));
    lblÇıkış = new velnora::widgets::clsButton(this);
    lblÇıkış->setObjectName(QStringLiteral("lblÇıkış"));
    connect(lblGiriş, &velnora::widgets::clsButton::clicked, this, [this] { lblGirişClick(); });
    connect(lblÇıkış, &velnora::widgets::clsButton::clicked, this, [this] { lblÇıkışClick(); });
    // A null screen area makes aç lay out the window and build its faces without moving or showing
    // it.
    aç(Görünüm::Şifrele, QRect(), 96.0);
    hide();
}

QPoint frmBŞifre::konum(const QRect& ekran, const QSize& pencere, double dpiY) {
    // 230 twips at 1440 twips per inch. Example: at 96 dpi, qRound(15.33) = 15 pixels. An area of
    // (0,0,1920,1080) and a 360×246 window give x = 780 and y = 417 − 15 = 402.
    const int yukarı = qRound(230 * dpiY / 1440.0);
    return {ekran.x() + (ekran.width() - pencere.width()) / 2,
            ekran.y() + (ekran.height() - pencere.height()) / 2 - yukarı};
}

void frmBŞifre::aç(Görünüm g, const QRect& ekran, double dpiY) {
    görünüm_ = g;
    // Only Çöz has one box; both locking looks take two.
    const bool iki = g != Görünüm::Çöz;   // a new password is typed twice
    setFixedSize(kGenişlik, iki ? kİkiKutuYüksekliği : kYükseklik);
    velnora::widgets::bakışPaleti(this);
    // On the boxes only: a style sheet on the window would take the buttons' palette.
    for (QLineEdit* e : {txtŞifre, txtŞifreTekrar}) e->setStyleSheet(velnora::widgets::kutuBiçimi());
    // Both pictures are built again after setFixedSize, so switching between one and two boxes
    // never paints a picture of the old height.
    pic1->setPixmap(resim(false, height()));
    pic2->setPixmap(resim(true, height()));
    txtŞifre->setGeometry(kSol, kKutuÜst, kGenişlik - 2 * kSol, 30);
    txtŞifreTekrar->setGeometry(kSol, kKutuÜst + kKutuAralığı, kGenişlik - 2 * kSol, 30);
    // A hidden repeat box keeps its geometry; only its visibility changes.
    txtŞifreTekrar->setVisible(iki);
    const int düğmeÜst = height() - 50;
    lblÇıkış->setGeometry(kSol, düğmeÜst, 110, 32);
    lblGiriş->setGeometry(kGenişlik - kSol - 110, düğmeÜst, 110, 32);
    // Clears any text left from an earlier showing.
    kutularıTemizle();
    // The position uses size(), so it is worked out after setFixedSize.
    if (!ekran.isNull()) move(konum(ekran, size(), dpiY));
    // The faces copy the background under them: build them on the look in force.
    lblGiriş->InitButton(g == Görünüm::Çöz ? QStringLiteral("Çöz") : QStringLiteral("Şifrele"));
    lblÇıkış->InitButton(QStringLiteral("Vazgeç"));
    update();
    // A null area stops here, as in the constructor's call: laid out but never shown.
    if (ekran.isNull()) return;
    // The tab order is set once the repeat box's visibility is final.
    velnora::widgets::KlavyeDüzeniniKur(this);
    show();
    raise();
    activateWindow();
    txtŞifre->setFocus();
}

void frmBŞifre::kutularıTemizle() {
    txtŞifre->clear();
    txtŞifreTekrar->clear();
}

void frmBŞifre::lblGirişClick() {
    // An empty first box does nothing and shows no message. For Çöz the repeat box is never
    // compared.
    if (txtŞifre->text().isEmpty()) return;
    if (görünüm_ != Görünüm::Çöz && !velnora::cipher::ui::şifrelerTutuyor(this, txtŞifre, txtŞifreTekrar)) return;
    // The password is copied out before the boxes are cleared and the window hidden. girildi
    // therefore runs with the window hidden and its boxes empty.
    const velnora::cipher::SilinenMetin parola(txtŞifre->text());
    kutularıTemizle();
    hide();
    if (bağlantı.girildi) bağlantı.girildi(*parola);
}

void frmBŞifre::lblÇıkışClick() {
    // The boxes are emptied and the window hidden before vazgeçildi runs.
    kutularıTemizle();
    hide();
    if (bağlantı.vazgeçildi) bağlantı.vazgeçildi();
}

void frmBŞifre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // pic2 (open padlock) is shown for Çöz; pic1 (closed) for both locking looks.
    p.drawPixmap(0, 0, (görünüm_ == Görünüm::Çöz ? pic2 : pic1)->pixmap());
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(12);
    p.setFont(f);
    const QColor yazı = palette().color(QPalette::WindowText);
    p.setPen(yazı);
    const QString başlık = görünüm_ == Görünüm::Çöz        ? QStringLiteral("Şiirin Şifresini Çöz")
                           : görünüm_ == Görünüm::Şifrele ? QStringLiteral("Şiiri Şifrele")
                                                          : QStringLiteral("Şairin Şiirlerini Şifrele");
    p.drawText(QRect(0, 62, width(), 22), Qt::AlignCenter, başlık);
    QFont k = font();
    k.setPointSizeF(8.5);
    p.setFont(k);
    // Captions sit 5 pixels above each box; the repeat caption is drawn only while its box is
    // visible.
    p.drawText(QPoint(kSol + 2, txtŞifre->y() - 5), QStringLiteral("Şifre"));
    if (txtŞifreTekrar->isVisible())
        p.drawText(QPoint(kSol + 2, txtŞifreTekrar->y() - 5), QStringLiteral("Şifre (yeniden)"));
}

void frmBŞifre::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        lblÇıkışClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With two boxes, Enter in the first moves on to the second.
        if (txtŞifreTekrar->isVisible() && txtŞifre->hasFocus() && txtŞifreTekrar->text().isEmpty()) {
            txtŞifreTekrar->setFocus();
            return;
        }
        // In every other case Enter carries out, which checks the two boxes against each other
        // when two are shown.
        lblGirişClick();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void frmBŞifre::enterEvent(QEnterEvent* e) {
    // The focus moves only when neither box has it, so entering the window never pulls the focus
    // out of the second box.
    if (!txtŞifre->hasFocus() && !txtŞifreTekrar->hasFocus()) txtŞifre->setFocus();
    QWidget::enterEvent(e);
}

void frmBŞifre::mousePressEvent(QMouseEvent* e) {
    // No frame: the window is dragged by its background.
    if (e->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    QWidget::mousePressEvent(e);
}

bool frmBŞifre::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the caret.
        if (auto* kutu = qobject_cast<QLineEdit*>(nesne)) QTimer::singleShot(0, kutu, [kutu] { kutu->selectAll(); });
    }
    return QWidget::eventFilter(nesne, olay);
}
