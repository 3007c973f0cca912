// SPDX-License-Identifier: GPL-3.0-or-later
// Search on a generated 100,000-poem library: building the condition and
// filling the poets list with it (the statement the main window runs).

#include "library/Generator.h"
#include "library/PoemLists.h"
#include "search/ConditionBuilder.h"
#include "search/ContainsChains.h"
#include "shell/DataPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace velnora;

constexpr int kŞiirler = 100000;
constexpr int kŞairler = 5000;

// The function-local statics give one temporary folder and one database for every benchmark in the
// process; the folder is built first, and the lambda sets the data home before the database path
// is read.
library::ŞiirVeriTabanı& kütüphane() {
    static QTemporaryDir klasör;
    static library::ŞiirVeriTabanı vt{[] {
        shell::anaKlasörüBelirle(klasör.path());
        shell::VeriKlasörleriniHazırla();
        return shell::şiirVeriTabanıYolu();
    }()};
    // Fills the database once with 100,000 poems by 5,000 poets, generated with seed 2024, through
    // one bulk insert; dolu keeps bitir()'s result.
    static const bool dolu = [] {
        vt.ŞiirVeriTabanıAç();
        library::ŞiirÜretici üretici(kŞairler, 2024);
        library::ŞiirVeriTabanı::TopluEkleme ekleme(vt);
        for (int i = 0; i < kŞiirler; ++i) ekleme.ekle(üretici.sonraki());
        return ekleme.bitir();
    }();
    // The check runs on every call but the fill runs once, so a failed fill stops the process
    // instead of letting each search run on an incomplete library.
    if (!dolu) qFatal("the library could not be generated");
    return vt;
}

void şairleriAra(benchmark::State& state, const QString& sütun, const QString& metin, bool grup) {
    auto& vt = kütüphane();
    qsizetype şairler = 0;
    for (auto _ : state) {
        // The condition is rebuilt inside the loop, so building it is timed along with the poets
        // query, as in the window.
        const search::Condition k =
            search::SeçiliAramaKoşulu(sütun, metin, search::kVarsayılanSeçenekler, grup);
        const QStringList liste = library::listelenecekŞairler(vt, {false, k.sql(), k.params(), search::içerirZincirleri({k})});
        şairler = liste.size();
        benchmark::DoNotOptimize(liste);
    }
    state.counters["poets"] = double(şairler);
}

// The condition and the poets list are built once outside the loop; only listing one poet's poems
// is timed.
void şiirleriAra(benchmark::State& state, const QString& sütun, const QString& metin) {
    auto& vt = kütüphane();
    const search::Condition k = search::AramaKoşulu(sütun, metin, search::kVarsayılanSeçenekler);
    const library::ListeSüzgeci süzgeç{false, k.sql(), k.params(), search::içerirZincirleri({k})};
    const QStringList şairler = library::listelenecekŞairler(vt, süzgeç);
    qsizetype i = 0;
    for (auto _ : state) {
        // Walks the poets in turn with i % size; with 4 poets the calls go to poets 0, 1, 2, 3, 0
        // and so on.
        benchmark::DoNotOptimize(library::listelenecekŞiirler(vt, süzgeç, şairler.at(i++ % şairler.size())));
    }
}

}  // namespace

BENCHMARK_CAPTURE(şairleriAra, Siir1_icinde_gul, QStringLiteral("Şiir1"), QStringLiteral("gül"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(şairleriAra, Siir1_icinde_keşmekeş, QStringLiteral("Şiir1"), QStringLiteral("keşmekeş"), false)
    ->Unit(benchmark::kMillisecond);
// With grup set, the text mixes a plain word, a required "+" word and an excluded quoted phrase.
BENCHMARK_CAPTURE(şairleriAra, Siir1_grup, QStringLiteral("Şiir1"), QStringLiteral("gül +yâr -\"kara bulut\""), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(şairleriAra, SiirinAdi_icinde_irmak, QStringLiteral("ŞiirinAdı"), QStringLiteral("ırmak"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(şiirleriAra, SiirinAdi_bir_sairin_siirleri, QStringLiteral("ŞiirinAdı"), QStringLiteral("ırmak"))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
