// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfiles/Archive.h"

#include "dbfiles/DbRepair.h"
#include "dbfiles/FileCopy.h"
#include "settings/SettingsStore.h"
#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QLockFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace velnora::dbfiles {

namespace {

// Tar works in 512-byte blocks, and file contents are copied through a 1 MiB buffer.
constexpr qint64 kBlok = 512;
constexpr qint64 kParça = qint64(1) << 20;
// An octal size field holds 11 digits: 8 GiB less one byte.
constexpr qint64 kEnBüyükÜye = (qint64(1) << 33) - 1;
// The list names a few thousand files at most.
constexpr qint64 kEnBüyükListe = qint64(16) << 20;
// The upper limit on a pax extended header that the reader accepts.
constexpr qint64 kEnBüyükPax = qint64(64) << 10;
// The first line of the member list. The reader refuses a list that does not start with exactly
// this line.
const QByteArray kListeBaşı = QByteArrayLiteral("Velnora arşivi 1");
const QString kDeğişmedi = QStringLiteral(" Hiçbir şey değiştirilmedi.");

// ---------------------------------------------------------------- writing

void sekizli(char* alan, int boy, quint64 değer) {
    // boy - 1 octal digits, then NUL.
    for (int i = boy - 2; i >= 0; --i) {
        // Writes octal digits from the right. For example, with boy 12 and 1000, the field holds
        // "00000001750" then NUL. A value too large for boy - 1 digits loses its high digits.
        alan[i] = char('0' + (değer & 7));
        değer >>= 3;
    }
    alan[boy - 1] = '\0';
}

// Builds one ustar header block holding the name (100 bytes), the mode (0700 for folders, 0600
// otherwise), zero owner ids, the size, the time, the type, the "ustar" magic with version "00"
// and the prefix (155 bytes).
QByteArray başlık(const QByteArray& ad, const QByteArray& önek, qint64 boy, qint64 zaman, char tür) {
    QByteArray b(kBlok, '\0');
    char* h = b.data();
    std::memcpy(h, ad.constData(), size_t(std::min<qsizetype>(ad.size(), 100)));
    sekizli(h + 100, 8, tür == '5' ? 0700 : 0600);
    sekizli(h + 108, 8, 0);
    sekizli(h + 116, 8, 0);
    sekizli(h + 124, 12, quint64(boy));
    sekizli(h + 136, 12, quint64(std::max<qint64>(zaman, 0)));
    h[156] = tür;
    std::memcpy(h + 257, "ustar", 6);
    std::memcpy(h + 263, "00", 2);
    std::memcpy(h + 345, önek.constData(), size_t(std::min<qsizetype>(önek.size(), 155)));
    // The checksum is summed with its own field filled with spaces. It is stored as six digits,
    // NUL and a space, which is the form the reader recomputes.
    std::memset(h + 148, ' ', 8);
    unsigned toplam = 0;
    for (int i = 0; i < kBlok; ++i) toplam += static_cast<unsigned char>(h[i]);
    sekizli(h + 148, 7, toplam);
    h[155] = ' ';
    return b;
}

// Streams tar blocks through the caller's writer. After one failed write, tamam_ stays false and
// every later write is skipped, so the caller can check once at the end.
class TarYazıcısı {
public:
    explicit TarYazıcısı(const ArşivYazıcısı& yaz) : yaz_(yaz) {}
    bool tamam() const { return tamam_; }

    bool yaz(const char* veri, qint64 boy) {
        if (tamam_ && boy > 0 && !yaz_(veri, boy)) tamam_ = false;
        return tamam_;
    }
    bool yaz(const QByteArray& b) { return yaz(b.constData(), b.size()); }
    bool dolgu(qint64 boy) {
        // Zero bytes up to the next block boundary. For example, 1000 bytes need 24 and 1024 bytes
        // need none.
        const qint64 kalan = (kBlok - boy % kBlok) % kBlok;
        return yaz(QByteArray(kalan, '\0'));
    }

