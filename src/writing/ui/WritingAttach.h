#pragma once
// Puts the writing assistant into the main window:
//   - F3 / "Şiir Yaz" opens frmYaz through the transition window (prepare:
//     the window and the verse engine; show: settings, titles, effect);
//     closing it brings the main window back;
//   - the poets list's pop-up "Sil ve Değiştir" items 8 and 9 run the fast
//     and the slow verse build.
// The main window calls yazmayıBağla(*this) once, while it is built.

class frmŞiir;

namespace velnora::writing::ui {

class frmYaz;

void yazmayıBağla(frmŞiir& ana);

// The open writing window, or nullptr.
frmYaz* yazPenceresi();

// The two builds as the main window runs them (items 8 and 9).
void YazVeriTabanıHızlıOluştur(frmŞiir& ana);
void ŞiirleriYavaşYaz(frmŞiir& ana);
// True while the slow build walks through the main window's lists.
bool yavaşYapımSürüyor();

}  // namespace velnora::writing::ui
