// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Database.h"

#include "texttools/TurkishText.h"

#include "db/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <array>
#include <filesystem>
#include <vector>

namespace velnora::db {

namespace {

constexpr char32_t kAny = 0xFFFFFFFF;   // '%'
constexpr char32_t kOne = 0xFFFFFFFE;   // '_'

// tr::fold through a table for the Latin letters that poems use, so that the
// matcher's inner loop makes no library call for them.
inline char32_t foldFast(char32_t c) {
    static constexpr char32_t kSize = 0x250;
    static const auto table = [] {
        std::array<char32_t, kSize> t{};
        for (char32_t i = 0; i < kSize; ++i) t[i] = tr::fold(i);
        return t;
    }();
    return c < kSize ? table[c] : tr::fold(c);
}

template <typename Reader>
std::vector<char32_t> compilePattern(Reader next) {
    std::vector<char32_t> out;
    char32_t c = 0;
    while (next(c)) {
        if (c == U'%') {
            if (out.empty() || out.back() != kAny) out.push_back(kAny);
        } else if (c == U'_') {
            out.push_back(kOne);
        } else {
            out.push_back(foldFast(c));
        }
    }
    return out;
}

struct Utf8Reader {
    const unsigned char* p;
    const unsigned char* end;
    Utf8Reader(const char* s, int len)
        : p(reinterpret_cast<const unsigned char*>(s)), end(p + (len > 0 ? len : 0)) {}
    bool operator()(char32_t& c) {
        if (p >= end) return false;
        c = tr::nextUtf8(p, end);
        return true;
    }
};

struct Utf16Reader {
    const QChar* p;
    const QChar* end;
    explicit Utf16Reader(QStringView s) : p(s.data()), end(s.data() + s.size()) {}
    bool operator()(char32_t& c) {
        if (p >= end) return false;
        c = (p++)->unicode();
        if (QChar::isHighSurrogate(c) && p < end && p->isLowSurrogate()) c = QChar::surrogateToUcs4(char16_t(c), (p++)->unicode());
        return true;
    }
};

// Wildcard match with single-star backtracking: linear for the usual
// "%word%" patterns, never allocating.
template <typename Reader>
bool matchCompiled(const std::vector<char32_t>& pat, Reader text) {
    const size_t n = pat.size();
    size_t pi = 0;
    size_t starPi = SIZE_MAX;
    Reader starText = text;
    for (;;) {
        if (pi < n && pat[pi] == kAny) {
            starPi = ++pi;
            if (pi == n) return true;
            starText = text;
            continue;
        }
        char32_t c = 0;
        if (!text(c)) break;
        if (pi < n && (pat[pi] == kOne || pat[pi] == foldFast(c))) {
            ++pi;
            continue;
        }
        if (starPi == SIZE_MAX) return false;
        // Retry the part after the last '%' one character further on; when
        // the very first character failed, that is where the text already is.
        if (pi != starPi) {
            text = starText;
            text(c);
        }
        starText = text;
        pi = starPi;
    }
    while (pi < n && pat[pi] == kAny) ++pi;
    return pi == n;
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    // The pattern is compiled once per statement and kept as aux data.
    auto* pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pat) {
        auto p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        LikePattern compiled(p, sqlite3_value_bytes(argv[0]));
        sqlite3_result_int(ctx, compiled.matchesUtf8(text, sqlite3_value_bytes(argv[1])));
        sqlite3_set_auxdata(ctx, 0, new LikePattern(std::move(compiled)),
                            [](void* v) { delete static_cast<LikePattern*>(v); });
        return;
    }
    sqlite3_result_int(ctx, pat->matchesUtf8(text, sqlite3_value_bytes(argv[1])));
}

int trnocase(void*, int lenA, const void* a, int lenB, const void* b) {
    return tr::compareUtf8(static_cast<const char*>(a), lenA, static_cast<const char*>(b), lenB);
}

// Binds params in order. With tut, texts are bound in place and their bytes
// kept there: the caller must clear the bindings before tut goes.
bool bindAll(sqlite3_stmt* stmt, const QVariantList& params, std::vector<QByteArray>* tut = nullptr) {
    if (tut) tut->reserve(size_t(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                   v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
        } else {
            QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), tut ? SQLITE_STATIC : SQLITE_TRANSIENT);
            if (tut) tut->push_back(std::move(utf8));
        }
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

// Which file a path names (the i-node where there is one).
QByteArray dosyaKimliği(const QString& yol) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(yol).constData(), &st) == 0)
        return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
