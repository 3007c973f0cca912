// SPDX-License-Identifier: GPL-3.0-or-later
// Locking and opening poems: a poet's 1,000 poems locked in one run (one key
// derivation, one transaction), one poem opened as the password window does
// (one derivation for its two pages), and the derivation alone.

#include "cipher/TextCipher.h"
#include "library/PoemLock.h"
#include "shell/DataPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace velnora;

constexpr int kŞiirler = 1000;
const QString kŞair = QStringLiteral("Yunus Emre");
const QString kParola = QStringLiteral("dolap niçin inilersin");

// Builds 12 CRLF-ended lines, each tagged with the poem number and line number, so no two poems
// share a text; for example, poem 3 has lines ending "3 0" to "3 11".
QString şiirMetni(int i) {
    QString m;
    for (int s = 0; s < 12; ++s)
        m += QStringLiteral("Ben yürürüm yane yane, aşk boyadı beni kane %1 %2\r\n").arg(i).arg(s);
    return m;
}

// A fresh library holding one poet's poems.
void kütüphane(library::ŞiirVeriTabanı& vt) {
    // Closing and removing the file before reopening means each call starts from a library that
    // holds only the kŞiirler poems added below, all unlocked.
    vt.kapat();
    QFile::remove(vt.yol());
    vt.ŞiirVeriTabanıAç();
    // All kŞiirler inserts go through one TopluEkleme, and bitir() below ends it; the calling
    // benchmark keeps this setup out of its timing.
    library::ŞiirVeriTabanı::TopluEkleme ekle(vt);
    for (int i = 0; i < kŞiirler; ++i) {
        library::Şiir ş;
        ş.ŞairinAdı = kŞair;
        ş.ŞiirinAdı = QStringLiteral("Şiir %1").arg(i);
        ş.Şiir1 = şiirMetni(i);
        ş.Şiir2 = QStringLiteral("Not %1").arg(i);
        ekle.ekle(ş);
    }
    ekle.bitir();
}

QTemporaryDir& klasör() {
    // The static lambda runs once per process: it points the data home at the temporary folder and
    // prepares the data folders before any benchmark opens a database; hazır exists only to force
    // that call.
    static QTemporaryDir k;
    static const bool hazır = [] {
        shell::anaKlasörüBelirle(k.path());
        return shell::VeriKlasörleriniHazırla();
    }();
    Q_UNUSED(hazır);
    return k;
}

void BM_ŞairinŞiirleriniŞifrele(benchmark::State& state) {
    klasör();
    library::ŞiirVeriTabanı vt;
    for (auto _ : state) {
        // Locking changes the poems, so the library is rebuilt before every timed run with timing
        // paused; only the locking of all 1,000 poems is measured.
        state.PauseTiming();
        kütüphane(vt);
        state.ResumeTiming();
        const library::TopluSonuç s = library::şairinŞiirleriniŞifrele(vt, kŞair, kParola);
        // Every poem must be counted as processed: işlenen must equal 1000 for the run to stand.
        if (s.işlenen != kŞiirler) state.SkipWithError("not every poem was locked");
    }
}
// There is one iteration per repetition because each iteration needs a fresh 1,000-poem library.
BENCHMARK(BM_ŞairinŞiirleriniŞifrele)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ŞiirinŞifresiniÇöz(benchmark::State& state) {
    klasör();
    library::ŞiirVeriTabanı vt;
    kütüphane(vt);
    for (auto _ : state) {
        state.PauseTiming();
        // Poem 1 is locked again, untimed, because the timed open below needs a locked poem on
        // every iteration.
        library::şiiriŞifrele(vt, 1, kParola);
        state.ResumeTiming();
        if (library::şiirinŞifresiniÇöz(vt, 1, kParola) != library::KilitSonucu::Tamam)
            state.SkipWithError("the poem did not open");
    }
}
BENCHMARK(BM_ŞiirinŞifresiniÇöz)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

void BM_AnahtarTüret(benchmark::State& state) {
    // DoNotOptimize keeps the derived key from being discarded, so the derivation cannot be
    // dropped.
    for (auto _ : state) benchmark::DoNotOptimize(cipher::ŞifreAnahtarı::türet(kParola));
}
BENCHMARK(BM_AnahtarTüret)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
