// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the text menu and the count panel on the main window: the poem view
// opens the menu with the right button and applies its views after every
// poem it shows.

#include <functional>

namespace velnora::app {
class frmŞiir;
}

namespace velnora::texttools::ui {
class TextMenu;
}

namespace velnora::app::attach {

// The menu lives as long as the window. While yavaşYapımSürüyor answers
// true the views are not applied to the poems the build walks through.
texttools::ui::TextMenu& metinMenüsünüBağla(frmŞiir& w, std::function<bool()> yavaşYapımSürüyor);

}  // namespace velnora::app::attach
