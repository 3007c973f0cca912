// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/VerseIndexFile.h"

#include "db/Database.h"
#include "shell/DataPaths.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace velnora::writing {

namespace {

// The triggers as they stand in sqlite_master: a trigger of the same name
// that does something else does not count.
const std::array<QString, 3> kTetikler = {
    QStringLiteral("CREATE TRIGGER trYazEklendi AFTER INSERT ON tblYaz BEGIN UPDATE tblYazDamga SET Sürüm = Sürüm + 1; END"),
    QStringLiteral("CREATE TRIGGER trYazDeğişti AFTER UPDATE ON tblYaz BEGIN UPDATE tblYazDamga SET Sürüm = Sürüm + 1; END"),
    QStringLiteral("CREATE TRIGGER trYazSilindi AFTER DELETE ON tblYaz BEGIN UPDATE tblYazDamga SET Sürüm = Sürüm + 1; END"),
};

bool tetiklerYerinde(db::Database& db) {
    db::Query q = db.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'tblYaz'"));
    int bulunan = 0;
    while (q.next()) bulunan += std::find(kTetikler.begin(), kTetikler.end(), q.text(0)) != kTetikler.end();
    return !q.failed() && bulunan == int(kTetikler.size());
}

}  // namespace

QString yazDizinYolu() {
    const QFileInfo vt(shell::yazVeriTabanıYolu());
    return vt.path() + QLatin1Char('/') + vt.completeBaseName() + QStringLiteral(".dzn");
}

// A new stamp: a new random name, version 0, the triggers. A table with an
// old stamp that lost its triggers gets a new name, so that no index file
// made before can match it again.
bool yazDamgasınıKur(db::Database& db) {
    db::Transaction işlem(db);
    bool tamam = işlem.isActive() &&
                 db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblYazDamga (Damga TEXT NOT NULL, Sürüm INTEGER NOT NULL)")) &&
                 db.exec(QStringLiteral("DELETE FROM tblYazDamga")) &&
                 db.exec(QStringLiteral("INSERT INTO tblYazDamga (Damga, Sürüm) VALUES (lower(hex(randomblob(16))), 0)"));
    for (const char* ad : {"trYazEklendi", "trYazDeğişti", "trYazSilindi"})
        tamam = tamam && db.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + QString::fromUtf8(ad));
    for (const QString& tetik : kTetikler) tamam = tamam && db.exec(tetik);
    return tamam && işlem.commit();
}

QByteArray yazDamgası(db::Database& db) {
    if (!tetiklerYerinde(db)) return {};
    db::Query q = db.query(QStringLiteral("SELECT Damga, Sürüm, (SELECT count(*) FROM tblYazDamga), "
                                          "(SELECT ifnull(max(rowid), 0) FROM tblYaz) FROM tblYazDamga"));
    if (!q.next() || q.integer(2) != 1 || q.text(0).isEmpty()) return {};
    return (q.text(0) + QLatin1Char('|') + QString::number(q.integer(1)) + QLatin1Char('|') +
            QString::number(q.integer(3)))
        .toUtf8();
}

bool dizeleriHazırla(db::Database& db, DizeDizini& dizin, const DizeDizini::Nabız& nabız) {
    const QString yol = yazDizinYolu();
    QByteArray damga = yazDamgası(db);
    if (!damga.isEmpty() && dizin.yükle(yol, damga)) return true;

    const db::MotorNabzı motorNabzı(db, nabız);
    if (!db.sağlamMı(QStringLiteral("tblYaz"), {QStringLiteral("YazDize")})) {
        dizin.temizle();
        return false;
    }
    if (damga.isEmpty()) yazDamgasınıKur(db);   // a file that cannot take it is read every time
    // The stamp and the rows of one moment: a read transaction.
    const bool işlemde = db.exec(QStringLiteral("BEGIN"));
    damga = yazDamgası(db);
    const bool okundu = dizin.hazırla(db, nabız);
    if (işlemde) db.exec(QStringLiteral("COMMIT"));
    if (!okundu) {
        dizin.temizle();
        return false;
    }
    if (!damga.isEmpty()) dizin.kaydet(yol, damga);
    return true;
}

}  // namespace velnora::writing
