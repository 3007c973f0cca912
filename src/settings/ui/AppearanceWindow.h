#pragma once
// The appearance window frmAL. For now it is the hidden holder of the effect
// settings that the settings store fills: the effect number, pause and step
// count, the two effect switches and the chosen background picture. It owns
// them and publishes them as values (widgets::durum().efekt) for the other
// windows to read. It is loaded hidden at start-up and lives until the end.

#include "widgets/SingleWindow.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace velnora::settings::ui {

class frmAL : public QWidget, public widgets::TekPencere<frmAL> {
public:
    // Pause per effect step (ms) and step count, as numbers; the designed 6
    // and 20 when the boxes hold no number.
    int süre() const;
    int basamak() const;
    // "Formlara Efekt Uygula": play effects when windows open and close.
    bool formEfekti() const;

    QLineEdit* txtEfekt = nullptr;     // effect number 1..14 (hidden)
    QLineEdit* txtSüre = nullptr;      // "Efekt Süre"
    QLineEdit* txtBasamak = nullptr;   // "Efekt Aralık"
    QCheckBox* Chk5 = nullptr;         // "Formlara Efekt Uygula"
    QCheckBox* Chk6 = nullptr;         // "Şiir Pencerelerine Efekt Uygula"
    QLineEdit* frmFon = nullptr;       // full path of the background picture (hidden)

private:
    void efektDeğerleriniYaz();
    friend class widgets::TekPencere<frmAL>;
    frmAL();
};

}  // namespace velnora::settings::ui
