#include "cipher/ui/AccountForm.h"

#include "widgets/ClickLabel.h"
#include "widgets/WindowHelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

using velnora::cipher::ui::HesapPenceresi;
using velnora::widgets::TıklananEtiket;

namespace {

constexpr int kGenişlik = 420;
constexpr int kYükseklik = 270;
constexpr int kSol = 50;
constexpr int kKutuGenişliği = kGenişlik - 2 * kSol;

const QColor kAltın(0xd9, 0xb2, 0x6a);
const QColor kAçık(0xf1, 0xe6, 0xd2);

const char* const kGörünüm = R"(
QLineEdit {
    background: rgba(255, 255, 255, 20); color: #f4ead8;
    border: none; border-bottom: 1px solid #b8924f; padding: 3px 8px; font-size: 11pt;
    selection-background-color: #c9a45c; selection-color: #2a1429;
    lineedit-password-character: 42;
}
QLineEdit:focus { background: rgba(255, 255, 255, 36); border-bottom: 2px solid #e6c27a; }
QLabel[dugme="true"] {
    color: #ecc97f; font-size: 10pt; font-weight: bold; padding: 4px 18px;
    border: 1px solid #b8924f; border-radius: 3px; background: rgba(0, 0, 0, 40);
}
QLabel[dugme="true"]:hover { background: rgba(217, 178, 106, 60); color: #fff3d6; }
QLabel[dugme="true"]:disabled { color: #7a6470; border-color: #54404c; background: transparent; }
)";

}  // namespace

HesapPenceresi::HesapPenceresi(const QString& nesneAdı, const Yazılar& yazılar)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), yazılar_(yazılar) {
    setObjectName(nesneAdı);
    setWindowTitle(QStringLiteral("Velnora"));
    setFixedSize(kGenişlik, kYükseklik);
    setStyleSheet(QString::fromUtf8(kGörünüm));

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

    lblÇıkış = new TıklananEtiket(yazılar.çıkış, this);
    lblÇıkış->setObjectName(QStringLiteral("lblÇıkış"));
    lblGiriş = new TıklananEtiket(yazılar.giriş, this);
    lblGiriş->setObjectName(QStringLiteral("lblGiriş"));
    for (TıklananEtiket* l : {lblÇıkış, lblGiriş}) {
        l->setProperty("dugme", true);
        l->setAttribute(Qt::WA_Hover);
        l->setCursor(Qt::PointingHandCursor);
        l->setAlignment(Qt::AlignCenter);
        l->adjustSize();
    }
    const int düğmeÜst = kYükseklik - 44;
    lblÇıkış->move(kSol, düğmeÜst);
    lblGiriş->move(kGenişlik - kSol - lblGiriş->width(), düğmeÜst);

    connect(txtKullanıcı, &QLineEdit::returnPressed, this, [this] {
        txtŞifre->setFocus();
        txtŞifre->selectAll();
    });
    connect(txtŞifre, &QLineEdit::returnPressed, this, [this] { şifredeEnter(); });
}

void HesapPenceresi::kutularıTemizle() {
    txtKullanıcı->clear();
    txtŞifre->clear();
}

void HesapPenceresi::efektleGöster() {
    velnora::widgets::PencereEfektiOynat(this, 1, 8, 20);
    raise();
    activateWindow();
    txtKullanıcı->setFocus();
}

void HesapPenceresi::efektleGizle() { velnora::widgets::PencereEfektiOynat(this, 0, 8, 20); }

void HesapPenceresi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fon(0, 0, 0, height());
    fon.setColorAt(0, QColor(0x4a, 0x22, 0x44));
    fon.setColorAt(1, QColor(0x1c, 0x0d, 0x22));
    p.fillRect(rect(), fon);

    // A thin gilt frame with a small diamond at the middle of the top edge.
    p.setPen(QPen(kAltın, 1));
    p.drawRect(QRectF(rect()).adjusted(6.5, 6.5, -7.5, -7.5));
    p.setBrush(kAltın);
    const QPointF ş(width() / 2.0, 6.5);
    p.drawPolygon(QPolygonF({ş + QPointF(-6, 0), ş + QPointF(0, -4), ş + QPointF(6, 0), ş + QPointF(0, 4)}));
    p.setBrush(Qt::NoBrush);

    QFont başlık(QStringLiteral("DejaVu Serif"));
    başlık.setPointSizeF(24);
    başlık.setLetterSpacing(QFont::PercentageSpacing, 110);
    p.setFont(başlık);
    p.setPen(kAltın);
    p.drawText(QRect(0, 18, width(), 44), Qt::AlignCenter, QStringLiteral("Velnora"));

    QFont alt = font();
    alt.setItalic(true);
    alt.setPointSizeF(10);
    p.setFont(alt);
    p.setPen(kAçık);
    p.drawText(QRect(0, 60, width(), 20), Qt::AlignCenter, yazılar_.altBaşlık);

    p.setPen(QPen(QColor(0xd9, 0xb2, 0x6a, 110), 1));
    p.drawLine(QPointF(width() / 2.0 - 70, 88.5), QPointF(width() / 2.0 + 70, 88.5));

    QFont etiket = font();
    etiket.setPointSizeF(9);
    p.setFont(etiket);
    p.setPen(QColor(0xcf, 0xbf, 0xa8));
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
