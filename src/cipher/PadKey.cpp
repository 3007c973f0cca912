// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/PadKey.h"

#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/Secret.h"
#include "cipher/TextCipher.h"
#include "settings/SettingsStore.h"
#include "shell/DataPaths.h"

#include <sodium.h>

namespace velnora::cipher {

namespace st = velnora::settings;

namespace {
// The settings value, in the group st::kGirişAnahtarı, that holds the installation's salt as hex.
const QString kTuzDeğeri = QStringLiteral("SayfaTuzu");
}  // namespace

// A stored value is reused only when it decodes to exactly kTuzBoyu bytes. A missing or malformed
// one is replaced by fresh random bytes. These are returned only after they were stored, so every
// later call gives the same salt. A failed store gives an empty result, which türet refuses.
QByteArray SayfaAnahtarı::kurulumTuzu() {
    const QByteArray kayıtlı = QByteArray::fromHex(st::AyarOku(st::kGirişAnahtarı, kTuzDeğeri).toLatin1());
    if (kayıtlı.size() == kTuzBoyu) return kayıtlı;
    if (sodium_init() < 0) return {};
    QByteArray tuz(kTuzBoyu, Qt::Uninitialized);
    randombytes_buf(tuz.data(), size_t(tuz.size()));
    if (!st::AyarYaz(st::kGirişAnahtarı, kTuzDeğeri, QString::fromLatin1(tuz.toHex()))) return {};
    return tuz;
}

SayfaAnahtarı& SayfaAnahtarı::örnek() {
    static SayfaAnahtarı a;
    return a;
}

// The key buffer is allocated once for the process. When libsodium cannot start it stays null, and
// every türet then fails.
SayfaAnahtarı::SayfaAnahtarı() {
    if (sodium_init() >= 0) anahtar_ = static_cast<unsigned char*>(sodium_malloc(kBoyut));
}

SayfaAnahtarı::~SayfaAnahtarı() {
    if (anahtar_) sodium_free(anahtar_);
}

bool SayfaAnahtarı::türet(const QString& parola) {
    // Clearing first means a failed derivation never leaves the previous key usable (hazır() is
    // false).
    temizle();
    if (!anahtar_) return false;
    // The pad carries its salt: with the password it is all a moved data
    // folder or reset settings need. A new pad takes the installation's.
    QByteArray tuz = SayfaTuzu(shell::sayfaDosyasıYolu());
    if (tuz.isEmpty()) tuz = kurulumTuzu();
    if (tuz.size() != kTuzBoyu) return false;
    const GizliBaytlar p = GizliBaytlar::metinden(parola);
    const ÖzetZorluğu z = özetZorluğu();
    // A cut password (tam() false) is never derived. tuz_ changes only on success, so tuz() always
    // matches the key bytes.
    hazır_ = p.tam() && crypto_pwhash(anahtar_, kBoyut, p.veri(), size_t(p.boy()),
                                      reinterpret_cast<const unsigned char*>(tuz.constData()), z.işlem, z.bellek,
                                      crypto_pwhash_ALG_ARGON2ID13) == 0;
    if (!hazır_) sodium_memzero(anahtar_, kBoyut);
    else tuz_ = tuz;
    return hazır_;
}

void SayfaAnahtarı::temizle() {
    if (anahtar_) sodium_memzero(anahtar_, kBoyut);
    hazır_ = false;
}

}  // namespace velnora::cipher
