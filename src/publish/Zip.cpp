// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish/Zip.h"

#include <QDateTime>
#include <QtEndian>

#include <array>
#include <tuple>

namespace velnora::publish {

quint32 crc32(const QByteArray& veri) {
    static const std::array<quint32, 256> tablo = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : veri) c = tablo[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

void yaz16(QByteArray& b, quint16 v) {
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}
void yaz32(QByteArray& b, quint32 v) {
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}

// The moment of writing in the MS-DOS form ZIP uses.
std::pair<quint16, quint16> dosZamanı() {
    const QDateTime şimdi = QDateTime::currentDateTime();
    const QDate g = şimdi.date();
    const QTime s = şimdi.time();
    return {quint16((s.hour() << 11) | (s.minute() << 5) | (s.second() / 2)),
            quint16(((std::max(g.year(), 1980) - 1980) << 9) | (g.month() << 5) | g.day())};
}

}  // namespace

// The fields the local header and the directory entry share, from the
// version needed to the name's length.
void ZipYazıcı::ortakAlanlar(QByteArray& b, const Girdi& g) {
    yaz16(b, 20);                // version needed
    yaz16(b, 0x0800);            // names in UTF-8
    yaz16(b, g.yöntem);
    yaz16(b, g.saat);
    yaz16(b, g.tarih);
    yaz32(b, g.crc);
    yaz32(b, g.sıkışık);
    yaz32(b, g.boy);
    yaz16(b, quint16(g.ad.size()));
}

void ZipYazıcı::ekle(const QString& ad, const QByteArray& veri, bool sakla) {
    Girdi g;
    g.ad = ad.toUtf8();
    g.crc = crc32(veri);
    g.boy = quint32(veri.size());
    g.konum = quint32(veri_.size());
    QByteArray gövde = veri;
    if (!sakla && !veri.isEmpty()) {
        // qCompress: a 4-byte length, the 2-byte zlib header, the deflate
        // data, a 4-byte Adler-32.
        const QByteArray z = qCompress(veri, 9);
        if (z.size() > 10 && z.size() - 10 < veri.size()) {
            gövde = z.mid(6, z.size() - 10);
            g.yöntem = 8;
        }
    }
    g.sıkışık = quint32(gövde.size());
    std::tie(g.saat, g.tarih) = dosZamanı();
    yaz32(veri_, 0x04034b50);
    ortakAlanlar(veri_, g);
    yaz16(veri_, 0);             // no extra field: "mimetype" must sit at a fixed offset
    veri_ += g.ad;
    veri_ += gövde;
    girdiler_.push_back(g);
}

QByteArray ZipYazıcı::bitir() {
    const quint32 dizinBaşı = quint32(veri_.size());
    for (const Girdi& g : girdiler_) {
        yaz32(veri_, 0x02014b50);
        yaz16(veri_, 20);        // made by
        ortakAlanlar(veri_, g);
        yaz16(veri_, 0);         // no extra field
        yaz16(veri_, 0);         // comment
        yaz16(veri_, 0);         // disk
        yaz16(veri_, 0);         // internal attributes
        yaz32(veri_, 0);         // external attributes
        yaz32(veri_, g.konum);
        veri_ += g.ad;
    }
    const quint32 dizinBoyu = quint32(veri_.size()) - dizinBaşı;
    yaz32(veri_, 0x06054b50);
    yaz16(veri_, 0);
    yaz16(veri_, 0);
    yaz16(veri_, quint16(girdiler_.size()));
    yaz16(veri_, quint16(girdiler_.size()));
    yaz32(veri_, dizinBoyu);
    yaz32(veri_, dizinBaşı);
    yaz16(veri_, 0);
    return veri_;
}

}  // namespace velnora::publish
