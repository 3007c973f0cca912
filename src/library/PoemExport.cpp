// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemExport.h"

#include "shell/SafeWrite.h"

namespace velnora::library {

namespace {

const QString kSatırSonu = QStringLiteral("\r\n");
// The rule line between entries: 46 dashes.
const QString kÇizgi = QString(46, QLatin1Char('-'));

// Stored poem text may carry LF or CR LF breaks: the file gets CR LF throughout.
QString crlf(QString metin) {
    // The order matters: CR LF pairs are first collapsed to LF and lone CRs turned into LF, and
    // only then is every LF expanded. For example, "a\r\nb\rc\nd" becomes "a\r\nb\r\nc\r\nd";
    // expanding first would turn an existing CR LF into CR CR LF.
    metin.replace(kSatırSonu, QStringLiteral("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    metin.replace(QLatin1Char('\n'), kSatırSonu);
    return metin;
}

bool dosyayaYaz(const QString& dosya, const QString& metin, QString* neden = nullptr) {
    shell::TamDosya f(dosya);
    // bitir is reached only when yaz succeeded; either failure skips to reporting the reason.
    if (f.yaz(metin.toUtf8()) && f.bitir()) return true;
    // The reason is filled only on failure and only when the caller passed a place for it.
    if (neden) *neden = f.neden();
    return false;
}

ListeSonucu yaz(ŞiirVeriTabanı& vt, db::Query q, const QString& şair, const QString& dosya, QString* neden) {
    auto okunamadı = [&] {
        // When the engine itself reports no problem, Diğer is used instead, so a failure always
        // carries a reason text.
        if (neden) *neden = db::sorunMetni(vt.db().sorun() == db::Sorun::Yok ? db::Sorun::Diğer : vt.db().sorun());
        return ListeSonucu::Başarısız;
    };
    // A statement that could not be prepared is reported as a read failure before any row is
    // fetched.
    if (!q.isValid()) return okunamadı();
    std::vector<ListeŞiiri> şiirler;
    while (q.next())
        şiirler.push_back({q.text(QStringLiteral("ŞairinAdı")), q.text(QStringLiteral("ŞiirinAdı")),
                           q.text(QStringLiteral("Şiir1"))});
    // A failure during stepping discards the rows gathered so far; no file is written.
    if (q.failed()) return okunamadı();
    // Nothing matched: Boş is returned and the file is not touched.
    if (şiirler.empty()) return ListeSonucu::Boş;
    if (!dosyayaYaz(dosya, şiirListesiMetni(şair, şiirler), neden)) return ListeSonucu::Başarısız;
    return ListeSonucu::Yazıldı;
}

}  // namespace

QString şiirListesiMetni(const QString& şair, const std::vector<ListeŞiiri>& şiirler) {
    // The count in the heading is the number of rows passed in, whatever their content.
    const QString sayı = QString::number(şiirler.size());
    QString m;
    // A non-empty poet name selects the poet heading with four tabs; otherwise the total heading
    // with three tabs is used.
    if (!şair.isEmpty())
        m += şair + kSatırSonu + QStringLiteral("\t\t\t\tŞiir Sayısı:") + sayı + kSatırSonu;
    else
        m += QStringLiteral("\t\t\tToplam Şiir Sayısı:") + sayı + kSatırSonu;
    m += kSatırSonu + kÇizgi + kSatırSonu;
    int k = 0;
    for (const ListeŞiiri& ş : şiirler) {
        // Poems are numbered from 1 in the order given, e.g. the third gives "\t3) " before its
        // title.
        m += QLatin1Char('\t') + QString::number(++k) + QStringLiteral(") ") + ş.ŞiirinAdı + kSatırSonu;
        m += kSatırSonu + crlf(ş.Şiir1) + kSatırSonu + kSatırSonu;
        m += QStringLiteral("\t\t\t") + ş.ŞairinAdı + kSatırSonu + kÇizgi + kSatırSonu;
    }
    return m;
}

ListeSonucu şairinŞiirListesiniYaz(ŞiirVeriTabanı& vt, const QString& şair, const QString& dosya, QString* neden) {
    // The poet name is bound as a value; both the match and the title order use TRNOCASE, so case
    // differences in the name still match.
    return yaz(vt, vt.db().query(QStringLiteral("SELECT ŞairinAdı, ŞiirinAdı, Şiir1 FROM tblŞiir "
                                            "WHERE ŞairinAdı = ? COLLATE TRNOCASE ORDER BY ŞiirinAdı COLLATE TRNOCASE ASC"),
                             {şair}),
               şair, dosya, neden);
}

ListeSonucu şiirListesiniYaz(ŞiirVeriTabanı& vt, const QString& koşul, const QVariantList& değerler,
                             const QString& dosya, QString* neden) {
    const QString baş = QStringLiteral("SELECT ŞairinAdı, ŞiirinAdı, Şiir1 FROM tblŞiir");
    // Without a condition every poem is listed ordered by poet. With one, the caller's WHERE text
    // is used with its bound values and no ORDER BY.
    db::Query q = koşul.isEmpty() ? vt.db().query(baş + QStringLiteral(" ORDER BY ŞairinAdı COLLATE TRNOCASE"))
                                  : vt.db().query(baş + QStringLiteral(" WHERE ") + koşul, değerler);
    // An empty poet name makes the text use the total heading.
    return yaz(vt, std::move(q), {}, dosya, neden);
}

}  // namespace velnora::library
