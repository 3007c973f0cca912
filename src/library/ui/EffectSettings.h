#pragma once
// The window-effect choices of the appearance window (frmAL) as the main
// window's parts need them: the effect number, the pause and step count of
// "Efekt Süre" / "Efekt Aralık", and the two switches "Formlara Efekt
// Uygula" (Chk5) and "Şiir Pencerelerine Efekt Uygula" (Chk6). Read from
// frmAL's controls by name at the moment of use; the design values stand in
// while that window does not exist.

class QWidget;

namespace velnora::library::ui {

struct EfektAyarları {
    int efekt = 1;                 // EfektNo
    int süre = 6;                  // txtSüre: pause per step, ms
    int basamak = 20;              // txtBasamak: number of steps
    bool formlar = true;           // Chk5
    bool şiirPencereleri = true;   // Chk6
};

EfektAyarları efektAyarları();

// The opening effect on a list or the poem box when Chk6 is on and no other
// effect is running; otherwise the target is only shown. ek is added to the
// pause and to the step count (the poem box uses 3).
void şiirPenceresiEfekti(QWidget* hedef, int ek = 0);

}  // namespace velnora::library::ui
