#include "writing/VerseBuild.h"

#include "db/Database.h"
#include "library/PoemExport.h"
#include "library/PoemLists.h"
#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"

#include <QFile>
#include <QRegularExpression>

namespace velnora::writing {

namespace {

const QString kVirgül = QStringLiteral(",");
const QString kVirgülYerine = QStringLiteral("*;*");   // keeps a poem's commas out of the field reader's way

// Reporting every row would cost more than the rows; every few hundred is
// smooth enough for a bar.
constexpr int kBildirimAralığı = 256;

YapımSonucu başarısız(const QString& ne) {
    YapımSonucu s;
    s.hata = ne;
    return s;
}

QString dizelerYazılamadı(const db::Database& db) {
    const QString neden = db::sorunMetni(db.sorun());
    return QStringLiteral("Dizeler şiir yazma veritabanına yazılamadı") +
           (neden.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + neden + QLatin1Char('.'));
}

// The rows of the verse file now in place; its index file is written at
// once, so that the engine's next start finds it ready.
YapımSonucu bitmişYapım(const İlerleme& ilerleme) {
    YapımSonucu sonuç;
    if (YazVeriTabanıAç()) {
        sonuç.dizeSayısı = dizeSayısı(yazBağlantısı());
        // Indexing a large table takes seconds: the full bar stays alive meanwhile.
        DizeDizini dizin;
        DizeDizini::Nabız nabız;
        if (ilerleme) nabız = [&ilerleme] { ilerleme(1000); };
        dizeleriHazırla(yazBağlantısı(), dizin, nabız);
    } else {
        sonuç.dizeSayısı = -1;
    }
    sonuç.başarılı = sonuç.dizeSayısı >= 0;
    if (!sonuç.başarılı) sonuç.hata = QStringLiteral("Şiir yazma veritabanı (YazYaz.mdb) açılamadı.");
    YazVeriTabanıKapat();
    if (ilerleme) ilerleme(1000);
    return sonuç;
}

// A build into a new file beside the old one, put in place when complete.
YapımSonucu yeniDosyayaYap(const std::function<bool(db::Database&)>& yaz, const İlerleme& ilerleme) {
    YeniYazDosyası yeni;
    if (!yeni.hazır())
        return başarısız(QStringLiteral("Şiir yazma veritabanı (YazYaz.mdb) oluşturulamadı: ") + yeni.hata());
    if (!yaz(yeni.db())) return başarısız(dizelerYazılamadı(yeni.db()));
    QString hata;
    if (!yeni.yerineKoy(&hata))
        return başarısız(QStringLiteral("Şiir yazma veritabanı (YazYaz.mdb) yerine konamadı: ") + hata);
    return bitmişYapım(ilerleme);
}

// Writes the chosen poems to Şiirler.txt, one poem per line (progress 0…500).
// The file is put in place only when whole; on failure *neden says why.
bool şiirleriDosyayaYaz(db::Database& şiirDb, const library::ListeSüzgeci& seçim, const QString& yol,
                        const İlerleme& ilerleme, QString* neden) {
    QString sql = QStringLiteral("SELECT ŞairinAdı,ŞiirinAdı,Şiir1 FROM tblŞiir");
    QVariantList değerler;
    if (seçim.hepsi) {
        sql += QStringLiteral(" ORDER BY ŞairinAdı COLLATE TRNOCASE");
    } else {
        sql += QStringLiteral(" WHERE ") + seçim.koşul;
        değerler = seçim.değerler;
    }
    shell::TamDosya dosya(yol);
    const qint64 toplam = ilerleme ? şiirDb.count(sql, değerler) : 0;
    // A selection that cannot run reads no poem: the file is left empty.
    db::Query q = şiirDb.query(sql, değerler);
    qint64 yazılan = 0;
    while (q.next()) {
        QString metin = q.text(2);
        metin.replace(kVirgül, kVirgülYerine);
        if (!dosya.yaz(metin.toUtf8()) || !dosya.yaz("\r\n", 2)) break;
        if (ilerleme && ++yazılan % kBildirimAralığı == 0 && toplam > 0) ilerleme(int(500 * yazılan / toplam));
    }
    // A read stopped by damage is not the end of the poems.
    if (q.failed()) {
        *neden = db::sorunMetni(şiirDb.sorun());
        return false;
    }
    if (!dosya.bitir()) {
        *neden = dosya.neden();
        return false;
    }
    return true;
}

// Reads Şiirler.txt back line by line (a poem's own line breaks end a line
// too) and stores the lines that qualify (progress 500…1000).
bool dosyadanDizeleriAl(const QString& yol, DizeEkleyici& ekleyici, const İlerleme& ilerleme) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) return false;
    const qint64 boyut = dosya.size();
    qint64 okunan = 0;
    while (!dosya.atEnd()) {
        const QByteArray satır = dosya.readLine();
        if (satır.isEmpty() && dosya.error() != QFileDevice::NoError) return false;
        okunan += satır.size();
        for (const QByteArray& parça : satır.split('\r')) {
            QString alan = QString::fromUtf8(parça).trimmed();
            if (library::şifreliMetin(alan)) continue;
            alan.replace(kVirgülYerine, kVirgül);
            if (dizeAlınır(alan) && !ekleyici.ekle(alan)) return false;
        }
        if (ilerleme && ekleyici.eklenen() % kBildirimAralığı == 0 && boyut > 0)
            ilerleme(500 + int(500 * okunan / boyut));
    }
    return true;
}

}  // namespace

