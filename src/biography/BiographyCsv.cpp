// SPDX-License-Identifier: GPL-3.0-or-later
#include "biography/BiographyCsv.h"

#include "biography/Portraits.h"
#include "library/Csv.h"
#include "texttools/TurkishText.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>

namespace velnora::biography {

namespace {

using library::CsvOkuyucu;

// These values index both kBaşlıklar and the yer table. The first kGerekliSayısı of them (Ad,
// Yaşam) are the required columns, so the required ones must stay first.
enum Sütun { Ad, Yaşam, Kitap, Doğum, Ölüm, Söyleşi, Resim, SütunSayısı };
// Header cells are matched ignoring Turkish letter case, so both "Name" and "NAME" find Ad.
const std::array<const char*, SütunSayısı> kBaşlıklar{"name", "life", "books", "birth", "death", "interview",
                                                     "portrait"};
constexpr int kGerekliSayısı = 2;

// This is a failure result: yazıldı stays false. Every caller returns it before the commit, so the
// transaction is never committed.
BiyografiAktarımı hata(int satır, const QString& açıklama) {
    BiyografiAktarımı s;
    s.satır = satır;
    s.hata = açıklama;
    return s;
}

QString satırSonuLF(const QString& s) {
    QString t = s;
    // CRLF is replaced before lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Returns the header's column index, or -1 when the name is not in kBaşlıklar.
int başlıkSırası(const QString& başlık) {
    for (int i = 0; i < SütunSayısı; ++i)
        if (tr::equalsNoCase(başlık, QString::fromUtf8(kBaşlıklar[size_t(i)]))) return i;
    return -1;
}

// What happens to a record's portrait once the rows are in.
struct Resimİşi {
    qint64 no;
    QString yol;   // empty: remove the portrait
};

// Record numbers in the order the file first named them.
void ekleBirKez(std::vector<qint64>& nolar, qint64 no) {
    // A linear search; a record named again keeps its first place and is listed once.
    if (std::find(nolar.begin(), nolar.end(), no) == nolar.end()) nolar.push_back(no);
}

}  // namespace

// The header is checked first. Then, inside one transaction, each row is matched by name and
// either updated or added. Portrait work is collected during the rows, decoded before the commit
// and written after it. The summary names are read back once the commit is done.
BiyografiAktarımı biyografileriAktar(ŞairVeriTabanı& vt, QIODevice& giriş, const QString& klasör, bool boşlarıYaz,
                                     const shell::İlerlemeBildirimi& ilerleme) {
    CsvOkuyucu okuyucu(giriş);
    QStringList alanlar;
    auto okumaHatası = [&] { return hata(okuyucu.satır(), okuyucu.hata()); };
    const QString yazılamadı = QStringLiteral("şair veritabanına yazılamadı");

    if (!okuyucu.başlıkOku(alanlar)) return okumaHatası();
    // Column → position in the record (-1: absent).
    std::array<int, SütunSayısı> yer;
    yer.fill(-1);
    // For example, the header "name,life,portrait" gives yer[Ad]=0, yer[Yaşam]=1, yer[Resim]=2 and
    // -1 for every other column. An unknown or repeated header ends the import.
    for (int i = 0; i < alanlar.size(); ++i) {
        const QString başlık = alanlar[i].trimmed();
        const int s = başlıkSırası(başlık);
        if (s < 0) return hata(okuyucu.satır(), QStringLiteral("bilinmeyen sütun: \"%1\"").arg(başlık));
        if (yer[size_t(s)] >= 0) return hata(okuyucu.satır(), QStringLiteral("sütun iki kez var: \"%1\"").arg(başlık));
        yer[size_t(s)] = i;
    }
    for (int s = 0; s < kGerekliSayısı; ++s)
        if (yer[size_t(s)] < 0)
            return hata(okuyucu.satır(), QStringLiteral("gerekli sütun yok: %1").arg(QLatin1String(kBaşlıklar[size_t(s)])));
    // Every row must have exactly as many fields as the header.
    const qsizetype alanSayısı = alanlar.size();

    db::Transaction işlem(vt.bağlantı());
    if (!işlem.isActive()) return hata(0, QStringLiteral("şair veritabanına yazılamıyor"));
    std::vector<qint64> eklenen, güncellenen, aynı;
    std::vector<Resimİşi> resimler;   // written once every row is in
    const QDir taban(klasör);
    // A row costs a look-up by name: a few dozen rows are worth a word.
    shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("Biyografiler aktarılıyor"), shell::Birim::Biyografi, 0, 0, 1,
                                 32);
    // A sequential device has no meaningful size, so 0 is passed as the total.
    const qint64 boyut = giriş.isSequential() ? 0 : giriş.size();
    // The step part runs only after a row has been taken; break and return skip it.
    for (;; sayaç.ilerle(), sayaç.tahminEt(giriş.pos(), boyut)) {
        const CsvOkuyucu::Sonuç s = okuyucu.sonraki(alanlar);
        if (s == CsvOkuyucu::Sonuç::Son) break;
        if (s == CsvOkuyucu::Sonuç::Hata) return okumaHatası();
        if (alanlar.size() != alanSayısı)
            return hata(okuyucu.satır(),
                        QStringLiteral("%1 alan bekleniyordu, %2 alan var").arg(alanSayısı).arg(alanlar.size()));
        // An absent column gives an empty string. A present cell has its line ends turned into LF.
        auto alan = [&](int sütun) { return yer[size_t(sütun)] < 0 ? QString() : satırSonuLF(alanlar[yer[size_t(sütun)]]); };
        // A required cell that holds only spaces counts as empty and refuses the row.
        for (int g = 0; g < kGerekliSayısı; ++g)
            if (alan(g).trimmed().isEmpty())
                return hata(okuyucu.satır(), QStringLiteral("gerekli alan boş: %1").arg(QLatin1String(kBaşlıklar[size_t(g)])));
        const QString resim = alan(Resim).trimmed();
        QString resimYolu;
        // The picture's format is decided from its content, not its extension. A relative path is
        // resolved from klasör; an absolute one stays as it is. Only readability is checked here.
        if (!resim.isEmpty()) {
            resimYolu = taban.absoluteFilePath(resim);
            QImageReader okunabilir(resimYolu);
            okunabilir.setDecideFormatFromContent(true);
            if (!okunabilir.canRead())
                return hata(okuyucu.satır(), QStringLiteral("resim okunamıyor: %1").arg(resim));
        }

        const QString ad = alan(Ad).trimmed();
        const std::optional<qint64> bulunan = vt.adaGöreBul(ad);
        // A failed look-up ends the import instead of adding the row as a new record.
        if (vt.okumaHatası()) return hata(okuyucu.satır(), vt.hata());
        qint64 no = 0;
        if (bulunan) {
            no = *bulunan;
            const std::optional<Biyografi> saklanan = vt.oku(no);
            if (!saklanan) return hata(okuyucu.satır(), vt.okumaHatası() ? vt.hata() : yazılamadı);
            // The stored name stays as it is spelt; the file's columns go over the rest.
            Biyografi b = *saklanan;
            const std::array<std::pair<int, QString*>, 5> sütunlar{{{Yaşam, &b.ŞairYaşam},
                                                                    {Kitap, &b.ŞairKitap},
                                                                    {Doğum, &b.ŞairDoğum},
                                                                    {Ölüm, &b.ŞairÖlüm},
                                                                    {Söyleşi, &b.ŞairSöyleşi}}};
            for (const auto& [sütun, değer] : sütunlar) {
                if (yer[size_t(sütun)] < 0) continue;
                const QString hücre = alan(sütun);
                // A non-blank cell is kept untrimmed. A blank cell empties the column only with
                // boşlarıYaz; without it the stored value stays. For example, "  " with boşlarıYaz
                // becomes an empty string.
                if (!hücre.trimmed().isEmpty() || boşlarıYaz) *değer = hücre.trimmed().isEmpty() ? QString() : hücre;
            }
            // Only a real difference is written; a record the file did not change goes to aynı.
            if (b != *saklanan) {
                if (!vt.üzerineYaz(no, b)) return hata(okuyucu.satır(), yazılamadı);
                ekleBirKez(güncellenen, no);
            } else {
                ekleBirKez(aynı, no);
            }
        } else {
            // For a new record, only the name is trimmed. Absent optional columns give empty
            // strings.
            Biyografi b;
            b.ŞairAd = ad;
            b.ŞairYaşam = alan(Yaşam);
            b.ŞairKitap = alan(Kitap);
            b.ŞairDoğum = alan(Doğum);
            b.ŞairÖlüm = alan(Ölüm);
            b.ŞairSöyleşi = alan(Söyleşi);
            const std::optional<qint64> yeni = vt.ekle(b);
            if (!yeni) return hata(okuyucu.satır(), yazılamadı);
            no = *yeni;
            eklenen.push_back(no);
        }
        // A given portrait marks the record as updated even when its text is unchanged. A newly
        // added record also lands in güncellenen this way; yeniMi filters it out later.
        if (!resimYolu.isEmpty()) {
            resimler.push_back({no, resimYolu});
            ekleBirKez(güncellenen, no);
        } else if (boşlarıYaz && yer[Resim] >= 0 && portreVar(no, vt.resimKlasörü())) {
            resimler.push_back({no, {}});
            ekleBirKez(güncellenen, no);
        }
    }
    sayaç.bitir();
    // Pictures are decoded before the commit, so an unreadable one still leaves everything out.
    std::vector<QImage> okunan;
    // okunan stays index-aligned with resimler: each removal gets a null QImage.
    for (const Resimİşi& r : resimler) {
        okunan.push_back(r.yol.isEmpty() ? QImage() : resimOku(r.yol));
        if (!r.yol.isEmpty() && okunan.back().isNull()) return hata(0, QStringLiteral("resim okunamıyor: %1").arg(r.yol));
    }
    // After the commit no failure can undo the rows; portrait faults are only collected.
    if (!işlem.commit()) return hata(0, QStringLiteral("biyografiler veritabanına kaydedilemedi"));

