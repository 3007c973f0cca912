// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Document.h"

#include "shell/DataPaths.h"
#include "shell/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velnora::shell {

namespace {

// The field delimiter; doubled inside a field, it stands for one quote.
const QLatin1Char kTırnak('"');

// UTF-8 when the bytes are valid UTF-8, else the Windows Turkish code page.
QString metneÇevir(const QByteArray& veri) {
    // The whole buffer is decoded first and the error flag checked afterwards; an empty buffer
    // decodes to an empty text without error.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8(veri);
    if (!utf8.hasError()) return metin;
    QStringDecoder türkçe("windows-1254");
    return türkçe(veri);
}

// "\r\n" is replaced before a lone '\r', so each pair becomes one '\n', not two: "a\r\nb\rc"
// becomes "a\nb\nc".
QString satırSonlarıLF(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Reads records off a decoded document, one at a time.
class KayıtOkuyucu {
public:
    // Only a reference to the text is kept, so the text must outlive the reader; belgeÇöz keeps
    // its decoded text alive for the whole loop.
    explicit KayıtOkuyucu(const QString& metin) : s_(metin) {}

    enum class Sonuç { Kayıt, Son, Bozuk };
    // Skips blank lines and blanks between records, then reads one name, comma, value record; ad
    // and değer are overwritten as the fields are read.
    Sonuç sonraki(QString& ad, QString& değer) {
        while (i_ < s_.size() && (satırSonu() || boşluk())) ++i_;
        if (i_ >= s_.size()) return Sonuç::Son;
        if (!alan(ad) || !karakter(QLatin1Char(',')) || !alan(değer)) return Sonuç::Bozuk;
        // The record ends at a line end or at the end of the file.
        return i_ >= s_.size() || satırSonu() ? Sonuç::Kayıt : Sonuç::Bozuk;
    }

private:
    bool boşluk() const { return s_[i_] == QLatin1Char(' ') || s_[i_] == QLatin1Char('\t'); }
    bool satırSonu() const { return s_[i_] == QLatin1Char('\r') || s_[i_] == QLatin1Char('\n'); }
    void boşluklarıAtla() {
        while (i_ < s_.size() && boşluk()) ++i_;
    }
    // Moves forward only on a match, so a failed test leaves the position unchanged.
    bool karakter(QLatin1Char c) {
        if (i_ >= s_.size() || s_[i_] != c) return false;
        ++i_;
        return true;
    }
    // A double-quoted field, blanks around it allowed; "" inside is one quote.
    bool alan(QString& çıktı) {
        boşluklarıAtla();
        if (!karakter(kTırnak)) return false;
        çıktı.clear();
        for (;;) {
            // A field with no closing quote before the end of the text fails the whole record.
            const qsizetype son = s_.indexOf(kTırnak, i_);
            if (son < 0) return false;
            // Raw CR and LF inside the quotes are kept as they are; belgeÇöz turns them into '\n'
            // afterwards.
            çıktı += QStringView(s_).sliced(i_, son - i_);
            i_ = son + 1;
            // A quote right after the closing quote is an escaped one: "a""b" reads as a"b, and
            // reading then goes on to the next quote.
            if (!karakter(kTırnak)) break;
            çıktı += kTırnak;
        }
        boşluklarıAtla();
        return true;
    }

    const QString& s_;
    qsizetype i_ = 0;
};

}  // namespace

// A box's index in this list is its slot in Belge::değerler_, so the list's order and its length
// of twelve must match Belge::KutuSayısı.
const QStringList& belgeKutuları() {
    static const QStringList kutular{
        QStringLiteral("txtŞiGrup"),  QStringLiteral("txtŞiTür"),   QStringLiteral("txtŞiÇeviren"),
        QStringLiteral("txtŞiPuan"),  QStringLiteral("txtŞiKitap"), QStringLiteral("txtŞiTarih"),
        QStringLiteral("txtŞiKonu"),  QStringLiteral("txtŞaAdı"),   QStringLiteral("txtŞiAdı"),
        QStringLiteral("txtEŞiir1"),  QStringLiteral("txtNŞiir1"),  QStringLiteral("txtŞiirRTF2"),
    };
    return kutular;
}

bool belgeKutusuMu(const QString& kutu) { return belgeKutuları().contains(kutu); }

std::optional<QString> Belge::değer(const QString& kutu) const {
    const qsizetype i = belgeKutuları().indexOf(kutu);
    // A name outside the list gives nullopt here; a listed box the document never named also gives
    // nullopt, from its empty slot.
    return i < 0 ? std::nullopt : değerler_[size_t(i)];
}

bool Belge::ata(const QString& kutu, const QString& değer) {
    const qsizetype i = belgeKutuları().indexOf(kutu);
    if (i < 0) return false;
    // A second record for the same box overwrites the first, so the last one in the file wins.
    değerler_[size_t(i)] = değer;
    return true;
}

QList<std::pair<QString, QString>> Belge::dolular() const {
    QList<std::pair<QString, QString>> l;
    // Walks the slots in list order, so the output follows the window order, not the order of the
    // file.
    for (int i = 0; i < KutuSayısı; ++i)
        if (değerler_[size_t(i)]) l.append({belgeKutuları().at(i), *değerler_[size_t(i)]});
    return l;
}

std::optional<Belge> belgeÇöz(const QByteArray& veri) {
    const QString metin = metneÇevir(veri);
    KayıtOkuyucu okuyucu(metin);
    Belge belge;
    QString ad, değer;
    for (;;) {
        switch (okuyucu.sonraki(ad, değer)) {
        case KayıtOkuyucu::Sonuç::Son: return belge;
        // One bad record rejects the whole document, even after good ones.
        case KayıtOkuyucu::Sonuç::Bozuk: return std::nullopt;
        // ata's false result for a name outside the twelve is dropped on purpose, so such records
        // are skipped without error.
        case KayıtOkuyucu::Sonuç::Kayıt: belge.ata(ad, satırSonlarıLF(değer)); break;  // other names: ignored
        }
    }
}

std::optional<QByteArray> belgeDosyasınıOku(const QString& yol) {
#ifdef Q_OS_UNIX
    const QByteArray ad = QFile::encodeName(yol);
    // Looked at before opening: opening some devices already does something.
    struct stat önce {};
    // stat follows links, so a link to a regular file passes. An empty encoded name, a missing
    // file, a non-regular file or a file over the limit is refused before any open.
    if (ad.isEmpty() || ::stat(ad.constData(), &önce) != 0 || !S_ISREG(önce.st_mode) || önce.st_size > kEnBüyükBelge)
        return std::nullopt;
    // Never blocking, and looked at again once open, in case the path was
    // swapped for a FIFO or a device in between.
    const int fd = ::open(ad.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat açık {};
    // fstat checks the object that was actually opened, not the path, so a swap between stat and
    // open is caught.
    if (::fstat(fd, &açık) != 0 || !S_ISREG(açık.st_mode) || açık.st_size > kEnBüyükBelge) {
        ::close(fd);
        return std::nullopt;
    }
    QFile f;
    // With AutoCloseHandle, QFile closes fd when f is destroyed; if open fails, QFile does not own
    // it, so it is closed here.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile() || bilgi.size() > kEnBüyükBelge) return std::nullopt;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
#endif
    // A file that grew after the look stays cut at the limit: one byte more
    // tells that it is too big.
    const QByteArray veri = f.read(kEnBüyükBelge + 1);
    if (f.error() != QFileDevice::NoError || veri.size() > kEnBüyükBelge) return std::nullopt;
    return veri;
}

std::optional<Belge> belgeOku(const QString& yol) {
    const std::optional<QByteArray> veri = belgeDosyasınıOku(yol);
    if (!veri) return std::nullopt;
    return belgeÇöz(*veri);
}

QByteArray belgeMetni(const Belge& belge) {
    // Normalises line ends to '\n', doubles quotes, then writes each '\n' as CR LF: the text a"b
    // followed by a lone CR and c is written as "a""b", CR LF, c", all inside one pair of quotes.
    auto alan = [](QString s) {
        s = satırSonlarıLF(std::move(s));
        s.replace(kTırnak, QStringLiteral("\"\""));
        s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return kTırnak + s + kTırnak;
    };
    QString metin;
    for (const auto& [kutu, değer] : belge.dolular())
        metin += alan(kutu) + QLatin1Char(',') + alan(değer) + QStringLiteral("\r\n");
    // Always written as UTF-8, whether the document was read as UTF-8 or as windows-1254.
    return metin.toUtf8();
}

bool belgeYaz(const QString& yol, const Belge& belge) { return dosyayıYaz(yol, belgeMetni(belge)); }

std::optional<QString> komutSatırıBelgesi(const QStringList& argümanlar) {
    // {"/home/u/My", "Poem.Vn1"} joins to "/home/u/My Poem.Vn1". An empty list gives an empty
    // text, which has no '.', so nothing is returned.
    const QString t = argümanlar.join(QLatin1Char(' '));
    // The last '.' may sit in a folder name: "/a.Vn1/b" leaves "Vn1/b" after it, which does not
    // match.
    const qsizetype nokta = t.lastIndexOf(QLatin1Char('.'));
    if (nokta < 0) return std::nullopt;
    const QStringView uzantı = QStringView(t).sliced(nokta + 1);
    if (uzantı == QLatin1String("Vn1") || uzantı == QLatin1String("Vn2")) return t;
    return std::nullopt;
}

}  // namespace velnora::shell
