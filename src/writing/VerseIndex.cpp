// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/VerseIndex.h"

#include "db/Database.h"
#include "shell/DataPaths.h"
#include "texttools/Metre.h"
#include "texttools/TurkishText.h"

#include <QSaveFile>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace velnora::writing {

namespace {

// Alphabet numbers: 0 is the line boundary; letters get 1… in the order they
// are met; past kAlfabeSınırı − 1 every rarer letter shares the last number.
// Fewer numbers keep the trigram table small; the shared number only costs
// extra candidates, never a wrong answer (candidates are checked).
constexpr uint32_t kAlfabeSınırı = 128;
constexpr uint8_t kOrtak = kAlfabeSınırı - 1;
constexpr int kHızlıSınır = 0x250;   // Latin letters, Turkish ones included
// Lines between two pulses of a long build.
constexpr uint32_t kNabızAralığı = 4096;
// Past this many cached terms the cache starts again: a composition reuses
// a few dozen.
constexpr int kÖnbellekSınırı = 256;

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

// A trigram's lines are stored as the gaps between ascending ids (the first
// counted from -1), seven bits a byte, low bits first: nearly every gap fits
// a byte, a quarter of what four-byte ids take.
int gapBaytı(uint32_t gap) { return gap < (1u << 7) ? 1 : gap < (1u << 14) ? 2 : gap < (1u << 21) ? 3 : gap < (1u << 28) ? 4 : 5; }

uint8_t* gapYaz(uint8_t* p, uint32_t gap) {
    while (gap >= 0x80) {
        *p++ = uint8_t(gap | 0x80);
        gap >>= 7;
    }
    *p++ = uint8_t(gap);
    return p;
}

// Calls f(id) for each line of the postings [p, son) while f returns true.
// A damaged range gives wrong ids, never a read outside it.
template <typename F>
void gapleriOku(const uint8_t* p, const uint8_t* son, F f) {
    uint32_t id = UINT32_MAX;
    while (p < son) {
        uint32_t gap = 0;
        for (int kaydır = 0; p < son && kaydır < 32; kaydır += 7) {
            const uint8_t b = *p++;
            gap |= uint32_t(b & 0x7f) << kaydır;
            if (!(b & 0x80)) break;
        }
        id += gap;
        if (!f(id)) return;
    }
}

// Text of line i in (metin, başlangıç); empty when the offsets are not sound.
std::string_view satırMetni(std::string_view metin, std::span<const uint32_t> başlangıç, size_t i) {
    const uint32_t baş = başlangıç[i], son = başlangıç[i + 1];
    return baş <= son && son <= metin.size() ? metin.substr(baş, son - baş) : std::string_view();
}

}  // namespace

DizeDizini::DizeDizini() { temizle(); }
DizeDizini::~DizeDizini() = default;

void DizeDizini::temizle() {
    metinYapım_.clear();
    metinYapım_.shrink_to_fit();
    başlangıçYapım_.assign(1, 0);
    başlangıçYapım_.shrink_to_fit();
    heceYapım_.clear();
    heceYapım_.shrink_to_fit();
    yuvaYapım_.assign(1024, {});
    yuvaYapım_.shrink_to_fit();
    ofsetYapım_.clear();
    ofsetYapım_.shrink_to_fit();
    postingsYapım_.reset();
    postingBaytı_ = 0;
    harfYapım_.clear();
    harfYapım_.shrink_to_fit();
    semboller_.clear();
    sembolBaşı_.assign(1, 0);
    alfabe_.clear();
    hızlıAlfabe_.fill(0);
    K_ = 1;
    önbellek_.clear();
    heceKümeleri_.clear();
    dosya_.reset();
    görünümleriKur();
}

void DizeDizini::görünümleriKur() {
    metin_ = metinYapım_;
    başlangıç_ = başlangıçYapım_;
    heceler_ = heceYapım_;
    yuva_ = yuvaYapım_;
    ofset_ = ofsetYapım_;
    postings_ = {postingsYapım_.get(), postingBaytı_};
    harfler_ = harfYapım_;
}

