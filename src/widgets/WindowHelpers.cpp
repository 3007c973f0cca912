// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowHelpers.h"

#include "widgets/Effects.h"
#include "widgets/ProgramState.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velnora::widgets {

void PencereyiOrtala(QWidget* pencere, int yukarıTwips) {
    const QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    // With neither the window's screen nor a primary screen, the window stays where it is.
    if (!ekran) return;
    const QRect alan = ekran->geometry();
    // Twips to pixels at 1440 per inch: the default 230 at 96 dpi gives qRound(15.33) = 15 pixels.
    const int yukarı = qRound(yukarıTwips * ekran->logicalDotsPerInchY() / 1440.0);
    const QSize boyut = pencere->frameGeometry().size();
    // Frame size, so the title bar counts in the centring; the centred top is then raised by
    // yukarı.
    pencere->move(alan.x() + (alan.width() - boyut.width()) / 2,
                  alan.y() + (alan.height() - boyut.height()) / 2 - yukarı);
}

void PencereEfektiOynat(QWidget* pencere, int kip, int süre, int basamak) {
    if (!durum().efekt.formlar || !PencereEfekti(pencere, kip, durum().EfektNo, süre, 2, basamak)) {
        // No effect, or another one is playing: the window still ends up as asked.
        kip == 1 ? pencere->show() : pencere->hide();
    }
    // Whether or not an effect ran, a closing call leaves the window hidden.
    if (kip == 0) pencere->hide();
}

void PencereEfektiOynat(QWidget* pencere, int kip) {
    PencereEfektiOynat(pencere, kip, durum().efekt.süre, durum().efekt.basamak);
}

}  // namespace velnora::widgets
