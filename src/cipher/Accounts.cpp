// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/Accounts.h"

#include "cipher/PadFile.h"
#include "cipher/Secret.h"
#include "shell/DataPaths.h"
#include "settings/SettingsStore.h"
#include "texttools/TurkishText.h"

#include <QFile>
#include <QRegularExpression>

#include <sodium.h>

namespace velnora::cipher {

namespace st = velnora::settings;

namespace {

// Fixed for good: an account stored with empty boxes depends on it.
const QString kYerleşikKelime = QStringLiteral("Velnora");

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
    sodyumHazır();
    const GizliBaytlar p = GizliBaytlar::metinden(parola);
    if (!p.tam()) return {};
    char özet[crypto_pwhash_STRBYTES];
    const ÖzetZorluğu z = özetZorluğu();
    if (crypto_pwhash_str(özet, p.veri(), size_t(p.boy()), z.işlem, z.bellek) != 0)
        return {};
    return QString::fromLatin1(özet);
}

bool özetKabulEdilir(const QString& özet) {
    // "$argon2id$v=19$m=65536,t=2,p=1$salt$hash" (m in KiB), as
    // crypto_pwhash_str writes it; argon2i digests of older libsodium too.
    static const QRegularExpression biçim(QStringLiteral(
        R"(^\$argon2id?\$v=19\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+$)"));
    const QRegularExpressionMatch m = biçim.match(özet);
    if (!m.hasMatch()) return false;
    // The interactive cost is the highest the program itself ever uses.
    const qulonglong bellek = m.captured(1).toULongLong() * 1024;
    const qulonglong işlem = m.captured(2).toULongLong();
    return bellek <= crypto_pwhash_MEMLIMIT_INTERACTIVE && işlem <= crypto_pwhash_OPSLIMIT_INTERACTIVE &&
           m.captured(3).toULongLong() == 1;
}

QString bozukHesapMesajı() {
    return QStringLiteral("Kayıtlı hesap bilgisi bozuk ya da tanınmıyor; şifre denetlenemedi. Ayar dosyasındaki "
                          "hesap kaydını silip yeni bir kullanıcı adı ve şifre belirleyin.");
}

HesapDenetimi ŞifreyiDenetle(const QString& parola, const QString& özet) {
    if (özet.isEmpty()) return HesapDenetimi::Yanlış;
    if (!özetKabulEdilir(özet)) return HesapDenetimi::Bozuk;
    sodyumHazır();
    const GizliBaytlar p = GizliBaytlar::metinden(parola);
    if (!p.tam()) return HesapDenetimi::Yanlış;
    const QByteArray ö = özet.toLatin1();
    const bool doğru =
        crypto_pwhash_str_verify(ö.constData(), p.veri(), size_t(p.boy())) == 0;
    return doğru ? HesapDenetimi::Doğru : HesapDenetimi::Yanlış;
}

bool ŞifreDoğru(const QString& parola, const QString& özet) {
    return ŞifreyiDenetle(parola, özet) == HesapDenetimi::Doğru;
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

HesapDenetimi HesabıDenetle(const QString& ad, const QString& parola) {
    return ŞifreyiDenetle(kelimeVeyaVarsayılan(parola), HesapÖzeti(kelimeVeyaVarsayılan(ad)));
}

bool HesapDoğrula(const QString& ad, const QString& parola) {
    return HesabıDenetle(ad, parola) == HesapDenetimi::Doğru;
}

HesapDenetimi KayıtlıŞifreyiDenetle(const QString& parola) {
    st::AyarDeposu d;
    HesapDenetimi sonuç = HesapDenetimi::Yanlış;
    for (const QString& ad : hesapAdları(d)) {
        const HesapDenetimi h = ŞifreyiDenetle(kelimeVeyaVarsayılan(parola), d.oku(st::kÜstAnahtar, kHesapÖneki + ad));
        if (h == HesapDenetimi::Doğru) return h;
        if (h == HesapDenetimi::Bozuk) sonuç = h;
    }
    return sonuç;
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

HesapSıfırlaması HesabıSıfırla(const QDateTime& zaman) {
    HesapSıfırlaması s;
    if (const std::optional<QString> sorun = st::ayarDosyasıSorunu()) {
        s.hata = *sorun;
        return s;
    }
    {
        st::AyarDeposu d;
        // Every top-level value is an account (an old one without the prefix too).
        const QStringList adlar = d.adlar(st::kÜstAnahtar);
        s.hesapVardı = !adlar.isEmpty();
        if (!s.hesapVardı) {
            s.tamam = true;
            return s;
        }
        for (const QString& ad : adlar) d.sil(st::kÜstAnahtar, ad);
        if (!d.kaydet() || !d.adlar(st::kÜstAnahtar).isEmpty()) {
            s.hata = QStringLiteral("Ayar dosyası yazılamadı; hesap silinmedi.");
            return s;
        }
    }
    s.tamam = true;
    // Only a pad written under a key (it carries its salt) needs the old password.
    const QString sayfa = shell::sayfaDosyasıYolu();
    if (SayfaTuzu(sayfa).isEmpty()) return s;
    const QString kenar = kenaraKonmaYolu(sayfa, zaman);
    if (QFile::rename(sayfa, kenar)) s.kenaraKonanSayfa = kenar;
    else s.sayfaSorunu = QStringLiteral("%1 kenara konamadı; program ilk girişte onu kendisi kenara koyar.").arg(sayfa);
    return s;
}

}  // namespace velnora::cipher
