// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemLists.h"

#include "cipher/TextCipher.h"
#include "library/PoemSearchIndex.h"

namespace velnora::library {

QStringList listelenecekŞairler(ŞiirVeriTabanı& vt, const ListeSüzgeci& süzgeç) {
    if (süzgeç.hepsi || !süzgeç.içerir.isEmpty()) {
        if (auto l = dizindenŞairler(vt.db(), süzgeç.hepsi ? QList<QStringList>{} : süzgeç.içerir)) return *l;
        if (süzgeç.hepsi) return vt.şairler();
    }
    // A search condition reads every row anyway: a plain scan beats walking
    // the poet index with one table look-up per row (6x on 100,000 poems).
    const QString sql =
        QStringLiteral("SELECT DISTINCT ŞairinAdı COLLATE TRNOCASE FROM tblŞiir NOT INDEXED WHERE (%1) ORDER BY ŞairinAdı COLLATE TRNOCASE").arg(süzgeç.koşul);
    QStringList şairler;
    db::Query q = vt.db().query(sql, süzgeç.değerler);
    while (q.next()) şairler << q.text(0);
    return şairler;
}

std::vector<ŞiirSatırı> listelenecekŞiirler(ŞiirVeriTabanı& vt, const ListeSüzgeci& süzgeç, const QString& şair) {
    // Only the stored form that was chosen: an exact test, which the poet
    // index answers.
    QString sql = QStringLiteral("SELECT ŞiirinAdı, ŞiirSayıNo, ŞairinAdı FROM tblŞiir WHERE ŞairinAdı = ?");
    QVariantList değerler{şair};
    if (!süzgeç.hepsi) {
        sql += QStringLiteral(" AND (%1)").arg(süzgeç.koşul);
        değerler += süzgeç.değerler;
    }
    sql += QStringLiteral(" ORDER BY ŞiirinAdı COLLATE TRNOCASE, ŞiirSayıNo");
    std::vector<ŞiirSatırı> satırlar;
    db::Query q = vt.db().query(sql, değerler);
    while (q.next()) satırlar.push_back({q.text(0), q.text(1)});
    return satırlar;
}

bool şifreliMetin(const QString& metin) { return cipher::şifreliMetinMi(metin); }

}  // namespace velnora::library
