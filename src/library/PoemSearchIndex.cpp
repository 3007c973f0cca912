// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemSearchIndex.h"

#include "library/IndexWords.h"

#include "db/Database.h"
#include "texttools/TurkishText.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velnora::library {

namespace {

// Stored in tblŞiirAraDurum; yapıTamam treats any other stored value as an incomplete structure,
// which leads to a rebuild.
constexpr int kSürüm = 2;   // 1 logged the old poem text; 2 logs row numbers only
// A poem number splits into a block (the bits above the low 16) and a place (the low 16 bits):
// poem 70000 is block 1, place 4464.
constexpr int kParçaBiti = 16;                 // a block holds 65,536 poem numbers
constexpr qint64 kParçaBoyu = qint64(1) << kParçaBiti;
// Above this count günlüğüUygula returns BaştanKur, so aramaDiziniHazırla rebuilds everything
// instead of replaying the log.
constexpr qint64 kYenidenKurmaSınırı = 50000;  // more logged changes than this: build anew

// Word numbers; per word and block, the places as varint steps; spellings with their two ranks;
// per block, four bytes of spelling number per place; per poem, its word numbers; and the change
// log that the triggers fill.
const char* const kTablolar[] = {
    "CREATE TABLE tblŞiirAraDurum (sürüm INTEGER)",
    "CREATE TABLE tblŞiirAraKelime (no INTEGER PRIMARY KEY, kelime TEXT NOT NULL UNIQUE)",
    "CREATE TABLE tblŞiirAraGeçiş (kelime INTEGER, parça INTEGER, satırlar BLOB, PRIMARY KEY (kelime, parça)) WITHOUT ROWID",
    "CREATE TABLE tblŞiirAraŞair (no INTEGER PRIMARY KEY, ad, sıra INTEGER, ikiliSıra INTEGER)",
    "CREATE TABLE tblŞiirAraSatır (parça INTEGER PRIMARY KEY, şairler BLOB)",
    "CREATE TABLE tblŞiirAraŞiirKelime (satır INTEGER PRIMARY KEY, kelimeler BLOB)",
    "CREATE TABLE tblŞiirAraDeğişen (sıra INTEGER PRIMARY KEY, satır INTEGER, eskiVar INTEGER)",
};
// The same tables in the same order; yapıyıKaldır drops each one by these names.
const char* const kTabloAdları[] = {"tblŞiirAraDurum", "tblŞiirAraKelime", "tblŞiirAraGeçiş",     "tblŞiirAraŞair",
                                    "tblŞiirAraSatır", "tblŞiirAraŞiirKelime", "tblŞiirAraDeğişen"};

// The triggers exactly as stored in sqlite_master (name, statement).
const std::array<std::pair<const char*, const char*>, 3> kTetikler{{
    {"tblŞiirAra_ekle",
     "CREATE TRIGGER tblŞiirAra_ekle AFTER INSERT ON tblŞiir BEGIN "
     "INSERT INTO tblŞiirAraDeğişen (satır, eskiVar) VALUES (new.ŞiirSayıNo, 0); END"},
    {"tblŞiirAra_sil",
     "CREATE TRIGGER tblŞiirAra_sil AFTER DELETE ON tblŞiir BEGIN "
     "INSERT INTO tblŞiirAraDeğişen (satır, eskiVar) VALUES (old.ŞiirSayıNo, 1); END"},
    {"tblŞiirAra_değiştir",
     "CREATE TRIGGER tblŞiirAra_değiştir AFTER UPDATE OF ŞiirSayıNo, ŞairinAdı, Şiir1 ON tblŞiir BEGIN "
     "INSERT INTO tblŞiirAraDeğişen (satır, eskiVar) VALUES (old.ŞiirSayıNo, 1); "
     "INSERT INTO tblŞiirAraDeğişen (satır, eskiVar) SELECT new.ŞiirSayıNo, 0 "
     "WHERE new.ŞiirSayıNo IS NOT old.ŞiirSayıNo; END"},
}};

// The poet index that the all-poets statement walks (PoemDatabase.cpp).
constexpr const char* kŞairDiziniSql = "CREATE INDEX idxŞairinAdı ON tblŞiir (ŞairinAdı)";

// ---- the engine, plainly ---------------------------------------------------

class Komut {
public:
    // A failed prepare leaves s_ null. geçerli reports that, and satır and çalıştır then return
    // false.
    Komut(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Komut() { sqlite3_finalize(s_); }
    Komut(const Komut&) = delete;
    Komut& operator=(const Komut&) = delete;
    bool geçerli() const { return s_ != nullptr; }
    // Keeps the step result so that, once a loop stops, bitti can tell a finished scan from a
    // failed one.
    bool satır() { return s_ && (son_ = sqlite3_step(s_)) == SQLITE_ROW; }
    // Runs to the end; true on success. Resets for the next run.
    bool çalıştır() {
        if (!s_) return false;
        while ((son_ = sqlite3_step(s_)) == SQLITE_ROW) {
        }
        // The reset keeps the bindings, so a caller rebinds only what changes before the next run.
        sqlite3_reset(s_);
        return son_ == SQLITE_DONE;
    }
    bool bitti() const { return son_ == SQLITE_DONE; }
    // Also clears son_, so bitti stays false until a later scan reaches its end.
    void sıfırla() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        son_ = SQLITE_OK;
    }
    void bağla(int i, sqlite3_int64 v) { sqlite3_bind_int64(s_, i, v); }
    // SQLITE_TRANSIENT makes the engine copy the bytes, so temporaries such as a freshly packed
    // blob can be bound.
    void bağla(int i, std::string_view v) { sqlite3_bind_text(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT); }
    void bağlaBlob(int i, std::string_view v) { sqlite3_bind_blob(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT); }
    void bağla(int i, sqlite3_value* v) { sqlite3_bind_value(s_, i, v); }
    sqlite3_int64 tamsayı(int i) const { return sqlite3_column_int64(s_, i); }
    // NULL gives an empty view. A view stays valid only until the statement steps, resets or is
    // finalized.
    std::string_view bayt(int i) const {
        const void* p = sqlite3_column_blob(s_, i);
        return p ? std::string_view(static_cast<const char*>(p), size_t(sqlite3_column_bytes(s_, i))) : std::string_view();
    }
    std::string_view metin(int i) const {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
        return p ? std::string_view(p, size_t(sqlite3_column_bytes(s_, i))) : std::string_view();
    }
    int tür(int i) const { return sqlite3_column_type(s_, i); }
    sqlite3_value* değer(int i) const { return sqlite3_column_value(s_, i); }

private:
    sqlite3_stmt* s_ = nullptr;
    int son_ = SQLITE_OK;
};

// Runs one or more statements and reports only whether all of them succeeded.
bool yürüt(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A savepoint: a transaction of its own outside one, a nested part inside.
class AraKayıt {
public:
    // If opening fails, açık is false and the destructor does nothing. Otherwise destruction rolls
    // back every change since the savepoint unless bitir has succeeded.
    explicit AraKayıt(sqlite3* db) : db_(db), açık_(yürüt(db, "SAVEPOINT aramaDizini")) {}
    ~AraKayıt() {
        if (açık_) yürüt(db_, "ROLLBACK TO aramaDizini; RELEASE aramaDizini");
    }
    bool açık() const { return açık_; }
    bool bitir() {
        const bool ok = açık_ && yürüt(db_, "RELEASE aramaDizini");
        if (ok) açık_ = false;
        return ok;
    }

private:
    sqlite3* db_;
    bool açık_;
};

// ---- words -----------------------------------------------------------------

using kelimeler::ayraç;
using kelimeler::kelimeleri;

// ---- blocks of poem numbers ---------------------------------------------------

qint64 parçası(qint64 satır) { return satır >> kParçaBiti; }
int yeri(qint64 satır) { return int(satır & (kParçaBoyu - 1)); }

// Stores seven bits per byte, lowest first, with the high bit set on every byte but the last: 300
// becomes 0xAC 0x02.
void varintEkle(std::string& s, quint32 v) {
    while (v >= 0x80) {
        s += char(0x80 | (v & 0x7F));
        v >>= 7;
    }
    s += char(v);
}

// An ascending list stored as varint steps from a start value: the places
// within a block (from -1) and a poem's word numbers (from 0, what the change
// log needs of a poem's old text, so that the log itself holds none).
template <typename T>
std::string adımlarlaPaketle(const std::vector<T>& değerler, T son) {
    // Values must rise strictly above the start value so that each step is at least 1: places 0, 5
    // and 7, counted from -1, pack as steps 1, 5 and 2.
    std::string s;
    for (T d : değerler) {
        varintEkle(s, quint32(d - son));
        son = d;
    }
    return s;
}

template <typename T>
std::vector<T> adımlarlaAç(std::string_view blob, T son) {
    std::vector<T> değerler;
    quint32 v = 0;
    int kaydır = 0;
    // Bits gather until a byte without the high bit closes a step, which is then added to the
    // running value; unfinished trailing bytes are dropped.
    for (unsigned char b : blob) {
        v |= quint32(b & 0x7F) << kaydır;
        if (b & 0x80) {
            kaydır += 7;
            continue;
        }
        son += T(v);
        değerler.push_back(son);
        v = 0;
        kaydır = 0;
    }
    return değerler;
}

std::vector<int> yerleriAç(std::string_view blob) { return adımlarlaAç<int>(blob, -1); }
std::string yerleriPaketle(const std::vector<int>& yerler) { return adımlarlaPaketle<int>(yerler, -1); }
std::string kelimeleriPaketle(const std::vector<quint32>& numaralar) { return adımlarlaPaketle<quint32>(numaralar, 0); }
std::vector<quint32> kelimeleriAç(std::string_view blob) { return adımlarlaAç<quint32>(blob, 0); }

using Bitler = std::vector<quint64>;   // one bit per place in a block
using BitHaritası = std::map<qint64, Bitler>;

void bitlereEkle(Bitler& b, std::string_view blob) {
    // The bitmap is made on first use: 1024 words of 64 bits cover the 65,536 places of a block.
    if (b.empty()) b.assign(kParçaBoyu / 64, 0);
    for (int y : yerleriAç(blob)) b[size_t(y) >> 6] |= quint64(1) << (y & 63);
}

// Spelling numbers of a block: 4 bytes each, little-endian.
std::vector<quint32> şairleriAç(std::string_view blob) {
    // A short blob leaves the remaining places at 0, meaning no poem; entries past 65,536 are
    // ignored.
    std::vector<quint32> v(kParçaBoyu, 0);
    const size_t n = std::min(blob.size() / 4, size_t(kParçaBoyu));
    for (size_t i = 0; i < n; ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(blob.data()) + 4 * i;
        v[i] = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    }
    return v;
}

std::string şairleriPaketle(const std::vector<quint32>& v) {
    std::string s(v.size() * 4, '\0');
    for (size_t i = 0; i < v.size(); ++i) {
        s[4 * i] = char(v[i] & 0xFF);
        s[4 * i + 1] = char((v[i] >> 8) & 0xFF);
        s[4 * i + 2] = char((v[i] >> 16) & 0xFF);
        s[4 * i + 3] = char(v[i] >> 24);
    }
    return s;
}

// ---- spellings of the poet's name --------------------------------------------

// A stored value told apart as the engine tells values apart: its kind and bytes.
std::string değerAnahtarı(int tür, std::string_view bayt) {
    // The kind letter keeps, for example, the integer 5 and the text "5" apart as keys.
    const char k = tür == SQLITE_NULL ? 'N' : tür == SQLITE_INTEGER ? 'I' : tür == SQLITE_FLOAT ? 'R' : tür == SQLITE_BLOB ? 'B' : 'T';
    std::string s(1, k);
    s += bayt;
    return s;
}

struct Değer {
    int tür = SQLITE_NULL;
    std::string bayt;
    sqlite3_int64 tam = 0;
    double kesirli = 0;
};

Değer değerOku(const Komut& k, int i) {
    Değer d;
    d.tür = k.tür(i);
    // Numbers keep both forms, so aynı can compare two integers exactly and any other pair of
    // numbers as doubles.
    if (d.tür == SQLITE_INTEGER || d.tür == SQLITE_FLOAT) {
        d.tam = k.tamsayı(i);
        d.kesirli = sqlite3_value_double(k.değer(i));
    }
    if (d.tür == SQLITE_BLOB) d.bayt = std::string(k.bayt(i));
    else if (d.tür != SQLITE_NULL) d.bayt = std::string(k.metin(i));
    return d;
}

// Whether DISTINCT takes two values as one (under TRNOCASE, or the plain order).
bool aynı(const Değer& a, const Değer& b, bool türkçe) {
    // Integer and real count as one kind, so 3 and 3.0 are the same value. Text goes through
    // compareUtf8 only for the TRNOCASE order; otherwise it is compared byte for byte.
    const bool sayıA = a.tür == SQLITE_INTEGER || a.tür == SQLITE_FLOAT;
    const bool sayıB = b.tür == SQLITE_INTEGER || b.tür == SQLITE_FLOAT;
    if (sayıA && sayıB)
        return a.tür == SQLITE_INTEGER && b.tür == SQLITE_INTEGER ? a.tam == b.tam : a.kesirli == b.kesirli;
    if (a.tür != b.tür) return false;
    if (a.tür == SQLITE_NULL) return true;
    if (a.tür == SQLITE_TEXT && türkçe)
        return tr::compareUtf8(a.bayt.data(), int(a.bayt.size()), b.bayt.data(), int(b.bayt.size())) == 0;
    return a.bayt == b.bayt;
}

// Ranks every spelling as the two orders place it; equal ones share a rank.
bool sıralarıYenile(sqlite3* db) {
    std::unordered_map<sqlite3_int64, std::pair<qint64, qint64>> sıralar;
    // Each pass walks the spellings in one order and raises the rank only when a value differs
    // from the one before, so values equal under that order share a rank. Names a, b and c, with a
    // and b equal under TRNOCASE, get ranks 0, 0 and 1.
    for (const bool türkçe : {true, false}) {
        Komut k(db, türkçe ? "SELECT no, ad FROM tblŞiirAraŞair ORDER BY ad COLLATE TRNOCASE"
                           : "SELECT no, ad FROM tblŞiirAraŞair ORDER BY ad");
        Değer önceki;
        qint64 sıra = -1;
        bool ilk = true;
        while (k.satır()) {
            Değer d = değerOku(k, 1);
            if (ilk || !aynı(önceki, d, türkçe)) ++sıra;
            ilk = false;
            auto& s = sıralar[k.tamsayı(0)];
            (türkçe ? s.first : s.second) = sıra;
            önceki = std::move(d);
        }
        // A failed scan stops before any rank is written.
        if (!k.bitti()) return false;
    }
    // Ranks are written only after both passes, because each row needs both values.
    Komut yaz(db, "UPDATE tblŞiirAraŞair SET sıra = ?, ikiliSıra = ? WHERE no = ?");
    for (const auto& [no, s] : sıralar) {
        yaz.bağla(1, s.first);
        yaz.bağla(2, s.second);
        yaz.bağla(3, no);
        if (!yaz.çalıştır()) return false;
    }
    return true;
}

// Words as numbers: those the index has, and new ones numbered on from the last.
struct Numaralayıcı {
    kelimeler::Sözlük sözlük;
    quint32 son = 0;
    // Holding the counter of the last text, instead of a set per text, drops repeated words
    // without clearing anything between texts.
    std::vector<quint64> görüldü;   // by word number: the text that last had it
    quint64 metinSayacı = 0;

    // The numbers of a text's words, each once; the words met for the first
    // time are numbered on and also listed in yeniler.
    template <typename Metin>
    void numarala(Metin metin, DizinKelimeleri& k) {
        k.numaralar.clear();
        k.yeniler.clear();
        ++metinSayacı;
        kelimeleri(metin, [&](std::string_view w) {
            quint32 no = sözlük.bul(w);
            // bul returns 0 for an unknown word, so word numbers start at 1.
            if (no == 0) {
                no = ++son;
                sözlük.ekle(w, no);
                k.yeniler.emplace_back(no, std::string(w));
            }
            // Grows in steps of 1024 so that each new word does not cost a resize.
            if (görüldü.size() <= no) görüldü.resize(size_t(no) + 1024, 0);
            if (görüldü[no] == metinSayacı) return;
            görüldü[no] = metinSayacı;
            k.numaralar.push_back(no);
        });
    }
};

}  // namespace

// ---- building ----------------------------------------------------------------

// Words and spellings as numbers, and the block being filled.
struct DizinEkleyici::Yapıcı {
    sqlite3* db;
    bool hazır = false;
    Numaralayıcı kelimeNo;
    // Keyed by değerAnahtarı, so spellings that differ in kind or in bytes get numbers of their
    // own.
    kelimeler::Sözlük şairNo;           // by değerAnahtarı()
    quint32 sonŞair = 0;
    // Set when a spelling is added, so bitir re-ranks only in that case.
    bool yeniŞair = false;

