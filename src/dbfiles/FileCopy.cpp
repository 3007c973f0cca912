#include "dbfiles/FileCopy.h"

#include "shell/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace velnora::dbfiles {

QString geçiciAd(const QString& hedef) {
    const QFileInfo fi(hedef);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".yeni");
}

bool yerineKoy(const QString& hazır, const QString& hedef, QString* neden) {
    std::error_code e;
    std::filesystem::rename(std::filesystem::path(hazır.toStdU16String()),
                            std::filesystem::path(hedef.toStdU16String()), e);
    if (!e) return true;
    if (neden) *neden = QStringLiteral("%1 yerine konamadı (%2).").arg(hedef, shell::yazmaSorunu(e.value()));
    QFile::remove(hazır);
    return false;
}

bool dosyayıKopyala(const QString& kaynak, const QString& hedef, QString* neden) {
    const QString geçici = geçiciAd(hedef);
    QFile k(kaynak);
    if (!k.copy(geçici)) {
        // Qt says why only in English: inside a Turkish sentence.
        if (neden) *neden = QStringLiteral("%1 dosyası kopyalanamadı (%2).").arg(hedef, k.errorString());
        QFile::remove(geçici);
        return false;
    }
    QFile::setPermissions(geçici, QFile::ReadOwner | QFile::WriteOwner);
    return yerineKoy(geçici, hedef, neden);
}

}  // namespace velnora::dbfiles
