// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish/Typeset.h"

#include "shell/SafeWrite.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <cmath>

namespace velnora::publish {

QString yazıAilesi() { return QStringLiteral("DejaVu Serif"); }

namespace {

// Font roles on a page.
enum Yazı { Gövde, Başlık, Şair, Küçük, KapakBaşlığı, KalınGövde, kYazıSayısı };

struct Parça {
    QPointF konum;   // baseline start, device units
    QString metin;
    int yazı = Gövde;
};

struct Sayfa {
    std::vector<Parça> parçalar;
    bool numarasız = false;   // the title page carries no number
};

// One visual line of a verse line: its text and its indent.
struct GörselSatır {
    QString metin;
    qreal girinti = 0;
};

class Dizici {
public:
    Dizici(QPagedPaintDevice& aygıt, const DizgiAyarı& ayar, SayfaDökümü* döküm)
        : aygıt_(aygıt), ayar_(ayar), döküm_(döküm) {
        const bool küçükKağıt = aygıt.widthMM() < 140;   // A5 and the like
        const qreal gövde = küçükKağıt ? 10.5 : 12;
        const struct {
            qreal oran;
            QFont::Weight ağırlık;
            bool italik;
        } roller[kYazıSayısı] = {{1.0, QFont::Normal, false}, {1.35, QFont::Bold, false},
                                 {0.9, QFont::Normal, true},  {0.8, QFont::Normal, false},
                                 {2.0, QFont::Bold, false},   {1.0, QFont::Bold, false}};
        for (int i = 0; i < kYazıSayısı; ++i) {
            QFont f(yazıAilesi());
            f.setStyleHint(QFont::Serif);
            f.setPointSizeF(gövde * roller[i].oran);
            f.setWeight(roller[i].ağırlık);
            f.setItalic(roller[i].italik);
            yazılar_[i] = QFont(f, &aygıt);
            ölçüler_[i].emplace(yazılar_[i], &aygıt);
        }
        satırAralığı_ = ölçüler_[Gövde]->lineSpacing() * 1.2;
        genişlik_ = aygıt.width();
        // The page number sits in the last two lines of the printable area.
        yükseklik_ = aygıt.height() - 2 * satırAralığı_;
        // Verse stands in from the left edge as in a book of poems; the
        // measure is what remains.
        dizeSolu_ = genişlik_ * (küçükKağıt ? 0.06 : 0.1);
        asılıGirinti_ = ölçüler_[Gövde]->horizontalAdvance(QStringLiteral("MM"));
    }

    void kitap(const Yayın& yayın, const İlerleme& ilerleme) {
        const bool kitapçık = yayın.tür != Yayın::Tür::Şiir;
        std::vector<int> başlangıç;   // body page index where each poem starts
        const qsizetype n = qsizetype(yayın.şiirler.size());
        shell::İlerlemeSayacı sayaç(ilerleme, QStringLiteral("Diziliyor"), shell::Birim::Şiir, n, 0, 1, 64);
        for (qsizetype i = 0; i < n; ++i) {
            başlangıç.push_back(int(gövde_.size()));
            şiir(yayın.şiirler[size_t(i)], int(i), yayın.tür != Yayın::Tür::Şair);
            sayaç.ilerle();
        }
        sayaç.bitir();
        if (yayın.şiirler.empty()) yeniSayfa();   // a device needs a page, even a blank one
        std::vector<Sayfa> önSayfalar;
        if (kitapçık) önSayfalar = önKısım(yayın, başlangıç);
        const int kayma = int(önSayfalar.size());
        sayfalar_ = std::move(önSayfalar);
        for (Sayfa& s : gövde_) sayfalar_.push_back(std::move(s));
        if (döküm_) {
            for (auto& s : döküm_->satırlar) s.sayfa += s.şiir >= 0 ? kayma : 0;
            döküm_->sayfaSayısı = int(sayfalar_.size());
            for (int b : başlangıç) döküm_->şiirSayfası.push_back(b + kayma + 1);
        }
        // A single page needs no number.
        if (sayfalar_.size() == 1) sayfalar_.front().numarasız = true;
    }

