// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database engine: one SQLite connection per file, statements with bound
// parameters only, Turkish case rules for comparison, ordering and LIKE.
//
// Every connection registers the collation TRNOCASE (Turkish dictionary
// order without regard to letter case) and like() (Turkish case folded, '%'
// and '_' wildcards). No schema ever declares TRNOCASE, so that standard
// SQLite tools read and write every file: the statements that compare or
// order text name it ("ORDER BY ŞairinAdı COLLATE TRNOCASE"). Schema.h
// rewrites files made when columns still declared it.
//
// Failures are reported to the caller (false / an invalid Query) and kept in
// lastError() and sorun(); no engine message ever reaches the user from here,
// but sorunMetni() gives the Turkish words for what failed.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velnora::db {

class Database;

// What an engine failure was, in the terms the user can act on. (Hidden from
// moc, whose parser stops at some Turkish letters in an enumerator.)
#ifndef Q_MOC_RUN
enum class Sorun {
    Yok,
    Meşgul,            // another process holds the lock past the busy timeout
    DiskDolu,          // SQLITE_FULL
    SaltOkunur,        // read-only file or folder, no permission
    VeritabanıDeğil,   // not a database file (garbage, zero bytes when read as a library)
    Bozuk,             // damaged pages (the quick check failed)
    TabloYok,          // a database, but without the expected table and columns
    Diğer,
};
#endif
// Turkish words for the failure ("disk dolu"), for "Hata: ...: <metin>".
QString sorunMetni(Sorun s);
// The kind of an SQLite (extended) result code.
Sorun sorunTürü(int sqliteKodu);
// The file cannot be read as what it should be: never show it as empty,
// never overwrite it.
inline bool okunamaz(Sorun s) { return s == Sorun::VeritabanıDeğil || s == Sorun::Bozuk || s == Sorun::TabloYok; }

// A running SELECT (or any statement): step with next(), read columns as text.
class Query {
public:
    Query() = default;
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;
    ~Query();

    bool isValid() const { return stmt_ != nullptr; }
    // Moves to the next row; false at the end or on an error.
    bool next();
    int columnCount() const;
    QString columnName(int i) const;
    // A field read as text (NULL reads as an empty text).
    QString text(int i) const;
    QString text(const QString& column) const;
    qint64 integer(int i) const;
    bool isNull(int i) const;
    // True when stepping stopped on an error rather than at the end.
    bool failed() const { return failed_; }
    // Runs the prepared statement again to its end with new parameters, so
    // that bulk writes prepare their statement once. False on any failure.
    bool run(const QVariantList& params);

private:
    friend class Database;
    Query(sqlite3_stmt* s, Database* db) : stmt_(s), db_(db) {}
    void failedWith(int rc);
    sqlite3_stmt* stmt_ = nullptr;
    Database* db_ = nullptr;   // told the failure's kind
    bool failed_ = false;
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // How long a statement waits for another process's lock before it
    // fails as Sorun::Meşgul.
    static constexpr int kMeşgulBekleme = 5000;   // ms
    // How much of a file a connection maps into memory for reading.
    static constexpr qint64 kEşlemeBoyu = 268435456;

