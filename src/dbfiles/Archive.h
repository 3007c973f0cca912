// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of a user's Velnora in one file, for moving to another computer:
// everything under Veri/ (the three databases and their backups, portraits,
// the writing pad, verse and text files) and the settings file (the account,
// the appearance).
//
// The file is a plain tar archive (POSIX ustar; `tar tvf` lists it, `tar xf`
// unpacks it) whose last member, velnora-arsiv.txt, lists every other member
// with its size and SHA-256:
//
//   Velnora arşivi 1
//   <size>\t<sha256 hex>\t<path>
//
// Paths are "Veri/..." and "Velnora.conf". Databases are copied through the
// engine's online backup (a consistent copy, also while the window program
// runs); the other files as they are.
//
// Unpacking checks every member (its path, its kind, its size and its hash
// against the list, the list against the members) before anything of the
// library or the settings is touched; a damaged archive changes nothing.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace velnora::dbfiles {

// The name part of the private work folders beside Veri/ (".arsiv.<process>-…
// .yeni") that archiving and unarchiving fill; what a killed run left is
// removed at the next start (yarımKalanlarıTemizle).
inline const QString kArşivÇalışması = QStringLiteral("arsiv");

// The list member's name, inside the archive.
inline const QString kArşivListesi = QStringLiteral("velnora-arsiv.txt");
// The settings file's name, inside the archive.
inline const QString kArşivAyarDosyası = QStringLiteral("Velnora.conf");

struct ArşivYazımı {
    bool tamam = false;
    QString hata;             // Turkish, for the user; empty when tamam
    int dosyaSayısı = 0;      // members written, the list not counted
    qint64 bayt = 0;          // their bytes
    QStringList atlananlar;   // symbolic links and special files under Veri/, left out
};

// Writes the archive through `yaz` (bytes, length; false when the write
// failed, and then hata says so through `yazmaHatası`).
using ArşivYazıcısı = std::function<bool(const char* veri, qint64 boy)>;
ArşivYazımı arşivYaz(const ArşivYazıcısı& yaz, const std::function<QString()>& yazmaHatası = {});
// The archive into a file, whole or not at all (a full disk leaves no half
// file under the name, and an old file of that name as it was).
ArşivYazımı arşivDosyasıYaz(const QString& yol);

// moc cannot read Turkish enumerators; nothing here is for it.
#ifndef Q_MOC_RUN
struct ArşivAçımı {
    enum class Hal {
        Açıldı,
        Bozuk,         // the archive is damaged or not ours: nothing changed
        KütüphaneVar,  // a library or settings are there and no overwrite was asked
        ProgramAçık,   // the window program holds this data folder
        Başarısız,     // a write failed: the old library and settings are as they were
    };
    Hal hal = Hal::Bozuk;
    QString mesaj;         // Turkish, for the user
    int dosyaSayısı = 0;
    QString eskiVeri;      // where the replaced Veri/ was moved ("" when there was none)
    QString eskiAyarlar;   // where the replaced settings file was moved
    bool açıldı() const { return hal == Hal::Açıldı; }
};

// Unpacks an archive read from `kaynak` into the current data folder and
// settings. An existing library (a non-empty Veri/) or settings file is
// replaced only when üzerineYaz, and then first moved aside (Veri.önceki-
// <yyyyMMdd-HHmmss>, <settings file>.önceki-<...>), never deleted.
ArşivAçımı arşiviAç(QIODevice& kaynak, bool üzerineYaz, const QDateTime& zaman = QDateTime::currentDateTime());
#endif

}  // namespace velnora::dbfiles
