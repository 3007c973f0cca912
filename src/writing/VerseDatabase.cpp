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

DizeEkleyici::DizeEkleyici(db::Database& db) : db_(db) {
    if (!db_.begin()) return;
    komut_ = db_.query(QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES (?)"));
    hazır_ = komut_.isValid();
    if (!hazır_) db_.rollback();
}

DizeEkleyici::~DizeEkleyici() {
    komut_ = db::Query();
    if (hazır_) db_.rollback();
}

bool DizeEkleyici::ekle(const QString& dize) {
    if (!hazır_ || !komut_.run({dize})) return false;
    ++eklenen_;
    return true;
}

bool DizeEkleyici::bitir() {
    if (!hazır_) return false;
    komut_ = db::Query();
    hazır_ = false;
    if (db_.commit()) return true;
    db_.rollback();
    return false;
}

}  // namespace velnora::writing