void DizeDizini::alfabeEkle(char32_t c, uint8_t numara) {
    alfabe_.insert(c, numara);
    if (c < kHızlıSınır) hızlıAlfabe_[c] = numara;
}

QString DizeDizini::dize(int kimlik) const {
    const std::string_view s = dizeUtf8(kimlik);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string_view DizeDizini::dizeUtf8(int kimlik) const {
    if (kimlik < 0 || kimlik >= dizeSayısı()) return {};
    return satırMetni(metin_, başlangıç_, size_t(kimlik));
}

bool DizeDizini::hazırla(db::Database& db, const Nabız& nabız) {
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
    for (uint32_t okunan = 1; (rc = sqlite3_step(st)) == SQLITE_ROW; ++okunan) {
        if (nabız && okunan % kNabızAralığı == 0) nabız();
        if (sqlite3_column_type(st, 0) == SQLITE_NULL) continue;   // NULL never matches
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        satırEkle(p, sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    dizinKur(nabız);
    return rc == SQLITE_DONE;
}

void DizeDizini::yerAyır(size_t satırlar) {
    constexpr size_t kOrtalamaBayt = 40;
    başlangıçYapım_.reserve(satırlar + 1);
    metinYapım_.reserve(satırlar * kOrtalamaBayt);
    semboller_.reserve(satırlar * kOrtalamaBayt);
    sembolBaşı_.reserve(satırlar + 1);
    heceYapım_.reserve(satırlar);
    size_t yuva = 1024;
    while (yuva < satırlar * 2 + 2) yuva *= 2;
    yuvaYapım_.assign(yuva, {});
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

std::pair<size_t, int> DizeDizini::yuvaBul(std::span<const Yuva> yuva, std::string_view metin,
                                           std::span<const uint32_t> başlangıç, std::string_view katlanmış,
                                           uint32_t özet) {
    const size_t maske = yuva.size() - 1;
    std::string geçici;
    size_t i = özet & maske;
    for (size_t adım = 0; yuva[i].kimlik && adım < yuva.size(); i = (i + 1) & maske, ++adım) {
        const size_t kimlik = yuva[i].kimlik - 1;
        if (yuva[i].özet != özet || kimlik + 1 >= başlangıç.size()) continue;
        const std::string_view s = satırMetni(metin, başlangıç, kimlik);
        tr::foldUtf8(s, geçici);
        if (geçici == katlanmış) return {i, int(kimlik)};
    }
    return {i, -1};
}

void DizeDizini::satırEkle(const char* p, int n) {
    const int kimlik = int(başlangıçYapım_.size()) - 1;
    if (size_t(kimlik + 1) * 2 > yuvaYapım_.size()) {
        std::vector<Yuva> eski(std::move(yuvaYapım_));
        yuvaYapım_.assign(eski.size() * 2, {});
        const size_t maske = yuvaYapım_.size() - 1;
        for (const Yuva& y : eski) {
            if (!y.kimlik) continue;
            size_t i = y.özet & maske;
            while (yuvaYapım_[i].kimlik) i = (i + 1) & maske;
            yuvaYapım_[i] = y;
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
        tr::appendUtf8(katlanmış_, c);
        uint8_t numara = c < kHızlıSınır ? hızlıAlfabe_[c] : alfabe_.value(c, 0);
        if (!numara) {
            numara = K_ < kOrtak ? uint8_t(K_++) : kOrtak;
            if (numara == kOrtak) K_ = kAlfabeSınırı;
            alfabeEkle(c, numara);
        }
        semboller_.push_back(numara);
    }
    semboller_.push_back(0);
    semboller_.push_back(0);

    const uint32_t özet = özet32(katlanmış_);
    const auto [yuva, önceki] = yuvaBul(yuvaYapım_, metinYapım_, başlangıçYapım_, katlanmış_, özet);
    if (önceki >= 0) {   // DISTINCT keeps the first spelling
        semboller_.resize(sembolBaşı);
        return;
    }
    yuvaYapım_[yuva] = {uint32_t(kimlik + 1), özet};
    metinYapım_.append(p, size_t(n));
    başlangıçYapım_.push_back(uint32_t(metinYapım_.size()));
    heceYapım_.push_back(uint8_t(std::min(hece, kEnÇokHece)));
    sembolBaşı_.push_back(uint32_t(semboller_.size()));
}

// Trigram postings: for every line, its numbers framed as 0 s1 … sn 0 0 give
// one trigram per position (0 … n), so each letter starts a trigram and the
// line's start and end are letters too. For a trigram key the postings hold
// each line containing it once, in ascending order.
void DizeDizini::dizinKur(const Nabız& nabız) {
    if (K_ < 2) K_ = 2;
    const size_t anahtarlar = size_t(K_) * K_ * K_;
    ofsetYapım_.assign(anahtarlar + 1, 0);
    std::vector<uint32_t> son(anahtarlar, UINT32_MAX);
    const int n = int(başlangıçYapım_.size()) - 1;
    // f(key, gap from the key's previous line) once per line holding the key.
    auto herTrigram = [&](auto f) {
        const uint32_t K2 = K_ * K_;
        for (int i = 0; i < n; ++i) {
            if (nabız && uint32_t(i) % kNabızAralığı == 0) nabız();
            const uint8_t* s = semboller_.data() + sembolBaşı_[size_t(i)];
            const uint8_t* sonu = semboller_.data() + sembolBaşı_[size_t(i) + 1];
            uint32_t anahtar = s[0] * K_ + s[1];
            for (const uint8_t* j = s + 2; j < sonu; ++j) {
                anahtar = (anahtar % K2) * K_ + *j;   // the trigram ending at j
                if (son[anahtar] == uint32_t(i)) continue;
                f(anahtar, uint32_t(i) - son[anahtar]);   // from UINT32_MAX: i + 1
                son[anahtar] = uint32_t(i);
            }
        }
    };
    herTrigram([&](uint32_t a, uint32_t gap) { ofsetYapım_[a + 1] += uint64_t(gapBaytı(gap)); });
    for (size_t a = 0; a < anahtarlar; ++a) ofsetYapım_[a + 1] += ofsetYapım_[a];
    postingBaytı_ = size_t(ofsetYapım_[anahtarlar]);
    postingsYapım_ = std::make_unique_for_overwrite<uint8_t[]>(postingBaytı_);
    std::vector<uint64_t> yer(ofsetYapım_.begin(), ofsetYapım_.end() - 1);
    std::fill(son.begin(), son.end(), UINT32_MAX);
    herTrigram([&](uint32_t a, uint32_t gap) {
        uint8_t* p = postingsYapım_.get() + yer[a];
        yer[a] = uint64_t(gapYaz(p, gap) - postingsYapım_.get());
    });
    // A single letter is the commonest search (the letter search of the
    // stanzas without words); its lines as one bit set spare reading every
    // trigram that starts with it.
    const size_t sözcükler = DizeKümesi::sözcükSayısı(n);
    harfYapım_.assign(size_t(K_) * sözcükler, 0);
    for (int i = 0; i < n; ++i)
        for (uint32_t j = sembolBaşı_[size_t(i)]; j < sembolBaşı_[size_t(i) + 1]; ++j)
            harfYapım_[semboller_[j] * sözcükler + size_t(i) / 64] |= uint64_t(1) << (i % 64);
    semboller_.clear();
    semboller_.shrink_to_fit();
    sembolBaşı_.assign(1, 0);
    sembolBaşı_.shrink_to_fit();
    görünümleriKur();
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
    tr::foldUtf8(std::string_view(u.constData(), size_t(u.size())), katlanmış);
    const int kimlik = yuvaBul(yuva_, metin_, başlangıç_, katlanmış, özet32(katlanmış)).second;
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
        if (kimlik >= n) return;   // only a damaged file has such ids
        const std::string_view s = dizeUtf8(kimlik);
        if (eşleştirici.matchesUtf8(s.data(), int(s.size()))) küme->ekle(kimlik);
    };
    const uint32_t K = K_;
    // The trigram keys that start with a run of one or two numbers (not
    // ending at the boundary), or the one key of three. Their postings lie
    // side by side.
    using Anahtarlar = std::pair<size_t, size_t>;
    auto anahtarlar = [&](const std::vector<uint32_t>& d) -> Anahtarlar {
        if (d.size() == 1) return {size_t(d[0]) * K * K, size_t(d[0] + 1) * K * K};
        if (d.size() == 2 && d[1] != 0) return {size_t(d[0] * K + d[1]) * K, size_t(d[0] * K + d[1] + 1) * K};
        const size_t a = size_t(d[0] * K + d[1]) * K + (d.size() == 2 ? 0 : d[2]);
        return {a, a + 1};
    };
    auto bayt = [&](Anahtarlar r) { return ofset_[r.second] - ofset_[r.first]; };
    const uint8_t* P = postings_.data();
    auto herSatır = [&](Anahtarlar r, auto f) {
        for (size_t a = r.first; a < r.second; ++a)
            gapleriOku(P + ofset_[a], P + ofset_[a + 1], [&](uint32_t id) {
                if (id < uint32_t(n)) f(id);   // only a damaged file has other ids
                return true;
            });
    };

    // One run of at most three numbers and nothing else: its keys' lines are the answer.
    if (diziler.size() == 1 && !birHarfVar && !ortakVar && diziler[0].size() <= 3) {
        if (diziler[0].size() == 1) {
            const size_t sözcükler = DizeKümesi::sözcükSayısı(n);
            küme->birleşim(harfler_.subspan(diziler[0][0] * sözcükler, sözcükler));
            return küme;
        }
        herSatır(anahtarlar(diziler[0]), [&](uint32_t id) { küme->ekle(int(id)); });
        return küme;
    }

    // Candidates: the lines holding the rarest full trigrams of the runs.
    std::vector<Anahtarlar> listeler;
    std::optional<Anahtarlar> enKısaBlok;
    for (const auto& d : diziler) {
        if (d.size() < 3) {
            const Anahtarlar r = anahtarlar(d);
            if (!enKısaBlok || bayt(r) < bayt(*enKısaBlok)) enKısaBlok = r;
            continue;
        }
        for (size_t j = 0; j + 3 <= d.size(); ++j) {
            const size_t a = size_t(d[j] * K + d[j + 1]) * K + d[j + 2];
            listeler.push_back({a, a + 1});
        }
    }
    if (!listeler.empty()) {
        std::sort(listeler.begin(), listeler.end(), [&](Anahtarlar x, Anahtarlar y) { return bayt(x) < bayt(y); });
        std::vector<uint32_t> aday, ara;
        herSatır(listeler[0], [&](uint32_t id) { aday.push_back(id); });
        for (size_t j = 1; j < listeler.size() && j < 4 && aday.size() > 64; ++j) {
            ara.clear();
            size_t k = 0;
            gapleriOku(P + ofset_[listeler[j].first], P + ofset_[listeler[j].second], [&](uint32_t id) {
                while (k < aday.size() && aday[k] < id) ++k;
                if (k == aday.size()) return false;
                if (aday[k] == id) ara.push_back(id);
                return true;
            });
            aday.swap(ara);
        }
        for (uint32_t id : aday) denetle(int(id));
    } else if (enKısaBlok && bayt(*enKısaBlok) < 2 * uint64_t(n)) {   // about n lines or fewer
        DizeKümesi aday(n);
        herSatır(*enKısaBlok, [&](uint32_t id) { aday.ekle(int(id)); });
        aday.herBiri(denetle);
    } else {
        for (int i = 0; i < n; ++i) denetle(i);
    }
    return küme;
}

// The index file: a header, then the stamp, the alphabet and the arrays,
// each at a multiple of 8 bytes, in the machine's own byte order (the file
// is a cache on this machine, rebuilt whenever it does not fit).
namespace {

constexpr char kSihir[8] = {'V', 'L', 'N', 'D', 'Z', 'N', '\0', '\1'};
constexpr uint32_t kBiçim = 2;

struct DosyaBaşlığı {
    char sihir[8];
    uint32_t biçim;
    uint32_t K;
    uint64_t damgaBoyu, alfabeSayısı, satırlar, metinBoyu, yuvaSayısı, ofsetSayısı, postingBaytı;
};

struct AlfabeGirdisi {
    uint32_t harf, numara;
};

constexpr uint64_t hizala(uint64_t n) { return (n + 7) & ~uint64_t(7); }

// Where each part of a file with this header starts, and the file's size.
struct Yerleşim {
    uint64_t damga, alfabe, başlangıç, ofset, postings, yuva, harfler, harfSayısı, heceler, metin, boyut;
    explicit Yerleşim(const DosyaBaşlığı& b, uint64_t yuvaBoyu) {
        damga = hizala(sizeof(DosyaBaşlığı));
        alfabe = hizala(damga + b.damgaBoyu);
        başlangıç = hizala(alfabe + b.alfabeSayısı * sizeof(AlfabeGirdisi));
        ofset = hizala(başlangıç + (b.satırlar + 1) * 4);
        postings = hizala(ofset + b.ofsetSayısı * 8);
        yuva = hizala(postings + b.postingBaytı);
        harfler = hizala(yuva + b.yuvaSayısı * yuvaBoyu);
        harfSayısı = uint64_t(b.K) * DizeKümesi::sözcükSayısı(int(b.satırlar));
        heceler = harfler + harfSayısı * 8;
        metin = hizala(heceler + b.satırlar);
        boyut = metin + b.metinBoyu;
    }
};

// A header read from the first bytes of a file; false when it is not one.
bool başlığıOku(const uchar* p, qint64 boyut, DosyaBaşlığı& b) {
    if (boyut < qint64(sizeof(DosyaBaşlığı))) return false;
    std::memcpy(&b, p, sizeof b);
    constexpr uint64_t kSınır = uint64_t(1) << 40;   // no field of a real file comes near
    return std::memcmp(b.sihir, kSihir, sizeof kSihir) == 0 && b.biçim == kBiçim && b.K >= 2 &&
           b.K <= kAlfabeSınırı && b.ofsetSayısı == uint64_t(b.K) * b.K * b.K + 1 && b.damgaBoyu < kSınır &&
           b.alfabeSayısı < kSınır && b.satırlar < UINT32_MAX && b.metinBoyu < UINT32_MAX &&
           b.yuvaSayısı < kSınır && b.postingBaytı < kSınır;
}

}  // namespace

bool DizeDizini::kaydet(const QString& yol, const QByteArray& damga) const {
    DosyaBaşlığı b{};
    std::memcpy(b.sihir, kSihir, sizeof kSihir);
    b.biçim = kBiçim;
    b.K = K_;
    b.damgaBoyu = uint64_t(damga.size());
    b.alfabeSayısı = uint64_t(alfabe_.size());
    b.satırlar = uint64_t(dizeSayısı());
    b.metinBoyu = metin_.size();
    b.yuvaSayısı = yuva_.size();
    b.ofsetSayısı = ofset_.size();
    b.postingBaytı = postings_.size();
    const Yerleşim y(b, sizeof(Yuva));
    std::vector<AlfabeGirdisi> alfabe;
    for (auto it = alfabe_.cbegin(); it != alfabe_.cend(); ++it) alfabe.push_back({uint32_t(it.key()), it.value()});

    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly)) return false;
    bool tamam = true;
    auto yaz = [&](uint64_t yer, const void* veri, uint64_t boyut) {
        static const char sıfırlar[8] = {};
        if (tamam && uint64_t(dosya.pos()) < yer) tamam = dosya.write(sıfırlar, qint64(yer - uint64_t(dosya.pos()))) >= 0;
        if (tamam && boyut) tamam = dosya.write(static_cast<const char*>(veri), qint64(boyut)) == qint64(boyut);
    };
    yaz(0, &b, sizeof b);
    yaz(y.damga, damga.constData(), b.damgaBoyu);
    yaz(y.alfabe, alfabe.data(), alfabe.size() * sizeof(AlfabeGirdisi));
    yaz(y.başlangıç, başlangıç_.data(), başlangıç_.size_bytes());
    yaz(y.ofset, ofset_.data(), ofset_.size_bytes());
    yaz(y.postings, postings_.data(), postings_.size_bytes());
    yaz(y.yuva, yuva_.data(), yuva_.size_bytes());
    yaz(y.harfler, harfler_.data(), harfler_.size_bytes());
    yaz(y.heceler, heceler_.data(), heceler_.size_bytes());
    yaz(y.metin, metin_.data(), metin_.size());
    if (!tamam) {
        dosya.cancelWriting();
        return false;
    }
    if (!dosya.commit()) return false;
    shell::özelDosya(yol);
    return true;
}

QByteArray DizeDizini::damgası(const QString& yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) return {};
    const QByteArray baş = dosya.read(sizeof(DosyaBaşlığı));
    DosyaBaşlığı b{};
    if (!başlığıOku(reinterpret_cast<const uchar*>(baş.constData()), baş.size(), b)) return {};
    if (!dosya.seek(qint64(Yerleşim(b, sizeof(Yuva)).damga))) return {};
    const QByteArray damga = dosya.read(qint64(b.damgaBoyu));
    return damga.size() == qint64(b.damgaBoyu) ? damga : QByteArray();
}

bool DizeDizini::yükle(const QString& yol, const QByteArray& damga) {
    temizle();
    auto dosya = std::make_unique<QFile>(yol);
    if (!dosya->open(QIODevice::ReadOnly)) return false;
    const qint64 boyut = dosya->size();
    const uchar* p = boyut > 0 ? dosya->map(0, boyut) : nullptr;
    DosyaBaşlığı b{};
    if (!p || !başlığıOku(p, boyut, b)) return false;
    const Yerleşim y(b, sizeof(Yuva));
    if (y.boyut != uint64_t(boyut) || b.damgaBoyu != uint64_t(damga.size()) ||
        std::memcmp(p + y.damga, damga.constData(), size_t(damga.size())) != 0)
        return false;
    // What every lookup relies on: the line offsets end at the text's end,
    // the trigram ranges climb to the postings' end, the hash table is a
    // power of two.
    const auto* başlangıç = reinterpret_cast<const uint32_t*>(p + y.başlangıç);
    const auto* ofset = reinterpret_cast<const uint64_t*>(p + y.ofset);
    if (başlangıç[0] != 0 || başlangıç[b.satırlar] != b.metinBoyu || ofset[0] != 0 ||
        ofset[b.ofsetSayısı - 1] != b.postingBaytı || !std::is_sorted(ofset, ofset + b.ofsetSayısı) ||
        b.yuvaSayısı < 2 || (b.yuvaSayısı & (b.yuvaSayısı - 1)))
        return false;
    const auto* alfabe = reinterpret_cast<const AlfabeGirdisi*>(p + y.alfabe);
    for (uint64_t i = 0; i < b.alfabeSayısı; ++i) {
        if (alfabe[i].numara == 0 || alfabe[i].numara >= b.K) {
            temizle();
            return false;
        }
        alfabeEkle(char32_t(alfabe[i].harf), uint8_t(alfabe[i].numara));
    }
    K_ = b.K;
    metin_ = std::string_view(reinterpret_cast<const char*>(p + y.metin), b.metinBoyu);
    başlangıç_ = {başlangıç, b.satırlar + 1};
    heceler_ = {p + y.heceler, b.satırlar};
    yuva_ = {reinterpret_cast<const Yuva*>(p + y.yuva), b.yuvaSayısı};
    ofset_ = {ofset, b.ofsetSayısı};
    postings_ = {p + y.postings, b.postingBaytı};
    harfler_ = {reinterpret_cast<const uint64_t*>(p + y.harfler), y.harfSayısı};
    dosya_ = std::move(dosya);
    return true;
}

}  // namespace velnora::writing
