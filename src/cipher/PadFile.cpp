// SPDX-License-Identifier: GPL-3.0-or-later
#include "cipher/PadFile.h"

#include "cipher/PadKey.h"
#include "cipher/TextCipher.h"
#include "shell/SafeWrite.h"

#include <QFile>
#include <QFileInfo>

namespace velnora::cipher {

namespace {

// The CR LF written for an empty pad. SayfaDosyasınıÇöz trims it away, so a file holding only this
// line reads as an opened, empty page.
const QByteArray kBoşSatır = QByteArrayLiteral("\r\n");

// Copies the key out of the SayfaAnahtarı singleton into a format-2 ŞifreAnahtarı bound to the
// salt it was derived with. Gives nothing while no key has been derived, or after temizle.
std::optional<ŞifreAnahtarı> sayfaAnahtarı() {
    const SayfaAnahtarı& a = SayfaAnahtarı::örnek();
    if (!a.hazır()) return std::nullopt;
    return ŞifreAnahtarı::hazır(a.veri(), a.tuz());
}

SayfaOkuması açılamadı(QString neden) {
    SayfaOkuması o;
    o.sonuç = SayfaOkuması::Sonuç::Açılamadı;
    o.neden = std::move(neden);
    return o;
}

}  // namespace

bool DosyayıBoşalt(const QString& yol) { return shell::dosyayıYaz(yol, kBoşSatır); }

// The checks run from cheapest to dearest. A missing file, or one holding only whitespace, gives
// the default result (Açıldı, empty page). The salt is compared before aç, so a pad written under
// another salt gets its own message instead of the general seal failure.
SayfaOkuması SayfaDosyasınıÇöz(const QString& yol) {
    QFile f(yol);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) return açılamadı(QStringLiteral("dosya okunamıyor"));
    // Trimming removes the CR LF of an empty pad and any line end added around the body, so that
    // the "<e" marker is the last thing gövdeyiÇöz sees.
    const QByteArray veri = f.readAll().trimmed();
    if (f.error() != QFileDevice::NoError) return açılamadı(QStringLiteral("dosya okunurken hata oluştu"));
    if (veri.isEmpty()) return {};
    const std::optional<Gövde> g = gövdeyiÇöz(QString::fromLatin1(veri));
    if (!g || g->biçim != kBiçimSayfa)
        return açılamadı(QStringLiteral("dosya bozuk ya da Velnora'nın yazı defteri değil"));
    const std::optional<ŞifreAnahtarı> a = sayfaAnahtarı();
    if (!a) return açılamadı(QStringLiteral("yazı defterinin anahtarı yok"));
    if (g->tuz != a->tuz())
        return açılamadı(QStringLiteral("dosya başka bir kurulumun anahtarıyla yazılmış"));
    std::optional<QString> sayfa = a->aç(*g);
    if (!sayfa) return açılamadı(QStringLiteral("dosya değiştirilmiş ya da başka bir şifreyle yazılmış"));
    SayfaOkuması o;
    o.sayfa = std::move(*sayfa);
    return o;
}

// An unreadable or missing file fails to open and gives an empty salt. SayfaAnahtarı::türet then
// falls back to the installation's salt.
QByteArray SayfaTuzu(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const std::optional<Gövde> g = gövdeyiÇöz(QString::fromLatin1(f.readAll().trimmed()));
    return g && g->biçim == kBiçimSayfa ? g->tuz : QByteArray();
}

// The suffix starts at 2. For example, when the plain name and "-2" are both taken, the result
// ends in "-3". A symbolic link is also counted as taken, including one whose target is missing,
// which exists() alone would not report.
QString kenaraKonmaYolu(const QString& yol, const QDateTime& zaman) {
    const QString kök = yol + QStringLiteral(".okunamadı-") + zaman.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aday = kök;
    for (int i = 2; QFileInfo::exists(aday) || QFileInfo(aday).isSymLink(); ++i) aday = kök + QStringLiteral("-%1").arg(i);
    return aday;
}

// A missing file is created as one empty line; the result of that write is not checked, and the
// page is read as empty.
SayfaOkuması SayfaDosyasınıAç(const QString& yol, const QDateTime& zaman) {
    if (!QFileInfo::exists(yol)) {
        DosyayıBoşalt(yol);
        return {};
    }
    SayfaOkuması o = SayfaDosyasınıÇöz(yol);
    if (o.açıldı()) return o;
    const QString kenar = kenaraKonmaYolu(yol, zaman);
    // Moving is tried first. A copy is made only when the move fails, and the copy leaves the
    // unreadable file in place.
    if (QFile::rename(yol, kenar) || QFile::copy(yol, kenar)) o.kenaraKonan = kenar;
    return o;
}

SayfaYazımı SayfaDosyasınıYaz(const QString& yol, const QString& sayfa) {
    // An empty page is never enciphered (şifrele gives "" for it), so it is written as the empty
    // line instead.
    if (sayfa.isEmpty()) return DosyayıBoşalt(yol) ? SayfaYazımı::Yazıldı : SayfaYazımı::Başarısız;
    const std::optional<ŞifreAnahtarı> a = sayfaAnahtarı();
    if (!a) return SayfaYazımı::Başarısız;   // never the page in the clear
    // toLatin1 loses nothing here: the enciphered text holds only ';'..'z' and the marker.
    return shell::dosyayıYaz(yol, a->şifrele(sayfa).toLatin1()) ? SayfaYazımı::Yazıldı : SayfaYazımı::Başarısız;
}

// Reading back through SayfaDosyasınıÇöz proves that the file on disk opens under the key now held
// and gives the same page. An empty page passes through the empty-file path.
bool SayfayıYenidenŞifrele(const QString& yol, const QString& sayfa) {
    if (SayfaDosyasınıYaz(yol, sayfa) != SayfaYazımı::Yazıldı) return false;
    const SayfaOkuması geri = SayfaDosyasınıÇöz(yol);
    return geri.açıldı() && geri.sayfa == sayfa;
}

}  // namespace velnora::cipher
