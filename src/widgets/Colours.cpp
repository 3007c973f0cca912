// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Colours.h"

#include <algorithm>
#include <cmath>

namespace velnora::widgets {

namespace {

// Nearest whole number, a half to the even neighbour (the default FPU mode).
int rnd(double v) { return int(std::nearbyint(v)); }

// Maps a hue on the 0..240 wheel to a level between m1 and m2. It rises over 0..40, stays at m2 up
// to 120, falls over 120..160 and sits at m1 after that. The +20 is half of the divisor 40: with h
// = 20, m1 = 0 and m2 = 240 it gives (4800 + 20) / 40 = 120.5.
double hueToValue(double m1, double m2, double h) {
    if (h < 0) h += 240;
    else if (h > 240) h -= 240;
    if (h < 40) return m1 + ((m2 - m1) * h + 20) / 40;
    if (h < 120) return m2;
    if (h < 160) return m1 + ((m2 - m1) * (160 - h) + 20) / 40;
    return m1;
}

int channel(double v) { return std::clamp(rnd(v), 0, 255); }

}  // namespace

Hls RgbToHls(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    Hls out;
    // (max + min) / 510 scaled to 0..240, with half the divisor added. White gives (510 * 240 +
    // 255) / 510 = 240.5, rounded to the even 240.
    out.l = rnd(((mx + mn) * 240.0 + 255) / 510);
    if (mx == mn) {
        out.s = 0;
        out.h = 160;
        return out;
    }
    const double span = mx - mn;
    // Neither divisor is zero here, since mx != mn means mx + mn > 0 and 510 - mx - mn > 0.
    out.s = rnd(out.l <= 120 ? (span * 240 + 0.5) / (mx + mn) : (span * 240 + 0.5) / (510 - mx - mn));
    const double dr = ((mx - r) * 40 + 0.5) / span;
    const double dg = ((mx - g) * 40 + 0.5) / span;
    const double db = ((mx - b) * 40 + 0.5) / span;
    // Each channel owns a third of the wheel: red near 0, green near 80, blue near 160. A negative
    // result is wrapped once.
    double h = r == mx ? db - dg : g == mx ? 80 + dr - db : 160 + dg - dr;
    if (h < 0) h += 240;
    out.h = rnd(h);
    return out;
}

QRgb HlsToRgb(Hls hls) {
    const double l = hls.l, s = hls.s;
    if (hls.s == 0) {
        const int v = channel(l * 255 / 240);
        return qRgb(v, v, v);
    }
    // m2 and m1 are the highest and lowest channel levels. Red, green and blue are then sampled at
    // h + 80, h and h - 80.
    const double m2 = l <= 120 ? (l * (240 + s) + 0.5) / 240 : l + s - (l * s + 0.5) / 240;
    const double m1 = 2 * l - m2;
    auto one = [&](double h) { return channel((hueToValue(m1, m2, h) * 255 + 0.5) / 240); };
    return qRgb(one(hls.h + 80), one(hls.h), one(hls.h - 80));
}

namespace {
QRgb shiftLuminance(QRgb c, double amount, int sign) {
    if (amount <= 0) return c;
    Hls hls = RgbToHls(c);
    // An amount of 0.25 moves luminance by rnd(60) = 60, clamped to 0..240.
    hls.l = std::clamp(hls.l + sign * rnd(240 * amount), 0, 240);
    return HlsToRgb(hls);
}
}  // namespace

QRgb Aydınlat(QRgb c, double amount) { return shiftLuminance(c, amount, +1); }
QRgb Karart(QRgb c, double amount) { return shiftLuminance(c, amount, -1); }

QRgb RenkKarıştır(QRgb a, QRgb b, double t) {
    if (t >= 1) return qRgb(qRed(b), qGreen(b), qBlue(b));
    if (t <= 0) return qRgb(qRed(a), qGreen(a), qBlue(a));
    // t = 0.5 on channels 10 and 21 gives 15.5, rounded to the even 16.
    auto mix = [t](int x, int y) { return channel(y * t + x * (1 - t)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

}  // namespace velnora::widgets
