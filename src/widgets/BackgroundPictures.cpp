// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BackgroundPictures.h"

#include "widgets/MainWindowBackground.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace velnora::widgets {

namespace {

// Rows 0 to 570 are the visible picture; the rows below hold the colour key.
constexpr int kEn = 800, kBoy = 600, kGörünen = 571;

// The colour key: background over the hidden rows, text colour at the far left.
void renkAnahtarı(QImage& r, QColor fon, QColor yazı) {
    QPainter g(&r);
    // Rows 572 to 599, 28 rows in all, take the background colour across the full width.
    g.fillRect(QRect(0, kGörünen + 1, kEn, kBoy - kGörünen - 1), fon);
    // The text colour covers only the first 8 columns and is drawn after the background, so (4,
    // 574) reads the text colour and (12, 574) the background.
    g.fillRect(QRect(0, kGörünen + 1, 8, kBoy - kGörünen - 1), yazı);
}

// A fine random grain of ± `güç` on every pixel, the same on every run.
void tane(QImage& r, int güç, quint32 tohum) {
    // A fixed seed gives the same sequence of numbers, so every start saves the same picture.
    QRandomGenerator üreteç(tohum);
    for (int y = 0; y < kGörünen; ++y) {
        auto* satır = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < kEn; ++x) {
            // bounded(2 × güç + 1) gives 0 to 2 × güç, so d runs from -güç to güç; with güç 3 that
            // is -3 to 3. The same d is added to all three channels, and each is clamped to
            // 0..255.
            const int d = int(üreteç.bounded(2 * güç + 1)) - güç;
            const QRgb p = satır[x];
            satır[x] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                            std::clamp(qBlue(p) + d, 0, 255));
        }
    }
}

QImage keten() {
    const QColor fon(226, 220, 204), yazı(58, 50, 40);
    QImage r(kEn, kBoy, QImage::Format_RGB32);
    r.fill(fon);
    QPainter g(&r);
    // Weave: faint threads both ways, a little irregular.
    QRandomGenerator üreteç(11);
    for (int i = 0; i < kEn; i += 3) {
        g.setPen(QPen(QColor(120, 104, 80, 10 + int(üreteç.bounded(14))), 1));
        g.drawLine(i, 0, i, kGörünen);
    }
    for (int i = 0; i < kGörünen; i += 3) {
        g.setPen(QPen(QColor(255, 250, 238, 12 + int(üreteç.bounded(16))), 1));
        g.drawLine(0, i, kEn, i);
    }
    // The painter must end here, because tane writes the scan lines directly and renkAnahtarı
    // opens a painter of its own.
    g.end();
    tane(r, 3, 5);
    renkAnahtarı(r, fon, yazı);
    return r;
}

QImage gece() {
    const QColor fon(28, 34, 52), yazı(226, 222, 204);
    QImage r(kEn, kBoy, QImage::Format_RGB32);
    QPainter g(&r);
    QLinearGradient gök(0, 0, 0, kGörünen);
    gök.setColorAt(0, QColor(18, 22, 38));
    gök.setColorAt(1, QColor(38, 46, 68));
    g.fillRect(r.rect(), gök);
    // A faint glow centred at (690, 90) with radius 220, fading to fully transparent at its edge.
    QRadialGradient ay(QPointF(690, 90), 220);
    ay.setColorAt(0, QColor(120, 130, 170, 50));
    ay.setColorAt(1, QColor(120, 130, 170, 0));
    g.fillRect(r.rect(), ay);
    QRandomGenerator üreteç(3);
    // Draws 160 points at random places within the visible rows, each with an alpha from 30 to 99.
    for (int i = 0; i < 160; ++i) {
        g.setPen(QPen(QColor(230, 230, 255, 30 + int(üreteç.bounded(70))), 1));
        g.drawPoint(int(üreteç.bounded(kEn)), int(üreteç.bounded(kGörünen)));
    }
    g.end();
    tane(r, 2, 9);
    renkAnahtarı(r, fon, yazı);
    return r;
}

QImage adaçayı() {
    const QColor fon(214, 224, 210), yazı(36, 54, 40);
    QImage r(kEn, kBoy, QImage::Format_RGB32);
    QPainter g(&r);
    QLinearGradient yan(0, 0, kEn, kGörünen);
    yan.setColorAt(0, QColor(222, 231, 216));
    yan.setColorAt(1, QColor(200, 214, 198));
    g.fillRect(r.rect(), yan);
    // Soft, wide waves like a watercolour wash.
    g.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        QPainterPath dalga;
        // The six baselines lie 90 pixels apart, from 80 to 530. Each wave's phase is shifted by
        // 70 pixels and it swings 18 pixels either way.
        const double taban = 80 + i * 90;
        dalga.moveTo(0, taban);
        for (int x = 0; x <= kEn; x += 20) dalga.lineTo(x, taban + 18 * std::sin((x + i * 70) / 110.0));
        g.setPen(QPen(QColor(120, 150, 120, 22), 14));
        g.drawPath(dalga);
    }
    g.end();
    tane(r, 2, 13);
    renkAnahtarı(r, fon, yazı);
    return r;
}

}  // namespace

std::vector<HazırFon> hazırFonlar() {
    return {{QStringLiteral("Kağıt.jpg"), resMaskResmi()},
            {QStringLiteral("Keten.jpg"), keten()},
            {QStringLiteral("Adaçayı.jpg"), adaçayı()},
            {QStringLiteral("Gece.jpg"), gece()}};
}

bool FonResimleriniHazırla(const QString& klasör) {
    QDir d(klasör);
    if (!d.exists() && !QDir().mkpath(klasör)) return false;
    // A folder that already holds any .jpg is left as it is, so nothing in it is overwritten or
    // added.
    if (!d.entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty()) return true;
    bool hepsi = true;
    // The save comes before && hepsi, so every picture is still tried after a failure; hepsi ends
    // false if any save failed.
    for (const HazırFon& f : hazırFonlar()) hepsi = f.resim.save(d.filePath(f.dosya), "JPG", 95) && hepsi;
    return hepsi;
}

}  // namespace velnora::widgets
