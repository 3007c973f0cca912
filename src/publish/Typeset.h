// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typesetting verse on pages: the poem's title, the poet, the lines as
// written, stanzas kept whole. A line too long for the measure wraps at a
// word with a hanging indent (never hyphenated, never run into the next
// line); a stanza that fits on a page is never split across two. A book of
// several poems gets a title page and a contents page with page numbers.
//
// The same layout paints on any paged device: a PDF writer here, the
// printer and its preview in the window.

#include "publish/Collection.h"

#include <QString>

class QPagedPaintDevice;

namespace velnora::publish {

enum class Kağıt { A4, A5 };

// Where each piece of text went, in page order: what a test checks about
// the breaks without reading the PDF back.
struct SayfaDökümü {
    struct Satır {
        QString metin;
        int sayfa = 0;      // 0-based physical page
        int şiir = -1;      // index of the poem, -1 for the title and contents pages
        int kıta = -1;      // stanza within the poem, -1 for titles and notes
    };
    std::vector<Satır> satırlar;
    int sayfaSayısı = 0;
    std::vector<int> şiirSayfası;   // 1-based page number where each poem begins
};

// Sets the book on the device's current page size and margins and paints it.
// The device must be a fresh one (nothing painted yet). False when the
// device cannot be painted on.
bool diz(const Yayın& yayın, QPagedPaintDevice& aygıt, const DizgiAyarı& ayar, SayfaDökümü* döküm = nullptr,
         const İlerleme& ilerleme = {});

// The page size and margins Velnora uses for a paper size.
void sayfayıKur(QPagedPaintDevice& aygıt, Kağıt kağıt);

// The book as a PDF file (the font embedded, title, author and language in
// its metadata). False with a Turkish message in *hata.
bool pdfYaz(const Yayın& yayın, const QString& yol, Kağıt kağıt, const DizgiAyarı& ayar, QString* hata = nullptr,
            const İlerleme& ilerleme = {}, SayfaDökümü* döküm = nullptr);

// The serif family the pages are set in: DejaVu Serif, which covers every
// Turkish letter in regular, italic and bold and is free to embed.
QString yazıAilesi();

}  // namespace velnora::publish