    // The header of a member (a pax header before it when its path does not
    // fit the two ustar fields).
    bool üyeBaşı(const QString& yol, qint64 boy, qint64 zaman) {
        const QByteArray y = yol.toUtf8();
        if (y.size() <= 100) return yaz(başlık(y, {}, boy, zaman, '0'));
        // Tries each '/' from the last one back, looking for a split where the prefix fits in 155
        // bytes and the rest in 100. Moving left shortens the prefix and lengthens the name.
        for (qsizetype i = y.lastIndexOf('/'); i > 0; i = y.lastIndexOf('/', i - 1)) {
            if (i <= 155 && y.size() - i - 1 <= 100) return yaz(başlık(y.mid(i + 1), y.left(i), boy, zaman, '0'));
        }
        // "<length> path=<path>\n", the length counting itself.
        const QByteArray kayıt = " path=" + y + '\n';
        // The length field counts its own digits. For example, a 150-byte path gives a record of
        // 157 bytes, and the loop stops at 160 because "160" has 3 digits and 3 + 157 = 160.
        qsizetype uzunluk = kayıt.size() + 1;
        while (QByteArray::number(uzunluk).size() + kayıt.size() != uzunluk) ++uzunluk;
        const QByteArray pax = QByteArray::number(uzunluk) + kayıt;
        // The pax header carries the full path. The ustar header after it holds only the first 100
        // bytes, and the reader here replaces those with the pax path.
        return yaz(başlık("././@PaxHeader", {}, pax.size(), zaman, 'x')) && yaz(pax) && dolgu(pax.size()) &&
               yaz(başlık(y.left(100), {}, boy, zaman, '0'));
    }

