// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search index of the poem file: which poems hold which words of Şiir1,
// and which spelling of ŞairinAdı each poem has, so that a "contains" search
// on Şiir1 lists its poets without reading a poem text.
//
// A word is a run of characters between separators (blanks, punctuation,
// symbols, controls), kept Turkish-folded as like() folds. A pattern %x%
// whose x holds no separator and no wildcard matches a poem exactly when x
// lies inside one of its words: the rows found are the rows like() finds.
// Any other condition is answered by the plain scan.
//
// Plain tables, readable and writable by standard SQLite tools:
//   tblŞiirAraKelime (no, kelime)            every word
//   tblŞiirAraGeçiş (kelime, parça, satırlar) per word and block of 65,536
//       poem numbers, the poems holding it (ascending, as varint steps)
//   tblŞiirAraŞair (no, ad, sıra, ikiliSıra) every stored spelling of the
//       poet's name; its rank under TRNOCASE and under the plain order
//   tblŞiirAraSatır (parça, şairler)         per block, each poem's spelling
//       number (4 bytes, little-endian; 0: no poem)
//   tblŞiirAraŞiirKelime (satır, kelimeler)  per poem, its word numbers
//       (ascending, as varint steps): what a change needs of the old text
//   tblŞiirAraDeğişen (satır, eskiVar)      poems changed since the index
//       was brought up to date, written by three triggers on tblŞiir, so
//       that a change made by any tool is seen. Row numbers only: a locked
//       or deleted poem's text is never copied here.
//   tblŞiirAraDurum (sürüm)
// Bulk imports drop the adding trigger inside their transaction and add
// their poems to the index at the end. A writable connection applies the
// change log before it searches; a read-only one scans while it is not empty.
// A missing or damaged index (a trigger gone, a poem replaced behind the
// triggers) is built anew on the next writable opening; so is an index of
// the first version, whose log held old poem texts, and the file is then
// rewritten so that no free page keeps them. Words no poem holds any more
// leave tblŞiirAraKelime when the log is applied.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velnora::db {
class Database;
}

namespace velnora::library {

// True when the index is there, complete and in step (no pending change).
bool aramaDiziniGeçerli(db::Database& db);
// Brings the index up to date on a writable connection: builds it when
// missing or damaged, else applies the change log. True when it is valid
// afterwards.
bool aramaDiziniHazırla(db::Database& db);
// Drops the index, its triggers and its log.
bool aramaDiziniKaldır(db::Database& db);
// After a write that locks or deletes poems, in its transaction: the index
// brought up to date, or dropped when that fails, so that no word of the
// old texts stays in it. False when neither could be done.
bool aramaDiziniEşitle(db::Database& db);

// Whether "contains x" on Şiir1 can be answered by the index.
bool dizinlenebilirMetin(const QString& x);

// The poets the poets list shows, from the index: every poet when
// zincirler is empty, else the poets of the poems whose Şiir1 matches any
// chain (all of its "contains" texts). Nothing when the index cannot answer
// (not valid, a text not indexable): scan then.
std::optional<QStringList> dizindenŞairler(db::Database& db, const QList<QStringList>& zincirler);

// A poem text's words as the index numbers them.
struct DizinKelimeleri {
    std::vector<quint32> numaralar;                         // each word once
    std::vector<std::pair<quint32, std::string>> yeniler;   // the words first numbered here
};

// Adds poems to a valid index during a bulk import, in the import's
// transaction: construct after BEGIN (it drops the adding trigger), ekle()
// after each INSERT, bitir() before COMMIT (it writes the index and puts the
// trigger back). Poem numbers must ascend.
//
// Finding a text's words needs no database, so a reading thread may do it
// while the writing one adds: kelimeleriBul() from one thread at a time, for
// the poems in the order they are added. The words it numbered first must
// be written (yenileriYaz) even for a poem that is then not added, because
// the numbering has moved past them; ekle() does not write them.
class DizinEkleyici {
public:
    explicit DizinEkleyici(db::Database& db);
    ~DizinEkleyici();
    bool hazır() const;
    void kelimeleriBul(const QString& şiir1, DizinKelimeleri& k);
    bool yenileriYaz(const DizinKelimeleri& k);
    bool ekle(qint64 satır, const QString& şair, const DizinKelimeleri& k);
    bool bitir();

    struct Yapıcı;   // the builder, shared with the index's own rebuilds

private:
    std::unique_ptr<Yapıcı> y_;
};

}  // namespace velnora::library
