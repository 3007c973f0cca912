// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writing pad on disk: Veri/Şiir.txt holds the main window's pad as one
// enciphered text (TextCipher.h, format 2) under the pad key of the account
// logged in (PadKey.h). The page is plain only in memory.
//
// A file that does not open with the current key is never lost and never
// blocks the pad: SayfaDosyasınıAç sets it aside under a name that says so
// ("Şiir.txt.okunamadı-<yyyyMMdd-HHmmss>") and the pad starts empty, to be
// saved from then on. Writes go to a temporary file renamed into place, so a
// kill mid-write leaves the old pad whole; the file is the owner's alone (0600).

// moc cannot read Turkish enumerators; nothing here is for it.
#ifndef Q_MOC_RUN

#include <QDateTime>
#include <QString>

namespace velnora::cipher {

struct SayfaOkuması {
    enum class Sonuç {
        Açıldı,      // sayfa is the plain page ("" for an empty or missing file)
        Açılamadı,   // neden says why; the file was not the pad of this key
    };
    Sonuç sonuç = Sonuç::Açıldı;
    QString sayfa;
    QString neden;         // Turkish, for the message ("" when it opened)
    QString kenaraKonan;   // where SayfaDosyasınıAç put the file ("" when it could not)
    bool açıldı() const { return sonuç == Sonuç::Açıldı; }
};

// Reads and deciphers the file, changing nothing on disk.
SayfaOkuması SayfaDosyasınıÇöz(const QString& yol);

// Reads the file for the pad (created as one empty line when missing). One
// that does not open is moved aside to kenaraKonmaYolu(yol, zaman) (copied
// when it cannot be moved); kenaraKonan stays empty when neither worked, and
// then the file must not be written over.
SayfaOkuması SayfaDosyasınıAç(const QString& yol, const QDateTime& zaman = QDateTime::currentDateTime());
// The salt a pad file was written with (kTuzBoyu bytes), read from its body;
// empty when the file is missing, empty or not a pad.
QByteArray SayfaTuzu(const QString& yol);

// "<yol>.okunamadı-<yyyyMMdd-HHmmss>", with "-2", "-3"… added while taken.
QString kenaraKonmaYolu(const QString& yol, const QDateTime& zaman);

enum class SayfaYazımı {
    Yazıldı,
    Başarısız,   // no pad key, or the write failed: the old file is whole
};
// Writes the page enciphered under the pad key; an empty page makes the file
// one empty line (CR LF).
SayfaYazımı SayfaDosyasınıYaz(const QString& yol, const QString& sayfa);

// Makes the file one empty line (CR LF). False when that write failed.
bool DosyayıBoşalt(const QString& yol);

// After a password change (the new key already in SayfaAnahtarı): writes the
// page under the new key and reads it back. True when the file now holds the
// page under the new key.
bool SayfayıYenidenŞifrele(const QString& yol, const QString& sayfa);

}  // namespace velnora::cipher

#endif  // Q_MOC_RUN