    // These initializers read db. It is declared first, so it is already set when they run.
    Komut kelimeEkle{db, "INSERT INTO tblŞiirAraKelime (no, kelime) VALUES (?, ?)"};
    Komut şairEkle{db, "INSERT INTO tblŞiirAraŞair (no, ad) VALUES (?, ?)"};
    Komut geçişOku{db, "SELECT satırlar FROM tblŞiirAraGeçiş WHERE kelime = ? AND parça = ?"};
    Komut geçişYaz{db, "INSERT OR REPLACE INTO tblŞiirAraGeçiş (kelime, parça, satırlar) VALUES (?, ?, ?)"};
    Komut geçişSil{db, "DELETE FROM tblŞiirAraGeçiş WHERE kelime = ? AND parça = ?"};
    Komut satırOku{db, "SELECT şairler FROM tblŞiirAraSatır WHERE parça = ?"};
    Komut satırYaz{db, "INSERT OR REPLACE INTO tblŞiirAraSatır (parça, şairler) VALUES (?, ?)"};
    Komut listeOku{db, "SELECT kelimeler FROM tblŞiirAraŞiirKelime WHERE satır = ?"};
    Komut listeYaz{db, "INSERT OR REPLACE INTO tblŞiirAraŞiirKelime (satır, kelimeler) VALUES (?, ?)"};
    Komut listeSil{db, "DELETE FROM tblŞiirAraŞiirKelime WHERE satır = ?"};
    Komut kelimeAt{db, "DELETE FROM tblŞiirAraKelime WHERE no = ?1 AND NOT EXISTS "
                       "(SELECT 1 FROM tblŞiirAraGeçiş WHERE kelime = ?1)"};

