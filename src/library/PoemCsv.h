// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Poems as CSV, for bulk import and for generated libraries. The header row
// names the columns: poet, title, text (required), book, group, date, score,
// subject, kind, translator, note, critique (optional), or the tblŞiir
// column names themselves. ŞiirSayıNo, ŞiirOkunma and the two dates are
// accepted and ignored: an imported poem is a new poem. Only export's own
// names for the bookkeeping — reads, saved, lastread — carry a read count
// and the GG.AA.YYYY dates over (empty: 0 and today), so that a library
// moved by export and import stays the same.

#include "library/PoemDatabase.h"
#include "shell/Progress.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>
#include <QVariantList>

namespace velnora::library {

// The header row that csvKaydı() records follow, CR LF ended.
QString csvBaşlığı();
// One poem as a CSV record in that column order.
QString csvKaydı(const Şiir& ş);
// The same with the bookkeeping columns reads, saved, lastread at the end:
// every tblŞiir column but the number (what export writes).
QString tamCsvBaşlığı();
QString tamCsvKaydı(const Şiir& ş);

enum class CsvYazımı { Tamam, Okunamadı, Eksik };
// Writes the header and every poem the condition (a WHERE text with '?' and
// its values; empty: every poem) selects, in number order, as export does.
// Okunamadı: nothing written, the poems could not be read; Eksik: the read
// stopped part way (damage), so what was written is not all. ilerleme
// hears the poems written of those selected.
CsvYazımı tamCsvYaz(ŞiirVeriTabanı& vt, const QString& koşul, const QVariantList& değerler, QTextStream& çıktı,
                    const shell::İlerlemeBildirimi& ilerleme = {});

struct AktarımSonucu {
    bool başarılı = false;
    qint64 eklenen = 0;  // poems in the file after the transaction, read back
    int satır = 0;       // line of the fault (from 1), 0 when it is not a line's
    QString hata;        // what is wrong, in Turkish
    bool belirsiz = false;  // whether any were kept could not be read back
};

// Adds every poem of a CSV file in one transaction: either all of them or,
// on the first bad line, none. Line breaks inside fields are stored as "\n".
// ilerleme hears the poems added, their total reckoned from the share of the
// file read (unknown on a stream without a size).
AktarımSonucu csvAktar(ŞiirVeriTabanı& vt, QIODevice& giriş, const shell::İlerlemeBildirimi& ilerleme = {});

}  // namespace velnora::library
