// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/VerseBuild.h"

#include "db/Database.h"
#include "library/PoemLists.h"
#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace velnora::writing {

namespace {

const QString kVirgül = QStringLiteral(",");
const QString kVirgülYerine = QStringLiteral("*;*");   // keeps a poem's commas out of the field reader's way

// The build's stages, as the watcher sees them.
constexpr int kAşamaSayısı = 3;
enum Aşama { kŞiirler, kDizeler, kDizin };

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
        // Indexing a large table takes seconds, without a measure: each of
        // its pulses tells the watcher that it goes on.
        DizeDizini dizin;
        shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("Dizin kuruluyor"), shell::Birim::Adım, 0, kDizin,
                                     kAşamaSayısı, 1);
        DizeDizini::Nabız nabız;
        if (ilerleme) nabız = [&sayaç] { sayaç.ilerle(); };
        dizeleriHazırla(yazBağlantısı(), dizin, nabız);
        sayaç.bitir();
    } else {
        sonuç.dizeSayısı = -1;
    }
    sonuç.başarılı = sonuç.dizeSayısı >= 0;
    if (!sonuç.başarılı) sonuç.hata = QStringLiteral("Şiir yazma veritabanı (YazYaz.mdb) açılamadı.");
    YazVeriTabanıKapat();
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

// The statement that reads the chosen poems.
struct Seçim {
    QString sql;
    QVariantList değerler;
};

Seçim seçimSorgusu(const library::ListeSüzgeci& seçim) {
    Seçim s{QStringLiteral("SELECT ŞairinAdı,ŞiirinAdı,Şiir1 FROM tblŞiir"), {}};
    if (seçim.hepsi) {
        s.sql += QStringLiteral(" ORDER BY ŞairinAdı COLLATE TRNOCASE");
    } else {
        s.sql += QStringLiteral(" WHERE ") + seçim.koşul;
        s.değerler = seçim.değerler;
    }
    return s;
}

// Writes the chosen poems to Şiirler.txt, one poem per line (the first stage).
// The file is put in place only when whole; on failure *neden says why.
bool şiirleriDosyayaYaz(db::Database& şiirDb, const Seçim& seçim, qint64 toplam, const QString& yol,
                        const İlerleme& ilerleme, QString* neden) {
    shell::TamDosya dosya(yol);
    db::Query q = şiirDb.query(seçim.sql, seçim.değerler);
    shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("Şiirler yazılıyor"), shell::Birim::Şiir, toplam, kŞiirler,
                                 kAşamaSayısı);
    while (q.next()) {
        QString metin = q.text(2);
        metin.replace(kVirgül, kVirgülYerine);
        if (!dosya.yaz(metin.toUtf8()) || !dosya.yaz("\r\n", 2)) break;
        sayaç.ilerle();
    }
    sayaç.bitir();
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

// The intermediate file holds every chosen poem in plain text: it goes as
// soon as the build is over, whether it succeeded or not.
class AraDosya {
public:
    explicit AraDosya(QString yol) : yol_(std::move(yol)) {}
    ~AraDosya() { QFile::remove(yol_); }
    AraDosya(const AraDosya&) = delete;
    AraDosya& operator=(const AraDosya&) = delete;
    const QString& yol() const { return yol_; }

private:
    QString yol_;
};

// Reads Şiirler.txt back line by line (a poem's own line breaks end a line
// too) and stores the lines that qualify (the second stage: their number
// reckoned from the share of the file read).
bool dosyadanDizeleriAl(const QString& yol, DizeEkleyici& ekleyici, const İlerleme& ilerleme) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) return false;
    const qint64 boyut = dosya.size();
    qint64 okunan = 0;
    shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("Dizeler alınıyor"), shell::Birim::Dize, 0, kDizeler,
                                 kAşamaSayısı);
    while (!dosya.atEnd()) {
        const QByteArray satır = dosya.readLine();
        if (satır.isEmpty() && dosya.error() != QFileDevice::NoError) return false;
        okunan += satır.size();
        for (const QByteArray& parça : satır.split('\r')) {
            QString alan = QString::fromUtf8(parça).trimmed();
            if (library::şifreliMetin(alan)) continue;
            alan.replace(kVirgülYerine, kVirgül);
            if (!dizeAlınır(alan)) continue;
            if (!ekleyici.ekle(alan)) return false;
            sayaç.ilerle();
            sayaç.tahminEt(okunan, boyut);
        }
    }
    sayaç.bitir();
    return true;
}

}  // namespace

YapımSonucu YazVeriTabanıHızlıOluştur(db::Database& şiirDb, const library::ListeSüzgeci& seçim,
                                       const İlerleme& ilerleme) {
    const Seçim sorgu = seçimSorgusu(seçim);
    // A build replaces the whole verse file: one that would select nothing
    // (or whose selection cannot run) leaves it as it is.
    const qint64 toplam = şiirDb.count(sorgu.sql, sorgu.değerler);
    if (toplam <= 0) {
        YapımSonucu s = başarısız(kSeçimBoşMesajı);
        s.seçimBoş = true;
        return s;
    }
    shell::VeriKlasörleriniHazırla();
    const QString yol = shell::şiirlerDosyasıYolu();
    // A copy that could not be written whole never took the place of what
    // stood there (a list the user made); once written, the copy is ours.
    if (QString neden; !şiirleriDosyayaYaz(şiirDb, sorgu, toplam, yol, ilerleme, &neden))
        return başarısız(QStringLiteral("Şiirler dosyası (Şiirler.txt) yazılamadı (%1).").arg(neden));
    const AraDosya dosya(yol);
    return yeniDosyayaYap(
        [&](db::Database& db) {
            DizeEkleyici ekleyici(db);
            return ekleyici.hazır() && dosyadanDizeleriAl(dosya.yol(), ekleyici, ilerleme) && ekleyici.bitir();
        },
        ilerleme);
}

