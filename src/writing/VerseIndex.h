#pragma once
// The distinct verse lines of tblYaz held in memory, so that the writing
// assistant answers "SELECT DISTINCT YazDize COLLATE TRNOCASE FROM tblYaz WHERE <condition>"
// without asking the engine once per line.
//
// Lines are distinct as the engine's DISTINCT sees them (Turkish letter case
// ignored; the first spelling met is kept) and numbered in the order the
// engine returns them: by first occurrence. A trigram index over the lines'
// case-folded letters finds the candidates of a LIKE pattern; every
// candidate is then checked with the engine's own LIKE, so the answers equal
// the engine's. Term answers are cached, since a composition asks for the
// same words again and again.
//
// Each line's syllable count is taken when the index is built, so a search
// kept to a count (a stanza of the writing window) costs one set
// intersection.

#include "search/Condition.h"
#include "writing/VerseSet.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velnora::db {
class Database;
}

namespace velnora::writing {

// The lines a condition found, in the engine's order.
class DizeSonucu {
public:
    DizeSonucu() = default;
    DizeSonucu(std::shared_ptr<const DizeKümesi> küme) : küme_(std::move(küme)) {}
    int sayı() const { return küme_ ? küme_->sayı() : 0; }
    // Line id of row sıra (0-based); -1 when out of range.
    int kimlik(int sıra) const { return küme_ ? küme_->sıradaki(sıra) : -1; }
    const std::shared_ptr<const DizeKümesi>& küme() const { return küme_; }
    template <typename F>
    void herBiri(F f) const {
        if (küme_) küme_->herBiri(f);
    }

private:
    std::shared_ptr<const DizeKümesi> küme_;
};

class DizeDizini {
public:
    static constexpr int kEnÇokHece = 255;

    DizeDizini();
    ~DizeDizini();

    // Reads the lines of tblYaz and indexes them. False when the table cannot
    // be read (the index is then empty).
    bool hazırla(db::Database& db);
    // Indexes the given lines as if they were the table's rows (in order).
    void hazırla(const std::vector<QString>& satırlar);
    void temizle();

    int dizeSayısı() const { return int(başlangıç_.size()) - 1; }
    QString dize(int kimlik) const;
    std::string_view dizeUtf8(int kimlik) const;

    // The lines the condition finds. A condition that matches nothing
    // (null, or without terms) finds no line. With hece > 0 only the lines
    // of that many syllables.
    DizeSonucu ara(const search::Condition& koşul, int hece = 0);
    // The syllable count of a line (its vowels; at most kEnÇokHece).
    int hece(int kimlik) const { return kimlik >= 0 && kimlik < dizeSayısı() ? heceler_[size_t(kimlik)] : 0; }
    // Forgets the cached term answers (the first search after this is cold).
    void önbelleğiBoşalt() { önbellek_.clear(); }

private:
    void yerAyır(size_t satırlar);
    void satırEkle(const char* p, int n);
    void dizinKur();
    DizeSonucu koşulunSonucu(const search::Condition& koşul);
    std::shared_ptr<const DizeKümesi> terimKümesi(const search::Term& t);
    const DizeKümesi& heceKümesi(int hece);
    std::shared_ptr<DizeKümesi> benzerleri(const QString& kalıp);
    std::shared_ptr<DizeKümesi> eşitleri(const QString& metin);
    // The slot of a folded text in the table of distinct lines: the line
    // there (-1 when the slot is free, i.e. the text is new).
    std::pair<size_t, int> yuvaBul(std::string_view katlanmış, uint32_t özet) const;

    std::string metin_;                   // every distinct line, UTF-8, one after another
    std::vector<uint32_t> başlangıç_;     // line i is metin_[başlangıç_[i], başlangıç_[i + 1])
    std::string katlanmış_;               // scratch: the folded form of a line
    struct Yuva {
        uint32_t kimlik;   // line id + 1; 0: free
        uint32_t özet;     // hash of the folded text
    };
    std::vector<Yuva> yuva_;              // open-addressing table of the distinct lines by folded text
    std::vector<uint8_t> semboller_;      // folded letters as alphabet numbers (while building)
    std::vector<uint32_t> sembolBaşı_;
    std::array<uint8_t, 0x250> hızlıAlfabe_{};   // alfabe_ for the Latin letters, without hashing
    QHash<char32_t, uint8_t> alfabe_;     // folded letter → 1…255 (255: every rarer letter)
    uint32_t K_ = 1;                      // alphabet size including the line boundary 0
    std::vector<uint32_t> ofset_;         // trigram key → range of postings_
    std::unique_ptr<uint32_t[]> postings_;   // line ids, ascending per trigram (left uninitialised: filled at once)
    QHash<QString, std::shared_ptr<const DizeKümesi>> önbellek_;
    std::vector<uint8_t> heceler_;        // syllables of each line
    std::vector<std::unique_ptr<DizeKümesi>> heceKümeleri_;   // the lines of each count, made on first use
};

}  // namespace velnora::writing
