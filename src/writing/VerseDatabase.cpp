#include "writing/VerseDatabase.h"

#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velnora::writing {

db::Database& yazBağlantısı() {
    static db::Database bağlantı;
    return bağlantı;
}

bool YazVeriTabanıOluştur(QString* hata) {
    const QString yol = shell::yazVeriTabanıYolu();
    // Deleting a file under an open connection would leave it writing into
    // the void.
    if (yazBağlantısı().isOpen() && QFileInfo(yazBağlantısı().path()) == QFileInfo(yol)) YazVeriTabanıKapat();
    QDir().mkpath(QFileInfo(yol).absolutePath());
    return db::Database::createFile(yol, QString::fromUtf8(kYazTablosuDdl), hata);
}

bool YazVeriTabanıAç(QString* hata) {
    const QString yol = shell::yazVeriTabanıYolu();
    if (!QFile::exists(yol) && !YazVeriTabanıOluştur(hata)) return false;
    if (!yazBağlantısı().open(yol)) {
        if (hata) *hata = yazBağlantısı().lastError();
        return false;
    }
    return true;
}

void YazVeriTabanıKapat() { yazBağlantısı().close(); }

qint64 dizeSayısı(db::Database& db) { return db.count(QStringLiteral("SELECT YazDize FROM tblYaz")); }

DizeEkleyici::DizeEkleyici(db::Database& db)
    : db_(db), işlem_(db), komut_(işlem_.isActive() ? db.query(QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES (?)")) : db::Query()) {}

bool DizeEkleyici::ekle(const QString& dize) {
    if (!hazır() || !komut_.run({dize})) return false;
    ++eklenen_;
    return true;
}

bool DizeEkleyici::bitir() {
    if (!hazır()) return false;
    komut_ = db::Query();
    if (işlem_.commit()) return true;
    db_.rollback();   // a commit that failed leaves the transaction open
    return false;
}

}  // namespace velnora::writing
