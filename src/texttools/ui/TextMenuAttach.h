#pragma once
// Puts the text menu and the count panel on the main window: the poem view
// opens the menu with the right button and applies its views after every
// poem it shows.

class frmŞiir;

namespace velnora::texttools::ui {

class TextMenu;

// The menu lives as long as the window.
TextMenu& metinMenüsünüBağla(frmŞiir& w);

}  // namespace velnora::texttools::ui