    bool boya() {
        QPainter p;
        if (!p.begin(&aygıt_)) return false;
        p.setPen(Qt::black);
        for (size_t i = 0; i < sayfalar_.size(); ++i) {
            if (i > 0 && !aygıt_.newPage()) return false;
            const Sayfa& s = sayfalar_[i];
            for (const Parça& parça : s.parçalar) {
                p.setFont(yazılar_[parça.yazı]);
                p.drawText(parça.konum, parça.metin);
            }
            if (!s.numarasız) {
                const QString no = QString::number(i + 1);
                const QFontMetricsF& fm = *ölçüler_[Küçük];
                p.setFont(yazılar_[Küçük]);
                p.drawText(QPointF((genişlik_ - fm.horizontalAdvance(no)) / 2, aygıt_.height() - fm.descent()), no);
            }
        }
        return p.end();
    }

private:
    qreal yükseklik(int yazı) const { return yazı == Gövde ? satırAralığı_ : ölçüler_[yazı]->lineSpacing() * 1.15; }

    void yeniSayfa() {
        gövde_.emplace_back();
        y_ = 0;
    }

    void yerleştir(std::vector<Sayfa>& sayfalar, const QString& metin, qreal x, int yazı, int şiirNo, int kıtaNo) {
        sayfalar.back().parçalar.push_back({QPointF(x, y_ + ölçüler_[yazı]->ascent()), metin, yazı});
        if (döküm_ && &sayfalar == &gövde_)
            döküm_->satırlar.push_back({metin, int(sayfalar.size()) - 1, şiirNo, kıtaNo});
        y_ += yükseklik(yazı);
    }

    // Breaks a text into lines of at most `ölçü` at word boundaries, the
    // lines after the first indented by `girinti`. A word longer than the
    // measure stands alone and runs over, rather than being cut.
    std::vector<GörselSatır> sar(const QString& metin, int yazı, qreal ölçü, qreal girinti) const {
        if (ölçüler_[yazı]->horizontalAdvance(metin) <= ölçü) return {{metin, 0}};
        std::vector<GörselSatır> sonuç;
        QTextLayout düzen(metin, yazılar_[yazı], &aygıt_);
        QTextOption seçenek;
        seçenek.setWrapMode(QTextOption::WordWrap);
        düzen.setTextOption(seçenek);
        düzen.beginLayout();
        for (bool ilk = true;; ilk = false) {
            QTextLine satır = düzen.createLine();
            if (!satır.isValid()) break;
            satır.setLineWidth(ilk ? ölçü : ölçü - girinti);
            // A stepped line keeps its leading spaces; the rest of a wrapped
            // line starts at its word.
            QString parça = metin.mid(satır.textStart(), satır.textLength());
            while (!parça.isEmpty() && parça.back().isSpace()) parça.chop(1);
            sonuç.push_back({ilk ? parça : parça.trimmed(), ilk ? 0 : girinti});
        }
        düzen.endLayout();
        return sonuç;
    }

    void şiir(const YayınŞiiri& ş, int no, bool şairiYaz) {
        yeniSayfa();
        y_ = satırAralığı_ * 2;   // a poem begins a little down its page, as in a book
        const qreal ölçü = genişlik_ - dizeSolu_;
        for (const GörselSatır& g : sar(ş.başlık, Başlık, ölçü, asılıGirinti_))
            yerleştir(gövde_, g.metin, dizeSolu_ + g.girinti, Başlık, no, -1);
        if (şairiYaz && !ş.şair.isEmpty()) yerleştir(gövde_, ş.şair, dizeSolu_, Şair, no, -1);
        if (!ş.çevirmen.isEmpty())
            yerleştir(gövde_, QStringLiteral("Çeviren: ") + ş.çevirmen, dizeSolu_, Şair, no, -1);
        y_ += satırAralığı_ * 1.5;

        for (int k = 0; k < ş.kıtalar.size(); ++k) {
            std::vector<std::vector<GörselSatır>> dizeler;
            int görsel = 0;
            for (QString dize : ş.kıtalar[k]) {
                // A tab has no width of its own on a page: four spaces, as an editor shows it.
                dize.replace(QLatin1Char('\t'), QStringLiteral("    "));
                dizeler.push_back(sar(dize, Gövde, ölçü, asılıGirinti_));
                görsel += int(dizeler.back().size());
            }
            const qreal boy = görsel * satırAralığı_;
            // A stanza that fits on a page is never split: it goes whole to
            // the next page. One longer than a page breaks between verse lines.
            if (y_ > 0 && y_ + boy > yükseklik_ && boy <= yükseklik_) yeniSayfa();
            for (const auto& dize : dizeler) {
                const qreal dizeBoyu = qreal(dize.size()) * satırAralığı_;
                if (y_ > 0 && y_ + dizeBoyu > yükseklik_) yeniSayfa();
                for (const GörselSatır& g : dize) {
                    if (y_ > 0 && y_ + satırAralığı_ > yükseklik_) yeniSayfa();
                    yerleştir(gövde_, g.metin, dizeSolu_ + g.girinti, Gövde, no, k);
                }
            }
            y_ += satırAralığı_;   // the blank line between stanzas
        }

        if (ayar_.notlar && !ş.not_.isEmpty()) {
            y_ += satırAralığı_;
            if (y_ + 3 * satırAralığı_ > yükseklik_) yeniSayfa();
            yerleştir(gövde_, QStringLiteral("Not"), dizeSolu_, KalınGövde, no, -1);
            // The note is prose: its paragraphs wrap over the full measure.
            for (const QStringList& paragraf : kıtalaraAyır(ş.not_)) {
                for (const QString& satır : paragraf) {
                    for (const GörselSatır& g : sar(satır, Küçük, ölçü, 0)) {
                        if (y_ > 0 && y_ + yükseklik(Küçük) > yükseklik_) yeniSayfa();
                        yerleştir(gövde_, g.metin, dizeSolu_, Küçük, no, -1);
                    }
                }
                y_ += yükseklik(Küçük) / 2;
            }
        }
    }

