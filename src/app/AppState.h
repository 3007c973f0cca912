#pragma once
// Program-wide state, one instance for the whole run.

#include <QString>

namespace velnora::app {

struct ProgramDurumu {
    bool GirişYapıldı = false;          // a user has logged in during this run
    int EfektNo = 1;                    // window-effect number 1..14
    QString AktifPencereAdı;            // "frmŞiir", "frmYaz" or "frmHay"
    bool GörünümAçık = false;           // the appearance window is open
    bool ŞiirVTAçık = false;            // poem database connection open
    bool ŞairVTAçık = false;            // biography database connection open
    int VTOluşturmaDenemesi = 0;        // creation attempts during one opening
    QString ŞiirŞifreli = QStringLiteral("False");  // the poem shown is stored enciphered
    bool kapanıyor = false;             // ProgramıKapat has run: the program is ending
};

ProgramDurumu& durum();

}  // namespace velnora::app
