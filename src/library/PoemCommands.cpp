// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemCommands.h"

namespace velnora::library {

namespace {

// One UPDATE/DELETE of a single poem: Yok when no row carried that number.
KomutSonucu tekŞiirYaz(ŞiirVeriTabanı& vt, const QString& sql, const QVariantList& değerler) {
    // changes() reports the rows the statement just touched. None means no poem had that number,
    // or, for the read count, that the guard in the WHERE clause failed.
    if (!vt.db().exec(sql, değerler)) return KomutSonucu::Başarısız;
    return vt.db().changes() > 0 ? KomutSonucu::Yapıldı : KomutSonucu::Yok;
}

// Deletes the poems a condition finds, together with what the search index
// and derived files hold of their texts.
bool şiirleriSil(ŞiirVeriTabanı& vt, const QString& koşul, const QVariantList& değerler, int* silinen = nullptr) {
    KalkanMetinler metinler;
    // The read and the deletion run inside metinleriKaldır's callback; returning false reports the
    // failure to it.
    return vt.metinleriKaldır(metinler, [&] {
        // Only someone who keeps copies needs the texts.
        db::Query q = vt.metinlerKalktı
                          ? vt.db().query(QStringLiteral("SELECT Şiir1 FROM tblŞiir WHERE ") + koşul, değerler)
                          : db::Query();
        while (q.next()) metinler.ekle(q.text(0));
        // The texts are read with the same condition and values before the DELETE, so they belong
        // to the rows it removes. A failed read also stops the deletion.
        if (q.failed() || !vt.db().exec(QStringLiteral("DELETE FROM tblŞiir WHERE ") + koşul, değerler)) return false;
        if (silinen) *silinen = vt.db().changes();
        return true;
    });
}

}  // namespace

KomutSonucu şiirPuanıVer(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo, int puan) {
    // An out-of-range score writes nothing and reports Yok; a valid score is stored as text.
    if (puan < 0 || puan > 5) return KomutSonucu::Yok;
    return tekŞiirYaz(vt, QStringLiteral("UPDATE tblŞiir SET ŞiirPuan = ? WHERE ŞiirSayıNo = ?"),
                      {QString::number(puan), ŞiirSayıNo});
}

KomutSonucu okunmaSayısınıDeğiştir(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo, int fark, QString* yeni) {
    // The count is text in the table; a blank or broken one counts as 0.
    db::Transaction t(vt.db());
    // The update and the re-read share one transaction, so the count handed back is the one
    // committed.
    if (!t.isActive()) return KomutSonucu::Başarısız;
    // fark is passed twice because each ? takes its own value. With a stored 2 and fark -3 the sum
    // is -1, so no row matches and the result is Yok, while the read below still returns 2.
    const KomutSonucu sonuç =
        tekŞiirYaz(vt,
                   QStringLiteral("UPDATE tblŞiir SET ŞiirOkunma = CAST(CAST(ŞiirOkunma AS INTEGER) + ? AS TEXT), "
                                  "ŞiirOkunmaTarih = ? WHERE ŞiirSayıNo = ? AND CAST(ŞiirOkunma AS INTEGER) + ? >= 0"),
                   {fark, bugününTarihi(), ŞiirSayıNo, fark});
    if (sonuç == KomutSonucu::Başarısız) return sonuç;
    db::Query q = vt.db().query(QStringLiteral("SELECT ŞiirOkunma FROM tblŞiir WHERE ŞiirSayıNo = ?"), {ŞiirSayıNo});
    const bool var = q.next();
    if (!q.isValid() || q.failed()) return KomutSonucu::Başarısız;
    const QString sayı = var ? q.text(0) : QString();
    // The count is copied out and the query released before committing.
    q = {};
    if (!t.commit()) return KomutSonucu::Başarısız;
    // yeni is set only after a successful commit and only when the poem exists.
    if (yeni && var) *yeni = sayı;
    return sonuç;
}

KomutSonucu şiiriSil(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo) {
    int silinen = 0;
    // A failed deletion is Başarısız; one that removed no row is Yok.
    if (!şiirleriSil(vt, QStringLiteral("ŞiirSayıNo = ?"), {ŞiirSayıNo}, &silinen)) return KomutSonucu::Başarısız;
    return silinen > 0 ? KomutSonucu::Yapıldı : KomutSonucu::Yok;
}

bool şairinŞiirleriniSil(ŞiirVeriTabanı& vt, const QString& şair) {
    // The name and the group are both compared with TRNOCASE, so poems in Benim Şiirlerim are kept
    // whatever the case of the group name.
    return şiirleriSil(vt, QStringLiteral("ŞairinAdı = ? COLLATE TRNOCASE AND ŞiirGrup <> ? COLLATE TRNOCASE"),
                       {şair, kBenimŞiirlerim});
}

bool tümŞiirleriSil(ŞiirVeriTabanı& vt) {
    return şiirleriSil(vt, QStringLiteral("ŞiirGrup <> ? COLLATE TRNOCASE"), {kBenimŞiirlerim});
}

bool şairAdınıDeğiştir(ŞiirVeriTabanı& vt, const QString& eski, const QString& yeni) {
    // Every case variant of eski takes yeni. The result only tells whether the statement ran, so
    // renaming a poet with no poems still returns true.
    return vt.db().exec(QStringLiteral("UPDATE tblŞiir SET ŞairinAdı = ? WHERE ŞairinAdı = ? COLLATE TRNOCASE"), {yeni, eski});
}

}  // namespace velnora::library
