// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's built-in background picture (resMask): warm, quiet
// paper with a faint grain, a soft darkening towards the edges, a fine
// double rule along the border and a light gutter between the lists and the
// poem. It is 800 × 600 pixels; the window shows its top 571 rows. Below
// them, out of sight, two pixels carry the default colours the settings
// store writes on a first run: (12, 574) the background (paper) and
// (4, 574) the text colour (ink).

#include <QColor>
#include <QImage>

namespace velnora::widgets {

QImage resMaskResmi();
inline constexpr QPoint kFonRengiNoktası{12, 574};
inline constexpr QPoint kYazıRengiNoktası{4, 574};
QColor varsayılanFonRengi();    // resMask pixel (12, 574)
QColor varsayılanYazıRengi();   // resMask pixel (4, 574)

// A background picture in a chosen background colour: every pixel scaled per
// channel so that the picture's own background (its pixel (12, 574)) becomes
// `fon`; the grain and the rules keep their light and dark. A picture too
// small to hold that pixel is given back as it is.
QImage fonaBoya(const QImage& resim, QColor fon);

}  // namespace velnora::widgets
