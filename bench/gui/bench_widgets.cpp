// SPDX-License-Identifier: GPL-3.0-or-later
// The widget kit's costs: building a button's two faces (done at every window
// set-up and after every appearance change), swapping faces on a press, and
// the frame work of an effect without its pauses.

#include "widgets/Button.h"
#include "widgets/ButtonTables.h"
#include "widgets/Effects.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "WindowBenchMain.h"

namespace {

using namespace velnora::widgets;

QWidget& window() {
    static QWidget w;
    static bool ready = [] {
        w.resize(800, 600);
        w.show();
        QApplication::processEvents();   // exposed, so that repaints really paint
        return true;
    }();
    (void)ready;
    return w;
}

void BM_InitButton(benchmark::State& state) {
    auto* b = new clsButton(&window());
    b->setGeometry(20, 20, int(state.range(0)), int(state.range(1)));
    const DüğmeBiçimi style = state.range(2) ? StandartBiçim : SayısalBiçim;
    for (auto _ : state) b->InitButton(QStringLiteral("Kaydet"), style);
    delete b;
}
BENCHMARK(BM_InitButton)->Args({100, 30, 1})->Args({17, 17, 1})->Args({17, 10, 1})->Args({226, 30, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_PressAndRelease(benchmark::State& state) {
    auto* b = new clsButton(&window());
    b->setGeometry(20, 20, 100, 30);
    b->show();
    b->InitButton(QStringLiteral("Kaydet"));
    QApplication::processEvents();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    for (auto _ : state) {
        b->TriggerButton();                      // pressed face painted
        QApplication::sendEvent(b, &release);    // raised face painted
    }
    delete b;
}
BENCHMARK(BM_PressAndRelease)->Unit(benchmark::kMicrosecond);

void BM_EffectFrames(benchmark::State& state) {
    setEffectPauses(false);
    auto* target = new QWidget(&window());
    target->resize(800, 600);
    for (auto _ : state) PencereEfekti(target, 1, int(state.range(0)), 0, 2, 20);
    delete target;
}
BENCHMARK(BM_EffectFrames)->Arg(1)->Arg(12)->Arg(13)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return velnora::bench::pencereBenchÇalıştır(argc, argv, {.efektler = true}); }