    // What the summary names is what the database holds now.
    BiyografiAktarımı sonuç;
    sonuç.yazıldı = true;
    auto adı = [&](qint64 no) {
        const std::optional<Biyografi> b = vt.oku(no);
        return b ? b->ŞairAd : QStringLiteral("(okunamadı: %1)").arg(no);
    };
    // A record added by one row and named again by a later one is listed only under eklenenler.
    const auto yeniMi = [&](qint64 no) { return std::find(eklenen.begin(), eklenen.end(), no) != eklenen.end(); };
    for (const qint64 no : eklenen) sonuç.eklenenler << adı(no);
    for (const qint64 no : güncellenen)
        if (!yeniMi(no)) sonuç.güncellenenler << adı(no);
    // A record counts as unchanged only if no row of the file added or updated it.
    for (const qint64 no : aynı)
        if (!yeniMi(no) && std::find(güncellenen.begin(), güncellenen.end(), no) == güncellenen.end()) ++sonuç.aynıKalan;
    const QString resimKlasörü = vt.resimKlasörü();
    for (size_t i = 0; i < resimler.size(); ++i) {
        const Resimİşi& r = resimler[i];
        // An empty path removes the portrait; otherwise the decoded image is written. Each failure
        // is listed with its name and portrait path.
        const bool tamam = r.yol.isEmpty() ? portreSil(r.no, resimKlasörü) : portreYaz(r.no, okunan[i], resimKlasörü);
        if (!tamam) sonuç.resimHataları << QStringLiteral("%1: %2").arg(adı(r.no), portreYolu(r.no, resimKlasörü));
    }
    return sonuç;
}

// The header comes first, in kBaşlıklar order, then the biographies in kHepsi's order. The
// portrait cell holds the absolute path of an existing portrait file, or stays empty.
QString biyografilerCsv(ŞairVeriTabanı& vt) {
    QStringList başlık;
    for (const char* b : kBaşlıklar) başlık << QString::fromUtf8(b);
    const std::vector<Biyografi> hepsi = vt.hepsi();
    // A read failure gives an empty string rather than a partial CSV.
    if (vt.okumaHatası()) return {};
    const QString resimKlasörü = vt.resimKlasörü();
    QString metin = library::csvSatırı(başlık);
    for (const Biyografi& b : hepsi) {
        const QString resim = portreVar(b.ŞairSayıNo, resimKlasörü)
                                  ? QFileInfo(portreYolu(b.ŞairSayıNo, resimKlasörü)).absoluteFilePath()
                                  : QString();
        metin += library::csvSatırı({b.ŞairAd, b.ŞairYaşam, b.ŞairKitap, b.ŞairDoğum, b.ŞairÖlüm, b.ŞairSöyleşi, resim});
    }
    return metin;
}

}  // namespace velnora::biography
