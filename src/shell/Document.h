// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Velnora documents (.Vn1, .Vn2): a poem travelling as a small text file.
//
// A document is a sequence of records, each ended by CR LF; a record is two
// double-quoted fields separated by a comma: the name of a box of the main
// window and the text of that box. Only the twelve boxes the adding panel
// fills count (belgeKutuları()); records naming any other box are ignored.
// An empty file is a valid document that names no box.
//
// Reading takes UTF-8 when the bytes are valid UTF-8, else windows-1254 (the
// Windows program's files). Line breaks inside a text come back as "\n".
// Writing gives UTF-8 with CR LF line ends. The old format cannot carry a
// double quote inside a text; we write one doubled ("") and read "" inside a
// field as one quote, so nothing typed is lost and every old file still reads
// the same.
//
// Usage (the main window, after opening the adding panel):
//   if (auto belge = shell::belgeOku(yol))
//       for (const auto& [kutu, metin] : belge->dolular()) setText(kutu, metin);
//   // std::nullopt: the file could not be read; leave the panel as it is.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace velnora::shell {

// The boxes a document can fill, in the window's order: the nine detail
// boxes, the critique page, the note page and the poem text.
const QStringList& belgeKutuları();
bool belgeKutusuMu(const QString& kutu);

// The values a document gives to the twelve boxes. A box the document does
// not name has no value (its box keeps what the adding panel put there).
class Belge {
public:
    static constexpr int KutuSayısı = 12;

    // The box's value; nothing when the document does not name it (or the
    // name is not one of the twelve).
    std::optional<QString> değer(const QString& kutu) const;
    // Sets a box's value; false (and nothing set) for a name outside the twelve.
    bool ata(const QString& kutu, const QString& değer);
    // The named boxes with their texts, in window order.
    QList<std::pair<QString, QString>> dolular() const;
    bool boş() const { return dolular().isEmpty(); }

    bool operator==(const Belge&) const = default;

private:
    std::array<std::optional<QString>, KutuSayısı> değerler_{};
};

// The largest document file read. A poem with its two pages is far smaller;
// a bigger file is not a document, and reading it whole would only fill the
// memory. One limit for the window, a handed-over path and velnora-cli.
inline constexpr qint64 kEnBüyükBelge = 8 * 1024 * 1024;

// The bytes of a document file, read only when the path names a regular file
// (a link to one is followed) of at most kEnBüyükBelge bytes. Nothing else is
// ever opened in a way that could wait: a FIFO, a device or a link to one is
// refused at once, and nothing is read past the limit.
std::optional<QByteArray> belgeDosyasınıOku(const QString& yol);

// The document in a file; nothing when the file cannot be opened or read
// (belgeDosyasınıOku), or holds something other than records of two quoted
// fields.
std::optional<Belge> belgeOku(const QString& yol);
// The same from bytes already read.
std::optional<Belge> belgeÇöz(const QByteArray& veri);

// The named boxes as document text (UTF-8, CR LF), in window order.
QByteArray belgeMetni(const Belge& belge);
// Writes the document to a file (replaced whole, or left as it was on a
// failure). False when it could not be written.
bool belgeYaz(const QString& yol, const Belge& belge);

// The document a command line names, if any. The arguments after the
// program's name are taken as one text joined by blanks, so a path with
// blanks that arrives unquoted in pieces is used whole. It names a document
// when the text after its last "." is exactly "Vn1" or "Vn2" (letter case
// included: "x.vn1" is not a document).
std::optional<QString> komutSatırıBelgesi(const QStringList& argümanlar);

}  // namespace velnora::shell
