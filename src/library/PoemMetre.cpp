// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemMetre.h"

#include "texttools/Metre.h"
#include "texttools/TurkishText.h"

namespace velnora::library {

std::vector<ÖlçüdekiŞair> ölçüdekiŞairler(ŞiirVeriTabanı& vt, const texttools::ArananÖlçü& aranan) {
    std::vector<ÖlçüdekiŞair> şairler;
    // Sorting by poet under TRNOCASE puts spellings the collation treats as equal next to each
    // other, so grouping only has to compare with the last group.
    db::Query q = vt.db().query(
        QStringLiteral("SELECT ŞairinAdı, ŞiirinAdı, ŞiirSayıNo, Şiir1 FROM tblŞiir ORDER BY ŞairinAdı COLLATE TRNOCASE, ŞiirinAdı COLLATE TRNOCASE, ŞiirSayıNo"));
    while (q.next()) {
        const QString metin = q.text(3);
        if (şifreliMetin(metin) || !aranan.uyar(texttools::şiirÖlçüsü(metin))) continue;
        const QString şair = q.text(0);
        // A group starts only when tr::equalsNoCase finds the name different from the last
        // group's, so the group keeps the first spelling met.
        if (şairler.empty() || !tr::equalsNoCase(şairler.back().ad, şair)) şairler.push_back({şair, {}});
        şairler.back().şiirler.push_back({q.text(1), q.text(2)});
    }
    return şairler;
}

}  // namespace velnora::library
