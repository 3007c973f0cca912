// SPDX-License-Identifier: GPL-3.0-or-later
// Text tools on 10 MB of generated poem text: syllabification and the
// word / line / stanza counts of the count panel.

#include "library/Generator.h"
#include "texttools/Syllables.h"
#include "texttools/TextStats.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velnora::texttools;

const QString& onMegabayt() {
    static const QString metin = [] {
        // The target is counted in UTF-8 bytes, not QString units, so Turkish letters that take
        // two bytes count as two.
        constexpr qsizetype kHedef = 10 * 1024 * 1024;   // UTF-8 bytes
        velnora::library::ŞiirÜretici üretici(500, 7);
        QString m;
        qsizetype bayt = 0;
        // The check comes before each whole poem is added, so the text ends on a complete poem and
        // can pass 10 MiB by up to one poem; the CRLF pair leaves a blank line between poems.
        while (bayt < kHedef) {
            const QString şiir = üretici.sonraki().Şiir1 + QStringLiteral("\r\n\r\n");
            bayt += şiir.toUtf8().size();
            m += şiir;
        }
        return m;
    }();
    return metin;
}

void setBytes(benchmark::State& state) {
    // Reports iterations × the UTF-8 size of the text, so the throughput figure is in bytes of
    // UTF-8.
    state.SetBytesProcessed(int64_t(state.iterations()) * onMegabayt().toUtf8().size());
}

void BM_Hecele10MB(benchmark::State& state) {
    const QString& metin = onMegabayt();
    for (auto _ : state) benchmark::DoNotOptimize(HeceleMetin(metin));
    setBytes(state);
}
BENCHMARK(BM_Hecele10MB)->Unit(benchmark::kMillisecond);

void BM_KelimeSatırBölüm10MB(benchmark::State& state) {
    const QString& metin = onMegabayt();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelimeSayısı(metin));
        benchmark::DoNotOptimize(satırBölümSay(metin));
    }
    setBytes(state);
}
BENCHMARK(BM_KelimeSatırBölüm10MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
