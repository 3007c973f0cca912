#include "dbfiles/DbRepair.h"

#include "db/Database.h"
#include "dbfiles/FileCopy.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <limits>

namespace velnora::dbfiles {

namespace {

constexpr qint64 kİlerlemeAdımı = 500;

QString tırnakla(const QString& ad) {
    QString s = ad;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

struct ŞemaÖğesi {
    QString tür, ad, tablo, sql;
};

// The file's own CREATE statements: tables first, then indexes, triggers, views.
QList<ŞemaÖğesi> şemayıOku(db::Database& vt, bool* okundu) {
    QList<ŞemaÖğesi> tablolar, diğerleri;
    db::Query q = vt.query(QStringLiteral(
        "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
    while (q.next()) {
        ŞemaÖğesi ö{q.text(0), q.text(1), q.text(2), q.text(3)};
        (ö.tür == QLatin1String("table") ? tablolar : diğerleri).append(ö);
    }
    if (okundu) *okundu = q.isValid() && !q.failed();
    return tablolar + diğerleri;
}

struct Sütun {
    QString ad;
    bool tamsayıAnahtar = false;
};

QList<Sütun> sütunlar(db::Database& vt, const QString& tablo) {
    QList<Sütun> s;
    int anahtarSayısı = 0;
    db::Query q = vt.query(QStringLiteral("PRAGMA table_info(") + tırnakla(tablo) + QLatin1Char(')'));
    while (q.next()) {
        const bool anahtar = q.integer(5) > 0;
        anahtarSayısı += anahtar;
        s.append({q.text(1), anahtar && q.text(2).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0});
    }
    if (anahtarSayısı != 1)
        for (Sütun& c : s) c.tamsayıAnahtar = false;
    return s;
}

// Copies rows of one table from `kaynak` into the same table of `hedef`,
// reading them with `seçim` (a SELECT of exactly `adlar`). Stops at the first
// row that cannot be read; *kopyalanan counts the rows written. False when
// stopped (by a read or write failure or by `ilerleme`).
bool satırlarıKopyala(db::Database& kaynak, db::Database& hedef, const QString& tablo, const QStringList& adlar,
                      const QString& seçim, const İlerleme& ilerleme, qint64* kopyalanan, qint64* sonAnahtar = nullptr) {
    QStringList tırnaklı, yerler;
    for (const QString& a : adlar) {
        tırnaklı << tırnakla(a);
        yerler << QStringLiteral("?");
    }
    db::Query yaz = hedef.query(QStringLiteral("INSERT OR IGNORE INTO ") + tırnakla(tablo) + QLatin1Char('(') +
                                tırnaklı.join(QLatin1Char(',')) + QStringLiteral(") VALUES(") +
                                yerler.join(QLatin1Char(',')) + QLatin1Char(')'));
    db::Query oku = kaynak.query(seçim);
    if (!yaz.isValid() || !oku.isValid()) return false;
    const int ilk = sonAnahtar ? 1 : 0;   // a leading rowid column is not written
    QVariantList değerler;
    while (oku.next()) {
        if (sonAnahtar) *sonAnahtar = oku.integer(0);
        değerler.clear();
        for (int i = ilk; i < oku.columnCount(); ++i) değerler << (oku.isNull(i) ? QVariant() : QVariant(oku.text(i)));
        if (!yaz.run(değerler)) return false;
        ++*kopyalanan;
        if (ilerleme && *kopyalanan % kİlerlemeAdımı == 0 && !ilerleme(*kopyalanan)) return false;
    }
    return !oku.failed();
}

QStringList adları(const QList<Sütun>& s, bool anahtarsız) {
    QStringList a;
    for (const Sütun& c : s)
        if (!(anahtarsız && c.tamsayıAnahtar)) a << c.ad;
    return a;
}

QString seçimCümlesi(const QStringList& adlar, const QString& tablo, const QString& ekBaş = {}, const QString& son = {}) {
    QStringList t;
    for (const QString& a : adlar) t << tırnakla(a);
    return QStringLiteral("SELECT ") + ekBaş + t.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tırnakla(tablo) + son;
}

// A new, empty, private database file opened on `vt`. An empty file is not
// a database (open() refuses it), so the engine writes its first page here.
bool boşDosyaAç(const QString& yol, db::Database& vt) {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    f.close();
    QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* h = nullptr;
    const bool yazıldı = sqlite3_open_v2(yol.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                         sqlite3_exec(h, "PRAGMA user_version = 0", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(h);
    return yazıldı && vt.open(yol);
}

void şemaNesneleriniKur(db::Database& hedef, const QList<ŞemaÖğesi>& şema, bool tablolar) {
    for (const ŞemaÖğesi& ö : şema)
        if ((ö.tür == QLatin1String("table")) == tablolar) hedef.exec(ö.sql);
}

// What can still be read of a damaged file, into a new file at `yol`: each
// table from its start up to the damage, then from its end back to it.
qint64 kurtar(db::Database& kaynak, const QString& yol, bool* yazıldı) {
    *yazıldı = false;
    qint64 toplam = 0;
    const QList<ŞemaÖğesi> şema = şemayıOku(kaynak, nullptr);
    db::Database hedef;
    if (şema.isEmpty() || !boşDosyaAç(yol, hedef)) return 0;
    hedef.begin();
    şemaNesneleriniKur(hedef, şema, true);
    for (const ŞemaÖğesi& ö : şema) {
        if (ö.tür != QLatin1String("table")) continue;
        const QStringList adlar = adları(sütunlar(kaynak, ö.ad), false);
        if (adlar.isEmpty()) continue;
        qint64 son = std::numeric_limits<qint64>::min();
        satırlarıKopyala(kaynak, hedef, ö.ad, adlar, seçimCümlesi(adlar, ö.ad, QStringLiteral("rowid,")), {}, &toplam, &son);
        satırlarıKopyala(kaynak, hedef, ö.ad, adlar,
                         seçimCümlesi(adlar, ö.ad, QStringLiteral("rowid,"),
                                      QStringLiteral(" WHERE rowid > %1 ORDER BY rowid DESC").arg(son)),
                         {}, &toplam, &son);
    }
    şemaNesneleriniKur(hedef, şema, false);
    *yazıldı = hedef.commit();
    hedef.close();
    return toplam;
}

Sonuç hata(const QString& metin) { return {Durum::Hata, QStringLiteral("Hata"), metin, {}}; }

QString yedekKlasörAdı(const QString& yol) { return QStringLiteral("Yedek/") + QFileInfo(yol).fileName(); }

}  // namespace

QString Denetim::açıklama(const QString& ad) const {
    switch (hal) {
    case Hal::Sorunsuz:
        return ad + QStringLiteral(" dosyası sağlam.");
    case Hal::Hasarlı:
        return ad + QStringLiteral(" dosyası hasarlı!");
    case Hal::Açılamadı:
        break;
    }
    return ad + QStringLiteral(" dosyası açılamadı: bir veritabanı dosyası değil ya da ağır hasarlı.");
}

Denetim bütünlüğüDenetle(const QString& yol) {
    Denetim d;
    db::Database vt;
    if (!QFileInfo(yol).isFile() || !vt.open(yol)) return d;
    db::Query q = vt.query(QStringLiteral("PRAGMA integrity_check(10)"));
    while (q.next())
        for (const QString& satır : q.text(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!satır.startsWith(QLatin1String("***"))) d.sorunlar << satır;
    if (!q.isValid() || q.failed()) d.sorunlar << vt.lastError();
    const bool sağlam = d.sorunlar == QStringList{QStringLiteral("ok")};
    d.hal = sağlam ? Denetim::Hal::Sorunsuz : Denetim::Hal::Hasarlı;
    if (sağlam) d.sorunlar.clear();
    return d;
}

Sonuç sıkıştır(const QString& ad, const QDateTime& zaman) {
    if (QString e = adHatası(ad); !e.isEmpty()) return {Durum::Uyarı, QStringLiteral("Uyarı"), e, {}};
    const QString kaynak = klasörYolu(Klasör::Veri) + ad;
    const QString temel = ad.endsWith(QLatin1String(".mdb")) ? ad.chopped(4) : ad;
    const QString hedef = klasörYolu(Klasör::Yedek) + temel + QStringLiteral("-ONARILDI") + tarihEki(zaman) +
                          QStringLiteral(".mdb");
    if (!QFileInfo(kaynak).isFile()) return hata(QStringLiteral("Hata: Dosya bulunamadı: ") + ad);
    if (QFileInfo::exists(hedef))
        return hata(QStringLiteral("Hata: Yedek klasöründe aynı isimde bir dosya var: ") + QFileInfo(hedef).fileName());

    const Denetim d = bütünlüğüDenetle(kaynak);
    if (d.hal == Denetim::Hal::Açılamadı) return hata(QStringLiteral("Hata: ") + d.açıklama(ad));
    db::Database vt;
    if (!vt.open(kaynak)) return hata(QStringLiteral("Hata: ") + vt.hataMetni());
    const QString geçici = geçiciAd(hedef);
    QString neden;
    if (vt.compactInto(geçici)) {
        QFile::setPermissions(geçici, QFile::ReadOwner | QFile::WriteOwner);
        if (!yerineKoy(geçici, hedef, &neden)) return hata(QStringLiteral("Hata: ") + neden);
        const QString yazılan = QStringLiteral(" Sıkıştırılmış kopyası yazıldı: ") + yedekKlasörAdı(hedef);
        if (d.hal == Denetim::Hal::Sorunsuz) return {Durum::Tamam, QStringLiteral("Velnora"), d.açıklama(ad) + yazılan, hedef};
        return {Durum::Uyarı, QStringLiteral("Uyarı"), d.açıklama(ad) + yazılan, hedef};
    }
    QFile::remove(geçici);
    if (d.hal == Denetim::Hal::Sorunsuz) return hata(QStringLiteral("Hata: ") + vt.hataMetni());

    // Damaged beyond what the engine copies by itself: save what reads.
    bool yazıldı = false;
    const qint64 satır = kurtar(vt, geçici, &yazıldı);
    if (!yazıldı || !yerineKoy(geçici, hedef, &neden)) {
        QFile::remove(geçici);
        return hata(QStringLiteral("Hata: ") + d.açıklama(ad) + QStringLiteral(" Kurtarılabilen bir şey yazılamadı."));
    }
    return {Durum::Uyarı, QStringLiteral("Uyarı"),
            d.açıklama(ad) + QStringLiteral(" Okunabilen %1 kayıt onarılmış kopyaya aktarıldı: ").arg(satır) +
                yedekKlasörAdı(hedef),
            hedef};
}

const QList<SıraKuralı>& sıraKuralları() {
    static const QList<SıraKuralı> k{
        {"ŞiirŞiir.mdb", "tblŞiir", {QStringLiteral("ŞairinAdı"), QStringLiteral("ŞiirinAdı")}},
        {"ŞairŞiir.mdb", "tblŞair", {QStringLiteral("ŞairAd")}},
        {"YazYaz.mdb", "tblYaz", {}},
    };
    return k;
}

Sonuç sırayaKoy(const QString& ad, const İlerleme& ilerleme) {
    const SıraKuralı* kural = nullptr;
    for (const SıraKuralı& k : sıraKuralları())
        if (ad == QString::fromUtf8(k.dosya)) kural = &k;
    if (!kural)
        return {Durum::Uyarı, QStringLiteral("Uyarı"),
                QStringLiteral("Sıraya koymak için ŞairŞiir.mdb, ŞiirŞiir.mdb ya da YazYaz.mdb dosyasını seçmelisiniz."), {}};
    const QString kaynakYolu = klasörYolu(Klasör::Veri) + ad;
    const QString tablo = QString::fromUtf8(kural->tablo);
    const QString başarısız = QStringLiteral("Sıraya koyma başarısız oldu; ") + ad + QStringLiteral(" olduğu gibi duruyor.\n");

    const Denetim d = bütünlüğüDenetle(kaynakYolu);
    if (d.hal != Denetim::Hal::Sorunsuz)
        return hata(başarısız + d.açıklama(ad) + QStringLiteral(" Önce \".mdb / Onar\" ile onarılmış bir kopyasını alın."));

    db::Database kaynak;
    if (!kaynak.open(kaynakYolu)) return hata(başarısız + kaynak.hataMetni());
    bool okundu = false;
    const QList<ŞemaÖğesi> şema = şemayıOku(kaynak, &okundu);
    bool tabloVar = false;
    for (const ŞemaÖğesi& ö : şema) tabloVar = tabloVar || (ö.tür == QLatin1String("table") && ö.ad == tablo);
    if (!okundu || !tabloVar) return hata(başarısız + tablo + QStringLiteral(" tablosu bulunamadı."));

    const QString geçici = geçiciAd(kaynakYolu);
    qint64 kopyalanan = 0;
    bool tamam = false;
    {
        db::Database yeni;
        if (boşDosyaAç(geçici, yeni) && yeni.begin()) {
            şemaNesneleriniKur(yeni, şema, true);
            tamam = true;
            for (const ŞemaÖğesi& ö : şema) {
                if (!tamam || ö.tür != QLatin1String("table")) continue;
                const bool sıralı = ö.ad == tablo;
                const QStringList adlar = adları(sütunlar(kaynak, ö.ad), sıralı);
                QString son;
                if (sıralı && !kural->sütunlar.isEmpty()) {
                    QStringList s;
                    for (const QString& c : kural->sütunlar) s << tırnakla(c) + QStringLiteral(" COLLATE TRNOCASE");
                    son = QStringLiteral(" ORDER BY ") + s.join(QLatin1Char(',')) + QStringLiteral(", rowid");
                } else {
                    son = QStringLiteral(" ORDER BY rowid");
                }
                // Every row must have arrived (none skipped by a constraint).
                const QString say = QStringLiteral("SELECT 1 FROM ") + tırnakla(ö.ad);
                tamam = satırlarıKopyala(kaynak, yeni, ö.ad, adlar, seçimCümlesi(adlar, ö.ad, {}, son), ilerleme,
                                         &kopyalanan) &&
                        kaynak.count(say) == yeni.count(say);
            }
            if (tamam) {
                şemaNesneleriniKur(yeni, şema, false);
                tamam = yeni.commit();
            }
        }
        yeni.close();
    }
    kaynak.close();
    if (!tamam) {
        QFile::remove(geçici);
        return hata(başarısız + QStringLiteral("Yeni dosya tamamlanamadı."));
    }

    // The old file is kept under the first free "YedekNNNNx" name.
    QString kenar;
    for (int n = 1; n <= 9999 && kenar.isEmpty(); ++n) {
        const QString aday = klasörYolu(Klasör::Veri) + QStringLiteral("Yedek%1x").arg(n, 4, 10, QLatin1Char('0')) + ad;
        if (!QFileInfo::exists(aday)) kenar = aday;
    }
    QString neden;
    if (kenar.isEmpty() || !dosyayıKopyala(kaynakYolu, kenar, &neden)) {
        QFile::remove(geçici);
        return hata(başarısız + QStringLiteral("Eski dosya kenara konulamadı. ") + neden);
    }
    if (!yerineKoy(geçici, kaynakYolu, &neden)) {
        QFile::remove(kenar);
        return hata(başarısız + neden);
    }
    return {Durum::Tamam, QStringLiteral("Velnora"),
            ad + QStringLiteral(" sıraya konuldu (%1 kayıt). Eski dosya ").arg(kopyalanan) + QFileInfo(kenar).fileName() +
                QStringLiteral(" adıyla saklandı."),
            kaynakYolu};
}

}  // namespace velnora::dbfiles
