#pragma once
// The database engine: one SQLite connection per file, statements with bound
// parameters only, Turkish case rules for comparison, ordering and LIKE.
//
// Every text column is declared COLLATE TRNOCASE, so '=', DISTINCT and
// ORDER BY follow Turkish dictionary order without regard to letter case, and
// like() folds Turkish case (I↔ı, İ↔i) with '%' and '_' as wildcards.
//
// Failures are reported to the caller (false / an invalid Query) and kept in
// lastError(); no engine message ever reaches the user from here.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velnora::db {

class Database;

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
    Query(sqlite3_stmt* s) : stmt_(s) {}
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file (never creates one). Closes any earlier connection.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }
    QString lastError() const { return lastError_; }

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
    // of that name. The statement is translated by jetDdlToSqlite().
    static bool createFile(const QString& path, const QString& jetCreateTable, QString* error = nullptr);
    static QString jetDdlToSqlite(const QString& jetCreateTable);

    // Registers TRNOCASE and like() on a raw connection (done by open()).
    static void registerTurkish(sqlite3* db);

    sqlite3* handle() const { return db_; }

private:
    bool fail(const QString& what);
    sqlite3* db_ = nullptr;
    QString path_;
    QString lastError_;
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

}  // namespace velnora::db
