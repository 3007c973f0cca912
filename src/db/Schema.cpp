// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Schema.h"

#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace velnora::db {

namespace {

// Matches any COLLATE clause in a definition and captures the collation's name in group 2. The
// backreference \1 makes a closing double quote required only when an opening one was there. The
// Unicode option lets \w match letters outside ASCII.
const QRegularExpression& sıralamaİfadesi() {
    static const QRegularExpression r(QStringLiteral("\\s+COLLATE\\s+(\"?)(\\w+)\\1"),
                                      QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::UseUnicodePropertiesOption);
    return r;
}

// Only our own collation, in any letter case. The leading whitespace is part of the match, so
// removing it leaves "TEXT" rather than "TEXT " in a column definition.
const QRegularExpression& bizimSıralama() {
    static const QRegularExpression r(QStringLiteral("\\s+COLLATE\\s+\"?TRNOCASE\"?"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}

// One row of sqlite_master: type, name, owning table and CREATE statement.
struct ŞemaSatırı {
    QString tür, ad, tablo, sql;
};

// A name free in the backup folder: "ŞiirŞiir (eski biçim).mdb", then " 2"...
QString yedekAdı(const QString& klasör, const QFileInfo& dosya) {
    // completeBaseName keeps everything before the last dot. For example, "a.b.mdb" gives "a.b
    // (eski biçim).mdb", and the next free one is "a.b (eski biçim) 2.mdb".
    const QString kök = dosya.completeBaseName() + QStringLiteral(" (eski biçim)");
    const QString uzantı = dosya.suffix().isEmpty() ? QString() : QLatin1Char('.') + dosya.suffix();
    QString ad = QDir(klasör).filePath(kök + uzantı);
    for (int i = 2; QFile::exists(ad); ++i) ad = QDir(klasör).filePath(kök + QStringLiteral(" %1").arg(i) + uzantı);
    return ad;
}

// Embedded double quotes are doubled, so ab"c becomes "ab""c". Any table or index name can then go
// into the generated statements.
QString tırnakla(const QString& ad) { return QLatin1Char('"') + QString(ad).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

}  // namespace

bool yalnızYerleşikSıralama(const QString& ddl) {
    auto it = sıralamaİfadesi().globalMatch(ddl);
    while (it.hasNext()) {
        // Any name other than the three built-in ones, compared upper-cased, makes the result
        // false. A statement with no COLLATE at all gives true.
        const QString ad = it.next().captured(2).toUpper();
        if (ad != QLatin1String("BINARY") && ad != QLatin1String("NOCASE") && ad != QLatin1String("RTRIM")) return false;
    }
    return true;
}

QString özelSıralamasız(const QString& ddl) { return QString(ddl).remove(bizimSıralama()); }

ŞemaYenileme özelSıralamayıKaldır(Database& db, const QString& yedekKlasörü, QString* hata) {
    auto başarısız = [&](const QString& e) {
        if (hata) *hata = e;
        return ŞemaYenileme::Başarısız;
    };
    std::vector<ŞemaSatırı> satırlar;
    {
        // All definitions are read before anything changes, because the rebuild loop below drops
        // and renames the very objects this query lists.
        Query q = db.query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                          "WHERE type IN ('table', 'index') AND sql IS NOT NULL"));
        while (q.next()) satırlar.push_back({q.text(0), q.text(1), q.text(2), q.text(3)});
        // Checked after the loop because next() also returns false on an error. A failed read
        // returns before the backup or any write.
        if (!q.isValid() || q.failed()) return başarısız(db.lastError());
    }
    QStringList tablolar;   // tables to rebuild
    bool gerek = false;
    for (const ŞemaSatırı& s : satırlar) {
        // Any definition naming TRNOCASE makes the rewrite needed. Only tables are rebuilt, while
        // affected indexes are handled in the index loop.
        if (!bizimSıralama().match(s.sql).hasMatch()) continue;
        gerek = true;
        if (s.tür == QLatin1String("table")) tablolar << s.ad;
    }
    if (!gerek) return ŞemaYenileme::GerekYok;

    // The copy first, so that even a failure half-way leaves the old file.
    if (!QDir().mkpath(yedekKlasörü)) return başarısız(QStringLiteral("yedek klasörü oluşturulamadı"));
    // The backup is copied before the transaction begins. A later failure rolls back the file and
    // leaves this copy behind.
    const QString yedek = yedekAdı(yedekKlasörü, QFileInfo(db.path()));
    if (!QFile::copy(db.path(), yedek)) return başarısız(QStringLiteral("yedek kopya alınamadı: ") + yedek);
    QFile::setPermissions(yedek, QFile::ReadOwner | QFile::WriteOwner);

    // Any early return below destroys işlem without commit, and that rolls back every rebuild done
    // so far.
    Transaction işlem(db);
    if (!işlem.isActive()) return başarısız(db.lastError());
    // The sqlite_sequence table exists only once some table uses AUTOINCREMENT, so its counters
    // are read only then.
    const bool sayaçVar = !db.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'sqlite_sequence'")).isEmpty();
    for (const QString& tablo : tablolar) {
        // Always found, because tablolar was built from the table rows of satırlar.
        const auto tanım = std::find_if(satırlar.begin(), satırlar.end(), [&](const ŞemaSatırı& s) {
            return s.tür == QLatin1String("table") && s.ad == tablo;
        });
        const QString geçici = tablo + QStringLiteral("_yeni");
        // Matches the CREATE TABLE header up to "(", whether the name is quoted or bare, so the
        // cleaned definition creates the temporary table instead.
        static const QRegularExpression baş(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"[^\"]+\"|\\S+?)\\s*\\("),
                                            QRegularExpression::CaseInsensitiveOption);
        QString yeniSql = özelSıralamasız(tanım->sql);
        yeniSql.replace(baş, QStringLiteral("CREATE TABLE ") + tırnakla(geçici) + QStringLiteral(" ("));
        // Read before DROP TABLE, which deletes the table's sqlite_sequence row. The UPDATE after
        // the rename restores it, so the counter can stay above the largest surviving id.
        const QString sayaç = sayaçVar ? db.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {tablo})
                                       : QString();
        // SELECT * copies columns by position. That works because the new table has the same
        // definition, only without the collation. Ids are copied as they were.
        if (!db.exec(yeniSql) ||
            !db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(tırnakla(geçici), tırnakla(tablo))) ||
            !db.exec(QStringLiteral("DROP TABLE ") + tırnakla(tablo)) ||
            !db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tırnakla(geçici), tırnakla(tablo))))
            return başarısız(db.lastError());
        if (!sayaç.isEmpty() &&
            !db.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"), {sayaç.toLongLong(), tablo}))
            return başarısız(db.lastError());
    }
    // Indexes: those of rebuilt tables went with them; the rest are dropped.
    for (const ŞemaSatırı& s : satırlar) {
        // Indexes on rebuilt tables vanished with DROP TABLE, so they are only created again,
        // whether or not they named TRNOCASE.
        if (s.tür != QLatin1String("index")) continue;
        const bool yeniden = tablolar.contains(s.tablo);
        // An index on a table that was not rebuilt is touched only when it names TRNOCASE itself.
        // It is then dropped and created again without it.
        if (!yeniden && !bizimSıralama().match(s.sql).hasMatch()) continue;
        if (!yeniden && !db.exec(QStringLiteral("DROP INDEX ") + tırnakla(s.ad))) return başarısız(db.lastError());
        if (!db.exec(özelSıralamasız(s.sql))) return başarısız(db.lastError());
    }
    // Nothing is written to the file until this commit succeeds.
    if (!işlem.commit()) return başarısız(db.lastError());
    return ŞemaYenileme::Yenilendi;
}

}  // namespace velnora::db
