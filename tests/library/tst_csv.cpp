// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Csv.h"
#include "library/Generator.h"
#include "library/PoemCsv.h"

#include <QBuffer>
#include <QTest>

using namespace velnora::library;

namespace {

// Every record of a CSV text; on an error, "HATA <line>" as the last entry.
QList<QStringList> oku(const QByteArray& veri) {
    // The bytes sit in a read-only QBuffer, so the reader gets a plain QIODevice, as it would from
    // a file.
    QBuffer b;
    b.setData(veri);
    b.open(QIODevice::ReadOnly);
    CsvOkuyucu okuyucu(b);
    QList<QStringList> kayıtlar;
    QStringList alanlar;
    // The loop runs until sonraki returns Son or Hata. Each Kayıt result appends the fields it
    // filled, and the same alanlar list is reused on every call.
    for (;;) {
        switch (okuyucu.sonraki(alanlar)) {
        case CsvOkuyucu::Sonuç::Son: return kayıtlar;
        case CsvOkuyucu::Sonuç::Hata: return kayıtlar << QStringList{QStringLiteral("HATA %1").arg(okuyucu.satır())};
        case CsvOkuyucu::Sonuç::Kayıt: kayıtlar << alanlar;
        }
    }
}

}  // namespace

class TestCsv : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs raw bytes with the records expected back. Rows that end in an error carry
    // "HATA n" as oku builds it, so both the records read before the error and the line it names
    // are checked.
    void reader_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QList<QStringList>>("kayıtlar");
        using K = QList<QStringList>;
        QTest::newRow("plain, CR LF") << QByteArray("a,b\r\nç,ş\r\n") << K{{"a", "b"}, {"ç", "ş"}};
        QTest::newRow("LF, no final line end") << QByteArray("a,b\nc,d") << K{{"a", "b"}, {"c", "d"}};
        QTest::newRow("empty fields") << QByteArray(",x,\r\n") << K{{"", "x", ""}};
        QTest::newRow("quoted comma and quotes")
            << QByteArray("\"Ankara, 1950\",\"O \"\"gül\"\" der\"\r\n") << K{{"Ankara, 1950", "O \"gül\" der"}};
        QTest::newRow("multi-line field keeps its breaks")
            << QByteArray("\"bir\r\niki\nüç\",x\r\ny,z\r\n") << K{{"bir\r\niki\nüç", "x"}, {"y", "z"}};
        QTest::newRow("empty quoted field") << QByteArray("\"\",a") << K{{"", "a"}};
        QTest::newRow("blank lines skipped") << QByteArray("\r\na\r\n\r\n\nb\r\n") << K{{"a"}, {"b"}};
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFpoet\r\n") << K{{"poet"}};
        QTest::newRow("unclosed quote: line where it opened")
            << QByteArray("a\r\n\"bir\r\niki\r\n") << K{{"a"}, {"HATA 2"}};
        QTest::newRow("quote inside unquoted field") << QByteArray("a\nb\"c\"\n") << K{{"a"}, {"HATA 2"}};
        QTest::newRow("text after closing quote") << QByteArray("\"a\"b,c\n") << K{{"HATA 1"}};
        QTest::newRow("line count after multi-line field")
            << QByteArray("\"a\r\nb\"\r\n\"c\" x\r\n") << K{{"a\r\nb"}, {"HATA 3"}};
        QTest::newRow("U+FFFD itself is text") << QByteArray("a\xEF\xBF\xBD,\"\xEF\xBF\xBD\"\n")
                                                << K{{"a\uFFFD", "\uFFFD"}};
        QTest::newRow("not UTF-8") << QByteArray("a\r\nKad\xFDk\xF6y\r\n") << K{{"a"}, {"HATA 2"}};
        // A multi-byte character cut off at end of input is an error on its line. The last row
        // shows that the same lead byte with its second byte is read as ş.
        QTest::newRow("cut-off character at the end") << QByteArray("a\nmetin \xc5") << K{{"a"}, {"HATA 2"}};
        QTest::newRow("cut-off 3-byte character at the end") << QByteArray("a\nb\n\xe2\x80") << K{{"a"}, {"b"}, {"HATA 3"}};
        QTest::newRow("whole character at the end") << QByteArray("a\nmetin \xc5\x9f") << K{{"a"}, {"metin ş"}};
    }
    void reader() {
        QFETCH(QByteArray, veri);
        QFETCH(QList<QStringList>, kayıtlar);
        QCOMPARE(oku(veri), kayıtlar);
    }

    // Fields far longer than the reader's buffer, with a doubled quote and a
    // CR LF falling on every possible chunk edge around 64 KiB.
    void fieldsAcrossBufferEdges() {
        // Each step of kayma moves the doubled quote and the CR LF one byte later. Over the four
        // runs they fall just before, on and after the 65536-byte mark, counting the opening
        // quote.
        for (int kayma = 0; kayma < 4; ++kayma) {
            QString uzun(65536 - 2 + kayma, QLatin1Char('x'));
            uzun += QStringLiteral("\"ğ\r\nş");
            // The short a,b record after the long one checks that reading resumes cleanly once the
            // long field ends.
            const QByteArray veri = csvSatırı({uzun, QStringLiteral("son")}).toUtf8() + "a,b\r\n";
            QCOMPARE(oku(veri), (QList<QStringList>{{uzun, QStringLiteral("son")}, {"a", "b"}}));
        }
    }

    // A record without an end stops at the cap with an error naming its line.
    void endlessRecordIsRefused() {
        // /dev/zero yields NUL bytes forever and never a line break, so sonraki can only return
        // through the length cap. Unbuffered keeps QFile from adding its own buffer. The test
        // needs a system that has /dev/zero.
        QFile sıfır(QStringLiteral("/dev/zero"));
        QVERIFY(sıfır.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        CsvOkuyucu okuyucu(sıfır);
        QStringList alanlar;
        QCOMPARE(okuyucu.sonraki(alanlar), CsvOkuyucu::Sonuç::Hata);
        // The line is 1 because no line break is ever read.
        QCOMPARE(okuyucu.satır(), 1);
        QVERIFY(okuyucu.hata().startsWith(QStringLiteral("kayıt çok uzun (64 MB")));
    }

    // What the generator writes, the reader reads back unchanged.
    void writerAndReaderAgree() {
        // That is 40 poems, which with the header gives the 41 records checked below.
        const std::vector<Şiir> şiirler = şiirlerÜret(40, 7, 3);
        QByteArray veri = csvBaşlığı().toUtf8();
        for (const Şiir& ş : şiirler) veri += csvKaydı(ş).toUtf8();
        const QList<QStringList> kayıtlar = oku(veri);
        QCOMPARE(kayıtlar.size(), 41);
        QCOMPARE(kayıtlar[0].first(), QStringLiteral("poet"));
        for (size_t i = 0; i < şiirler.size(); ++i) {
            const QStringList& k = kayıtlar[qsizetype(i) + 1];
            // Each record has 12 fields. The first, third and last columns are spot-checked, and
            // they include the multi-line poem texts.
            QCOMPARE(k.size(), 12);
            QCOMPARE(k[0], şiirler[i].ŞairinAdı);
            QCOMPARE(k[2], şiirler[i].Şiir1);
            QCOMPARE(k[11], şiirler[i].Şiir3);
        }
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
