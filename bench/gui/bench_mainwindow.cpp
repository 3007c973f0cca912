// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a generated library of 100,000 poems by 5,000 poets:
// from the log-in to the poets list filled and the first poem shown, and a
// click on another poet (its poems listed, its first poem shown). Peak
// memory is reported as the MB counter (VmHWM of the process).

#include "app/MainWindow.h"
#include "library/Generator.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemView.h"
#include "shell/DataPaths.h"
#include "widgets/Effects.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "../PeakMemory.h"

#include "WindowBenchMain.h"

using velnora::app::frmŞiir;

using velnora::bench::tepeBellekMB;

namespace {

using namespace velnora;

constexpr int kŞiirler = 100000;
constexpr int kŞairler = 5000;

// The poets the library has; VELNORA_BENCH_HOME names a data folder that
// holds a library already (say a million poems that velnora-cli import
// made), whose poets are not counted here.
int şairSayısı() { return qEnvironmentVariableIsEmpty("VELNORA_BENCH_HOME") ? kŞairler : -1; }

// The library, generated once into a temporary data folder.
void kütüphaneHazırla() {
    static QTemporaryDir klasör;
    static bool hazır = false;
    if (hazır) return;
    hazır = true;
    if (const QString ev = qEnvironmentVariable("VELNORA_BENCH_HOME"); !ev.isEmpty()) {
        shell::anaKlasörüBelirle(ev);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, klasör.filePath(QStringLiteral("ayarlar")));
        return;
    }
    shell::anaKlasörüBelirle(klasör.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, klasör.filePath(QStringLiteral("ayarlar")));
    shell::VeriKlasörleriniHazırla();
    library::ŞiirVeriTabanı vt;
    vt.ŞiirVeriTabanıAç();
    library::ŞiirÜretici üretici(kŞairler, 2024);
    library::ŞiirVeriTabanı::TopluEkleme toplu(vt);
    for (int i = 0; i < kŞiirler; ++i) toplu.ekle(üretici.sonraki());
    toplu.bitir();
}

void BM_GirişteŞairlerVeİlkŞiir(benchmark::State& state) {
    kütüphaneHazırla();
    for (auto _ : state) {
        frmŞiir::kaldır();
        frmŞiir* w = frmŞiir::örnek();
        w->show();
        QCoreApplication::processEvents();
        const int şairler = w->listeler().ListView2->topLevelItemCount();
        if ((şairSayısı() < 0 ? şairler == 0 : şairler != şairSayısı()) ||
            w->görünüm().txtŞiirRTF2->toPlainText().isEmpty())
            state.SkipWithError("the poets list or the first poem is missing");
    }
    state.counters["MB"] = tepeBellekMB();
}
BENCHMARK(BM_GirişteŞairlerVeİlkŞiir)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

void BM_BaşkaŞaireTıklama(benchmark::State& state) {
    kütüphaneHazırla();
    frmŞiir* w = frmŞiir::örnek();
    w->show();
    QCoreApplication::processEvents();
    auto& l = w->listeler();
    int sıra = 0;
    for (auto _ : state) {
        sıra = (sıra + 997) % l.ListView2->topLevelItemCount();   // spread over the whole list
        l.ListView2->seç(sıra);
        l.ListView2->tıklandı();
        QCoreApplication::processEvents();
        if (l.ListView1->topLevelItemCount() == 0) state.SkipWithError("no poems listed");
    }
    state.counters["MB"] = tepeBellekMB();
}
BENCHMARK(BM_BaşkaŞaireTıklama)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return velnora::bench::pencereBenchÇalıştır(argc, argv, {.sonra = [] { frmŞiir::kaldır(); }}); }
