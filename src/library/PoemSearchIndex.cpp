#include "library/PoemSearchIndex.h"

#include "db/Database.h"
#include "library/PoemDatabase.h"

#include <QStringList>

namespace velnora::library {

namespace {

const QString kDizin = QString::fromUtf8(kAramaDizini);
const QString kEkleTetik = kDizin + QStringLiteral("_ekle");
const QString kSilTetik = kDizin + QStringLiteral("_sil");
const QString kDeğiştirTetik = kDizin + QStringLiteral("_değiştir");

// Every column but the poem number, which no search names.
QStringList dizinSütunları() {
    QStringList s = şiirSütunları();
    s.removeAll(QStringLiteral("ŞiirSayıNo"));
    return s;
}

QString önekli(const QString& önek) {
    QStringList s;
    for (const QString& c : dizinSütunları()) s << önek + c;
    return s.join(QStringLiteral(", "));
}

QString tabloSql() {
    return QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='tblŞiir', content_rowid='ŞiirSayıNo', "
                          "tokenize='trigram', detail='column')")
        .arg(kDizin, dizinSütunları().join(QStringLiteral(", ")));
}

QString eklemeAdımı() {
    return QStringLiteral("INSERT INTO %1(rowid, %2) VALUES (new.ŞiirSayıNo, %3);")
        .arg(kDizin, dizinSütunları().join(QStringLiteral(", ")), önekli(QStringLiteral("new.")));
}

QString silmeAdımı() {
    return QStringLiteral("INSERT INTO %1(%1, rowid, %2) VALUES ('delete', old.ŞiirSayıNo, %3);")
        .arg(kDizin, dizinSütunları().join(QStringLiteral(", ")), önekli(QStringLiteral("old.")));
}

// The triggers exactly as stored in sqlite_master (name → statement).
QList<std::pair<QString, QString>> tetikler() {
    return {
        {kEkleTetik, QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON tblŞiir BEGIN %2 END").arg(kEkleTetik, eklemeAdımı())},
        {kSilTetik, QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON tblŞiir BEGIN %2 END").arg(kSilTetik, silmeAdımı())},
        {kDeğiştirTetik, QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON tblŞiir BEGIN %2 %3 END")
                             .arg(kDeğiştirTetik, silmeAdımı(), eklemeAdımı())},
    };
}

}  // namespace

bool aramaDiziniGeçerli(db::Database& db, bool satırlarıDenetle) {
    if (db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {kDizin}) != tabloSql())
        return false;
    for (const auto& [ad, sql] : tetikler())
        if (db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {ad}) != sql)
            return false;
    if (!satırlarıDenetle) return true;
    // Every row has its size record; the last rows agree.
    const QString tablo = db.scalar(QStringLiteral("SELECT count(*) || ':' || ifnull(max(ŞiirSayıNo), 0) FROM tblŞiir"));
    const QString dizin =
        db.scalar(QStringLiteral("SELECT count(*) || ':' || ifnull(max(id), 0) FROM \"%1_docsize\"").arg(kDizin));
    return !tablo.isEmpty() && tablo == dizin;
}

bool aramaDiziniKaldır(db::Database& db) {
    for (const auto& t : tetikler())
        if (!db.exec(QStringLiteral("DROP TRIGGER IF EXISTS \"%1\"").arg(t.first))) return false;
    return db.exec(QStringLiteral("DROP TABLE IF EXISTS \"%1\"").arg(kDizin));
}

bool aramaDiziniHazırla(db::Database& db) {
    if (aramaDiziniGeçerli(db, true)) return true;
    db::Transaction işlem(db);
    if (!işlem.isActive() || !aramaDiziniKaldır(db) || !db.exec(tabloSql())) return false;
    for (const auto& t : tetikler())
        if (!db.exec(t.second)) return false;
    return db.exec(QStringLiteral("INSERT INTO %1(%1) VALUES ('rebuild')").arg(kDizin)) && işlem.commit();
}

}  // namespace velnora::library
