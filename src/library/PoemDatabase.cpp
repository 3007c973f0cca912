// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PoemDatabase.h"

#include "library/PoemSearchIndex.h"

#include "db/Schema.h"
#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"

#include <QDate>
#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <array>
#include <utility>

namespace velnora::library {

namespace {

using Alan = QString Şiir::*;

// Column name → field, in table order.
const std::array<std::pair<const char*, Alan>, 16> kAlanlar{{
    {"ŞiirSayıNo", &Şiir::ŞiirSayıNo},
    {"ŞairinAdı", &Şiir::ŞairinAdı},
    {"ŞiirinAdı", &Şiir::ŞiirinAdı},
    {"ŞiirinÇevireni", &Şiir::ŞiirinÇevireni},
    {"Şiir1", &Şiir::Şiir1},
    {"Şiir2", &Şiir::Şiir2},
    {"Şiir3", &Şiir::Şiir3},
    {"ŞiirinKonusu", &Şiir::ŞiirinKonusu},
    {"ŞiirTarih", &Şiir::ŞiirTarih},
    {"ŞiirPuan", &Şiir::ŞiirPuan},
    {"ŞiirGrup", &Şiir::ŞiirGrup},
    {"ŞiirTür", &Şiir::ŞiirTür},
    {"ŞiirOkunma", &Şiir::ŞiirOkunma},
    {"ŞiirKitap", &Şiir::ŞiirKitap},
    {"ŞiirKayıtTarih", &Şiir::ŞiirKayıtTarih},
    {"ŞiirOkunmaTarih", &Şiir::ŞiirOkunmaTarih},
}};

// The optional fields that an empty value turns into "*".
const std::array<Alan, 9> kİsteğeBağlı{&Şiir::ŞiirKitap, &Şiir::ŞiirGrup,     &Şiir::ŞiirTarih,
                                       &Şiir::ŞiirPuan,  &Şiir::ŞiirinKonusu, &Şiir::ŞiirTür,
                                       &Şiir::Şiir2,     &Şiir::Şiir3,        &Şiir::ŞiirinÇevireni};

// The row count reads this narrow index instead of every poem text. (It is a
// plain index: one declaring TRNOCASE would lock standard tools out.)
const QString kŞairDizini =
    QStringLiteral("CREATE INDEX IF NOT EXISTS idxŞairinAdı ON tblŞiir (ŞairinAdı)");

const QString kEkle = QStringLiteral(
    "INSERT INTO tblŞiir (ŞairinAdı, ŞiirinAdı, ŞiirinÇevireni, Şiir1, Şiir2, Şiir3, ŞiirinKonusu, ŞiirTarih, "
    "ŞiirPuan, ŞiirGrup, ŞiirTür, ŞiirOkunma, ŞiirKitap, ŞiirKayıtTarih, ŞiirOkunmaTarih) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The values of kEkle for a new poem: optional fields filled, read count 0,
// both dates today (unless the poem's own are kept and given).
QVariantList eklemeDeğerleri(Şiir ş, const QString& bugün, bool defteriKoru = false) {
    ş.boşAlanlarıDoldur();
    auto defter = [defteriKoru](const QString& verilen, const QString& yeni) {
        return defteriKoru && !verilen.isEmpty() ? verilen : yeni;
    };
    return {ş.ŞairinAdı, ş.ŞiirinAdı, ş.ŞiirinÇevireni, ş.Şiir1,    ş.Şiir2,
            ş.Şiir3,     ş.ŞiirinKonusu, ş.ŞiirTarih, ş.ŞiirPuan, ş.ŞiirGrup,
            ş.ŞiirTür,   defter(ş.ŞiirOkunma, QStringLiteral("0")), ş.ŞiirKitap,
            defter(ş.ŞiirKayıtTarih, bugün), defter(ş.ŞiirOkunmaTarih, bugün)};
}

}  // namespace

// ---- columns and the record ---------------------------------------------

const QStringList& şiirSütunları() {
    static const QStringList sütunlar = [] {
        QStringList l;
        for (const auto& [ad, alan] : kAlanlar) l << QString::fromUtf8(ad);
        return l;
    }();
    return sütunlar;
}

bool şiirSütunuMu(const QString& ad) { return şiirSütunları().contains(ad); }

QString bugününTarihi() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

QString* Şiir::alan(const QString& sütun) {
    qsizetype i = şiirSütunları().indexOf(sütun);
    return i < 0 ? nullptr : &(this->*kAlanlar[size_t(i)].second);
}

const QString* Şiir::alan(const QString& sütun) const { return const_cast<Şiir*>(this)->alan(sütun); }

QStringList Şiir::değerler() const {
    QStringList l;
    for (const auto& [ad, alan] : kAlanlar) l << this->*alan;
    return l;
}

Şiir Şiir::değerlerden(const QStringList& değerler) {
    Şiir ş;
    for (size_t i = 0; i < kAlanlar.size() && qsizetype(i) < değerler.size(); ++i)
        ş.*kAlanlar[i].second = değerler[qsizetype(i)];
    return ş;
}

Şiir Şiir::satırdan(const db::Query& q) {
    Şiir ş;
    for (int i = 0; i < q.columnCount(); ++i)
        if (QString* a = ş.alan(q.columnName(i))) *a = q.text(i);
    return ş;
}

bool Şiir::gerekliAlanlarDolu() const { return !ŞairinAdı.isEmpty() && !ŞiirinAdı.isEmpty() && !Şiir1.isEmpty(); }

void Şiir::boşAlanlarıDoldur() {
    for (Alan a : kİsteğeBağlı)
        if ((this->*a).isEmpty()) this->*a = kBoşAlan;
}

// ---- opening and closing -------------------------------------------------

ŞiirVeriTabanı::ŞiirVeriTabanı(QString yol)
    : yol_(yol.isEmpty() ? shell::şiirVeriTabanıYolu() : std::move(yol)) {}

bool ŞiirVeriTabanı::ŞiirVeriTabanıOluştur(const QString& yol) { return oluştur(yol, true); }

// Made beside its name and put in place whole. Without üzerine, a file
// another process made meanwhile (a second import started at the same time)
// stays: replacing it would lose what that process is filling it with.
bool ŞiirVeriTabanı::oluştur(const QString& yol, bool üzerine) {
    const QString yeniYol = shell::geçiciAd(yol);
    bool tamam = db::Database::createFile(yeniYol, QString::fromUtf8(kŞiirTablosuDdl));
    if (tamam) {
        db::Database yeni;
        tamam = yeni.open(yeniYol) && yeni.exec(kŞairDizini);
    }
    if (tamam && üzerine) QFile::remove(yol);
#ifdef Q_OS_UNIX
    // QFile::rename checks for the target before it renames: a file another
    // process made in between would be replaced under its open connection,
    // and that process's journal then rolled back into ours. A hard link
    // takes the name only while it is free, in one step.
    tamam = tamam && ::link(QFile::encodeName(yeniYol).constData(), QFile::encodeName(yol).constData()) == 0;
#else
    tamam = tamam && QFile::rename(yeniYol, yol);   // never replaces there
#endif
    QFile::remove(yeniYol);
    return tamam;
}

ŞiirVeriTabanı::AçmaSonucu ŞiirVeriTabanı::ŞiirVeriTabanıAç() {
    bool oluşturuldu = false;
    AçmaSonucu sonuç = AçmaSonucu::Başarısız;
    for (;;) {
        if (!QFile::exists(yol_)) {
            if (++deneme_ == 3) break;
            kapat();
            oluşturuldu = oluştur(yol_, false) || oluşturuldu;
            continue;
        }
        if (açVeDenetle(false)) {
            // A file of an earlier version is made readable by standard tools;
            // should that fail, the file is as it was and still reads here.
            db::özelSıralamayıKaldır(db_, shell::yollar().yedek);
            db_.exec(kŞairDizini);  // files made elsewhere lack it; read-only ones keep working without
            aramaDiziniHazırla(db_);  // likewise: searches scan the table while it is missing or stale
            sonuç = oluşturuldu ? AçmaSonucu::Oluşturuldu : AçmaSonucu::Açıldı;
        }
        break;
    }
    deneme_ = 0;
    return sonuç;
}

ŞiirVeriTabanı::AçKapatSonucu ŞiirVeriTabanı::ŞiirVeriTabanıAçKapat() {
    if (ŞiirVTAçık()) {
        kapat();
        return AçKapatSonucu::Kapatıldı;
    }
    if (!QFile::exists(yol_)) {
        ŞiirVeriTabanıOluştur();
        return ŞiirVeriTabanıAç() == AçmaSonucu::Başarısız ? AçKapatSonucu::Başarısız
                                                           : AçKapatSonucu::OluşturulupAçıldı;
    }
    return açVeDenetle(false) ? AçKapatSonucu::Açıldı : AçKapatSonucu::Başarısız;
}

bool ŞiirVeriTabanı::açVeDenetle(bool saltOkunur) {
    sorun_ = db::Sorun::Yok;
    if (db_.open(yol_, saltOkunur) && db_.sağlamMı(QStringLiteral("tblŞiir"), şiirSütunları())) {
        // What a change removes (a poem locked or deleted, its index words)
        // is overwritten, not left in the file's free space.
        if (!saltOkunur) db_.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        return true;
    }
    sorun_ = db_.sorun() == db::Sorun::Yok ? db::Sorun::Diğer : db_.sorun();
    kapat();
    return false;
}

bool ŞiirVeriTabanı::okumakİçinAç() { return açVeDenetle(true); }

QString ŞiirVeriTabanı::okunamıyorMesajı() const {
    return QStringLiteral("Şiir kitaplığı okunamıyor: %1 (%2). Dosya değiştirilmedi.")
        .arg(yol_, db::sorunMetni(sorun_));
}

// ---- reads -----------------------------------------------------------------

qint64 ŞiirVeriTabanı::şiirSayısı() {
    db::Query q = db_.query(QStringLiteral("SELECT COUNT(*) FROM tblŞiir"));
    return q.next() ? q.integer(0) : -1;
}

qint64 ŞiirVeriTabanı::şairSayısı() {
    db::Query q = db_.query(QStringLiteral("SELECT COUNT(DISTINCT ŞairinAdı COLLATE TRNOCASE) FROM tblŞiir"));
    return q.next() ? q.integer(0) : -1;
}

QStringList ŞiirVeriTabanı::şairler() {
    QStringList l;
    db::Query q = db_.query(QStringLiteral("SELECT DISTINCT ŞairinAdı COLLATE TRNOCASE FROM tblŞiir "
                                           "ORDER BY ŞairinAdı COLLATE TRNOCASE"));
    while (q.next()) l << q.text(0);
    return l;
}

std::vector<Şiir> ŞiirVeriTabanı::şairinŞiirleri(const QString& şair) {
    std::vector<Şiir> l;
    db::Query q = db_.query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞairinAdı = ? COLLATE TRNOCASE "
                                           "ORDER BY ŞiirinAdı COLLATE TRNOCASE ASC"),
                            {şair});
    while (q.next()) l.push_back(Şiir::satırdan(q));
    return l;
}

