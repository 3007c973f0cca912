#include "biography/Portraits.h"

#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace velnora::biography {

QString portreYolu(const QString& ad, const QString& klasör) {
    if (ad.isEmpty()) return {};
    QString dosya = ad + QStringLiteral("_01.jpg");
    // The name comes from the user: a separator (or a NUL) would lead out of
    // the folder, so it becomes a plain character of the file name. With
    // "_01.jpg" behind it, "." and ".." are ordinary names here.
    for (QChar& c : dosya)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0) c = QLatin1Char('_');
    QString k = klasör.isEmpty() ? shell::yollar().şairResim : klasör;
    if (!k.endsWith(QLatin1Char('/'))) k += QLatin1Char('/');
    return k + dosya;
}

bool portreVar(const QString& ad, const QString& klasör) {
    const QString yol = portreYolu(ad, klasör);
    return !yol.isEmpty() && QFileInfo(yol).isFile();
}

QImage resimOku(const QString& yol) {
    QImageReader okuyucu(yol);
    okuyucu.setDecideFormatFromContent(true);
    okuyucu.setAutoTransform(true);
    return okuyucu.read();
}

QImage portreOku(const QString& ad, const QString& klasör) {
    const QString yol = portreYolu(ad, klasör);
    return yol.isEmpty() ? QImage() : resimOku(yol);
}

bool portreYaz(const QString& ad, const QImage& resim, const QString& klasör) {
    const QString yol = portreYolu(ad, klasör);
    if (yol.isEmpty() || resim.isNull()) return false;
    shell::özelKlasörHazırla(QFileInfo(yol).absolutePath());
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly)) return false;
    QImageWriter yazıcı(&dosya, "jpeg");
    yazıcı.setQuality(90);
    if (!yazıcı.write(resim)) {
        dosya.cancelWriting();
        return false;
    }
    return dosya.commit() && shell::özelDosya(yol);
}

bool portreSil(const QString& ad, const QString& klasör) {
    const QString yol = portreYolu(ad, klasör);
    if (yol.isEmpty() || !QFileInfo::exists(yol)) return true;
    return QFile::remove(yol);
}

}  // namespace velnora::biography
