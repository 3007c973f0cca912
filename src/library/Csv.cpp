// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Csv.h"

#include <algorithm>

namespace velnora::library {

namespace {
// Bytes asked of the device per refill (64 KiB). The decoder carries any character split between
// two reads into the next decode.
constexpr qint64 kParça = 1 << 16;
// düzParçaEkle stops at this character so that oku can tell a decoding error from a real U+FFFD in
// the text.
constexpr char16_t kDeğiştirme = 0xFFFD;  // what the decoder puts for bytes that are not UTF-8
}  // namespace

CsvOkuyucu::CsvOkuyucu(QIODevice& giriş) : giriş_(giriş) {}

namespace {
// True when the bytes end inside a UTF-8 character (a lead byte without all
// of its continuation bytes).
bool yarımBiter(const QByteArray& b) {
    // Walks back over at most four bytes, where geri counts the bytes from the current one to the
    // end. At the first byte that is not a continuation byte, the character's full length is read
    // from its high bits and compared. For a tail E2 82 the lead E2 needs 3 bytes but geri is 2,
    // so the text is cut off. A final ASCII byte needs 1 with geri 1, so it is not.
    for (qsizetype i = b.size() - 1, geri = 1; i >= 0 && geri <= 4; --i, ++geri) {
        const auto c = uchar(b[i]);
        if ((c & 0xC0) == 0x80) continue;   // a continuation byte
        const int gerekli = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return gerekli > geri;
    }
    return false;
}
}  // namespace

// Each call replaces the buffer and resets konum_. geriVer can therefore only step back inside the
// chunk just read; right after a refill konum_ is 1. At end of input (an empty read), only the
// last four bytes kept from the previous chunk are checked for a cut-off character.
bool CsvOkuyucu::doldur() {
    QByteArray ham = giriş_.read(kParça);
    if (ham.isEmpty()) {
        yarımKarakter_ = yarımBiter(son_);
        return false;
    }
    son_ = ham.right(4);
    tampon_ = çözücü_.decode(ham);
    konum_ = 0;
    // A chunk whose bytes all belong to an unfinished character decodes to nothing. The next chunk
    // is then read at once instead of reporting the end.
    return !tampon_.isEmpty() || doldur();  // a chunk may end inside a character
}

bool CsvOkuyucu::karakterAl(QChar& c) {
    // The length is counted before reading, and overflow is reported like the end of input.
    // sonraki turns taştı_ into an error after oku returns.
    if (++kayıtBoyu_ > kEnBüyükKayıt) {
        taştı_ = true;
        return false;
    }
    if (konum_ >= tampon_.size() && !doldur()) return false;
    c = tampon_.at(konum_++);
    return true;
}

void CsvOkuyucu::düzParçaEkle(QString& alan, bool tırnakİçinde) {
    if (konum_ >= tampon_.size() && !doldur()) return;
    const auto* const baş = reinterpret_cast<const char16_t*>(tampon_.constData()) + konum_;
    // The run is limited by what is left of the buffer and by the record's remaining allowance. A
    // record with no special characters therefore still reaches the limit, and karakterAl then
    // sets taştı_.
    const qsizetype izin = std::min(tampon_.size() - konum_, kEnBüyükKayıt - kayıtBoyu_);
    qsizetype n = 0;
    for (; n < izin; ++n) {
        const char16_t u = baş[n];
        // Quote, CR, LF and comma all lie at or below U+002C, so one comparison sends most text
        // straight past. Above it, only the replacement character stops the run. Inside quotes a
        // comma is ordinary text.
        if (u <= u',' ? (u == u'"' || u == u'\r' || u == u'\n' || (u == u',' && !tırnakİçinde)) : u == kDeğiştirme) break;
    }
    alan.append(reinterpret_cast<const QChar*>(baş), n);
    konum_ += n;
    kayıtBoyu_ += n;
}

CsvOkuyucu::Sonuç CsvOkuyucu::hataVer(const QString& açıklama, int satır) {
    hata_ = açıklama;
    kayıtSatırı_ = satır;
    return Sonuç::Hata;
}

bool CsvOkuyucu::başlıkOku(QStringList& alanlar) {
    const Sonuç s = sonraki(alanlar);
    if (s == Sonuç::Son) hataVer(QStringLiteral("dosya boş, başlık satırı yok"), 0);
    return s == Sonuç::Kayıt;
}

CsvOkuyucu::Sonuç CsvOkuyucu::sonraki(QStringList& alanlar) {
    // Errors stick: after the first one, every call returns Hata without reading.
    if (!hata_.isEmpty()) return Sonuç::Hata;
    kayıtBoyu_ = 0;
    const Sonuç s = oku(alanlar);
    if (s == Sonuç::Hata) return s;
    // oku saw overflow only as the end of input, so it is checked here. The line reported is where
    // the record began, or the current line when no record start has been set yet.
    if (taştı_)
        return hataVer(QStringLiteral("kayıt çok uzun (%1 MB sınırı aşıldı; satır sonu yok mu?)")
                           .arg(kEnBüyükKayıt / (1024 * 1024)),
                       kayıtSatırı_ ? kayıtSatırı_ : satır_);
    // A file cut inside a character leaves no replacement character for oku to see. The flag set
    // by doldur at the end of input reports it here.
    if (yarımKarakter_) return hataVer(QStringLiteral("geçerli UTF-8 metin değil (dosya yarım bir harfle bitiyor)"), satır_);
    return s;
}

CsvOkuyucu::Sonuç CsvOkuyucu::oku(QStringList& alanlar) {
    alanlar.clear();
    QChar c;
    // A line end: CR LF, LF or CR, counted once.
    auto satırSonuMu = [&](QChar k) {
        if (k == u'\n') {
            ++satır_;
            return true;
        }
        if (k != u'\r') return false;
        ++satır_;
        QChar sonraki;
        // CR followed by LF is one line end. Any other character after the CR is put back to start
        // the next line or field. At end of input nothing was read, so nothing is put back.
        if (karakterAl(sonraki) && sonraki != u'\n') geriVer();
        return true;
    };
    // A U+FFFD counts as a decoding error only while the decoder reports one; otherwise it is kept
    // as text.
    auto utf8Değil = [&](QChar k) { return k == kDeğiştirme && çözücü_.hasError(); };
    const QString utf8Hatası = QStringLiteral("geçerli UTF-8 metin değil");

    do {
        if (!karakterAl(c)) return Sonuç::Son;
    } while (satırSonuMu(c));
    // The loop skips blank lines and stops on the record's first character, which is put back for
    // the field loop to read again.
    geriVer();
    kayıtSatırı_ = satır_;

    QString alan;
    for (;;) {
        alan.clear();
        if (!karakterAl(c)) {
            alanlar << alan;  // the record ended with a comma and the file after it
            return Sonuç::Kayıt;
        }
        if (c == u'"') {
            const int başladığıSatır = satır_;
            for (;;) {
                düzParçaEkle(alan, true);
                // End of input inside quotes means either the length limit cut the field or the
                // file ended before the closing quote. Both are reported at the line where the
                // field opened.
                if (!karakterAl(c))
                    return taştı_ ? hataVer(QStringLiteral("alan çok uzun (%1 MB sınırı aşıldı)")
                                                .arg(kEnBüyükKayıt / (1024 * 1024)),
                                            başladığıSatır)
                                  : hataVer(QStringLiteral("tırnak işareti kapanmamış"), başladığıSatır);
                if (utf8Değil(c)) return hataVer(utf8Hatası, satır_);
                if (c == u'"') {
                    // After a quote, end of input closes the field and a second quote is a literal
                    // quote (two quotes inside a quoted field become one). Anything else is put
                    // back and closes the field.
                    if (!karakterAl(c)) break;
                    if (c == u'"') {
                        alan += c;
                        continue;
                    }
                    geriVer();
                    break;
                }
                // Whatever stopped the run and is not a quote is kept in the field: a CR, an LF,
                // or a U+FFFD the decoder reports as valid.
                alan += c;
                if (c == u'\r' || c == u'\n') {
                    // Keep the line break as written; count it once.
                    if (c == u'\r') {
                        QChar lf;
                        if (karakterAl(lf)) {
                            if (lf == u'\n') alan += lf;
                            else geriVer();
                        }
                    }
                    ++satır_;
                }
            }
            alanlar << alan;
            // After the closing quote only end of input, a line end or a comma may follow; "ab"c
            // gives an error.
            if (!karakterAl(c) || satırSonuMu(c)) return Sonuç::Kayıt;
            if (c != u',')
                return hataVer(QStringLiteral("kapanan tırnaktan sonra virgül ya da satır sonu bekleniyordu"),
                               satır_);
            continue;
        }
        // The first character is put back so that düzParçaEkle reads the field from its start. For
        // a,LF the second field starts at the LF: the run is empty, the LF ends the record, and
        // the fields are a and an empty one.
        geriVer();
        for (;;) {
            düzParçaEkle(alan, false);
            if (!karakterAl(c) || satırSonuMu(c)) {
                alanlar << alan;
                return Sonuç::Kayıt;
            }
            if (c == u',') break;
            // A quote is allowed only as the very first character of a field.
            if (c == u'"')
                return hataVer(QStringLiteral("tırnaksız bir alanın içinde tırnak işareti var"), satır_);
            if (utf8Değil(c)) return hataVer(utf8Hatası, satır_);
            alan += c;
        }
        alanlar << alan;
    }
}

QString csvAlanı(const QString& değer) {
    static const QString özel = QStringLiteral(",\"\r\n");
    bool tırnak = false;
    // A field needs quotes only if it holds a comma, quote, CR or LF; leading or trailing spaces
    // are written as they are.
    for (QChar c : değer) tırnak = tırnak || özel.contains(c);
    if (!tırnak) return değer;
    QString s = değer;
    // Inner quotes are doubled: say "hi" becomes "say ""hi""" once enclosed.
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString csvSatırı(const QStringList& alanlar) {
    QString s;
    for (qsizetype i = 0; i < alanlar.size(); ++i) {
        if (i) s += QLatin1Char(',');
        s += csvAlanı(alanlar[i]);
    }
    // Every record, the last one included, ends with CR LF.
    return s + QStringLiteral("\r\n");
}

}  // namespace velnora::library
