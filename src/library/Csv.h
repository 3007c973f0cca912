// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as RFC 4180 has it (Qt has no parser): fields separated by commas,
// records by CR LF (a bare LF or CR is taken too), fields holding a comma,
// a quote or a line break enclosed in double quotes, a quote inside them
// doubled. The reader streams, so a file of any size needs little memory,
// and it refuses what is malformed instead of guessing.

#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace velnora::library {

class CsvOkuyucu {
public:
    explicit CsvOkuyucu(QIODevice& giriş);

    // A record longer than this (in characters) is refused: a file without
    // line ends (/dev/zero) must end with an error, not exhaust memory.
    static constexpr qsizetype kEnBüyükKayıt = 64 * 1024 * 1024;

    enum class Sonuç { Kayıt, Son, Hata };
    // Reads the next record. Lines holding nothing are skipped. On Hata,
    // hata() says what is wrong (Turkish) and reading stops.
    Sonuç sonraki(QStringList& alanlar);
    // Reads the first record, the header. False on Hata and on an empty
    // file, which hata() then names (at line 0).
    bool başlıkOku(QStringList& alanlar);
    // The line (from 1) where the last record began, or where the error is.
    int satır() const { return kayıtSatırı_; }
    const QString& hata() const { return hata_; }

private:
    Sonuç oku(QStringList& alanlar);
    bool doldur();            // more text into the buffer; false at the end
    bool karakterAl(QChar& c);
    void geriVer() { --konum_; }
    // Appends the run of characters up to the next one that means something
    // (comma outside quotes, quote, line end, a replaced byte), counted
    // towards the record's length, without going past the buffer.
    void düzParçaEkle(QString& alan, bool tırnakİçinde);
    Sonuç hataVer(const QString& açıklama, int satır);

    QIODevice& giriş_;
    QStringDecoder çözücü_{QStringDecoder::Utf8};
    QString tampon_;
    qsizetype konum_ = 0;
    int satır_ = 1;
    qsizetype kayıtBoyu_ = 0;
    bool taştı_ = false;        // the record passed kEnBüyükKayıt
    bool yarımKarakter_ = false;  // the input ended inside a UTF-8 character
    QByteArray son_;            // the last bytes read, to see a cut-off character
    int kayıtSatırı_ = 0;
    QString hata_;
};

// One field as written to a CSV file: quoted when it must be.
QString csvAlanı(const QString& değer);
// A record: fields joined by commas, ended by CR LF.
QString csvSatırı(const QStringList& alanlar);

}  // namespace velnora::library
