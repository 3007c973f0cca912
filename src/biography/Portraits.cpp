// SPDX-License-Identifier: GPL-3.0-or-later
#include "biography/Portraits.h"

#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>

#include <map>

namespace velnora::biography {

namespace {

// Serves two purposes: it ends the old portrait names that eskiDosyaAdı builds, and it forms the
// "*_01.jpg" pattern that eskiPortreler lists.
const QString kEskiSon = QStringLiteral("_01.jpg");

// An empty folder falls back to shell::yollar().şairResim. A missing trailing slash is added so
// that plain concatenation lands inside the folder, for example "X" + "42.jpg" becomes "X/42.jpg".
QString klasörü(const QString& klasör) {
    QString k = klasör.isEmpty() ? shell::yollar().şairResim : klasör;
    if (!k.endsWith(QLatin1Char('/'))) k += QLatin1Char('/');
    return k;
}

// The file name earlier versions gave a poet's portrait.
QString eskiDosyaAdı(const QString& ad) {
    if (ad.isEmpty()) return {};
    QString dosya = ad + kEskiSon;
    // Every '/', '\\' and NUL becomes '_', so a name such as "a/b" gives "a_b_01.jpg" in the
    // folder itself. This is also why "a/b" and "a_b" ended up sharing one old file.
    for (QChar& c : dosya)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0) c = QLatin1Char('_');
    return dosya;
}

// A byte copy that appears whole or not at all, private like every file we write.
bool kopyala(const QString& kaynak, const QString& hedef) {
    // Reads the whole source into memory first. A failed open or read returns false before
    // shell::dosyayıYaz is called, so the target is left untouched.
    QFile k(kaynak);
    if (!k.open(QIODevice::ReadOnly)) return false;
    const QByteArray içerik = k.readAll();
    if (k.error() != QFileDevice::NoError) return false;
    return shell::dosyayıYaz(hedef, içerik);
}

}  // namespace

QString portreYolu(qint64 no, const QString& klasör) {
    // Records not stored yet (no <= 0) have no portrait path. Record 42 maps to "<folder>42.jpg".
    if (no <= 0) return {};
    return klasörü(klasör) + QString::number(no) + QStringLiteral(".jpg");
}

QString eskiPortreYolu(const QString& ad, const QString& klasör) {
    const QString dosya = eskiDosyaAdı(ad);
    return dosya.isEmpty() ? QString() : klasörü(klasör) + dosya;
}

bool portreVar(qint64 no, const QString& klasör) {
    const QString yol = portreYolu(no, klasör);
    // Uses isFile, so a directory or other non-file entry under that name does not count as a
    // portrait.
    return !yol.isEmpty() && QFileInfo(yol).isFile();
}

QImage resimOku(const QString& yol) {
    QImageReader okuyucu(yol);
    // The format is taken from the bytes, not the ".jpg" extension, and orientation metadata
    // stored in the picture is applied. A failed read gives a null QImage.
    okuyucu.setDecideFormatFromContent(true);
    okuyucu.setAutoTransform(true);
    return okuyucu.read();
}

QImage portreOku(qint64 no, const QString& klasör) {
    const QString yol = portreYolu(no, klasör);
    return yol.isEmpty() ? QImage() : resimOku(yol);
}

bool portreYaz(qint64 no, const QImage& resim, const QString& klasör) {
    const QString yol = portreYolu(no, klasör);
    // A null image is refused before any folder is prepared, so nothing is created on disk.
    if (yol.isEmpty() || resim.isNull()) return false;
    shell::özelKlasörHazırla(QFileInfo(yol).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit. cancelWriting
    // after a failed JPEG encode (quality 90) therefore leaves the previous portrait as it was.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly)) return false;
    QImageWriter yazıcı(&dosya, "jpeg");
    yazıcı.setQuality(90);
    if (!yazıcı.write(resim)) {
        dosya.cancelWriting();
        return false;
    }
    // Private permissions are applied only after a successful commit. A failure at either step
    // returns false.
    return dosya.commit() && shell::özelDosya(yol);
}

bool portreSil(qint64 no, const QString& klasör) {
    const QString yol = portreYolu(no, klasör);
    // A record not stored yet, or a missing file, counts as success, so deleting twice is no
    // error.
    if (yol.isEmpty() || !QFileInfo::exists(yol)) return true;
    return QFile::remove(yol);
}

namespace {
QStringList eskiPortreler(const QDir& d) {
    // Hidden files are listed too. A missing folder gives an empty list instead of an error.
    return d.exists() ? d.entryList({QLatin1Char('*') + kEskiSon}, QDir::Files | QDir::Hidden) : QStringList();
}
}  // namespace

bool eskiPortreVar(const QString& klasör) { return !eskiPortreler(QDir(klasörü(klasör))).isEmpty(); }

bool eskiPortreleriTaşı(const std::vector<ŞairSatırı>& şairler, const QString& klasör) {
    const QDir d(klasörü(klasör));
    const QStringList eskiler = eskiPortreler(d);
    if (eskiler.isEmpty()) return true;
    // Lists the records whose names produce each old file name. Records that share a name collect
    // under one file, so a single file can be copied to several numbers.
    const QSet<QString> var(eskiler.begin(), eskiler.end());
    std::map<QString, std::vector<qint64>> sahipler;   // old file → the records it belongs to
    for (const ŞairSatırı& ş : şairler) {
        const QString dosya = eskiDosyaAdı(ş.ŞairAd);
        if (var.contains(dosya)) sahipler[dosya].push_back(ş.ŞairSayıNo);
    }
    bool tamam = true;
    for (const auto& [dosya, nolar] : sahipler) {
        const QString eski = d.filePath(dosya);
        bool hepsi = true;
        bool kopyalandı = false;
        for (const qint64 no : nolar) {
            // A record that already has its own portrait is skipped. It neither counts as copied
            // nor blocks removal of the old file.
            if (portreVar(no, klasör)) continue;
            if (kopyala(eski, portreYolu(no, klasör))) kopyalandı = true;
            else hepsi = false;
        }
        // A file that went nowhere (every record had a portrait of its own) stays.
        if (hepsi && kopyalandı && !QFile::remove(eski)) hepsi = false;
        // One file that fails to copy or to be removed makes the whole result false. The loop
        // still goes on with the other files.
        tamam = tamam && hepsi;
    }
    return tamam;
}

}  // namespace velnora::biography
