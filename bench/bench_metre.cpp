// SPDX-License-Identifier: GPL-3.0-or-later
// Metre and rhyme of a generated library: the measure and the rhyme scheme
// of 100,000 poems (what a search by measure reads), a poem in aruz, and the
// header line of one poem as the poem view shows it.

#include "library/Generator.h"
#include "texttools/Metre.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace velnora::texttools;

constexpr int kŞiirler = 100000;

const std::vector<QString>& şiirler() {
    static const std::vector<QString> s = [] {
        velnora::library::ŞiirÜretici üretici(5000, 2024);
        std::vector<QString> v;
        v.reserve(kŞiirler);
        for (int i = 0; i < kŞiirler; ++i) v.push_back(üretici.sonraki().Şiir1);
        return v;
    }();
    return s;
}

void BM_ÖlçüVeUyak100Bin(benchmark::State& state) {
    const auto& s = şiirler();
    qint64 satır = 0;
    for (auto _ : state) {
        int ölçülü = 0;
        for (const QString& ş : s) ölçülü += !ölçüVeUyak(ş).ölçü.serbest();
        benchmark::DoNotOptimize(ölçülü);
    }
    for (const QString& ş : s) satır += qint64(satırHeceleri(ş).size());
    state.counters["poems"] = double(s.size());
    state.counters["lines"] = double(satır);
}
BENCHMARK(BM_ÖlçüVeUyak100Bin)->Unit(benchmark::kMillisecond);

void BM_ÖlçüYalnız100Bin(benchmark::State& state) {
    const auto& s = şiirler();
    for (auto _ : state)
        for (const QString& ş : s) benchmark::DoNotOptimize(şiirÖlçüsü(ş));
}
BENCHMARK(BM_ÖlçüYalnız100Bin)->Unit(benchmark::kMillisecond);

// The dearest poem to measure: one in aruz, every line of which is read
// against every kalıp of its length (a free-verse poem stops at its first
// lines), with medd, ulama and the word list all in use.
void BM_AruzŞiiri(benchmark::State& state) {
    const QString ş = QStringLiteral(
        "Âyînesi iştir kişinin lâfa bakılmaz\nŞahsın görünür rütbe-i aklı eserinde\n"
        "Erbâb-ı kemâli çekemez nâkıs olanlar\nRencîde olur dîde-i huffâş ziyâdan\n\n"
        "Aşk derdiyle hoşem el çek ilacımdan tabib\nKılma derman kim helakim zehri dermanındadır\n");
    for (auto _ : state) benchmark::DoNotOptimize(ölçüVeUyak(ş));
    state.counters["lines"] = benchmark::Counter(6.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AruzŞiiri)->Unit(benchmark::kMicrosecond);

// The poem view with the menu entry on: margin counts and header of one poem.
void BM_BirŞiirGörünümü(benchmark::State& state) {
    const QString& ş = şiirler().front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(satırHeceleri(ş));
        benchmark::DoNotOptimize(ölçüVeUyakYazısı(ölçüVeUyak(ş)));
    }
}
BENCHMARK(BM_BirŞiirGörünümü)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
