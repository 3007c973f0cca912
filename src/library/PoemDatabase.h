// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The poem library: the table tblŞiir in Veri/ŞiirŞiir.mdb, one poem record,
// and the store operations the windows, the search, the writing builds and
// velnora-cli call. No widgets here: the main window wraps these with its own
// steps (lists, labels, focus).
//
// Reads that fail give empty results silently. Every write returns whether
// it happened, so that the caller can tell the user ("Hata") and keep what
// was typed.
//
// Adding operations: the list statements, the poem commands (score, read
// count, delete, rename) and the exports belong with their own features. Put
// them in their own .cpp files of src/library/ as free functions taking a
// ŞiirVeriTabanı& (its db() gives the open connection), declared in their
// own headers; keep this class to opening, closing and single-poem records.

#include "db/Database.h"
#include "library/PoemSearchIndex.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velnora::library {

// The table exactly as the file format defines it (Jet types; the engine
// translates them to its own).
inline constexpr const char* kŞiirTablosuDdl =
    "CREATE TABLE tblŞiir (ŞiirSayıNo AUTOINCREMENT PRIMARY KEY, ŞairinAdı TEXT(55) ,ŞiirinAdı TEXT(255), "
    "ŞiirinÇevireni TEXT(55), Şiir1 MEMO, Şiir2 MEMO, Şiir3 MEMO, ŞiirinKonusu TEXT(255), ŞiirTarih TEXT(55), "
    "ŞiirPuan TEXT(10), ŞiirGrup TEXT(55), ŞiirTür TEXT(55), ŞiirOkunma TEXT(10), ŞiirKitap TEXT(255), "
    "ŞiirKayıtTarih DATE, ŞiirOkunmaTarih DATE);";

// The sixteen columns of tblŞiir, in table order. Also the only column names
// that may ever appear in a statement built from user choices.
const QStringList& şiirSütunları();
bool şiirSütunuMu(const QString& ad);

// The placeholder stored for an optional field left empty.
inline const QString kBoşAlan = QStringLiteral("*");
// A page holding only the placeholder counts as absent.
inline bool boşSayfa(const QString& s) { return s.isEmpty() || s == kBoşAlan; }

// Today in the Turkish short date form "GG.AA.YYYY", as the date columns hold it.
QString bugününTarihi();

// One row of tblŞiir, every field as text.
struct Şiir {
    QString ŞiirSayıNo;
    QString ŞairinAdı;
    QString ŞiirinAdı;
    QString ŞiirinÇevireni;
    QString Şiir1;           // the poem text (ends with "<e" when enciphered)
    QString Şiir2;           // note page
    QString Şiir3;           // critique page
    QString ŞiirinKonusu;
    QString ŞiirTarih;
    QString ŞiirPuan;
    QString ŞiirGrup;
    QString ŞiirTür;
    QString ŞiirOkunma;      // read count as decimal text
    QString ŞiirKitap;
    QString ŞiirKayıtTarih;  // GG.AA.YYYY of the last save
    QString ŞiirOkunmaTarih; // GG.AA.YYYY of the last read-count change

    // Field by column name (one of şiirSütunları()); nullptr for any other name.
    QString* alan(const QString& sütun);
    const QString* alan(const QString& sütun) const;
    // The fields in table order, and back.
    QStringList değerler() const;
    static Şiir değerlerden(const QStringList& değerler);
    // Reads the current row of a SELECT * (or any subset of the columns).
    static Şiir satırdan(const db::Query& q);

    // Poet, title and poem text are required; everything else may be empty.
    bool gerekliAlanlarDolu() const;
    // Empty optional fields become "*" (poet, title, text and the bookkeeping
    // fields are left alone).
    void boşAlanlarıDoldur();
};

// Poem texts gone from the library (locked or deleted), for the data made
// from them outside the poem file.
struct KalkanMetinler {
    QStringList metinler;   // their plain texts (Şiir1)
    bool tümü = false;      // too many to hand over one by one: any text may be gone
    static constexpr qsizetype kSınır = 10000;
    void ekle(const QString& metin) {
        if (tümü) return;
        if (metinler.size() < kSınır) {
            metinler << metin;
            return;
        }
        tümü = true;
        metinler.clear();
    }
    bool boş() const { return metinler.isEmpty() && !tümü; }
};

// The poem store: the one connection to the poem file and its open flag.
class ŞiirVeriTabanı {
public:
    // Defaults to Veri/ŞiirŞiir.mdb under the data folder.
    explicit ŞiirVeriTabanı(QString yol = {});

    const QString& yol() const { return yol_; }
    db::Database& db() { return db_; }
    bool ŞiirVTAçık() const { return db_.isOpen(); }

    // Creates the file with an empty tblŞiir, deleting any old file first.
    static bool ŞiirVeriTabanıOluştur(const QString& yol);
    bool ŞiirVeriTabanıOluştur() { return ŞiirVeriTabanıOluştur(yol_); }

    enum class AçmaSonucu { Açıldı, Oluşturuldu, Başarısız };
    // Opens the file, creating it when missing. A failed creation is retried
    // until VTOluşturmaDenemesi reaches 3 (two creations), then it gives up.
    // The attempt counter is 0 again afterwards.
    // An existing file is checked first (PRAGMA quick_check, tblŞiir with
    // its columns); one that fails is Başarısız, left untouched (never
    // replaced by a new file), and okunamıyor() tells it apart. A file made
    // by an earlier version (columns declaring TRNOCASE) is rewritten once,
    // a copy kept in Veri/Yedek/.
    AçmaSonucu ŞiirVeriTabanıAç();
    // Opens an existing file read-only after the same check: nothing is
    // created, migrated or indexed (velnora-cli stats and search).
    bool okumakİçinAç();

