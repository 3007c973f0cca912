#include "biography/BiographyCsv.h"

#include "biography/Portraits.h"
#include "library/Csv.h"
#include "texttools/TurkishText.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace velnora::biography {

namespace {

using library::CsvOkuyucu;

enum Sütun { Ad, Yaşam, Kitap, Doğum, Ölüm, Söyleşi, Resim, SütunSayısı };
const std::array<const char*, SütunSayısı> kBaşlıklar{"name", "life", "books", "birth", "death", "interview",
                                                     "portrait"};
constexpr int kGerekliSayısı = 2;

BiyografiAktarımı hata(int satır, const QString& açıklama) { return {false, 0, 0, satır, açıklama}; }

QString satırSonuLF(const QString& s) {
    QString t = s;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

int başlıkSırası(const QString& başlık) {
    for (int i = 0; i < SütunSayısı; ++i)
        if (tr::equalsNoCase(başlık, QString::fromUtf8(kBaşlıklar[size_t(i)]))) return i;
    return -1;
}

struct Bekleyen {
    QString ad;
    QString resim;
};

}  // namespace

BiyografiAktarımı biyografileriAktar(ŞairVeriTabanı& vt, QIODevice& giriş, const QString& klasör,
                                     const QString& resimKlasörü) {
    CsvOkuyucu okuyucu(giriş);
    QStringList alanlar;
    auto okumaHatası = [&] { return hata(okuyucu.satır(), okuyucu.hata()); };

    if (!okuyucu.başlıkOku(alanlar)) return okumaHatası();
    // Column → position in the record (-1: absent).
    std::array<int, SütunSayısı> yer;
    yer.fill(-1);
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
    const qsizetype alanSayısı = alanlar.size();

    db::Transaction işlem(vt.bağlantı());
    if (!işlem.isActive()) return hata(0, QStringLiteral("şair veritabanına yazılamıyor"));
    BiyografiAktarımı sonuç;
    std::vector<Bekleyen> resimler;   // written once every row is in
    const QDir taban(klasör);
    for (;;) {
        const CsvOkuyucu::Sonuç s = okuyucu.sonraki(alanlar);
        if (s == CsvOkuyucu::Sonuç::Son) break;
        if (s == CsvOkuyucu::Sonuç::Hata) return okumaHatası();
        if (alanlar.size() != alanSayısı)
            return hata(okuyucu.satır(),
                        QStringLiteral("%1 alan bekleniyordu, %2 alan var").arg(alanSayısı).arg(alanlar.size()));
        auto alan = [&](int sütun) { return yer[size_t(sütun)] < 0 ? QString() : satırSonuLF(alanlar[yer[size_t(sütun)]]); };
        for (int g = 0; g < kGerekliSayısı; ++g)
            if (alan(g).trimmed().isEmpty())
                return hata(okuyucu.satır(), QStringLiteral("gerekli alan boş: %1").arg(QLatin1String(kBaşlıklar[size_t(g)])));
        Biyografi b;
        b.ŞairAd = alan(Ad).trimmed();
        b.ŞairYaşam = alan(Yaşam);
        b.ŞairKitap = alan(Kitap);
        b.ŞairDoğum = alan(Doğum);
        b.ŞairÖlüm = alan(Ölüm);
        b.ŞairSöyleşi = alan(Söyleşi);
        const QString resim = alan(Resim).trimmed();
        if (!resim.isEmpty()) {
            const QString yol = taban.absoluteFilePath(resim);
            QImageReader okunabilir(yol);
            okunabilir.setDecideFormatFromContent(true);
            if (!okunabilir.canRead())
                return hata(okuyucu.satır(), QStringLiteral("resim okunamıyor: %1").arg(resim));
            resimler.push_back({b.ŞairAd, yol});
        }
        if (const std::optional<qint64> no = vt.adaGöreBul(b.ŞairAd)) {
            if (!vt.üzerineYaz(*no, b)) return hata(okuyucu.satır(), QStringLiteral("şair veritabanına yazılamadı"));
            ++sonuç.üzerineYazılan;
        } else {
            if (!vt.ekle(b)) return hata(okuyucu.satır(), QStringLiteral("şair veritabanına yazılamadı"));
            ++sonuç.eklenen;
        }
    }
    // Pictures are decoded before the commit, so an unreadable one still leaves everything out.
    std::vector<QImage> okunan;
    for (const Bekleyen& r : resimler) {
        okunan.push_back(resimOku(r.resim));
        if (okunan.back().isNull()) return hata(0, QStringLiteral("resim okunamıyor: %1").arg(r.resim));
    }
    if (!işlem.commit()) return hata(0, QStringLiteral("biyografiler veritabanına kaydedilemedi"));
    for (size_t i = 0; i < resimler.size(); ++i)
        if (!portreYaz(resimler[i].ad, okunan[i], resimKlasörü))
            return hata(0, QStringLiteral("resim kaydedilemedi: %1").arg(portreYolu(resimler[i].ad, resimKlasörü)));
    sonuç.başarılı = true;
    return sonuç;
}

QString biyografilerCsv(ŞairVeriTabanı& vt, const QString& resimKlasörü) {
    QStringList başlık;
    for (const char* b : kBaşlıklar) başlık << QString::fromUtf8(b);
    QString metin = library::csvSatırı(başlık);
    for (const Biyografi& b : vt.hepsi()) {
        const QString resim = portreVar(b.ŞairAd, resimKlasörü)
                                  ? QFileInfo(portreYolu(b.ŞairAd, resimKlasörü)).absoluteFilePath()
                                  : QString();
        metin += library::csvSatırı({b.ŞairAd, b.ŞairYaşam, b.ŞairKitap, b.ŞairDoğum, b.ŞairÖlüm, b.ŞairSöyleşi, resim});
    }
    return metin;
}

}  // namespace velnora::biography
