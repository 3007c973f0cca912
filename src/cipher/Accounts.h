// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log-in account: one user name and a one-way digest of the password,
// kept as one value at the top level of the settings store (value name =
// kHesapÖneki + user name, text = digest). There is one account at a time.
// The prefix keeps an account named "Yazı" or "Giriş" apart from the settings
// group of that name. Earlier versions stored the bare user name; such a value
// is moved to its prefixed name the first time the account is read.
//
// An empty user name or password stands for VarsayılanKelime, so an account
// stored with both boxes empty opens with both boxes empty.

#include <QDateTime>
#include <QString>

#include <cstddef>

namespace velnora::cipher {

inline const QString kHesapÖneki = QStringLiteral("Hesap:");

// The word that stands for an empty name or password: the setting
// "VarsayılanKelime" of the group "Giriş", or the built-in word when unset.
QString VarsayılanKelime();
// The text itself, or VarsayılanKelime when it is empty.
QString kelimeVeyaVarsayılan(const QString& metin);

// Argon2id digest text of a password (salted: two digests of one password
// differ), and its check. Never compare digests as texts.
QString ŞifreÖzeti(const QString& parola);
bool ŞifreDoğru(const QString& parola, const QString& özet);

// The check of a password on a stored digest. The digest comes from the
// settings file, which anyone with the user's rights can edit: one that is
// not an Argon2 digest, or asks for more time or memory than the program's
// own cost, is never run (it could take minutes, or all memory) and counts as
// a damaged account.
#ifndef Q_MOC_RUN   // moc cannot read Turkish enumerators; nothing here is for it
enum class HesapDenetimi { Doğru, Yanlış, Bozuk };
HesapDenetimi ŞifreyiDenetle(const QString& parola, const QString& özet);
#endif
// True when the digest is one the program would run (see above).
bool özetKabulEdilir(const QString& özet);
// The message for a damaged account ("Hata" box).
QString bozukHesapMesajı();

// The Argon2id cost of digests and of the pad key. Tests switch to the
// cheapest cost (ucuzÖzetKullan(true)) so that many log-ins stay quick; the
// program always uses the interactive cost. A digest keeps its own cost, so
// it verifies whichever cost is set.
struct ÖzetZorluğu {
    unsigned long long işlem;
    std::size_t bellek;
};
ÖzetZorluğu özetZorluğu();
void ucuzÖzetKullan(bool ucuz);

// True once an account has been stored (false on a first start).
bool HesapVar();
// The digest stored for a user name, letter case ignored (Turkish rules);
// empty when there is none.
QString HesapÖzeti(const QString& ad);
// The log-in check on what the user typed (empty boxes included).
bool HesapDoğrula(const QString& ad, const QString& parola);
#ifndef Q_MOC_RUN
HesapDenetimi HesabıDenetle(const QString& ad, const QString& parola);
// The check of the current password before a change: whether it opens the
// stored account, whatever its user name.
HesapDenetimi KayıtlıŞifreyiDenetle(const QString& parola);
#endif
// Stores the account from what the user typed, replacing the one stored
// before (also when only its letter case or its password differs). False
// when the store could not be written; the old account is then still there.
bool HesabıKaydet(const QString& ad, const QString& parola);

// The way back from a forgotten password: the stored account is removed, so
// that the next start asks for a new one. The account guards only the
// log-in; what it cannot give back stays as it is:
//  - locked poems are locked under their own passwords and stay locked;
//  - the writing pad (Veri/Şiir.txt) is enciphered under a key derived from
//    the old password: a new password cannot open it. It is not deleted but
//    set aside (PadFile.h's name, "Şiir.txt.okunamadı-<time>"); put back
//    under its own name, it opens again once the account has the old
//    password.
struct HesapSıfırlaması {
    bool tamam = false;
    QString hata;              // Turkish; empty when tamam
    bool hesapVardı = false;   // false: there was nothing to remove
    QString kenaraKonanSayfa;  // where the pad went ("" when there was none to move)
    QString sayfaSorunu;       // the pad could not be moved (the program sets it aside at log-in)
};
HesapSıfırlaması HesabıSıfırla(const QDateTime& zaman = QDateTime::currentDateTime());

}  // namespace velnora::cipher
