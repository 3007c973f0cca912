#include "library/PoemCommands.h"

namespace velnora::library {

namespace {

// One UPDATE/DELETE of a single poem: Yok when no row carried that number.
KomutSonucu tekŞiirYaz(ŞiirVeriTabanı& vt, const QString& sql, const QVariantList& değerler) {
    if (!vt.db().exec(sql, değerler)) return KomutSonucu::Başarısız;
    return vt.db().changes() > 0 ? KomutSonucu::Yapıldı : KomutSonucu::Yok;
}

}  // namespace

KomutSonucu şiirPuanıVer(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo, int puan) {
    if (puan < 0 || puan > 5) return KomutSonucu::Yok;
    return tekŞiirYaz(vt, QStringLiteral("UPDATE tblŞiir SET ŞiirPuan = ? WHERE ŞiirSayıNo = ?"),
                      {QString::number(puan), ŞiirSayıNo});
}

KomutSonucu okunmaSayısınıDeğiştir(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo, int fark, QString* yeni) {
    // The count is text in the table; a blank or broken one counts as 0.
    db::Transaction t(vt.db());
    if (!t.isActive()) return KomutSonucu::Başarısız;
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
    q = {};
    if (!t.commit()) return KomutSonucu::Başarısız;
    if (yeni && var) *yeni = sayı;
    return sonuç;
}

KomutSonucu şiiriSil(ŞiirVeriTabanı& vt, qint64 ŞiirSayıNo) {
    return tekŞiirYaz(vt, QStringLiteral("DELETE FROM tblŞiir WHERE ŞiirSayıNo = ?"), {ŞiirSayıNo});
}

bool şairinŞiirleriniSil(ŞiirVeriTabanı& vt, const QString& şair) {
    return vt.db().exec(QStringLiteral("DELETE FROM tblŞiir WHERE ŞairinAdı = ? COLLATE TRNOCASE AND ŞiirGrup <> ? COLLATE TRNOCASE"),
                        {şair, kBenimŞiirlerim});
}

bool tümŞiirleriSil(ŞiirVeriTabanı& vt) {
    return vt.db().exec(QStringLiteral("DELETE FROM tblŞiir WHERE ŞiirGrup <> ? COLLATE TRNOCASE"), {kBenimŞiirlerim});
}

bool şairAdınıDeğiştir(ŞiirVeriTabanı& vt, const QString& eski, const QString& yeni) {
    return vt.db().exec(QStringLiteral("UPDATE tblŞiir SET ŞairinAdı = ? WHERE ŞairinAdı = ? COLLATE TRNOCASE"), {yeni, eski});
}

}  // namespace velnora::library
