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

}  // namespace velnora::widgets
