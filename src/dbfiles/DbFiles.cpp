// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfiles/DbFiles.h"

#include "db/Database.h"
#include "dbfiles/Archive.h"
#include "dbfiles/DbRepair.h"
#include "dbfiles/FileCopy.h"
#include "shell/DataPaths.h"
#include "shell/SizeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace velnora::dbfiles {

namespace {

// Names ending in this suffix (case-sensitive) are what the listing shows as database files, and
// it is appended to backup and rename targets.
const QString kUzantı = QStringLiteral(".mdb");

// Strips one trailing suffix: "X.mdb" gives "X", while "X" and "X.MDB" come back unchanged.
QString adıUzantısız(const QString& ad) { return ad.endsWith(kUzantı) ? ad.chopped(kUzantı.size()) : ad; }

Sonuç uyarı(const QString& metin) { return {Durum::Uyarı, QStringLiteral("Uyarı"), metin, {}}; }

Sonuç başarısız(const QString& neden) {
    return {Durum::Hata, QStringLiteral("Hata"), QStringLiteral("İşlem Başarısız Oldu!\n") + neden, {}};
}

// The overwrite question, then the checked copy behind backup and restore.
// Nothing is asked about a source that cannot be copied.
std::optional<Sonuç> sorulacakMı(const QString& kaynak, const QString& hedef, bool üzerineYaz) {
    // A missing source fails before any question is asked. An existing target without üzerineYaz
    // yields a Soru carrying the target path, so the caller can ask and call again with üzerineYaz
    // set; nullopt means go ahead.
    if (!QFileInfo::exists(kaynak)) return başarısız(QStringLiteral("Dosya bulunamadı: ") + QFileInfo(kaynak).fileName());
    if (QFileInfo::exists(hedef) && !üzerineYaz)
        return Sonuç{Durum::Soru, QStringLiteral("Uyarı!"),
                     QStringLiteral("Aynı isimde bir dosya var...\n...değiştirmek ister misiniz?"), hedef};
    return std::nullopt;
}

// Whether the file restored at `yol` opens as what it should be.
bool açılıyor(const QString& yol, const std::optional<Beklenen>& beklenen) {
    // Opening alone is enough when nothing is expected; otherwise the expected table and its
    // columns must also pass sağlamMı.
    db::Database vt;
    if (!vt.open(yol)) return false;
    return !beklenen || vt.sağlamMı(beklenen->tablo, beklenen->sütunlar);
}

}  // namespace

// Any value other than Veri gives the backup folder; the results are joined to file names by plain
// concatenation throughout this file.
QString klasörYolu(Klasör k) { return k == Klasör::Veri ? shell::yollar().veri : shell::yollar().yedek; }

QList<MdbDosyası> MdbDosyalarınıListele(Klasör k) {
    QList<MdbDosyası> liste;
    const QDir klasör(klasörYolu(k));
    // Hidden files are included and the order is whatever the file system gives; QDir::Files keeps
    // folders out.
    for (const QFileInfo& fi : klasör.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (!fi.fileName().endsWith(kUzantı)) continue;
        liste.append({fi.fileName(), fi.absoluteFilePath(), QDir::toNativeSeparators(fi.absolutePath() + QLatin1Char('/')),
                      fi.size(), fi.lastModified()});
    }
    return liste;
}

QString ipucuYazısı(const MdbDosyası& d) {
    // Chops the last four characters (the suffix), and qMin keeps names shorter than that from
    // underflowing.
    return d.ad.chopped(qMin<qsizetype>(4, d.ad.size())) + QStringLiteral(" >>>  Dosya Büyüklüğü: ") +
           shell::BoyutYazısı(double(d.boyut)) + QStringLiteral("  /  ") + QStringLiteral("Değiştirme Tarihi: ") +
           QLocale::system().toString(d.değiştirilme, QLocale::ShortFormat);
}

// Returns an empty string for an acceptable name, else the first problem met. Slashes and control
// characters are caught in character order, then an all-space or empty name, then "." and "..".
// For example "  " gives the empty-name message and "a/b" the slash message.
QString adHatası(const QString& ad) {
    bool yazılır = false;
    for (const QChar c : ad) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QStringLiteral("Dosya adında \"/\" ya da \"\\\" bulunamaz.");
        if (c.category() == QChar::Other_Control) return QStringLiteral("Dosya adında denetim karakteri bulunamaz.");
        if (!c.isSpace()) yazılır = true;
    }
    if (!yazılır) return QStringLiteral("Dosya adı boş olamaz.");
    if (ad == QLatin1String(".") || ad == QLatin1String(".."))
        return QStringLiteral("Dosya adı \".\" ya da \"..\" olamaz.");
    return {};
}