std::optional<Şiir> ŞiirVeriTabanı::şiirYükle(qint64 no) {
    db::Query q = db_.query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞiirSayıNo = ?"), {no});
    if (!q.next()) return std::nullopt;
    return Şiir::satırdan(q);
}

// ---- writes ----------------------------------------------------------------

qint64 ŞiirVeriTabanı::ekle(const Şiir& ş) {
    if (!ş.gerekliAlanlarDolu() || !db_.exec(kEkle, eklemeDeğerleri(ş, bugününTarihi()))) return 0;
    return db_.lastInsertId();
}

bool ŞiirVeriTabanı::güncelle(const Şiir& girilen) {
    if (!girilen.gerekliAlanlarDolu()) return false;
    Şiir ş = girilen;
    ş.boşAlanlarıDoldur();
    return db_.exec(QStringLiteral("UPDATE tblŞiir SET ŞairinAdı = ?, ŞiirinAdı = ?, Şiir1 = ?, ŞiirKitap = ?, "
                                   "ŞiirGrup = ?, ŞiirTarih = ?, ŞiirPuan = ?, ŞiirinKonusu = ?, ŞiirTür = ?, "
                                   "ŞiirKayıtTarih = ?, Şiir2 = ?, Şiir3 = ?, ŞiirinÇevireni = ? "
                                   "WHERE ŞiirSayıNo = ?"),
                    {ş.ŞairinAdı, ş.ŞiirinAdı, ş.Şiir1, ş.ŞiirKitap, ş.ŞiirGrup, ş.ŞiirTarih, ş.ŞiirPuan,
                     ş.ŞiirinKonusu, ş.ŞiirTür, bugününTarihi(), ş.Şiir2, ş.Şiir3, ş.ŞiirinÇevireni,
                     ş.ŞiirSayıNo.toLongLong()}) &&
           db_.changes() == 1;
}

