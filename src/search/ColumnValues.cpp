// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ColumnValues.h"

#include "db/Database.h"
#include "search/ConditionBuilder.h"

namespace velnora::search {

QStringList sütunDeğerleri(db::Database& db, const QString& sütun) {
    QStringList out;
    if (!aramaSütunuMu(sütun)) return out;
    // The name comes from the fixed list above, never from typed text.
    const QString col = QLatin1Char('"') + sütun + QLatin1Char('"');
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT %1 COLLATE TRNOCASE FROM tblŞiir WHERE %1 IS NOT NULL "
                                          "ORDER BY %1 COLLATE TRNOCASE").arg(col));
    while (q.next()) out.append(q.text(0));
    return out;
}

}  // namespace velnora::search