// Year is padded to four digits, month and day to two, but hour and minute are not, so 9:07 ends
// in "-9-7".
QString tarihEki(const QDateTime& z) {
    return QStringLiteral("-%1-%2-%3-%4-%5")
        .arg(z.date().year(), 4, 10, QLatin1Char('0'))
        .arg(z.date().month(), 2, 10, QLatin1Char('0'))
        .arg(z.date().day(), 2, 10, QLatin1Char('0'))
        .arg(z.time().hour())
        .arg(z.time().minute());
}

// Returns the total count of leftovers removed from Veri, Yedek and the archive work folders
// beside them.
int yarımKalanlarıTemizle() {
    // A killed archive's work folder beside Veri/ holds a whole copy of the library.
    return artıklarıTemizle(klasörYolu(Klasör::Veri)) + artıklarıTemizle(klasörYolu(Klasör::Yedek)) +
           artıkKlasörleriTemizle(shell::anaKlasör(), kArşivÇalışması);
}

bool silinemez(Klasör k, const QString& ad) {
    // Exact-name match, and only in Veri; copies of these names in Yedek can be deleted.
    return k == Klasör::Veri && (ad == u"ŞiirŞiir.mdb" || ad == u"ŞairŞiir.mdb");
}

// ad is the current file name with its suffix in Veri; yeniAd is given without it. The existence
// check gives its own message instead of letting rename fail, and success returns the new full
// path.
Sonuç yenidenAdlandır(const QString& ad, const QString& yeniAd) {
    if (QString e = adHatası(ad); !e.isEmpty()) return uyarı(e);
    if (QString e = adHatası(yeniAd); !e.isEmpty()) return uyarı(e);
    const QString yeni = yeniAd + kUzantı;
    if (yeni == ad) return {Durum::İptal, QStringLiteral("Uyarı"), QStringLiteral("Dosya isimleri aynı! İşlem iptal edildi."), {}};
    const QString klasör = klasörYolu(Klasör::Veri);
    if (QFileInfo::exists(klasör + yeni))
        return {Durum::Hata, QStringLiteral("Hata"),
                QStringLiteral("Dosyanın ismi değiştirilemedi: \"") + yeni + QStringLiteral("\" isimli bir dosya zaten var."), {}};
    if (!QFile::rename(klasör + ad, klasör + yeni))
        return {Durum::Hata, QStringLiteral("Hata"), QStringLiteral("Dosyanın ismi değiştirilemedi: ") + ad, {}};
    return {Durum::Tamam, {}, {}, klasör + yeni};
}

Sonuç yedekAl(const QString& ad, AdSeçeneği seçenek, const QString& yazı, const QDateTime& zaman, bool üzerineYaz) {
    if (QString e = adHatası(ad); !e.isEmpty()) return uyarı(e);
    // "X.mdb" with the text "-eski" becomes "X-eski.mdb" in Yedek; the date option adds tarihEki,
    // and any other option keeps "X.mdb".
    QString hedef = adıUzantısız(ad);
    if (seçenek == AdSeçeneği::Yazı) {
        // An empty text gives the same name; a text of its own must be a safe name part.
        if (!yazı.isEmpty())
            if (QString e = adHatası(yazı); !e.isEmpty()) return uyarı(e);
        hedef += yazı;
    } else if (seçenek == AdSeçeneği::Tarih) {
        hedef += tarihEki(zaman);
    }
    const QString kaynak = klasörYolu(Klasör::Veri) + ad;
    const QString yol = klasörYolu(Klasör::Yedek) + hedef + kUzantı;
    // The folder is prepared before the overwrite check, so a missing Yedek folder fails here
    // rather than after the question.
    if (!shell::özelKlasörHazırla(klasörYolu(Klasör::Yedek)))
        return başarısız(QStringLiteral("Yedek klasörü oluşturulamadı: ") + klasörYolu(Klasör::Yedek));
    if (auto s = sorulacakMı(kaynak, yol, üzerineYaz)) return *s;
    QString neden;
    // The copy is checked against what the source's own name expects.
    if (!vtKopyala(kaynak, yol, beklenenTablo(ad), &neden)) return başarısız(neden);
    return {Durum::Tamam, {}, {}, yol};
}

