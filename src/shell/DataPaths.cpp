// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velnora::shell {

namespace {
// The folder set by anaKlasörüBelirle for this process, kept in a function-local static so it
// exists from first use; an empty string means no folder was set.
QString& belirlenenKlasör() {
    static QString f;
    return f;
}

// Cleans "." and ".." parts and doubled separators, then drops trailing slashes but keeps a lone
// "/": "/a//b/./" becomes "/a/b", and "/" stays "/".
QString temizYol(QString p) {
    p = QDir::cleanPath(p);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}
}  // namespace

// An empty argument clears the setting, so anaKlasör falls back to $VELNORA_HOME and the later
// choices again.
void anaKlasörüBelirle(const QString& klasör) { belirlenenKlasör() = klasör.isEmpty() ? QString() : temizYol(klasör); }

// Tried in order: the folder set for this process, $VELNORA_HOME, the program's folder, then
// "Velnora" in the user's generic data folder. Each result is cleaned, so it has no trailing '/'
// except "/" itself.
QString anaKlasör() {
    if (!belirlenenKlasör().isEmpty()) return belirlenenKlasör();
    QString ortam = qEnvironmentVariable("VELNORA_HOME");
    if (!ortam.isEmpty()) return temizYol(ortam);
    // applicationDirPath needs a QCoreApplication, so before one exists the program's folder is
    // skipped and the user's data folder is used.
    if (QCoreApplication::instance()) {
        QString program = QCoreApplication::applicationDirPath();
        QFileInfo bilgi(program);
        // A program installed system-wide is not writable: use the user's folder.
        if (bilgi.isDir() && bilgi.isWritable() && !program.startsWith(QLatin1String("/usr"))) return temizYol(program);
    }
    QString kullanıcıVerisi = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return temizYol(kullanıcıVerisi + QStringLiteral("/Velnora"));
}

VeriYolları yollar() {
    const QString p = anaKlasör();
    // Guards the root case: anaKlasör() is "/" only for the root, and then kök stays "/" instead
    // of becoming "//".
    const QString kök = p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
    return {kök, kök + QStringLiteral("Veri/"), kök + QStringLiteral("Veri/Şair_Resim/"),
            kök + QStringLiteral("Veri/Yedek/"), kök + QStringLiteral("Veri/Fon/")};
}

// Works upward by recursion, making each missing parent first. The root is a folder, so the
// recursion stops there at the latest; reaching a path whose parent is itself without finding a
// folder returns false.
bool özelKlasörHazırla(const QString& klasör) {
    const QString yol = temizYol(QFileInfo(klasör).absoluteFilePath());
    if (QFileInfo(yol).isDir()) return true;
    const QString üst = QFileInfo(yol).absolutePath();
    // A parent that cannot be made stops the walk, so no lower folder is attempted.
    if (üst == yol || !özelKlasörHazırla(üst)) return false;
    // Made 0700 from the start (whatever the umask), so it is never open to
    // others, not even for a moment; another process making it first wins.
    if (QDir().mkdir(yol, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return true;
    // mkdir fails when another process made the folder first; that still counts as success when
    // the path is now a folder. A plain file at the path gives false.
    return QFileInfo(yol).isDir();
}

namespace {
// A folder of this user's that no one else may enter.
bool yalnızKullanıcınınKlasörü(const QString& klasör) {
    const QFileInfo bilgi(klasör);
    // isDir follows links, so the link check is needed as well: a link to a private folder is
    // refused too.
    if (klasör.isEmpty() || !bilgi.isDir() || bilgi.isSymLink()) return false;
#ifdef Q_OS_UNIX
    if (bilgi.ownerId() != ::getuid()) return false;
#endif
    const QFile::Permissions başkaları = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther;
    // Any group or other bit, even a lone read bit, makes the folder count as not private.
    return !(bilgi.permissions() & başkaları);
}
}  // namespace

QString özelÇalışmaKlasörü() {
    // An unset variable cleans to an empty path, which is not absolute, so it falls through to the
    // cache folder.
    const QString ortam = temizYol(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(ortam) && yalnızKullanıcınınKlasörü(ortam)) return ortam;
    const QString önbellek = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (önbellek.isEmpty()) return {};
    const QString klasör = temizYol(önbellek + QStringLiteral("/Velnora"));
    if (!özelKlasörHazırla(klasör)) return {};
    const QFileInfo bilgi(klasör);
#ifdef Q_OS_UNIX
    // Checked again after creation, since the path may already have existed as a link or as
    // another user's folder.
    if (bilgi.isSymLink() || bilgi.ownerId() != ::getuid()) return {};
#endif
    // Our own folder, left wider by hand or by an old version: narrowed.
    if (!yalnızKullanıcınınKlasörü(klasör))
        QFile::setPermissions(klasör, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Checked once more after narrowing: if setPermissions failed, the folder is not used and the
    // result is empty.
    return yalnızKullanıcınınKlasörü(klasör) ? klasör : QString();
}

// Sets exactly 0600; any other bits the file had are removed.
bool özelDosya(const QString& dosya) { return QFile::setPermissions(dosya, QFile::ReadOwner | QFile::WriteOwner); }

bool VeriKlasörleriniHazırla() {
    const VeriYolları y = yollar();
    bool ok = true;
    // Written as "call && ok" so every folder is still attempted after an earlier one fails; the
    // result is false if any one failed.
    for (const QString& d : {y.program, y.veri, y.şairResim, y.yedek, y.fon}) ok = özelKlasörHazırla(d) && ok;
    return ok;
}

QString şiirVeriTabanıYolu() { return yollar().veri + QStringLiteral("ŞiirŞiir.mdb"); }
QString şairVeriTabanıYolu() { return yollar().veri + QStringLiteral("ŞairŞiir.mdb"); }
QString yazVeriTabanıYolu() { return yollar().veri + QStringLiteral("YazYaz.mdb"); }
QString sayfaDosyasıYolu() { return yollar().veri + QStringLiteral("Şiir.txt"); }
QString şiirlerDosyasıYolu() { return yollar().veri + QStringLiteral("Şiirler.txt"); }
// anaKlasör() has no trailing '/', so one is added here; yollar() paths already end in '/'.
QString tekKopyaKilidiYolu() { return anaKlasör() + QStringLiteral("/velnora.lock"); }
QString şiirYazDosyasıYolu() { return yollar().veri + QStringLiteral("ŞiirYaz.txt"); }

}  // namespace velnora::shell
