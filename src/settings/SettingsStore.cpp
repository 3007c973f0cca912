// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "shell/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <climits>
#include <cmath>

namespace velnora::settings {

namespace {

// QSettings reads '/' and '\' in a key as group separators; a value name is
// one name, so those two (and the escape sign itself) are escaped.
QString adKaçır(const QString& ad) {
    QString s = ad;
    s.replace(QLatin1Char('%'), QLatin1String("%25"));
    s.replace(QLatin1Char('/'), QLatin1String("%2F"));
    s.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return s;
}

QString adAç(const QString& kaçık) {
    QString s = kaçık;
    s.replace(QLatin1String("%2F"), QLatin1String("/"));
    s.replace(QLatin1String("%5C"), QLatin1String("\\"));
    s.replace(QLatin1String("%25"), QLatin1String("%"));
    return s;
}

QString yol(const QString& anahtar, const QString& değerAdı) {
    return anahtar.isEmpty() ? adKaçır(değerAdı) : anahtar + QLatin1Char('/') + adKaçır(değerAdı);
}

const QLocale& türkçe() {
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

// The files QSettings reads for Velnora as the user: its own file
// <folder>/Velnora/Velnora.conf and the organisation's <folder>/Velnora.conf.
// QSettings reads them as it is made, so their folder is found first through
// a store of a name that holds no file.
QStringList ayarDosyaları() {
#ifdef Q_OS_WIN
    return {};   // the registry
#else
    const QSettings yoklama(QSettings::NativeFormat, QSettings::UserScope,
                            QStringLiteral("Velnora-yoklama-%1").arg(QCoreApplication::applicationPid()));
    const QDir klasör = QFileInfo(yoklama.fileName()).absoluteDir();
    return {klasör.filePath(QStringLiteral("Velnora/Velnora.conf")), klasör.filePath(QStringLiteral("Velnora.conf"))};
#endif
}

}  // namespace

std::optional<QString> ayarDosyasıSorunu() {
    for (const QString& dosya : ayarDosyaları()) {
        const QFileInfo f(dosya);
        if (!f.exists()) continue;
        if (!f.isFile())
            return QStringLiteral("Ayar dosyası okunmadı: %1 olağan bir dosya değil. Ayarlar bu oturumda "
                                  "varsayılan değerleriyle kullanılıyor ve kaydedilmiyor.")
                .arg(QDir::toNativeSeparators(dosya));
        if (f.size() > kEnBüyükAyarDosyası)
            return QStringLiteral("Ayar dosyası okunmadı: %1 çok büyük (%2 MB; en çok 1 MB olabilir). Ayarlar bu "
                                  "oturumda varsayılan değerleriyle kullanılıyor ve kaydedilmiyor.")
                .arg(QDir::toNativeSeparators(dosya))
                .arg(f.size() >> 20);
    }
    return std::nullopt;
}

QString ayarDosyasıYolu() { return ayarDosyaları().value(0); }

AyarDeposu::AyarDeposu() {
    // A file that cannot be read safely is left alone: no store at all.
    if (ayarDosyasıSorunu()) return;
#ifdef Q_OS_WIN
    s_ = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Velnora"), QSettings::NativeFormat);
#else
    s_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velnora"),
                                     QStringLiteral("Velnora"));
#endif
    // The settings hold the account digest: their folder is the user's only.
    shell::özelKlasörHazırla(QFileInfo(s_->fileName()).absolutePath());
}

AyarDeposu::~AyarDeposu() = default;

QString AyarDeposu::oku(const QString& anahtar, const QString& değerAdı) const {
    if (!s_) return {};
    const QVariant v = s_->value(yol(anahtar, değerAdı));
    // Only text counts; anything else another program left there reads as empty.
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

bool AyarDeposu::var(const QString& anahtar, const QString& değerAdı) const {
    return s_ && s_->contains(yol(anahtar, değerAdı));
}

void AyarDeposu::yaz(const QString& anahtar, const QString& değerAdı, const QString& metin) {
    if (!s_) return;
    s_->setValue(yol(anahtar, değerAdı), metin);
}

void AyarDeposu::sil(const QString& anahtar, const QString& değerAdı) {
    // QSettings::remove() takes a group of the same name with the value (an
    // account named "Yazı" would take every "Yazı/..." setting): keep them.
    if (!s_) return;
    const QString k = yol(anahtar, değerAdı);
    QList<std::pair<QString, QVariant>> grup;
    s_->beginGroup(k);
    for (const QString& alt : s_->allKeys()) grup.append({alt, s_->value(alt)});
    s_->endGroup();
    s_->remove(k);
    for (const auto& [alt, değer] : grup) s_->setValue(k + QLatin1Char('/') + alt, değer);
}

QStringList AyarDeposu::adlar(const QString& anahtar) const {
    if (!s_) return {};
    if (!anahtar.isEmpty()) s_->beginGroup(anahtar);
    QStringList ad = s_->childKeys();
    if (!anahtar.isEmpty()) s_->endGroup();
    for (QString& a : ad) a = adAç(a);
    return ad;
}

bool AyarDeposu::kaydet() {
    if (!s_) return false;
    s_->sync();
    if (QFileInfo::exists(s_->fileName())) shell::özelDosya(s_->fileName());
    return s_->status() == QSettings::NoError;
}

QString AyarOku(const QString& anahtar, const QString& değerAdı) { return AyarDeposu().oku(anahtar, değerAdı); }

bool AyarYaz(const QString& anahtar, const QString& değerAdı, const QString& metin) {
    AyarDeposu d;
    d.yaz(anahtar, değerAdı, metin);
    return d.kaydet();
}

bool AyarSil(const QString& anahtar, const QString& değerAdı) {
    AyarDeposu d;
    d.sil(anahtar, değerAdı);
    return d.kaydet();
}

QString renkYazısı(quint32 argb) {
    const quint32 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return QString::number(r + g * 256 + b * 65536);
}

std::optional<quint32> renkDeğeri(const QString& metin) {
    const std::optional<int> v = sayıDeğeri(metin);
    if (!v || *v < 0 || *v > 0xFFFFFF) return std::nullopt;
    const quint32 r = *v & 0xFF, g = (*v >> 8) & 0xFF, b = (*v >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

QString yazıBoyutuYazısı(double punto) { return türkçe().toString(punto, 'g', 6); }

std::optional<double> yazıBoyutuDeğeri(const QString& metin) {
    bool ok = false;
    const double v = türkçe().toDouble(metin.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return v;
}

QString bayrakYazısı(bool açık) { return açık ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> bayrakDeğeri(const QString& metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (const std::optional<int> n = sayıDeğeri(t)) return *n != 0;
    return std::nullopt;
}

std::optional<int> sayıDeğeri(const QString& metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok) {
        if (n < INT_MIN || n > INT_MAX) return std::nullopt;
        return int(n);
    }
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > INT_MAX) return std::nullopt;
    return int(std::lround(d));
}

}  // namespace velnora::settings
