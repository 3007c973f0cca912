#include "cipher/Accounts.h"

#include "cipher/GuardedText.h"
#include "settings/SettingsStore.h"
#include "texttools/TurkishText.h"

#include <sodium.h>

namespace velnora::cipher {

namespace st = velnora::settings;

namespace {

// Fixed for good: an account stored with empty boxes depends on it.
const QString kYerleşikKelime = QStringLiteral("Velnora");

void sodyumHazırla() {
    static const bool hazır = sodium_init() >= 0;
    Q_UNUSED(hazır);
}

// User names are compared as Turkish text without regard to letter case.
bool aynıAd(const QString& a, const QString& b) { return velnora::tr::equalsNoCase(a, b); }

// The user names of the stored accounts. A value of an earlier version (a
// top-level value without the prefix) is moved under the prefix first, and the
// move written out; when it cannot be written, the moved account still reads.
QStringList hesapAdları(st::AyarDeposu& d) {
    QStringList adlar;
    bool taşındı = false;
    for (const QString& değer : d.adlar(st::kÜstAnahtar)) {
        if (değer.startsWith(kHesapÖneki)) {
            adlar.append(değer.mid(kHesapÖneki.size()));
            continue;
        }
        const QString yeni = kHesapÖneki + değer;
        if (!d.var(st::kÜstAnahtar, yeni)) {
            d.yaz(st::kÜstAnahtar, yeni, d.oku(st::kÜstAnahtar, değer));
            adlar.append(değer);
        }
        d.sil(st::kÜstAnahtar, değer);
        taşındı = true;
    }
    if (taşındı) d.kaydet();
    return adlar;
}

bool& ucuz() {
    static bool u = false;
    return u;
}

}  // namespace

ÖzetZorluğu özetZorluğu() {
    if (ucuz()) return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

void ucuzÖzetKullan(bool u) { ucuz() = u; }

QString VarsayılanKelime() {
    const QString k = st::AyarOku(st::kGirişAnahtarı, QStringLiteral("VarsayılanKelime"));
    return k.isEmpty() ? kYerleşikKelime : k;
}

QString kelimeVeyaVarsayılan(const QString& metin) { return metin.isEmpty() ? VarsayılanKelime() : metin; }

QString ŞifreÖzeti(const QString& parola) {
    sodyumHazırla();
    const KorunanParola p(parola);
    char özet[crypto_pwhash_STRBYTES];
    const ÖzetZorluğu z = özetZorluğu();
    if (!p.geçerli() || crypto_pwhash_str(özet, p.veri(), p.boy(), z.işlem, z.bellek) != 0)
        return {};
    return QString::fromLatin1(özet);
}

bool ŞifreDoğru(const QString& parola, const QString& özet) {
    if (özet.isEmpty()) return false;
    sodyumHazırla();
    const KorunanParola p(parola);
    const QByteArray ö = özet.toLatin1();
    return p.geçerli() && crypto_pwhash_str_verify(ö.constData(), p.veri(), p.boy()) == 0;
}

bool HesapVar() {
    st::AyarDeposu d;
    return !hesapAdları(d).isEmpty();
}

QString HesapÖzeti(const QString& ad) {
    st::AyarDeposu d;
    for (const QString& kayıtlı : hesapAdları(d))
        if (aynıAd(kayıtlı, ad)) return d.oku(st::kÜstAnahtar, kHesapÖneki + kayıtlı);
    return {};
}

bool HesapDoğrula(const QString& ad, const QString& parola) {
    return ŞifreDoğru(kelimeVeyaVarsayılan(parola), HesapÖzeti(kelimeVeyaVarsayılan(ad)));
}

bool HesabıKaydet(const QString& ad, const QString& parola) {
    const QString özet = ŞifreÖzeti(kelimeVeyaVarsayılan(parola));
    if (özet.isEmpty()) return false;
    const QString yeniAd = kelimeVeyaVarsayılan(ad);
    st::AyarDeposu d;
    // The new value goes in first: a store that fails half-way keeps an account.
    const QStringList eskiler = hesapAdları(d);
    d.yaz(st::kÜstAnahtar, kHesapÖneki + yeniAd, özet);
    for (const QString& eski : eskiler)
        if (eski != yeniAd) d.sil(st::kÜstAnahtar, kHesapÖneki + eski);
    return d.kaydet() && d.oku(st::kÜstAnahtar, kHesapÖneki + yeniAd) == özet;
}

}  // namespace velnora::cipher
