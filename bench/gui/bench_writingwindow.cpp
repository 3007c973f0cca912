// SPDX-License-Identifier: GPL-3.0-or-later
// The writing window on a verse table of 1,400,000 generated lines, as the
// user meets it: opening (the window prepared and the engine mapping the
// index file the verse build left; again with the file missing, so that the
// lines are read and indexed anew), "Yaz" for one poem of three 4-line stanzas with words and rhymes,
// and "Ara" listing every line of a common word into ListView6.
// peakMB is the process's peak resident memory.

#include "library/Generator.h"
#include "widgets/ClickLabel.h"
#include "shell/DataPaths.h"
#include "widgets/Effects.h"
#include "writing/VerseBuild.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"
#include "writing/ui/WritingWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
using writing::ui::frmYaz;

constexpr int kDizeler = 1400000;

// The verse table, generated once into a temporary data folder.
void tabloHazırla() {
    static QTemporaryDir klasör;
    static const bool hazır = [] {
        shell::anaKlasörüBelirle(klasör.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, klasör.filePath(QStringLiteral("ayarlar")));
        shell::VeriKlasörleriniHazırla();
        if (!writing::YazVeriTabanıOluştur() || !writing::YazVeriTabanıAç()) return false;
        library::ŞiirÜretici üretici(5000, 7);
        writing::DizeEkleyici ekleyici(writing::yazBağlantısı());
        while (ekleyici.eklenen() < kDizeler)
            for (const QString& s : writing::kutuSatırları(üretici.sonraki().Şiir1))
                if (writing::dizeAlınır(s.trimmed()) && ekleyici.eklenen() < kDizeler) ekleyici.ekle(s.trimmed());
        writing::DizeDizini dizin;   // the index file, as the verse build leaves it
        const bool tamam = ekleyici.bitir() && writing::dizeleriHazırla(writing::yazBağlantısı(), dizin);
        writing::YazVeriTabanıKapat();
        return tamam;
    }();
    (void)hazır;
}

frmYaz* açıkPencere() {
    static frmYaz* w = [] {
        auto* p = new frmYaz;
        p->YazPenceresiniHazırla();
        p->dizeleriHazırla();
        p->aç();
        return p;
    }();
    return w;
}

// Opening the window; dizinsiz: with the index file removed first.
void pencereAçmaÖlç(benchmark::State& state, bool dizinsiz) {
    tabloHazırla();
    for (auto _ : state) {
        if (dizinsiz) {
            state.PauseTiming();
            QFile::remove(writing::yazDizinYolu());
            state.ResumeTiming();
        }
        frmYaz w;
        w.YazPenceresiniHazırla();
        if (!w.dizeleriHazırla()) state.SkipWithError("verse lines not read");
        writing::YazVeriTabanıKapat();
    }
    state.counters["peakMB"] = tepeBellekMB();
}

void BM_YazPenceresiniAçma(benchmark::State& state) { pencereAçmaÖlç(state, false); }
BENCHMARK(BM_YazPenceresiniAçma)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_YazPenceresiniAçmaDizinsiz(benchmark::State& state) { pencereAçmaÖlç(state, true); }
BENCHMARK(BM_YazPenceresiniAçmaDizinsiz)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_YazDüğmesi(benchmark::State& state) {
    tabloHazırla();
    frmYaz* w = açıkPencere();
    for (int k = 0; k < 3; ++k) {
        w->lblYaz[size_t(k)]->setText(writing::kKıtaAçık);
        w->txtBSatır[size_t(k)][0]->setText(QStringLiteral("gül"));
        w->txtBSatır[size_t(k)][1]->setText(QStringLiteral("sabah"));
        w->lblUyak[size_t(k)][1]->setText(QStringLiteral("1"));
        w->lblUyak[size_t(k)][2]->setText(QStringLiteral("2"));
    }
    w->cmbBölüm[1]->setText(QStringLiteral("4"));
    w->cmbBölüm[2]->setText(QStringLiteral("4"));
    for (auto _ : state) w->ŞiirOluştur();
    state.counters["rows"] = double(w->ListView6->topLevelItemCount());
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_YazDüğmesi)->Unit(benchmark::kMillisecond);

void BM_AraDüğmesiTümSatırlar(benchmark::State& state) {
    tabloHazırla();
    frmYaz* w = açıkPencere();
    w->txt_Yaz_2->setText(QStringLiteral("gibi"));
    w->txt_Yaz_1->clear();
    for (auto _ : state) {
        w->DizeAra();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(w->ListView6->topLevelItemCount());
    state.counters["peakMB"] = tepeBellekMB();
}
BENCHMARK(BM_AraDüğmesiTümSatırlar)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return velnora::bench::pencereBenchÇalıştır(argc, argv); }
