// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FileTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace velnora::shell {

namespace {

// The document extensions, used both for the template files and for the Windows keys.
const QStringList kUzantılar{QStringLiteral("Vn1"), QStringLiteral("Vn2")};

// An empty argument means the running executable.
QString programYolu(const QString& program) {
    return program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
}

#ifndef Q_OS_WIN

// Read from the program's Qt resources; a missing resource gives empty bytes, which yaz in
// DosyaTürleriniKaydet treats as nothing to write.
QByteArray kaynak(const QString& ad) {
    QFile f(QStringLiteral(":/velnora/") + ad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file unless it already holds exactly these bytes; true when written.
bool gerekirseYaz(const QString& yol, const QByteArray& içerik) {
    QFile eski(yol);
    // Sizes are compared before readAll, so a file of another size is not read. False both when
    // unchanged and when writing fails, so callers rerun the database tools only after a real
    // write.
    if (eski.open(QIODevice::ReadOnly) && eski.size() == içerik.size() && eski.readAll() == içerik) return false;
    if (!QDir().mkpath(QFileInfo(yol).absolutePath())) return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file whole.
    QSaveFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(içerik) == içerik.size() && f.commit();
}

// Runs a desktop database tool when it is installed; its failure is ignored.
void araçÇalıştır(const QString& araç, const QString& klasör) {
    // Looked up on PATH; when the tool is not installed, nothing runs.
    const QString yol = QStandardPaths::findExecutable(araç);
    if (yol.isEmpty()) return;
    QProcess p;
    // Its errors go to this program's stderr and its output is discarded.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(yol, {klasör});
    // Waits up to 15 s, then kills it and waits up to 1 s more so the process is reaped.
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(1000);
    }
}

// The program path as an Exec argument of a desktop entry: quoted when it
// holds a reserved character, then escaped as a desktop entry string.
QString execArgümanı(QString yol) {
    // '%' starts a field code in an Exec line, so it is doubled first; a path with no reserved
    // character is then used as it is.
    yol.replace(QLatin1Char('%'), QStringLiteral("%%"));
    static const QString ayrılmış = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    if (std::none_of(yol.cbegin(), yol.cend(), [](QChar c) { return ayrılmış.contains(c); })) return yol;
    QString tırnaklı;
    // "/a b/$x" becomes "/a b/\$x" in quotes; doubling every backslash afterwards gives "/a
    // b/\\$x", the string escape level of a desktop file.
    for (QChar c : yol) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            tırnaklı += QLatin1Char('\\');
        tırnaklı += c;
    }
    tırnaklı = QLatin1Char('"') + tırnaklı + QLatin1Char('"');
    return tırnaklı.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// The installed desktop entry with this program's own path in Exec.
QByteArray masaüstüGirdisi(const QString& program) {
    // Every Exec= line of the bundled entry is replaced by the quoted path followed by %f, a
    // single file argument.
    QStringList satırlar = QString::fromUtf8(kaynak(QStringLiteral("velnora.desktop"))).split(QLatin1Char('\n'));
    for (QString& s : satırlar)
        if (s.startsWith(QLatin1String("Exec="))) s = QStringLiteral("Exec=") + execArgümanı(program) + QStringLiteral(" %f");
    return satırlar.join(QLatin1Char('\n')).toUtf8();
}

#endif

}  // namespace

// Defaults to ~/Templates. A quoted XDG_TEMPLATES_DIR line in user-dirs.dirs overrides it, and
// when several lines match, the last valid one wins: "$HOME/Şablonlar" becomes the home path plus
// "/Şablonlar".
QString şablonKlasörü() {
    const QString ev = QDir::homePath();
    QString klasör = ev + QStringLiteral("/Templates");
    QFile f(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/user-dirs.dirs"));
    if (f.open(QIODevice::ReadOnly)) {
        const QString önek = QStringLiteral("XDG_TEMPLATES_DIR=");
        for (const QString& ham : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QString satır = ham.trimmed();
            if (!satır.startsWith(önek)) continue;
            QString değer = satır.mid(önek.size());
            if (değer.size() < 2 || !değer.startsWith(QLatin1Char('"')) || !değer.endsWith(QLatin1Char('"'))) continue;
            değer = değer.mid(1, değer.size() - 2);
            if (değer.startsWith(QLatin1String("$HOME"))) değer = ev + değer.mid(5);
            // Unquoted values, values still holding another variable, and relative values are
            // skipped, so the default or an earlier line stays.
            if (!değer.startsWith(QLatin1Char('/'))) continue;
            klasör = değer;
        }
    }
    klasör = QDir::cleanPath(klasör);
    // A templates folder set to the home folder itself means "none".
    return klasör == QDir::cleanPath(ev) ? QString() : klasör;
}

#ifndef Q_OS_WIN

namespace {
// The user's own locations the registration writes to; all are empty when the system gives no data
// location, and callers then do nothing.
struct KayıtYerleri {
    QString mimeKlasörü, mimePaketi, uygulamalar, masaüstüGirdisi, simge;
    QStringList şablonlar;
};
KayıtYerleri kayıtYerleri() {
    const QString veri = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    KayıtYerleri y;
    if (veri.isEmpty()) return y;
    y.mimeKlasörü = veri + QStringLiteral("/mime");
    y.mimePaketi = y.mimeKlasörü + QStringLiteral("/packages/velnora.xml");
    y.uygulamalar = veri + QStringLiteral("/applications");
    y.masaüstüGirdisi = y.uygulamalar + QStringLiteral("/velnora.desktop");
    y.simge = veri + QStringLiteral("/icons/hicolor/scalable/apps/velnora.svg");
    // Both templates go into the same folder, one file per extension.
    if (const QString şablonlar = şablonKlasörü(); !şablonlar.isEmpty())
        for (const QString& x : kUzantılar) y.şablonlar << şablonlar + QStringLiteral("/Velnora Belgesi.") + x;
    return y;
}
}  // namespace

// Each file is written only when its bytes differ. The MIME database is rebuilt when the package
// changed or no mime.cache exists yet, and the desktop database only when the entry changed. kayıt
// lists every path actually written.
DosyaTürüKaydı DosyaTürleriniKaydet(const QString& program) {
    DosyaTürüKaydı kayıt;
    const KayıtYerleri y = kayıtYerleri();
    if (y.mimeKlasörü.isEmpty()) return kayıt;
    auto yaz = [&](const QString& yol, const QByteArray& içerik) {
        if (içerik.isEmpty() || !gerekirseYaz(yol, içerik)) return false;
        kayıt.yazılanlar << yol;
        return true;
    };

    // When the package is written, the || skips the cache check, and the tool runs anyway.
    if (yaz(y.mimePaketi, kaynak(QStringLiteral("velnora-mime.xml"))) ||
        !QFile::exists(y.mimeKlasörü + QStringLiteral("/mime.cache")))
        araçÇalıştır(QStringLiteral("update-mime-database"), y.mimeKlasörü);

    if (yaz(y.masaüstüGirdisi, masaüstüGirdisi(programYolu(program))))
        araçÇalıştır(QStringLiteral("update-desktop-database"), y.uygulamalar);

    yaz(y.simge, kaynak(QStringLiteral("icons/velnora.svg")));

    // An empty template of each type; one the user has changed is his own.
    if (!y.şablonlar.isEmpty() && QDir().mkpath(QFileInfo(y.şablonlar.first()).absolutePath())) {
        for (const QString& şablon : y.şablonlar) {
            QFile f(şablon);
            // Opening a missing file for writing creates it empty; an existing template, empty or
            // not, is never touched.
            if (!f.exists() && f.open(QIODevice::WriteOnly)) kayıt.yazılanlar << f.fileName();
        }
    }
    return kayıt;
}

namespace {

// Removes the folder and its parents while they are empty, up to (not
// including) kök: the folders the registration made for its files.
void boşKlasörleriSil(QString klasör, const QString& kök) {
    // Stops at the first non-empty folder, at a failed rmdir, or once the folder is no longer
    // strictly under kök.
    while (klasör.startsWith(kök + QLatin1Char('/')) && QDir(klasör).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                              QDir::Hidden | QDir::System)) {
        if (!QDir().rmdir(klasör)) return;
        klasör = QFileInfo(klasör).absolutePath();
    }
}

// What the desktop's tools generated from our files alone goes with them:
// the user's MIME database once no package of the user's is left in it (it
// is made wholly from those packages), the desktop entries' cache once no
// entry is left beside it.
void üretilenleriSil(const KayıtYerleri& y, bool mimeSilindi, bool girdiSilindi, DosyaTürüSilme& s) {
    // An empty filter matches every entry, hidden ones included. A folder that does not exist also
    // gives an empty list.
    const auto hiçDosyaYok = [](const QString& klasör, const QStringList& süzgeç) {
        return QDir(klasör).entryList(süzgeç, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
            .isEmpty();
    };
    // The whole MIME folder goes only when this run removed our package and no package of any kind
    // is left.
    if (mimeSilindi && hiçDosyaYok(y.mimeKlasörü + QStringLiteral("/packages"), {})) {
        if (QDir(y.mimeKlasörü).removeRecursively()) s.silinenler << y.mimeKlasörü;
        else s.silinemeyenler << y.mimeKlasörü;
    }
    const QString önbellek = y.uygulamalar + QStringLiteral("/mimeinfo.cache");
    if (girdiSilindi && QFileInfo::exists(önbellek) && hiçDosyaYok(y.uygulamalar, {QStringLiteral("*.desktop")})) {
        if (QFile::remove(önbellek)) s.silinenler << önbellek;
        else s.silinemeyenler << önbellek;
    }
    const QString kök = QFileInfo(y.mimeKlasörü).absolutePath();
    // kök is the data location itself, so from .../icons/hicolor/scalable/apps the walk may remove
    // apps, scalable, hicolor and icons, but never the data folder.
    for (const QString& k : {y.uygulamalar, QFileInfo(y.simge).absolutePath()}) boşKlasörleriSil(k, kök);
}

}  // namespace

// Removes the package and then rebuilds the MIME database, removes the entry and then rebuilds the
// desktop database, removes the icon and the generated files, and finally removes the templates
// that are still empty.
DosyaTürüSilme DosyaTürleriniSil() {
    DosyaTürüSilme s;
    const KayıtYerleri y = kayıtYerleri();
    if (y.mimeKlasörü.isEmpty()) return s;
    const auto sil = [&s](const QString& yol) {
        const QFileInfo fi(yol);
        // A dangling link counts as present so it is removed too; a path that is absent is neither
        // removed nor listed.
        if (!fi.exists() && !fi.isSymLink()) return false;
        if (QFile::remove(yol)) {
            s.silinenler << yol;
            return true;
        }
        s.silinemeyenler << yol;
        return false;
    };
    const bool mimeSilindi = sil(y.mimePaketi);
    if (mimeSilindi) araçÇalıştır(QStringLiteral("update-mime-database"), y.mimeKlasörü);
    const bool girdiSilindi = sil(y.masaüstüGirdisi);
    if (girdiSilindi) araçÇalıştır(QStringLiteral("update-desktop-database"), y.uygulamalar);
    sil(y.simge);
    üretilenleriSil(y, mimeSilindi, girdiSilindi, s);
    // A template with something in it is the user's own work.
    for (const QString& şablon : y.şablonlar) {
        const QFileInfo fi(şablon);
        if (!fi.exists()) continue;
        // Only an empty regular file that is not a link is deleted; anything else is reported in
        // kalanlar and left as it is.
        if (fi.isFile() && !fi.isSymLink() && fi.size() == 0) sil(şablon);
        else s.kalanlar << şablon;
    }
    return s;
}

#else

// Windows: the per-user file-type table. The open command quotes the path
// and the argument, so paths with blanks arrive as one argument.
DosyaTürüKaydı DosyaTürleriniKaydet(const QString& program) {
    DosyaTürüKaydı kayıt;
    // In QSettings' registry format, a trailing "Default" key names a key's default value.
    QSettings sınıflar(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    const QString exe = QDir::toNativeSeparators(programYolu(program));
    auto yaz = [&](const QString& anahtar, const QString& değer) {
        // Unchanged values are skipped, so yazılanlar lists only the keys that were actually set.
        if (sınıflar.contains(anahtar) && sınıflar.value(anahtar).toString() == değer) return;
        sınıflar.setValue(anahtar, değer);
        kayıt.yazılanlar << anahtar;
    };
    for (const QString& x : kUzantılar) {
        const QString tür = QStringLiteral("Velnora.") + x;
        yaz(QStringLiteral(".") + x + QStringLiteral("/Default"), tür);
        // An empty NullFile value under ShellNew gives a shell "New" entry that makes an empty
        // file.
        yaz(QStringLiteral(".") + x + QStringLiteral("/ShellNew/NullFile"), QString());
        yaz(tür + QStringLiteral("/Default"), QStringLiteral("Velnora Dosyası"));
        // Gives "C:\…\velnora.exe" "%1"; the shell replaces %1 with the opened file's path.
        yaz(tür + QStringLiteral("/shell/open/command/Default"), QStringLiteral("\"%1\" \"%2\"").arg(exe, QStringLiteral("%1")));
        // ",0" selects the first icon in the executable.
        yaz(tür + QStringLiteral("/DefaultIcon/Default"), exe + QStringLiteral(",0"));
    }
    sınıflar.sync();
    return kayıt;
}

DosyaTürüSilme DosyaTürleriniSil() {
    DosyaTürüSilme s;
    QSettings sınıflar(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    for (const QString& x : kUzantılar) {
        for (const QString& anahtar : {QStringLiteral(".") + x, QStringLiteral("Velnora.") + x}) {
            // Only keys present under Classes are removed, each with its whole subtree, and each
            // one is listed.
            if (!sınıflar.childGroups().contains(anahtar)) continue;
            sınıflar.remove(anahtar);
            s.silinenler << anahtar;
        }
    }
    sınıflar.sync();
    return s;
}

#endif

// For /opt/velnora/bin/velnora the check is /opt/velnora/share/applications/velnora.desktop, in
// the folder two levels above the executable; on non-Windows systems anything under /usr/ counts
// at once.
bool sistemeKurulu(const QString& program) {
    const QString yol = QFileInfo(program).absoluteFilePath();
#ifndef Q_OS_WIN
    if (yol.startsWith(QLatin1String("/usr/"))) return true;
#endif
    const QString önek = QFileInfo(QFileInfo(yol).absolutePath()).absolutePath();
    return QFileInfo::exists(önek + QStringLiteral("/share/applications/velnora.desktop"));
}

DosyaTürüKaydı gerekirseDosyaTürleriniKaydet() {
    // A program installed system-wide is not registered per user, and an empty record is returned.
    if (sistemeKurulu(QCoreApplication::applicationFilePath())) return {};
    return DosyaTürleriniKaydet();
}

}  // namespace velnora::shell
