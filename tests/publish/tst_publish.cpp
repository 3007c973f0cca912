// SPDX-License-Identifier: GPL-3.0-or-later
// Typesetting: the PDF gives back every verse line in order with its stanza
// breaks, stanzas stay whole across pages, the contents point at the right
// pages, the e-book is a well-formed EPUB holding every line, and a locked
// poem reaches neither.

#include "common/CipherSample.h"
#include "common/PublishRead.h"
#include "common/TestHome.h"
#include "library/PoemDatabase.h"
#include "publish/Collection.h"
#include "publish/Epub.h"
#include "publish/Typeset.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace velnora;
using namespace velnora::publish;

namespace {

library::Şiir şiir(const QString& şair, const QString& başlık, const QString& metin, const QString& not_ = {}) {
    library::Şiir ş;
    ş.ŞairinAdı = şair;
    ş.ŞiirinAdı = başlık;
    ş.Şiir1 = metin;
    ş.Şiir2 = not_;
    return ş;
}

// The lines of a book as pdftotext shows them: a blank line between stanzas.
QStringList beklenenSatırlar(const YayınŞiiri& ş) {
    QStringList l;
    for (const QStringList& kıta : ş.kıtalar) l << kıta << QString();
    l.removeLast();
    return l;
}

bool sırayıİçerir(const QStringList& metin, const QStringList& parça) {
    for (qsizetype i = 0; i + parça.size() <= metin.size(); ++i)
        if (metin.mid(i, parça.size()) == parça) return true;
    return false;
}

}  // namespace

class TestPublish : public QObject {
    Q_OBJECT
    test::TestHome home_;
    QTemporaryDir çıktı_;
    std::unique_ptr<library::ŞiirVeriTabanı> vt_;

private slots:
    void initTestCase() {
        shell::VeriKlasörleriniHazırla();
        vt_ = std::make_unique<library::ŞiirVeriTabanı>();
        QVERIFY(vt_->ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        QVERIFY(vt_->ekle(şiir(QStringLiteral("Ayşe Gül"), QStringLiteral("Çiçek"),
                               QStringLiteral("Ağaçlar ışığa döner\r\nGüz iner şu ılık dağa\r\n\r\n\r\n"
                                              "Öğle çöker; İğde çiçeği\r\nSessiz bir yağmur"))) > 0);
        QVERIFY(vt_->ekle(şiir(QStringLiteral("Ayşe Gül"), QStringLiteral("Işık"),
                               QStringLiteral("Işık & gölge <bir>\nbir ekmek \"sıcak\"\n\nsonra 'akşam'"),
                               QStringLiteral("İlk baskıdan alındı."))) > 0);
        QVERIFY(vt_->ekle(şiir(QStringLiteral("Ayşe Gül"), QStringLiteral("Gizli Defter"), test::kÖrnekŞifreli)) > 0);
        QVERIFY(vt_->ekle(şiir(QStringLiteral("Ömer Su"), QStringLiteral("Deniz"), QStringLiteral("Mavi deniz\nMavi gök"))) > 0);
    }

    void stanzas_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QList<QStringList>>("kıtalar");
        QTest::newRow("line ends of every kind") << QStringLiteral("a\r\nb\nc\rd")
                                                 << QList<QStringList>{{"a", "b", "c", "d"}};
        QTest::newRow("several blank lines are one break")
            << QStringLiteral("a\n\n\n\nb") << QList<QStringList>{{"a"}, {"b"}};
        QTest::newRow("blank lines at the ends dropped")
            << QStringLiteral("\r\n\r\na\r\n\r\n") << QList<QStringList>{{"a"}};
        QTest::newRow("a line of spaces is a break, inner and leading spacing kept")
            << QStringLiteral("  a  b \n   \n\tc") << QList<QStringList>{{"  a  b"}, {"\tc"}};
        QTest::newRow("empty") << QString() << QList<QStringList>{};
    }
    void stanzas() {
        QFETCH(QString, metin);
        QFETCH(QList<QStringList>, kıtalar);
        QCOMPARE(kıtalaraAyır(metin), kıtalar);
    }

