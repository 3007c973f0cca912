// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Button.h"

#include "widgets/Backdrop.h"
#include "widgets/ButtonTables.h"
#include "widgets/Colours.h"
#include "widgets/KeyboardFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace velnora::widgets {

namespace {

int rnd(double v) { return int(std::nearbyint(v)); }

// The rounded window region of a w+1 by h+1 box (w, h are the last pixel's coordinates).
QRegion roundedRegion(int w, int h, int k) {
    auto box = [](int x1, int y1, int x2, int y2) {   // corners in any order, right/bottom excluded
        return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
    };
    if (w == h) return QRegion(box(0, 0, w + 1, h + 1), QRegion::Ellipse);
    const int d = 2 * k + 1;
    QRegion r(box(0, 0, d, d), QRegion::Ellipse);
    r += QRegion(box(w + 1, h + 1, w - d, h - d), QRegion::Ellipse);
    r += QRegion(box(0, h + 1, d, h - d), QRegion::Ellipse);
    r += QRegion(box(w + 1, 0, w - d, d), QRegion::Ellipse);
    r += box(0, k + 1, w + 1, h - k);
    r += box(k + 1, 0, w - k, h + 1);
    return r & QRect(0, 0, w + 1, h + 1);
}

// Paints one face pixel by pixel in device pixels. "own" is the box's pixel
// (the shifted background copy, or the box colour), "under" the container's
// pixel at the same place.
class FacePainter {
public:
    FacePainter(QImage& face, const QImage& own, const QImage& under, double level, int edge, int radius,
                bool pressed)
        : img_(face), own_(own), under_(under), w_(face.width() - 1), h_(face.height() - 1), L_(level),
          E_(edge), R_(radius), lightFirst_(!pressed) {}

    // Every pixel is shaded by its distance d from the outer edge (d = 0 is the
    // outermost ring or column, d = E the inner one, shaded fully) with the
    // mix towards the background f = 1 - d/E. In the corners d comes from the
    // ring the pixel lies on and the side from its angle (91..179 degrees).
    void rounded() {
        const int k = R_ + E_;
        for (int y = 0; y <= h_; ++y) {
            const int zy = y < k ? -1 : y > h_ - k ? 1 : 0;
            for (int x = 0; x <= w_; ++x) {
                const int zx = x < k ? -1 : x > w_ - k ? 1 : 0;
                if (zx && zy) corner(x, y, zx, zy);
                else if (zx) band(x, y, zx < 0 ? x : w_ - x, (zx < 0) == lightFirst_);
                else if (zy) band(x, y, zy < 0 ? y : h_ - y, (zy < 0) == lightFirst_);
            }
        }
    }

    void flat() {
        const int E = E_;
        for (int j = 0; j <= E; ++j) {   // left, then top, mitred
            const double f = 1.0 - double(j) / E;
            for (int y = j; y <= h_ - j; ++y) put(j, y, f * L_, f, lightFirst_);
            if (j == E) for (int y = E; y <= h_ - E; ++y) put(E, y, L_, 0, lightFirst_);
        }
        for (int j = 0; j <= E; ++j) {
            const double f = 1.0 - double(j) / E;
            for (int x = j; x <= w_ - j; ++x) put(x, j, f * L_, f, lightFirst_);
            if (j == E) for (int x = E; x <= w_ - E; ++x) put(x, E, L_, 0, lightFirst_);
        }
        for (int c = w_ - E; c <= w_; ++c) {   // right, then bottom
            const double f = double(c - (w_ - E)) / E;
            for (int y = w_ - c; y <= h_ + c - w_; ++y) put(c, y, f * L_, f, !lightFirst_);
        }
        for (int y = E; y <= h_ - E; ++y) put(w_ - E, y, L_, 0, !lightFirst_);
        for (int r = h_ - E; r <= h_; ++r) {
            const double f = double(r - (h_ - E)) / E;
            for (int x = h_ - r; x <= w_ + r - h_; ++x) put(x, r, f * L_, f, !lightFirst_);
        }
        for (int x = E; x <= w_ - E; ++x) put(x, h_ - E, L_, 0, !lightFirst_);
    }

private:
    // shade the box pixel at (x, y) by amount, then mix with the container pixel by f
    void put(int x, int y, double amount, double f, bool light) {
        if (x < 0 || y < 0 || x > w_ || y > h_) return;
        const QRgb p = own_.pixel(x, y);
        const QRgb shaded = light ? Aydınlat(p, amount) : Karart(p, amount);
        img_.setPixel(x, y, RenkKarıştır(shaded, under_.pixel(x, y), f));
    }

    void band(int x, int y, int d, bool light) {
        if (d > E_) return;
        const double f = 1.0 - double(d) / E_;
        put(x, y, d == E_ ? L_ : f * L_, f, light);
    }

