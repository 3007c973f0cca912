// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Effects.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace velnora::widgets {

namespace {

// State shared by every call. running guards against a second effect starting while pause() runs
// the event loop.
bool enabled = true;
bool pauses = true;
bool running = false;

EffectFrameHook& frameHook() {
    static EffectFrameHook hook;
    return hook;
}

int rnd(double v) { return int(std::nearbyint(v)); }

// A rectangle from two corners in any order, right and bottom excluded.
QRegion box(double x1, double y1, double x2, double y2) {
    // Each corner is rounded first and the box is then normalised, so callers may pass corners in
    // either order, as cases 6 and 7 do.
    const int a = rnd(x1), b = rnd(y1), c = rnd(x2), d = rnd(y2);
    return QRegion(std::min(a, c), std::min(b, d), std::abs(c - a), std::abs(d - b));
}

QRegion centred(int W, int H, double w, double h) { return box((W - w) / 2, (H - h) / 2, (W + w) / 2, (H + h) / 2); }

// An empty mask would mean "no mask" to Qt; this one shows nothing.
const QRegion nothing(-2, -2, 1, 1);

void pause(int ms) {
    // Pending events run even when pauses are off, so each frame's repaint and input still get
    // through.
    QCoreApplication::processEvents();
    if (!pauses || ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

// The strip effects need only half the steps: n = 20 ends at frame 10.
int EfektSonKare(int efekt, int n) { return efekt == 13 || efekt == 14 ? rnd(n / 2.0) : n; }

QRegion EfektKaresi(int efekt, int kip, int W, int H, int n, int i) {
    if (n <= 0) return {};
    const bool open = kip == 1;
    // dx and dy are the pixels gained per frame. For W = 100 and n = 20, frame 5 is 25 pixels in.
    const double dx = double(W) / n, dy = double(H) / n;
    const double x = i * dx, y = i * dy;
    QRegion r;
    switch (efekt) {
    case 1: r = box(0, 0, x, H); break;
    case 2: r = box(W - x, 0, W, H); break;
    case 3: r = box(0, 0, W, y); break;
    case 4: r = box(0, H - y, W, H); break;
    case 5: return open ? box(0, 0, x, y) : box(0, 0, W - x, H - y);
    case 6: return open ? box(0, H, x, H - y) : box(0, H, W - x, y);
    case 7: return open ? box(W - x, y, W, 0) : box(x, H - y, W, 0);
    case 8: return open ? box(W - x, H - y, W, H) : box(x, y, W, H);
    // With W = 100, n = 20, i = 5 and open, g = 75, giving box(37.5, 0, 62.5, H). That rounds to
    // 38..62, a band 24 pixels wide.
    case 9: {
        const double g = open ? W - x : x;
        return box(g / 2, 0, W - g / 2, H);
    }
    case 10: {
        const double g = open ? y : H - y;
        return box(0, H / 2.0 - g / 2, W, H / 2.0 + g / 2);
    }
    case 11: return open ? centred(W, H, x, y) : centred(W, H, W - x, H - y);
    case 12: {
        const double s = W >= H ? x : y;
        // once the shorter side is used up the closing square is gone: it does not come back turned over
        return open ? centred(W, H, s, s) : centred(W, H, std::max(0.0, W - s), std::max(0.0, H - s));
    }
    case 13:
    case 14: {
        const int k = EfektSonKare(efekt, n);
        // Strips start every k pixels and are i pixels thick. For H = 100 and n = 20, dy = 5 gives
        // 10 strips at 0, 10, 20 and so on, which cover everything when i reaches k = 10.
        const int strips = rnd(2 * (efekt == 13 ? dy : dx));
        for (int j = 0; j <= strips; ++j)
            r += efekt == 13 ? box(0, k * j, W, i + k * j) : box(k * j, 0, i + k * j, H);
        break;
    }
    default: return {};
    }
    // the edge effects close by eating the window away from the same side
    return open ? r : QRegion(0, 0, W, H).xored(r);
}

// The size is read before show(). Every frame is computed from it, so a resize during the effect
// is not followed.
bool PencereEfekti(QWidget* hedef, int kip, int efekt, int süre, int /*birim*/, int basamak) {
    if (!hedef || running) return false;
    if (!enabled || efekt < 1 || efekt > 14) {
        hedef->show();
        return true;
    }
    running = true;
    // Events run between frames and may delete the target; QPointer lets the loop notice and stop
    // touching it.
    QPointer<QWidget> target = hedef;
    const int W = hedef->width(), H = hedef->height();
    hedef->show();
    bool ok = basamak > 0;
    for (int i = 0; ok && i <= EfektSonKare(efekt, basamak); ++i) {
        const QRegion frame = EfektKaresi(efekt, kip, W, H, basamak, i);
        target->setMask(frame.isEmpty() ? nothing : frame);
        target->repaint();
        if (frameHook()) frameHook()(target, frame);
        pause(süre);
        ok = !target.isNull();
    }
    running = false;
    // If the target was deleted, the function returns without touching it again.
    if (!ok) return false;
    // A closing hides the widget before clearing the mask, so its full area never flashes up.
    if (kip != 1) target->hide();
    target->clearMask();
    return true;
}

QString EfektAdı(int efekt) {
    static const char* names[] = {"Soldan",     "Sağdan",     "Üstten",          "Alttan",
                                  "Sol Üst",    "Sol Alt",    "Sağ Üst",         "Sağ Alt",
                                  "Dışa Yatay", "Dışa Dikey", "Dışa Genişleyen", "Yatay Genişleyen",
                                  "Yatay Şerit", "Dikey Şerit"};
    // Valid numbers index names at efekt - 1; anything else gives an empty string.
    return efekt >= 1 && efekt <= 14 ? QString::fromUtf8(names[efekt - 1]) : QString();
}

void setEffectsEnabled(bool on) { enabled = on; }
bool effectsEnabled() { return enabled; }
void setEffectPauses(bool on) { pauses = on; }
bool effectRunning() { return running; }
// Passing an empty function turns the hook off, because the call site tests it first.
void setEffectFrameHook(EffectFrameHook hook) { frameHook() = std::move(hook); }

}  // namespace velnora::widgets