    struct Girdi {
        QString metin;
        int şiir = -1;   // -1: a poet heading
    };

    // The contents pages, the body starting after `kayma` front pages.
    std::vector<Sayfa> içindekileriDiz(const Yayın& yayın, const std::vector<Girdi>& girdiler,
                                       const std::vector<int>& başlangıç, int kayma) {
        std::vector<Sayfa> ön;
        ön.emplace_back();
        y_ = 0;
        yerleştir(ön, QStringLiteral("İçindekiler"), dizeSolu_, Başlık, -1, -1);
        y_ += satırAralığı_;
        const QFontMetricsF& fm = *ölçüler_[Gövde];
        const qreal sağ = genişlik_ - dizeSolu_;
        const qreal içGirinti = yayın.tür == Yayın::Tür::Seçki ? asılıGirinti_ : 0;
        for (const Girdi& g : girdiler) {
            // A poet's heading never ends a page: it goes with its first poem.
            if (y_ + satırAralığı_ * (g.şiir < 0 ? 2 : 1) > yükseklik_) {
                ön.emplace_back();
                y_ = 0;
            }
            if (g.şiir < 0) {
                yerleştir(ön, fm.elidedText(g.metin, Qt::ElideRight, sağ - dizeSolu_), dizeSolu_, KalınGövde,
                          -1, -1);
                continue;
            }
            const QString no = QString::number(başlangıç[size_t(g.şiir)] + kayma + 1);
            const qreal noGenişliği = fm.horizontalAdvance(no);
            const qreal boşluk = fm.horizontalAdvance(QStringLiteral("M"));
            const qreal x = dizeSolu_ + içGirinti;
            const QString başlık = fm.elidedText(g.metin, Qt::ElideRight, sağ - x - noGenişliği - 2 * boşluk);
            // Dot leaders lead the eye from the title to its page.
            // The dots end in one column, whatever the number's width.
            const qreal başlıkSonu = x + fm.horizontalAdvance(başlık) + boşluk / 2;
            const QString enUzunNo(QString::number(kayma + gövde_.size()).size(), QLatin1Char('0'));
            const qreal noktaSonu = sağ - fm.horizontalAdvance(enUzunNo) - boşluk / 2;
            const qreal nokta = ölçüler_[Küçük]->horizontalAdvance(QStringLiteral(" ."));
            const int noktalar = std::max(0, int((noktaSonu - başlıkSonu) / nokta));
            const qreal taban = y_ + fm.ascent();
            ön.back().parçalar.push_back({QPointF(x, taban), başlık, Gövde});
            if (noktalar > 0)
                ön.back().parçalar.push_back({QPointF(noktaSonu - noktalar * nokta, taban),
                                              QStringLiteral(" .").repeated(noktalar), Küçük});
            ön.back().parçalar.push_back({QPointF(sağ - noGenişliği, taban), no, Gövde});
            if (döküm_) döküm_->satırlar.push_back({g.metin + QLatin1Char('\t') + no, int(ön.size()) - 1, -1, -1});
            y_ += satırAralığı_;
        }
        return ön;
    }

