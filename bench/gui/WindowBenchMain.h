// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main() of the benchmarks that open windows: offscreen unless another
// platform is named, and the opening effects off unless asked for, so that
// the windows' own work is what is timed.

#include "widgets/Effects.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace velnora::bench {

struct PencereBenchAyarı {
    bool efektler = false;
    void (*sonra)() = nullptr;   // after the runs, while the application still stands
};

inline int pencereBenchÇalıştır(int argc, char** argv, PencereBenchAyarı ayar = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!ayar.efektler) widgets::setEffectsEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (ayar.sonra) ayar.sonra();
    benchmark::Shutdown();
    return 0;
}

}  // namespace velnora::bench