Sonuç geriYükle(const QString& ad, AdSeçeneği seçenek, const QString& yazı, bool üzerineYaz) {
    if (QString e = adHatası(ad); !e.isEmpty()) return uyarı(e);
    QString hedef = ad;
    if (seçenek == AdSeçeneği::Yazı) {
        // Unlike yedekAl, an empty text is refused here, since it would give a file named only by
        // the suffix.
        if (yazı.isEmpty()) return {Durum::Uyarı, QStringLiteral("Velnora"), QStringLiteral("Dosyanın ismini yazın!"), {}};
        if (QString e = adHatası(yazı); !e.isEmpty()) return uyarı(e);
        hedef = yazı + kUzantı;
    }
    const QString kaynak = klasörYolu(Klasör::Yedek) + ad;
    const QString yol = klasörYolu(Klasör::Veri) + hedef;
    if (auto s = sorulacakMı(kaynak, yol, üzerineYaz)) return *s;
    // A backup is checked as what it will replace (a file of the program's
    // own name), else as what its own name says it is.
    const std::optional<Beklenen> beklenen = beklenenTablo(hedef) ? beklenenTablo(hedef) : beklenenTablo(ad);
    QString neden;

    // What is replaced stays at hand until the restored file has opened.
    QString kenar;
    // The side copy is made only when a file will be replaced; an empty kenar later means there
    // was nothing to put back.
    if (QFileInfo::exists(yol)) {
        // A write cut short in the file to be replaced left its journal
        // beside it: undone now, while the journal still meets its own file.
        if (QFileInfo::exists(yol + QStringLiteral("-journal"))) db::Database().open(yol);
        // "X.mdb" is set aside as "X (geri yüklemeden önce).mdb" in Yedek.
        kenar = klasörYolu(Klasör::Yedek) + adıUzantısız(hedef) + QStringLiteral(" (geri yüklemeden önce)") + kUzantı;
        if (!shell::özelKlasörHazırla(klasörYolu(Klasör::Yedek)) || !dosyayıKopyala(yol, kenar, &neden))
            return başarısız(QStringLiteral("Değiştirilecek dosya kenara konulamadı: ") + neden);
    }
    if (!vtKopyala(kaynak, yol, beklenen, &neden)) {
        // The side copy is no longer needed once the copy has failed.
        if (!kenar.isEmpty()) QFile::remove(kenar);
        return başarısız(neden);
    }
    // With no earlier file, the unopenable result is deleted; otherwise the side copy is moved
    // back, and if that also fails, the message names where it still lies.
    if (!açılıyor(yol, beklenen)) {
        if (kenar.isEmpty()) {
            QFile::remove(yol);
            return başarısız(QStringLiteral("Geri yüklenen dosya açılamadı; silindi."));
        }
        QString geriNeden;
        if (!yerineKoy(kenar, yol, &geriNeden))
            return başarısız(QStringLiteral("Geri yüklenen dosya açılamadı; eski dosya Yedek klasöründe duruyor: ") +
                             QFileInfo(kenar).fileName());
        return başarısız(QStringLiteral("Geri yüklenen dosya açılamadı; eski dosya yerine kondu."));
    }
    // The side copy is dropped only after the restored file has opened as expected.
    if (!kenar.isEmpty()) QFile::remove(kenar);
    return {Durum::Tamam, {}, {}, yol};
}

// Deletion is two calls: without onaylandı the result is a Soru carrying the full path, and the
// same call with onaylandı set removes the file. Protected names and bad names are refused on both
// calls.
Sonuç sil(Klasör k, const QString& ad, bool onaylandı) {
    if (QString e = adHatası(ad); !e.isEmpty()) return uyarı(e);
    if (silinemez(k, ad))
        return uyarı(ad + (ad == u"ŞiirŞiir.mdb" ? QStringLiteral(" silinemez: program şiir kitaplığını bu dosyada tutuyor.")
                                                  : QStringLiteral(" silinemez: program şairlerin hayatlarını bu dosyada tutuyor.")) +
                     QStringLiteral(" Yerine bir yedeğini geri yükleyebilirsiniz."));
    const QString yol = klasörYolu(k) + ad;
    if (!onaylandı)
        return {Durum::Soru, QStringLiteral("Dosya Sil"),
                QStringLiteral("Devam ederseniz bu dosya silinecek! ") + QDir::toNativeSeparators(yol) + QStringLiteral("?"),
                yol};
    QFile dosya(yol);
    if (!dosya.exists())
        return {Durum::Hata, QStringLiteral("Hata"), QStringLiteral("Silme Hatası: Dosya bulunamadı."), {}};
    if (!dosya.remove())
        return {Durum::Hata, QStringLiteral("Hata"), QStringLiteral("Silme Hatası: ") + dosya.errorString(), {}};
    return {Durum::Tamam, {}, {}, yol};
}

}  // namespace velnora::dbfiles
