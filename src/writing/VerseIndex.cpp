#include "writing/VerseIndex.h"

#include "db/Database.h"
#include "texttools/Metre.h"
#include "texttools/TurkishText.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace velnora::writing {

namespace {

// Alphabet numbers: 0 is the line boundary; letters get 1… in the order they
// are met; past kAlfabeSınırı − 1 every rarer letter shares the last number.
// Fewer numbers keep the trigram table small; the shared number only costs
// extra candidates, never a wrong answer (candidates are checked).
constexpr uint32_t kAlfabeSınırı = 128;
constexpr uint8_t kOrtak = kAlfabeSınırı - 1;
constexpr int kHızlıSınır = 0x250;   // Latin letters, Turkish ones included
// Past this many cached terms the cache starts again: a composition reuses
// a few dozen.
constexpr int kÖnbellekSınırı = 256;

void utf8Ekle(std::string& s, char32_t c) {
    if (c < 0x80) {
        s.push_back(char(c));
    } else if (c < 0x800) {
        s.push_back(char(0xC0 | (c >> 6)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(char(0xE0 | (c >> 12)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else {
        s.push_back(char(0xF0 | (c >> 18)));
        s.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    }
}

// The folded (Turkish lower-case) form of a UTF-8 text, as the engine's
// DISTINCT and LIKE compare letters.
void katla(const char* p, int n, std::string& çıktı) {
    çıktı.clear();
    auto s = reinterpret_cast<const unsigned char*>(p);
    auto son = s + n;
    while (s < son) utf8Ekle(çıktı, tr::fold(tr::nextUtf8(s, son)));
}

uint64_t özet64(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

uint32_t özet32(std::string_view s) { return uint32_t(özet64(s)) | 1; }   // 0 marks a free slot

// A LIKE pattern taken apart: literal letters, '_' and '%'.
constexpr int32_t kHerhangi = -1;   // '%'
constexpr int32_t kBirHarf = -2;    // '_'

std::vector<int32_t> kalıbıAyır(const QString& kalıp) {
    std::vector<int32_t> öğeler;
    const QString k = tr::fold(kalıp);
    for (char32_t c : k.toUcs4()) {
        if (c == U'%') {
            if (öğeler.empty() || öğeler.back() != kHerhangi) öğeler.push_back(kHerhangi);
        } else {
            öğeler.push_back(c == U'_' ? kBirHarf : int32_t(c));
        }
    }
    return öğeler;
}

}  // namespace

DizeDizini::DizeDizini() { temizle(); }
DizeDizini::~DizeDizini() = default;

void DizeDizini::temizle() {
    metin_.clear();
    metin_.shrink_to_fit();
    başlangıç_.assign(1, 0);
    yuva_.assign(1024, {});
    semboller_.clear();
    sembolBaşı_.assign(1, 0);
    alfabe_.clear();
    hızlıAlfabe_.fill(0);
    K_ = 1;
    ofset_.clear();
    postings_.reset();
    önbellek_.clear();
    heceler_.clear();
    heceKümeleri_.clear();
}

QString DizeDizini::dize(int kimlik) const {
    const std::string_view s = dizeUtf8(kimlik);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string_view DizeDizini::dizeUtf8(int kimlik) const {
    if (kimlik < 0 || kimlik >= dizeSayısı()) return {};
    return std::string_view(metin_).substr(başlangıç_[size_t(kimlik)],
                                           başlangıç_[size_t(kimlik) + 1] - başlangıç_[size_t(kimlik)]);
}

bool DizeDizini::hazırla(db::Database& db) {
    temizle();
    sqlite3* h = db.handle();
    sqlite3_stmt* st = nullptr;
    if (!h || sqlite3_prepare_v2(h, "SELECT YazDize FROM tblYaz", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        dizinKur();
        return false;
    }
    // Room for every row at once: growing big buffers row by row costs more
    // than the rows. Rows are only ever appended, so the last row number is
    // the row count, and it is found without reading the table.
    const qint64 satırSayısı = db.scalar(QStringLiteral("SELECT max(rowid) FROM tblYaz")).toLongLong();
    if (satırSayısı > 0) yerAyır(size_t(satırSayısı));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) == SQLITE_NULL) continue;   // NULL never matches
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        satırEkle(p, sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    dizinKur();
    return rc == SQLITE_DONE;
}

void DizeDizini::yerAyır(size_t satırlar) {
    constexpr size_t kOrtalamaBayt = 40;
    başlangıç_.reserve(satırlar + 1);
    metin_.reserve(satırlar * kOrtalamaBayt);
    semboller_.reserve(satırlar * kOrtalamaBayt);
    sembolBaşı_.reserve(satırlar + 1);
    heceler_.reserve(satırlar);
    size_t yuva = 1024;
    while (yuva < satırlar * 2 + 2) yuva *= 2;
    yuva_.assign(yuva, {});
}

void DizeDizini::hazırla(const std::vector<QString>& satırlar) {
    temizle();
    yerAyır(satırlar.size());
    for (const QString& s : satırlar) {
        const QByteArray u = s.toUtf8();
        satırEkle(u.constData(), int(u.size()));
    }
    dizinKur();
}

std::pair<size_t, int> DizeDizini::yuvaBul(std::string_view katlanmış, uint32_t özet) const {
    const size_t maske = yuva_.size() - 1;
    std::string geçici;
    size_t i = özet & maske;
    for (; yuva_[i].kimlik; i = (i + 1) & maske) {
        if (yuva_[i].özet != özet) continue;
        const std::string_view s = dizeUtf8(int(yuva_[i].kimlik - 1));
        katla(s.data(), int(s.size()), geçici);
        if (geçici == katlanmış) return {i, int(yuva_[i].kimlik - 1)};
    }
    return {i, -1};
}

void DizeDizini::satırEkle(const char* p, int n) {
    const int kimlik = dizeSayısı();
    if (size_t(kimlik + 1) * 2 > yuva_.size()) {
        std::vector<Yuva> eski(std::move(yuva_));
        yuva_.assign(eski.size() * 2, {});
        const size_t maske = yuva_.size() - 1;
        for (const Yuva& y : eski) {
            if (!y.kimlik) continue;
            size_t i = y.özet & maske;
            while (yuva_[i].kimlik) i = (i + 1) & maske;
            yuva_[i] = y;
        }
    }
    // One pass over the line: its folded text (for DISTINCT) and its letters'
    // alphabet numbers framed as 0 s1 … sn 0 0 (for the trigrams), kept only
    // when the line is new.
    const size_t sembolBaşı = semboller_.size();
    semboller_.push_back(0);
    katlanmış_.clear();
    int hece = 0;
    auto s = reinterpret_cast<const unsigned char*>(p);
    auto son = s + n;
    while (s < son) {
        const char32_t harf = tr::nextUtf8(s, son);
        hece += texttools::ünlüMü(harf);
        const char32_t c = tr::fold(harf);
        utf8Ekle(katlanmış_, c);
        uint8_t numara = c < kHızlıSınır ? hızlıAlfabe_[c] : alfabe_.value(c, 0);
        if (!numara) {
            numara = K_ < kOrtak ? uint8_t(K_++) : kOrtak;
            if (numara == kOrtak) K_ = kAlfabeSınırı;
            alfabe_.insert(c, numara);
            if (c < kHızlıSınır) hızlıAlfabe_[c] = numara;
        }
        semboller_.push_back(numara);
    }
    semboller_.push_back(0);
    semboller_.push_back(0);

    const uint32_t özet = özet32(katlanmış_);
    const auto [yuva, önceki] = yuvaBul(katlanmış_, özet);
    if (önceki >= 0) {   // DISTINCT keeps the first spelling
        semboller_.resize(sembolBaşı);
        return;
    }
    yuva_[yuva] = {uint32_t(kimlik + 1), özet};
    metin_.append(p, size_t(n));
    başlangıç_.push_back(uint32_t(metin_.size()));
    heceler_.push_back(uint8_t(std::min(hece, kEnÇokHece)));
    sembolBaşı_.push_back(uint32_t(semboller_.size()));
}

// Trigram postings: for every line, its numbers framed as 0 s1 … sn 0 0 give
// one trigram per position (0 … n), so each letter starts a trigram and the
// line's start and end are letters too. For a trigram key the postings hold
// each line containing it once, in ascending order.
void DizeDizini::dizinKur() {
    if (K_ < 2) K_ = 2;
    const size_t anahtarlar = size_t(K_) * K_ * K_;
    ofset_.assign(anahtarlar + 1, 0);
    std::vector<uint32_t> son(anahtarlar, UINT32_MAX);
    const int n = dizeSayısı();
    auto herTrigram = [&](auto f) {
        const uint32_t K2 = K_ * K_;
        for (int i = 0; i < n; ++i) {
            const uint8_t* s = semboller_.data() + sembolBaşı_[size_t(i)];
            const uint8_t* sonu = semboller_.data() + sembolBaşı_[size_t(i) + 1];
            uint32_t anahtar = s[0] * K_ + s[1];
            for (const uint8_t* j = s + 2; j < sonu; ++j) {
                anahtar = (anahtar % K2) * K_ + *j;   // the trigram ending at j
                if (son[anahtar] == uint32_t(i)) continue;
                son[anahtar] = uint32_t(i);
                f(anahtar, uint32_t(i));
            }
        }
    };
    herTrigram([&](uint32_t a, uint32_t) { ++ofset_[a + 1]; });
    for (size_t a = 0; a < anahtarlar; ++a) ofset_[a + 1] += ofset_[a];
    postings_ = std::make_unique_for_overwrite<uint32_t[]>(ofset_[anahtarlar]);
    std::vector<uint32_t> yer(ofset_.begin(), ofset_.end() - 1);
    std::fill(son.begin(), son.end(), UINT32_MAX);
    herTrigram([&](uint32_t a, uint32_t i) { postings_[yer[a]++] = i; });
    semboller_.clear();
    semboller_.shrink_to_fit();
    sembolBaşı_.assign(1, 0);
    sembolBaşı_.shrink_to_fit();
}

DizeSonucu DizeDizini::ara(const search::Condition& koşul, int hece) {
    DizeSonucu sonuç = koşulunSonucu(koşul);
    if (hece <= 0 || sonuç.sayı() == 0) return sonuç;
    if (hece > kEnÇokHece) return DizeSonucu();
    auto süzülen = std::make_shared<DizeKümesi>(*sonuç.küme());
    süzülen->kesişim(heceKümesi(hece));
    süzülen->sonlandır();
    return DizeSonucu(süzülen);
}

const DizeKümesi& DizeDizini::heceKümesi(int hece) {
    if (size_t(hece) >= heceKümeleri_.size()) heceKümeleri_.resize(size_t(hece) + 1);
    auto& küme = heceKümeleri_[size_t(hece)];
    if (!küme) {
        küme = std::make_unique<DizeKümesi>(dizeSayısı());
        for (size_t i = 0; i < heceler_.size(); ++i)
            if (heceler_[i] == hece) küme->ekle(int(i));
    }
    return *küme;
}

DizeSonucu DizeDizini::koşulunSonucu(const search::Condition& koşul) {
    if (koşul.matchesNothing() || dizeSayısı() == 0) {
        auto boş = std::make_shared<DizeKümesi>(dizeSayısı());
        boş->sonlandır();
        return DizeSonucu(boş);
    }
    const auto& terimler = koşul.terms();
    if (terimler.size() == 1) return DizeSonucu(terimKümesi(terimler.front()));
    // OR-groups of AND-chains, as the engine reads a flat sequence.
    auto sonuç = std::make_shared<DizeKümesi>(dizeSayısı());
    std::shared_ptr<DizeKümesi> grup;
    for (qsizetype i = 0; i < terimler.size(); ++i) {
        const auto küme = terimKümesi(terimler[i]);
        if (i > 0 && terimler[i].joiner == search::Joiner::Or) {
            sonuç->birleşim(*grup);
            grup.reset();
        }
        if (!grup)
            grup = std::make_shared<DizeKümesi>(*küme);
        else
            grup->kesişim(*küme);
    }
    sonuç->birleşim(*grup);
    sonuç->sonlandır();
    return DizeSonucu(sonuç);
}

std::shared_ptr<const DizeKümesi> DizeDizini::terimKümesi(const search::Term& t) {
    const QString anahtar = QString::number(int(t.test)) + QLatin1Char(':') + t.pattern;
    if (auto it = önbellek_.constFind(anahtar); it != önbellek_.constEnd()) return *it;
    std::shared_ptr<DizeKümesi> küme;
    if (t.test == search::Test::Equal) {
        küme = eşitleri(t.pattern);
    } else {
        küme = benzerleri(t.pattern);
        if (t.test == search::Test::NotLike) küme->tümleyen();
    }
    küme->sonlandır();
    if (önbellek_.size() >= kÖnbellekSınırı) önbellek_.clear();
    önbellek_.insert(anahtar, küme);
    return küme;
}

std::shared_ptr<DizeKümesi> DizeDizini::eşitleri(const QString& metin) {
    auto küme = std::make_shared<DizeKümesi>(dizeSayısı());
    const QByteArray u = metin.toUtf8();
    std::string katlanmış;
    katla(u.constData(), int(u.size()), katlanmış);
    const int kimlik = yuvaBul(katlanmış, özet32(katlanmış)).second;
    if (kimlik >= 0) küme->ekle(kimlik);
    return küme;
}

std::shared_ptr<DizeKümesi> DizeDizini::benzerleri(const QString& kalıp) {
    const int n = dizeSayısı();
    auto küme = std::make_shared<DizeKümesi>(n);
    const std::vector<int32_t> öğeler = kalıbıAyır(kalıp);

    // Literal runs, framed by the line boundary where the pattern is anchored.
    bool hiçbiri = false;   // a letter no line has: nothing matches
    std::vector<std::vector<uint32_t>> diziler;
    bool birHarfVar = false, ortakVar = false;
    std::vector<uint32_t> dizi;
    auto diziyiBitir = [&] {
        if (!dizi.empty()) diziler.push_back(std::move(dizi));
        dizi.clear();
    };
    for (size_t i = 0; i < öğeler.size(); ++i) {
        const int32_t ö = öğeler[i];
        if (ö < 0) {
            birHarfVar = birHarfVar || ö == kBirHarf;
            diziyiBitir();
            continue;
        }
        const char32_t c = char32_t(ö);
        const uint8_t numara = alfabe_.value(c, 0);
        if (!numara) {
            hiçbiri = true;
            break;
        }
        ortakVar = ortakVar || numara == kOrtak;
        if (i == 0) dizi.push_back(0);
        dizi.push_back(numara);
        if (i + 1 == öğeler.size()) dizi.push_back(0);
    }
    diziyiBitir();
    if (hiçbiri) return küme;
    if (diziler.empty() && !birHarfVar && !öğeler.empty()) {
        küme->tümleyen();   // "%": every line
        return küme;
    }

    const db::LikePattern eşleştirici(kalıp);
    auto denetle = [&](int kimlik) {
        const std::string_view s = dizeUtf8(kimlik);
        if (eşleştirici.matchesUtf8(s.data(), int(s.size()))) küme->ekle(kimlik);
    };
    const uint32_t K = K_;
    auto aralık = [&](const std::vector<uint32_t>& d) -> std::pair<uint32_t, uint32_t> {
        // Length 1 or 2 (not ending at the boundary): every key that starts with them.
        if (d.size() == 1) return {ofset_[d[0] * K * K], ofset_[(d[0] + 1) * K * K]};
        if (d.size() == 2 && d[1] != 0) return {ofset_[(d[0] * K + d[1]) * K], ofset_[(d[0] * K + d[1] + 1) * K]};
        const uint32_t a = (d[0] * K + d[1]) * K + (d.size() == 2 ? 0 : d[2]);
        return {ofset_[a], ofset_[a + 1]};
    };

    // One run of at most three numbers and nothing else: its key range is the answer.
    if (diziler.size() == 1 && !birHarfVar && !ortakVar && diziler[0].size() <= 3) {
        const auto [baş, son] = aralık(diziler[0]);
        for (uint32_t p = baş; p < son; ++p) küme->ekle(int(postings_[p]));
        return küme;
    }

    // Candidates: the lines holding the rarest full trigrams of the runs.
    std::vector<std::pair<uint32_t, uint32_t>> listeler;
    std::pair<uint32_t, uint32_t> enKısaBlok{0, UINT32_MAX};
    for (const auto& d : diziler) {
        if (d.size() < 3) {
            const auto r = aralık(d);
            if (r.second - r.first < enKısaBlok.second - enKısaBlok.first) enKısaBlok = r;
            continue;
        }
        for (size_t j = 0; j + 3 <= d.size(); ++j) {
            const uint32_t a = (d[j] * K + d[j + 1]) * K + d[j + 2];
            listeler.push_back({ofset_[a], ofset_[a + 1]});
        }
    }
    if (!listeler.empty()) {
        std::sort(listeler.begin(), listeler.end(),
                  [](const auto& x, const auto& y) { return x.second - x.first < y.second - y.first; });
        const uint32_t* P = postings_.get();
        std::vector<uint32_t> aday(P + listeler[0].first, P + listeler[0].second);
        std::vector<uint32_t> ara;
        for (size_t j = 1; j < listeler.size() && j < 4 && aday.size() > 64; ++j) {
            ara.clear();
            std::set_intersection(aday.begin(), aday.end(), P + listeler[j].first, P + listeler[j].second,
                                  std::back_inserter(ara));
            aday.swap(ara);
        }
        for (uint32_t id : aday) denetle(int(id));
    } else if (enKısaBlok.second != UINT32_MAX && enKısaBlok.second - enKısaBlok.first < uint32_t(n)) {
        DizeKümesi aday(n);
        for (uint32_t p = enKısaBlok.first; p < enKısaBlok.second; ++p) aday.ekle(int(postings_[p]));
        aday.herBiri(denetle);
    } else {
        for (int i = 0; i < n; ++i) denetle(i);
    }
    return küme;
}

}  // namespace velnora::writing
