// SPDX-License-Identifier: GPL-3.0-or-later
// The writing assistant on generated data:
//  - the fast verse build from a generated 100,000-poem library;
//  - on a verse table of 1,400,000 lines (what 100,000 poems give): preparing
//    the engine from its index file (what the writing window and velnora-cli
//    do when the verse build left one) and from the table alone (when the
//    file must be rebuilt, without writing it), one poem of three 4-line stanzas
//    with words and rhyme references, the same poem with every stanza kept
//    to the commonest syllable count, the largest composition the window
//    allows, and a search listing of a common word with all its rows.
// "peakMB" is the process's peak resident memory so far: run one benchmark
// per process (--benchmark_filter) to read it for that benchmark alone.

#include "library/Generator.h"
#include "shell/DataPaths.h"
#include "writing/Composer.h"
#include "writing/VerseBuild.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "PeakMemory.h"
#include <sys/resource.h>

#include <algorithm>
#include <array>

using velnora::bench::tepeBellekMB;

namespace {

using namespace velnora;
using namespace velnora::writing;

constexpr int kŞiirler = 100000;
constexpr int kŞairler = 5000;
constexpr int kDizeler = 1400000;

QTemporaryDir& klasör() {
    static QTemporaryDir k;
    return k;
}

void veriKlasörü(const QString& ad) {
    shell::anaKlasörüBelirle(klasör().filePath(ad));
    shell::VeriKlasörleriniHazırla();
}

// The generated library, once.
library::ŞiirVeriTabanı& kütüphane() {
    static library::ŞiirVeriTabanı vt(klasör().filePath(QStringLiteral("ŞiirŞiir.mdb")));
    static const bool hazır = [] {
        if (!vt.ŞiirVeriTabanıOluştur() || vt.ŞiirVeriTabanıAç() == library::ŞiirVeriTabanı::AçmaSonucu::Başarısız)
            return false;
        library::ŞiirÜretici üretici(kŞairler, 2024);
        library::ŞiirVeriTabanı::TopluEkleme ekleme(vt);
        for (int i = 0; i < kŞiirler; ++i) ekleme.ekle(üretici.sonraki());
        return ekleme.bitir();
    }();
    (void)hazır;
    return vt;
}

// A verse table of generated lines with its index file, once, left open.
bool milyonDizelikTablo() {
    static const bool hazır = [] {
        veriKlasörü(QStringLiteral("milyon"));
        if (!YazVeriTabanıOluştur() || !YazVeriTabanıAç()) return false;
        library::ŞiirÜretici üretici(kŞairler, 7);
        DizeEkleyici ekleyici(yazBağlantısı());
        while (ekleyici.eklenen() < kDizeler) {
            for (const QString& s : kutuSatırları(üretici.sonraki().Şiir1)) {
                const QString t = s.trimmed();
                if (dizeAlınır(t) && ekleyici.eklenen() < kDizeler) ekleyici.ekle(t);
            }
        }
        DizeDizini dizin;
        return ekleyici.bitir() && dizeleriHazırla(yazBağlantısı(), dizin);   // as the verse build leaves it
    }();
    return hazır;
}

// The engine prepared on that table, once.
DizeDizini& milyonDize() {
    static DizeDizini dizin;
    static const bool hazır = milyonDizelikTablo() && dizeleriHazırla(yazBağlantısı(), dizin);
    (void)hazır;
    return dizin;
}

void BM_HızlıOluşturma(benchmark::State& state) {
    library::ŞiirVeriTabanı& vt = kütüphane();
    veriKlasörü(QStringLiteral("hızlı"));
    qint64 dizeler = 0;
    for (auto _ : state) {
        const YapımSonucu s = YazVeriTabanıHızlıOluştur(vt.db(), {});
        if (!s.başarılı) state.SkipWithError("build failed");
        dizeler = s.dizeSayısı;
    }
    state.counters["lines"] = double(dizeler);
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_HızlıOluşturma)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_MotorHazırlamaDosyadan(benchmark::State& state) {
    if (!milyonDizelikTablo()) state.SkipWithError("table not built");
    DizeDizini dizin;
    for (auto _ : state)
        if (!dizeleriHazırla(yazBağlantısı(), dizin)) state.SkipWithError("index not ready");
    state.counters["distinct"] = double(dizin.dizeSayısı());
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_MotorHazırlamaDosyadan)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_MotorHazırlama(benchmark::State& state) {
    if (!milyonDizelikTablo()) state.SkipWithError("table not built");
    DizeDizini dizin;
    for (auto _ : state) dizin.hazırla(yazBağlantısı());
    state.counters["distinct"] = double(dizin.dizeSayısı());
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_MotorHazırlama)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Mode "+" in every stanza: words on lines 1–5, lines 2–5 rhyming with earlier ones.
YazDeğerleri kelimeliUyaklı(int dize, int şiir) {
    YazDeğerleri d;
    d.bölüm = {QString::number(dize), QString::number(dize), QString::number(dize), QString::number(şiir)};
    const std::array<QString, 5> kelimeler{QStringLiteral("gül"), QStringLiteral("sabah"), QStringLiteral("ırmak"),
                                           QStringLiteral("yol"), QStringLiteral("deniz")};
    for (int k = 0; k < 3; ++k) {
        d.kıtaKipi[size_t(k)] = kKıtaAçık;
        d.kelimeler[size_t(k)] = kelimeler;
        d.uyak[size_t(k)] = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    }
    return d;
}

// The syllable count most distinct lines share.
int enSıkHece(const DizeDizini& dizin) {
    std::array<int, DizeDizini::kEnÇokHece + 1> sayılar{};
    for (int i = 0; i < dizin.dizeSayısı(); ++i) ++sayılar[size_t(dizin.hece(i))];
    return int(std::max_element(sayılar.begin(), sayılar.end()) - sayılar.begin());
}

void yazmaÖlç(benchmark::State& state, int dize, int şiir, bool heceli = false) {
    DizeDizini& dizin = milyonDize();
    Rastgele r(1);
    ŞiirYazıcı yazıcı(dizin, r);
    const int hece = heceli ? enSıkHece(dizin) : 0;
    qsizetype uzunluk = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dizin.önbelleğiBoşalt();   // as on the first start after the window opened
        state.ResumeTiming();
        YazDeğerleri d = kelimeliUyaklı(dize, şiir);
        d.hece.fill(hece);
        QString metin;
        yazıcı.ŞiirOluştur(d, metin);
        uzunluk = metin.size();
    }
    state.counters["chars"] = double(uzunluk);
    state.counters["peakMB"] = tepeBellekMB();
}

void BM_BirŞiir(benchmark::State& state) { yazmaÖlç(state, 4, 1); }
BENCHMARK(BM_BirŞiir)->Unit(benchmark::kMillisecond);

void BM_BirŞiirHeceli(benchmark::State& state) {
    state.counters["syllables"] = enSıkHece(milyonDize());
    yazmaÖlç(state, 4, 1, true);
}
BENCHMARK(BM_BirŞiirHeceli)->Unit(benchmark::kMillisecond);

void BM_EnBüyükYazım(benchmark::State& state) { yazmaÖlç(state, 100, 40); }
BENCHMARK(BM_EnBüyükYazım)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_DizeAraTümü(benchmark::State& state) {
    DizeDizini& dizin = milyonDize();
    ŞiirYazıcı yazıcı(dizin);
    YazDeğerleri d;
    d.aramaMetni = QStringLiteral("gibi");
    size_t satır = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dizin.önbelleğiBoşalt();
        state.ResumeTiming();
        yazıcı.DizeAra(d);
        satır = yazıcı.satırlar().size();
    }
    state.counters["rows"] = double(satır);
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_DizeAraTümü)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