    // The block being filled: per word its places (as steps), per place the spelling.
    qint64 parça = 0;
    bool parçaVar = false;
    // Per word, the steps added in this block, counted from -1 as yerleriPaketle counts them.
    std::vector<std::string> geçişler;   // by word number
    // Per word, the last place added in this block, or -1 when there is none.
    std::vector<int> sonYer;
    // The words that have places in this block, so boşalt writes only those.
    std::vector<quint32> dokunulan;
    // The spelling number for each place of this block; 0 where no poem was added in this run.
    std::vector<quint32> şairler;
    DizinKelimeleri kelimeler;           // scratch: one poem's words
    std::vector<quint32> sıralı;         // scratch: the same, ascending

    explicit Yapıcı(sqlite3* d) : db(d) {
        Komut k(db, "SELECT no, kelime FROM tblŞiirAraKelime");
        while (k.satır()) {
            const quint32 no = quint32(k.tamsayı(0));
            const std::string_view w = k.metin(1);
            // A word met twice keeps its first number. son tracks the highest number, so new
            // numbers never reuse one.
            if (kelimeNo.sözlük.bul(w) == 0) kelimeNo.sözlük.ekle(w, no);
            kelimeNo.son = std::max(kelimeNo.son, no);
        }
        // A failed read leaves hazır false.
        if (!k.bitti()) return;
        Komut ş(db, "SELECT no, ad FROM tblŞiirAraŞair");
        while (ş.satır()) {
            const quint32 no = quint32(ş.tamsayı(0));
            const std::string anahtar = değerAnahtarı(ş.tür(1), ş.tür(1) == SQLITE_BLOB ? ş.bayt(1) : ş.metin(1));
            if (şairNo.bul(anahtar) == 0) şairNo.ekle(anahtar, no);
            sonŞair = std::max(sonŞair, no);
        }
        // Usable only when both reads reached their end and every statement was prepared.
        hazır = ş.bitti() && kelimeEkle.geçerli() && şairEkle.geçerli() && geçişOku.geçerli() &&
                geçişYaz.geçerli() && geçişSil.geçerli() && satırOku.geçerli() && satırYaz.geçerli() &&
                listeOku.geçerli() && listeYaz.geçerli() && listeSil.geçerli() && kelimeAt.geçerli();
    }

