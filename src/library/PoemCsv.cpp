// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemCsv.h"

#include "library/Csv.h"
#include "library/ReadAhead.h"
#include "texttools/TurkishText.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <optional>

namespace velnora::library {

namespace {

struct Başlık {
    const char* ad;     // the CSV header name
    const char* sütun;  // its tblŞiir column
};

// In the order csvKaydı() writes them; the first three are required.
const std::array<Başlık, 12> kBaşlıklar{{
    {"poet", "ŞairinAdı"},
    {"title", "ŞiirinAdı"},
    {"text", "Şiir1"},
    {"book", "ŞiirKitap"},
    {"group", "ŞiirGrup"},
    {"date", "ŞiirTarih"},
    {"score", "ŞiirPuan"},
    {"subject", "ŞiirinKonusu"},
    {"kind", "ŞiirTür"},
    {"translator", "ŞiirinÇevireni"},
    {"note", "Şiir2"},
    {"critique", "Şiir3"},
}};
constexpr size_t kGerekliSayısı = 3;

// The store's bookkeeping under export's own names: kept when a file gives
// them, so that a library moved by export and import keeps its read counts
// and dates.
const std::array<Başlık, 3> kDefter{{
    {"reads", "ŞiirOkunma"},
    {"saved", "ŞiirKayıtTarih"},
    {"lastread", "ŞiirOkunmaTarih"},
}};

// Columns the store fills itself: accepted in a header, their values unused.
const std::array<const char*, 4> kYokSayılan{"ŞiirSayıNo", "ŞiirOkunma", "ŞiirKayıtTarih", "ŞiirOkunmaTarih"};

constexpr int kKullanılmaz = -1;

AktarımSonucu hata(int satır, const QString& açıklama) { return {false, 0, satır, açıklama}; }

// English header names match without regard to English letter case
// ("TITLE"): Turkish folding would turn its I into ı.
bool İngilizceAdMı(const QString& başlık, const char* ad) {
    const QLatin1String a(ad);
    if (başlık.size() != a.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t c = başlık[i].unicode();
        if (c > 0x7F || (c | 0x20) != (a[i].unicode() | 0x20)) return false;
    }
    return true;
}

// The tblŞiir column index of a header, kKullanılmaz for an ignored one,
// or nothing for an unknown name.
std::optional<int> sütunSırası(const QString& başlık) {
    for (const Başlık& b : kBaşlıklar)
        if (İngilizceAdMı(başlık, b.ad) || tr::equalsNoCase(başlık, QString::fromUtf8(b.sütun)))
            return int(şiirSütunları().indexOf(QString::fromUtf8(b.sütun)));
    for (const Başlık& b : kDefter)
        if (tr::equalsNoCase(başlık, QString::fromUtf8(b.ad))) return int(şiirSütunları().indexOf(QString::fromUtf8(b.sütun)));
    for (const char* ad : kYokSayılan)
        if (tr::equalsNoCase(başlık, QString::fromUtf8(ad))) return kKullanılmaz;
    return std::nullopt;
}

// A kept bookkeeping value that the store could not use, in Turkish; empty
// when it is fine (an empty value gets the usual 0 or today).
QString defterHatası(const Şiir& ş) {
    if (!ş.ŞiirOkunma.isEmpty()) {
        bool sayı = false;
        if (ş.ŞiirOkunma.toLongLong(&sayı) < 0 || !sayı)
            return QStringLiteral("okunma sayısı bir sayı değil: \"%1\"").arg(ş.ŞiirOkunma);
    }
    for (const QString& tarih : {ş.ŞiirKayıtTarih, ş.ŞiirOkunmaTarih})
        if (!tarih.isEmpty() && !QDate::fromString(tarih, QStringLiteral("dd.MM.yyyy")).isValid())
            return QStringLiteral("tarih GG.AA.YYYY biçiminde değil: \"%1\"").arg(tarih);
    return {};
}

QStringList başlıkAdları(bool defterli) {
    QStringList l;
    for (const Başlık& b : kBaşlıklar) l << QString::fromUtf8(b.ad);
    if (defterli)
        for (const Başlık& b : kDefter) l << QString::fromUtf8(b.ad);
    return l;
}

QStringList kayıtAlanları(const Şiir& ş, bool defterli) {
    QStringList l;
    for (const Başlık& b : kBaşlıklar) l << *ş.alan(QString::fromUtf8(b.sütun));
    if (defterli)
        for (const Başlık& b : kDefter) l << *ş.alan(QString::fromUtf8(b.sütun));
    return l;
}

QString satırSonlarıLF(QString s) {
    if (s.contains(QLatin1Char('\r'))) {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return s;
}

}  // namespace

QString csvBaşlığı() { return csvSatırı(başlıkAdları(false)); }
QString csvKaydı(const Şiir& ş) { return csvSatırı(kayıtAlanları(ş, false)); }
QString tamCsvBaşlığı() { return csvSatırı(başlıkAdları(true)); }
QString tamCsvKaydı(const Şiir& ş) { return csvSatırı(kayıtAlanları(ş, true)); }

CsvYazımı tamCsvYaz(ŞiirVeriTabanı& vt, const QString& koşul, const QVariantList& değerler, QTextStream& çıktı,
                    const shell::İlerlemeBildirimi& ilerleme) {
    QString sql = QStringLiteral("SELECT * FROM tblŞiir");
    if (!koşul.isEmpty()) sql += QStringLiteral(" WHERE ") + koşul;
    sql += QStringLiteral(" ORDER BY ŞiirSayıNo");
    db::Query q = vt.db().query(sql, değerler);
    if (!q.isValid()) return CsvYazımı::Okunamadı;
    // Counting costs a pass of its own: only for a watcher.
    shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("Dışa aktarılıyor"), shell::Birim::Şiir,
                                 ilerleme ? qMax<qint64>(0, vt.db().count(sql, değerler)) : 0);
    çıktı << tamCsvBaşlığı();
    for (; q.next(); sayaç.ilerle()) çıktı << tamCsvKaydı(Şiir::satırdan(q));
    if (q.failed()) return CsvYazımı::Eksik;
    sayaç.bitir();
    return CsvYazımı::Tamam;
}

AktarımSonucu csvAktar(ŞiirVeriTabanı& vt, QIODevice& giriş, const shell::İlerlemeBildirimi& ilerleme) {
    CsvOkuyucu okuyucu(giriş);
    QStringList alanlar;
    auto okumaHatası = [&] { return hata(okuyucu.satır(), okuyucu.hata()); };

    if (!okuyucu.başlıkOku(alanlar)) return okumaHatası();
    // Header position → tblŞiir column index.
    std::vector<int> hedef;
    for (const QString& ham : alanlar) {
        const QString başlık = ham.trimmed();
        std::optional<int> sıra = sütunSırası(başlık);
        if (!sıra) return hata(okuyucu.satır(), QStringLiteral("bilinmeyen sütun: \"%1\"").arg(başlık));
        if (*sıra != kKullanılmaz && std::find(hedef.begin(), hedef.end(), *sıra) != hedef.end())
            return hata(okuyucu.satır(), QStringLiteral("sütun iki kez var: \"%1\"").arg(başlık));
        hedef.push_back(*sıra);
    }
    std::array<int, kGerekliSayısı> gerekliler{};
    for (size_t i = 0; i < kGerekliSayısı; ++i) {
        const int sütun = int(şiirSütunları().indexOf(QString::fromUtf8(kBaşlıklar[i].sütun)));
        auto yer = std::find(hedef.begin(), hedef.end(), sütun);
        if (yer == hedef.end())
            return hata(okuyucu.satır(), QStringLiteral("gerekli sütun yok: %1").arg(QLatin1String(kBaşlıklar[i].ad)));
        gerekliler[i] = int(yer - hedef.begin());
    }

    ŞiirVeriTabanı::TopluEkleme toplu(vt);
    // Says what failed: busy, disk full, read-only...
    auto yazmaHatası = [&](int satır, const QString& ne) {
        const QString neden = db::sorunMetni(vt.db().sorun());
        return hata(satır, neden.isEmpty() ? ne : ne + QStringLiteral(": ") + neden);
    };
    if (!toplu.hazır()) return yazmaHatası(0, QStringLiteral("şiir veritabanına yazılamıyor"));
    // The file is parsed, and each poem's search words found, on a second
    // thread while this one writes: a bad line ends the reading there, and
    // the poems before it still arrive first.
    struct Okunan {
        Şiir ş;
        int satır = 0;
        DizinKelimeleri kelimeler;
        qint64 konum = 0;   // bytes of the file read up to this poem
    };
    const qint64 boyut = giriş.isSequential() ? 0 : giriş.size();
    AktarımSonucu okumaSonucu{true, 0, 0, {}};
    İleriOkuma<Okunan> okunanlar([&](const auto& ver) {
        auto dur = [&](const AktarımSonucu& s) { okumaSonucu = s; };
        QStringList değerler;
        for (;;) {
            const CsvOkuyucu::Sonuç sonuç = okuyucu.sonraki(alanlar);
            if (sonuç == CsvOkuyucu::Sonuç::Son) return;
            if (sonuç == CsvOkuyucu::Sonuç::Hata) return dur(okumaHatası());
            if (alanlar.size() != qsizetype(hedef.size()))
                return dur(hata(okuyucu.satır(), QStringLiteral("%1 alan bekleniyordu, %2 alan var")
                                                     .arg(hedef.size())
                                                     .arg(alanlar.size())));
            for (size_t i = 0; i < kGerekliSayısı; ++i)
                if (alanlar[gerekliler[i]].trimmed().isEmpty())
                    return dur(hata(okuyucu.satır(),
                                    QStringLiteral("gerekli alan boş: %1").arg(QLatin1String(kBaşlıklar[i].ad))));
            değerler.fill(QString(), şiirSütunları().size());
            for (size_t i = 0; i < hedef.size(); ++i)
                if (hedef[i] != kKullanılmaz) değerler[hedef[i]] = satırSonlarıLF(alanlar[qsizetype(i)]);
            Okunan o{Şiir::değerlerden(değerler), okuyucu.satır(), {}, giriş.pos()};
            if (const QString h = defterHatası(o.ş); !h.isEmpty()) return dur(hata(o.satır, h));
            toplu.kelimeleriBul(o.ş, o.kelimeler);
            if (!ver(std::move(o))) return;
        }
    });
    shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("İçe aktarılıyor"), shell::Birim::Şiir);
    while (const Okunan* o = okunanlar.al()) {
        if (!toplu.ekle(o->ş, true, o->kelimeler)) return yazmaHatası(o->satır, QStringLiteral("şiir veritabanına yazılamadı"));
        sayaç.ilerle();
        sayaç.tahminEt(o->konum, boyut);
    }
    if (!okumaSonucu.başarılı) return okumaSonucu;
    sayaç.bitir();
    const bool kaydedildi = toplu.bitir();
    AktarımSonucu s = kaydedildi ? AktarımSonucu{true, 0, 0, {}}
                                 : yazmaHatası(0, QStringLiteral("şiirler veritabanına kaydedilemedi"));
    // What the file holds now, not what was sent: a commit reported as
    // failed may have landed, and a retry would then double the poems.
    s.eklenen = toplu.kaydedilen();
    if (s.eklenen < 0 && kaydedildi) {
        s.eklenen = toplu.eklenen();   // the commit succeeded: all of them
    } else if (s.eklenen < 0) {
        s.başarılı = false;
        s.eklenen = 0;
        s.hata = QStringLiteral("şiirler kaydedildi mi okunamadı: ") + db::sorunMetni(vt.db().sorun());
        s.belirsiz = true;
    }
    return s;
}

}  // namespace velnora::library