    // Opens an existing file (never creates one). Closes any earlier
    // connection. A read-only connection never changes the file.
    bool open(const QString& path, bool salt_okunur = false);
    // A quick integrity check of the open file (PRAGMA quick_check) and the
    // presence of table with at least these columns. On failure sorun() is
    // Bozuk or TabloYok (or VeritabanıDeğil). A passed check leaves a stamp
    // of the file (size, time, the engine's change counter) in FILE.denetim;
    // while the file matches it (also after this connection's own writes,
    // stamped again at close()), the integrity check is skipped. Damage that
    // any later statement meets removes the stamp, so the next opening checks
    // the whole file again.
    bool sağlamMı(const QString& tablo, const QStringList& sütunlar);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }
    QString lastError() const { return lastError_; }
    // The last failure for a message: Turkish words, the engine's own
    // (English) text in parentheses after them.
    QString hataMetni() const;
    // The kind of the last failure (open, statement, commit).
    Sorun sorun() const { return sorun_; }
    // A statement on this connection met damaged pages or an I/O error: what
    // it read is not the whole truth, and no transaction begins any more.
    bool hasarlı() const { return hasarlı_; }
    // The first file that passed sağlamMı() on a connection of this process
    // and then met damage in a statement ("" when none): a command that read
    // through it must not end as if its result were whole.
    static QString hasarlıDosya();
    void sorunBelirle(Sorun s) { sorun_ = s; }

    // Runs a statement that returns no rows. False on any failure.
    bool exec(const QString& sql, const QVariantList& params = {});
    // Prepares and binds a statement; an invalid Query on failure.
    Query query(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as text; empty when none.
    QString scalar(const QString& sql, const QVariantList& params = {});
    // Exact row count of a SELECT ("SELECT COUNT(*) FROM (sql)"); -1 on failure.
    qint64 count(const QString& sql, const QVariantList& params = {});

    qint64 lastInsertId() const;
    int changes() const;

    bool begin();
    bool commit();
    bool rollback();

    // Copies the open database, compacted, into a new file (which must not exist).
    bool compactInto(const QString& newPath);

    // Creates a new database file holding one table from a Jet-style CREATE
    // TABLE statement (AUTOINCREMENT, TEXT(n), MEMO, DATE), replacing any file
    // of that name; the file is private to the user (0600). The statement is
    // translated by jetDdlToSqlite(); one that still names a collation of
    // ours is refused (see Schema.h).
    static bool createFile(const QString& path, const QString& jetCreateTable, QString* error = nullptr);
    static QString jetDdlToSqlite(const QString& jetCreateTable);

    // Registers TRNOCASE and like() on a raw connection (done by open()).
    static void registerTurkish(sqlite3* db);

    sqlite3* handle() const { return db_; }

private:
    friend class Query;
    bool fail(const QString& what);
    bool açBirKez(const QString& path, bool salt_okunur);
    bool kapatıpBildir();
    // Notes damage met by a statement (result code kod).
    void hasarMı(int kod);
    sqlite3* db_ = nullptr;
    QString path_;
    QString lastError_;
    Sorun sorun_ = Sorun::Yok;
    bool sağlam_ = false;   // sağlamMı() passed on this connection
    bool hasarlı_ = false;  // a statement met damage (see hasarlı())
    QByteArray kimlik_;     // which file it checked
};

// Rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db), active_(db.begin()) {}
    ~Transaction() { if (active_) db_.rollback(); }
    bool isActive() const { return active_; }
    bool commit() { bool ok = active_ && db_.commit(); active_ = false; return ok; }

private:
    Database& db_;
    bool active_;
};

// The letter folding like() compares with (tr::fold, through a table).
char32_t likeFold(char32_t c);

// Turkish LIKE on UTF-8: '%' any run, '_' one character, letters compared
// with Turkish case folding. Exposed for the in-memory matchers and tests.
bool likeMatch(const char* pattern, int patternLen, const char* text, int textLen);

// The same LIKE, compiled once for matching many values (no allocation per value).
class LikePattern {
public:
    LikePattern() = default;
    explicit LikePattern(QStringView pattern);
    LikePattern(const char* utf8, int len);
    bool matches(QStringView text) const;
    bool matchesUtf8(const char* text, int len) const;

private:
    std::vector<char32_t> pat_;
};

// Runs nabız every so many of the engine's steps while this lives, inside
// its long calls too (a whole-file check, VACUUM INTO, a long read), so that
// a watcher hears of them; never interrupts them. Nothing without a nabız.
class MotorNabzı {
public:
    MotorNabzı(Database& db, std::function<void()> nabız);
    ~MotorNabzı();
    MotorNabzı(const MotorNabzı&) = delete;
    MotorNabzı& operator=(const MotorNabzı&) = delete;

private:
    static int çağır(void* p);
    sqlite3* h_;
    std::function<void()> nabız_;
};

}  // namespace velnora::db
