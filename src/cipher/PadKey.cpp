#include "cipher/PadKey.h"

#include "cipher/Accounts.h"

#include <sodium.h>

namespace velnora::cipher {

namespace {

// A fixed salt for this derivation only: the key must come out the same at
// every log-in, and differ from anything the account digest is made from.
const unsigned char* sayfaTuzu() {
    static unsigned char tuz[crypto_pwhash_SALTBYTES];
    static const bool hazır = [] {
        static const char kAlan[] = "Velnora yazi defteri anahtari v1";
        crypto_generichash(tuz, sizeof tuz, reinterpret_cast<const unsigned char*>(kAlan), sizeof kAlan - 1,
                           nullptr, 0);
        return true;
    }();
    Q_UNUSED(hazır);
    return tuz;
}

}  // namespace

SayfaAnahtarı& SayfaAnahtarı::örnek() {
    static SayfaAnahtarı a;
    return a;
}

SayfaAnahtarı::SayfaAnahtarı() {
    if (sodium_init() >= 0) anahtar_ = static_cast<unsigned char*>(sodium_malloc(kBoyut));
}

SayfaAnahtarı::~SayfaAnahtarı() {
    if (anahtar_) sodium_free(anahtar_);
}

bool SayfaAnahtarı::türet(const QString& parola) {
    temizle();
    if (!anahtar_) return false;
    const QByteArray p = parola.toUtf8();
    const ÖzetZorluğu z = özetZorluğu();
    hazır_ = crypto_pwhash(anahtar_, kBoyut, p.constData(), p.size(), sayfaTuzu(), z.işlem, z.bellek,
                           crypto_pwhash_ALG_ARGON2ID13) == 0;
    if (!hazır_) sodium_memzero(anahtar_, kBoyut);
    return hazır_;
}

void SayfaAnahtarı::temizle() {
    if (anahtar_) sodium_memzero(anahtar_, kBoyut);
    hazır_ = false;
}

}  // namespace velnora::cipher
