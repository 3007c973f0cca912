#include "writing/Composer.h"

#include "search/ConditionBuilder.h"

#include <QTime>

#include <algorithm>

namespace velnora::writing {

namespace {
const QString kSatırSonu = QStringLiteral("\n");
const QString kBaşlık = QStringLiteral("YENİ ŞİİR ");
constexpr int kEnFazlaDize = 100;
constexpr int kEnFazlaŞiir = 40;
constexpr int kKelimeliDizeler = 5;   // lines 1–5 of a stanza have word boxes
}  // namespace

ŞiirYazıcı::ŞiirYazıcı(DizeDizini& dizin, Rastgele& r) : dizin_(dizin), rastgele_(r) {}

int ŞiirYazıcı::saniye() const { return saniye_ ? saniye_() : QTime::currentTime().second(); }

void ŞiirYazıcı::satırEkle(const QString& dize) {
    satırlar_.push_back({dize, {}});
    if (!şiirler_.empty() && !şiirler_.back().kıtalar.empty()) şiirler_.back().kıtalar.back().push_back(dize);
}

void ŞiirYazıcı::ara(const YazDeğerleri& d, Arama tür) {
    const QString metin = txt_Yaz_Ara.trimmed();
    const search::Condition koşul =
        tür == Arama::Kelime ? search::YazDizeKoşulu(metin, d.seçenekler) : search::YazDizeKoşulu2(metin);
    // An empty search text is a query the engine refuses: it counts as a
    // search with hits whose pick is an empty line.
    sonuçGeçersiz_ = koşul.matchesNothing();
    sonuç_ = sonuçGeçersiz_ ? DizeSonucu() : dizin_.ara(koşul, hece_);
    if (sonuçGeçersiz_) {
        DizeBulundu = true;
        txtUyak.clear();
        satırEkle({});
        return;
    }
    DizeBulundu = sonuç_.sayı() > 0;
    if (!DizeBulundu) {
        // A letter search still takes its place in the stanza, as an empty line.
        if (tür == Arama::Harf) {
            txtUyak.clear();
            satırEkle({});
        }
        return;
    }
    const int satır = RastgeleSatır(rastgele_, sonuç_.sayı(), 1 + saniye());
    const QString dize = dizin_.dize(sonuç_.kimlik(satır - 1));
    txtUyak = dize.right(std::max(0, sayıDeğeri(d.sonUyak)));
    satırEkle(dize);
}

void ŞiirYazıcı::DizeBul(const YazDeğerleri& d) { ara(d, Arama::Kelime); }
void ŞiirYazıcı::HarfleDizeBul(const YazDeğerleri& d) { ara(d, Arama::Harf); }

// A further line from the last answer, without a query of its own.
void ŞiirYazıcı::devamSeç() {
    const int satır = RastgeleSatır(rastgele_, sonuç_.sayı(), std::max(saniye(), 1));
    satırEkle(sonuçGeçersiz_ ? QString() : dizin_.dize(sonuç_.kimlik(satır - 1)));
}

void ŞiirYazıcı::kıtaYaz(YazDeğerleri& d, int kıta, int n) {
    auto harfAramasıylaSürdür = [&](int kalan) {
        txt_Yaz_Ara = d.harfAra;
        HarfleDizeBul(d);
        if (DizeBulundu)
            for (int i = 0; i < kalan; ++i) devamSeç();
    };
    if (d.kıtaKipi[size_t(kıta)] != kKıtaAçık) {
        if (d.harfAra.isEmpty()) d.harfAra = QStringLiteral("a");
        harfAramasıylaSürdür(n - 1);
        return;
    }
    auto& sonlar = UyakSonları[size_t(kıta)];
    for (int j = 1; j <= std::min(n, kKelimeliDizeler); ++j) {
        const QString& w = d.kelimeler[size_t(kıta)][size_t(j - 1)];
        const int k = j == 1 ? 0 : sayıDeğeri(d.uyak[size_t(kıta)][size_t(j - 2)]);
        const bool uyakGeçerli = j > 1 && k >= 1 && k <= j - 1;
        if (uyakGeçerli) {
            txt_Yaz_Ara = sonlar[size_t(k - 1)] + QLatin1Char(' ') + w;
            DizeBul(d);
        } else if (k == 0 && !w.isEmpty()) {
            txt_Yaz_Ara = w;
            DizeBul(d);
        } else {
            txt_Yaz_Ara = d.harfAra;
            HarfleDizeBul(d);
        }
        sonlar[size_t(j - 1)] = txtUyak;
    }
    if (n > kKelimeliDizeler) harfAramasıylaSürdür(n - kKelimeliDizeler - 1);
}

void ŞiirYazıcı::birŞiir(YazDeğerleri& d, QString& metin) {
    satırlar_.clear();
    şiirler_.emplace_back();
    txt_Yaz_Ara.clear();
    bool üçüncüYazıldı = false;
    for (int kıta = 0; kıta < 3; ++kıta) {
        const int n = sayıDeğeri(d.bölüm[size_t(kıta)]);
        if (n <= 0 || n > kEnFazlaDize) continue;
        şiirler_.back().kıtalar.emplace_back();
        // A count no line has finds nothing, like a word no line holds.
        hece_ = std::max(0, d.hece[size_t(kıta)]);
        kıtaYaz(d, kıta, n);
        hece_ = 0;
        satırlar_.push_back({});   // the gap after the stanza
        txt_Yaz_Ara.clear();
        üçüncüYazıldı = kıta == 2;
    }
    if (üçüncüYazıldı) metin += kSatırSonu;
    for (const ListeSatırı& s : satırlar_) metin += s.dize + kSatırSonu;
}

bool ŞiirYazıcı::ŞiirOluştur(YazDeğerleri& d, QString& metin) {
    if (d.harfAra.isEmpty()) {
        d.harfAra = QStringLiteral("a");
        return false;
    }
    şiirler_.clear();
    for (int sayaç = 1;; ++sayaç) {
        birŞiir(d, metin);
        const int istenen = sayıDeğeri(d.bölüm[3]);
        if (istenen == sayaç || istenen <= 0 || istenen > kEnFazlaŞiir) break;
        // Several poems: the first title goes above everything in the text.
        if (sayaç == 1) metin.prepend(kBaşlık + QLatin1Char('1') + kSatırSonu);
        metin += kSatırSonu + kBaşlık + QString::number(sayaç + 1) + kSatırSonu;
    }
    sonuç_ = DizeSonucu();
    return true;
}

void ŞiirYazıcı::DizeAra(const YazDeğerleri& d) {
    satırlar_.clear();
    if (d.aramaMetni.isEmpty()) return;
    const search::Condition koşul = search::YazDizeKoşulu(d.aramaMetni.trimmed(), d.seçenekler);
    sonuç_ = koşul.matchesNothing() ? DizeSonucu() : dizin_.ara(koşul);
    const int N = sonuç_.sayı();
    DizeBulundu = N > 0;
    if (!DizeBulundu) return;
    const int m = sayıDeğeri(d.aramaSınırı);
    auto ekle = [&](int kimlik) {
        satırlar_.push_back({dizin_.dize(kimlik).trimmed(), QString::number(satırlar_.size() + 1)});
    };
    if (m <= 0 || d.aramaSınırı.isEmpty() || m >= N) {
        satırlar_.reserve(size_t(N));
        sonuç_.herBiri(ekle);
    } else {
        for (int i = 0; i < m; ++i)
            ekle(sonuç_.kimlik(d.rastgeleKip == kRastgeleAçık ? RastgeleSatır(rastgele_, N, 1) - 1 : i));
        satırlar_.push_back({QString::number(m), {}});
    }
    sonuç_ = DizeSonucu();
}

}  // namespace velnora::writing
