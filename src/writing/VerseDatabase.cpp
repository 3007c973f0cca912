// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/VerseDatabase.h"

#include "db/Schema.h"
#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace velnora::writing {

namespace {
// Longer runs of dots than an ellipsis or two mark a line cut off or filled
// out, not a pause of the verse.
constexpr int kKırıkNoktaDizisi = 6;
}  // namespace

bool dizeAlınır(QStringView kırpılmış) {
    if (kırpılmış.size() < kEnKısaDize || kırpılmış.size() > kEnUzunDize) return false;
    bool harf = false;
    int noktalar = 0;
    for (QChar c : kırpılmış) {
        harf = harf || c.isLetter();
        // "…" is three dots written as one.
        noktalar = c == u'.' ? noktalar + 1 : c == u'\u2026' ? noktalar + 3 : 0;
        if (noktalar >= kKırıkNoktaDizisi) return false;
    }
    return harf;
}

db::Database& yazBağlantısı() {
    static db::Database bağlantı;
    return bağlantı;
}

bool YazVeriTabanıOluştur(QString* hata) {
    const QString yol = shell::yazVeriTabanıYolu();
    // Deleting a file under an open connection would leave it writing into
    // the void.
    if (yazBağlantısı().isOpen() && QFileInfo(yazBağlantısı().path()) == QFileInfo(yol)) YazVeriTabanıKapat();
    shell::özelKlasörHazırla(QFileInfo(yol).absolutePath());
    return db::Database::createFile(yol, QString::fromUtf8(kYazTablosuDdl), hata);
}

bool YazVeriTabanıAç(QString* hata, bool sağlamlık) {
    const QString yol = shell::yazVeriTabanıYolu();
    if (!QFile::exists(yol) && !YazVeriTabanıOluştur(hata)) return false;
    db::Database& db = yazBağlantısı();
    if (!db.open(yol) || (sağlamlık && !db.sağlamMı(QStringLiteral("tblYaz"), {QStringLiteral("YazDize")}))) {
        if (hata) *hata = db::sorunMetni(db.sorun());
        db.close();
        return false;
    }
    // A file of an earlier version is made readable by standard tools once.
    db::özelSıralamayıKaldır(db, shell::yollar().yedek);
    return true;
}

void YazVeriTabanıKapat() { yazBağlantısı().close(); }

YeniYazDosyası::YeniYazDosyası() : yol_(shell::geçiciAd(shell::yazVeriTabanıYolu())) {
    shell::özelKlasörHazırla(QFileInfo(yol_).absolutePath());
    if (!db::Database::createFile(yol_, QString::fromUtf8(kYazTablosuDdl), &hata_)) return;
    if (!db_.open(yol_)) hata_ = db::sorunMetni(db_.sorun());
}

YeniYazDosyası::~YeniYazDosyası() {
    db_.close();
    if (!yerinde_) shell::geçiciyiSil(yol_);
}

bool YeniYazDosyası::yerineKoy(QString* hata) {
    if (!db_.isOpen()) return false;
    db_.close();
    const QString hedef = shell::yazVeriTabanıYolu();
    if (yazBağlantısı().isOpen() && QFileInfo(yazBağlantısı().path()) == QFileInfo(hedef)) YazVeriTabanıKapat();
    // rename() replaces the old file in one step; there is no moment without one.
    std::error_code e;
    std::filesystem::rename(std::filesystem::path(yol_.toStdU16String()), std::filesystem::path(hedef.toStdU16String()), e);
    if (e) {
        hata_ = shell::yazmaSorunu(e.value());
        if (hata) *hata = hata_;
        return false;
    }
    yerinde_ = true;
    return true;
}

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
