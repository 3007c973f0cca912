// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way Velnora asks or tells the user something in a modal box.
// Tests pre-answer the boxes (and read what was shown) so that no test ever
// blocks on a real dialog.

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace velnora::ui {

enum class Answer { Ok, Yes, No, Cancel };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Icon { None, Information, Warning, Critical, Question };

struct Shown {
    QString title;
    QString text;
    Buttons buttons;
};

// Shows a box and returns the answer. When a test hook is installed the box is
// not shown: the hook records it and gives the answer.
Answer mesaj(QWidget* parent, const QString& title, const QString& text,
             Buttons buttons = Buttons::Ok, Icon icon = Icon::None);

// The box mesaj shows, built but not shown: a borderless dialog drawn in the
// program's look (widgets/Look.h) with its title at the top and the owner-drawn
// buttons "Evet", "Hayır", "İptal", "Tamam" (named so, left to right); exec()
// gives 1 + int(Answer), 0 when closed otherwise. The caller owns it.
QDialog* mesajKutusu(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                     Icon icon = Icon::None);

// The usual "Hata" box for a failed write.
void hata(QWidget* parent, const QString& text);

// Test hooks.
using MessageHook = std::function<Answer(const Shown&)>;
void setMessageHook(MessageHook hook);   // empty function: real dialogs again

}  // namespace velnora::ui