#endif
    return QFileInfo(yol).canonicalFilePath().toUtf8();
}

// When the file's status last changed (any write, and any setting of its
// times: a modification time put back does not put this back); empty where
// the system has no such time.
QByteArray durumZamanı(const QString& yol) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(yol).constData(), &st) == 0)
#ifdef Q_OS_LINUX
        return QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_ctim.tv_nsec));
#else
        return QByteArray::number(qint64(st.st_ctime));
#endif
#else
    Q_UNUSED(yol);
#endif
    return {};
}

// The file as it stands: which file, its size, modification and status
// change times and the engine's change counter and page count from its
// header; empty when unknown or when changes may sit in a write-ahead log
// beside it.
QByteArray dosyaDamgası(const QString& yol) {
    std::error_code hata;
    const std::filesystem::path p(yol.toStdU16String());
    const auto zaman = std::filesystem::last_write_time(p, hata);
    if (hata || QFileInfo(yol + QStringLiteral("-wal")).size() > 0) return {};
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray başlık = f.read(100);
    if (başlık.size() < 100) return {};
    return dosyaKimliği(yol) + ' ' + QByteArray::number(f.size()) + ' ' + QByteArray::number(qint64(zaman.time_since_epoch().count())) + ' ' +
           durumZamanı(yol) + ' ' + başlık.mid(24, 8).toHex();
}

// Where the stamp of the last good check of a file is kept.
QString damgaYolu(const QString& yol) { return yol + QStringLiteral(".denetim"); }

bool damgaTutuyor(const QString& yol) {
    const QByteArray d = dosyaDamgası(yol);
    QFile f(damgaYolu(yol));
    return !d.isEmpty() && f.open(QIODevice::ReadOnly) && f.readAll() == d;
}

void damgala(const QString& yol) {
    const QByteArray d = dosyaDamgası(yol);
    QFile f(damgaYolu(yol));
    if (d.isEmpty()) {
        QFile::remove(damgaYolu(yol));
    } else if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        f.write(d);
    }
}

}  // namespace

Sorun sorunTürü(int kod) {
    switch (kod & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return Sorun::Yok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Sorun::Meşgul;
    case SQLITE_FULL: return Sorun::DiskDolu;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return Sorun::SaltOkunur;
    case SQLITE_NOTADB: return Sorun::VeritabanıDeğil;
    case SQLITE_CORRUPT:
    case SQLITE_IOERR: return Sorun::Bozuk;   // a page that cannot be read is damage to the reader
    default: return Sorun::Diğer;
    }
}

QString sorunMetni(Sorun s) {
    switch (s) {
    case Sorun::Yok: return {};
    case Sorun::Meşgul: return QStringLiteral("veritabanı meşgul: başka bir işlem kullanıyor, biraz sonra yeniden deneyin");
    case Sorun::DiskDolu: return QStringLiteral("disk dolu");
    case Sorun::SaltOkunur: return QStringLiteral("veritabanı salt okunur (dosyaya ya da klasöre yazma izni yok)");
    case Sorun::VeritabanıDeğil: return QStringLiteral("dosya bir veritabanı değil");
    case Sorun::Bozuk: return QStringLiteral("veritabanı dosyası bozuk");
    case Sorun::TabloYok: return QStringLiteral("dosyada beklenen tablo ya da sütunlar yok");
    case Sorun::Diğer: return QStringLiteral("veritabanı hatası");
    }
    return {};
}

char32_t likeFold(char32_t c) { return foldFast(c); }

bool likeMatch(const char* pattern, int patternLen, const char* text, int textLen) {
    return LikePattern(pattern, patternLen).matchesUtf8(text, textLen);
}

LikePattern::LikePattern(QStringView pattern) : pat_(compilePattern(Utf16Reader(pattern))) {}
LikePattern::LikePattern(const char* utf8, int len) : pat_(compilePattern(Utf8Reader(utf8, len))) {}
bool LikePattern::matches(QStringView text) const { return matchCompiled(pat_, Utf16Reader(text)); }
bool LikePattern::matchesUtf8(const char* text, int len) const { return matchCompiled(pat_, Utf8Reader(text, len)); }

