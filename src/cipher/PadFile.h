#pragma once
// The writing pad on disk: Veri/Şiir.txt holds the main window's pad as one
// enciphered text (TextCipher.h, format 2) under the pad key of the account
// logged in (PadKey.h). The page is plain only in memory.
//
// A file that does not open with the current key gives the page "ERR2" and
// is never overwritten in this run: not by the pad's own write, whatever the
// page then holds, until a later read opens it or DosyayıBoşalt empties it.
// Writes go to a temporary file renamed into place, so a kill mid-write
// leaves the old pad whole; the file is the owner's alone (0600).

// moc cannot read Turkish enumerators; nothing here is for it.
#ifndef Q_MOC_RUN

#include <QString>

namespace velnora::cipher {

// Reads the file (created as one empty line when missing) and deciphers it:
// the plain page, "" for an empty file, or "ERR2" when it does not open with
// the pad key (or there is no key).
QString SayfaDosyasınıOku(const QString& yol);

enum class SayfaYazımı {
    Yazıldı,
    Atlandı,     // the page is still enciphered, is "ERR2", or the file did not open: left as it was
    Başarısız,   // no pad key, or the write failed: the old file is whole
};
// Writes the page enciphered under the pad key; an empty page makes the file
// one empty line (CR LF).
SayfaYazımı SayfaDosyasınıYaz(const QString& yol, const QString& sayfa);

// Makes the file one empty line (CR LF). False when that write failed.
bool DosyayıBoşalt(const QString& yol);

// After a password change (the new key already in SayfaAnahtarı): writes the
// page under the new key and reads it back. True when the file now holds the
// page under the new key, or was rightly left alone (Atlandı).
bool SayfayıYenidenŞifrele(const QString& yol, const QString& sayfa);

}  // namespace velnora::cipher

#endif  // Q_MOC_RUN
