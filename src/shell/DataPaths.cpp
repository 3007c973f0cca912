#include "shell/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velnora::shell {

namespace {
QString& overrideFolder() {
    static QString f;
    return f;
}

QString cleaned(QString p) {
    p = QDir::cleanPath(p);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}
}  // namespace

void setDataFolder(const QString& folder) { overrideFolder() = folder.isEmpty() ? QString() : cleaned(folder); }

QString dataFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    QString env = qEnvironmentVariable("VELNORA_HOME");
    if (!env.isEmpty()) return cleaned(env);
    if (QCoreApplication::instance()) {
        QString prog = QCoreApplication::applicationDirPath();
        QFileInfo fi(prog);
        // A program installed system-wide is not writable: use the user's folder.
        if (fi.isDir() && fi.isWritable() && !prog.startsWith(QLatin1String("/usr"))) return cleaned(prog);
    }
    QString xdg = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return cleaned(xdg + QStringLiteral("/Velnora"));
}

VeriYolları yollar() {
    const QString p = dataFolder();
    const QString base = p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
    return {base, base + QStringLiteral("Veri/"), base + QStringLiteral("Veri/Şair_Resim/"),
            base + QStringLiteral("Veri/Yedek/"), base + QStringLiteral("Veri/Fon/")};
}

bool özelKlasörHazırla(const QString& klasör) {
    const QString yol = cleaned(klasör);
    if (QFileInfo(yol).isDir()) return true;
    if (!QDir().mkpath(QFileInfo(yol).absolutePath()) || !QDir().mkdir(yol)) return QFileInfo(yol).isDir();
    return QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool özelDosya(const QString& dosya) { return QFile::setPermissions(dosya, QFile::ReadOwner | QFile::WriteOwner); }

bool VeriKlasörleriniHazırla() {
    const VeriYolları y = yollar();
    bool ok = true;
    for (const QString& d : {y.program, y.veri, y.şairResim, y.yedek, y.fon}) ok = özelKlasörHazırla(d) && ok;
    return ok;
}

QString şiirVeriTabanıYolu() { return yollar().veri + QStringLiteral("ŞiirŞiir.mdb"); }
QString şairVeriTabanıYolu() { return yollar().veri + QStringLiteral("ŞairŞiir.mdb"); }
QString yazVeriTabanıYolu() { return yollar().veri + QStringLiteral("YazYaz.mdb"); }
QString sayfaDosyasıYolu() { return yollar().veri + QStringLiteral("Şiir.txt"); }
QString şiirlerDosyasıYolu() { return yollar().veri + QStringLiteral("Şiirler.txt"); }
QString şiirYazDosyasıYolu() { return yollar().veri + QStringLiteral("ŞiirYaz.txt"); }

}  // namespace velnora::shell