    // Stores the words numbered for the first time.
    bool yenileriYaz(const DizinKelimeleri& k) {
        for (const auto& [no, w] : k.yeniler) {
            kelimeEkle.bağla(1, sqlite3_int64(no));
            kelimeEkle.bağla(2, std::string_view(w));
            if (!kelimeEkle.çalıştır()) return false;
        }
        return true;
    }

    // The number of a spelling, adding it when new (bağla binds its value); 0 on a failure.
    template <typename Bağla>
    quint32 şair(const std::string& anahtar, Bağla&& bağla) {
        // A new spelling takes sonŞair + 1. The counter and the dictionary change only after the
        // insert succeeds, so a failure leaves the numbering as it was.
        if (const quint32 no = şairNo.bul(anahtar)) return no;
        şairEkle.bağla(1, sqlite3_int64(sonŞair + 1));
        bağla(şairEkle);
        if (!şairEkle.çalıştır()) return 0;
        yeniŞair = true;
        şairNo.ekle(anahtar, ++sonŞair);
        return sonŞair;
    }

    // The word numbers of a stored text, each once, ascending; false on a failure.
    bool sıralıKelimeNumaraları(std::string_view metin, std::vector<quint32>& çıktı) {
        kelimeNo.numarala(metin, kelimeler);
        if (!yenileriYaz(kelimeler)) return false;
        çıktı = kelimeler.numaralar;
        std::sort(çıktı.begin(), çıktı.end());
        return true;
    }

    // Records a poem's word numbers (ascending); none: no record.
    bool listeyiYaz(qint64 satır, const std::vector<quint32>& sıralı) {
        // An empty list deletes the row instead of storing an empty blob; listeyiOku then yields
        // an empty list.
        Komut& k = sıralı.empty() ? listeSil : listeYaz;
        k.bağla(1, satır);
        if (!sıralı.empty()) k.bağlaBlob(2, kelimeleriPaketle(sıralı));
        return k.çalıştır();
    }

    // The word numbers recorded for a poem, ascending; false on a failure.
    bool listeyiOku(qint64 satır, std::vector<quint32>& çıktı) {
        // Resetting first drops any row that a previous use left pending.
        listeOku.sıfırla();
        listeOku.bağla(1, satır);
        çıktı.clear();
        bool ok = true;
        if (listeOku.satır()) çıktı = kelimeleriAç(listeOku.bayt(0));
        else ok = listeOku.bitti();
        listeOku.sıfırla();
        return ok;
    }

    // Adds a poem whose words were numbered; poem numbers must ascend.
    // The words k numbered for the first time must be written already.
    bool ekle(qint64 satır, quint32 şairNumarası, const DizinKelimeleri& k) {
        // şair returns 0 on a failure.
        if (şairNumarası == 0) return false;
        sıralı = k.numaralar;
        std::sort(sıralı.begin(), sıralı.end());
        // The word list is written at once; only the places and spellings wait until the block is
        // flushed.
        if (!listeyiYaz(satır, sıralı)) return false;
        // Moving to another block flushes the previous one first. Ascending poem numbers keep
        // every step positive and let each block be filled in one stretch.
        if (!parçaVar || parçası(satır) != parça) {
            if (!boşalt()) return false;
            parça = parçası(satır);
            parçaVar = true;
            // A fresh block starts with no spelling at any place.
            şairler.assign(kParçaBoyu, 0);
        }
        const int yer = yeri(satır);
        şairler[size_t(yer)] = şairNumarası;
        for (quint32 no : k.numaralar) {
            // A new word's number can exceed the vectors. sonYer grows with -1, so a word's first
            // place in a block is stepped from -1.
            if (geçişler.size() <= no) {
                geçişler.resize(size_t(no) + 1);
                sonYer.resize(size_t(no) + 1, -1);
            }
            // An empty buffer means the word has no place yet in this block.
            if (geçişler[no].empty()) dokunulan.push_back(no);
            // A word at places 3 and 10 gets steps 4 and 7.
            varintEkle(geçişler[no], quint32(yer - sonYer[no]));
            sonYer[no] = yer;
        }
        return true;
    }
    bool ekle(qint64 satır, quint32 şairNumarası, std::string_view şiir1) {
        kelimeNo.numarala(şiir1, kelimeler);
        return yenileriYaz(kelimeler) && ekle(satır, şairNumarası, kelimeler);
    }

