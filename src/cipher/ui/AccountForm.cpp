#include "cipher/ui/AccountForm.h"

#include "widgets/Look.h"
#include "widgets/WindowHelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

using velnora::cipher::ui::HesapPenceresi;
using velnora::cipher::ui::TıklanırDüğme;

namespace {

constexpr int kGenişlik = 420;
constexpr int kYükseklik = 270;
constexpr int kSol = 50;
constexpr int kKutuGenişliği = kGenişlik - 2 * kSol;

}  // namespace

TıklanırDüğme::TıklanırDüğme(const QString& ad, const QString& yazı, QWidget* üst)
    : clsButton(üst), yazı_(yazı) {
    setObjectName(ad);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(110, 32);
    connect(this, &clsButton::clicked, this, [this] {
        if (tıklandı) tıklandı();
    });
}

void TıklanırDüğme::yüzleriKur() { InitButton(yazı_); }

void TıklanırDüğme::changeEvent(QEvent* e) {
    clsButton::changeEvent(e);
    // A disabled button shows its caption dimmed (the palette's disabled text).
    if (e->type() == QEvent::EnabledChange && !hdcUP().isNull()) yüzleriKur();
}

HesapPenceresi::HesapPenceresi(const QString& nesneAdı, const Yazılar& yazılar)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), yazılar_(yazılar) {
    setObjectName(nesneAdı);
    setWindowTitle(QStringLiteral("Velnora"));
    setFixedSize(kGenişlik, kYükseklik);

    auto kutu = [this](const QString& ad, int üst) {
        auto* e = new QLineEdit(this);
        e->setObjectName(ad);
        e->setGeometry(kSol, üst, kKutuGenişliği, 30);
        return e;
    };
    txtKullanıcı = kutu(QStringLiteral("txtKullanıcı"), 124);
    txtŞifre = kutu(QStringLiteral("txtŞifre"), 182);
    txtŞifre->setEchoMode(QLineEdit::Password);
    txtKullanıcı->setToolTip(yazılar.ad);   // the captions painted above the boxes
    txtŞifre->setToolTip(yazılar.şifre);

    lblÇıkış = new TıklanırDüğme(QStringLiteral("lblÇıkış"), yazılar.çıkış, this);
    lblGiriş = new TıklanırDüğme(QStringLiteral("lblGiriş"), yazılar.giriş, this);
    const int düğmeÜst = kYükseklik - 50;
    lblÇıkış->move(kSol, düğmeÜst);
    lblGiriş->move(kGenişlik - kSol - lblGiriş->width(), düğmeÜst);

    connect(txtKullanıcı, &QLineEdit::returnPressed, this, [this] {
        txtŞifre->setFocus();
        txtŞifre->selectAll();
    });
    connect(txtŞifre, &QLineEdit::returnPressed, this, [this] { şifredeEnter(); });
    bakışıUygula();
}

void HesapPenceresi::kutularıTemizle() {
    txtKullanıcı->clear();
    txtŞifre->clear();
}

void HesapPenceresi::bakışıUygula() {
    velnora::widgets::bakışPaleti(this);
    QPalette p = palette();
    QColor sönük = p.color(QPalette::WindowText);
    sönük.setAlpha(110);
    p.setColor(QPalette::Disabled, QPalette::WindowText, sönük);
    setPalette(p);
    // On the boxes only: a style sheet on the window would take the buttons' palette.
    for (QLineEdit* e : {txtKullanıcı, txtŞifre}) e->setStyleSheet(velnora::widgets::kutuBiçimi());
    for (TıklanırDüğme* d : {lblGiriş, lblÇıkış}) d->yüzleriKur();
    update();
}

void HesapPenceresi::efektleGöster() {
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
    p.drawLine(QPointF(width() / 2.0 - 70, 88.5), QPointF(width() / 2.0 + 70, 88.5));

    QFont etiket = font();
    etiket.setPointSizeF(9);
    p.setFont(etiket);
    p.setPen(yazı);
    p.drawText(QPoint(kSol + 2, txtKullanıcı->y() - 6), yazılar_.ad);
    p.drawText(QPoint(kSol + 2, txtŞifre->y() - 6), yazılar_.şifre);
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
    if (e->key() == Qt::Key_Escape) {
        escBasıldı();
        return;
    }
    QWidget::keyPressEvent(e);
}
