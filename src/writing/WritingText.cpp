// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/WritingText.h"

#include "shell/DataPaths.h"

#include <QFile>
#include <QStringDecoder>

namespace velnora::writing {

// The result is true only when opening, writing the two bytes, flushing and shell::özelDosya on
// the path all succeed.
bool BoşDosyaYaz(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("\r\n", 2) == 2 && f.flush() &&
           shell::özelDosya(yol);
}

QString YazMetniniOku(const QString& yol) {
    QFile f(yol);
    if (!f.exists()) {
        // A missing file is created with its one empty line. Whether that write worked is not
        // checked, and an empty text is returned either way.
        BoşDosyaYaz(yol);
        return {};
    }
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray baytlar = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = utf8.decode(baytlar);
    // The stateless UTF-8 decoder reports invalid bytes. The whole file is then decoded again as
    // code page 1254 when Qt has that codec; without it the UTF-8 result stays.
    if (utf8.hasError()) {
        QStringDecoder türkçe("windows-1254");
        if (türkçe.isValid()) metin = türkçe.decode(baytlar);
    }
    // CR LF is replaced before lone CRs, so "a\r\nb\rc" becomes "a\nb\nc" and no line break is
    // doubled.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return metin;
}

bool YazMetniniYaz(const QString& yol, const QString& metin) {
    if (!BoşDosyaYaz(yol)) return false;
    QString dosyaMetni = metin;
    dosyaMetni.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray baytlar = dosyaMetni.toUtf8();
    QFile f(yol);
    // Over the empty line, from the first byte (ReadWrite keeps what is not overwritten).
    return f.open(QIODevice::ReadWrite) && f.write(baytlar) == baytlar.size() && f.flush();
}

}  // namespace velnora::writing