ŞiirVeriTabanı::Kayıt::Sonuç ŞiirVeriTabanı::güncelle(const Şiir& ş, const Şiir& yüklenen) {
    using S = Kayıt::Sonuç;
    if (!ş.gerekliAlanlarDolu() || ş.ŞiirSayıNo != yüklenen.ŞiirSayıNo) return S::Başarısız;
    // BEGIN IMMEDIATE: no other writer between the look and the write.
    db::Transaction t(db_);
    if (!t.isActive()) return S::Başarısız;
    db::Query q = db_.query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞiirSayıNo = ?"), {ş.ŞiirSayıNo.toLongLong()});
    const bool var = q.next();
    if (!q.isValid() || q.failed()) return S::Başarısız;
    const Şiir kayıtlı = var ? Şiir::satırdan(q) : Şiir{};
    q = {};
    if (!var) return S::Yok;
    if (kayıtlı.değerler() != yüklenen.değerler()) return S::Değişmiş;
    if (!güncelle(ş) || !t.commit()) return S::Başarısız;
    return S::Kaydedildi;
}

bool ŞiirVeriTabanı::veriRTF2Kaydet(qint64 no, const QString& şiir1, const QString& şiir2) {
    return db_.exec(QStringLiteral("UPDATE tblŞiir SET Şiir1 = ?, Şiir2 = ? WHERE ŞiirSayıNo = ?"),
                    {şiir1, şiir2, no}) &&
           db_.changes() == 1;
}

