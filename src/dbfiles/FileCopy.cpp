// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfiles/FileCopy.h"

#include "shell/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace velnora::dbfiles {

namespace {

// Suffix that every temporary name ends with; both cleanup functions and the journal test build on
// it.
const QString kSon = QStringLiteral(".yeni");

// Whether the process that wrote a temporary file is certainly gone. A name
// without a process number comes from an older version: nothing writes it now.
bool yazanıYok(const QString& ad) {
    // Takes the decimal process number that sits between a dot and a dash followed by eight
    // lowercase hex digits at the end, e.g. ".a.mdb.1234-0a1b2c3d.yeni" yields 1234.
    static const QRegularExpression numara(QStringLiteral("\\.(\\d+)-[0-9a-f]{8}\\.yeni$"));
    const QRegularExpressionMatch m = numara.match(ad);
    if (!m.hasMatch()) return true;
    bool tamam = false;
    const qint64 süreç = m.captured(1).toLongLong(&tamam);
    // An unreadable or non-positive number names no process that could still be writing, so the
    // file counts as abandoned.
    if (!tamam || süreç <= 0) return true;
    // Files written by this very process are still in use and are never removed.
    if (süreç == QCoreApplication::applicationPid()) return false;
#ifdef Q_OS_UNIX
    // Signal 0 sends nothing and only checks the process; only ESRCH (no such process) means gone,
    // while an error such as EPERM keeps the file.
    if (::kill(pid_t(süreç), 0) != 0) return errno == ESRCH;
    // A killed process not yet reaped by its parent still answers; it
    // writes nothing more.
    QFile durum(QStringLiteral("/proc/%1/stat").arg(süreç));
    // When the stat file can't be read, the process is taken to be alive and the file is kept.
    if (!durum.open(QIODevice::ReadOnly)) return false;
    const QByteArray satır = durum.readAll();
    // The command name in stat is in parentheses and may itself contain ')', so the last one is
    // used; the state letter comes two characters after it, e.g. "1234 (a b) Z ..." gives 'Z'.
    const qsizetype son = satır.lastIndexOf(')');
    return son >= 0 && son + 2 < satır.size() && (satır[son + 2] == 'Z' || satır[son + 2] == 'X');
#else
    // Elsewhere, a numbered file from another process is always kept.
    return false;
#endif
}

}  // namespace

int artıklarıTemizle(const QString& klasör) {
    int silinen = 0;
    const QDir d(klasör);
    // Hidden is needed because temporary names start with a dot.
    for (const QString& ad : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ad.startsWith(QLatin1Char('.')) || !ad.endsWith(kSon) || !yazanıYok(ad)) continue;
        // The empty suffix removes the temporary file itself; the others are side files with the
        // same stem. Each file that is really removed adds one, and a missing one fails without
        // counting.
        for (const QString& ek : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            if (QFile::remove(d.filePath(ad + ek))) ++silinen;
    }
    // A journal whose database is gone already.
    for (const QString& ad : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ad.startsWith(QLatin1Char('.')) || !ad.endsWith(kSon + QStringLiteral("-journal"))) continue;
        // chopped(8) strips "-journal", which is eight characters: ".x.12-0a1b2c3d.yeni-journal"
        // becomes ".x.12-0a1b2c3d.yeni".
        const QString vt = ad.chopped(8);
        if (!QFileInfo::exists(d.filePath(vt)) && yazanıYok(vt) && QFile::remove(d.filePath(ad))) ++silinen;
    }
    return silinen;
}

int artıkKlasörleriTemizle(const QString& klasör, const QString& ad) {
    int silinen = 0;
    const QDir d(klasör);
    // For example, ad "Veri" gives the name filter ".Veri.*.yeni".
    const QStringList desen{QLatin1Char('.') + ad + QStringLiteral(".*") + kSon};
    // NoSymLinks keeps links out of the listing, so removeRecursively is only handed real folders.
    for (const QString& k : d.entryList(desen, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (yazanıYok(k) && QDir(d.filePath(k)).removeRecursively()) ++silinen;
    return silinen;
}

bool yerineKoy(const QString& hazır, const QString& hedef, QString* neden) {
    std::error_code e;
    // toStdU16String keeps non-ASCII characters such as Turkish letters intact in the path, and
    // std::filesystem::rename replaces an existing target in one step.
    std::filesystem::rename(std::filesystem::path(hazır.toStdU16String()),
                            std::filesystem::path(hedef.toStdU16String()), e);
    if (!e) return true;
    // The error value from the failed rename is handed to shell::yazmaSorunu for the reason text,
    // which goes inside the Turkish sentence.
    if (neden) *neden = QStringLiteral("%1 yerine konamadı (%2).").arg(hedef, shell::yazmaSorunu(e.value()));
    // The finished copy is removed on failure, so no temporary file is left behind for a later
    // cleanup.
    QFile::remove(hazır);
    return false;
}

bool dosyayıKopyala(const QString& kaynak, const QString& hedef, QString* neden) {
    // The temporary name lies beside the target, so the final rename stays on the same file
    // system.
    const QString geçici = geçiciAd(hedef);
    QFile k(kaynak);
    if (!k.copy(geçici)) {
        // Qt says why only in English: inside a Turkish sentence.
        if (neden) *neden = QStringLiteral("%1 dosyası kopyalanamadı (%2).").arg(hedef, k.errorString());
        QFile::remove(geçici);
        return false;
    }
    // The rights are narrowed before the rename, so the final name never appears with wider
    // rights; a failure here is not checked.
    QFile::setPermissions(geçici, QFile::ReadOwner | QFile::WriteOwner);
    return yerineKoy(geçici, hedef, neden);
}

}  // namespace velnora::dbfiles
