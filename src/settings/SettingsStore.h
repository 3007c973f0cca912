// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Velnora's per-user settings: text values in named groups, kept by QSettings
// in the platform's native format (the registry key HKCU\Software\Velnora on
// Windows, an INI file in the user's configuration folder elsewhere).
//
// Groups: "Şiir" (main window state), "Yazı" (fonts, options, effects),
// "YazYaz" (the writing window), "Giriş" (log-in options); the log-in account
// lives at the top level (group ""). Every value is text; a missing value
// reads as empty. Value names may hold any character, '/' and '\' included.

#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

namespace velnora::settings {

inline const QString kÜstAnahtar;                          // the account
inline const QString kŞiirAnahtarı = QStringLiteral("Şiir");
inline const QString kYazıAnahtarı = QStringLiteral("Yazı");
inline const QString kYazYazAnahtarı = QStringLiteral("YazYaz");
inline const QString kGirişAnahtarı = QStringLiteral("Giriş");

// The largest settings file that is read (a real one holds a few kilobytes).
inline constexpr qint64 kEnBüyükAyarDosyası = qint64(1) << 20;

// Why the settings file on disk is not read: larger than kEnBüyükAyarDosyası,
// or not a regular file (a FIFO or a device would block the read). The
// message is Turkish, for the user; nothing when the file is fine or absent.
// Such a file is left as it is: the store then reads as empty and never
// writes (kaydet() is false).
std::optional<QString> ayarDosyasıSorunu();

// The file the store keeps its values in, whether it exists yet or not (the
// one QSettings writes for Velnora as this user); empty where the settings
// live in the registry (Windows).
QString ayarDosyasıYolu();

// One open store; many reads and writes, written out by kaydet() (or when it
// goes away). Use it when handling many values at once.
class AyarDeposu {
public:
    AyarDeposu();
    ~AyarDeposu();
    AyarDeposu(const AyarDeposu&) = delete;
    AyarDeposu& operator=(const AyarDeposu&) = delete;

    QString oku(const QString& anahtar, const QString& değerAdı) const;
    bool var(const QString& anahtar, const QString& değerAdı) const;
    void yaz(const QString& anahtar, const QString& değerAdı, const QString& metin);
    void sil(const QString& anahtar, const QString& değerAdı);
    // The value names held directly in a group (not in its subgroups).
    QStringList adlar(const QString& anahtar) const;
    // Writes pending changes out; false when the store could not be written.
    bool kaydet();

private:
    std::unique_ptr<QSettings> s_;
};

// Single values, each opening and closing the store. AyarYaz and AyarSil
// report whether the change reached the store.
QString AyarOku(const QString& anahtar, const QString& değerAdı);
bool AyarYaz(const QString& anahtar, const QString& değerAdı, const QString& metin);
bool AyarSil(const QString& anahtar, const QString& değerAdı);

// The stored text forms.
// Colours: decimal text of red + green·256 + blue·65536 (white is "16777215").
// In memory a colour is laid out as Qt's QRgb, 0xAARRGGBB (read back opaque).
QString renkYazısı(quint32 argb);
std::optional<quint32> renkDeğeri(const QString& metin);   // empty text: black
// Font sizes: Turkish number format, a comma before the decimals ("9,75").
QString yazıBoyutuYazısı(double punto);
std::optional<double> yazıBoyutuDeğeri(const QString& metin);
// Flags: "True" / "False"; read back also from any letter case or a number.
QString bayrakYazısı(bool açık);
std::optional<bool> bayrakDeğeri(const QString& metin);   // empty text: false
// Whole numbers (check box states, effect numbers): plain decimal text.
std::optional<int> sayıDeğeri(const QString& metin);      // empty text: 0

}  // namespace velnora::settings
