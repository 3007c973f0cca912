// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Progress of long work (an import, a verse build, a compaction), told to
// whoever watches: the command line's bar, a window's bar. A value and a
// callback, nothing of a terminal or a widget. The work tells its progress
// every few hundred rows and once at the end of each stage; the watcher
// decides how often to draw. Watching never changes what the work does, and
// an empty callback costs nothing.

// moc cannot read Turkish enumerators; nothing here is for it.
#ifndef Q_MOC_RUN

#include <QString>

#include <functional>
#include <utility>

namespace velnora::shell {

// What the counts count.
enum class Birim {
    Şiir,
    Dize,
    Biyografi,
    Bayt,
    Adım,   // steps of the engine's own work: no measure a user knows
};

// The Turkish noun after a count ("şiir", "dize", ...); empty for Adım.
QString birimAdı(Birim b);

struct İlerlemeAdımı {
    QString iş;             // the stage, in Turkish ("İçe aktarılıyor")
    qint64 yapılan = 0;
    qint64 toplam = 0;      // 0: not known
    Birim birim = Birim::Şiir;
    bool tahmini = false;   // toplam is reckoned from what was read so far
    int aşama = 0;          // this stage among aşamaSayısı (from 0)
    int aşamaSayısı = 1;
    bool son = false;       // the stage's last step: it is over

    // The whole work's progress in thousandths, the stages counting alike.
    int binde() const;
};

using İlerlemeBildirimi = std::function<void(const İlerlemeAdımı&)>;

// One stage of a long work, counted: ilerle() after each item tells the
// watcher every `aralık` items (a few hundred: telling every row would cost
// more than the rows); bitir() tells the last count. Nothing is told
// without a watcher.
class İlerlemeSayacı {
public:
    static constexpr qint64 kAralık = 256;

    İlerlemeSayacı(İlerlemeBildirimi bildirim, QString iş, Birim birim, qint64 toplam = 0, int aşama = 0,
                   int aşamaSayısı = 1, qint64 aralık = kAralık)
        : bildirim_(std::move(bildirim)), adım_{std::move(iş), 0, toplam, birim, false, aşama, aşamaSayısı, false}, aralık_(aralık) {}

    void ilerle(qint64 n = 1) {
        adım_.yapılan += n;
        if (bildirim_ && adım_.yapılan - son_ >= aralık_) bildir();
    }
    // A total reckoned from a share of the input read (okunan of boyut),
    // after ilerle() has counted what that share holds.
    void tahminEt(qint64 okunan, qint64 boyut) {
        if (okunan > 0 && boyut > 0) {
            adım_.toplam = qMax(adım_.yapılan, qint64(double(adım_.yapılan) * double(boyut) / double(okunan)));
            adım_.tahmini = okunan < boyut;
        }
    }
    // A total foreseen, which the end may prove a little off.
    void tahminiToplam(qint64 toplam) {
        adım_.toplam = toplam;
        adım_.tahmini = true;
    }
    // The last count of the stage; the total becomes what was done when it
    // was unknown or reckoned.
    void bitir() {
        if (adım_.tahmini || adım_.toplam < adım_.yapılan) adım_.toplam = adım_.yapılan;
        adım_.tahmini = false;
        adım_.son = true;
        if (bildirim_) bildir();
    }
    qint64 yapılan() const { return adım_.yapılan; }

private:
    void bildir() {
        son_ = adım_.yapılan;
        bildirim_(adım_);
    }
    İlerlemeBildirimi bildirim_;
    İlerlemeAdımı adım_;
    qint64 aralık_;
    qint64 son_ = 0;
};

}  // namespace velnora::shell

#endif  // Q_MOC_RUN
