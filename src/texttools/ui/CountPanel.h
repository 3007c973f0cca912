// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The count panel picSonuc of the main window: its label lblSonuc shows the
// word, line and stanza counts of the poem box or the writing pad. It shares
// its place with the rename and find panels.

#include <functional>

class QLabel;
class QPlainTextEdit;
class QWidget;
class clsETextBox;

namespace velnora::texttools::ui {

class SayımPaneli {
public:
    explicit SayımPaneli(QWidget* pencere);

    QWidget* picSonuc;
    QLabel* lblSonuc;

    // Mouse buttons on the label: the right one closes the panel, the left one recounts.
    std::function<void()> sağTık;
    std::function<void()> solTık;

    // "Kelime Sayısı: …", then the line and stanza report of the box, into
    // lblSonuc. The box's selection ends as a caret at its old start.
    void say(const clsETextBox& kutu);
};

}  // namespace velnora::texttools::ui
