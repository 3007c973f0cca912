// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressBar.h"

#include "shell/SizeText.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace velnora::cli {

namespace {

// A terminal is redrawn ten times a second at most: more is flicker and
// costs the work. Lines for a script come twice a second at most.
constexpr qint64 kÇubukAralığı = 100;
constexpr qint64 kSatırAralığı = 500;
// Work done sooner than this draws no bar at all: a quick command stays
// as quiet as it was.
constexpr qint64 kÇubukGecikmesi = 500;
// A rate measured over less than this would jump about.
constexpr qint64 kHızİçinEnAz = 500;
constexpr int kVarsayılanGenişlik = 80;
constexpr int kEnDarÇubuk = 10;
constexpr int kEnGenişÇubuk = 30;

}  // namespace

QString sayıYazısı(qint64 n) { return QLocale(QLocale::Turkish).toString(n); }

QString süreYazısı(qint64 saniye) {
    saniye = std::max<qint64>(0, saniye);
    if (saniye < 60) return QStringLiteral("%1 sn").arg(saniye);
    if (saniye < 3600) return QStringLiteral("%1 dk %2 sn").arg(saniye / 60).arg(saniye % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 sa %2 dk").arg(saniye / 3600).arg(saniye / 60 % 60, 2, 10, QLatin1Char('0'));
}

İlerlemeÇubuğu::İlerlemeÇubuğu(QTextStream& err, İlerlemeKipi kip, bool uçbirim, int genişlik, Saat saat)
    : err_(err),
      biçim_(kip == İlerlemeKipi::Satırlar                      ? Biçim::Satır
             : kip == İlerlemeKipi::Kendiliğinden && uçbirim ? Biçim::Çubuk
                                                               : Biçim::Yok),
      genişlik_(genişlik > 0 ? genişlik : kVarsayılanGenişlik),
      saat_(std::move(saat)) {
    if (!saat_) {
        auto sayaç = std::make_shared<QElapsedTimer>();
        sayaç->start();
        saat_ = [sayaç] { return sayaç->elapsed(); };
    }
}

İlerlemeÇubuğu::~İlerlemeÇubuğu() { bitir(); }

shell::İlerlemeBildirimi İlerlemeÇubuğu::bildirim() {
    if (biçim_ == Biçim::Yok) return {};
    return [this](const shell::İlerlemeAdımı& a) { göster(a); };
}

void İlerlemeÇubuğu::göster(const shell::İlerlemeAdımı& a) {
    if (biçim_ == Biçim::Yok) return;
    // Another stage (or the same again, counted from the start) ends the line.
    if (sürüyor_ && (a.iş != adım_.iş || a.aşama != adım_.aşama || a.yapılan < adım_.yapılan)) bitir();
    const qint64 şimdi = saat_();
    adım_ = a;
    yazıldı_ = false;
    if (!sürüyor_) {
        sürüyor_ = true;
        çizildi_ = false;
        başlangıç_ = şimdi;
        if (biçim_ == Biçim::Satır) yaz(şimdi, false);
        return;
    }
    // A script learns nothing from a stage without a measure but that it began.
    if (biçim_ == Biçim::Satır && a.birim == shell::Birim::Adım) {
        yazıldı_ = true;
        return;
    }
    if (biçim_ == Biçim::Çubuk ? şimdi - başlangıç_ >= kÇubukGecikmesi && şimdi - sonYazım_ >= kÇubukAralığı
                               : şimdi - sonYazım_ >= kSatırAralığı)
        yaz(şimdi, false);
}

void İlerlemeÇubuğu::bitir() {
    if (!sürüyor_) return;
    // On a terminal a bar drawn is drawn once more, with the time it took.
    if (biçim_ == Biçim::Çubuk ? çizildi_ : !yazıldı_) yaz(saat_(), true);
    sürüyor_ = false;
}

void İlerlemeÇubuğu::yaz(qint64 şimdi, bool son) {
    if (biçim_ == Biçim::Çubuk) {
        // Back to the line's start, the line, the rest of the old one erased.
        err_ << '\r' << çubukSatırı(şimdi, son) << "\x1b[K";
        if (son) err_ << '\n';
    } else {
        err_ << düzSatır() << '\n';
    }
    err_.flush();
    yazıldı_ = çizildi_ = true;
    sonYazım_ = şimdi;
}

QString İlerlemeÇubuğu::düzSatır() const {
    if (adım_.birim == shell::Birim::Adım) return QStringLiteral("ilerleme: ") + adım_.iş;
    QString s = QStringLiteral("ilerleme: ") + QString::number(adım_.yapılan);
    if (adım_.toplam > 0) s += (adım_.tahmini ? QStringLiteral("/~") : QStringLiteral("/")) + QString::number(adım_.toplam);
    return s + QLatin1Char(' ') + shell::birimAdı(adım_.birim);
}

QString İlerlemeÇubuğu::çubukSatırı(qint64 şimdi, bool son) const {
    const qint64 geçen = std::max<qint64>(0, şimdi - başlangıç_);
    if (adım_.birim == shell::Birim::Adım) {
        // No measure: a turning sign and the time so far show that it lives.
        static const char kDönen[] = {'|', '/', '-', '\\'};
        const QString süre = süreYazısı(geçen / 1000);
        return son ? adım_.iş + QStringLiteral("  ") + süre
                   : adım_.iş + QStringLiteral("  ") + QLatin1Char(kDönen[(şimdi / kÇubukAralığı) % 4]) +
                         QStringLiteral("  ") + süre;
    }
    const bool bayt = adım_.birim == shell::Birim::Bayt;
    auto miktar = [bayt](qint64 n) { return bayt ? shell::BoyutYazısı(double(n)) : sayıYazısı(n); };
    QString sayılar = miktar(adım_.yapılan);
    if (adım_.toplam > 0) sayılar += (adım_.tahmini ? QStringLiteral(" / ~") : QStringLiteral(" / ")) + miktar(adım_.toplam);
    if (!bayt) sayılar += QLatin1Char(' ') + shell::birimAdı(adım_.birim);

    QStringList parçalar{sayılar};
    const double hız = geçen >= kHızİçinEnAz ? double(adım_.yapılan) * 1000.0 / double(geçen) : 0;
    if (hız > 0) parçalar << miktar(qint64(hız)) + QStringLiteral("/sn");
    if (son) parçalar << süreYazısı((geçen + 500) / 1000);
    else if (adım_.toplam > adım_.yapılan && hız > 0)
        parçalar << QStringLiteral("kalan ") + süreYazısı(qint64((double(adım_.toplam - adım_.yapılan) / hız) + 0.999));
    const QString sağ = parçalar.join(QStringLiteral("  "));

    QString satır = adım_.iş + QStringLiteral("  ");
    if (adım_.toplam > 0) {
        // The bar takes what the line leaves, within bounds.
        const int boş = genişlik_ - 1 - int(satır.size() + sağ.size()) - 4;
        const int en = std::clamp(boş, kEnDarÇubuk, kEnGenişÇubuk);
        const int dolu = int(qint64(en) * std::clamp<qint64>(adım_.yapılan, 0, adım_.toplam) / adım_.toplam);
        satır += QLatin1Char('[') + QString(dolu, QLatin1Char('#')) + QString(en - dolu, QLatin1Char('.')) +
                 QStringLiteral("]  ");
    }
    satır += sağ;
    // A line longer than the terminal would wrap, and the redraw would go to
    // the wrong line.
    if (satır.size() > genişlik_ - 1) satır.truncate(genişlik_ - 1);
    return satır;
}

}  // namespace velnora::cli
