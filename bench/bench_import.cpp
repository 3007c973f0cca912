// SPDX-License-Identifier: GPL-3.0-or-later
// Bulk import and opening on a generated 100,000-poem library: importing
// its CSV into an empty database, and what opening the program does before
// the poem count shows (open, count, distinct poets for the poets list).

#include "library/Generator.h"
#include "library/PoemCsv.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

using namespace velnora;

constexpr int kŞiirler = 100000;
constexpr int kŞairler = 5000;

QTemporaryDir& klasör() {
    static QTemporaryDir k;
    return k;
}

// The generated library as a CSV file, written once.
const QString& csvDosyası() {
    static const QString yol = [] {
        const QString y = klasör().filePath(QStringLiteral("kütüphane.csv"));
        QFile f(y);
        f.open(QIODevice::WriteOnly);
        QTextStream çıktı(&f);
        library::csvÜret(çıktı, kŞiirler, kŞairler, 2024);
        return y;
    }();
    return yol;
}

bool boşKütüphaneyeAktar(const QString& yol) {
    library::ŞiirVeriTabanı vt(yol);
    if (!vt.ŞiirVeriTabanıOluştur() || vt.ŞiirVeriTabanıAç() == library::ŞiirVeriTabanı::AçmaSonucu::Başarısız)
        return false;
    QFile f(csvDosyası());
    return f.open(QIODevice::ReadOnly) && library::csvAktar(vt, f).eklenen == kŞiirler;
}

void BM_Aktarım(benchmark::State& state) {
    const QString yol = klasör().filePath(QStringLiteral("aktarım.mdb"));
    csvDosyası();
    for (auto _ : state) {
        if (!boşKütüphaneyeAktar(yol)) state.SkipWithError("import failed");
    }
    state.counters["poems/s"] = benchmark::Counter(double(kŞiirler), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = double(QFileInfo(yol).size()) / 1e6;
}
BENCHMARK(BM_Aktarım)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Opening up to the count and the poets list, as the main window does.
void BM_Açılış(benchmark::State& state) {
    const QString yol = klasör().filePath(QStringLiteral("açılış.mdb"));
    if (!QFile::exists(yol) && !boşKütüphaneyeAktar(yol)) state.SkipWithError("import failed");
    qint64 şiir = 0;
    qsizetype şair = 0;
    for (auto _ : state) {
        library::ŞiirVeriTabanı vt(yol);
        vt.ŞiirVeriTabanıAç();
        şiir = vt.şiirSayısı();
        şair = vt.şairler().size();
    }
    state.counters["poems"] = double(şiir);
    state.counters["poets"] = double(şair);
}
BENCHMARK(BM_Açılış)->Unit(benchmark::kMillisecond);

void BM_Üretim(benchmark::State& state) {
    library::ŞiirÜretici üretici(kŞairler, 1);
    for (auto _ : state) benchmark::DoNotOptimize(üretici.sonraki());
}
BENCHMARK(BM_Üretim);

}  // namespace

BENCHMARK_MAIN();