// ---- Query -------------------------------------------------------------

Query::Query(Query&& o) noexcept : stmt_(o.stmt_), db_(o.db_), failed_(o.failed_) { o.stmt_ = nullptr; }

Query& Query::operator=(Query&& o) noexcept {
    if (this != &o) {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = o.stmt_;
        db_ = o.db_;
        failed_ = o.failed_;
        o.stmt_ = nullptr;
    }
    return *this;
}

Query::~Query() {
    if (stmt_) sqlite3_finalize(stmt_);
}

void Query::failedWith(int rc) {
    failed_ = true;
    if (db_) {
        db_->sorun_ = sorunTürü(rc);
        db_->lastError_ = QString::fromUtf8(sqlite3_errstr(rc));
        db_->hasarMı(rc);
    }
}

bool Query::next() {
    if (!stmt_) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) failedWith(rc);
    return false;
}

int Query::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

QString Query::columnName(int i) const {
    return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, i)) : QString();
}

QString Query::text(int i) const {
    if (!stmt_) return {};
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    if (!p) return {};
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i));
}

QString Query::text(const QString& column) const {
    for (int i = 0; i < columnCount(); ++i)
        if (columnName(i) == column) return text(i);
    return {};
}

bool Query::run(const QVariantList& params) {
    if (!stmt_) return false;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    failed_ = false;
    // Bound in place: a bulk import runs this a million times, and copying
    // every text into the engine first is a cost it can do without.
    std::vector<QByteArray> tut;
    const bool bağlandı = bindAll(stmt_, params, &tut);
    int rc = SQLITE_OK;
    if (bağlandı)
        while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        }
    failed_ = false;
    if (bağlandı && rc != SQLITE_DONE) failedWith(rc);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return bağlandı && !failed_;
}

qint64 Query::integer(int i) const { return stmt_ ? sqlite3_column_int64(stmt_, i) : 0; }

