// SPDX-License-Identifier: GPL-3.0-or-later
#include "biography/BiographyDatabase.h"

#include "biography/Portraits.h"
#include "search/ConditionBuilder.h"
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velnora::biography {

namespace {

// Plain TEXT without length limits: nothing typed is cut or refused.
const QString kTabloOluştur = QStringLiteral(
    "CREATE TABLE tblŞair (ŞairSayıNo INTEGER PRIMARY KEY AUTOINCREMENT, ŞairAd TEXT, ŞairKitap TEXT, "
    "ŞairYaşam TEXT, ŞairDoğum TEXT, ŞairÖlüm TEXT, ŞairSöyleşi TEXT)");
// Rows are sorted by name with TRNOCASE, and the number breaks ties, so records with equal names
// keep a fixed order.
const QString kListe = QStringLiteral(
    "SELECT ŞairSayıNo, ŞairAd FROM tblŞair ORDER BY ŞairAd COLLATE TRNOCASE ASC, ŞairSayıNo ASC");
const QString kHepsi = QStringLiteral(
    "SELECT ŞairSayıNo, ŞairAd, ŞairKitap, ŞairYaşam, ŞairDoğum, ŞairÖlüm, ŞairSöyleşi FROM tblŞair "
    "ORDER BY ŞairAd COLLATE TRNOCASE ASC, ŞairSayıNo ASC");
const QString kBir = QStringLiteral(
    "SELECT ŞairSayıNo, ŞairAd, ŞairKitap, ŞairYaşam, ŞairDoğum, ŞairÖlüm, ŞairSöyleşi FROM tblŞair "
    "WHERE ŞairSayıNo = ?");
// The six placeholders follow altıDeğer's order (Ad, Kitap, Yaşam, Doğum, Ölüm, Söyleşi), which is
// not the table's column order.
const QString kEkle = QStringLiteral(
    "INSERT INTO tblŞair (ŞairAd, ŞairKitap, ŞairYaşam, ŞairDoğum, ŞairÖlüm, ŞairSöyleşi) VALUES (?, ?, ?, ?, ?, ?)");
// The seventh bound value is the record number that üzerineYaz appends.
const QString kGüncelle = QStringLiteral(
    "UPDATE tblŞair SET ŞairAd = ?, ŞairKitap = ?, ŞairYaşam = ?, ŞairDoğum = ?, ŞairÖlüm = ?, ŞairSöyleşi = ? "
    "WHERE ŞairSayıNo = ?");
const QString kSil = QStringLiteral("DELETE FROM tblŞair WHERE ŞairSayıNo = ?");

constexpr int kOluşturmaDenemesi = 2;

// An empty text is stored as kYerTutucu; gösterilen maps it back to empty.
QString yerTutucu(const QString& s) { return s.isEmpty() ? kYerTutucu : s; }

QVariantList altıDeğer(const Biyografi& b) {
    const Biyografi y = yerTutucularla(b);
    return {y.ŞairAd, y.ŞairKitap, y.ŞairYaşam, y.ŞairDoğum, y.ŞairÖlüm, y.ŞairSöyleşi};
}

// Column 0 is the number, and columns 1 to 6 follow kHepsi and kBir. A stored placeholder reads as
// an empty string.
Biyografi satırdan(const db::Query& q) {
    Biyografi b;
    b.ŞairSayıNo = q.integer(0);
    QString* alanlar[6] = {&b.ŞairAd, &b.ŞairKitap, &b.ŞairYaşam, &b.ŞairDoğum, &b.ŞairÖlüm, &b.ŞairSöyleşi};
    for (int i = 0; i < 6; ++i) *alanlar[i] = gösterilen(q.text(i + 1));
    return b;
}

}  // namespace

// Only an exact match with kYerTutucu turns into an empty string.
QString gösterilen(const QString& saklanan) { return saklanan == kYerTutucu ? QString() : saklanan; }

Biyografi yerTutucularla(Biyografi b) {
    // Only the four optional fields are changed; ŞairAd and ŞairYaşam are stored as given, even
    // when empty.
    for (QString* s : {&b.ŞairKitap, &b.ŞairDoğum, &b.ŞairÖlüm, &b.ŞairSöyleşi}) *s = yerTutucu(*s);
    return b;
}

const QStringList& şairSütunları() {
    static const QStringList sütunlar{QStringLiteral("ŞairSayıNo"), QStringLiteral("ŞairAd"),
                                      QStringLiteral("ŞairKitap"),  QStringLiteral("ŞairYaşam"),
                                      QStringLiteral("ŞairDoğum"),  QStringLiteral("ŞairÖlüm"),
                                      QStringLiteral("ŞairSöyleşi")};
    return sütunlar;
}

// An empty path means the default poet database path.
ŞairVeriTabanı::ŞairVeriTabanı(QString yol) : yol_(yol.isEmpty() ? shell::şairVeriTabanıYolu() : std::move(yol)) {}

ŞairVeriTabanı::AçmaSonucu ŞairVeriTabanı::ŞairVeriTabanıAç() {
    kapat();
    bool oluşturuldu = false;
    // The loop runs while the file is missing: tries 0 and 1 attempt to create it, and at the
    // third pass it gives up. For example, if creation fails twice, the result is Okunamadı.
    for (int deneme = 0; !QFileInfo::exists(yol_); ++deneme) {
        if (deneme == kOluşturmaDenemesi) {
            hata_ = QStringLiteral("şair veritabanı oluşturulamadı: %1").arg(yol_);
            return AçmaSonucu::Okunamadı;
        }
        // The call is written before || so that creation runs on every try. oluşturuldu remembers
        // whether any try succeeded.
        oluşturuldu = ŞairVeriTabanıOluştur() || oluşturuldu;
    }
    if (!db_.open(yol_) || !tabloVar()) {
        hata_ = QStringLiteral("şair veritabanı okunamıyor (bozuk ya da tblŞair tablosu yok): %1").arg(yol_);
        // After a failed open or a failed check, the connection is closed again.
        db_.close();
        return AçmaSonucu::Okunamadı;
    }
    // A portrait that cannot be moved now stays where it is, found again next time.
    if (eskiPortreVar(resimKlasörü()))
        if (const std::vector<ŞairSatırı> s = şairler(); !okumaHatası_) eskiPortreleriTaşı(s, resimKlasörü());
    return oluşturuldu ? AçmaSonucu::Oluşturuldu : AçmaSonucu::Açıldı;
}

bool ŞairVeriTabanı::ŞairVeriTabanıOluştur() {
    kapat();
    // Closes any open connection first, then makes the file's folder.
    shell::özelKlasörHazırla(QFileInfo(yol_).absolutePath());
    // A new file of the engine's own making (an empty file is not a
    // database), private to the user before any row goes in.
    return db::Database::createFile(yol_, kTabloOluştur);
}

void ŞairVeriTabanı::kapat() { db_.close(); }

bool ŞairVeriTabanı::tabloVar() {
    // Damaged pages or a table without its columns would read as an empty
    // list: the file is checked like the poem file.
    return db_.sağlamMı(QStringLiteral("tblŞair"), şairSütunları());
}

QString ŞairVeriTabanı::resimKlasörü() const {
    // The portraits folder lies beside the database file and ends with a slash.
    return QFileInfo(yol_).absolutePath() + QStringLiteral("/Şair_Resim/");
}

// Each read overwrites okumaHatası_ and, on failure, hata_. A later successful read therefore
// clears an earlier failure.
bool ŞairVeriTabanı::okumaBitti(const db::Query& q) {
    okumaHatası_ = !q.isValid() || q.failed();
    if (okumaHatası_)
        hata_ = QStringLiteral("şair veritabanı okunamadı: %1 (%2)").arg(yol_, db::sorunMetni(db_.sorun()));
    return !okumaHatası_;
}

std::vector<ŞairSatırı> ŞairVeriTabanı::şairler() {
    std::vector<ŞairSatırı> satırlar;
    db::Query q = db_.query(kListe);
    while (q.next()) satırlar.push_back({q.integer(0), q.text(1)});
    okumaBitti(q);
    return satırlar;
}

// Gives nullopt both for a missing row and for a read failure; okumaHatası() tells the two apart.
std::optional<Biyografi> ŞairVeriTabanı::oku(qint64 no) {
    db::Query q = db_.query(kBir, {no});
    const bool var = q.next();
    if (!okumaBitti(q) || !var) return std::nullopt;
    return satırdan(q);
}

std::vector<Biyografi> ŞairVeriTabanı::hepsi() {
    std::vector<Biyografi> hepsi;
    db::Query q = db_.query(kHepsi);
    while (q.next()) hepsi.push_back(satırdan(q));
    okumaBitti(q);
    return hepsi;
}

// Matches the name by the condition İsimKoşulu builds. When names repeat, the lowest number wins.
std::optional<qint64> ŞairVeriTabanı::adaGöreBul(const QString& ad) {
    const search::Condition k = search::İsimKoşulu(ad);
    db::Query q = db_.query(QStringLiteral("SELECT ŞairSayıNo FROM tblŞair WHERE ") + k.sql() +
                                QStringLiteral(" ORDER BY ŞairSayıNo LIMIT 1"),
                            k.params());
    const bool var = q.next();
    if (!okumaBitti(q) || !var) return std::nullopt;
    return q.integer(0);
}

std::optional<qint64> ŞairVeriTabanı::ekle(const Biyografi& b) {
    if (!db_.exec(kEkle, altıDeğer(b))) return std::nullopt;
    // The new record's number comes from lastInsertId.
    return db_.lastInsertId();
}

bool ŞairVeriTabanı::üzerineYaz(qint64 no, const Biyografi& b) {
    QVariantList değerler = altıDeğer(b);
    değerler << no;
    // True only when exactly one row changed, so a number that does not exist gives false.
    return db_.exec(kGüncelle, değerler) && db_.changes() == 1;
}

// yüklenen is the record as the caller read it earlier. The new values are written only if the
// stored record still equals it, all inside one transaction.
ŞairVeriTabanı::YazmaSonucu ŞairVeriTabanı::denetleyerekYaz(qint64 no, const Biyografi& yüklenen, const Biyografi& b) {
    // BEGIN IMMEDIATE: no other writer between the test and the write.
    db::Transaction işlem(db_);
    if (!işlem.isActive()) return YazmaSonucu::Başarısız;
    const std::optional<Biyografi> şimdiki = oku(no);
    if (okumaHatası_) return YazmaSonucu::Başarısız;
    // A record that has changed or been deleted returns Değişmiş without writing or committing.
    if (!şimdiki || *şimdiki != yüklenen) return YazmaSonucu::Değişmiş;
    return üzerineYaz(no, b) && işlem.commit() ? YazmaSonucu::Yazıldı : YazmaSonucu::Başarısız;
}

// False when no row has that number.
bool ŞairVeriTabanı::sil(qint64 no) { return db_.exec(kSil, {no}) && db_.changes() == 1; }

}  // namespace velnora::biography
