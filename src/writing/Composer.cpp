// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/Composer.h"

#include "search/ConditionBuilder.h"
#include "texttools/Metre.h"
#include "texttools/TurkishText.h"

#include <QTime>

#include <algorithm>
#include <string>
#include <string_view>

namespace velnora::writing {

namespace {
const QString kSatırSonu = QStringLiteral("\n");
const QString kBaşlık = QStringLiteral("YENİ ŞİİR ");
constexpr int kEnFazlaDize = kKıtaDizeSınırı;
constexpr int kEnFazlaŞiir = kŞiirSınırı;
constexpr int kKelimeliDizeler = 5;   // lines 1–5 of a stanza have word boxes

// A letter of a word: an apostrophe before a suffix ("Ahmet'in") keeps the
// suffix in its word.
bool kelimeHarfi(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'\'' || c == U'\u2019';
}

// Lines are sifted in their UTF-8 form, as the index holds them: a
// composition may sift tens of thousands.
using Bayt = const unsigned char*;

// The code point that ends before p (p > baş).
char32_t öncekiHarf(Bayt baş, Bayt p) {
    Bayt q = p - 1;
    while (q > baş && (*q & 0xC0) == 0x80) --q;
    return tr::nextUtf8(q, p);
}

// The word stands in the (folded) line at the start of one of its words.
bool kelimeBaşındaVar(std::string_view satır, std::string_view kelime) {
    const auto baş = reinterpret_cast<Bayt>(satır.data());
    for (size_t i = satır.find(kelime); i != std::string_view::npos; i = satır.find(kelime, i + 1))
        if (i == 0 || !kelimeHarfi(öncekiHarf(baş, baş + i))) return true;
    return false;
}

// The (folded) line ends with the word before the punctuation after its last letter.
bool sonundaVar(std::string_view satır, std::string_view kelime) {
    const auto baş = reinterpret_cast<Bayt>(satır.data());
    Bayt son = baş + satır.size();
    while (son > baş) {
        Bayt q = son - 1;
        while (q > baş && (*q & 0xC0) == 0x80) --q;
        Bayt r = q;
        if (kelimeHarfi(tr::nextUtf8(r, son))) break;
        son = q;
    }
    return satır.substr(0, size_t(son - baş)).ends_with(kelime);
}

// The match position the builder takes from the options (2–5; "contains" when none).
int eşleşmeKonumu(const search::AramaSeçenekleri& s) {
    for (int i = search::TamEşleşme; i <= search::SağaYanaşık; ++i)
        if (s[size_t(i)]) return i;
    return search::İçinde;
}

// How one term of a word search is tested on a line.
enum class Sınama { Parça, KelimeBaşı, Sonunda };
}  // namespace

ŞiirYazıcı::ŞiirYazıcı(DizeDizini& dizin, Rastgele& r) : dizin_(dizin), rastgele_(r) {}

int ŞiirYazıcı::saniye() const { return saniye_ ? saniye_() : QTime::currentTime().second(); }

void ŞiirYazıcı::satırEkle(const QString& dize) {
    satırlar_.push_back({dize, {}});
    if (!dize.isEmpty()) kullanılan_.insert(tr::fold(texttools::sonHarfeKadar(dize)));
    if (!şiirler_.empty() && !şiirler_.back().kıtalar.empty()) şiirler_.back().kıtalar.back().push_back(dize);
}

QString ŞiirYazıcı::dizeAnahtarı(int kimlik) const { return tr::fold(texttools::sonHarfeKadar(dizin_.dize(kimlik))); }

// The line of row satır (1-based) of the last answer, or the first after it
// (going round) that the poem does not have yet; -1 when it has them all.
int ŞiirYazıcı::yeniDize(int satır) const {
    const int n = sonuç_.sayı();
    for (int i = 0; i < n; ++i) {
        const int kimlik = sonuç_.kimlik((satır - 1 + i) % n);
        if (!kullanılan_.contains(dizeAnahtarı(kimlik))) return kimlik;
    }
    return -1;
}

// A word search. The index answers LIKE conditions; what only a look at the
// words tells (a word at the start of a word, a line that ends in the word
// before its punctuation) sifts the answer of a "contains" term, which holds
// every line such a term wants.
DizeSonucu ŞiirYazıcı::kelimeSonucu(const YazDeğerleri& d, const QString& metin) {
    const int konum = eşleşmeKonumu(d.seçenekler);
    const bool sonunda = konum == search::SağaYanaşık;
    search::AramaSeçenekleri sorgu = d.seçenekler;
    if (sonunda) {
        sorgu[search::SağaYanaşık] = false;
        sorgu[search::İçinde] = true;
    }
    const search::Condition koşul = search::YazDizeKoşulu(metin, sorgu);
    if (koşul.matchesNothing()) return {};
    const auto& terimler = koşul.terms();
    const bool kelimeBaşı = konum == search::İçinde && !d.kelimeİçinde && uyakTerimleri_ < terimler.size();
    if (!sonunda && !kelimeBaşı) return dizin_.ara(koşul, hece_);

    // Each term's lines, sifted where it needs a look at the words (and kept
    // for the rest of the start), then joined as the condition joins them.
    auto terimSonucu = [&](qsizetype i) {
        const search::Term& t = terimler[i];
        const DizeSonucu ham = dizin_.ara(search::Condition(koşul.column(), {{search::Joiner::None, t.test, t.pattern}},
                                                            koşul.style()),
                                          hece_);
        const Sınama sınama = sonunda ? Sınama::Sonunda : i < uyakTerimleri_ || d.kelimeİçinde ? Sınama::Parça
                                                                                               : Sınama::KelimeBaşı;
        // "%word%": the word without the LIKE wildcards around it. One the
        // user typed a wildcard into is the index's to judge.
        const QString kelime = tr::fold(QStringView(t.pattern).mid(1, t.pattern.size() - 2));
        if (sınama == Sınama::Parça || kelime.contains(u'%') || kelime.contains(u'_')) return ham;
        const QString anahtar = QStringLiteral("%1 %2|").arg(int(sınama)).arg(hece_) + kelime;
        if (auto it = süzülmüş_.constFind(anahtar); it != süzülmüş_.constEnd()) return *it;
        auto küme = std::make_shared<DizeKümesi>(dizin_.dizeSayısı());
        const QByteArray k = kelime.toUtf8();
        const std::string_view aranan(k.constData(), size_t(k.size()));
        std::string dize;
        ham.herBiri([&](int kimlik) {
            tr::foldUtf8(dizin_.dizeUtf8(kimlik), dize);
            if (sınama == Sınama::Sonunda ? sonundaVar(dize, aranan) : kelimeBaşındaVar(dize, aranan)) küme->ekle(kimlik);
        });
        küme->sonlandır();
        const DizeSonucu sonuç(std::move(küme));
        süzülmüş_.insert(anahtar, sonuç);
        return sonuç;
    };
    if (terimler.size() == 1) return terimSonucu(0);
    // AND binds tighter than OR, as in the condition.
    auto sonuç = std::make_shared<DizeKümesi>(dizin_.dizeSayısı());
    std::shared_ptr<DizeKümesi> grup;
    for (qsizetype i = 0; i < terimler.size(); ++i) {
        const DizeSonucu t = terimSonucu(i);
        if (i > 0 && terimler[i].joiner == search::Joiner::Or) {
            sonuç->birleşim(*grup);
            grup.reset();
        }
        if (!t.küme()) return {};
        if (!grup) grup = std::make_shared<DizeKümesi>(*t.küme());
        else grup->kesişim(*t.küme());
    }
    sonuç->birleşim(*grup);
    sonuç->sonlandır();
    return DizeSonucu(sonuç);
}

void ŞiirYazıcı::ara(const YazDeğerleri& d, Arama tür) {
    const QString metin = txt_Yaz_Ara.trimmed();
    const search::Condition koşul =
        tür == Arama::Kelime ? search::YazDizeKoşulu(metin, d.seçenekler) : search::YazDizeKoşulu2(metin);
    // An empty search text is a query the engine refuses: it counts as a
    // search with hits whose pick is an empty line.
    sonuçGeçersiz_ = koşul.matchesNothing();
    if (sonuçGeçersiz_) {
        sonuç_ = DizeSonucu();
        DizeBulundu = true;
        txtUyak.clear();
        satırEkle({});
        return;
    }
    sonuç_ = tür == Arama::Kelime ? kelimeSonucu(d, metin) : dizin_.ara(koşul, hece_);
    int kimlik = -1;
    if (sonuç_.sayı() > 0) kimlik = yeniDize(RastgeleSatır(rastgele_, sonuç_.sayı(), 1 + saniye()));
    DizeBulundu = kimlik >= 0;
    if (!DizeBulundu) {
        // A letter search still takes its place in the stanza, as an empty line.
        if (tür == Arama::Harf) {
            txtUyak.clear();
            satırEkle({});
        }
        return;
    }
    const QString dize = dizin_.dize(kimlik);
    txtUyak = texttools::sonHarfeKadar(dize).right(std::max(0, sayıDeğeri(d.sonUyak))).toString();
    satırEkle(dize);
}

void ŞiirYazıcı::DizeBul(const YazDeğerleri& d) { ara(d, Arama::Kelime); }
void ŞiirYazıcı::HarfleDizeBul(const YazDeğerleri& d) { ara(d, Arama::Harf); }

// A further line from the last answer, without a query of its own; false
// when the answer has no line the poem does not hold yet.
bool ŞiirYazıcı::devamSeç() {
    const int satır = RastgeleSatır(rastgele_, sonuç_.sayı(), std::max(saniye(), 1));
    if (sonuçGeçersiz_) {
        satırEkle({});
        return true;
    }
    const int kimlik = yeniDize(satır);
    if (kimlik < 0) return false;
    satırEkle(dizin_.dize(kimlik));
    return true;
}

void ŞiirYazıcı::kıtaYaz(YazDeğerleri& d, int kıta, int n) {
    auto harfAramasıylaSürdür = [&](int kalan) {
        txt_Yaz_Ara = d.harfAra;
        HarfleDizeBul(d);
        if (DizeBulundu)
            for (int i = 0; i < kalan; ++i)
                if (!devamSeç()) break;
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
            uyakTerimleri_ = int(sonlar[size_t(k - 1)].split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
            DizeBul(d);
            uyakTerimleri_ = 0;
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
    kullanılan_.clear();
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
    süzülmüş_.clear();   // the verse file may have been built anew since the last start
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
