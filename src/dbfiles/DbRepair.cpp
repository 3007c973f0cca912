// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfiles/DbRepair.h"

#include "biography/BiographyDatabase.h"
#include "db/Database.h"
#include "dbfiles/FileCopy.h"
#include "library/PoemDatabase.h"
#include "library/PoemSearchIndex.h"
#include "shell/DataPaths.h"
#include "writing/VerseIndexFile.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <limits>

namespace velnora::dbfiles {

namespace {

constexpr qint64 kİlerlemeAdımı = 500;

// Wraps a name in double quotes for use as an SQL identifier, doubling any quote inside it: a"b
// becomes "a""b". Every table and column name put into the SQL text below goes through here.
QString tırnakla(const QString& ad) {
    QString s = ad;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// One row of sqlite_master: its type, name, table name and CREATE text.
struct ŞemaÖğesi {
    QString tür, ad, tablo, sql;
};

// What the program derives from the rows and keeps in the same file: the
// poem file's search index (its tables and triggers) and the verse file's
// stamp (its table and triggers). Never copied: türetilmişleriKur() makes
// them anew from the copied rows.
bool türetilmiş(const ŞemaÖğesi& ö) {
    // Both the object's own name and its table's name are tested, so an index or trigger that
    // belongs to a derived table is left out as well.
    for (const QString& ad : {ö.ad, ö.tablo})
        if (ad.startsWith(u"tblŞiirAra") || ad == u"tblYazDamga" || ad.startsWith(u"trYaz")) return true;
    return false;
}

// The file's own CREATE statements, derived ones left out: tables first,
// then indexes, triggers, views.
QList<ŞemaÖğesi> şemayıOku(db::Database& vt, bool* okundu) {
    // Kept in two lists so that every table comes before the indexes, triggers and views that need
    // it.
    QList<ŞemaÖğesi> tablolar, diğerleri;
    // NOT LIKE with ESCAPE '!' makes the underscore literal (in LIKE it matches any character), so
    // only the engine's own sqlite_ objects are dropped; objects with no CREATE text are skipped
    // too.
    db::Query q = vt.query(QStringLiteral(
        "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
    while (q.next()) {
        ŞemaÖğesi ö{q.text(0), q.text(1), q.text(2), q.text(3)};
        if (türetilmiş(ö)) continue;
        (ö.tür == QLatin1String("table") ? tablolar : diğerleri).append(ö);
    }
    // An empty list alone cannot tell a failed read from a file with no tables; okundu is what
    // tells them apart.
    if (okundu) *okundu = q.isValid() && !q.failed();
    return tablolar + diğerleri;
}

// False for a WITHOUT ROWID table, which has no rowid to order or resume by.
bool satırNumarasıVar(db::Database& vt, const QString& tablo) {
    // LIMIT 0 reads no rows: the statement only has to be accepted, and it is refused when the
    // table has no rowid.
    return vt.query(QStringLiteral("SELECT rowid FROM ") + tırnakla(tablo) + QStringLiteral(" LIMIT 0")).isValid();
}

// tamsayıAnahtar is set only for the sole INTEGER primary key column, which holds the row's key
// itself.
struct Sütun {
    QString ad;
    bool tamsayıAnahtar = false;
};

QList<Sütun> sütunlar(db::Database& vt, const QString& tablo) {
    QList<Sütun> s;
    int anahtarSayısı = 0;
    db::Query q = vt.query(QStringLiteral("PRAGMA table_info(") + tırnakla(tablo) + QLatin1Char(')'));
    while (q.next()) {
        // Column 5 of table_info is the column's place in the primary key, 0 when it is not part
        // of it; column 2 is its declared type.
        const bool anahtar = q.integer(5) > 0;
        anahtarSayısı += anahtar;
        s.append({q.text(1), anahtar && q.text(2).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0});
    }
    // With a composite key no column is the row's key. For example, PRIMARY KEY(a, b) with an
    // INTEGER column a counts 2, so a's flag is cleared again.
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
    // OR IGNORE skips a row that breaks a constraint instead of failing the copy. sırayaKoy
    // catches such skipped rows afterwards by comparing row counts.
    db::Query yaz = hedef.query(QStringLiteral("INSERT OR IGNORE INTO ") + tırnakla(tablo) + QLatin1Char('(') +
                                tırnaklı.join(QLatin1Char(',')) + QStringLiteral(") VALUES(") +
                                yerler.join(QLatin1Char(',')) + QLatin1Char(')'));
    db::Query oku = kaynak.query(seçim);
    if (!yaz.isValid() || !oku.isValid()) return false;
    // When sonAnahtar is given, the SELECT starts with rowid. Column 0 is then only recorded, not
    // inserted.
    const int ilk = sonAnahtar ? 1 : 0;   // a leading rowid column is not written
    QVariantList değerler;
    while (oku.next()) {
        // Updated before the row is written, so after a stop *sonAnahtar is the last rowid that
        // could be read.
        if (sonAnahtar) *sonAnahtar = oku.integer(0);
        değerler.clear();
        // Each value is bound as text, and NULL as a null QVariant.
        for (int i = ilk; i < oku.columnCount(); ++i) değerler << (oku.isNull(i) ? QVariant() : QVariant(oku.text(i)));
        if (!yaz.run(değerler)) return false;
        ++*kopyalanan;
        // The callback is asked every kİlerlemeAdımı rows written (at 500, 1000, …); a false
        // answer stops the copy.
        if (ilerleme && *kopyalanan % kİlerlemeAdımı == 0 && !ilerleme(*kopyalanan)) return false;
    }
    // The loop also ends when a read fails. Only a loop that reached the real end of the rows
    // gives true.
    return !oku.failed();
}

// With anahtarsız set, the integer key column is left out, so the new file gives each row a fresh
// key in the order it is inserted.
QStringList adları(const QList<Sütun>& s, bool anahtarsız) {
    QStringList a;
    for (const Sütun& c : s)
        if (!(anahtarsız && c.tamsayıAnahtar)) a << c.ad;
    return a;
}

// ekBaş goes in front of the column list and son after the table name. For example, {a, b}, t and
// "rowid," give SELECT rowid,"a","b" FROM "t".
QString seçimCümlesi(const QStringList& adlar, const QString& tablo, const QString& ekBaş = {}, const QString& son = {}) {
    QStringList t;
    for (const QString& a : adlar) t << tırnakla(a);
    return QStringLiteral("SELECT ") + ekBaş + t.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tırnakla(tablo) + son;
}

// A new, empty, private database file opened on `vt`. An empty file is not
// a database (open() refuses it), so the engine writes its first page here.
bool boşDosyaAç(const QString& yol, db::Database& vt) {
    QFile f(yol);
    // NewOnly refuses a file that already exists, so nothing is ever overwritten here.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    f.close();
    QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* h = nullptr;
    const bool yazıldı = sqlite3_open_v2(yol.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                         sqlite3_exec(h, "PRAGMA user_version = 0", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(h);
    return yazıldı && vt.open(yol);
}

// Creates the tables (or everything else) of `şema`; the first failure is
// reported in *neden.
bool şemaNesneleriniKur(db::Database& hedef, const QList<ŞemaÖğesi>& şema, bool tablolar, QString* neden) {
    for (const ŞemaÖğesi& ö : şema) {
        // Skips an object of the other group, or one whose CREATE succeeded. The first CREATE that
        // fails stops the loop with its reason.
        if ((ö.tür == QLatin1String("table")) != tablolar || hedef.exec(ö.sql)) continue;
        *neden = QStringLiteral("\"%1\" yeni dosyada kurulamadı (%2).").arg(ö.ad, hedef.hataMetni());
        return false;
    }
    return true;
}

bool tabloVar(db::Database& vt, const QString& tablo) {
    // count(*) comes back as text, so a table that exists gives exactly "1".
    return vt.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {tablo}) ==
           QLatin1String("1");
}

// The derived tables of the new file, made by the program's own code from
// the rows copied (the connection must be outside a transaction).
bool türetilmişleriKur(db::Database& vt, QString* neden) {
    // Each derived part is built only when its source table exists, so a file holding neither
    // table passes unchanged.
    if (tabloVar(vt, QStringLiteral("tblŞiir")) && !library::aramaDiziniHazırla(vt)) {
        *neden = QStringLiteral("Şiirlerin arama dizini yeni dosyada kurulamadı (%1).").arg(vt.hataMetni());
        return false;
    }
    if (tabloVar(vt, QStringLiteral("tblYaz")) && !writing::yazDamgasınıKur(vt)) {
        *neden = QStringLiteral("Dizelerin damgası yeni dosyada kurulamadı (%1).").arg(vt.hataMetni());
        return false;
    }
    return true;
}

// What can still be read of a damaged file, into a new file at `yol`: each
// table from its start up to the damage, then from its end back to it (a
// table without rowid: from its start only). False, with the reason, when
// the new file could not be completed.
bool kurtar(db::Database& kaynak, const QString& yol, qint64* toplam, QString* neden) {
    *toplam = 0;
    // kurtar passes no okundu flag: an empty schema, whether unreadable or truly empty, is treated
    // as nothing to save.
    const QList<ŞemaÖğesi> şema = şemayıOku(kaynak, nullptr);
    if (şema.isEmpty()) {
        *neden = QStringLiteral("Dosyanın tabloları okunamadı.");
        return false;
    }
    db::Database hedef;
    // All tables, rows and other objects go into the new file inside one transaction, committed
    // only at the end.
    if (!boşDosyaAç(yol, hedef) || !hedef.begin()) {
        *neden = QStringLiteral("Yeni dosya yazılamadı (%1).").arg(hedef.hataMetni());
        return false;
    }
    if (!şemaNesneleriniKur(hedef, şema, true, neden)) return false;
    for (const ŞemaÖğesi& ö : şema) {
        if (ö.tür != QLatin1String("table")) continue;
        // Keys are kept here (anahtarsız false), so salvaged rows keep the rowids they had.
        const QStringList adlar = adları(sütunlar(kaynak, ö.ad), false);
        if (adlar.isEmpty()) continue;
        if (!satırNumarasıVar(kaynak, ö.ad)) {
            // Without rowid there is nothing to resume from, so a single forward pass copies up to
            // the damage. Its result is ignored, because a stop there is expected.
            satırlarıKopyala(kaynak, hedef, ö.ad, adlar, seçimCümlesi(adlar, ö.ad), {}, toplam);
            continue;
        }
        // Starting at the smallest qint64 means that, if the first pass reads nothing, the second
        // pass's WHERE rowid > son covers the whole table.
        qint64 son = std::numeric_limits<qint64>::min();
        satırlarıKopyala(kaynak, hedef, ö.ad, adlar, seçimCümlesi(adlar, ö.ad, QStringLiteral("rowid,")), {}, toplam, &son);
        // A second pass, from the highest rowid down to son. For example, with rows 1..1000 and
        // damage at 401, the first pass copies 1..400 (son = 400) and this pass copies 1000
        // downwards until it too meets damage. When the first pass read everything, this one finds
        // no rows.
        satırlarıKopyala(kaynak, hedef, ö.ad, adlar,
                         seçimCümlesi(adlar, ö.ad, QStringLiteral("rowid,"),
                                      QStringLiteral(" WHERE rowid > %1 ORDER BY rowid DESC").arg(son)),
                         {}, toplam, &son);
    }
    // Indexes, triggers and views are created after the rows, still inside the transaction.
    if (!şemaNesneleriniKur(hedef, şema, false, neden)) return false;
    if (!hedef.commit()) {
        *neden = QStringLiteral("Yeni dosya tamamlanamadı (%1).").arg(hedef.hataMetni());
        return false;
    }
    // The derived tables are built only after commit, since türetilmişleriKur needs a connection
    // outside a transaction.
    return türetilmişleriKur(hedef, neden);
}

Sonuç hata(const QString& metin) { return {Durum::Hata, QStringLiteral("Hata"), metin, {}}; }

// Short form for messages: "Yedek/" plus the file name.
QString yedekKlasörAdı(const QString& yol) { return QStringLiteral("Yedek/") + QFileInfo(yol).fileName(); }

}  // namespace

// The engine takes a file too short for its header for an empty database
// (and would write one over it): a database file begins with its mark.
bool veritabanıİmiVar(const QString& yol) {
    QFile f(yol);
    // The first 16 bytes must be the text "SQLite format 3" and its terminating zero byte. A
    // shorter file reads fewer bytes and so never matches.
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3", 16);
}

std::optional<Beklenen> beklenenTablo(const QString& ad) {
    // Matched by prefix, so a backup such as "ŞiirŞiir-2009-03-05-14-7.mdb" is expected to hold
    // the same table as the file it came from.
    if (ad.startsWith(u"ŞiirŞiir")) return Beklenen{QStringLiteral("tblŞiir"), library::şiirSütunları()};
    if (ad.startsWith(u"ŞairŞiir")) return Beklenen{QStringLiteral("tblŞair"), biography::şairSütunları()};
    if (ad.startsWith(u"YazYaz")) return Beklenen{QStringLiteral("tblYaz"), {QStringLiteral("YazDize")}};
    return std::nullopt;
}

QString Denetim::açıklama(const QString& ad) const {
    // Açılamadı, and any value the switch does not return for, ends at the last return.
    switch (hal) {
    case Hal::Sorunsuz:
        return ad + QStringLiteral(" dosyası sağlam.");
    case Hal::Hasarlı:
        return ad + QStringLiteral(" dosyası hasarlı!");
    case Hal::TabloYok:
        return ad + QStringLiteral(" dosyasında beklenen ") + tablo + QStringLiteral(" tablosu ya da sütunları yok.");
    case Hal::VeritabanıDeğil:
        return ad + QStringLiteral(" bir veritabanı dosyası değil.");
    case Hal::Açılamadı:
        break;
    }
    return ad + QStringLiteral(" dosyası açılamadı: bir veritabanı dosyası değil ya da ağır hasarlı.");
}

Denetim bütünlüğüDenetle(const QString& yol, const std::optional<Beklenen>& beklenen,
                         const shell::İlerlemeBildirimi& ilerleme) {
    Denetim d;
    const QFileInfo fi(yol);
    // A missing file, or a regular file that cannot be read, gives the default Açılamadı with no
    // findings.
    if (!fi.exists() || (fi.isFile() && !fi.isReadable())) return d;
    // A path that is not a regular file is never opened or read.
    if (!fi.isFile() || !veritabanıİmiVar(yol)) {
        d.hal = Denetim::Hal::VeritabanıDeğil;
        d.sorunlar << (fi.isFile() ? QStringLiteral("no database header") : QStringLiteral("not a regular file"));
        return d;
    }
    db::Database vt;
    // An open failure counts as VeritabanıDeğil or Hasarlı only when the engine reports exactly
    // that; otherwise the result stays Açılamadı.
    if (!vt.open(yol)) {
        d.sorunlar << vt.lastError();
        if (vt.sorun() == db::Sorun::VeritabanıDeğil) d.hal = Denetim::Hal::VeritabanıDeğil;
        else if (vt.sorun() == db::Sorun::Bozuk) d.hal = Denetim::Hal::Hasarlı;
        return d;
    }
    shell::İlerlemeSayacı sayaç(ilerleme, fi.fileName() + QStringLiteral(" denetleniyor"), shell::Birim::Adım, 0, 0, 1, 1);
    // The engine's heartbeat is attached only when there is a watcher. Each beat advances the step
    // counter, since the check reports no measure of its own.
    const db::MotorNabzı motorNabzı(vt, ilerleme ? std::function<void()>([&sayaç] { sayaç.ilerle(); }) : nullptr);
    // At most 10 findings are returned. A sound file yields the single line "ok"; lines starting
    // with "***" are skipped.
    db::Query q = vt.query(QStringLiteral("PRAGMA integrity_check(10)"));
    while (q.next())
        for (const QString& satır : q.text(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!satır.startsWith(QLatin1String("***"))) d.sorunlar << satır;
    if (!q.isValid() || q.failed()) d.sorunlar << vt.lastError();
    sayaç.bitir();
    // Sound only when the findings are exactly {"ok"}. A failed query adds the engine's error
    // above, so it can never pass.
    const bool sağlam = d.sorunlar == QStringList{QStringLiteral("ok")};
    d.hal = sağlam ? Denetim::Hal::Sorunsuz : Denetim::Hal::Hasarlı;
    if (!sağlam) return d;
    d.sorunlar.clear();
    if (beklenen) {
        q = vt.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {beklenen->tablo});
        QStringList var;
        while (q.next()) var << q.text(0);
        bool tam = !q.failed() && !var.isEmpty();
        for (const QString& s : beklenen->sütunlar) tam = tam && var.contains(s);
        if (!tam) {
            d.hal = Denetim::Hal::TabloYok;
            d.tablo = beklenen->tablo;
        }
    }
    return d;
}

bool vtKopyala(const QString& kaynak, const QString& hedef, const std::optional<Beklenen>& beklenen, QString* neden) {
    const QFileInfo fi(kaynak);
    const auto başarısız = [&](const QString& m) {
        if (neden) *neden = m;
        return false;
    };
    // A name that exists but is not a database file gets the VeritabanıDeğil sentence; one that
    // does not exist gets "Dosya bulunamadı".
    if (!fi.isFile() || !veritabanıİmiVar(kaynak)) {
        Denetim d;
        d.hal = fi.exists() ? Denetim::Hal::VeritabanıDeğil : Denetim::Hal::Açılamadı;
        return başarısız(fi.exists() ? d.açıklama(fi.fileName()) : QStringLiteral("Dosya bulunamadı: ") + fi.fileName());
    }
    db::Database k;
    if (!k.open(kaynak)) {
        // A busy file is reported as busy rather than as damage or as not being a database.
        if (k.sorun() == db::Sorun::Meşgul) return başarısız(fi.fileName() + QStringLiteral(": ") + db::sorunMetni(k.sorun()));
        Denetim d;
        d.hal = k.sorun() == db::Sorun::VeritabanıDeğil ? Denetim::Hal::VeritabanıDeğil
                : k.sorun() == db::Sorun::Bozuk          ? Denetim::Hal::Hasarlı
                                                         : Denetim::Hal::Açılamadı;
        return başarısız(d.açıklama(fi.fileName()));
    }
    // The copy is of one moment: a read transaction, taken as soon as a
    // writer lets go (the connection waits for it), keeps writers out until
    // the copy is whole.
    const auto okumaBaşlat = [&k] {
        if (!k.exec(QStringLiteral("BEGIN"))) return false;
        // BEGIN alone takes no lock. This first read is what starts the read transaction that
        // keeps writers out.
        db::Query q = k.query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return q.next();
    };
    if (!okumaBaşlat()) return başarısız(fi.fileName() + QStringLiteral(": ") + db::sorunMetni(k.sorun()));

    const QString geçici = geçiciAd(hedef);
    const auto geçiciyiSil = [&] {
        shell::geçiciyiSil(geçici);
    };
    // Starts as SQLITE_CANTOPEN, so failing to create the temporary file is reported as a write
    // failure.
    int rc = SQLITE_CANTOPEN;
    {
        QFile f(geçici);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.close();
            QFile::setPermissions(geçici, QFile::ReadOwner | QFile::WriteOwner);
            sqlite3* h = nullptr;
            rc = sqlite3_open_v2(geçici.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_backup* b = sqlite3_backup_init(h, "main", k.handle(), "main");
                if (!b) {
                    rc = sqlite3_extended_errcode(h);
                } else {
                    // A step of -1 copies every page at once. The step's own error wins unless it
                    // reached SQLITE_DONE, in which case finish's result decides.
                    rc = sqlite3_backup_step(b, -1);
                    const int bitiş = sqlite3_backup_finish(b);
                    rc = rc == SQLITE_DONE ? bitiş : rc;
                }
            }
            sqlite3_close(h);
        }
    }
    // The read transaction is ended on every path, before the copy is checked, so writers are held
    // up only for the copy itself.
    k.exec(QStringLiteral("COMMIT"));
    k.close();
    if (rc != SQLITE_OK) {
        geçiciyiSil();
        return başarısız(QStringLiteral("Kopya yazılamadı: ") + db::sorunMetni(db::sorunTürü(rc)));
    }
    // The temporary copy is checked, not the source, and it reaches hedef through yerineKoy only
    // when sound; otherwise it is deleted and hedef is untouched.
    const Denetim d = bütünlüğüDenetle(geçici, beklenen);
    if (d.hal != Denetim::Hal::Sorunsuz) {
        geçiciyiSil();
        return başarısız(d.açıklama(fi.fileName()) + QStringLiteral(" Kopyası yazılmadı.") +
                         (d.hal == Denetim::Hal::Hasarlı
                              ? QStringLiteral(" Okunabilen kayıtlar için \".mdb / Onar\" ile onarılmış bir kopyasını alın.")
                              : QString()));
    }
    QString sebep;
    if (!yerineKoy(geçici, hedef, &sebep)) return başarısız(sebep);
    return true;
}

namespace {

// The watcher of a work of two stages hears this one as stage `aşama`.
shell::İlerlemeBildirimi aşamaOlarak(const shell::İlerlemeBildirimi& ilerleme, int aşama, int aşamaSayısı) {
    // With no watcher the result is empty. The callable holds ilerleme by reference, so it must
    // not outlive it.
    if (!ilerleme) return {};
    return [&ilerleme, aşama, aşamaSayısı](shell::İlerlemeAdımı a) {
        a.aşama = aşama;
        a.aşamaSayısı = aşamaSayısı;
        ilerleme(a);
    };
}

// About the bytes a compacted copy of the open file takes: its pages in use.
qint64 kullanılanBayt(db::Database& vt) {
    auto değer = [&vt](const char* pragma) {
        db::Query q = vt.query(QStringLiteral("PRAGMA ") + QLatin1String(pragma));
        return q.next() ? q.integer(0) : 0;
    };
    // Pages in use times the page size. For example, 1000 pages with 200 free at 4096 bytes each
    // gives 3,276,800. qMax keeps the result from going negative.
    return qMax<qint64>(0, değer("page_count") - değer("freelist_count")) * değer("page_size");
}

}  // namespace

Sonuç sıkıştır(const QString& ad, const QDateTime& zaman, const shell::İlerlemeBildirimi& ilerleme) {
    if (QString e = adHatası(ad); !e.isEmpty()) return {Durum::Uyarı, QStringLiteral("Uyarı"), e, {}};
    yarımKalanlarıTemizle();
    const QString kaynak = klasörYolu(Klasör::Veri) + ad;
    const QString temel = ad.endsWith(QLatin1String(".mdb")) ? ad.chopped(4) : ad;
    // For example, ŞiirŞiir.mdb at 14:07 on 2009-03-05 gives
    // Veri/Yedek/ŞiirŞiir-ONARILDI-2009-03-05-14-7.mdb.
    const QString hedef = klasörYolu(Klasör::Yedek) + temel + QStringLiteral("-ONARILDI") + tarihEki(zaman) +
                          QStringLiteral(".mdb");
    if (!QFileInfo(kaynak).isFile()) return hata(QStringLiteral("Hata: Dosya bulunamadı: ") + ad);
    if (!shell::özelKlasörHazırla(klasörYolu(Klasör::Yedek)))
        return hata(QStringLiteral("Hata: Yedek klasörü oluşturulamadı."));
    // An existing copy of the same name is an error; it is never replaced.
    if (QFileInfo::exists(hedef))
        return hata(QStringLiteral("Hata: Yedek klasöründe aynı isimde bir dosya var: ") + QFileInfo(hedef).fileName());

    const Denetim d = bütünlüğüDenetle(kaynak, std::nullopt, aşamaOlarak(ilerleme, 0, 2));
    // Only a sound or a damaged file goes on. With no expected table, TabloYok cannot occur here.
    if (d.hal != Denetim::Hal::Sorunsuz && d.hal != Denetim::Hal::Hasarlı)
        return hata(QStringLiteral("Hata: ") + d.açıklama(ad));
    db::Database vt;
    if (!vt.open(kaynak)) return hata(QStringLiteral("Hata: ") + vt.hataMetni());
    const QString geçici = geçiciAd(hedef);
    QString neden;
    // The copy's progress is the size it has reached.
    shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("Sıkıştırılıyor"), shell::Birim::Bayt, 0, 1, 2, 1);
    // The estimate is used only when someone is watching.
    if (ilerleme) sayaç.tahminiToplam(kullanılanBayt(vt));
    // Reports how much the temporary file has grown since the last report.
    const std::function<void()> nabız = [&] { sayaç.ilerle(QFileInfo(geçici).size() - sayaç.yapılan()); };
    bool sıkıştı = false;
    {
        // Kept in its own scope, so the heartbeat is detached before the results are handled.
        const db::MotorNabzı motorNabzı(vt, ilerleme ? nabız : nullptr);
        sıkıştı = vt.compactInto(geçici);
    }
    if (sıkıştı) {
        // One last beat, so the counter reaches the final size before it is finished.
        nabız();
        sayaç.bitir();
        QFile::setPermissions(geçici, QFile::ReadOwner | QFile::WriteOwner);
        if (!yerineKoy(geçici, hedef, &neden)) return hata(QStringLiteral("Hata: ") + neden);
        const QString yazılan = QStringLiteral(" Sıkıştırılmış kopyası yazıldı: ") + yedekKlasörAdı(hedef);
        if (d.hal == Denetim::Hal::Sorunsuz) return {Durum::Tamam, QStringLiteral("Velnora"), d.açıklama(ad) + yazılan, hedef};
        // The engine could copy the damaged file, so the copy is written, but with an Uyarı.
        return {Durum::Uyarı, QStringLiteral("Uyarı"), d.açıklama(ad) + yazılan, hedef};
    }
    QFile::remove(geçici);
    // A sound file that failed to compact is a plain error. Only a damaged file goes on to
    // salvage.
    if (d.hal == Denetim::Hal::Sorunsuz) return hata(QStringLiteral("Hata: ") + vt.hataMetni());

    // Damaged beyond what the engine copies by itself: save what reads.
    qint64 satır = 0;
    const bool yazıldı = kurtar(vt, geçici, &satır, &neden);
    // Whether kurtar or the move failed, the temporary file is removed.
    if (!yazıldı || !yerineKoy(geçici, hedef, &neden)) {
        shell::geçiciyiSil(geçici);
        return hata(QStringLiteral("Hata: ") + d.açıklama(ad) + QStringLiteral(" Kurtarılabilen bir şey yazılamadı: ") + neden);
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

    yarımKalanlarıTemizle();
    const Denetim d = bütünlüğüDenetle(kaynakYolu);
    // Only a sound file is reordered; a damaged one is sent to "Onar".
    if (d.hal != Denetim::Hal::Sorunsuz)
        return hata(başarısız + d.açıklama(ad) + QStringLiteral(" Önce \".mdb / Onar\" ile onarılmış bir kopyasını alın."));

    db::Database kaynak;
    if (!kaynak.open(kaynakYolu)) return hata(başarısız + kaynak.hataMetni());
    bool okundu = false;
    const QList<ŞemaÖğesi> şema = şemayıOku(kaynak, &okundu);
    bool tabloVar = false;
    // The ordered table must be among the tables read from the schema.
    for (const ŞemaÖğesi& ö : şema) tabloVar = tabloVar || (ö.tür == QLatin1String("table") && ö.ad == tablo);
    if (!okundu || !tabloVar) return hata(başarısız + tablo + QStringLiteral(" tablosu bulunamadı."));

    const QString geçici = geçiciAd(kaynakYolu);
    qint64 kopyalanan = 0;
    QString neden;
    const auto kur = [&](db::Database& yeni) {
        if (!boşDosyaAç(geçici, yeni) || !yeni.begin()) {
            neden = QStringLiteral("Yeni dosya yazılamadı (%1).").arg(yeni.hataMetni());
            return false;
        }
        if (!şemaNesneleriniKur(yeni, şema, true, &neden)) return false;
        for (const ŞemaÖğesi& ö : şema) {
            if (ö.tür != QLatin1String("table")) continue;
            const bool sıralı = ö.ad == tablo;
            // The ordered table loses its integer key, so its rows get new keys in the sorted
            // order. YazYaz's tblYaz has no ORDER BY columns: it is read in rowid order, and its
            // keys are renumbered without gaps.
            const QStringList adlar = adları(sütunlar(kaynak, ö.ad), sıralı);
            QString son;
            if (sıralı && !kural->sütunlar.isEmpty()) {
                QStringList s;
                for (const QString& c : kural->sütunlar) s << tırnakla(c) + QStringLiteral(" COLLATE TRNOCASE");
                // rowid comes last, so rows with equal sort columns keep their old order.
                son = QStringLiteral(" ORDER BY ") + s.join(QLatin1Char(',')) + QStringLiteral(", rowid");
            } else if (satırNumarasıVar(kaynak, ö.ad)) {
                son = QStringLiteral(" ORDER BY rowid");
            }
            if (!satırlarıKopyala(kaynak, yeni, ö.ad, adlar, seçimCümlesi(adlar, ö.ad, {}, son), ilerleme, &kopyalanan)) {
                neden = QStringLiteral("%1 tablosu kopyalanamadı (%2).")
                            .arg(ö.ad, (yeni.sorun() != db::Sorun::Yok ? yeni : kaynak).hataMetni());
                return false;
            }
            // Every row must have arrived (none skipped by a constraint).
            const QString say = QStringLiteral("SELECT 1 FROM ") + tırnakla(ö.ad);
            // Catches rows that INSERT OR IGNORE skipped, which the copy itself does not report as
            // a failure.
            if (kaynak.count(say) != yeni.count(say)) {
                neden = QStringLiteral("%1 tablosunun bütün kayıtları aktarılamadı.").arg(ö.ad);
                return false;
            }
        }
        if (!şemaNesneleriniKur(yeni, şema, false, &neden)) return false;
        if (!yeni.commit()) {
            neden = QStringLiteral("yazılamadı (%1).").arg(yeni.hataMetni());
            return false;
        }
        return türetilmişleriKur(yeni, &neden);
    };
    bool tamam = false;
    {
        db::Database yeni;
        tamam = kur(yeni);
        // The new file is closed, and the source after it, before the temporary file is moved or
        // the old file is copied.
        yeni.close();
    }
    kaynak.close();
    if (!tamam) {
        shell::geçiciyiSil(geçici);
        return hata(başarısız + QStringLiteral("Yeni dosya tamamlanamadı: ") + neden);
    }

    // The old file is kept under the first free "YedekNNNNx" name.
    QString kenar;
    for (int n = 1; n <= 9999 && kenar.isEmpty(); ++n) {
        // For example, the first free name among Yedek0001xŞiirŞiir.mdb … Yedek9999xŞiirŞiir.mdb.
        const QString aday = klasörYolu(Klasör::Veri) + QStringLiteral("Yedek%1x").arg(n, 4, 10, QLatin1Char('0')) + ad;
        if (!QFileInfo::exists(aday)) kenar = aday;
    }
    // The old file is copied aside, not moved, so it stays in place until yerineKoy replaces it.
    // With all 9999 names taken, the work stops and the temporary file is removed.
    if (kenar.isEmpty() || !dosyayıKopyala(kaynakYolu, kenar, &neden)) {
        QFile::remove(geçici);
        return hata(başarısız + QStringLiteral("Eski dosya kenara konulamadı. ") + neden);
    }
    // When the replacement fails, the copy set aside is removed and the old file stays as it was.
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
