// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verse-line file Veri/YazYaz.mdb: one table of single verse lines that
// the writing assistant composes from. Rows are appended by the builds (the
// same line may be stored many times) and deleted only when the poems they
// came from are locked or deleted (VerseBuild.h); the table is emptied only
// by creating the file anew.
//
// One connection serves the whole program (the writing window and the
// builds); yazBağlantısı() is that connection. "Already open" is the
// connection's own state.

#include "db/Database.h"

#include <QString>
#include <QStringView>

namespace velnora::writing {

inline constexpr const char* kYazTablosuDdl = "CREATE TABLE tblYaz (YazDize TEXT(100));";

// A verse line is stored when its trimmed length is 3 to 100 characters and
// it is not broken: a line without a letter (a row of dots or dashes) or one
// cut off into a run of dots ("ayn....................") is none.
inline constexpr int kEnKısaDize = 3;
inline constexpr int kEnUzunDize = 100;
bool dizeAlınır(QStringView kırpılmış);

// The program's one connection to the verse-line file.
db::Database& yazBağlantısı();

// Creates the file anew with an empty tblYaz (an old file is deleted first).
// Closes the program's connection first when it is open on that file.
bool YazVeriTabanıOluştur(QString* hata = nullptr);
// Opens the program's connection, creating the file when it is missing.
// Without sağlamlık the whole-file check is left out: the engine's start
// leaves it to the verse index, which checks the file whenever it reads it.
bool YazVeriTabanıAç(QString* hata = nullptr, bool sağlamlık = true);
// Closes the program's connection (nothing happens when it is closed).
void YazVeriTabanıKapat();

// A new verse file, built beside Veri/YazYaz.mdb and put in its place only
// when complete: a build that fails (full disk, a kill) leaves the old file
// as it was. The half-built file is removed unless yerineKoy() succeeded.
class YeniYazDosyası {
public:
    YeniYazDosyası();
    ~YeniYazDosyası();
    YeniYazDosyası(const YeniYazDosyası&) = delete;
    YeniYazDosyası& operator=(const YeniYazDosyası&) = delete;

    bool hazır() const { return db_.isOpen(); }
    db::Database& db() { return db_; }
    // Closes the new file (and the program's connection) and renames it over
    // YazYaz.mdb. False, with the old file untouched, when that fails.
    bool yerineKoy(QString* hata = nullptr);
    const QString& hata() const { return hata_; }

private:
    QString yol_;
    db::Database db_;
    QString hata_;
    bool yerinde_ = false;
};

// Number of rows of tblYaz; -1 when it cannot be read.
qint64 dizeSayısı(db::Database& db);

// Appends verse lines inside one transaction with one prepared statement.
// Rows not yet committed are rolled back when it is destroyed without bitir().
class DizeEkleyici {
public:
    explicit DizeEkleyici(db::Database& db);

    bool hazır() const { return işlem_.isActive() && komut_.isValid(); }
    bool ekle(const QString& dize);
    bool bitir();
    qint64 eklenen() const { return eklenen_; }

private:
    db::Database& db_;
    db::Transaction işlem_;   // declared first: the statement is finished before a rollback
    db::Query komut_;
    qint64 eklenen_ = 0;
};

}  // namespace velnora::writing