QStringList kutuSatırları(const QString& metin) {
    static const QRegularExpression satırSonu(QStringLiteral("\r\n|[\r\n\u2029]"));
    return metin.split(satırSonu);
}

QStringList şiirDizeleri(const QString& metin) {
    QStringList dizeler;
    for (const QString& satır : kutuSatırları(metin)) {
        const QString t = satır.trimmed();
        if (dizeAlınır(t)) dizeler << t;
    }
    return dizeler;
}

namespace {

// Every line either build may have stored from a plain text: the slow
// build's box lines, and the fast build's (split at CR and LF only, "*;*"
// read back as a comma). Broken lines count too: a file built before they
// were left out may hold them.
QSet<QString> yapımDizeleri(const QString& metin) {
    QSet<QString> dizeler;
    if (library::şifreliMetin(metin)) return dizeler;
    auto ekle = [&](const QString& t) {
        if (t.size() >= kEnKısaDize && t.size() <= kEnUzunDize) dizeler.insert(t);
    };
    for (const QString& satır : kutuSatırları(metin)) ekle(satır.trimmed());
    static const QRegularExpression satırSonu(QStringLiteral("[\r\n]"));
    for (const QString& satır : metin.split(satırSonu)) {
        QString t = satır.trimmed();
        t.replace(kVirgülYerine, kVirgül);
        ekle(t);
    }
    return dizeler;
}

}  // namespace

bool kalkanŞiirlerinDizeleriniSil(db::Database& şiirDb, const library::KalkanMetinler& metinler) {
    QSet<QString> aranan;
    for (const QString& m : metinler.metinler) aranan.unite(yapımDizeleri(m));
    if ((aranan.isEmpty() && !metinler.tümü) || !QFile::exists(shell::yazVeriTabanıYolu())) return true;

    // The program's connection when the writing window holds it, else one for now.
    const bool açıktı = yazBağlantısı().isOpen();
    if (!açıktı && !YazVeriTabanıAç(nullptr, false)) return false;
    db::Database& yaz = yazBağlantısı();
    struct Kapat {
        bool açıktı;
        ~Kapat() {
            if (!açıktı) YazVeriTabanıKapat();
        }
    } kapat{açıktı};

    // Only the lines sought that the verse file holds need a look at the library.
    if (!metinler.tümü) {
        QSet<QString> tutulan;
        db::Query q = yaz.query(QStringLiteral("SELECT YazDize FROM tblYaz"));
        while (q.next())
            if (const QString d = q.text(0); aranan.contains(d)) tutulan.insert(d);
        if (q.failed()) return false;
        aranan = std::move(tutulan);
        if (aranan.isEmpty()) return true;
    }
    // Lines a plain poem of the library still shows are no trace of these:
    // those among the ones sought (anywhere in a poem's text), or every line
    // of the plain poems when any may be gone.
    QSet<QString> kalan;
    {
        db::Query q = şiirDb.query(QStringLiteral("SELECT Şiir1 FROM tblŞiir"));
        while (q.next()) {
            const QString m = q.text(0);
            if (library::şifreliMetin(m)) continue;
            if (metinler.tümü) kalan.unite(yapımDizeleri(m));
            else
                for (const QString& d : std::as_const(aranan))
                    if (m.contains(d)) kalan.insert(d);
        }
        if (q.failed()) return false;
    }
    std::vector<qint64> silinecek;
    {
        db::Query q = yaz.query(QStringLiteral("SELECT rowid, YazDize FROM tblYaz"));
        while (q.next()) {
            const QString d = q.text(1);
            if ((metinler.tümü || aranan.contains(d)) && !kalan.contains(d)) silinecek.push_back(q.integer(0));
        }
        if (q.failed()) return false;
    }
    if (silinecek.empty()) return true;

    // Deleted content is overwritten, so the file keeps no copy of it.
    if (!yaz.exec(QStringLiteral("PRAGMA secure_delete = ON"))) return false;
    db::Transaction iş(yaz);
    db::Query sil = yaz.query(QStringLiteral("DELETE FROM tblYaz WHERE rowid = ?"));
    if (!iş.isActive() || !sil.isValid()) return false;
    for (qint64 r : silinecek)
        if (!sil.run({r})) return false;
    sil = db::Query();
    if (!iş.commit()) return false;
    // The index file is a copy of the table: it goes, and is written anew
    // from the table the next time the verses are read.
    return !QFile::exists(yazDizinYolu()) || QFile::remove(yazDizinYolu());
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
            for (const QString& t : şiirDizeleri(*metin))
                if (!ekleyici.ekle(t)) yazıldı = false;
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
