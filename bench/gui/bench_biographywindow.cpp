// SPDX-License-Identifier: GPL-3.0-or-later
// The biography window on 10,000 generated biographies, as the user meets
// it: opening (database opened, list filled, the host's poet shown with a
// 300 × 400 portrait, window shown) and showing another poet (next poet,
// each with a portrait). peakMB is the process's peak resident memory.

#include "biography/BiographyDatabase.h"
#include "biography/Portraits.h"
#include "biography/ui/BiographyWindow.h"
#include "library/Generator.h"
#include "shell/DataPaths.h"
#include "widgets/Effects.h"

#include <QApplication>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include "../PeakMemory.h"

#include "WindowBenchMain.h"
#include <sys/resource.h>

using velnora::bench::tepeBellekMB;

namespace {

using namespace velnora;
using biography::ui::frmHay;

constexpr int kBiyografiler = 10000;
constexpr int kSeçili = 5000;        // the host's poet (by list order of generation)
constexpr int kResimliler = 200;     // poets kSeçili … kSeçili + 199 have portraits

library::ŞiirÜretici& üretici() {
    static library::ŞiirÜretici ü(kBiyografiler, 11);
    return ü;
}

QImage portre(int i) {
    QImage r(300, 400, QImage::Format_RGB32);
    r.fill(QColor::fromHsv(i % 360, 120, 200));
    QPainter g(&r);
    g.setBrush(QColor::fromHsv((i * 7) % 360, 200, 120));
    g.drawEllipse(60, 60, 180, 240);
    return r;
}

// The biographies and portraits, generated once into a temporary data folder.
void tabloHazırla() {
    static QTemporaryDir klasör;
    static const bool hazır = [] {
        shell::anaKlasörüBelirle(klasör.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, klasör.filePath(QStringLiteral("ayarlar")));
        shell::VeriKlasörleriniHazırla();
        biography::ŞairVeriTabanı vt;
        if (vt.ŞairVeriTabanıAç() == biography::ŞairVeriTabanı::AçmaSonucu::Okunamadı) return false;
        db::Transaction işlem(vt.bağlantı());
        for (int i = 0; i < kBiyografiler; ++i) {
            biography::Biyografi b;
            b.ŞairAd = üretici().şairAdı(i);
            const library::Şiir ş = üretici().sonraki();
            b.ŞairYaşam = ş.Şiir1;
            b.ŞairKitap = ş.ŞiirinAdı + QLatin1Char('\n') + ş.ŞiirKitap;
            b.ŞairDoğum = QString::number(1850 + i % 120);
            if (i % 3 == 0) b.ŞairSöyleşi = ş.Şiir1;
            if (!vt.ekle(b)) return false;
        }
        if (!işlem.commit()) return false;
        // Portraits for the poets that follow the host's poet in the list.
        const std::vector<biography::ŞairSatırı> liste = vt.şairler();
        int yer = 0;
        while (yer < int(liste.size()) && liste[size_t(yer)].ŞairAd != üretici().şairAdı(kSeçili)) ++yer;
        for (int i = yer; i < yer + kResimliler && i < int(liste.size()); ++i)
            biography::portreYaz(liste[size_t(i)].ŞairSayıNo, portre(i), vt.resimKlasörü());
        return true;
    }();
    if (!hazır) std::abort();
}

biography::ui::HayPenceresiSahibi sahibi() {
    biography::ui::HayPenceresiSahibi s;
    s.seçiliŞair = üretici().şairAdı(kSeçili);
    s.fonRengi = QColor(240, 232, 214);
    s.yazıRengi = QColor(50, 40, 30);
    return s;
}

void BM_HayPenceresiniAçma(benchmark::State& state) {
    tabloHazırla();
    for (auto _ : state) {
        auto* w = new frmHay(sahibi());
        w->ŞairVeriTabanıAç();
        w->ŞairListesiDoldur();
        w->aç();
        QCoreApplication::processEvents();
        if (w->ListView3->topLevelItemCount() != kBiyografiler || w->portre().isNull())
            state.SkipWithError("list or portrait missing");
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_HayPenceresiniAçma)->Unit(benchmark::kMillisecond);

void BM_BaşkaŞair(benchmark::State& state) {
    tabloHazırla();
    frmHay w(sahibi());
    w.ŞairVeriTabanıAç();
    w.ŞairListesiDoldur();
    w.aç();
    QCoreApplication::processEvents();
    QTreeWidgetItem* ilk = w.ListView3->currentItem();
    int adım = 0;
    for (auto _ : state) {
        if (++adım == kResimliler) {   // back to the first poet with a portrait
            adım = 0;
            w.ListView3->setCurrentItem(ilk);
        }
        w.sonrakiŞair();
        QCoreApplication::processEvents();
        if (w.portre().isNull()) state.SkipWithError("portrait missing");
    }
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_BaşkaŞair)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return velnora::bench::pencereBenchÇalıştır(argc, argv); }
