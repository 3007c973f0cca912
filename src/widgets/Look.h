// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look every window of the program shares: the main window's current
// background picture with its background and text colours. The appearance
// window keeps it in step with what the user picks; the message boxes and the
// small windows (log-in, password, cipher password) are drawn in it, so they
// are printed on the same paper as the main window instead of grey system
// dialogs.
//
//   void paintEvent(QPaintEvent*) override { QPainter g(this); widgets::bakışıÇiz(g, rect()); }
//   widgets::bakışPaleti(this);   // window and text colours of the look

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QRect;
class QWidget;

namespace velnora::widgets {

struct Bakış {
    QImage resim;   // the background picture as the main window shows it
    QColor fon;     // background colour
    QColor yazı;    // text colour
};

// The current look: the built-in paper until the program sets another.
const Bakış& bakış();
void bakışıKoy(Bakış b);

// Fills `alan` with the middle of the picture (the part under the poem, free
// of the main window's rules), scaled to cover it, and a fine frame in the
// text colour.
void bakışıÇiz(QPainter& g, const QRect& alan);
// Window, base and button roles in the background colour, the text roles in
// the text colour; for the widget and its children.
void bakışPaleti(QWidget* w);
// Style of a text box on the look: see-through, the text colour, a rule under it.
QString kutuBiçimi();

}  // namespace velnora::widgets
