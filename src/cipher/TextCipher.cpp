// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/TextCipher.h"

#include "cipher/Coding.h"

#include <sodium.h>

#include <cstring>

namespace velnora::cipher {

namespace {

// The header is 1 + 16 + 24 = 41 bytes: format, salt, nonce.
constexpr qsizetype kBaşlıkBoyu = 1 + kTuzBoyu + kNonceBoyu;
// The Poly1305 tag adds 16 bytes to every sealed text.
constexpr qsizetype kEtiketBoyu = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The shortest text that is ever enciphered has one byte.
constexpr qsizetype kEnKısaGövde = kBaşlıkBoyu + kEtiketBoyu + 1;

// These tie the sizes in the header, and so the stored layout, to libsodium's own constants; a
// mismatch stops the build.
static_assert(kNonceBoyu == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kAnahtarBoyu == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(kTuzBoyu == crypto_pwhash_SALTBYTES);

QByteArray rastgele(qsizetype boy) {
    QByteArray b(boy, Qt::Uninitialized);
    randombytes_buf(b.data(), size_t(boy));
    return b;
}

const unsigned char* bayt(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

// Every character of the body is between ';' and 'z'.
bool yazdırılabilir(QStringView gövde) {
    for (QChar c : gövde)
        if (c.unicode() < u';' || c.unicode() > u'z') return false;
    return true;
}

}  // namespace

// The two marker characters are dropped first. The rest must shrink to at least kEnKısaGövde (41 +
// 16 + 1 = 58) bytes and be all printable before Shrink runs. For example, 58 bytes stretch to 58
// + 20 = 78 characters, so the shortest accepted text has 80 characters. shrunkLength's -1 for an
// impossible length also fails the first test.
std::optional<Gövde> gövdeyiÇöz(const QString& şifreli) {
    if (!şifreli.endsWith(kŞifreliSonu)) return std::nullopt;
    const QStringView yazı = QStringView(şifreli).chopped(2);
    if (Coding::shrunkLength(yazı.size()) < kEnKısaGövde || !yazdırılabilir(yazı)) return std::nullopt;
    Coding c;
    // toLatin1 loses nothing: every character was just checked to lie in ';'..'z'.
    c.Text = yazı.toLatin1();
    if (!c.Shrink()) return std::nullopt;
    // Byte 0 is the format; bytes 1–16 are the salt, 17–40 the nonce, and the rest is the sealed
    // text with its tag. Only formats 1 and 2 are accepted.
    const unsigned char biçim = static_cast<unsigned char>(c.Text[0]);
    if (biçim != kBiçimParola && biçim != kBiçimSayfa) return std::nullopt;
    return Gövde{biçim, c.Text.mid(1, kTuzBoyu), c.Text.mid(1 + kTuzBoyu, kNonceBoyu), c.Text.mid(kBaşlıkBoyu)};
}

bool şifreliMetinMi(const QString& metin) {
    // Cheap tests first: most texts end otherwise.
    return metin.endsWith(kŞifreliSonu) && gövdeyiÇöz(metin).has_value();
}

// ---- ŞifreAnahtarı -------------------------------------------------------------

void ŞifreAnahtarı::Silici::operator()(unsigned char* p) const { sodium_free(p); }   // wipes before freeing

// The custom deleter makes every copy of a key share one guarded block, freed and wiped when the
// last copy goes.
std::shared_ptr<unsigned char> ŞifreAnahtarı::korunanBellek() {
    if (!sodyumHazır()) return {};
    auto* p = static_cast<unsigned char*>(sodium_malloc(kAnahtarBoyu));
    if (!p) return {};
    return std::shared_ptr<unsigned char>(p, Silici{});
}

std::optional<ŞifreAnahtarı> ŞifreAnahtarı::türet(const QString& parola, const QByteArray& tuz) {
    return türet(GizliBaytlar::metinden(parola), tuz);
}

std::optional<ŞifreAnahtarı> ŞifreAnahtarı::türet(const GizliBaytlar& parola, const QByteArray& verilenTuz) {
    // A cut password is refused rather than derived. A given salt of any size other than 16, an
    // empty one included, is replaced by fresh random bytes.
    if (!parola.tam()) return std::nullopt;
    std::shared_ptr<unsigned char> anahtar = korunanBellek();
    if (!anahtar) return std::nullopt;
    const QByteArray tuz = verilenTuz.size() == kTuzBoyu ? verilenTuz : rastgele(kTuzBoyu);
    if (crypto_pwhash(anahtar.get(), kAnahtarBoyu, parola.veri(), size_t(parola.boy()), bayt(tuz),
                      kArgonİşlem, kArgonBellek, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return ŞifreAnahtarı(kBiçimParola, tuz, std::move(anahtar));
}

std::optional<ŞifreAnahtarı> ŞifreAnahtarı::hazır(const unsigned char* anahtar, const QByteArray& tuz) {
    std::shared_ptr<unsigned char> kopya = korunanBellek();
    if (!kopya || !anahtar) return std::nullopt;
    std::memcpy(kopya.get(), anahtar, kAnahtarBoyu);
    // A null key gives nothing. The salt is cut or padded with zero bytes to exactly 16, so every
    // body this key writes has a full salt field.
    return ŞifreAnahtarı(kBiçimSayfa, tuz.left(kTuzBoyu).leftJustified(kTuzBoyu, '\0'), std::move(kopya));
}

// The body is built in one buffer: the header is appended, room is made for the text and its tag,
// and the seal is written in place after the header. For example, "abc" gives 41 + 3 + 16 = 60
// bytes, which stretch to 80 characters; with the marker that is 82.
QString ŞifreAnahtarı::şifrele(const QString& metin, const QByteArray& verilenNonce) const {
    if (metin.isEmpty() || !sodyumHazır()) return {};
    const QByteArray nonce = verilenNonce.size() == kNonceBoyu ? verilenNonce : rastgele(kNonceBoyu);
    const QByteArray düz = metin.toUtf8();
    Coding c;
    c.Text.reserve(kBaşlıkBoyu + düz.size() + kEtiketBoyu);
    c.Text.append(char(biçim_)).append(tuz_).append(nonce);
    const qsizetype başlık = c.Text.size();
    c.Text.resize(başlık + düz.size() + kEtiketBoyu);
    unsigned long long boy = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(c.Text.data()) + başlık, &boy,
                                               bayt(düz), size_t(düz.size()), nullptr, 0, nullptr, bayt(nonce),
                                               anahtar_.get());
    c.Stretch();
    return QString::fromLatin1(c.Text) + kŞifreliSonu;
}

std::optional<QString> ŞifreAnahtarı::aç(const Gövde& g) const {
    // A body of another format or salt is refused without an attempt. The sealed part must be
    // longer than the 16-byte tag, so an empty sealed text never opens.
    if (g.biçim != biçim_ || g.tuz != tuz_ || g.mühürlü.size() <= kEtiketBoyu) return std::nullopt;
    QByteArray düz(g.mühürlü.size() - kEtiketBoyu, Qt::Uninitialized);
    unsigned long long boy = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(düz.data()), &boy, nullptr,
                                                   bayt(g.mühürlü), size_t(g.mühürlü.size()), nullptr, 0,
                                                   bayt(g.nonce), anahtar_.get()) != 0) {
        // The buffer is wiped on both paths, whether or not the seal held.
        sodium_memzero(düz.data(), size_t(düz.size()));
        return std::nullopt;
    }
    const QString metin = QString::fromUtf8(düz.constData(), qsizetype(boy));
    sodium_memzero(düz.data(), size_t(düz.size()));
    return metin;
}

std::optional<QString> ŞifreAnahtarı::aç(const QString& şifreli) const {
    const std::optional<Gövde> g = gövdeyiÇöz(şifreli);
    return g ? aç(*g) : std::nullopt;
}

// ---- ParolaÇözücü --------------------------------------------------------------

std::optional<QString> ParolaÇözücü::aç(const QString& şifreli) {
    const std::optional<Gövde> g = gövdeyiÇöz(şifreli);
    if (!g || g->biçim != kBiçimParola) return std::nullopt;
    auto it = anahtarlar_.find(g->tuz);
    // Each salt is derived at most once. A failed derivation is kept as an empty entry, so it is
    // not retried, and texts with that salt give nothing.
    if (it == anahtarlar_.end()) it = anahtarlar_.emplace(g->tuz, ŞifreAnahtarı::türet(parola_, g->tuz)).first;
    return it->second ? it->second->aç(*g) : std::nullopt;
}

// ---- the result-text contract ---------------------------------------------------

QString MetniŞifrele(const QString& metin, const QString& parola, bool şiirŞifreli) {
    // ERR3 comes before the empty-text check, so an empty text also gives ERR3 while the poem is
    // enciphered.
    if (şiirŞifreli) return kERR3;
    if (metin.isEmpty()) return {};
    // The default salt argument makes each call derive with a fresh random salt.
    const std::optional<ŞifreAnahtarı> a = ŞifreAnahtarı::türet(parola);
    return a ? a->şifrele(metin) : kERR2;
}

QString MetniÇöz(const QString& metin, const QString& parola, bool şiirŞifreli) {
    if (!şiirŞifreli) return kERR1;
    // A text of two characters or fewer gives "", whether or not it is the marker. Anything longer
    // that does not open as format 1, malformed bodies and format-2 bodies included, gives ERR2.
    if (metin.size() <= 2) return {};
    return ParolaÇözücü(parola).aç(metin).value_or(kERR2);
}

}  // namespace velnora::cipher
