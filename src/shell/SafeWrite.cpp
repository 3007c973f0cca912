// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SafeWrite.h"

#include "shell/DataPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <filesystem>

namespace velnora::shell {

QString yazmaSorunu(int hataNo) {
    switch (hataNo) {
    case ENOSPC: return QStringLiteral("disk dolu");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("disk kotası dolu");
#endif
    case EFBIG: return QStringLiteral("dosya boyu sınırı aşıldı");
    case EACCES:
    case EPERM: return QStringLiteral("yazma izni yok");
    case EROFS: return QStringLiteral("disk salt okunur");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("klasör yok");
    case EISDIR: return QStringLiteral("bu bir klasör");
    case EIO: return QStringLiteral("giriş/çıkış hatası");
    case EPIPE: return QStringLiteral("okuyan taraf kapandı");
    default: return QStringLiteral("yazma hatası: ") + qt_error_string(hataNo);
    }
}

QString yazılamadıMesajı(const QString& yer, int hataNo) {
    // An error number of 0, from a failure that set no errno, is reported as EIO.
    return QStringLiteral("%1 yazılamadı (%2).").arg(yer, yazmaSorunu(hataNo ? hataNo : EIO));
}

QString dosyaAdıyla(const QString& yol) { return yol + QStringLiteral(" dosyası"); }

namespace {

// An existing name that is neither a plain file nor a folder: a device, a
// pipe, a socket.
bool özelDosyaMı(const QString& yol) {
    std::error_code hata;
    // The error_code overload does not throw. A name that cannot be examined, or does not exist
    // yet, counts as not special and goes through QSaveFile. toStdU16String keeps non-ASCII paths
    // intact.
    const auto tür = std::filesystem::status(std::filesystem::path(yol.toStdU16String()), hata).type();
    using std::filesystem::file_type;
    return !hata && tür != file_type::regular && tür != file_type::directory && tür != file_type::not_found;
}

}  // namespace

// The choice between direct and replaced writing is made once, here. yaz and bitir then reach the
// matching device through aygıt().
TamDosya::TamDosya(const QString& yol) : yol_(yol), dosya_(yol), akış_(yol), doğrudan_(özelDosyaMı(yol)) {
    // errno is cleared so that a failing open reports its own cause rather than a stale one.
    errno = 0;
    if (doğrudan_) {
        // Unbuffered, so each write reaches the device or pipe at once and its error surfaces in
        // that write call.
        açık_ = akış_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        if (!açık_) düştü(errno);
        return;
    }
    açık_ = dosya_.open(QIODevice::WriteOnly);
    if (!açık_) {
        // QSaveFile names no folder when its parent is missing.
        düştü(QFileInfo(QFileInfo(yol).absolutePath()).isDir() ? errno : ENOENT);
        return;
    }
    // The temporary copy is already the user's only: 0600 from the start.
    dosya_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TamDosya::~TamDosya() {
    // Never committed: QSaveFile drops its temporary copy.
    if (açık_ && !doğrudan_) dosya_.cancelWriting();
}

QFileDevice& TamDosya::aygıt() { return doğrudan_ ? static_cast<QFileDevice&>(akış_) : dosya_; }

// Only the first failure's message is kept, so a later failure in bitir does not overwrite the
// cause. Cancelling QSaveFile makes its commit fail and drops the temporary copy.
void TamDosya::düştü(int hataNo) {
    if (hata_.isEmpty()) {
        neden_ = yazmaSorunu(hataNo ? hataNo : EIO);
        hata_ = yazılamadıMesajı(dosyaAdıyla(yol_), hataNo);
    }
    if (açık_ && !doğrudan_) dosya_.cancelWriting();
}

bool TamDosya::yaz(const char* veri, qint64 boy) {
    if (!hata_.isEmpty() || !açık_) return false;
    errno = 0;
    // A short write counts as a failure. errno was zeroed just before, so a short write with no
    // system error ends up reported as EIO.
    if (aygıt().write(veri, boy) != boy) {
        düştü(errno);
        return false;
    }
    return true;
}

bool TamDosya::yaz(const QByteArray& veri) { return yaz(veri.constData(), veri.size()); }

bool TamDosya::bitir() {
    // The cancel is repeated here so that nothing is put in place after an earlier failure.
    if (!hata_.isEmpty() || !açık_) {
        if (açık_ && !doğrudan_) dosya_.cancelWriting();
        return false;
    }
    errno = 0;
    bool tamam = aygıt().flush();
    if (doğrudan_) {
        akış_.close();
        tamam = tamam && akış_.error() == QFileDevice::NoError;
    } else {
        tamam = tamam && dosya_.commit();
    }
    // errno is taken right after flush and close or commit, before düştü's own calls can change
    // it.
    const int no = errno;
    // From here on, the destructor leaves a committed file alone and later yaz calls return false.
    açık_ = false;
    if (!tamam) {
        düştü(no);
        return false;
    }
    if (!doğrudan_) özelDosya(yol_);
    return true;
}

bool dosyayıYaz(const QString& yol, const QByteArray& içerik, QString* hata) {
    TamDosya f(yol);
    // bitir runs only when the write succeeded. Otherwise the destructor drops the temporary copy.
    const bool tamam = f.yaz(içerik) && f.bitir();
    if (!tamam && hata) *hata = f.hata();
    return tamam;
}

// Example: hedef "/d/a.mdb" in process 4321 gives "/d/.a.mdb.4321-" followed by the UUID's first
// eight hex digits and ".yeni".
QString geçiciAd(const QString& hedef) {
    const QFileInfo fi(hedef);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QLatin1Char('.') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
           QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".yeni");
}

// Either remove may fail without effect, for example when no journal was written.
void geçiciyiSil(const QString& yol) {
    QFile::remove(yol);
    QFile::remove(yol + QStringLiteral("-journal"));
}

}  // namespace velnora::shell