    // The poet's booklet: every line back in order with its stanza breaks,
    // the locked poem nowhere, the contents pointing at the poem pages, the
    // metadata and the font in place.
    void pdfBooklet() {
        const std::optional<Yayın> y = yayınıTopla(*vt_, {Seçim::Tür::Şair, 0, QStringLiteral("ayşe gül"), {}});
        QVERIFY(y);
        QCOMPARE(y->şiirler.size(), size_t(2));
        QCOMPARE(y->kilitliAtlanan, 1);
        QCOMPARE(özet(*y), QStringLiteral("2 şiir yazıldı; şifreli 1 şiir dışarıda bırakıldı."));
        const QString pdf = çıktı_.filePath(QStringLiteral("kitap.pdf"));
        SayfaDökümü döküm;
        QString hata;
        QVERIFY2(pdfYaz(*y, pdf, Kağıt::A5, {true}, &hata, {}, &döküm), qPrintable(hata));
        const std::optional<QStringList> metin = test::pdfSatırları(pdf);
        if (!metin) QSKIP("pdftotext (poppler-utils) is not installed");
        for (const YayınŞiiri& ş : y->şiirler) QVERIFY2(sırayıİçerir(*metin, beklenenSatırlar(ş)), qPrintable(ş.başlık));
        QVERIFY(metin->contains(QStringLiteral("İlk baskıdan alındı.")));   // --notes
        const QString hepsi = metin->join(QLatin1Char('\n'));
        QVERIFY(!hepsi.contains(QStringLiteral("Gizli Defter")));
        QVERIFY(!hepsi.contains(test::kÖrnekŞifreli.left(12)));
        // Title page, contents, then one poem per page: each contents line's
        // number is the page that poem's title is on.
        QCOMPARE(döküm.şiirSayfası, (std::vector<int>{3, 4}));
        const QStringList içindekiler = *test::pdfSatırları(pdf, 2);
        for (size_t i = 0; i < y->şiirler.size(); ++i) {
            const QString başlık = y->şiirler[i].başlık;
            const QString no = QString::number(döküm.şiirSayfası[i]);
            QVERIFY2(std::any_of(içindekiler.begin(), içindekiler.end(),
                                 [&](const QString& s) { return s.startsWith(başlık) && s.endsWith(QLatin1Char(' ') + no); }),
                     qPrintable(içindekiler.join(QLatin1Char('|'))));
            QVERIFY(test::pdfSatırları(pdf, döküm.şiirSayfası[i])->contains(başlık));
        }

        // Title and author in the document information, author and language
        // in the XMP too, the language on the document; poppler reads the
        // file without a complaint.
        const auto pdfinfo = [&](const QStringList& args) {
            QProcess bilgi;
            bilgi.start(QStringLiteral("pdfinfo"), args + QStringList{pdf});
            bilgi.waitForFinished();
            const QByteArray uyarı = bilgi.readAllStandardError();
            if (!uyarı.isEmpty()) qWarning() << uyarı;
            return uyarı.isEmpty() ? QString::fromUtf8(bilgi.readAllStandardOutput()) : QString();
        };
        const QString b = pdfinfo({});
        QVERIFY2(b.contains(QRegularExpression(QStringLiteral("Title: +Ayşe Gül\n"))), qPrintable(b));
        QVERIFY2(b.contains(QRegularExpression(QStringLiteral("Author: +Ayşe Gül\n"))), qPrintable(b));
        QFile dosya(pdf);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QVERIFY(dosya.readAll().contains("/Lang (tr)"));
        QVERIFY2(b.contains(QStringLiteral("(A5)")), qPrintable(b));
        const QString xmp = pdfinfo({QStringLiteral("-meta")});
        QVERIFY2(xmp.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>Ayşe Gül</rdf:li>")), qPrintable(xmp));
        QVERIFY2(xmp.contains(QStringLiteral("<rdf:li>tr</rdf:li>")), qPrintable(xmp));
        QProcess yazılar;
        yazılar.start(QStringLiteral("pdffonts"), {pdf});
        QVERIFY(yazılar.waitForFinished());
        const QStringList fontlar = QString::fromUtf8(yazılar.readAllStandardOutput()).split(QLatin1Char('\n'));
        QVERIFY(std::any_of(fontlar.begin(), fontlar.end(), [](const QString& s) {
            return s.startsWith(QLatin1String("DejaVuSerif ")) && s.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(4) == QLatin1String("yes");
        }));
    }

    // A stanza that fits on a page is never split, whatever falls before it;
    // one longer than a page breaks between lines and loses none; a line
    // too long for the measure wraps at a word, never cut.
    void pageBreaks() {
        QStringList kıtalar;
        for (int k = 0; k < 30; ++k) {
            QStringList kıta;
            for (int s = 0; s < 2 + k % 5; ++s) kıta << QStringLiteral("kıta %1 dize %2 gönül ağlar").arg(k).arg(s);
            kıtalar << kıta.join(QLatin1Char('\n'));
        }
        QStringList uzun;
        for (int s = 0; s < 80; ++s) uzun << QStringLiteral("uzun kıtanın %1. dizesi").arg(s);
        kıtalar << uzun.join(QLatin1Char('\n'));
        // A stepped line: its leading spaces stay on its first part.
        const QString uzunDize = QStringLiteral("    bu dize bir sayfanın ölçüsünden çok daha uzundur ve kelime kelime sarılır "
                                                "ama hiçbir kelimesi ortadan bölünmez çünkü şiir böyle okunur");
        kıtalar << uzunDize;
        Yayın yayın;
        yayın.başlık = QStringLiteral("Uzun");
        yayın.şiirler.push_back(*yayınŞiiri(şiir(QStringLiteral("Ş"), QStringLiteral("Uzun"), kıtalar.join(QStringLiteral("\n\n")))));
        const QString pdf = çıktı_.filePath(QStringLiteral("uzun.pdf"));
        SayfaDökümü döküm;
        QVERIFY(pdfYaz(yayın, pdf, Kağıt::A5, {}, nullptr, {}, &döküm));
        QVERIFY(döküm.sayfaSayısı > 3);

        QMap<int, QSet<int>> kıtaSayfaları;
        QStringList dizeler;
        for (const auto& s : döküm.satırlar) {
            if (s.kıta < 0) continue;
            kıtaSayfaları[s.kıta] << s.sayfa;
            dizeler << s.metin;
        }
        for (int k = 0; k < 30; ++k) QVERIFY2(kıtaSayfaları[k].size() == 1, qPrintable(QString::number(k)));
        QVERIFY(kıtaSayfaları[30].size() > 1);
        QVERIFY(sırayıİçerir(dizeler, uzun));
        const QStringList sarılı = dizeler.mid(dizeler.indexOf(uzun.last()) + 1);
        QVERIFY(sarılı.size() > 1);
        QCOMPARE(sarılı.join(QLatin1Char(' ')), uzunDize);

        // The painted pages agree: the long stanza's last line and the
        // wrapped line's start are where the layout put them.
        const std::optional<QStringList> metin = test::pdfSatırları(pdf);
        if (!metin) QSKIP("pdftotext (poppler-utils) is not installed");
        QStringList sarılıYazı;
        for (const QString& s : sarılı) sarılıYazı << s.trimmed();
        QVERIFY(sırayıİçerir(*metin, sarılıYazı));
        for (int k = 0; k < 30; ++k) {
            const QStringList kıta = yayın.şiirler[0].kıtalar[k];
            QVERIFY2(sırayıİçerir(*test::pdfSatırları(pdf, *kıtaSayfaları[k].begin() + 1), kıta), qPrintable(kıta.first()));
        }
    }

    // The anthology of a search as an e-book: mimetype first and stored,
    // the container pointing at the package, language tr, a navigation
    // document, one file per poet, every XHTML well-formed and every line
    // in its stanza, in order; the locked poem nowhere; and epubcheck, when
    // installed, finds no error.
    void epub() {
        Seçim seçim{Seçim::Tür::Arama, 0, {}, {false, QStringLiteral("ŞiirinAdı <> ?"), {QStringLiteral("yok")}}};
        const std::optional<Yayın> y = yayınıTopla(*vt_, seçim);
        QVERIFY(y);
        QCOMPARE(y->şiirler.size(), size_t(3));
        QCOMPARE(y->kilitliAtlanan, 1);
        const QString yol = çıktı_.filePath(QStringLiteral("seçki.epub"));
        QVERIFY(epubYaz(*y, yol, {true}));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ham = f.readAll();
        QCOMPARE(ham.mid(0, 4), QByteArray("PK\x03\x04"));
        QCOMPARE(ham.at(8), '\0');   // stored
        QCOMPARE(ham.mid(30, 8 + 20), QByteArray("mimetypeapplication/epub+zip"));
        QVERIFY(!ham.contains("Gizli Defter"));

        const auto girdiler = test::zipGirdileri(yol);
        if (!girdiler) QSKIP("unzip is not installed");
        QMap<QString, QByteArray> dosya;
        for (const auto& [ad, veri] : *girdiler) dosya[ad] = veri;
        QCOMPARE(girdiler->front().first, QStringLiteral("mimetype"));

        QXmlStreamReader kap(dosya.value(QStringLiteral("META-INF/container.xml")));
        QString paket;
        while (kap.readNextStartElement() || !kap.atEnd()) {
            if (kap.isStartElement() && kap.name() == QLatin1String("rootfile"))
                paket = kap.attributes().value(QStringLiteral("full-path")).toString();
            if (!kap.isStartElement()) kap.readNext();
        }
        QCOMPARE(paket, QStringLiteral("EPUB/package.opf"));

        QXmlStreamReader opf(dosya.value(paket));
        QString dil, nav;
        QMap<QString, QString> öğeler;
        QStringList omurga;
        while (!opf.atEnd()) {
            if (opf.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = opf.attributes();
            if (opf.name() == QLatin1String("language")) dil = opf.readElementText();
            if (opf.name() == QLatin1String("item")) {
                öğeler[a.value(QStringLiteral("id")).toString()] = a.value(QStringLiteral("href")).toString();
                if (a.value(QStringLiteral("properties")) == QLatin1String("nav")) nav = a.value(QStringLiteral("href")).toString();
            }
            if (opf.name() == QLatin1String("itemref")) omurga << a.value(QStringLiteral("idref")).toString();
        }
        QVERIFY2(!opf.hasError(), qPrintable(opf.errorString()));
        QCOMPARE(dil, QStringLiteral("tr"));
        QCOMPARE(nav, QStringLiteral("nav.xhtml"));
        for (const QString& href : öğeler) QVERIFY2(dosya.contains(QStringLiteral("EPUB/") + href), qPrintable(href));

        // Reading the spine in order: stanzas and their lines.
        QList<QStringList> kıtalar;
        int şairDosyası = 0;
        for (const QString& id : omurga) {
            QVERIFY(öğeler.contains(id));
            const QString ad = öğeler[id];
            şairDosyası += ad.startsWith(QLatin1String("text/p"));
            QXmlStreamReader x(dosya.value(QStringLiteral("EPUB/") + ad));
            while (!x.atEnd()) {
                if (x.readNext() != QXmlStreamReader::StartElement) continue;
                const QStringView sınıf = x.attributes().value(QStringLiteral("class"));
                if (x.name() == QLatin1String("html"))
                    QCOMPARE(x.attributes().value(QStringLiteral("xml:lang")), QLatin1String("tr"));
                if (x.name() == QLatin1String("p") && sınıf == QLatin1String("stanza")) kıtalar << QStringList();
                if (x.name() == QLatin1String("span") && sınıf == QLatin1String("line")) kıtalar.last() << x.readElementText();
            }
            QVERIFY2(!x.hasError(), qPrintable(ad + QLatin1String(": ") + x.errorString()));
        }
        QCOMPARE(şairDosyası, 2);
        QList<QStringList> beklenen;
        for (const YayınŞiiri& ş : y->şiirler) beklenen += ş.kıtalar;
        QCOMPARE(kıtalar, beklenen);
        for (const QByteArray& veri : dosya) QVERIFY(!veri.contains("Gizli Defter"));

        QString epubcheck = QStandardPaths::findExecutable(QStringLiteral("epubcheck"));
        if (epubcheck.isEmpty()) QSKIP("epubcheck is not installed; the structure was checked above");
        // Debian's epubcheck is the jar itself, started through binfmt; java
        // runs it where binfmt is not set up (containers).
        QStringList args{yol};
        if (QFile jar(epubcheck); jar.open(QIODevice::ReadOnly) && jar.read(2) == "PK") {
            args = QStringList{QStringLiteral("-jar"), epubcheck} + args;
            epubcheck = QStandardPaths::findExecutable(QStringLiteral("java"));
        }
        QProcess denetim;
        denetim.setProcessChannelMode(QProcess::MergedChannels);
        denetim.start(epubcheck, args);
        QVERIFY(denetim.waitForFinished(120000));
        QVERIFY2(denetim.exitCode() == 0, denetim.readAll().constData());
    }
};

QTEST_MAIN(TestPublish)
#include "tst_publish.moc"
