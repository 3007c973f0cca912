// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/ui/PasswordRepeat.h"

#include "widgets/MessageBox.h"

#include <QLineEdit>

namespace velnora::cipher::ui {

// The texts are compared exactly, so case and spaces count. On a mismatch only the repeat box is
// emptied, and the first password stays typed.
bool şifrelerTutuyor(QWidget* üst, QLineEdit* şifre, QLineEdit* tekrar) {
    if (şifre->text() == tekrar->text()) return true;
    velnora::ui::mesaj(üst, QStringLiteral("Uyarı"),
                       QStringLiteral("İki şifre birbirini tutmuyor. Şifreyi iki kutuya da aynı yazın."),
                       velnora::ui::Buttons::Ok, velnora::ui::Icon::Warning);
    tekrar->clear();
    tekrar->setFocus();
    return false;
}

}  // namespace velnora::cipher::ui
