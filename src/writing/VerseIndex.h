// SPDX-License-Identifier: GPL-3.0-or-later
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
//
// Built, the index is a handful of flat arrays; kaydet() writes them to a
// file and yükle() maps such a file back into memory, where the queries read
// them in place: only the pages a query touches are ever read. Whether a file
// still belongs to the table is the caller's business (VerseIndexFile.h); the
// file carries the caller's stamp for that.

#include "search/Condition.h"
#include "writing/VerseSet.h"

#include <QFile>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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

    // Called every few thousand lines while the index is built, so that a
    // window can let its events run (on the building thread).
    using Nabız = std::function<void()>;

    // Reads the lines of tblYaz and indexes them. False when the table cannot
    // be read (the index is then empty).
    bool hazırla(db::Database& db, const Nabız& nabız = {});
    // Indexes the given lines as if they were the table's rows (in order).
    void hazırla(const std::vector<QString>& satırlar);
    void temizle();

    // Writes the index with the stamp to the file (through a temporary file
    // renamed over it, so a reader never sees half of it).
    bool kaydet(const QString& yol, const QByteArray& damga) const;
    // Maps an index file written by kaydet(); false (and the index empty)
    // when it is not one or its stamp is not damga.
    bool yükle(const QString& yol, const QByteArray& damga);
    // The stamp of an index file; empty when it is not one.
    static QByteArray damgası(const QString& yol);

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
    struct Yuva {
        uint32_t kimlik;   // line id + 1; 0: free
        uint32_t özet;     // hash of the folded text
    };
    void görünümleriKur();
    void alfabeEkle(char32_t c, uint8_t numara);
    void yerAyır(size_t satırlar);
    void satırEkle(const char* p, int n);
    void dizinKur(const Nabız& nabız = {});
    DizeSonucu koşulunSonucu(const search::Condition& koşul);
    std::shared_ptr<const DizeKümesi> terimKümesi(const search::Term& t);
    const DizeKümesi& heceKümesi(int hece);
    std::shared_ptr<DizeKümesi> benzerleri(const QString& kalıp);
    std::shared_ptr<DizeKümesi> eşitleri(const QString& metin);
    // The slot of a folded text in a table of distinct lines: the line there
    // (-1 when the slot is free, i.e. the text is new).
    static std::pair<size_t, int> yuvaBul(std::span<const Yuva> yuva, std::string_view metin,
                                          std::span<const uint32_t> başlangıç, std::string_view katlanmış,
                                          uint32_t özet);

    // What the queries read: the built arrays below, or a mapped file.
    std::string_view metin_;              // every distinct line, UTF-8, one after another
    std::span<const uint32_t> başlangıç_; // line i is metin_[başlangıç_[i], başlangıç_[i + 1])
    std::span<const uint8_t> heceler_;    // syllables of each line
    std::span<const Yuva> yuva_;          // open-addressing table of the distinct lines by folded text
    std::span<const uint64_t> ofset_;     // trigram key → byte range of postings_
    std::span<const uint8_t> postings_;   // per trigram, its lines' ids as ascending gaps (LEB128)
    std::span<const uint64_t> harfler_;   // per alphabet number, the bit set of the lines holding it
    std::array<uint8_t, 0x250> hızlıAlfabe_{};   // alfabe_ for the Latin letters, without hashing
    QHash<char32_t, uint8_t> alfabe_;     // folded letter → 1…255 (255: every rarer letter)
    uint32_t K_ = 1;                      // alphabet size including the line boundary 0

    // The arrays while building (and after, unless a file is mapped).
    std::string metinYapım_;
    std::vector<uint32_t> başlangıçYapım_;
    std::vector<uint8_t> heceYapım_;
    std::vector<Yuva> yuvaYapım_;
    std::vector<uint64_t> ofsetYapım_;
    std::unique_ptr<uint8_t[]> postingsYapım_;   // left uninitialised: filled at once
    size_t postingBaytı_ = 0;
    std::vector<uint64_t> harfYapım_;
    std::string katlanmış_;               // scratch: the folded form of a line
    std::vector<uint8_t> semboller_;      // folded letters as alphabet numbers (while building)
    std::vector<uint32_t> sembolBaşı_;
    std::unique_ptr<QFile> dosya_;        // the mapped index file
    QHash<QString, std::shared_ptr<const DizeKümesi>> önbellek_;
    std::vector<std::unique_ptr<DizeKümesi>> heceKümeleri_;   // the lines of each count, made on first use
};

}  // namespace velnora::writing
