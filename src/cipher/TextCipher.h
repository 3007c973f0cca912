// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enciphered text: a body of printable characters (Coding::Stretch) followed
// by the marker "<e". Inside the body:
//
//   format byte | salt (16 bytes) | nonce (24 bytes) | UTF-8 text sealed with XChaCha20-Poly1305
//
// Format 1: the key is Argon2id (libsodium crypto_pwhash, opslimit 2, memlimit
// 19 MiB) of the whole password, in UTF-8, with the body's salt. Format 2: the
// key is the writing pad's key (PadKey.h) and the salt field is the salt it
// was derived with. A wrong key or any changed character fails the seal.
// These choices are stored in every locked poem: they never change.
//
// Texts locked together (a poem and its note page, a poet's poems) share one
// derivation: one salt, a fresh nonce per text.

#include "cipher/Secret.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace velnora::cipher {

inline const QString kERR1 = QStringLiteral("ERR1");   // not enciphered
inline const QString kERR2 = QStringLiteral("ERR2");   // wrong password or damaged body
inline const QString kERR3 = QStringLiteral("ERR3");   // already enciphered
inline const QString kŞifreliSonu = QStringLiteral("<e");

inline constexpr unsigned char kBiçimParola = 1;
inline constexpr unsigned char kBiçimSayfa = 2;
inline constexpr qsizetype kTuzBoyu = 16;
inline constexpr qsizetype kNonceBoyu = 24;
inline constexpr qsizetype kAnahtarBoyu = 32;
// The cost of one derivation (about 0.1–0.2 s on a desktop).
inline constexpr unsigned long long kArgonİşlem = 2;
inline constexpr std::size_t kArgonBellek = std::size_t(19) << 20;

// The parts of a well-formed body; the text must end in "<e".
struct Gövde {
    unsigned char biçim = 0;
    QByteArray tuz;
    QByteArray nonce;
    QByteArray mühürlü;   // sealed text and its 16-byte tag
};
std::optional<Gövde> gövdeyiÇöz(const QString& şifreli);

// True when the text ends in "<e" and what comes before it is a well-formed
// body of a possible length and a known format. A plain text that merely
// ends in "<e" is not enciphered.
bool şifreliMetinMi(const QString& metin);

// One derived key, for locking or opening many texts. The key bytes live in
// libsodium's guarded memory (never swapped out, fenced by guard pages) and
// are wiped when the last holder lets go; a copy shares them, never copies
// them into ordinary memory.
class ŞifreAnahtarı {
public:
    // Argon2id of the password with the salt (a fresh random salt when none
    // is given). Empty when the derivation failed (out of memory).
    static std::optional<ŞifreAnahtarı> türet(const QString& parola, const QByteArray& tuz = {});
    static std::optional<ŞifreAnahtarı> türet(const GizliBaytlar& parola, const QByteArray& tuz = {});
    // A key made elsewhere (the writing pad's), used with format 2: its
    // bytes are copied from guarded memory into guarded memory only. Empty
    // when no guarded memory could be had.
    static std::optional<ŞifreAnahtarı> hazır(const unsigned char* anahtar, const QByteArray& tuz);

    const QByteArray& tuz() const { return tuz_; }
    // The enciphered text with its marker; "" for an empty text. A fresh
    // random nonce unless one is given (tests freeze the output with it).
    QString şifrele(const QString& metin, const QByteArray& nonce = {}) const;
    // The plain text, or nothing when the body is not this key's or fails
    // its seal.
    std::optional<QString> aç(const Gövde& gövde) const;
    std::optional<QString> aç(const QString& şifreli) const;

private:
    struct Silici {
        void operator()(unsigned char* p) const;
    };
    ŞifreAnahtarı(unsigned char biçim, const QByteArray& tuz, std::shared_ptr<unsigned char> anahtar)
        : biçim_(biçim), tuz_(tuz), anahtar_(std::move(anahtar)) {}
    // kAnahtarBoyu bytes of guarded memory; null when none could be had.
    static std::shared_ptr<unsigned char> korunanBellek();
    unsigned char biçim_;
    QByteArray tuz_;
    std::shared_ptr<unsigned char> anahtar_;
};

// Opens format-1 bodies under one password, deriving once per salt: texts
// locked together open for the price of one derivation.
class ParolaÇözücü {
public:
    explicit ParolaÇözücü(const QString& parola) : parola_(GizliBaytlar::metinden(parola)) {}
    std::optional<QString> aç(const QString& şifreli);
    // The password, kept in guarded memory for as long as the resolver lives.
    const GizliBaytlar& parola() const { return parola_; }

private:
    GizliBaytlar parola_;
    std::map<QByteArray, std::optional<ŞifreAnahtarı>> anahtarlar_;
};

// Enciphers a text under a password: "ERR3" while the shown poem is
// enciphered (şiirŞifreli), "" for an empty text, else the enciphered text
// ("ERR2" only when no key could be derived: out of memory).
QString MetniŞifrele(const QString& metin, const QString& parola, bool şiirŞifreli);
// Deciphers: "ERR1" while the shown poem is not enciphered, "" when nothing
// is left once the last two characters (the marker) are dropped, "ERR2" for a
// wrong password or a damaged body, else the plain text.
QString MetniÇöz(const QString& metin, const QString& parola, bool şiirŞifreli);

}  // namespace velnora::cipher
