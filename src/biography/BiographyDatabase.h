// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The poets' biographies: Veri/ŞairŞiir.mdb with its one table tblŞair.
//
//   ŞairVeriTabanı vt;                       // Veri/ŞairŞiir.mdb
//   if (vt.ŞairVeriTabanıAç() != ŞairVeriTabanı::AçmaSonucu::Okunamadı) {
//       for (const ŞairSatırı& s : vt.şairler()) ...       // Turkish order
//       std::optional<Biyografi> b = vt.oku(no);            // "*" read back empty
//       if (auto var = vt.adaGöreBul(ad)) vt.üzerineYaz(*var, yeni);   // the row of this name
//       else vt.ekle(yeni);
//   }
//
// A read that fails (a damaged page, an I/O error) returns what it has, and
// okumaHatası() says so: callers never show that as the real content.
//
// The schema is plain SQLite (TEXT columns, no declared collation), so the
// file stays readable and writable by standard tools; statements that need
// Turkish order or letter case name COLLATE TRNOCASE themselves. The four
// optional columns never hold an empty text: "*" stands for nothing.

#include "db/Database.h"

#include <QString>

#include <optional>
#include <vector>

namespace velnora::biography {

struct Biyografi {
    qint64 ŞairSayıNo = 0;   // 0: not stored yet
    QString ŞairAd;
    QString ŞairKitap;
    QString ŞairYaşam;
    QString ŞairDoğum;
    QString ŞairÖlüm;
    QString ŞairSöyleşi;

    bool operator==(const Biyografi&) const = default;
};

// One row of the poets list.
struct ŞairSatırı {
    qint64 ŞairSayıNo = 0;
    QString ŞairAd;
};

// The placeholder of an empty optional column.
inline const QString kYerTutucu = QStringLiteral("*");
// A stored value as shown: "*" alone reads as empty.
QString gösterilen(const QString& saklanan);
// The four optional columns, empty ones as "*".
Biyografi yerTutucularla(Biyografi b);

// The seven columns, in the table's order.
const QStringList& şairSütunları();

class ŞairVeriTabanı {
public:
    explicit ŞairVeriTabanı(QString yol = {});   // empty: Veri/ŞairŞiir.mdb

    enum class AçmaSonucu { Açıldı, Oluşturuldu, Okunamadı };
    // Opens the file, creating it (two attempts at most) when it is missing.
    // A file that is present but not a biography database is never replaced:
    // Okunamadı, and hata() says why. Portraits still named after their poet
    // are moved to their records (Portraits.h).
    AçmaSonucu ŞairVeriTabanıAç();
    // Creates the file with its empty table, replacing any file at the path.
    bool ŞairVeriTabanıOluştur();
    void kapat();
    bool açık() const { return db_.isOpen(); }
    const QString& yol() const { return yol_; }
    QString hata() const { return hata_; }
    db::Database& bağlantı() { return db_; }
    // The portraits of this file's records: Şair_Resim/ beside it.
    QString resimKlasörü() const;
    // The last read (şairler, oku, hepsi, adaGöreBul) met an engine error;
    // hata() says which.
    bool okumaHatası() const { return okumaHatası_; }

    // Every poet with a biography, in Turkish alphabetical order.
    std::vector<ŞairSatırı> şairler();
    // One biography by number, "*" shown as empty; nothing when absent.
    std::optional<Biyografi> oku(qint64 no);
    // Every biography, in list order, "*" shown as empty.
    std::vector<Biyografi> hepsi();
    // The first row whose name is this name (blanks trimmed and folded,
    // Turkish letter case ignored, no wildcards).
    std::optional<qint64> adaGöreBul(const QString& ad);

    // Adds a row (placeholders applied); its number, or nothing on failure.
    std::optional<qint64> ekle(const Biyografi& b);
    // Overwrites row `no` with b's six texts (placeholders applied).
    bool üzerineYaz(qint64 no, const Biyografi& b);
    enum class YazmaSonucu { Yazıldı, Değişmiş, Başarısız };
    // Overwrites row `no` only while it still reads as `yüklenen` (as oku()
    // gave it): Değişmiş when another program changed or deleted it since,
    // and nothing is written. The test and the write are one transaction.
    YazmaSonucu denetleyerekYaz(qint64 no, const Biyografi& yüklenen, const Biyografi& b);
    bool sil(qint64 no);

private:
    bool tabloVar();
    // Ends a read: remembers whether it stopped on an error.
    bool okumaBitti(const db::Query& q);
    QString yol_;
    db::Database db_;
    QString hata_;
    bool okumaHatası_ = false;
};

}  // namespace velnora::biography