YapımSonucu YazVeriTabanıHızlıOluştur(db::Database& şiirDb, const library::ListeSüzgeci& seçim,
                                       const İlerleme& ilerleme) {
    shell::VeriKlasörleriniHazırla();
    const QString dosya = shell::şiirlerDosyasıYolu();
    if (QString neden; !şiirleriDosyayaYaz(şiirDb, seçim, dosya, ilerleme, &neden))
        return başarısız(QStringLiteral("Şiirler dosyası (Şiirler.txt) yazılamadı (%1).").arg(neden));
    library::şiirlerDosyasıYazıldı(dosya);   // emptied again when the program ends
    return yeniDosyayaYap(
        [&](db::Database& db) {
            DizeEkleyici ekleyici(db);
            return ekleyici.hazır() && dosyadanDizeleriAl(dosya, ekleyici, ilerleme) && ekleyici.bitir();
        },
        ilerleme);
}

QStringList kutuSatırları(const QString& metin) {
    static const QRegularExpression satırSonu(QStringLiteral("\r\n|[\r\n\u2029]"));
    return metin.split(satırSonu);
}

namespace {

// Stores the lines of every poem the lists show. False on a write failure.
bool dizeleriYaz(db::Database& db, ŞiirGezgini& gezgin) {
    DizeEkleyici ekleyici(db);
    bool yazıldı = ekleyici.hazır();
    const int şairler = yazıldı ? gezgin.şairSayısı() : 0;
    for (int p = 0; p < şairler && yazıldı; ++p) {
        gezgin.şairGöster(p);
        const int şiirler = gezgin.şiirSayısı();
        for (int i = 0; i < şiirler && yazıldı; ++i) {
            gezgin.ilerleme(p, şiirler - 1 - i);
            const std::optional<QString> metin = gezgin.şiirGöster(i);
            if (!metin) continue;
            for (const QString& satır : kutuSatırları(*metin)) {
                const QString t = satır.trimmed();
                if (dizeAlınır(t) && !ekleyici.ekle(t)) yazıldı = false;
            }
        }
    }
    return yazıldı && ekleyici.bitir();
}

}  // namespace

YapımSonucu ŞiirleriYavaşYaz(bool yeniVeriTabanı, ŞiirGezgini& gezgin) {
    if (yeniVeriTabanı) return yeniDosyayaYap([&](db::Database& db) { return dizeleriYaz(db, gezgin); }, {});
    // Appending: one transaction, so a failure adds nothing.
    QString hata;
    if (!yazBağlantısı().isOpen() && !YazVeriTabanıAç(&hata))
        return başarısız(QStringLiteral("Şiir yazma veritabanı (YazYaz.mdb) açılamadı: ") + hata);
    if (!dizeleriYaz(yazBağlantısı(), gezgin)) {
        const QString ne = dizelerYazılamadı(yazBağlantısı());
        YazVeriTabanıKapat();
        return başarısız(ne);
    }
    YazVeriTabanıKapat();
    return bitmişYapım({});
}

}  // namespace velnora::writing