    // The title page and the contents pages, numbered before the body.
    std::vector<Sayfa> önKısım(const Yayın& yayın, const std::vector<int>& başlangıç) {
        std::vector<Sayfa> ön;
        // Title page.
        ön.emplace_back();
        ön.back().numarasız = true;
        y_ = yükseklik_ / 3;
        for (const GörselSatır& g : sar(yayın.başlık, KapakBaşlığı, genişlik_, 0)) {
            const qreal x = (genişlik_ - ölçüler_[KapakBaşlığı]->horizontalAdvance(g.metin)) / 2;
            yerleştir(ön, g.metin, std::max<qreal>(0, x), KapakBaşlığı, -1, -1);
        }
        y_ += satırAralığı_;
        const QString alt = yayın.tür == Yayın::Tür::Şair ? QStringLiteral("Şiirler")
                                                          : QStringLiteral("%1 şiir").arg(yayın.şiirler.size());
        yerleştir(ön, alt, (genişlik_ - ölçüler_[Şair]->horizontalAdvance(alt)) / 2, Şair, -1, -1);

        // Contents: one line per entry (a long title is shortened), the
        // poets of an anthology as headings.
        std::vector<Girdi> girdiler;
        QString sonŞair;
        for (size_t i = 0; i < yayın.şiirler.size(); ++i) {
            const YayınŞiiri& ş = yayın.şiirler[i];
            if (yayın.tür == Yayın::Tür::Seçki && (i == 0 || ş.şair != sonŞair)) {
                girdiler.push_back({ş.şair, -1});
                sonŞair = ş.şair;
            }
            girdiler.push_back({ş.başlık, int(i)});
        }
        // The contents' own length moves every page number after it: set it
        // for a guessed length until the guess holds.
        const size_t dökümBoyu = döküm_ ? döküm_->satırlar.size() : 0;
        for (int içindekilerSayfası = 1;;) {
            std::vector<Sayfa> içindekiler = içindekileriDiz(yayın, girdiler, başlangıç, 1 + içindekilerSayfası);
            if (int(içindekiler.size()) == içindekilerSayfası) {
                for (Sayfa& s : içindekiler) ön.push_back(std::move(s));
                if (döküm_)
                    for (size_t i = dökümBoyu; i < döküm_->satırlar.size(); ++i) döküm_->satırlar[i].sayfa += 1;
                break;
            }
            içindekilerSayfası = int(içindekiler.size());
            if (döküm_) döküm_->satırlar.resize(dökümBoyu);
        }
        return ön;
    }

