// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/TextCase.h"

#include "texttools/TurkishText.h"

namespace velnora::texttools {

namespace {

QString çevir(QStringView metin, qsizetype başla, qsizetype uzunluk, QString (*dönüştür)(QStringView)) {
    // Decomposed letters are composed first, each part on its own so that
    // the stretch stays where the caller marked it.
    auto f = [dönüştür](QStringView s) { return dönüştür(tr::Birleşik(s).metin()); };
    başla = qBound<qsizetype>(0, başla, metin.size());
    uzunluk = qBound<qsizetype>(0, uzunluk, metin.size() - başla);
    if (uzunluk == 0) return f(metin);
    QString out;
    out.reserve(metin.size());
    out.append(metin.left(başla));
    out.append(f(metin.mid(başla, uzunluk)));
    out.append(metin.mid(başla + uzunluk));
    return out;
}

}  // namespace

QString büyükHarfe(QStringView metin, qsizetype başla, qsizetype uzunluk) {
    return çevir(metin, başla, uzunluk, &tr::upper);
}

QString küçükHarfe(QStringView metin, qsizetype başla, qsizetype uzunluk) {
    return çevir(metin, başla, uzunluk, &tr::lower);
}

}  // namespace velnora::texttools
