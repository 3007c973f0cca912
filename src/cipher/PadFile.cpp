#include "cipher/PadFile.h"

#include "cipher/PadKey.h"
#include "cipher/TextCipher.h"
#include "shell/SafeWrite.h"

#include <QFile>
#include <QSet>

namespace velnora::cipher {

namespace {

const QByteArray kBoşSatır = QByteArrayLiteral("\r\n");

// Files whose content did not open in this run: the pad never writes over them.
QSet<QString>& açılamayanlar() {
    static QSet<QString> s;
    return s;
}

bool dosyayaYaz(const QString& yol, const QByteArray& veri) { return shell::dosyayıYaz(yol, veri); }

std::optional<ŞifreAnahtarı> sayfaAnahtarı() {
    const SayfaAnahtarı& a = SayfaAnahtarı::örnek();
    if (!a.hazır()) return std::nullopt;
    return ŞifreAnahtarı::hazır(a.veri(), a.tuz());
}

}  // namespace

bool DosyayıBoşalt(const QString& yol) {
    if (!dosyayaYaz(yol, kBoşSatır)) return false;
    açılamayanlar().remove(yol);
    return true;
}

QString SayfaDosyasınıOku(const QString& yol) {
    QFile f(yol);
    if (!f.exists()) DosyayıBoşalt(yol);
    QByteArray veri;
    if (f.open(QIODevice::ReadOnly)) veri = f.readAll();
    if (veri.trimmed().isEmpty()) {
        açılamayanlar().remove(yol);
        return {};
    }
    const std::optional<ŞifreAnahtarı> a = sayfaAnahtarı();
    const std::optional<QString> sayfa = a ? a->aç(QString::fromLatin1(veri.trimmed())) : std::nullopt;
    if (!sayfa) {
        açılamayanlar().insert(yol);
        return kERR2;
    }
    açılamayanlar().remove(yol);
    return *sayfa;
}

SayfaYazımı SayfaDosyasınıYaz(const QString& yol, const QString& sayfa) {
    if (şifreliMetinMi(sayfa) || sayfa == kERR2 || açılamayanlar().contains(yol)) return SayfaYazımı::Atlandı;
    if (sayfa.isEmpty()) return DosyayıBoşalt(yol) ? SayfaYazımı::Yazıldı : SayfaYazımı::Başarısız;
    const std::optional<ŞifreAnahtarı> a = sayfaAnahtarı();
    if (!a) return SayfaYazımı::Başarısız;   // never the page in the clear
    return dosyayaYaz(yol, a->şifrele(sayfa).toLatin1()) ? SayfaYazımı::Yazıldı : SayfaYazımı::Başarısız;
}

bool SayfayıYenidenŞifrele(const QString& yol, const QString& sayfa) {
    switch (SayfaDosyasınıYaz(yol, sayfa)) {
    case SayfaYazımı::Atlandı: return true;
    case SayfaYazımı::Başarısız: return false;
    case SayfaYazımı::Yazıldı: break;
    }
    return SayfaDosyasınıOku(yol) == sayfa;
}

}  // namespace velnora::cipher