    // Two zero blocks end the archive. The reader expects them after the member list.
    bool son() { return yaz(QByteArray(2 * kBlok, '\0')); }

private:
    const ArşivYazıcısı& yaz_;
    bool tamam_ = true;
};

QString sha(QCryptographicHash& h) { return QString::fromLatin1(h.result().toHex()); }

// A private work folder in the data folder (on the library's disk, so a
// large library does not fill a small /tmp), named as temporary files are:
// what a killed run left is removed by the next one.
class ÇalışmaKlasörü {
public:
    // artıkKlasörleriTemizle runs on the data folder before the new folder is made. The folder is
    // owner-only. If mkdir fails, yol_ stays empty and hazır() is false.
    ÇalışmaKlasörü() {
        const QString p = shell::anaKlasör();
        artıkKlasörleriTemizle(p, kArşivÇalışması);
        const QString ad = geçiciAd(p + QLatin1Char('/') + kArşivÇalışması);
        if (QDir().mkdir(ad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) yol_ = ad;
    }
    // Removes the whole work folder with whatever copies are still in it, including after an early
    // return.
    ~ÇalışmaKlasörü() {
        if (!yol_.isEmpty()) QDir(yol_).removeRecursively();
    }
    ÇalışmaKlasörü(const ÇalışmaKlasörü&) = delete;
    ÇalışmaKlasörü& operator=(const ÇalışmaKlasörü&) = delete;
    bool hazır() const { return !yol_.isEmpty(); }
    QString dosya(const QString& ad) const { return yol_ + QLatin1Char('/') + ad; }

private:
    QString yol_;
};

struct Kaynak {
    QString üyeAdı;   // "Veri/..." or "Velnora.conf"
    QString yol;      // on disk
};

// What Veri/ holds, sorted; links and special files go to atlananlar. The
// engine's journals and what a running copy writes under a temporary name
// are not the library.
QList<Kaynak> veriDosyaları(const QString& veri, QStringList& atlananlar) {
    QList<Kaynak> liste;
    // Hidden and system entries are included so that no file of the library is left out silently.
    // Subfolders are walked recursively.
    QDirIterator it(veri, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir kök(veri);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QFileInfo fi = it.fileInfo();
        const QString göreli = kök.relativeFilePath(yol);
        // Symbolic links and anything that is neither a folder nor a regular file are reported,
        // not archived.
        if (fi.isSymLink() || (!fi.isDir() && !fi.isFile())) {
            atlananlar << QStringLiteral("Veri/") + göreli;
            continue;
        }
        // Folders get no member of their own, so an empty folder under Veri/ is not in the
        // archive.
        if (fi.isDir()) continue;
        const QString ad = fi.fileName();
        if (ad.endsWith(QLatin1String("-journal")) || ad.endsWith(QLatin1String("-wal")) ||
            ad.endsWith(QLatin1String("-shm")) || (ad.startsWith(QLatin1Char('.')) && ad.endsWith(QLatin1String(".yeni"))))
            continue;
        liste.append({QStringLiteral("Veri/") + göreli, yol});
    }
    // Sorting by member name gives the same order, and so the same archive, for the same files.
    std::sort(liste.begin(), liste.end(), [](const Kaynak& a, const Kaynak& b) { return a.üyeAdı < b.üyeAdı; });
    atlananlar.sort();
    return liste;
}

}  // namespace

// Writes every member, each followed by its padding, then the member list with each size and
// SHA-256, then the end blocks. The list has to come last, because it is only complete after every
// member has been read.
ArşivYazımı arşivYaz(const ArşivYazıcısı& yaz, const std::function<QString()>& yazmaHatası) {
    ArşivYazımı s;
    const QString veri = QDir::cleanPath(shell::yollar().veri);
    if (!QFileInfo(veri).isDir()) {
        s.hata = QStringLiteral("Arşivlenecek bir kütüphane yok: %1 klasörü bulunamadı.").arg(veri);
        return s;
    }
    if (const std::optional<QString> sorun = settings::ayarDosyasıSorunu()) {
        s.hata = *sorun;
        return s;
    }
    QList<Kaynak> kaynaklar = veriDosyaları(veri, s.atlananlar);
    const QString ayarlar = settings::ayarDosyasıYolu();
    // The settings file, when there is one, becomes one more member after the sorted data files.
    if (!ayarlar.isEmpty() && QFileInfo(ayarlar).isFile()) kaynaklar.append({kArşivAyarDosyası, ayarlar});

    // Database copies are made one at a time in a private folder.
    const ÇalışmaKlasörü kopyalar;
    TarYazıcısı tar(yaz);
    const auto yazılamadı = [&] {
        // The caller's description of the write failure is preferred. errno is used only when that
        // is missing or empty.
        s.hata = yazmaHatası ? yazmaHatası() : QString();
        if (s.hata.isEmpty()) s.hata = shell::yazılamadıMesajı(QStringLiteral("Arşiv"), errno);
        return s;
    };
    QByteArray liste = kListeBaşı + '\n';
    QByteArray parça(kParça, Qt::Uninitialized);
    for (const Kaynak& k : kaynaklar) {
        QString okunan = k.yol;
        // A database file is archived from a copy made by vtKopyala. Each copy reuses the name
        // kopya.mdb and is deleted after its member is written, so only one copy exists at a time.
        if (k.üyeAdı != kArşivAyarDosyası && veritabanıİmiVar(k.yol)) {
            if (!kopyalar.hazır()) {
                s.hata = QStringLiteral("Geçici klasör oluşturulamadı: %1").arg(shell::anaKlasör());
                return s;
            }
            okunan = kopyalar.dosya(QStringLiteral("kopya.mdb"));
            QString neden;
            if (!vtKopyala(k.yol, okunan, std::nullopt, &neden)) {
                s.hata = QStringLiteral("%1 arşivlenemedi: %2").arg(k.üyeAdı, neden);
                return s;
            }
        }
        QFile f(okunan);
        if (!f.open(QIODevice::ReadOnly)) {
            s.hata = QStringLiteral("%1 okunamadı: %2").arg(k.üyeAdı, f.errorString());
            return s;
        }
        const qint64 boy = f.size();
        // Larger sizes do not fit the 11 octal digits of the size field.
        if (boy > kEnBüyükÜye) {
            s.hata = QStringLiteral("%1 arşive sığmayacak kadar büyük.").arg(k.üyeAdı);
            return s;
        }
        QCryptographicHash h(QCryptographicHash::Sha256);
        // The member's time comes from the original file, not from the temporary copy.
        if (!tar.üyeBaşı(k.üyeAdı, boy, QFileInfo(k.yol).lastModified().toSecsSinceEpoch())) return yazılamadı();
        qint64 kalan = boy;
        while (kalan > 0) {
            // Exactly boy bytes are read, the size taken before writing the header. A file that
            // shrinks, or a failed read, stops the archive rather than leaving a member shorter
            // than its header says.
            const qint64 n = f.read(parça.data(), std::min(kalan, kParça));
            if (n <= 0) {
                s.hata = QStringLiteral("%1 okunurken değişti ya da okunamadı; arşiv yazılmadı.").arg(k.üyeAdı);
                return s;
            }
            h.addData(QByteArrayView(parça.constData(), n));
            if (!tar.yaz(parça.constData(), n)) return yazılamadı();
            kalan -= n;
        }
        if (!tar.dolgu(boy)) return yazılamadı();
        f.close();
        if (okunan != k.yol) shell::geçiciyiSil(okunan);
        // Each list line holds the size, a tab, the lowercase hex SHA-256, a tab and the member
        // name in UTF-8. The reader checks each field against what it unpacked.
        liste += QByteArray::number(boy) + '\t' + sha(h).toLatin1() + '\t' + k.üyeAdı.toUtf8() + '\n';
        ++s.dosyaSayısı;
        s.bayt += boy;
    }
    if (!tar.üyeBaşı(kArşivListesi, liste.size(), QDateTime::currentSecsSinceEpoch()) || !tar.yaz(liste) ||
        !tar.dolgu(liste.size()) || !tar.son())
        return yazılamadı();
    s.tamam = true;
    return s;
}

// Writes the archive to a file through TamDosya. bitir() is called only once the whole archive was
// written.
ArşivYazımı arşivDosyasıYaz(const QString& yol) {
    // A file inside Veri/ would take itself in.
    const QString veri = QDir(shell::yollar().veri).canonicalPath();
    const QString klasör = QFileInfo(QFileInfo(yol).absolutePath()).canonicalFilePath();
    // The '/' after veri keeps a sibling such as "Veri2" from matching. When either path cannot be
    // resolved, canonicalPath gives an empty string and this check is skipped.
    if (!veri.isEmpty() && !klasör.isEmpty() && (klasör == veri || klasör.startsWith(veri + QLatin1Char('/')))) {
        ArşivYazımı s;
        s.hata = QStringLiteral("Arşiv, Veri klasörünün içine yazılamaz; başka bir klasör seçin.");
        return s;
    }
    shell::TamDosya dosya(yol);
    if (!dosya.açık()) {
        ArşivYazımı s;
        s.hata = dosya.hata();
        return s;
    }
    ArşivYazımı s = arşivYaz([&dosya](const char* v, qint64 n) { return dosya.yaz(v, n); },
                             [&dosya] { return dosya.hata(); });
    // A failure in bitir() turns a complete archive into a failure, carrying TamDosya's own error
    // text.
    if (s.tamam && !dosya.bitir()) {
        s.tamam = false;
        s.hata = dosya.hata();
    }
    return s;
}

// ---------------------------------------------------------------- reading

namespace {

// read() may return fewer bytes than asked. On 0 it waits up to 30 s for more, which matters for
// pipes and sockets. A device that cannot wait, such as a file at its end, returns false, which
// callers report as a cut-off archive. A boy of 0 succeeds at once.
bool tamOku(QIODevice& d, char* hedef, qint64 boy) {
    qint64 okunan = 0;
    while (okunan < boy) {
        const qint64 n = d.read(hedef + okunan, boy - okunan);
        if (n < 0) return false;
        if (n == 0 && !d.waitForReadyRead(30000)) return false;
        okunan += n;
    }
    return true;
}

std::optional<qint64> sekizliOku(const char* alan, int boy) {
    qint64 değer = 0;
    int i = 0;
    while (i < boy && alan[i] == ' ') ++i;
    bool rakam = false;
    for (; i < boy && alan[i] >= '0' && alan[i] <= '7'; ++i) {
        // Rejecting before the multiplication keeps every result at or below kEnBüyükÜye. For
        // example, "00000001750" followed by NUL gives 1000.
        if (değer > (kEnBüyükÜye >> 3)) return std::nullopt;
        değer = değer * 8 + (alan[i] - '0');
        rakam = true;
    }
    for (; i < boy; ++i)
        if (alan[i] != ' ' && alan[i] != '\0') return std::nullopt;
    if (!rakam) return std::nullopt;
    return değer;
}

// The bytes up to the first NUL, or the whole field when it has none.
QByteArray alan(const char* h, int boy) {
    const char* son = static_cast<const char*>(std::memchr(h, '\0', size_t(boy)));
    return QByteArray(h, son ? son - h : boy);
}

// Why a member's path may not be unpacked; empty when it may.
QString yolSorunu(const QString& yol) {
    // Absolute paths, backslashes and control characters are refused before the path is split.
    if (yol.isEmpty() || yol.startsWith(QLatin1Char('/')) || yol.contains(QLatin1Char('\\')))
        return QStringLiteral("güvenli olmayan bir yol");
    for (const QChar c : yol)
        if (c.category() == QChar::Other_Control) return QStringLiteral("güvenli olmayan bir yol");
    const QStringList parçalar = yol.split(QLatin1Char('/'));
    // Empty, "." and ".." parts are refused. That also covers "a//b" and a path ending in '/'.
    for (const QString& p : parçalar)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return QStringLiteral("güvenli olmayan bir yol");
    if (yol == kArşivListesi || yol == kArşivAyarDosyası) return {};
    // Apart from the list and the settings file, a member must lie inside Veri/ with at least one
    // more part. "Veri" alone is refused.
    if (parçalar.size() < 2 || parçalar.first() != QLatin1String("Veri")) return QStringLiteral("tanınmayan bir üye");
    return {};
}

struct Üye {
    qint64 boy = 0;
    QString özet;
};

// Reads an archive from a device in one pass. It unpacks files under Veri/ into veri_, keeps the
// list and settings in memory, and records each member's size and SHA-256 so that listeyiDenetle()
// can compare them with the list once the end is reached.
class Açıcı {
public:
    Açıcı(QIODevice& kaynak, const QString& geçiciVeri) : d_(kaynak), veri_(geçiciVeri) {}

