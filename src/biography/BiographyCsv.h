#pragma once
// Biographies as CSV, so that they travel through a spreadsheet. The header
// row names the columns: name, life (required); books, birth, death,
// interview, portrait (optional; portrait is a picture file, relative paths
// taken from the CSV file's folder). An import adds each biography, or
// overwrites the one whose name is the same (the save's name test), all in
// one transaction: a bad line leaves the database as it was.

#include "biography/BiographyDatabase.h"

#include <QIODevice>
#include <QString>

namespace velnora::biography {

struct BiyografiAktarımı {
    bool başarılı = false;
    qint64 eklenen = 0;
    qint64 üzerineYazılan = 0;
    int satır = 0;       // line of the fault (from 1), 0 when it is not a line's
    QString hata;        // Turkish
};

// `klasör`: where relative portrait paths are looked for.
BiyografiAktarımı biyografileriAktar(ŞairVeriTabanı& vt, QIODevice& giriş, const QString& klasör,
                                     const QString& resimKlasörü = {});

// Every biography as CSV (header first), portraits as the paths of their files.
QString biyografilerCsv(ŞairVeriTabanı& vt, const QString& resimKlasörü = {});

}  // namespace velnora::biography
