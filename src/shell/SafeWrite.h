// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole or not at all, and saying in Turkish why a write
// failed. A file is written beside its final name and put in place only when
// every byte, the flush and the close succeeded: a full disk or a size limit
// leaves the old content (or no file), never a half file under the name.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace velnora::shell {

// Turkish words for a system error number ("disk dolu"); for one we have no
// words for, "yazma hatası: " and the system's own text.
QString yazmaSorunu(int hataNo);
// "<yer> yazılamadı (<yazmaSorunu>)." — yer names the file ("… dosyası") or
// "standart çıktı".
QString yazılamadıMesajı(const QString& yer, int hataNo);
// "… dosyası" for a path, as the messages name it.
QString dosyaAdıyla(const QString& yol);

// A file being written: write() as often as needed, then bitir(). A failed
// write makes every later call a no-op; bitir() then removes the partial copy
// and hata() says why. Files are private to the user (0600).
// A name that is a device or a pipe (/dev/stdout, a FIFO) is written to
// directly: it cannot be replaced, and renaming a copy over it would put a
// plain file where the device was. Its write errors are said the same way.
class TamDosya {
public:
    explicit TamDosya(const QString& yol);
    ~TamDosya();
    TamDosya(const TamDosya&) = delete;
    TamDosya& operator=(const TamDosya&) = delete;

    bool açık() const { return açık_; }
    bool yaz(const QByteArray& veri);
    bool yaz(const char* veri, qint64 boy);
    // Flushes, closes and puts the file in place; false (the old file kept)
    // after any failure.
    bool bitir();
    // The Turkish message for the failure; empty while all is well.
    QString hata() const { return hata_; }
    // Only the reason ("disk dolu"), for a message that names the file itself.
    QString neden() const { return neden_; }
    QString yol() const { return yol_; }

private:
    void düştü(int hataNo);
    QString yol_;
    QFileDevice& aygıt();
    QSaveFile dosya_;
    QFile akış_;              // the device or pipe written directly
    bool doğrudan_ = false;
    bool açık_ = false;
    QString hata_;
    QString neden_;
};

// The whole file in one call; false with a Turkish message in *hata.
bool dosyayıYaz(const QString& yol, const QByteArray& içerik, QString* hata = nullptr);

// A temporary name in the folder of `hedef` that is not listed (hidden, no
// ".mdb" end): ".<name>.<process>-<random>.yeni". The process number tells
// what a killed run left (removed at the next start) from what a running
// one still writes.
QString geçiciAd(const QString& hedef);
// Removes a temporary database copy and the journal the engine kept beside it.
void geçiciyiSil(const QString& yol);

}  // namespace velnora::shell