bool Query::isNull(int i) const { return !stmt_ || sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

// ---- Database ----------------------------------------------------------

namespace {
// A connection belongs to one thread at a time (the program's threads never
// share one), so the engine need not lock it on every call; nor count every
// allocation it makes under a process-wide lock. A bulk import makes tens
// of millions of such calls.
constexpr int kBağlantıKipi = SQLITE_OPEN_NOMUTEX;
[[maybe_unused]] const bool kSayımKapalı = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
}  // namespace

Database::Database() = default;

namespace {
QString& ilkHasarlıDosya() {
    static QString yol;
    return yol;
}
}  // namespace

QString Database::hasarlıDosya() { return ilkHasarlıDosya(); }

void Database::hasarMı(int kod) {
    const int tür = kod & 0xFF;
    if (tür != SQLITE_CORRUPT && tür != SQLITE_IOERR && tür != SQLITE_NOTADB) return;
    if (hasarlı_) return;
    hasarlı_ = true;
    // The stamp vouched for a file that is not sound: the next opening reads
    // it whole, and this connection's close() must not stamp it again.
    const bool denetlenmişti = sağlam_;
    sağlam_ = false;
    QFile::remove(damgaYolu(path_));
    // Tools that open a file to look at its damage (check, repair) never
    // passed the check; a reader that did took its rows for whole.
    if (denetlenmişti && ilkHasarlıDosya().isEmpty()) ilkHasarlıDosya() = path_;
}

Database::~Database() { close(); }

void Database::registerTurkish(sqlite3* db) {
    sqlite3_create_collation(db, "TRNOCASE", SQLITE_UTF8, nullptr, trnocase);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
}

bool Database::open(const QString& path, bool salt_okunur) {
    if (açBirKez(path, salt_okunur)) return true;
    // A write cut short (the program killed, the power gone) leaves its
    // journal beside the file, and only a writable connection may undo it:
    // undo it so, then read as asked. Without the right to write, that
    // opening fails as read-only.
    if (!salt_okunur || !db_ || sqlite3_extended_errcode(db_) != SQLITE_READONLY_ROLLBACK) return kapatıpBildir();
    if (!açBirKez(path, false)) return kapatıpBildir();
    return açBirKez(path, true) || kapatıpBildir();
}

// Opens and reads the schema; on a failure the connection stays open for its
// error code (kapatıpBildir() closes it).
bool Database::açBirKez(const QString& path, bool salt_okunur) {
    close();
    path_ = path;
    sorun_ = Sorun::Yok;
    hasarlı_ = false;
    if (!QFile::exists(path)) {
        sorun_ = Sorun::Diğer;
        return fail(QStringLiteral("no such file"));
    }
    // An empty file would silently become a new, empty database.
    if (QFileInfo(path).size() == 0) {
        sorun_ = Sorun::VeritabanıDeğil;
        return fail(QStringLiteral("empty file"));
    }
    sqlite3* db = nullptr;
    const int flags = (salt_okunur ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | kBağlantıKipi;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("open failed");
        sorun_ = sorunTürü(db ? sqlite3_extended_errcode(db) : rc);
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, kMeşgulBekleme);
    sqlite3_extended_result_codes(db_, 1);
    registerTurkish(db_);
    // Reading the schema proves the file is a database at all.
    if (!exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) return false;
    // Searches read every row of a table; mapping the file spares a system
    // call and a copy per page (ignored where the engine cannot map).
    exec(QStringLiteral("PRAGMA mmap_size = %1").arg(kEşlemeBoyu));
    return true;
}

QString Database::hataMetni() const {
    const QString türkçe = sorunMetni(sorun_ == Sorun::Yok ? Sorun::Diğer : sorun_);
    return lastError_.isEmpty() ? türkçe : türkçe + QStringLiteral(" (") + lastError_ + QLatin1Char(')');
}

bool Database::kapatıpBildir() {
    const QString err = lastError_;
    const Sorun s = sorun_;
    close();
    lastError_ = err;
    sorun_ = s;
    return false;
}

bool Database::sağlamMı(const QString& tablo, const QStringList& sütunlar) {
    // The check reads the whole file: a file unchanged since it last passed
    // is not read again.
    const bool denetlenmiş = damgaTutuyor(path_);
    Query q;
    if (!denetlenmiş) {
        q = query(QStringLiteral("PRAGMA quick_check"));
        if (!q.next()) {
            if (sorun_ == Sorun::Yok || sorun_ == Sorun::Diğer) sorun_ = Sorun::Bozuk;
            return false;
        }
        if (q.text(0) != QLatin1String("ok")) {
            lastError_ = QStringLiteral("quick_check: ") + q.text(0);
            sorun_ = Sorun::Bozuk;
            return false;
        }
    }
    q = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tablo});
    QStringList var;
    while (q.next()) var << q.text(0);
    if (q.failed()) return false;
    for (const QString& s : sütunlar) {
        if (!var.contains(s)) {
            sorun_ = Sorun::TabloYok;
            lastError_ = QStringLiteral("no column %1 in %2").arg(s, tablo);
            return false;
        }
    }
    if (var.isEmpty()) {
        sorun_ = Sorun::TabloYok;
        lastError_ = QStringLiteral("no table ") + tablo;
        return false;
    }
    if (!denetlenmiş) damgala(path_);
    kimlik_ = dosyaKimliği(path_);
    sağlam_ = true;
    return true;
}

void Database::close() {
    if (db_) {
        // What this connection wrote since the check was written by the
        // engine itself: the file stays checked.
        const bool yazdı = sağlam_ && sqlite3_total_changes(db_) > 0 && dosyaKimliği(path_) == kimlik_;
        sağlam_ = false;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (yazdı) damgala(path_);
    }
}

bool Database::fail(const QString& what) {
    if (db_) {
        const int kod = sqlite3_extended_errcode(db_);
        if (kod != SQLITE_OK) sorun_ = sorunTürü(kod);
        hasarMı(kod);
    }
    lastError_ = db_ ? what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)) : what;
    return false;
}

Query Database::query(const QString& sql, const QVariantList& params) {
    if (!db_) {
        fail(QStringLiteral("not open"));
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
        fail(QStringLiteral("prepare"));
        sqlite3_finalize(stmt);
        return {};
    }
    if (!bindAll(stmt, params)) {
        fail(QStringLiteral("bind"));
        sqlite3_finalize(stmt);
        return {};
    }
    return Query(stmt, this);
}