    // Writes the block being filled, joined with what the tables hold for it.
    bool boşalt() {
        if (!parçaVar) return true;
        // Each touched word's places in this block are merged with any places already stored for
        // it: both are decoded, sorted, cleared of duplicates and packed again. Without a stored
        // row, the new steps are written as they are.
        for (quint32 no : dokunulan) {
            std::string& yeni = geçişler[no];
            geçişOku.sıfırla();
            geçişOku.bağla(1, sqlite3_int64(no));
            geçişOku.bağla(2, parça);
            std::string blob;
            if (geçişOku.satır()) {
                std::vector<int> yerler = yerleriAç(geçişOku.bayt(0));
                const std::vector<int> eklenen = yerleriAç(yeni);
                yerler.insert(yerler.end(), eklenen.begin(), eklenen.end());
                std::sort(yerler.begin(), yerler.end());
                yerler.erase(std::unique(yerler.begin(), yerler.end()), yerler.end());
                blob = yerleriPaketle(yerler);
            } else {
                blob = std::move(yeni);
            }
            geçişOku.sıfırla();
            geçişYaz.bağla(1, sqlite3_int64(no));
            geçişYaz.bağla(2, parça);
            geçişYaz.bağlaBlob(3, blob);
            if (!geçişYaz.çalıştır()) return false;
            // Clearing the buffer and setting sonYer back to -1 lets the next block start its
            // steps afresh and list the word in dokunulan again.
            yeni.clear();
            sonYer[no] = -1;
        }
        dokunulan.clear();
        satırOku.sıfırla();
        satırOku.bağla(1, parça);
        // Places still at 0 take the stored spelling, so adding never clears a poem already
        // recorded in the block.
        if (satırOku.satır()) {
            const std::vector<quint32> eski = şairleriAç(satırOku.bayt(0));
            for (size_t i = 0; i < şairler.size(); ++i)
                if (şairler[i] == 0) şairler[i] = eski[i];
        }
        satırOku.sıfırla();
        satırYaz.bağla(1, parça);
        satırYaz.bağlaBlob(2, şairleriPaketle(şairler));
        parçaVar = false;
        return satırYaz.çalıştır();
    }

