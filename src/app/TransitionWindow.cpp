// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TransitionWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

using velnora::app::frmAç;

namespace {

// Twips per pixel; each design size here is divided by it.
constexpr int kTwipsPiksel = 15;
const QRect kÇubuk(14, 11, 222, 7);   // pic1 in a 250 × 29 window (3750 × 435 twips)

// The bar's two pictures: a sunken groove and the ink that fills it.
class Çubuk : public QWidget {
public:
    // Both bars start at the groove's place; the constructor then narrows the filled one.
    Çubuk(QWidget* üst, const char* ad, bool dolu) : QWidget(üst), dolu_(dolu) {
        setObjectName(QString::fromUtf8(ad));
        setGeometry(kÇubuk);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        // Inset by half a pixel so the antialiased 1-px outline falls on whole pixels; corners are
        // rounded by 3 px.
        yol.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        if (dolu_) {
            QLinearGradient r(0, 0, 0, height());
            r.setColorAt(0, QColor(122, 86, 58));
            r.setColorAt(1, QColor(78, 52, 36));
            g.fillPath(yol, r);
        } else {
            g.fillPath(yol, QColor(226, 216, 196));
            g.setPen(QColor(180, 160, 130));
            g.drawPath(yol);
        }
    }

private:
    bool dolu_;
};

}  // namespace

frmAç::frmAç(const QString& hedef, Adımlar adımlar)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      hedef_(hedef), adımlar_(std::move(adımlar)), genişlikTwips_(10) {
    setObjectName(QStringLiteral("frmAç"));
    setWindowTitle(QStringLiteral("Yükleniyor"));
    setAttribute(Qt::WA_DeleteOnClose);
    // 3750 × 435 twips is 250 × 29 px.
    setFixedSize(3750 / kTwipsPiksel, 435 / kTwipsPiksel);
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect e = ekran->availableGeometry();
        // Centred in the primary screen's free area: on 1920 × 1040 at (0, 0), the window goes to
        // (835, 505).
        move(e.x() + (e.width() - width()) / 2, e.y() + (e.height() - height()) / 2);
    }
    pic1 = new Çubuk(this, "pic1", false);
    pic2 = new Çubuk(this, "pic2", true);
    // The ink starts one pixel wide and grows in Timer1_Timer.
    pic2->setGeometry(pic1->x(), pic1->y(), 1, pic1->height());

    auto zamanlayıcı = [this](const char* ad) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromUtf8(ad));
        t->setInterval(1);
        return t;
    };
    Timer1 = zamanlayıcı("Timer1");
    TimerYaz = zamanlayıcı("TimerYaz");
    TimerHay = zamanlayıcı("TimerHay");
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(TimerYaz, &QTimer::timeout, this, [this] { yükleniyor(TimerYaz); });
    connect(TimerHay, &QTimer::timeout, this, [this] { yükleniyor(TimerHay); });
    // Only the target's loading timer starts. Timer1 runs only when one of them did, so any other
    // target shows an empty bar that never fills.
    if (hedef_ == QLatin1String("frmYaz")) TimerYaz->start();
    if (hedef_ == QLatin1String("frmHay")) TimerHay->start();
    if (TimerYaz->isActive() || TimerHay->isActive()) Timer1->start();
}

void frmAç::yükleniyor(QTimer* zamanlayıcı) {
    // One tick only. The loading may let events run (and Timer1 tick): it
    // counts as finished only once it has returned.
    zamanlayıcı->stop();
    // yükleniyor_ covers the hazırla call so closeEvent can refuse during it; yüklendi_ lets
    // Timer1_Timer hand over.
    yükleniyor_ = true;
    if (adımlar_.hazırla) adımlar_.hazırla();
    yükleniyor_ = false;
    yüklendi_ = true;
}

void frmAç::Timer1_Timer() {
    genişlikTwips_ += twipsAdımı;
    // The bar is capped at the groove's 222 px, so 3000 twips draw 200 px. It counts as full from
    // 222 × 15 = 3330 twips. It hands over only once loading is also done; until then Timer1 keeps
    // ticking with the bar full.
    pic2->resize(std::min(genişlikTwips_ / kTwipsPiksel, pic1->width()), pic2->height());
    const bool dolu = genişlikTwips_ >= pic1->width() * kTwipsPiksel;
    if (!dolu || !yüklendi_) return;
    Timer1->stop();
    // Set before göster and close, so closeEvent accepts without running vazgeç.
    teslimEdildi_ = true;
    if (adımlar_.göster) adımlar_.göster();
    hide();
    close();
}

void frmAç::closeEvent(QCloseEvent* e) {
    if (teslimEdildi_) {
        e->accept();
        return;
    }
    // Closed by the window system. While the loading runs it cannot be
    // stopped halfway: the window stays and hands over when it is done.
    if (yükleniyor_) {
        e->ignore();
        return;
    }
    // Reached when closed before loading began, or after it ended but before handing over. The
    // timers stop, the close is accepted, and vazgeç runs instead of göster.
    for (QTimer* t : {Timer1, TimerYaz, TimerHay}) t->stop();
    teslimEdildi_ = true;
    e->accept();
    if (adımlar_.vazgeç) adımlar_.vazgeç();
}

void frmAç::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), QColor(246, 241, 228));
    g.setPen(QColor(150, 122, 92));
    // An outer border, and a fainter one (alpha 90) 2 px inside it.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
    g.setPen(QColor(150, 122, 92, 90));
    g.drawRect(rect().adjusted(2, 2, -3, -3));
}
