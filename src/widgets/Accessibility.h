// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears. Velnora's owner-drawn controls (clsButton,
// TıklananEtiket, the scroll tracks) get accessibility interfaces of their
// own: buttons and clickable labels are push buttons whose press action does
// what a click does, tracks are scroll bars with a value. Every other control
// takes its spoken name from its caption or its tool tip's words unless a
// window names it; the tool tip, where it says more, is the description.
//
//   QApplication app(argc, argv);
//   velnora::widgets::ErişilebilirlikKur();   // once, after the application
//
//   liste->setAccessibleName(QStringLiteral("Şairler"));   // when no caption or tool tip says it

#include <QString>

class QWidget;

namespace velnora::widgets {

// Installs the interfaces and the name derivation for the whole program.
// Safe to call more than once.
void ErişilebilirlikKur();

// At least two letters: "^", "-", "0" or "12" say nothing by themselves.
bool SözVar(const QString& s);

// The name a listener hears for w: its accessible name, else a caption with
// words in it, else the tool tip's words (without a closing remark in
// parentheses), else the caption as it is.
QString SöylenenAd(const QWidget* w);
// The tool tip when it says more than the name; else the accessible description.
QString SöylenenAçıklama(const QWidget* w);

}  // namespace velnora::widgets