bool ŞiirVeriTabanı::metinleriKaldır(const KalkanMetinler& eskiMetinler, const std::function<bool()>& yaz) {
    // Whatever opened the connection, what this write removes is overwritten.
    if (!db_.exec(QStringLiteral("PRAGMA secure_delete = ON"))) return false;
    {
        db::Transaction iş(db_);
        if (!iş.isActive() || !yaz() || !aramaDiziniEşitle(db_)) return false;
        if (!iş.commit()) {
            db_.rollback();   // a commit that failed leaves the transaction open
            return false;
        }
    }
    if (metinlerKalktı && !eskiMetinler.boş()) metinlerKalktı(eskiMetinler);
    return true;
}

// ---- bulk adding -------------------------------------------------------------

ŞiirVeriTabanı::TopluEkleme::TopluEkleme(ŞiirVeriTabanı& vt) : db_(vt.db_), bugün_(bugününTarihi()) {
    if (!db_.begin()) return;
    // Many rows: pages stay in memory rather than being written out and read
    // back.
    önbellek_ = db_.scalar(QStringLiteral("PRAGMA cache_size"));
    db_.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    db_.exec(QStringLiteral("PRAGMA mmap_size = 0"));   // mapped pages would count twice
    // The poet index is made once at the end from sorted names once the rows
    // added outnumber a quarter of those there (into an empty table, at once);
    // until then it grows row by row, since making it anew reads the whole
    // table, which a few poems added to a large library should not cost.
    if (!db_.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'idxŞairinAdı'")).isEmpty()) {
        şairDiziniEşiği_ = db_.scalar(QStringLiteral("SELECT max(ŞiirSayıNo) FROM tblŞiir")).toLongLong() / 4;
        şairDizininiBırak();
    }
    komut_ = db_.query(kEkle);
    hazır_ = komut_.isValid();
    if (hazır_) {
        dizin_ = std::make_unique<DizinEkleyici>(db_);
        if (!dizin_->hazır()) dizin_.reset();
    }
    if (!hazır_) db_.rollback();
}