    void corner(int x, int y, int zx, int zy) {
        const int k = R_ + E_;
        const int cx = zx < 0 ? k : w_ - k, cy = zy < 0 ? k : h_ - k;
        const int r = rnd(std::hypot(x - cx, y - cy));
        if (r < R_) return;
        if (r > k) {   // outside the outermost ring: the background shows
            img_.setPixel(x, y, under_.pixel(x, y));
            return;
        }
        const int ring = r - R_;
        const double f = double(ring) / E_;
        if (zx == zy) {   // top left and bottom right: one side only
            put(x, y, ring == 0 ? L_ : f * L_, f, (zx < 0) == lightFirst_);
            return;
        }
        // top right and bottom left turn from light to dark across the diagonal
        const int sx = zx < 0 ? 1 : -1, sy = zy < 0 ? -1 : 1;
        const double deg = std::atan2(double(y - cy) * sy, double(x - cx) * sx) * 180.0 / std::numbers::pi;
        const int a = std::clamp(rnd(deg), 91, 179);
        const double v = a <= 135 ? (a - 91) / 45.0 : (179 - a) / 45.0;
        const bool lightHalf = zy < 0 ? a <= 134 : a >= 136;
        put(x, y, ring == 0 ? (1 - v) * L_ : (f - v) * L_, f, lightHalf == lightFirst_);
    }

    QImage& img_;
    const QImage& own_;
    const QImage& under_;
    int w_, h_;
    double L_;
    int E_, R_;
    bool lightFirst_;
};

}  // namespace

clsButton::clsButton(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

clsButton::~clsButton() {
    if (held_) qApp->removeEventFilter(this);
}

void clsButton::InitButton(const QString& caption, const DüğmeBiçimi& style) {
    InitButton(caption, style.yuvarlak, style.seviye, style.kenar, style.yarıçap, style.saydam);
}

void clsButton::InitButton(const QString& caption, bool rounded, float level, int edge, int radius,
                           bool clear) {
    caption_ = caption;
    const int wl = width() - 1, hl = height() - 1;
    if (wl < 0 || hl < 0) return;
    if (rounded) setMask(roundedRegion(wl, hl, radius + edge));
    else clearMask();

    // Faces are painted in device pixels, with the bevel scaled alike, so they
    // stay crisp on a high-density screen.
    const qreal dpr = devicePixelRatioF();
    int E = std::max(1, rnd(edge * dpr));
    int R = rounded ? std::max(0, rnd(radius * dpr)) : 0;
    const QSize px(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    // A box too small for its bevel gets the same bevel shrunk to fit, so the
    // rings stay whole (the window region keeps the given radius).
    const int room = (std::min(px.width(), px.height()) - 1) / 2;
    if (R + E > room) {
        const int k = std::max(1, room);
        E = std::clamp(rnd(double(E) * k / (R + E)), 1, k);
        R = rounded ? k - E : 0;
    }
    const QRect here = geometry();
    const QImage around = backdrop(this, here.adjusted(-1, -1, 1, 1), dpr);
    const int one = int(std::lround(dpr));
    const QImage under = around.copy(QRect(QPoint(one, one), px)).convertToFormat(QImage::Format_RGB32);
    const QColor boxColour = palette().color(backgroundRole());
    const QColor textColour = palette().color(foregroundRole());

    QFont captionFont = font();
    captionFont.setPixelSize(std::clamp(height() - 2, 7, 13));   // small parts keep their caption inside
    captionFont.setBold(true);

    auto build = [&](bool pressed) {
        QImage own(px, QImage::Format_RGB32);
        if (clear) own = around.copy(QRect(pressed ? QPoint(0, 0) : QPoint(2 * one, 2 * one), px))
                             .convertToFormat(QImage::Format_RGB32);
        else own.fill(boxColour);
        QImage face = own;
        FacePainter painter(face, own, under, level, E, R, pressed);
        if (rounded) painter.rounded();
        else painter.flat();

        face.setDevicePixelRatio(dpr);
        const QColor glow = QColor::fromRgb(Aydınlat(face.pixel(face.width() / 2, face.height() / 2), 0.4));
        const int at = pressed ? 1 : -1;
        QPainter p(&face);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(captionFont);
        const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
        p.setPen(glow);
        p.drawText(QRect(at + 2, at + 2, wl + 1, hl + 1), flags, caption);
        p.setPen(textColour);
        p.drawText(QRect(at, at, wl + 1, hl + 1), flags, caption);
        p.end();
        return QPixmap::fromImage(face);
    };
    down_ = build(true);
    up_ = build(false);
    update();
}

void clsButton::ClsUP(QRgb colour) {
    up_.fill(QColor::fromRgb(colour));
    update();
}

void clsButton::ClsDOWN(QRgb colour) {
    down_.fill(QColor::fromRgb(colour));
    update();
}

void clsButton::TriggerButton() {
    if (!held_) qApp->installEventFilter(this);
    held_ = true;
    repaint();
}

void clsButton::endHold() {
    if (!held_) return;
    held_ = false;
    qApp->removeEventFilter(this);
    repaint();
}

bool clsButton::eventFilter(QObject* watched, QEvent* event) {
    // the hold ends with the release of the left button, wherever it happens
    if (held_ && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)) {
        if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) endHold();
    }
    return QWidget::eventFilter(watched, event);
}

void clsButton::paintEvent(QPaintEvent*) {
    const QPixmap& face = held_ ? down_ : up_;
    if (face.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), face);
    if (hasFocus()) OdakÇerçevesiÇiz(p, rect(), palette().color(foregroundRole()));
}

void clsButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (pressFace_) TriggerButton();
    emit pressed();
}

void clsButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    endHold();
    emit released();
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void clsButton::keyPressEvent(QKeyEvent* e) {
    if (BasmaTuşuMu(e)) click();
    else QWidget::keyPressEvent(e);
}

void clsButton::click() {
    // A key press is a whole click: the menus and spinners that open on
    // pressed() open, and the buttons that act on clicked() act.
    emit pressed();
    emit released();
    emit clicked();
}

}  // namespace velnora::widgets
