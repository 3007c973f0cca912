// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Velnora keeps its data. The data folder P is $VELNORA_HOME when set,
// else the program's own folder when it is writable (portable use), else the
// user's XDG data folder "Velnora". Under it lies Veri/ with its subfolders.

#include <QString>

namespace velnora::shell {

QString anaKlasör();   // P, without a trailing '/'
// Overrides the data folder for this process (tests, velnora-cli --home).
void anaKlasörüBelirle(const QString& klasör);

struct VeriYolları {
    QString program;     // P + "/"
    QString veri;        // P + "/Veri/"
    QString şairResim;   // P + "/Veri/Şair_Resim/"
    QString yedek;       // P + "/Veri/Yedek/"
    QString fon;         // P + "/Veri/Fon/"
};

VeriYolları yollar();
// Creates Veri/ and its three subfolders when missing; true when all exist.
// Folders Velnora creates (the data folder too) are private to the user
// (0700); an existing folder's mode is left as it is, never widened.
bool VeriKlasörleriniHazırla();
// Creates one folder private to the user (0700) when missing, and so each
// missing folder above it; an existing one is left as it is.
bool özelKlasörHazırla(const QString& klasör);
// The user's own folder for run-time files such as the hand-over socket:
// $XDG_RUNTIME_DIR when it is a folder owned by the user and closed to
// everyone else, else "Velnora" in the user's cache folder, made 0700 (an
// existing one is narrowed to 0700, never widened). Empty when neither is
// the user's own: a shared folder such as /tmp would let another user take
// the names first.
QString özelÇalışmaKlasörü();
// Makes a file Velnora wrote readable and writable by the user only (0600).
bool özelDosya(const QString& dosya);

// Paths of the program's files under Veri/.
QString şiirVeriTabanıYolu();   // Veri/ŞiirŞiir.mdb
QString şairVeriTabanıYolu();   // Veri/ŞairŞiir.mdb
QString yazVeriTabanıYolu();    // Veri/YazYaz.mdb
QString sayfaDosyasıYolu();     // Veri/Şiir.txt (the writing pad)
QString şiirlerDosyasıYolu();   // Veri/Şiirler.txt (exports)
QString tekKopyaKilidiYolu();   // P/velnora.lock, held while the window program runs
QString şiirYazDosyasıYolu();   // Veri/ŞiirYaz.txt (the writing text)

}  // namespace velnora::shell
