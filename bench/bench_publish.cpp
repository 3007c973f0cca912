// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing a 2,000-poem booklet: the typeset PDF (layout, painting, font
// subsetting, the file written) and the EPUB e-book, from poems already
// read. The pages need fonts, so the benchmark runs a GUI application off
// screen.

#include "library/Generator.h"
#include "publish/Collection.h"
#include "publish/Epub.h"
#include "publish/Typeset.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace velnora;

const publish::Yayın& kitapçık() {
    static const publish::Yayın y = [] {
        publish::Yayın k;
        k.tür = publish::Yayın::Tür::Şair;
        k.başlık = k.yazar = QStringLiteral("Ahmet Yılmaz");
        for (const library::Şiir& ş : library::şiirlerÜret(2000, 1, 2026)) k.şiirler.push_back(*publish::yayınŞiiri(ş));
        return k;
    }();
    return y;
}

void BM_Kitapçık2000Pdf(benchmark::State& state) {
    QTemporaryDir klasör;
    const QString yol = klasör.filePath(QStringLiteral("kitap.pdf"));
    publish::SayfaDökümü döküm;
    for (auto _ : state) {
        döküm = {};
        if (!publish::pdfYaz(kitapçık(), yol, publish::Kağıt::A5, {}, nullptr, {}, &döküm)) state.SkipWithError("not written");
    }
    state.counters["poems"] = double(kitapçık().şiirler.size());
    state.counters["pages"] = double(döküm.sayfaSayısı);
    state.counters["MB"] = double(QFileInfo(yol).size()) / 1e6;
}
BENCHMARK(BM_Kitapçık2000Pdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Kitapçık2000Epub(benchmark::State& state) {
    qsizetype boy = 0;
    for (auto _ : state) boy = publish::epubVerisi(kitapçık()).size();
    state.counters["MB"] = double(boy) / 1e6;
}
BENCHMARK(BM_Kitapçık2000Epub)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
