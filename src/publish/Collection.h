// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a print, a PDF or an e-book holds: poems as stanzas of lines, read
// from the library for one poem, one poet or the current search. A locked
// poem is never taken: it is left out and counted, so that nothing of it
// can reach paper or a file in the clear.

#include "library/PoemLists.h"
#include "shell/Progress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velnora::library {
struct Şiir;
}

namespace velnora::publish {

// One poem ready to be set: its lines grouped in stanzas.
struct YayınŞiiri {
    QString başlık;
    QString şair;
    QString çevirmen;                 // empty when none
    QList<QStringList> kıtalar;       // stanzas, each a list of lines as written
    QString not_;                     // the note page, empty when none or locked
};

// A book: one poem, one poet's poems or an anthology grouped by poet.
struct Yayın {
    enum class Tür { Şiir, Şair, Seçki };
    Tür tür = Tür::Şiir;
    QString başlık;                   // the book's title (the poem's, the poet's name, or the anthology's)
    QString yazar;                    // the author for the metadata (empty for an anthology)
    std::vector<YayınŞiiri> şiirler;  // in reading order (by poet, then by title, for an anthology)
    int kilitliAtlanan = 0;           // locked poems left out
};

// The stored poem text as stanzas: lines split at any line end, blank lines
// between stanzas (several count as one), blank lines at either end dropped.
// Lines keep their inner spacing; only trailing blanks go.
QList<QStringList> kıtalaraAyır(const QString& metin);

// A poem of the library as a book poem; nullopt when it is locked.
std::optional<YayınŞiiri> yayınŞiiri(const library::Şiir& ş);

// What to publish.
struct Seçim {
    enum class Tür { Şiir, Şair, Arama };
    Tür tür = Tür::Şiir;
    qint64 no = 0;                    // Şiir
    QString şair;                     // Şair: the poet as the poets list groups it (letter case does not count)
    library::ListeSüzgeci süzgeç;     // Arama: the current search's filter
};

// Reads the chosen poems; nullopt when a poem number is not in the library.
// An empty book (nothing found, or everything locked) is returned as such:
// the caller says why.
std::optional<Yayın> yayınıTopla(library::ŞiirVeriTabanı& vt, const Seçim& seçim);

struct DizgiAyarı {
    bool notlar = false;   // the note page after each poem that has one
};

// Told how many poems are set while a large book is made (shell/Progress.h).
using İlerleme = shell::İlerlemeBildirimi;

// The title of an anthology.
inline const QString kSeçkiBaşlığı = QStringLiteral("Seçki");

// "3 şiir yazıldı; şifreli 1 şiir dışarıda bırakıldı." and the like: the
// summary after a print, a PDF or an e-book.
QString özet(const Yayın& yayın);

}  // namespace velnora::publish
