// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background pictures that come with Velnora: calm, quiet pictures drawn
// by the program and saved as JPEG into Veri/Fon/ on a first start. Each is
// 800 × 600 pixels and carries its colour key below the visible part: pixel
// (12, 574) the background colour and (4, 574) a text colour readable on it.
//
//   widgets::FonResimleriniHazırla(shell::yollar().fon);

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace velnora::widgets {

struct HazırFon {
    QString dosya;   // file name, e.g. "Keten.jpg"
    QImage resim;
};

// Every picture that comes with Velnora, drawn anew.
std::vector<HazırFon> hazırFonlar();

// Writes the pictures into the folder (created when missing) when it holds no
// ".jpg" yet; false when one could not be written.
bool FonResimleriniHazırla(const QString& klasör);

}  // namespace velnora::widgets
