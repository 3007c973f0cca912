// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shading colour model of the owner-drawn controls: RGB <-> hue, luminance,
// saturation on the 0..240 scale of the colour dialog, and the three shading
// helpers built on it.
//
//   QRgb light = velnora::widgets::Aydınlat(qRgb(90, 60, 30), 0.25);
//   QRgb half  = velnora::widgets::RenkKarıştır(a, b, 0.5);
//
// Every rounding is to the nearest whole number, a half to the even neighbour.
// Alpha is ignored on input and always 255 on output.

#include <QRgb>

namespace velnora::widgets {

struct Hls {
    int h = 0;   // 0..239 (160 for greys)
    int l = 0;   // 0..240
    int s = 0;   // 0..240
    bool operator==(const Hls&) const = default;
};

Hls RgbToHls(QRgb c);
QRgb HlsToRgb(Hls hls);

// Luminance raised (Aydınlat) or lowered (Karart) by 240 * amount, kept in 0..240.
// An amount of 0 or less gives the colour back unchanged.
QRgb Aydınlat(QRgb c, double amount);
QRgb Karart(QRgb c, double amount);

// b when t >= 1, a when t <= 0, otherwise each channel round(b*t + a*(1-t)).
QRgb RenkKarıştır(QRgb a, QRgb b, double t);

}  // namespace velnora::widgets
