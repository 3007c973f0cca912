// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish/Epub.h"

#include "publish/Zip.h"
#include "shell/SafeWrite.h"

#include <QDateTime>
#include <QUuid>

namespace velnora::publish {

// Escapes the five XML special characters and drops characters XML 1.0 does not allow: controls
// below 0x20 except tab (so line breaks go too) and U+FFFE, U+FFFF. Example: "a<b\n" becomes
// "a&lt;b".
QString xmlMetni(const QString& metin) {
    QString s;
    s.reserve(metin.size() + 8);
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case '&': s += QLatin1String("&amp;"); break;
        case '<': s += QLatin1String("&lt;"); break;
        case '>': s += QLatin1String("&gt;"); break;
        case '"': s += QLatin1String("&quot;"); break;
        case '\'': s += QLatin1String("&#39;"); break;
        default:
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) break;
            s += c;
        }
    }
    return s;
}

namespace {

// Packed as EPUB/style.css; the files under text/ link it as ../style.css, the title page and the
// navigation as style.css.
const QString kCss = QStringLiteral(
    "body { font-family: \"DejaVu Serif\", serif; margin: 0 5%; }\n"
    "h1, h2 { font-weight: bold; hyphens: none; -epub-hyphens: none; }\n"
    "h1 { font-size: 1.4em; margin: 1.5em 0 0.3em; }\n"
    "h2 { font-size: 1.2em; margin: 1.5em 0 0.3em; }\n"
    "h1.book { text-align: center; font-size: 2em; margin-top: 30%; }\n"
    "p.subtitle { text-align: center; font-style: italic; }\n"
    "p.poet, p.translator { font-style: italic; margin: 0 0 0.3em; }\n"
    "section.poem { page-break-before: always; break-before: page; }\n"
    "div.verse { margin-top: 1.5em; }\n"
    "p.stanza { margin: 0 0 1em; text-align: left; page-break-inside: avoid; break-inside: avoid; }\n"
    /* A verse line is a block of its own: never hyphenated, its leading
       spaces kept, and when the screen is narrower than the line the rest
       hangs under it. */
    "span.line { display: block; padding-left: 2em; text-indent: -2em; white-space: pre-wrap; "
    "hyphens: none; -epub-hyphens: none; }\n"
    "div.note { margin-top: 1.5em; font-size: 0.9em; }\n"
    "nav ol { list-style-type: none; }\n");

// A reader and the package need a title that is not empty.
QString boşsaŞiir(const QString& başlık) {
    // Escaped before trimming, so a title of only spaces, or only of dropped control characters,
    // becomes "Şiir".
    const QString b = xmlMetni(başlık).trimmed();
    return b.isEmpty() ? QStringLiteral("Şiir") : b;
}

// Every XHTML file starts here; css is the stylesheet path relative to that file, and the title
// goes through boşsaŞiir so that <title> is never empty.
QString xhtmlBaşı(const QString& başlık, const QString& css) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" "
               "xml:lang=\"tr\" lang=\"tr\">\n<head>\n<meta charset=\"UTF-8\"/>\n<title>%1</title>\n"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"%2\"/>\n</head>\n<body>\n")
        .arg(boşsaŞiir(başlık), css);
}
const QString kXhtmlSonu = QStringLiteral("</body>\n</html>\n");

// One poem as a section; `başlıkDüzeyi` h1 or h2.
void şiirYaz(QString& x, const YayınŞiiri& ş, int no, const char* başlıkDüzeyi, bool şairiYaz, const DizgiAyarı& ayar) {
    // The id "s" plus the number is the anchor the navigation uses; the number is the poem's
    // 1-based place in the whole book, so ids stay distinct even when an anthology puts several
    // poems in one file.
    x += QStringLiteral("<section class=\"poem\" id=\"s%1\" epub:type=\"bodymatter\">\n<%2>%3</%2>\n")
             .arg(no)
             .arg(QLatin1String(başlıkDüzeyi), xmlMetni(ş.başlık));
    // The poet line is left out when the caller asks for that or when the name is empty.
    if (şairiYaz && !ş.şair.isEmpty()) x += QStringLiteral("<p class=\"poet\">%1</p>\n").arg(xmlMetni(ş.şair));
    if (!ş.çevirmen.isEmpty())
        x += QStringLiteral("<p class=\"translator\">Çeviren: %1</p>\n").arg(xmlMetni(ş.çevirmen));
    x += QLatin1String("<div class=\"verse\">\n");
    for (const QStringList& kıta : ş.kıtalar) {
        x += QLatin1String("<p class=\"stanza\">");
        // Each line is its own span, made a block by the stylesheet, so no <br> is needed between
        // lines.
        for (const QString& satır : kıta) x += QStringLiteral("<span class=\"line\">%1</span>").arg(xmlMetni(satır));
        x += QLatin1String("</p>\n");
    }
    x += QLatin1String("</div>\n");
    if (ayar.notlar && !ş.not_.isEmpty()) {
        x += QLatin1String("<div class=\"note\">\n<p><b>Not</b></p>\n");
        // The note is split like the poem; each of its stanzas becomes one paragraph with its
        // lines joined by spaces.
        for (const QStringList& paragraf : kıtalaraAyır(ş.not_))
            x += QStringLiteral("<p>%1</p>\n").arg(xmlMetni(paragraf.join(QLatin1Char(' '))));
        x += QLatin1String("</div>\n");
    }
    x += QLatin1String("</section>\n");
}

