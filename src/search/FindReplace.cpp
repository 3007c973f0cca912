// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindReplace.h"

#include "texttools/TurkishText.h"

namespace velnora::search {

// Turkish lower case maps each letter to one letter of the same length, so a
// position in the lowered text is the same position in the text.

qsizetype KelimeKonumu(QStringView metin, QStringView kelime, qsizetype başla) {
    if (kelime.isEmpty()) return -1;
    return tr::lower(metin).indexOf(tr::lower(kelime), qMax<qsizetype>(0, başla));
}

QString HepsiniDeğiştir(QStringView metin, QStringView kelime, QStringView yeni, qsizetype* sayı) {
    qsizetype n = 0;
    QString out;
    if (kelime.isEmpty()) {
        out = metin.toString();
    } else {
        const QString küçükMetin = tr::lower(metin);
        const QString küçükKelime = tr::lower(kelime);
        qsizetype i = 0;
        for (qsizetype p; (p = küçükMetin.indexOf(küçükKelime, i)) >= 0; i = p + kelime.size(), ++n) {
            out += metin.mid(i, p - i);
            out += yeni;
        }
        out += metin.mid(i);
    }
    if (sayı) *sayı = n;
    return out;
}

}  // namespace velnora::search
