// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book as an EPUB 3 e-book: a navigation document, one XHTML file per
// poem (per poet for an anthology), each stanza a paragraph of lines, and a
// style sheet that keeps a verse line from being hyphenated and lets a line
// too long for the screen wrap with a hanging indent. Language tr.

#include "publish/Collection.h"

#include <QByteArray>
#include <QString>

namespace velnora::publish {

// The e-book's bytes (a ZIP whose first entry is the stored "mimetype").
QByteArray epubVerisi(const Yayın& yayın, const DizgiAyarı& ayar = {}, const İlerleme& ilerleme = {});

// Writes it to a file; false with a Turkish message in *hata.
bool epubYaz(const Yayın& yayın, const QString& yol, const DizgiAyarı& ayar = {}, QString* hata = nullptr,
             const İlerleme& ilerleme = {});

// Text made safe for XML: the five special characters escaped and control
// characters XML cannot hold dropped.
QString xmlMetni(const QString& metin);

}  // namespace velnora::publish
