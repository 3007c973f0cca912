// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database files of Veri/ and Veri/Yedek/: listing, renaming, backing up,
// restoring and deleting them. Shared by the database files panel and
// velnora-cli.
//
// Every operation names its file by folder and file name (never by a path
// taken from the user), checks every name it is given, and writes only inside
// Veri/ and Veri/Yedek/. It returns a Sonuç: done, a message to show, or a
// question the caller asks before calling again with the answer.
//
//   auto s = dbfiles::yedekAl(QStringLiteral("ŞiirŞiir.mdb"), dbfiles::AdSeçeneği::Tarih, {}, now);
//   if (s.durum == dbfiles::Durum::Soru && askYes(s)) s = dbfiles::yedekAl(..., /*üzerineYaz=*/true);

#include <QDateTime>
#include <QList>
#include <QString>

namespace velnora::dbfiles {

enum class Klasör { Veri, Yedek };

// Veri/ or Veri/Yedek/ under the data folder, with a trailing '/'.
QString klasörYolu(Klasör k);

struct MdbDosyası {
    QString ad;         // file name, "ŞiirŞiir.mdb"
    QString yol;        // full path
    QString klasör;     // parent folder with a trailing separator
    qint64 boyut = 0;
    QDateTime değiştirilme;
};

// The files of the folder whose names end exactly in ".mdb" (".MDB" is not
// listed), in the order the file system gives them.
QList<MdbDosyası> MdbDosyalarınıListele(Klasör k);

// "ŞiirŞiir >>>  Dosya Büyüklüğü: 12,00 Kb  /  Değiştirme Tarihi: ..." with the
// date and time in the system's short form.
QString ipucuYazısı(const MdbDosyası& d);

enum class Durum {
    Tamam,       // done
    Uyarı,       // refused; nothing changed (metin says why)
    Hata,        // a write failed; nothing lost (metin says what)
    Soru,        // needs the user's Yes first (metin is the question)
    İptal,       // nothing to do: metin (if any) tells the user so
};

struct Sonuç {
    Durum durum = Durum::Tamam;
    QString başlık;   // message box title
    QString metin;    // message or question; may be empty for Tamam / İptal
    QString hedef;    // the file written, when there is one
    bool tamam() const { return durum == Durum::Tamam; }
};

// Why a file name (or a part of one typed by the user) cannot be used, or an
// empty text when it can: a path separator, ".", "..", a control character or
// nothing printable is refused.
QString adHatası(const QString& ad);

// Removes what a killed compact, reorder, backup or restore left behind in
// Veri/ and Veri/Yedek/ (hidden temporary files and their journals; those a
// running process is still writing are kept). The number of files removed.
int yarımKalanlarıTemizle();

// Backup and restore names: the same name, the name with the date
// "-yyyy-mm-dd-h-n", or (restore) the text alone / (backup) name + text.
enum class AdSeçeneği { Aynı, Tarih, Yazı };
QString tarihEki(const QDateTime& zaman);   // "-2009-03-05-14-7"

// Renames Veri/<ad> to Veri/<yeniAd>.mdb. yeniAd + ".mdb" equal to ad gives
// İptal with "Dosya isimleri aynı! İşlem iptal edildi.". An existing
// file of the new name is never replaced.
Sonuç yenidenAdlandır(const QString& ad, const QString& yeniAd);

// Copies Veri/<ad> into Veri/Yedek/ (created when missing, private) through
// the engine's online backup; a library another process is writing is waited
// for. The copy is checked (integrity, and the table a file of that name
// holds) and put in place only when sound. When the target exists and
// üzerineYaz is false: Soru. An overwrite replaces the old copy only once the
// new one is complete and checked.
Sonuç yedekAl(const QString& ad, AdSeçeneği seçenek, const QString& yazı, const QDateTime& zaman,
              bool üzerineYaz = false);

// Copies Veri/Yedek/<ad> back into Veri/ (the date option plays no part here;
// the text option needs a text: "Dosyanın ismini yazın!"). The backup is
// checked first (integrity, and the table the target's or the backup's name
// calls for); one that is not sound replaces nothing. A file it replaces is
// kept as "Veri/Yedek/<name> (geri yüklemeden önce).mdb" until the restored
// one has opened, and put back when it does not.
Sonuç geriYükle(const QString& ad, AdSeçeneği seçenek, const QString& yazı, bool üzerineYaz = false);

// Deletes a file after the caller's Yes (onaylandı). ŞiirŞiir.mdb and
// ŞairŞiir.mdb of Veri/ are never deleted: Uyarı saying why.
Sonuç sil(Klasör k, const QString& ad, bool onaylandı = false);

// Protected from deletion in Veri/.
bool silinemez(Klasör k, const QString& ad);

}  // namespace velnora::dbfiles