    // Why the last opening failed; Sorun::Yok after a success.
    db::Sorun açmaSorunu() const { return sorun_; }
    // The file is there but cannot be read as a poem library (damaged, not a
    // database, no tblŞiir): show no library and offer nothing that would
    // write to it. okunamıyorMesajı() is the Turkish text for the user.
    bool okunamıyor() const { return db::okunamaz(sorun_); }
    QString okunamıyorMesajı() const;
    int VTOluşturmaDenemesi() const { return deneme_; }

    enum class AçKapatSonucu { Kapatıldı, Açıldı, OluşturulupAçıldı, Başarısız };
    // Closes the connection when open; else opens it, creating the file first
    // when missing. Only OluşturulupAçıldı asks the caller to refill its lists
    // (the full opening ran).
    AçKapatSonucu ŞiirVeriTabanıAçKapat();
    void kapat() { db_.close(); }

    // Reads; failures give -1 / empty results.
    qint64 şiirSayısı();                       // every row of tblŞiir
    qint64 şairSayısı();                       // distinct poets
    QStringList şairler();                     // distinct poets, Turkish order
    std::vector<Şiir> şairinŞiirleri(const QString& şair);  // by title
    std::optional<Şiir> şiirYükle(qint64 ŞiirSayıNo);

    // Adds a poem: empty optional fields "*", ŞiirOkunma "0", both dates
    // today; ŞiirSayıNo is given by the engine. Returns the new number, or 0
    // when nothing was written (also when poet, title or text is empty).
    qint64 ekle(const Şiir& ş);
    // Saves the edited fields of poem ş.ŞiirSayıNo and sets ŞiirKayıtTarih to
    // today; the read count and its date stay as they were. False when the
    // poem is not there or the write failed.
    bool güncelle(const Şiir& ş);
    // The same save for an edit that began from the stored row `yüklenen`:
    // written only while the row is still exactly that (its text and so its
    // lock state, its read count, every field), checked and written in one
    // transaction. A row another program changed meanwhile is left as it is
    // (Değişmiş); one deleted meanwhile gives Yok.
    struct Kayıt {
        enum class Sonuç { Kaydedildi, Değişmiş, Yok, Başarısız };
    };
    Kayıt::Sonuç güncelle(const Şiir& ş, const Şiir& yüklenen);
    // Writes the poem text and the note page of an existing poem (after it
    // was enciphered or deciphered). False when the poem is not there or the
    // write failed.
    bool veriRTF2Kaydet(qint64 ŞiirSayıNo, const QString& şiir1, const QString& şiir2);

    // A write that locks or deletes poems. yaz runs in one transaction with
    // the search index's update, so that no word of the old texts stays in
    // the index; after the commit metinlerKalktı hears the old texts (Şiir1)
    // so that copies made from them elsewhere go too. False, with nothing
    // changed, when the write or the index failed. eskiMetinler is read
    // after yaz ran: yaz fills it.
    bool metinleriKaldır(const KalkanMetinler& eskiMetinler, const std::function<bool()>& yaz);
    // Set by the owner of data made from poem texts outside this file (the
    // verse-line file); it removes what came from these texts.
    std::function<void(const KalkanMetinler&)> metinlerKalktı;

    // Bulk adding for imports: one transaction and one prepared statement.
    // Construct, ekle() per poem, bitir() to commit; destroying it without a
    // successful bitir() rolls every row back.
    class TopluEkleme {
    public:
        explicit TopluEkleme(ŞiirVeriTabanı& vt);
        ~TopluEkleme();  // rolls back unless bitir() succeeded
        bool hazır() const { return hazır_; }
        // False on a write failure or an empty required field. With
        // defteriKoru, a read count and dates the poem gives are kept (a
        // library moved whole); empty ones get 0 and today as usual.
        bool ekle(const Şiir& ş, bool defteriKoru = false);
        // The same in two steps, so that a reading thread can find a poem's
        // search words while this one writes: kelimeleriBul() from one
        // thread at a time, for the poems in the order ekle() gets them.
        void kelimeleriBul(const Şiir& ş, DizinKelimeleri& k);
        bool ekle(const Şiir& ş, bool defteriKoru, const DizinKelimeleri& k);
        bool bitir();
        qint64 eklenen() const { return eklenen_; }
        // How many of the rows added are in the file, read back once the
        // transaction ended (committed or not): what a summary may report.
        qint64 kaydedilen();

    private:
        db::Database& db_;
        db::Query komut_;
        std::unique_ptr<DizinEkleyici> dizin_;   // the search index, filled at the end
        DizinKelimeleri kelimeler_;              // scratch for the one-step ekle()
        QString bugün_;
        QString önbellek_;         // the connection's page cache size, restored at the end
        bool şairDizini_ = false;  // the poet index was dropped, to be made again at the end
        qint64 şairDiziniEşiği_ = -1;   // rows added after which it is dropped (-1: not to be)
        void şairDizininiBırak();   // drops it once the rows added reach the threshold
        bool hazır_ = false;
        qint64 eklenen_ = 0;
        qint64 ilkNo_ = 0, sonNo_ = 0;   // the row numbers given (one writer: a contiguous run)
    };

private:
    bool açVeDenetle(bool saltOkunur);
    static bool oluştur(const QString& yol, bool üzerine);

    QString yol_;
    db::Database db_;
    int deneme_ = 0;
    db::Sorun sorun_ = db::Sorun::Yok;
};

}  // namespace velnora::library