bool Database::exec(const QString& sql, const QVariantList& params) {
    Query q = query(sql, params);
    if (!q.isValid()) return false;
    int rc;
    while ((rc = sqlite3_step(q.stmt_)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        sorun_ = sorunTürü(rc);
        return fail(QStringLiteral("step"));
    }
    return true;
}

QString Database::scalar(const QString& sql, const QVariantList& params) {
    Query q = query(sql, params);
    return q.next() ? q.text(0) : QString();
}

qint64 Database::count(const QString& sql, const QVariantList& params) {
    Query q = query(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(")"), params);
    if (!q.next()) return -1;
    return q.integer(0);
}

qint64 Database::lastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

bool Database::begin() {
    // Writing on into a file known to be damaged would spread the damage.
    if (hasarlı_) {
        sorun_ = Sorun::Bozuk;
        return fail(QStringLiteral("damaged file: no write begins"));
    }
    return exec(QStringLiteral("BEGIN IMMEDIATE"));
}
bool Database::commit() { return exec(QStringLiteral("COMMIT")); }
bool Database::rollback() { return exec(QStringLiteral("ROLLBACK")); }

bool Database::compactInto(const QString& newPath) {
    if (!db_) return fail(QStringLiteral("not open"));
    if (QFile::exists(newPath)) return fail(QStringLiteral("target exists"));
    return exec(QStringLiteral("VACUUM INTO ?"), {newPath});
}

QString Database::jetDdlToSqlite(const QString& jet) {
    QString s = jet.trimmed();
    if (s.endsWith(QLatin1Char(';'))) s.chop(1);
    static const QRegularExpression autoKey(QStringLiteral("\\bAUTOINCREMENT\\s+PRIMARY\\s+KEY\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression text(QStringLiteral("\\bTEXT\\s*\\(\\s*\\d+\\s*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression memo(QStringLiteral("\\bMEMO\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression date(QStringLiteral("\\bDATE\\b"), QRegularExpression::CaseInsensitiveOption);
    s.replace(autoKey, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    s.replace(text, QStringLiteral("TEXT"));
    s.replace(memo, QStringLiteral("TEXT"));
    s.replace(date, QStringLiteral("TEXT"));
    return s;
}

bool Database::createFile(const QString& path, const QString& jetCreateTable, QString* error) {
    auto report = [&](const QString& e) {
        if (error) *error = e;
        return false;
    };
    const QString ddlText = jetDdlToSqlite(jetCreateTable);
    if (!yalnızYerleşikSıralama(ddlText)) return report(QStringLiteral("schema names a collation of its own"));
    if (QFile::exists(path) && !QFile::remove(path)) return report(QStringLiteral("cannot replace file"));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kBağlantıKipi, nullptr);
    if (rc != SQLITE_OK) {
        QString e = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("create failed");
        sqlite3_close(db);
        return report(e);
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    registerTurkish(db);
    // Poems are long rows: 16 KiB pages hold more of them per page, which
    // makes a large import cheaper and the file smaller.
    QByteArray ddl = "PRAGMA page_size = 16384; " + ddlText.toUtf8();
    char* msg = nullptr;
    rc = sqlite3_exec(db, ddl.constData(), nullptr, nullptr, &msg);
    QString e = msg ? QString::fromUtf8(msg) : QString();
    sqlite3_free(msg);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(path);
        return report(e);
    }
    return true;
}

MotorNabzı::MotorNabzı(Database& db, std::function<void()> nabız)
    : h_(nabız ? db.handle() : nullptr), nabız_(std::move(nabız)) {
    constexpr int kAdım = 1 << 20;
    if (h_) sqlite3_progress_handler(h_, kAdım, &çağır, this);
}

MotorNabzı::~MotorNabzı() {
    if (h_) sqlite3_progress_handler(h_, 0, nullptr, nullptr);
}

int MotorNabzı::çağır(void* p) {
    static_cast<MotorNabzı*>(p)->nabız_();
    return 0;   // never interrupts
}

}  // namespace velnora::db
