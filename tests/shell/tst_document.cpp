// SPDX-License-Identifier: GPL-3.0-or-later
// Velnora documents: reading (both encodings, both line ends, ignored
// records, broken and missing files), writing and reading back, and which
// command lines name a document.

#include "common/OddFiles.h"
#include "shell/Document.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace velnora::shell;

namespace {

using Kutular = QList<std::pair<QString, QString>>;

// Encodes the same text in windows-1254, so the second row expects the same boxes as the UTF-8
// row.
QByteArray cp1254(const QString& s) {
    QStringEncoder e("windows-1254");
    return e(s);
}

}  // namespace

// dir_ is shared by every slot; each reading row rewrites the same file name in it.
class TestDocument : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void reading_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<bool>("okunur");
        QTest::addColumn<Kutular>("kutular");   // what the document fills, in window order

        // Inside a quoted field a CR LF comes back as a single LF, as this expected poem shows.
        const QString şiir = QStringLiteral("Ağaç, çiçek, ışık;\nİstanbul'da gölge.");
        const QString metin = QStringLiteral("\"txtŞiirRTF2\",\"Ağaç, çiçek, ışık;\r\nİstanbul'da gölge.\"\r\n"
                                             "\"txtŞaAdı\",\"Şükrü Ğ. Işıkçı\"\r\n"
                                             "\"txtŞiGrup\",\"Türk Şairler\"\r\n");
        // The expected list is in window order, the reverse of the order of the records in the
        // file: dolular orders by box, not by record.
        const Kutular beklenen{{"txtŞiGrup", "Türk Şairler"}, {"txtŞaAdı", "Şükrü Ğ. Işıkçı"}, {"txtŞiirRTF2", şiir}};
        QTest::newRow("UTF-8, CR LF, window order") << metin.toUtf8() << true << beklenen;
        QTest::newRow("windows-1254") << cp1254(metin) << true << beklenen;
        // A leading byte-order mark is skipped before the first record.
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + metin.toUtf8() << true << beklenen;
        QString lf = metin;
        lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTest::newRow("LF line ends") << lf.toUtf8() << true << beklenen;
        QTest::newRow("last record without its line end")
            << QByteArray("\"txtŞiAdı\",\"Son\"") << true << Kutular{{"txtŞiAdı", "Son"}};

        // txtŞSayıNo is not one of the twelve boxes, lblSayfa is unknown, and txtşiadı differs
        // from txtŞiAdı only in case, so names match case-sensitively; ignored records do not make
        // the file unreadable.
        QTest::newRow("untagged and unknown boxes ignored")
            << QByteArray("\"txtŞSayıNo\",\"42\"\r\n\"txtŞiAdı\",\"Kuş\"\r\n\"lblSayfa\",\"x\"\r\n\"txtşiadı\",\"y\"\r\n")
            << true << Kutular{{"txtŞiAdı", "Kuş"}};
        // A file with no records is readable and gives an empty document.
        QTest::newRow("empty file") << QByteArray() << true << Kutular{};
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << true << Kutular{};
        // An empty quoted text fills the box: değer gives "" for it, not nullopt.
        QTest::newRow("an empty text is a value")
            << QByteArray("\"txtŞiKitap\",\"\"\r\n") << true << Kutular{{"txtŞiKitap", ""}};
        QTest::newRow("a box named twice: the last record wins")
            << QByteArray("\"txtŞiPuan\",\"3\"\r\n\"txtŞiPuan\",\"5\"\r\n") << true << Kutular{{"txtŞiPuan", "5"}};
        // Blanks outside the quotes are dropped; those inside are kept.
        QTest::newRow("blanks around the fields")
            << QByteArray(" \"txtŞiTür\" , \"Lirik Şiir\" \r\n") << true << Kutular{{"txtŞiTür", "Lirik Şiir"}};
        QTest::newRow("doubled quote is one quote")
            << QByteArray("\"txtNŞiir1\",\"\"\"Ah\"\" dedi\"\r\n") << true << Kutular{{"txtNŞiir1", "\"Ah\" dedi"}};

        // Each broken record in the rows below makes the whole file unreadable rather than read in
        // part.
        QTest::newRow("unclosed quote") << QByteArray("\"txtŞiAdı\",\"Kuş\r\n") << false << Kutular{};
        QTest::newRow("one field") << QByteArray("\"txtŞiAdı\"\r\n") << false << Kutular{};
        QTest::newRow("unquoted field") << QByteArray("txtŞiAdı,Kuş\r\n") << false << Kutular{};
        QTest::newRow("three fields") << QByteArray("\"txtŞiAdı\",\"Kuş\",\"x\"\r\n") << false << Kutular{};
    }
    void reading() {
        QFETCH(QByteArray, veri);
        QFETCH(bool, okunur);
        QFETCH(Kutular, kutular);
        // Truncate keeps the tail of a longer earlier row from staying in the file.
        const QString yol = dir_.filePath(QStringLiteral("belge.Vn1"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(veri);
        f.close();

        const std::optional<Belge> belge = belgeOku(yol);
        QCOMPARE(belge.has_value(), okunur);
        // An unreadable file gives no Belge, so there are no boxes to compare.
        if (!okunur) return;
        QCOMPARE(belge->dolular(), kutular);
        QCOMPARE(belge->boş(), kutular.isEmpty());
        // Each of the twelve boxes is checked, so a box filled beyond the expected list fails too:
        // it must give nullopt when unlisted and its text when listed.
        for (const QString& kutu : belgeKutuları()) {
            const auto it = std::find_if(kutular.cbegin(), kutular.cend(), [&](const auto& p) { return p.first == kutu; });
            QCOMPARE(belge->değer(kutu), it == kutular.cend() ? std::nullopt : std::optional<QString>(it->second));
        }
    }

    void unreadableFiles() {
        QVERIFY(!belgeOku(dir_.filePath(QStringLiteral("yok.Vn1"))));
        // A folder is refused like a missing file.
        QVERIFY(!belgeOku(dir_.path()));   // a folder
    }

    // Only a regular file within the size limit is read; the others are
    // refused at once (before the mend, the FIFO waited for ever and
    // /dev/zero was read until the memory ran out).
    void onlyRegularFilesOfSaneSize_data() {
        QTest::addColumn<QString>("yol");
        // The size expected is what belgeDosyasınıOku returns; -1 stands for its nullopt.
        QTest::addColumn<qint64>("okunan");   // bytes read; -1: refused
        const QString d = dir_.path();
        const QString belge = QDir(d).filePath(QStringLiteral("belge.Vn1"));
        Belge b;
        b.ata(QStringLiteral("txtŞaAdı"), QStringLiteral("Ali"));
        // A real document is written, so its expected size is whatever belgeYaz produced.
        QVERIFY(belgeYaz(belge, b));
        const QString bağ = QDir(d).filePath(QStringLiteral("bağ.Vn1"));
        // A symbolic link to the document is read through, giving the target's size.
        QFile::link(belge, bağ);
        // The sized file is made by resize; qFatal is used because QVERIFY's bare return would not
        // fit a lambda that returns a QString.
        auto boyutlu = [&d](const char* ad, qint64 boyut) {
            QFile f(QDir(d).filePath(QString::fromUtf8(ad)));
            if (!f.open(QIODevice::WriteOnly) || !f.resize(boyut)) qFatal("the sized file was not made");
            return f.fileName();
        };
        QTest::newRow("document") << belge << qint64(QFileInfo(belge).size());
        QTest::newRow("link to a document") << bağ << qint64(QFileInfo(belge).size());
        // A file of exactly kEnBüyükBelge bytes is read and one byte more is refused, so the limit
        // is inclusive.
        QTest::newRow("at the limit") << boyutlu("sınır.Vn1", kEnBüyükBelge) << kEnBüyükBelge;
        QTest::newRow("over the limit") << boyutlu("büyük.Vn1", kEnBüyükBelge + 1) << qint64(-1);
        QTest::newRow("FIFO") << velnora::test::fifoYap(d, QStringLiteral("boru.Vn1")) << qint64(-1);
        QTest::newRow("link to /dev/zero") << velnora::test::sıfırBağlantısı(d, QStringLiteral("sıfır.Vn1")) << qint64(-1);
        QTest::newRow("device") << QStringLiteral("/dev/zero") << qint64(-1);
    }
    void onlyRegularFilesOfSaneSize() {
        QFETCH(QString, yol);
        QFETCH(qint64, okunan);
        const std::optional<QByteArray> veri = belgeDosyasınıOku(yol);
        QCOMPARE(veri ? qint64(veri->size()) : qint64(-1), okunan);
        // When the raw read refuses a path, belgeOku must refuse it too.
        if (okunan < 0) QVERIFY(!belgeOku(yol));
    }

    void onlyTheTwelveBoxesTakeValues() {
        Belge b;
        // ata refuses a name that is not one of the boxes, returns false and stores nothing.
        QVERIFY(!b.ata(QStringLiteral("txtŞSayıNo"), QStringLiteral("1")));
        QVERIFY(b.ata(QStringLiteral("txtŞiirRTF2"), QStringLiteral("x")));
        QCOMPARE(b.değer(QStringLiteral("txtŞSayıNo")), std::nullopt);
        // There are KutuSayısı boxes in window order, starting with txtŞiGrup and ending with
        // txtŞiirRTF2.
        QCOMPARE(belgeKutuları().size(), Belge::KutuSayısı);
        QCOMPARE(belgeKutuları().first(), QStringLiteral("txtŞiGrup"));
        QCOMPARE(belgeKutuları().last(), QStringLiteral("txtŞiirRTF2"));
    }

    void writtenDocumentReadsBackTheSame() {
        Belge b;
        int i = 0;
        for (const QString& kutu : belgeKutuları())
            b.ata(kutu, QStringLiteral("Değer %1: şğüöçı İ, \"tırnak\"\nikinci satır\n").arg(++i));
        // Emptying one box checks that an empty text is written and read back as a value.
        b.ata(QStringLiteral("txtŞiPuan"), QString());
        const QString yol = dir_.filePath(QStringLiteral("yazılan.Vn2"));
        QVERIFY(belgeYaz(yol, b));

        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray veri = f.readAll();
        // Quotes are doubled, an LF inside a text is written as CR LF, the text is UTF-8, and
        // txtŞiGrup comes first in window order.
        QVERIFY(veri.startsWith("\"txtŞiGrup\",\"Değer 1: şğüöçı İ, \"\"tırnak\"\"\r\nikinci satır\r\n\"\r\n"));
        // LF is turned into CR LF only where there is no CR yet; a doubled CR would show here.
        QVERIFY(!veri.contains("\r\r"));
        QCOMPARE(veri.count("\n"), veri.count("\r\n"));   // every line end is CR LF
        // The written file must read back as an equal document.
        QCOMPARE(belgeOku(yol), std::optional<Belge>(b));

        // Only the boxes a document names are written.
        Belge tek;
        tek.ata(QStringLiteral("txtŞiAdı"), QStringLiteral("Kuş"));
        QCOMPARE(belgeMetni(tek), QByteArray("\"txtŞiAdı\",\"Kuş\"\r\n"));
        // A document with no filled box writes no bytes at all.
        QVERIFY(belgeMetni(Belge()).isEmpty());
    }

    void writingToAnUnwritablePlaceFails() {
        // Missing folders are not created: the write fails.
        QVERIFY(!belgeYaz(dir_.filePath(QStringLiteral("yok/klasör/belge.Vn1")), Belge()));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("argümanlar");
        QTest::addColumn<QString>("belge");   // empty: not a document
        QTest::newRow("Vn1") << QStringList{"/ev/şiir.Vn1"} << "/ev/şiir.Vn1";
        QTest::newRow("Vn2") << QStringList{"/ev/şiir.Vn2"} << "/ev/şiir.Vn2";
        // Only the exact extensions Vn1 and Vn2 count; other letter cases are refused.
        QTest::newRow("lower case vn1") << QStringList{"/ev/şiir.vn1"} << "";
        QTest::newRow("upper case VN2") << QStringList{"/ev/şiir.VN2"} << "";
        QTest::newRow("path with blanks in one piece")
            << QStringList{"/ev/Yeni Belge.Vn1"} << "/ev/Yeni Belge.Vn1";
        // Pieces a path was split into at blanks are joined with single spaces into one path that
        // ends in .Vn1.
        QTest::newRow("path with blanks in pieces")
            << QStringList{"/ev/Benim", "Şiirlerim/Yeni", "Belge.Vn1"} << "/ev/Benim Şiirlerim/Yeni Belge.Vn1";
        // The extension is taken from the end of the whole path, so .Vn1 in a folder name or
        // followed by another extension does not count.
        QTest::newRow("dot in a folder name") << QStringList{"/ev/a.Vn1/belge"} << "";
        QTest::newRow("another extension after") << QStringList{"/ev/a.Vn1.txt"} << "";
        QTest::newRow("no dot") << QStringList{"Vn1"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void commandLine() {
        QFETCH(QStringList, argümanlar);
        QFETCH(QString, belge);
        QCOMPARE(komutSatırıBelgesi(argümanlar), belge.isEmpty() ? std::nullopt : std::optional<QString>(belge));
    }
};

// No application object is made; none of these functions needs one.
QTEST_APPLESS_MAIN(TestDocument)
#include "tst_document.moc"
