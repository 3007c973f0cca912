// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filling the verse-line file from the poem library.
//
// Fast build: every poem (or the poems of a search) is written to
// Veri/Şiirler.txt, one poem per file line with its commas as "*;*"; the
// verse table is created anew and every line of that file becomes a row
// when it is 3 to 100 characters long (a comma counting one character) and
// is not enciphered text. All rows go in one transaction. Şiirler.txt is
// removed when the build ends, however it ends. A selection of no poem
// replaces nothing.
//
// Slow build: walks the main window's lists poem by poem through a
// ŞiirGezgini and stores the lines as the poem box shows them, either into a
// new table or after the rows already there.

#include "library/PoemDatabase.h"
#include "library/PoemLists.h"
#include "shell/Progress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velnora::db {
class Database;
}

namespace velnora::writing {

// Progress of a long build, in three stages: the poems written out, the
// lines taken, the index made. The window moves a bar by it (binde()) and
// lets pending events run; the command line draws its own.
using İlerleme = shell::İlerlemeBildirimi;

struct YapımSonucu {
    bool başarılı = false;
    qint64 dizeSayısı = 0;   // rows of tblYaz after the build
    QString hata;            // what failed (for the "Hata" box) when not başarılı
    bool seçimBoş = false;   // refused: no poem selected, nothing changed (hata says so)
};

inline const QString kSeçimBoşMesajı = QStringLiteral("Koşula uyan şiir yok; dize veritabanı değiştirilmedi.");

// The fast build. The poems: with seçim.hepsi every poem ordered by poet,
// else the poems the search's condition finds (the main window's list filter).
YapımSonucu YazVeriTabanıHızlıOluştur(db::Database& şiirDb, const library::ListeSüzgeci& seçim,
                                       const İlerleme& ilerleme = {});

// The poem lines of one text, as a poem box without line wrap numbers them.
QStringList kutuSatırları(const QString& metin);

// The verse lines of a poem text as the slow build stores them: each box
// line trimmed, those of 3 to 100 characters.
QStringList şiirDizeleri(const QString& metin);

// After poems were locked or deleted (metinler: their plain texts): the
// rows of the verse file holding one of their lines go, unless a plain poem
// of the library still has that line, and the verse index file with them.
// When too many went to be listed (metinler.tümü), every row whose line no
// plain poem of the library has goes. Nothing to do without a verse file.
// False when the file could not be cleaned.
bool kalkanŞiirlerinDizeleriniSil(db::Database& şiirDb, const library::KalkanMetinler& metinler);
inline const QString kDizelerSilinemediMesajı =
    QStringLiteral("Şiirin dizeleri şiir yazma veritabanından (YazYaz.mdb) silinemedi.");

// What the slow build needs from the main window: its lists, walked in
// their order, and each poem shown as the poem box shows it.
class ŞiirGezgini {
public:
    virtual ~ŞiirGezgini() = default;
    virtual int şairSayısı() = 0;
    // Selects poet row p (0-based) and lists that poet's poems.
    virtual void şairGöster(int p) = 0;
    virtual int şiirSayısı() = 0;
    // Selects poem row i (0-based) and shows it; the poem box's text, or
    // nothing when the poem is stored enciphered.
    virtual std::optional<QString> şiirGöster(int i) = 0;
    // Called once per poem before it is shown: the poet index and how many
    // poems of this poet are left after it (the labels; lets events run).
    virtual void ilerleme(int şair, int kalanŞiir) { (void)şair; (void)kalanŞiir; }
};

// The slow build after the user's answer: yeniVeriTabanı (Yes) replaces
// every row, otherwise (No) the rows are added after the existing ones.
// Closes the verse-line connection at the end.
YapımSonucu ŞiirleriYavaşYaz(bool yeniVeriTabanı, ŞiirGezgini& gezgin);

}  // namespace velnora::writing
