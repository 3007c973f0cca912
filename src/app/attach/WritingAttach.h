// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the writing assistant into the main window:
//   - F3 / "Şiir Yaz" opens frmYaz through the transition window (prepare:
//     the window and the verse engine; show: settings, titles, effect);
//     closing it brings the main window back;
//   - the poets list's pop-up "Sil ve Değiştir" items 8 and 9 run the fast
//     and the slow verse build.

#include "writing/ui/WritingWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace velnora::app {
class frmŞiir;
}

namespace velnora::app::attach {

// The writing assistant's link to one main window; a child of that window,
// so it goes when the window unloads.
class YazmaBağlantısı : public QObject {
public:
    explicit YazmaBağlantısı(frmŞiir& ana);

    // The open writing window, or nullptr.
    writing::ui::frmYaz* yazPenceresi() const { return açık_.data(); }
    // True while the slow build walks through the main window's lists.
    bool yavaşYapımSürüyor() const { return yavaş_; }

    // The two builds as the main window runs them (items 8 and 9).
    void YazVeriTabanıHızlıOluştur();
    void ŞiirleriYavaşYaz();

    // Puts the count panel away for the slow build (set where the text
    // menu is attached).
    std::function<void()> sayımPaneliniGizle;

private:
    frmŞiir& ana_;
    QPointer<writing::ui::frmYaz> açık_;
    bool yavaş_ = false;
};

YazmaBağlantısı& yazmayıBağla(frmŞiir& ana);

}  // namespace velnora::app::attach