    QPagedPaintDevice& aygıt_;
    const DizgiAyarı& ayar_;
    SayfaDökümü* döküm_;
    QFont yazılar_[kYazıSayısı];
    std::optional<QFontMetricsF> ölçüler_[kYazıSayısı];
    qreal satırAralığı_ = 1, genişlik_ = 1, yükseklik_ = 1, dizeSolu_ = 0, asılıGirinti_ = 0;
    qreal y_ = 0;
    std::vector<Sayfa> gövde_;
    std::vector<Sayfa> sayfalar_;
};

QByteArray xmpMetni(const Yayın& yayın) {
    auto kaçır = [](const QString& s) { return s.toHtmlEscaped().toUtf8(); };
    QByteArray x =
        "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + kaçır(yayın.başlık) + "</rdf:li></rdf:Alt></dc:title>\n";
    if (!yayın.yazar.isEmpty())
        x += "<dc:creator><rdf:Seq><rdf:li>" + kaçır(yayın.yazar) + "</rdf:li></rdf:Seq></dc:creator>\n";
    x += "<dc:language><rdf:Bag><rdf:li>tr</rdf:li></rdf:Bag></dc:language>\n"
         "<pdf:Producer>Velnora</pdf:Producer>\n"
         "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>";
    return x;
}

// A dictionary object "n 0 obj << … >> endobj" of the file: what is between
// its outer brackets; empty when it is not there.
QByteArray nesneSözlüğü(const QByteArray& pdf, int no) {
    const QByteArray baş = '\n' + QByteArray::number(no) + " 0 obj";
    const qsizetype i = pdf.lastIndexOf(baş);
    if (i < 0) return {};
    const qsizetype aç = pdf.indexOf("<<", i), son = pdf.indexOf("endobj", i);
    const qsizetype kapa = son < 0 ? -1 : pdf.lastIndexOf(">>", son);
    if (aç < 0 || kapa < aç || son < 0) return {};
    return pdf.mid(aç + 2, kapa - aç - 2);
}

int trailerSayısı(const QByteArray& trailer, const char* ad) {
    const qsizetype i = trailer.indexOf(ad);
    if (i < 0) return -1;
    bool tamam = false;
    const int n = trailer.mid(i + qstrlen(ad)).trimmed().split(' ').value(0).trimmed().toInt(&tamam);
    return tamam ? n : -1;
}

// Qt's PDF writer has no author field nor the document's language. They are
// added as an incremental update (the two objects written again, a new
// cross-reference section pointing back at the old one), so that a reader's
// document properties show the author and a screen reader reads Turkish.
// A file not in the expected shape is left as it is: the XMP still holds both.
void bilgiyiTamamla(QByteArray& pdf, const QString& yazar) {
    const qsizetype başlangıç = pdf.lastIndexOf("startxref");
    const qsizetype trailerYeri = pdf.lastIndexOf("trailer");
    if (başlangıç < 0 || trailerYeri < 0 || trailerYeri > başlangıç) return;
    const QByteArray trailer = pdf.mid(trailerYeri, başlangıç - trailerYeri);
    bool tamam = false;
    const qint64 eskiXref = pdf.mid(başlangıç + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&tamam);
    const int boy = trailerSayısı(trailer, "/Size"), kök = trailerSayısı(trailer, "/Root"),
              bilgi = trailerSayısı(trailer, "/Info");
    if (!tamam || boy <= 0 || kök <= 0 || bilgi <= 0) return;
    QByteArray katalog = nesneSözlüğü(pdf, kök), bilgiSözlüğü = nesneSözlüğü(pdf, bilgi);
    if (katalog.isEmpty() || bilgiSözlüğü.isEmpty() || katalog.contains("/Lang")) return;
    katalog += "/Lang (tr)\n";
    if (!yazar.isEmpty()) {
        // A text string in UTF-16BE with its byte order mark, as hex: no escaping to get wrong.
        QByteArray utf16 = "\xFE\xFF";
        for (const QChar c : yazar) utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xFF);
        bilgiSözlüğü += "/Author <" + utf16.toHex().toUpper() + ">\n";
    }
    if (!pdf.endsWith('\n')) pdf += '\n';
    const qsizetype katalogYeri = pdf.size();
    pdf += QByteArray::number(kök) + " 0 obj\n<<" + katalog + ">>\nendobj\n";
    const qsizetype bilgiYeri = pdf.size();
    pdf += QByteArray::number(bilgi) + " 0 obj\n<<" + bilgiSözlüğü + ">>\nendobj\n";
    const qsizetype xref = pdf.size();
    const auto girdi = [](qsizetype yer) { return QByteArray::number(yer).rightJustified(10, '0') + " 00000 n \n"; };
    pdf += "xref\n" + QByteArray::number(kök) + " 1\n" + girdi(katalogYeri) + QByteArray::number(bilgi) + " 1\n" +
           girdi(bilgiYeri);
    pdf += "trailer\n<<\n/Size " + QByteArray::number(boy) + "\n/Root " + QByteArray::number(kök) + " 0 R\n/Info " +
           QByteArray::number(bilgi) + " 0 R\n/Prev " + QByteArray::number(eskiXref) + "\n>>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
}

}  // namespace

void sayfayıKur(QPagedPaintDevice& aygıt, Kağıt kağıt) {
    const bool a5 = kağıt == Kağıt::A5;
    const qreal kenar = a5 ? 15 : 22;
    aygıt.setPageLayout(QPageLayout(QPageSize(a5 ? QPageSize::A5 : QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(kenar, kenar * 1.1, kenar, kenar), QPageLayout::Millimeter));
}

bool diz(const Yayın& yayın, QPagedPaintDevice& aygıt, const DizgiAyarı& ayar, SayfaDökümü* döküm,
         const İlerleme& ilerleme) {
    Dizici d(aygıt, ayar, döküm);
    d.kitap(yayın, ilerleme);
    return d.boya();
}

bool pdfYaz(const Yayın& yayın, const QString& yol, Kağıt kağıt, const DizgiAyarı& ayar, QString* hata,
            const İlerleme& ilerleme, SayfaDökümü* döküm) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setResolution(600);
        pdf.setTitle(yayın.başlık);
        pdf.setCreator(QStringLiteral("Velnora"));
        pdf.setDocumentXmpMetadata(xmpMetni(yayın));
        sayfayıKur(pdf, kağıt);
        if (!diz(yayın, pdf, ayar, döküm, ilerleme)) {
            if (hata) *hata = QStringLiteral("%1 hazırlanamadı.").arg(shell::dosyaAdıyla(yol));
            return false;
        }
    }
    QByteArray pdf = tampon.data();
    bilgiyiTamamla(pdf, yayın.yazar);
    return shell::dosyayıYaz(yol, pdf, hata);
}

}  // namespace velnora::publish
