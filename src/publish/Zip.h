// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small ZIP writer, enough for an e-book: entries in the order given, each
// stored or deflated. Qt keeps its zlib to itself, but qCompress hands back
// a zlib stream, whose middle is the raw deflate data a ZIP entry holds; an
// entry that deflate would not shrink is stored.

#include <QByteArray>
#include <QString>

#include <vector>

namespace velnora::publish {

class ZipYazıcı {
public:
    // Adds an entry; sakla: stored as is (an e-book's "mimetype" must be).
    void ekle(const QString& ad, const QByteArray& veri, bool sakla = false);
    // The whole archive, central directory included.
    QByteArray bitir();

private:
    struct Girdi {
        QByteArray ad;
        quint32 crc = 0, boy = 0, sıkışık = 0, konum = 0;
        quint16 yöntem = 0;
        quint16 saat = 0, tarih = 0;   // DOS time and date, the same in both headers
    };
    static void ortakAlanlar(QByteArray& b, const Girdi& g);
    QByteArray veri_;
    std::vector<Girdi> girdiler_;
};

quint32 crc32(const QByteArray& veri);

}  // namespace velnora::publish