    // Flushes the last block, then re-ranks the spellings if any were added.
    bool bitir() { return boşalt() && (!yeniŞair || sıralarıYenile(db)); }
};

namespace {

bool tetikleriKur(sqlite3* db) {
    for (const auto& [ad, sql] : kTetikler)
        if (!yürüt(db, sql)) return false;
    return true;
}

bool yapıyıKaldır(sqlite3* db) {
    for (const auto& [ad, sql] : kTetikler)
        if (!yürüt(db, (std::string("DROP TRIGGER IF EXISTS \"") + ad + '"').c_str())) return false;
    for (const char* ad : kTabloAdları)
        if (!yürüt(db, (std::string("DROP TABLE IF EXISTS \"") + ad + '"').c_str())) return false;
    return true;
}

// Tables of the right version and the three triggers exactly as made.
bool yapıTamam(sqlite3* db) {
    // A missing table makes the prepare fail, so satır returns false and the structure counts as
    // incomplete.
    Komut s(db, "SELECT sürüm FROM tblŞiirAraDurum");
    if (!s.satır() || s.tamsayı(0) != kSürüm) return false;
    Komut t(db, "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?");
    for (const auto& [ad, sql] : kTetikler) {
        t.sıfırla();
        t.bağla(1, std::string_view(ad));
        // Each trigger must match byte for byte, so a dropped or altered trigger leads to a
        // rebuild.
        if (!t.satır() || t.metin(0) != std::string_view(sql)) return false;
    }
    return true;
}

bool günlükBoş(sqlite3* db) {
    Komut k(db, "SELECT NOT EXISTS (SELECT 1 FROM tblŞiirAraDeğişen)");
    return k.satır() && k.tamsayı(0) == 1;
}

// Reads a spelling's key from a row and binds its value when it is new.
template <typename Y>
quint32 satırınŞairi(Y& y, const Komut& k, int i) {
    // The key uses the row's kind and bytes. Binding the column value itself keeps the stored kind
    // in tblŞiirAraŞair.
    const int tür = k.tür(i);
    return y.şair(değerAnahtarı(tür, tür == SQLITE_BLOB ? k.bayt(i) : k.metin(i)),
                  [&](Komut& ekle) { ekle.bağla(2, k.değer(i)); });
}

// Builds from nothing: drops the structure, creates the tables, stores the version, adds every
// poem in ascending number order as ekle needs, and only then creates the triggers.
bool baştanKur(sqlite3* db) {
    if (!yapıyıKaldır(db)) return false;
    for (const char* t : kTablolar)
        if (!yürüt(db, t)) return false;
    if (!yürüt(db, (std::string("INSERT INTO tblŞiirAraDurum (sürüm) VALUES (") + std::to_string(kSürüm) + ')').c_str()))
        return false;
    DizinEkleyici::Yapıcı y(db);
    if (!y.hazır) return false;
    Komut k(db, "SELECT ŞiirSayıNo, ŞairinAdı, Şiir1 FROM tblŞiir ORDER BY ŞiirSayıNo");
    while (k.satır())
        if (!y.ekle(k.tamsayı(0), satırınŞairi(y, k, 1), k.tür(2) == SQLITE_NULL ? std::string_view() : k.metin(2)))
            return false;
    return k.bitti() && y.bitir() && tetikleriKur(db);
}

enum class Uygulama { Tamam, Başarısız, BaştanKur };

// Applies the change log: for each poem changed, the words it had (as the
// index recorded them) against the words it has now. Words no poem holds
// any more leave the word table.
Uygulama günlüğüUygula(sqlite3* db) {
    Komut say(db, "SELECT count(*) FROM tblŞiirAraDeğişen");
    if (!say.satır()) return Uygulama::Başarısız;
    if (say.tamsayı(0) == 0) return Uygulama::Tamam;
    if (say.tamsayı(0) > kYenidenKurmaSınırı) return Uygulama::BaştanKur;

    // try_emplace keeps each poem's first logged entry. An insert followed by an update of poem 7
    // logs (7, 0) and then (7, 1), so poem 7 stays marked as not there before.
    std::map<qint64, bool> değişen;   // poem → whether it was there before its first logged change
    {
        Komut k(db, "SELECT satır, eskiVar FROM tblŞiirAraDeğişen ORDER BY sıra");
        while (k.satır()) değişen.try_emplace(k.tamsayı(0), k.tamsayı(1) != 0);
        if (!k.bitti()) return Uygulama::Başarısız;
    }
    DizinEkleyici::Yapıcı y(db);
    if (!y.hazır) return Uygulama::Başarısız;

    std::map<qint64, std::vector<quint32>> şairParçaları;
    // Each block of spellings is read once, kept in şairParçaları and written back with the others
    // at the end; a block without a row starts as all 0.
    auto şairParçası = [&](qint64 parça) -> std::vector<quint32>& {
        auto it = şairParçaları.find(parça);
        if (it != şairParçaları.end()) return it->second;
        y.satırOku.sıfırla();
        y.satırOku.bağla(1, parça);
        std::vector<quint32> v = y.satırOku.satır() ? şairleriAç(y.satırOku.bayt(0)) : std::vector<quint32>(kParçaBoyu, 0);
        y.satırOku.sıfırla();
        return şairParçaları.emplace(parça, std::move(v)).first->second;
    };
    // (word, block) → places to add and to drop.
    std::map<std::pair<quint32, qint64>, std::pair<std::vector<int>, std::vector<int>>> düzenler;
    Komut şimdi(db, "SELECT ŞairinAdı, Şiir1 FROM tblŞiir WHERE ŞiirSayıNo = ?");
    std::vector<quint32> eski, yeni;
    std::set<quint32> azalan;   // words that lost a poem
    for (const auto& [satır, vardı] : değişen) {
        const qint64 parça = parçası(satır);
        const int yer = yeri(satır);
        std::vector<quint32>& şairler = şairParçası(parça);
        // A poem the index holds though the log says it was new was replaced
        // behind the triggers' back: its old words are unknown.
        if (!vardı && şairler[size_t(yer)] != 0) return Uygulama::BaştanKur;
        eski.clear();
        // The old words come from the recorded list, since the log holds only poem numbers.
        if (vardı && !y.listeyiOku(satır, eski)) return Uygulama::Başarısız;
        yeni.clear();
        quint32 şair = 0;
        şimdi.sıfırla();
        şimdi.bağla(1, satır);
        // No current row means the poem was deleted: spelling 0 and no words, which clears both
        // its place and its list.
        if (şimdi.satır()) {
            şair = satırınŞairi(y, şimdi, 0);
            if (şair == 0 || !y.sıralıKelimeNumaraları(şimdi.tür(1) == SQLITE_NULL ? std::string_view() : şimdi.metin(1), yeni))
                return Uygulama::Başarısız;
        }
        şairler[size_t(yer)] = şair;
        if (!y.listeyiYaz(satır, yeni)) return Uygulama::Başarısız;
        std::vector<quint32> fark;
        // Both lists are sorted. Words only in eski lose this place; words only in yeni gain it.
        std::set_difference(eski.begin(), eski.end(), yeni.begin(), yeni.end(), std::back_inserter(fark));
        for (quint32 no : fark) {
            düzenler[{no, parça}].second.push_back(yer);
            azalan.insert(no);
        }
        fark.clear();
        std::set_difference(yeni.begin(), yeni.end(), eski.begin(), eski.end(), std::back_inserter(fark));
        for (quint32 no : fark) düzenler[{no, parça}].first.push_back(yer);
    }
    şimdi.sıfırla();
    // Each word and block pair is read, edited and written once, however many poems changed in it.
    // Removals go before additions, and an emptied set deletes the row.
    for (auto& [anahtar, düzen] : düzenler) {
        y.geçişOku.sıfırla();
        y.geçişOku.bağla(1, sqlite3_int64(anahtar.first));
        y.geçişOku.bağla(2, anahtar.second);
        std::set<int> yerler;
        if (y.geçişOku.satır())
            for (int v : yerleriAç(y.geçişOku.bayt(0))) yerler.insert(v);
        y.geçişOku.sıfırla();
        for (int v : düzen.second) yerler.erase(v);
        for (int v : düzen.first) yerler.insert(v);
        Komut& yaz = yerler.empty() ? y.geçişSil : y.geçişYaz;
        yaz.bağla(1, sqlite3_int64(anahtar.first));
        yaz.bağla(2, anahtar.second);
        if (!yerler.empty()) yaz.bağlaBlob(3, yerleriPaketle(std::vector<int>(yerler.begin(), yerler.end())));
        if (!yaz.çalıştır()) return Uygulama::Başarısız;
    }
    for (const auto& [parça, şairler] : şairParçaları) {
        y.satırYaz.bağla(1, parça);
        y.satırYaz.bağlaBlob(2, şairleriPaketle(şairler));
        if (!y.satırYaz.çalıştır()) return Uygulama::Başarısız;
    }
    // kelimeAt removes a word only when no block row refers to it any more.
    for (quint32 no : azalan) {
        y.kelimeAt.bağla(1, sqlite3_int64(no));
        if (!y.kelimeAt.çalıştır()) return Uygulama::Başarısız;
    }
    // The log is emptied inside the same savepoint. bitir has no block pending here, so it only
    // re-ranks new spellings.
    if (!yürüt(db, "DELETE FROM tblŞiirAraDeğişen") || !y.bitir()) return Uygulama::Başarısız;
    return Uygulama::Tamam;
}

// A null handle counts as not writable.
bool yazılabilir(sqlite3* db) { return db && sqlite3_db_readonly(db, "main") == 0; }

// An index of the first version logged each changed poem's old text: a
// locked or deleted poem's plain text may be in that log, or in pages it
// freed before deletions overwrote freed content.
bool eskiGünlükVar(sqlite3* db) {
    // Only checks whether this column is present in the log table.
    Komut k(db, "SELECT 1 FROM pragma_table_info('tblŞiirAraDeğişen') WHERE name = 'eskiŞiir1'");
    return k.satır();
}

}  // namespace

// ---- the public face -------------------------------------------------------------

bool aramaDiziniGeçerli(db::Database& vt) {
    // Only checks; nothing is written.
    sqlite3* db = vt.handle();
    return db && yapıTamam(db) && günlükBoş(db);
}

bool aramaDiziniHazırla(db::Database& vt) {
    sqlite3* db = vt.handle();
    // A read-only file is never changed; the result only tells whether the index is already whole
    // and current.
    if (!yazılabilir(db)) return aramaDiziniGeçerli(vt);
    if (yapıTamam(db) && günlükBoş(db)) return true;
    const bool eskiGünlük = eskiGünlükVar(db);
    // Everything below runs in one savepoint, so a failure leaves the file as it was.
    AraKayıt kayıt(db);
    if (!kayıt.açık()) return false;
    // A missing or outdated structure goes straight to a rebuild.
    Uygulama u = yapıTamam(db) ? günlüğüUygula(db) : Uygulama::BaştanKur;
    // A log that cannot be applied (a table of the index gone) also means anew.
    if (u != Uygulama::Tamam) u = baştanKur(db) ? Uygulama::Tamam : Uygulama::Başarısız;
    if (u != Uygulama::Tamam || !kayıt.bitir()) return false;
    // The old log is gone; rewriting the file drops the free pages that may
    // still hold what it or earlier changes left. Inside a caller's
    // transaction this waits for the next opening.
    if (eskiGünlük && sqlite3_get_autocommit(db)) yürüt(db, "VACUUM");
    return true;
}

bool aramaDiziniEşitle(db::Database& vt) {
    // When preparing fails, the whole structure is removed, and the result is whether that removal
    // succeeded.
    return aramaDiziniHazırla(vt) || aramaDiziniKaldır(vt);
}

bool aramaDiziniKaldır(db::Database& vt) {
    sqlite3* db = vt.handle();
    // The savepoint drops all triggers and tables together, or none of them.
    AraKayıt kayıt(db);
    return kayıt.açık() && yapıyıKaldır(db) && kayıt.bitir();
}

bool dizinlenebilirMetin(const QString& x) {
    if (x.isEmpty()) return false;
    const QByteArray u = x.toUtf8();
    auto p = reinterpret_cast<const unsigned char*>(u.constData());
    const auto son = p + u.size();
    while (p < son) {
        const char32_t c = tr::nextUtf8(p, son);
        // Rejects a LIKE wildcard, or any character that ayraç treats as a word break after
        // likeFold, because a search text must lie within one stored word.
        if (c == U'%' || c == U'_' || ayraç(db::likeFold(c))) return false;
    }
    return true;
}

std::optional<QStringList> dizindenŞairler(db::Database& vt, const QList<QStringList>& zincirler) {
    sqlite3* db = vt.handle();
    if (!db) return std::nullopt;
    // Preparing runs only on a writable file outside a transaction; otherwise the check below
    // decides whether the index can be used as it is.
    if (yazılabilir(db) && sqlite3_get_autocommit(db)) aramaDiziniHazırla(vt);
    if (!aramaDiziniGeçerli(vt)) return std::nullopt;
    const bool hepsi = zincirler.isEmpty();
    if (hepsi) {   // the all-poets statement walks the poet index: it must be the one we know
        Komut k(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'idxŞairinAdı' AND tbl_name = 'tblŞiir'");
        if (!k.satır() || k.metin(0) != std::string_view(kŞairDiziniSql)) return std::nullopt;
    }

    // Each distinct text, and the words holding it.
    QStringList metinler;
    for (const QStringList& zincir : zincirler) {
        // An empty chain, or any text the index cannot search, makes the whole search return
        // nullopt.
        if (zincir.isEmpty()) return std::nullopt;
        for (const QString& x : zincir) {
            if (!dizinlenebilirMetin(x)) return std::nullopt;
            // Each distinct text is matched only once, even when several chains share it.
            if (!metinler.contains(x)) metinler << x;
        }
    }
    BitHaritası bulunan;
    if (!hepsi) {
        std::vector<db::LikePattern> kalıplar;
        for (const QString& x : metinler) {
            // Wrapping the text in % finds every stored word that contains it.
            const QByteArray u = (QLatin1Char('%') + x + QLatin1Char('%')).toUtf8();
            kalıplar.emplace_back(u.constData(), int(u.size()));
        }
        std::vector<std::vector<sqlite3_int64>> kelimeler(size_t(metinler.size()));
        Komut k(db, "SELECT no, kelime FROM tblŞiirAraKelime");
        // One scan of the word table tests every pattern against every word.
        while (k.satır()) {
            const std::string_view w = k.metin(1);
            for (size_t i = 0; i < kalıplar.size(); ++i)
                if (kalıplar[i].matchesUtf8(w.data(), int(w.size()))) kelimeler[i].push_back(k.tamsayı(0));
        }
        if (!k.bitti()) return std::nullopt;
        std::vector<BitHaritası> terimler(kelimeler.size());
        Komut g(db, "SELECT parça, satırlar FROM tblŞiirAraGeçiş WHERE kelime = ?");
        for (size_t i = 0; i < kelimeler.size(); ++i) {
            for (sqlite3_int64 no : kelimeler[i]) {
                g.sıfırla();
                g.bağla(1, no);
                while (g.satır()) bitlereEkle(terimler[i][g.tamsayı(0)], g.bayt(1));
                if (!g.bitti()) return std::nullopt;
            }
        }
        // OR over the chains of the AND over each chain's texts.
        for (const QStringList& zincir : zincirler) {
            // Starts from a copy of the first text's map. Each further text drops the blocks it
            // lacks and ANDs the bits of the blocks that remain.
            BitHaritası z = terimler[size_t(metinler.indexOf(zincir.first()))];
            for (qsizetype j = 1; j < zincir.size(); ++j) {
                const BitHaritası& t = terimler[size_t(metinler.indexOf(zincir[j]))];
                for (auto it = z.begin(); it != z.end();) {
                    auto o = t.find(it->first);
                    if (o == t.end()) {
                        it = z.erase(it);
                        continue;
                    }
                    for (size_t w = 0; w < it->second.size(); ++w) it->second[w] &= o->second[w];
                    ++it;
                }
            }
            // The chain's result is ORed into bulunan, which takes over any block it does not have
            // yet.
            for (auto& [parça, bitler] : z) {
                Bitler& b = bulunan[parça];
                if (b.empty()) b = std::move(bitler);
                else
                    for (size_t w = 0; w < b.size(); ++w) b[w] |= bitler[w];
            }
        }
    }

    // The spellings: their ranks, and which is shown for each rank.
    std::vector<qint64> sıra, ikili;
    std::vector<QString> adlar;
    {
        Komut k(db, "SELECT no, ad, sıra, ikiliSıra FROM tblŞiirAraŞair");
        while (k.satır()) {
            const size_t no = size_t(k.tamsayı(0));
            // The arrays are indexed by spelling number; numbers with no row keep rank -1.
            if (no >= sıra.size()) {
                sıra.resize(no + 1, -1);
                ikili.resize(no + 1, -1);
                adlar.resize(no + 1);
            }
            sıra[no] = k.tamsayı(2);
            ikili[no] = k.tamsayı(3);
            const std::string_view m = k.metin(1);
            adlar[no] = QString::fromUtf8(m.data(), qsizetype(m.size()));
        }
        if (!k.bitti()) return std::nullopt;
    }
    std::vector<quint32> gösterilen;   // by rank: the spelling shown (0: none)
    auto gör = [&](quint32 no) {
        // A spelling number with no ranked row makes the whole answer nullopt.
        if (no >= sıra.size() || sıra[no] < 0) return false;
        const size_t r = size_t(sıra[no]);
        if (r >= gösterilen.size()) gösterilen.resize(r + 1, 0);
        quint32& g = gösterilen[r];
        // A search scans by poem number: the first poem's spelling stays. All
        // poets walk the poet index: the spelling first in the plain order.
        if (g == 0 || (hepsi && ikili[no] < ikili[g])) g = no;
        return true;
    };
    {
        // Blocks ascend and the places within each block ascend, so poems are visited in number
        // order.
        Komut k(db, "SELECT parça, şairler FROM tblŞiirAraSatır ORDER BY parça");
        while (k.satır()) {
            const qint64 parça = k.tamsayı(0);
            const Bitler* b = nullptr;
            if (!hepsi) {
                auto it = bulunan.find(parça);
                if (it == bulunan.end()) continue;
                b = &it->second;
            }
            const std::string_view blob = k.bayt(1);
            const auto* p = reinterpret_cast<const unsigned char*>(blob.data());
            const size_t n = std::min(blob.size() / 4, size_t(kParçaBoyu));
            for (size_t i = 0; i < n; ++i) {
                // In a search, places not set in the block's bitmap are skipped.
                if (b && !((*b)[i >> 6] >> (i & 63) & 1)) continue;
                const quint32 no = quint32(p[4 * i]) | quint32(p[4 * i + 1]) << 8 | quint32(p[4 * i + 2]) << 16 |
                                   quint32(p[4 * i + 3]) << 24;
                if (no != 0 && !gör(no)) return std::nullopt;
            }
        }
        if (!k.bitti()) return std::nullopt;
    }
    QStringList şairler;
    şairler.reserve(qsizetype(gösterilen.size()));
    // Ranks ascend in TRNOCASE order, so names come out in that order, one spelling per rank.
    for (quint32 no : gösterilen)
        if (no != 0) şairler << adlar[no];
    return şairler;
}

// ---- bulk adding ------------------------------------------------------------------

DizinEkleyici::DizinEkleyici(db::Database& vt) {
    sqlite3* db = vt.handle();
    // The index must be whole and current first, because the builder adds onto its tables.
    if (!aramaDiziniHazırla(vt)) return;
    y_ = std::make_unique<Yapıcı>(db);
    // The insert trigger is dropped so that bulk inserts are not logged, which means each inserted
    // poem must go through ekle. If bitir never runs, the missing trigger makes yapıTamam fail and
    // the next preparation rebuilds.
    if (!y_->hazır || !yürüt(db, "DROP TRIGGER \"tblŞiirAra_ekle\"")) y_.reset();
}

DizinEkleyici::~DizinEkleyici() = default;

bool DizinEkleyici::hazır() const { return y_ != nullptr; }

void DizinEkleyici::kelimeleriBul(const QString& şiir1, DizinKelimeleri& k) {
    // Numbers the words without storing them. yenileriYaz must write the new ones before ekle,
    // which needs them in the table.
    if (y_) y_->kelimeNo.numarala(QStringView(şiir1), k);
}

bool DizinEkleyici::yenileriYaz(const DizinKelimeleri& k) { return y_ && y_->yenileriYaz(k); }

bool DizinEkleyici::ekle(qint64 satır, const QString& şair, const DizinKelimeleri& k) {
    if (!y_) return false;
    const QByteArray ad = şair.toUtf8();
    const std::string_view adBayt(ad.constData(), size_t(ad.size()));
    // The name is keyed and stored as text.
    const quint32 no = y_->şair(değerAnahtarı(SQLITE_TEXT, adBayt), [&](Komut& ekle) { ekle.bağla(2, adBayt); });
    return y_->ekle(satır, no, k);
}

bool DizinEkleyici::bitir() {
    if (!y_) return false;
    // The insert trigger is recreated only if the flush succeeds. y_ is released either way, so
    // later calls return false.
    const bool ok = y_->bitir() && yürüt(y_->db, kTetikler[0].second);
    y_.reset();
    return ok;
}

}  // namespace velnora::library