// One content file in spine order; ad is also its href in the manifest and the navigation.
struct Dosya {
    QString ad;       // under EPUB/
    QString başlık;   // for the navigation
    QString içerik;
    QList<std::pair<QString, QString>> altlar;   // an anthology's poems: anchor, title
};

}  // namespace

QByteArray epubVerisi(const Yayın& yayın, const DizgiAyarı& ayar, const İlerleme& ilerleme) {
    std::vector<Dosya> dosyalar;
    const qsizetype n = qsizetype(yayın.şiirler.size());
    shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("E-kitap hazırlanıyor"), shell::Birim::Şiir, n, 0, 1, 64);
    // Every book but a single poem gets a title page first, whose subtitle is "Şiirler" for a poet
    // and "N şiir" for an anthology.
    const bool kitapçık = yayın.tür != Yayın::Tür::Şiir;
    if (kitapçık) {
        QString x = xhtmlBaşı(yayın.başlık, QStringLiteral("style.css"));
        x += QStringLiteral("<section epub:type=\"titlepage\">\n<h1 class=\"book\">%1</h1>\n<p class=\"subtitle\">%2</p>\n</section>\n")
                 .arg(xmlMetni(yayın.başlık),
                      yayın.tür == Yayın::Tür::Şair ? QStringLiteral("Şiirler") : QStringLiteral("%1 şiir").arg(n));
        dosyalar.push_back({QStringLiteral("title.xhtml"), yayın.başlık, x + kXhtmlSonu, {}});
    }
    if (yayın.tür == Yayın::Tür::Seçki) {
        // One file per poet, the poems as sections in it.
        for (qsizetype i = 0; i < n;) {
            // A file runs while the poet's name equals its first poem's, compared exactly, so one
            // poet's poems must be next to each other. File names count the files made so far, so
            // after the title page the first poet's file is text/p0001.xhtml.
            const QString& şair = yayın.şiirler[size_t(i)].şair;
            Dosya d{QStringLiteral("text/p%1.xhtml").arg(dosyalar.size(), 4, 10, QLatin1Char('0')), şair, {}, {}};
            QString x = xhtmlBaşı(şair, QStringLiteral("../style.css"));
            x += QStringLiteral("<h1>%1</h1>\n").arg(xmlMetni(şair));
            for (; i < n && yayın.şiirler[size_t(i)].şair == şair; ++i) {
                şiirYaz(x, yayın.şiirler[size_t(i)], int(i + 1), "h2", false, ayar);
                d.altlar << std::pair{QStringLiteral("#s%1").arg(i + 1), yayın.şiirler[size_t(i)].başlık};
                sayaç.ilerle();
            }
            d.içerik = x + kXhtmlSonu;
            dosyalar.push_back(std::move(d));
        }
    } else {
        // One file per poem, named by its place: the third poem is text/s0003.xhtml. The poet line
        // is written for a single poem but not in a poet's own book.
        for (qsizetype i = 0; i < n; ++i) {
            const YayınŞiiri& ş = yayın.şiirler[size_t(i)];
            QString x = xhtmlBaşı(ş.başlık, QStringLiteral("../style.css"));
            şiirYaz(x, ş, int(i + 1), "h1", yayın.tür != Yayın::Tür::Şair, ayar);
            dosyalar.push_back({QStringLiteral("text/s%1.xhtml").arg(i + 1, 4, 10, QLatin1Char('0')), ş.başlık,
                                x + kXhtmlSonu, {}});
            sayaç.ilerle();
        }
    }
    // The counter ticks once per poem in both branches, and bitir ends the report before packaging
    // starts.
    sayaç.bitir();

    // The navigation document: every file, an anthology's poems under their poet.
    QString nav = xhtmlBaşı(QStringLiteral("İçindekiler"), QStringLiteral("style.css"));
    nav += QLatin1String("<nav epub:type=\"toc\" id=\"toc\">\n<h1>İçindekiler</h1>\n<ol>\n");
    // Each file is a top-level entry; an anthology's poems link as the poet file plus their
    // anchor, for example "text/p0001.xhtml#s3".
    for (const Dosya& d : dosyalar) {
        nav += QStringLiteral("<li><a href=\"%1\">%2</a>").arg(d.ad, xmlMetni(d.başlık));
        if (!d.altlar.isEmpty()) {
            nav += QLatin1String("\n<ol>\n");
            for (const auto& [çapa, başlık] : d.altlar)
                nav += QStringLiteral("<li><a href=\"%1%2\">%3</a></li>\n").arg(d.ad, çapa, xmlMetni(başlık));
            nav += QLatin1String("</ol>\n");
        }
        nav += QLatin1String("</li>\n");
    }
    // An empty list is not allowed: an empty book points at its contents.
    if (dosyalar.empty()) nav += QLatin1String("<li><a href=\"nav.xhtml\">İçindekiler</a></li>\n");
    nav += QLatin1String("</ol>\n</nav>\n") + kXhtmlSonu;

    // A fresh UUID makes each export a distinct book for readers; dc:title goes through boşsaŞiir
    // so it is never empty.
    QString opf = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"uid\" xml:lang=\"tr\">\n"
                      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                      "<dc:identifier id=\"uid\">urn:uuid:%1</dc:identifier>\n<dc:title>%2</dc:title>\n")
                      .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), boşsaŞiir(yayın.başlık));
    if (!yayın.yazar.isEmpty()) opf += QStringLiteral("<dc:creator>%1</dc:creator>\n").arg(xmlMetni(yayın.yazar));
    // dcterms:modified is the current UTC time, to the second, with a trailing Z, the form EPUB 3
    // asks for.
    opf += QStringLiteral("<dc:language>tr</dc:language>\n<meta property=\"dcterms:modified\">%1</meta>\n</metadata>\n<manifest>\n"
                          "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n"
                          "<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/>\n")
               .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")));
    QString omurga = QStringLiteral("<spine>\n");
    // Manifest ids and spine entries share the index, so the spine follows dosyalar: title page,
    // contents, then the poems for a book; a single poem has no title page and keeps nav out of
    // the spine.
    for (size_t i = 0; i < dosyalar.size(); ++i) {
        opf += QStringLiteral("<item id=\"f%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n").arg(i).arg(dosyalar[i].ad);
        omurga += QStringLiteral("<itemref idref=\"f%1\"/>\n").arg(i);
        // The contents come right after the title page.
        if (i == 0 && kitapçık) omurga += QStringLiteral("<itemref idref=\"nav\"/>\n");
    }
    // With no files the spine would be empty, so nav becomes its only reading item.
    if (dosyalar.empty()) omurga += QStringLiteral("<itemref idref=\"nav\"/>\n");
    opf += QStringLiteral("</manifest>\n") + omurga + QStringLiteral("</spine>\n</package>\n");

    ZipYazıcı zip;
    // The mimetype entry is added first, as the EPUB container format requires it to lead the
    // archive.
    zip.ekle(QStringLiteral("mimetype"), "application/epub+zip", true);
    zip.ekle(QStringLiteral("META-INF/container.xml"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
             "<rootfiles><rootfile full-path=\"EPUB/package.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles>\n"
             "</container>\n");
    // The package goes under EPUB/ to match the full-path in container.xml; the content files get
    // the same prefix.
    zip.ekle(QStringLiteral("EPUB/package.opf"), opf.toUtf8());
    zip.ekle(QStringLiteral("EPUB/nav.xhtml"), nav.toUtf8());
    zip.ekle(QStringLiteral("EPUB/style.css"), kCss.toUtf8());
    for (const Dosya& d : dosyalar) zip.ekle(QStringLiteral("EPUB/") + d.ad, d.içerik.toUtf8());
    return zip.bitir();
}

bool epubYaz(const Yayın& yayın, const QString& yol, const DizgiAyarı& ayar, QString* hata, const İlerleme& ilerleme) {
    // The archive's entry count is a 16-bit field.
    if (yayın.şiirler.size() > 60000) {
        if (hata) *hata = QStringLiteral("Bir e-kitapta en çok 60000 şiir olabilir; %1 şiir seçildi.").arg(yayın.şiirler.size());
        return false;
    }
    // The whole archive is built in memory first, and nothing is built or written unless the limit
    // check passes.
    return shell::dosyayıYaz(yol, epubVerisi(yayın, ayar, ilerleme), hata);
}

}  // namespace velnora::publish