ŞiirVeriTabanı::TopluEkleme::~TopluEkleme() {
    komut_ = db::Query();
    dizin_.reset();
    if (hazır_) db_.rollback();
    if (önbellek_.isEmpty()) return;
    db_.exec(QStringLiteral("PRAGMA cache_size = %1").arg(önbellek_.toLongLong()));
    db_.exec(QStringLiteral("PRAGMA mmap_size = %1").arg(db::Database::kEşlemeBoyu));
}

bool ŞiirVeriTabanı::TopluEkleme::ekle(const Şiir& ş, bool defteriKoru) {
    kelimeleriBul(ş, kelimeler_);
    return ekle(ş, defteriKoru, kelimeler_);
}

void ŞiirVeriTabanı::TopluEkleme::kelimeleriBul(const Şiir& ş, DizinKelimeleri& k) {
    if (dizin_) dizin_->kelimeleriBul(ş.Şiir1, k);
}

bool ŞiirVeriTabanı::TopluEkleme::ekle(const Şiir& ş, bool defteriKoru, const DizinKelimeleri& k) {
    if (!hazır_ || (dizin_ && !dizin_->yenileriYaz(k))) return false;
    if (!ş.gerekliAlanlarDolu() || !komut_.run(eklemeDeğerleri(ş, bugün_, defteriKoru))) return false;
    sonNo_ = db_.lastInsertId();
    if (!ilkNo_) ilkNo_ = sonNo_;
    if (dizin_ && !dizin_->ekle(sonNo_, ş.ŞairinAdı, k)) return false;
    ++eklenen_;
    şairDizininiBırak();
    return true;
}

void ŞiirVeriTabanı::TopluEkleme::şairDizininiBırak() {
    if (şairDiziniEşiği_ < 0 || eklenen_ < şairDiziniEşiği_) return;
    şairDiziniEşiği_ = -1;
    şairDizini_ = db_.exec(QStringLiteral("DROP INDEX idxŞairinAdı"));
}

qint64 ŞiirVeriTabanı::TopluEkleme::kaydedilen() {
    if (!ilkNo_ || hazır_) return 0;   // nothing added, or not yet ended
    return db_.count(QStringLiteral("SELECT 1 FROM tblŞiir WHERE ŞiirSayıNo BETWEEN ? AND ?"), {ilkNo_, sonNo_});
}

bool ŞiirVeriTabanı::TopluEkleme::bitir() {
    if (!hazır_) return false;
    komut_ = db::Query();
    hazır_ = false;
    if ((!dizin_ || dizin_->bitir()) && (!şairDizini_ || db_.exec(kŞairDizini)) && db_.commit()) return true;
    db_.rollback();
    return false;
}

}  // namespace velnora::library