    // Reads and checks the whole archive, unpacking Veri/ into the temporary
    // folder; the Turkish reason when it is not sound.
    QString oku();
    const std::optional<QByteArray>& ayarlar() const { return ayarlar_; }
    // The reason oku() gave was a failed write here, not the archive's fault.
    bool yazılamadı() const { return yazılamadı_; }
    int dosyaSayısı() const { return int(üyeler_.size()); }

private:
    QString bozuk(const QString& neden) const {
        return QStringLiteral("Arşiv bozuk ya da bir Velnora arşivi değil: %1.").arg(neden) + kDeğişmedi;
    }
    QString eksik() const {
        return QStringLiteral("Arşiv eksik: dosya yarıda kesilmiş.") + kDeğişmedi;
    }
    QString üyeyiOku(const QString& yol, qint64 boy, qint64 zaman);
    QString listeyiDenetle() const;

    QString yazmaHatası(const QString& yol) {
        yazılamadı_ = true;
        return shell::yazılamadıMesajı(shell::dosyaAdıyla(yol), errno) + kDeğişmedi;
    }

    QIODevice& d_;
    QString veri_;
    bool yazılamadı_ = false;
    QHash<QString, Üye> üyeler_;
    std::optional<QByteArray> ayarlar_;
    std::optional<QByteArray> liste_;
};

QString Açıcı::oku() {
    char h[kBlok];
    QByteArray paxYolu;
    for (;;) {
        // A device that ends before any end block gives eksik().
        if (!tamOku(d_, h, kBlok)) return eksik();
        // The second end block is read but its bytes are not checked. An archive without a list
        // counts as cut off.
        if (std::all_of(h, h + kBlok, [](char c) { return c == '\0'; })) {
            // The end: a second empty block, then the list must be whole.
            if (!tamOku(d_, h, kBlok)) return eksik();
            if (!liste_) return eksik();
            return listeyiDenetle();
        }
        // The writer puts the list last, so any member after it is refused.
        if (liste_) return bozuk(QStringLiteral("listeden sonra üye var"));
        // Only five bytes are compared, so the magic passes whether "ustar" is followed by NUL or
        // by a space.
        if (std::memcmp(h + 257, "ustar", 5) != 0) return bozuk(QStringLiteral("tanınmayan başlık"));
        const std::optional<qint64> toplam = sekizliOku(h + 148, 8);
        unsigned hesap = 0;
        // Recomputes the checksum the same way the writer did, with the checksum field counted as
        // eight spaces.
        for (int i = 0; i < kBlok; ++i) hesap += (i >= 148 && i < 156) ? unsigned(' ') : static_cast<unsigned char>(h[i]);
        if (!toplam || *toplam != qint64(hesap)) return bozuk(QStringLiteral("başlığın sağlama toplamı tutmuyor"));
        const std::optional<qint64> boy = sekizliOku(h + 124, 12);
        if (!boy) return bozuk(QStringLiteral("üye boyu okunamadı"));
        const qint64 zaman = sekizliOku(h + 136, 12).value_or(0);
        const char tür = h[156];

        // A path taken from a preceding pax header replaces the name and prefix fields of this one
        // header, and is used only once.
        QByteArray ham = paxYolu;
        paxYolu.clear();
        if (ham.isEmpty()) {
            const QByteArray önek = alan(h + 345, 155);
            ham = önek.isEmpty() ? alan(h, 100) : önek + '/' + alan(h, 100);
        }
        // Stateless decoding with hasError() refuses any name that is not valid UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString yol = utf8(ham);
        if (utf8.hasError()) return bozuk(QStringLiteral("bir üyenin adı okunamıyor"));

        if (tür == 'x' || tür == 'g') {
            // Pax headers are read whole into memory, so their size is limited. The padding is
            // read into h, which always fits, since it is under 512 bytes.
            if (*boy > kEnBüyükPax) return bozuk(QStringLiteral("ek başlık çok büyük"));
            QByteArray pax(*boy, Qt::Uninitialized);
            if (!tamOku(d_, pax.data(), *boy)) return eksik();
            const qint64 dolgu = (kBlok - *boy % kBlok) % kBlok;
            if (!tamOku(d_, h, dolgu)) return eksik();
            // Global headers ('g') are skipped entirely.
            if (tür == 'g') continue;
            // "<length> key=value\n" records; only the path is used.
            for (const QByteArray& kayıt : pax.split('\n')) {
                const qsizetype boşluk = kayıt.indexOf(' ');
                // Each record's text after its first space is examined. When several records set
                // path=, the last one wins.
                const QByteArray içerik = boşluk < 0 ? QByteArray() : kayıt.mid(boşluk + 1);
                if (içerik.startsWith("path=")) paxYolu = içerik.mid(5);
            }
            if (paxYolu.isEmpty()) return bozuk(QStringLiteral("ek başlıkta yol yok"));
            continue;
        }
        // A trailing '/' from a folder member is removed before checking, because yolSorunu
        // refuses empty parts.
        if (QString sorun = yolSorunu(yol.endsWith(QLatin1Char('/')) ? yol.chopped(1) : yol); !sorun.isEmpty())
            return QStringLiteral("Arşiv %1 içeriyor: %2.").arg(sorun, yol) + kDeğişmedi;
        if (tür == '5' && yol == QLatin1String("Veri/")) continue;
        if (tür == '5') {
            if (*boy != 0) return bozuk(QStringLiteral("klasör üyesinde içerik var"));
            if (yol.endsWith(QLatin1Char('/'))) yol.chop(1);
            if (!yol.startsWith(QLatin1String("Veri/"))) return QStringLiteral("Arşiv tanınmayan bir üye içeriyor: %1.").arg(yol) + kDeğişmedi;
            // mid(4) drops "Veri" but keeps the '/', so "Veri/a" is made as veri_ + "/a".
            if (!shell::özelKlasörHazırla(veri_ + yol.mid(4))) return yazmaHatası(veri_ + yol.mid(4));
            continue;
        }
        // Both '0' and the old NUL type mean a regular file. Links, devices and other types are
        // refused.
        if (tür != '0' && tür != '\0')
            return QStringLiteral("Arşiv dosya olmayan bir üye (bağlantı ya da aygıt) içeriyor: %1.").arg(yol) + kDeğişmedi;
        // The list is not kept in üyeler_, so a second list is caught separately.
        if (üyeler_.contains(yol) || (yol == kArşivListesi && liste_))
            return bozuk(QStringLiteral("%1 iki kez var").arg(yol));
        if (QString sorun = üyeyiOku(yol, *boy, zaman); !sorun.isEmpty()) return sorun;
    }
}

QString Açıcı::üyeyiOku(const QString& yol, qint64 boy, qint64 zaman) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    const qint64 dolgu = (kBlok - boy % kBlok) % kBlok;
    char boş[kBlok];
    // The list and settings are held in memory under their own size limits. The list gets no entry
    // in üyeler_ because it does not name itself. The settings are hashed and must appear in it.
    if (yol == kArşivListesi || yol == kArşivAyarDosyası) {
        const qint64 sınır = yol == kArşivListesi ? kEnBüyükListe : settings::kEnBüyükAyarDosyası;
        if (boy > sınır) return bozuk(QStringLiteral("%1 çok büyük").arg(yol));
        QByteArray içerik(boy, Qt::Uninitialized);
        if (!tamOku(d_, içerik.data(), boy) || !tamOku(d_, boş, dolgu)) return eksik();
        if (yol == kArşivListesi) {
            liste_ = içerik;
            return {};
        }
        h.addData(içerik);
        ayarlar_ = içerik;
        üyeler_.insert(yol, {boy, sha(h)});
        return {};
    }
    const QString hedef = veri_ + yol.mid(4);
    errno = 0;
    if (!shell::özelKlasörHazırla(QFileInfo(hedef).absolutePath())) return yazmaHatası(hedef);
    QFile f(hedef);
    // NewOnly makes opening fail if the target already exists, so nothing in the temporary folder
    // is overwritten.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return yazmaHatası(hedef);
    shell::özelDosya(hedef);
    QByteArray parça(std::min(boy, kParça), Qt::Uninitialized);
    qint64 kalan = boy;
    while (kalan > 0) {
        const qint64 n = std::min(kalan, kParça);
        if (!tamOku(d_, parça.data(), n)) return eksik();
        h.addData(QByteArrayView(parça.constData(), n));
        // errno is cleared before each step, so yazmaHatası reports the errno of the step that
        // failed.
        errno = 0;
        if (f.write(parça.constData(), n) != n) return yazmaHatası(hedef);
        kalan -= n;
    }
    errno = 0;
    if (!f.flush()) return yazmaHatası(hedef);
    f.close();
    // The modification time is restored only for a time above zero. A failure to set it is
    // ignored.
    if (zaman > 0) {
        QFile z(hedef);
        if (z.open(QIODevice::ReadWrite)) z.setFileTime(QDateTime::fromSecsSinceEpoch(zaman), QFileDevice::FileModificationTime);
    }
    if (!tamOku(d_, boş, dolgu)) return eksik();
    üyeler_.insert(yol, {boy, sha(h)});
    return {};
}

QString Açıcı::listeyiDenetle() const {
    const QList<QByteArray> satırlar = liste_->split('\n');
    // A list that does not begin with kListeBaşı is refused.
    if (satırlar.isEmpty() || satırlar.first() != kListeBaşı) return bozuk(QStringLiteral("listesi tanınmıyor"));
    QSet<QString> listede;
    for (qsizetype i = 1; i < satırlar.size(); ++i) {
        // The final newline leaves an empty last element, which is skipped.
        if (satırlar[i].isEmpty()) continue;
        const QList<QByteArray> p = satırlar[i].split('\t');
        if (p.size() != 3) return bozuk(QStringLiteral("listesi okunamıyor"));
        const QString yol = QString::fromUtf8(p[2]);
        const auto üye = üyeler_.constFind(yol);
        if (üye == üyeler_.cend()) return bozuk(QStringLiteral("listedeki %1 arşivde yok").arg(yol));
        bool sayı = false;
        // Both a size that is not a number and a size that differs are refused.
        if (p[0].toLongLong(&sayı) != üye->boy || !sayı)
            return bozuk(QStringLiteral("%1 listedeki boyunda değil").arg(yol));
        // sha() gives lowercase hex, so the list must carry the digest in the same form.
        if (QString::fromLatin1(p[1]) != üye->özet)
            return bozuk(QStringLiteral("%1 içeriği listedeki SHA-256 özetiyle uyuşmuyor").arg(yol));
        listede.insert(yol);
    }
    // The match must hold both ways: every listed name unpacked, and every unpacked file or
    // settings member listed.
    for (auto it = üyeler_.cbegin(); it != üyeler_.cend(); ++it)
        if (!listede.contains(it.key())) return bozuk(QStringLiteral("%1 listede yok").arg(it.key()));
    return {};
}

// "<yol>.önceki-<yyyyMMdd-HHmmss>", with "-2", "-3"… while taken.
QString kenarAdı(const QString& yol, const QDateTime& zaman) {
    const QString temel = yol + QStringLiteral(".önceki-") + zaman.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString ad = temel;
    // A dangling symbolic link does not "exist", so it is checked separately to keep a link from
    // being taken over.
    for (int i = 2; QFileInfo::exists(ad) || QFileInfo(ad).isSymLink(); ++i) ad = temel + QLatin1Char('-') + QString::number(i);
    return ad;
}

// True only for a folder holding any entry, hidden ones included.
bool klasörDolu(const QString& klasör) {
    return QFileInfo(klasör).isDir() &&
           !QDir(klasör).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

ArşivAçımı arşiviAç(QIODevice& kaynak, bool üzerineYaz, const QDateTime& zaman) {
    using Hal = ArşivAçımı::Hal;
    ArşivAçımı s;
    const QString p = shell::anaKlasör();
    const QString veri = QDir::cleanPath(shell::yollar().veri);
    const QString ayarYolu = settings::ayarDosyasıYolu();
    // An empty settings file does not count as existing settings.
    const bool ayarVar = !ayarYolu.isEmpty() && QFileInfo(ayarYolu).size() > 0;
    if (!üzerineYaz && (klasörDolu(veri) || ayarVar)) {
        s.hal = Hal::KütüphaneVar;
        s.mesaj = klasörDolu(veri) ? QStringLiteral("Bu veri klasöründe bir kütüphane var: %1").arg(veri)
                                   : QStringLiteral("Bu kullanıcının ayarları var: %1").arg(ayarYolu);
        return s;
    }
    // Remembers whether the data folder already existed, so that a folder made only here can be
    // removed again on failure.
    const bool pVardı = QFileInfo(p).isDir();
    if (!shell::özelKlasörHazırla(p)) {
        s.hal = Hal::Başarısız;
        s.mesaj = QStringLiteral("Veri klasörü oluşturulamadı: %1").arg(p);
        return s;
    }
    // The window program keeps its files open while it runs: a library put
    // under it would take its later writes nowhere. Holding its lock also
    // keeps it from starting half-way through.
    QLockFile pencere(shell::tekKopyaKilidiYolu());
    // With a stale time of 0 and no wait, only a lock held by another process gives
    // LockFailedError. Any other error lets the unpacking go on.
    pencere.setStaleLockTime(0);
    if (!pencere.tryLock(0) && pencere.error() == QLockFile::LockFailedError) {
        s.hal = Hal::ProgramAçık;
        s.mesaj = QStringLiteral("Velnora bu veri klasöründe açık; arşiv açılamaz. Önce programı kapatın.");
        return s;
    }
    // Releases the lock. Then it removes the data folder only if this call created it, and rmdir
    // removes it only when it is empty.
    const auto boşsaKaldır = [&] {
        pencere.unlock();
        if (!pVardı) QDir().rmdir(p);
    };

    // Held in an optional so the work folder can be removed with reset() before boşsaKaldır().
    // Otherwise the data folder would still hold it and could not be removed.
    std::optional<ÇalışmaKlasörü> geçici(std::in_place);
    if (!geçici->hazır()) {
        s.hal = Hal::Başarısız;
        s.mesaj = QStringLiteral("Geçici klasör oluşturulamadı: %1").arg(p);
        geçici.reset();
        boşsaKaldır();
        return s;
    }
    const QString yeniVeri = geçici->dosya(QStringLiteral("Veri"));
    shell::özelKlasörHazırla(yeniVeri);
    Açıcı açıcı(kaynak, yeniVeri);
    if (const QString sorun = açıcı.oku(); !sorun.isEmpty()) {
        // A failed write here is reported as a failure. Anything else means the archive itself is
        // not sound.
        s.hal = açıcı.yazılamadı() ? Hal::Başarısız : Hal::Bozuk;
        s.mesaj = sorun;
        geçici.reset();
        boşsaKaldır();
        return s;
    }

    // Everything checked: the old library and settings go aside, the new
    // ones take their place; a failure puts the old ones back.
    bool yeniYerinde = false;
    // Undoes the moves in reverse order: the new Veri goes back into the work folder, which
    // deletes it, and then the old library and settings return. s is cleared so the result names
    // no moved-aside paths.
    const auto geriAl = [&](const QString& neden) {
        if (yeniYerinde) QDir().rename(veri, yeniVeri);
        if (!s.eskiVeri.isEmpty()) QDir().rename(s.eskiVeri, veri);
        if (!s.eskiAyarlar.isEmpty()) {
            QFile::remove(ayarYolu);
            QFile::rename(s.eskiAyarlar, ayarYolu);
        }
        s = {};
        s.hal = Hal::Başarısız;
        s.mesaj = neden + QStringLiteral(" Eski kütüphane ve ayarlar yerinde bırakıldı.");
        return s;
    };
    // An empty real folder is simply removed. A folder with contents, or a symbolic link, is
    // renamed aside rather than followed or deleted.
    if (QFileInfo(veri).isDir() || QFileInfo(veri).isSymLink()) {
        if (!klasörDolu(veri) && !QFileInfo(veri).isSymLink()) {
            QDir().rmdir(veri);
        } else {
            const QString kenar = kenarAdı(veri, zaman);
            if (!QDir().rename(veri, kenar)) return geriAl(QStringLiteral("%1 kenara konamadı.").arg(veri));
            s.eskiVeri = kenar;
        }
    }
    if (!QDir().rename(yeniVeri, veri)) return geriAl(QStringLiteral("%1 yerine konamadı.").arg(veri));
    yeniYerinde = true;
    // Settings are replaced only when the archive carried them. Otherwise the current settings
    // stay untouched.
    if (açıcı.ayarlar() && !ayarYolu.isEmpty()) {
        if (QFileInfo::exists(ayarYolu)) {
            const QString kenar = kenarAdı(ayarYolu, zaman);
            if (!QFile::rename(ayarYolu, kenar)) return geriAl(QStringLiteral("%1 kenara konamadı.").arg(ayarYolu));
            s.eskiAyarlar = kenar;
        }
        QString hata;
        if (!shell::özelKlasörHazırla(QFileInfo(ayarYolu).absolutePath()) ||
            !shell::dosyayıYaz(ayarYolu, *açıcı.ayarlar(), &hata))
            return geriAl(hata.isEmpty() ? QStringLiteral("%1 yazılamadı.").arg(ayarYolu) : hata);
    }
    // The new library is in place before VeriKlasörleriniHazırla runs.
    shell::VeriKlasörleriniHazırla();
    s.hal = Hal::Açıldı;
    s.dosyaSayısı = açıcı.dosyaSayısı();
    s.mesaj = QStringLiteral("Arşiv açıldı: %1 dosya yerine kondu (%2%3).")
                  .arg(s.dosyaSayısı)
                  .arg(veri, açıcı.ayarlar() ? QStringLiteral(" ve ") + ayarYolu : QString());
    if (!s.eskiVeri.isEmpty()) s.mesaj += QStringLiteral(" Eski kütüphane silinmedi, kenara kondu: %1").arg(s.eskiVeri);
    if (!s.eskiAyarlar.isEmpty()) s.mesaj += QStringLiteral(" Eski ayarlar kenara kondu: %1").arg(s.eskiAyarlar);
    return s;
}

}  // namespace velnora::dbfiles
