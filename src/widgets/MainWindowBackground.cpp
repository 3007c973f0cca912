// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MainWindowBackground.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace velnora::widgets {
namespace {

// These two colours are written into the key pixels below the visible rows, so varsayılanFonRengi
// and varsayılanYazıRengi read back exactly these values.
const QColor kKağıt(246, 241, 228);
const QColor kMürekkep(52, 38, 30);
constexpr int kGenişlik = 800;
constexpr int kYükseklik = 600;
// Only the top 571 rows are shown. Texture, fibres and frame are drawn within them, and the rows
// below carry the colour key.
constexpr int kGörünenYükseklik = 571;

// Paper: the base colour with a fine grain and a soft darkening towards the
// edges, computed per pixel so it stays smooth on any screen.
void kağıtDokusu(QImage& r) {
    QRandomGenerator üreteç(1971);  // fixed: the same picture on every run
    const double cx = kGenişlik / 2.0, cy = kGörünenYükseklik / 2.0;
    for (int y = 0; y < kGörünenYükseklik; ++y) {
        auto* satır = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < kGenişlik; ++x) {
            const double dx = (x - cx) / cx, dy = (y - cy) / cy;
            // dx and dy run from -1 to 1 out from the centre. At the centre kenar is 0, and at a
            // corner (dx²+dy²)/2 is 1, so kenar is 1. Midway along a side edge (dx=1, dy=0) gives
            // 0.5^1.6, about 0.33.
            const double kenar = std::pow(std::min(1.0, (dx * dx + dy * dy) / 2.0), 1.6);
            // The grain term is bounded(7)-3, that is -3..3, times 0.8: at most ±2.4 on top of up
            // to 14 for the edge.
            const double koyu = 14.0 * kenar + (üreteç.bounded(7) - 3) * 0.8;
            auto kanal = [&](int c, double oran) { return std::clamp(int(std::lround(c - koyu * oran)), 0, 255); };
            // Blue darkens 1.5 times and green 1.15 times as much as red, so the edges turn
            // warmer. At a corner, red drops by about 14 and blue by about 21, clamped to 0..255.
            satır[x] = qRgb(kanal(kKağıt.red(), 1.0), kanal(kKağıt.green(), 1.15), kanal(kKağıt.blue(), 1.5));
        }
    }
}

// A few long, faint fibres, as in laid paper.
void lifler(QPainter& g) {
    QRandomGenerator üreteç(7);
    for (int i = 0; i < 140; ++i) {
        const QPointF a(üreteç.bounded(kGenişlik), üreteç.bounded(kGörünenYükseklik));
        // The angle is -20..19 degrees from horizontal, the length 8..33 pixels and the alpha
        // 10..19. The fixed seed gives the same fibres every time.
        const double açı = (üreteç.bounded(40) - 20) * M_PI / 180.0;
        const double boy = 8 + üreteç.bounded(26);
        g.setPen(QPen(QColor(150, 120, 80, 10 + üreteç.bounded(10)), 0.7));
        g.drawLine(a, a + QPointF(std::cos(açı) * boy, std::sin(açı) * boy));
    }
}

void çerçeve(QPainter& g) {
    // Antialiasing is off here so the half-pixel rectangles stay one crisp pixel wide.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(QColor(150, 122, 92, 150), 1));
    g.drawRect(QRectF(3.5, 3.5, kGenişlik - 8, kGörünenYükseklik - 8));
    g.setPen(QPen(QColor(150, 122, 92, 70), 1));
    g.drawRect(QRectF(6.5, 6.5, kGenişlik - 14, kGörünenYükseklik - 14));
    // The gutter between the lists and the poem, and a hairline under the header.
    QLinearGradient oluk(240, 0, 252, 0);
    oluk.setColorAt(0, QColor(120, 90, 60, 0));
    oluk.setColorAt(0.5, QColor(120, 90, 60, 22));
    oluk.setColorAt(1, QColor(120, 90, 60, 0));
    // The gradient runs across x 240..252 from transparent to alpha 22 in the middle and back,
    // which gives a soft vertical band.
    g.fillRect(QRectF(240, 12, 12, kGörünenYükseklik - 24), oluk);
    QLinearGradient çizgi(256, 0, 790, 0);
    çizgi.setColorAt(0, QColor(140, 110, 80, 90));
    çizgi.setColorAt(1, QColor(140, 110, 80, 0));
    // The hairline lies at y 69 from x 256 and fades to the right. It sits just above the middle
    // that Look.cpp crops (kOrta starts at y 72).
    g.fillRect(QRectF(256, 69, 534, 1), çizgi);
}

QImage resMaskÇiz() {
    QImage r(kGenişlik, kYükseklik, QImage::Format_RGB32);
    r.fill(kKağıt);
    kağıtDokusu(r);
    QPainter g(&r);
    g.setRenderHint(QPainter::Antialiasing);
    lifler(g);
    çerçeve(g);
    // The colour key below the visible part: ink at the far left, paper beside it.
    g.fillRect(QRect(0, kGörünenYükseklik + 1, kGenişlik, kYükseklik - kGörünenYükseklik - 1), kKağıt);
    g.fillRect(QRect(0, kGörünenYükseklik + 1, 8, kYükseklik - kGörünenYükseklik - 1), kMürekkep);
    g.end();
    return r;
}

}  // namespace

QImage resMaskResmi() {
    // The picture is drawn only on the first call; later calls return the same stored image.
    static const QImage resim = resMaskÇiz();
    return resim;
}

QImage fonaBoya(const QImage& resim, QColor fon) {
    // A picture without the key pixel comes back unchanged, and so does one already in the target
    // colour.
    if (!resim.rect().contains(kFonRengiNoktası)) return resim;
    const QColor kendi = resim.pixelColor(kFonRengiNoktası);
    if (kendi.rgb() == fon.rgb()) return resim;
    // Each channel is scaled by target over own; max(…, 1) avoids dividing by zero. Example: paper
    // (246, 241, 228) to grey (200, 200, 200) gives ratios of about 0.813, 0.830 and 0.877, so a
    // red of 232 becomes about 189.
    auto oran = [](int hedef, int kaynak) { return double(hedef) / std::max(kaynak, 1); };
    const double r = oran(fon.red(), kendi.red()), g = oran(fon.green(), kendi.green()),
                 b = oran(fon.blue(), kendi.blue());
    // Converting to RGB32 lets the loop read and write one QRgb per pixel, whatever format the
    // input had.
    QImage out = resim.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* satır = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = satır[x];
            auto k = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
            satır[x] = qRgb(k(qRed(p) * r), k(qGreen(p) * g), k(qBlue(p) * b));
        }
    }
    return out;
}

// The defaults are read back from the key pixels of the built-in picture.
QColor varsayılanFonRengi() { return resMaskResmi().pixelColor(kFonRengiNoktası); }
QColor varsayılanYazıRengi() { return resMaskResmi().pixelColor(kYazıRengiNoktası); }

}  // namespace velnora::widgets
