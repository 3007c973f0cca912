// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Look.h"

#include "widgets/MainWindowBackground.h"

#include <QPainter>
#include <QWidget>

namespace velnora::widgets {

namespace {

// The current look lives in one function-local static. It is built on first use from the built-in
// paper and the two colours read from its key pixels. Both bakış and bakışıKoy go through it, so
// every caller sees the last look that was set.
Bakış& şimdiki() {
    static Bakış b{resMaskResmi(), varsayılanFonRengi(), varsayılanYazıRengi()};
    return b;
}

// The part of the picture that lies under the poem box in the main window.
constexpr QRect kOrta(256, 72, 534, 487);

}  // namespace

const Bakış& bakış() { return şimdiki(); }

void bakışıKoy(Bakış b) {
    // A null picture falls back to the built-in paper, so bakışıÇiz always has something to crop.
    // The colours are taken as given.
    if (b.resim.isNull()) b.resim = resMaskResmi();
    şimdiki() = std::move(b);
}

void bakışıÇiz(QPainter& g, const QRect& alan) {
    const Bakış& b = bakış();
    g.fillRect(alan, b.fon);
    // Intersecting with the picture's own rect keeps the crop inside pictures smaller than 800 ×
    // 600. When none of the middle lies inside the picture, only the background colour and the
    // frame are drawn.
    QRect kaynak = kOrta & b.resim.rect();
    if (!kaynak.isEmpty() && !alan.isEmpty()) {
        // Largest part of the middle with the target's proportions, centred.
        const QSize s = alan.size().scaled(kaynak.size(), Qt::KeepAspectRatio);
        // For a 400 × 300 target, s comes out at about 534 × 400, so about 43 rows of the 487-row
        // middle are dropped above and below.
        kaynak = QRect(kaynak.center() - QPoint(s.width() / 2, s.height() / 2), s);
        g.save();
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(alan, b.resim, kaynak);
        g.restore();
    }
    QColor çizgi = b.yazı;
    // The outer rule gets alpha 110 and the inner one alpha 50. The half-pixel offsets put each
    // 1-pixel line on whole pixels.
    çizgi.setAlpha(110);
    g.save();
    g.setPen(QPen(çizgi, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(alan).adjusted(3.5, 3.5, -4.5, -4.5));
    çizgi.setAlpha(50);
    g.setPen(QPen(çizgi, 1));
    g.drawRect(QRectF(alan).adjusted(6.5, 6.5, -7.5, -7.5));
    g.restore();
}

void bakışPaleti(QWidget* w) {
    const Bakış& b = bakış();
    QPalette p = w->palette();
    // The background colour goes into the three fill roles and the text colour into the three text
    // roles. Qt passes the palette on to children that have not set one of their own.
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(r, b.fon);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(r, b.yazı);
    w->setPalette(p);
}

QString kutuBiçimi() {
    const Bakış& b = bakış();
    const QString yazı = b.yazı.name();
    // saydam writes the text colour's channels with the given alpha. For black ink, saydam(140)
    // gives "rgba(0, 0, 0, 140)".
    auto saydam = [&](int alfa) {
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(b.yazı.red()).arg(b.yazı.green()).arg(b.yazı.blue()).arg(alfa);
    };
    // The five arguments fill %1 to %5 in order, and %2 (the solid text colour) is used three
    // times. Character 42 is the asterisk shown for each hidden character.
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: none; border-bottom: 1px solid %3;"
               " padding: 3px 8px; selection-background-color: %4; selection-color: %2;"
               " lineedit-password-character: 42; }"
               "QLineEdit:focus { background: %5; border-bottom: 2px solid %2; }")
        .arg(saydam(14), yazı, saydam(140), saydam(60), saydam(26));
}

}  // namespace velnora::widgets
