// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window effects: a window or child control is revealed (kip 1) or hidden
// (kip 0) step by step through a growing or shrinking mask.
//
//   PencereEfekti(this, 1, EfektNo, 6, 2, 20);   // opening: shows the widget
//   if (PencereEfekti(this, 0, EfektNo, 6, 2, 20)) hide();
//
// Returns false when another effect is running (nothing is changed) or when
// the target goes away during the effect; true otherwise, also for an effect
// number outside 1..14, which only shows the target. Pending events run
// between frames. After an opening the widget has no mask; after a closing
// it is hidden and has no mask (so a later plain show() shows all of it).
//
// Tests and the appearance settings switch effects off (the target is only
// shown, the result is true) or keep the frames but skip the pauses:
//
//   velnora::widgets::setEffectsEnabled(false);
//   velnora::widgets::setEffectPauses(false);

#include <QRegion>
#include <QString>

#include <functional>

class QWidget;

namespace velnora::widgets {

// birim: 1 = the size is in twips, anything else = pixels. Qt widgets are
// sized in pixels, so both give the widget's pixel size.
bool PencereEfekti(QWidget* hedef, int kip, int efekt, int süre, int birim, int basamak);

// The region of frame i (0..EfektSonKare(efekt, n)) on a W x H target.
QRegion EfektKaresi(int efekt, int kip, int W, int H, int n, int i);
int EfektSonKare(int efekt, int n);

// Effect menu captions, 1..14 ("Soldan" ... "Dikey Şerit"); empty otherwise.
QString EfektAdı(int efekt);

void setEffectsEnabled(bool on);
bool effectsEnabled();
void setEffectPauses(bool on);   // false: frames are played without pausing
bool effectRunning();

// Called with every frame's region just after it is applied (tests).
using EffectFrameHook = std::function<void(QWidget*, const QRegion&)>;
void setEffectFrameHook(EffectFrameHook hook);

}  // namespace velnora::widgets
