// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/Syllables.h"
#include "texttools/TextCase.h"
#include "texttools/TextStats.h"

#include <QTest>

using namespace velnora::texttools;

// Row names show line breaks as \n and \r so that the log keeps one row a line.
static QByteArray rowName(const char* in) {
    return QByteArray(in).replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

class TestTextTools : public QObject {
    Q_OBJECT

private slots:
    void syllabify_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        auto row = [](const char* in, const char* out) {
            QTest::newRow(rowName(in)) << QString::fromUtf8(in) << QString::fromUtf8(out);
        };
        row("Anlamak istemem.", "An-la-mak is-te-mem.");
        row("Türkçe dili", "Türk-çe di-li");
        row("ırkçı", "ırk-çı");
        row("Ankara", "An-ka-ra");
        row("aile", "a-i-le");
        row("şiir", "şi-ir");
        row("saat", "sa-at");
        row("ekmek ve su", "ek-mek ve su");
        row("kurt.", "kurt.");
        row("2024", "2024");
        row("***", "***");
        row("ab 12345", "ab 12345");
        row("", "");
        // The end of the text ends the last word like a separator.
        row("kalem kalem", "ka-lem ka-lem");
        row("kurt", "kurt");
        row("kral", "kral");
        row("krema kral", "kre-ma kral");
        // Leading consonants open the first syllable, anywhere in the text.
        row("strateji", "stra-te-ji");
        row("bir strateji", "bir stra-te-ji");
        // One vowel a syllable: clusters at a word's edges stay whole, of a
        // cluster between two vowels only the last consonant moves on.
        row("Prens", "Prens");
        row("Frenk", "Frenk");
        row("prensler", "prens-ler");
        row("sportmen", "sport-men");
        row("ait", "a-it");
        row("tren program", "tren prog-ram");
        row("elektrik kontrol transfer", "e-lekt-rik kont-rol trans-fer");
        row("PRENSLER İSTANBUL", "PRENS-LER İS-TAN-BUL");
        row("saati Saat", "sa-a-ti Sa-at");
        // Circumflexed vowels are vowels, in either case.
        row("Hayâlimden", "Ha-yâ-lim-den");
        row("kâinat Dünyâ", "kâ-i-nat Dün-yâ");
        row("ÂLEM îman ÛLÛ", "Â-LEM î-man Û-LÛ");
        // Line breaks and punctuation pass through; lines stay lines.
        row("Gel gör beni\r\naşk neyledi\r\n", "Gel gör be-ni\r\naşk ney-le-di\r\n");
        row("yol\nyolcu\n\nsevda", "yol\nyol-cu\n\nsev-da");
        row("\"Anne!\" dedi; sustu: neden?", "\"An-ne!\" de-di; sus-tu: ne-den?");
        // Quotes and brackets that are no separators stay with their word.
        row("(kalem) “kalem”", "(ka-lem) “ka-lem”");
        // Only hyphens are added: a hyphen of the text itself stays.
        row("kal-", "kal-");
        row("ka-lem", "ka-lem");
        // Any other character ends a word, like a separator.
        row("kalem2kalem\tkalem", "ka-lem2ka-lem\tka-lem");
        // The apostrophe that sets off a name's suffix is no wall: the
        // syllables follow the sounds, the apostrophe stays where it was
        // written, and a cut on it comes after it.
        row("Ahmet'in", "Ah-me-t'in");
        row("Ankara'da", "An-ka-ra'-da");
        row("Ankara’da 1923’te", "An-ka-ra’-da 1923’te");
        row("İstanbul'a Türkiye'nin", "İs-tan-bu-l'a Tür-ki-ye'-nin");
        row("Mecnun'u Leyla'ya", "Mec-nu-n'u Ley-la'-ya");
        row("Karacaoğlan'ın sazı", "Ka-ra-ca-oğ-la-n'ın sa-zı");
        row("Ahmet'inki Ali'yle", "Ah-me-t'in-ki A-li'y-le");
        row("ANKARA'DA", "AN-KA-RA'-DA");
        // The apostrophe of a glottal stop parts the syllables.
        row("Kur'an san'at", "Kur'-an san'-at");
        row("kıt'a cür'et te'sir an'ane", "kıt'-a cür'-et te'-sir an'-a-ne");
        // An apostrophe that joins no letters stays a separator.
        row("'gel' dedi", "'gel' de-di");
        row("Ahmet' in", "Ah-met' in");
        // Abbreviations read letter by letter stay whole, their suffixes are
        // cut as words.
        row("İTÜ'de okudum", "İTÜ'de o-ku-dum");
        row("AİHM kararı", "AİHM ka-ra-rı");
        row("TBMM", "TBMM");
        row("TBMM'nin kapısı", "TBMM'nin ka-pı-sı");
        row("NATO'nun üssü", "NATO'nun üs-sü");
        // Numbers stay whole before their suffix.
        row("1'inci", "1'in-ci");
        // So do Roman numbers.
        row("II", "II");
        row("XIV. Bölüm", "XIV. Bö-lüm");
        row("3'üncü kat 40'ında", "3'ün-cü kat 40'ın-da");
        // Letters outside the Turkish alphabet are letters of their word,
        // accented vowels are vowels.
        row("taxi René", "ta-xi Re-né");
        row("Noël Händel Wagner", "No-ël Hän-del Wag-ner");
        row("maximum café", "ma-xi-mum ca-fé");
        row("Qatar'a", "Qa-ta-r'a");
    }
    void syllabify() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        const QString got = HeceleMetin(in);
        QCOMPARE(got, out);
        QCOMPARE(QString(got).remove(u'-'), QString(in).remove(u'-'));
    }

    // Decomposed letters (a base letter and a combining mark, as some
    // programs give them) are syllabified as the letters they make.
    void syllabifyDecomposed_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        auto row = [](const char* in, const char* out) {
            const QString metin = QString::fromUtf8(in);
            QTest::newRow(in) << metin.normalized(QString::NormalizationForm_D) << QString::fromUtf8(out);
        };
        row("gül sümbül", "gül süm-bül");
        row("göğüs çiçekler", "gö-ğüs çi-çek-ler");
        row("İstanbul Üsküdar'a", "İs-tan-bul Üs-kü-da-r'a");
    }
    void syllabifyDecomposed() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(HeceleMetin(in), out);
    }

    void syllabifyLongHiatusRun() {
        // A long run that the scan passes over must come back intact.
        const QString in = QString(20000, u'a') + QStringLiteral("la");
        const QString got = HeceleMetin(in);
        QCOMPARE(QString(got).remove(u'-'), in);
        QVERIFY(got.endsWith(QStringLiteral("a-a-la")));
    }

    void letterCase_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("out");
        auto row = [](const char* name, const char* in, int start, int length, bool upper, const char* out) {
            QTest::newRow(name) << QString::fromUtf8(in) << start << length << upper << QString::fromUtf8(out);
        };
        row("upper whole", "istanbul ılık", 0, 0, true, "İSTANBUL ILIK");
        row("lower whole", "IŞIK İÇİN", 0, 0, false, "ışık için");
        row("upper letters", "çağ göğüs şüphe", 0, 0, true, "ÇAĞ GÖĞÜS ŞÜPHE");
        row("upper selection", "ilk ışık için", 4, 4, true, "ilk IŞIK için");
        row("lower selection", "İLK IŞIK İÇİN", 9, 4, false, "İLK IŞIK için");
        row("selection past end", "iki", 2, 10, true, "ikİ");
        // Decomposed letters are case-mapped as the letters they make.
        row("upper decomposed", "gu\xcc\x88l c\xcc\xa7ic\xcc\xa7" "ek", 0, 0, true, "GÜL ÇİÇEK");
        row("lower decomposed", "O\xcc\x88LU\xcc\x88M", 0, 0, false, "ölüm");
    }
    void letterCase() {
        QFETCH(QString, in);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, upper);
        QFETCH(QString, out);
        QCOMPARE(upper ? büyükHarfe(in, start, length) : küçükHarfe(in, start, length), out);
    }

    void words_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("words");
        auto row = [](const char* in, int words) { QTest::newRow(rowName(in)) << QString::fromUtf8(in) << words; };
        row("dağlar", 1);
        row("öç", 1);
        row("Ankara’da", 1);
        row("3 kedi", 1);
        row("", 0);
        row("  \n\t ", 0);
        row("— 1923 —", 0);
        row("Ağlama\tğ\nçiçek,  İSTANBUL!", 4);
        row("ka-lem ka-lem", 2);
    }
    void words() {
        QFETCH(QString, in);
        QFETCH(int, words);
        QCOMPARE(kelimeSayısı(in), words);
    }

    void linesAndStanzas_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("stanzas");
        QTest::newRow("3 + empty + 2") << QStringLiteral("a\nb\nc\n\nd\ne") << 5 << 2;
        QTest::newRow("run of empties") << QStringLiteral("a\nb\nc\n\n\n\nd\ne\n") << 5 << 2;
        QTest::newRow("leading empties") << QStringLiteral("\n\na\n\nb") << 2 << 2;
        QTest::newRow("blank line keeps stanza") << QStringLiteral("a\n   \nb") << 3 << 1;
        QTest::newRow("CR LF") << QStringLiteral("a\r\n\r\nb\r\n") << 2 << 2;
        QTest::newRow("empty") << QString() << 0 << 0;
        QTest::newRow("only breaks") << QStringLiteral("\n\n\n") << 0 << 0;
    }
    void linesAndStanzas() {
        QFETCH(QString, in);
        QFETCH(int, lines);
        QFETCH(int, stanzas);
        const SatırBölüm s = satırBölümSay(in);
        QCOMPARE(s.satır, lines);
        QCOMPARE(s.bölüm, stanzas);
    }

    void reportTexts() {
        QCOMPARE(sayımYazısı(42, LineBölümYazısı({12, 3})),
                 QStringLiteral("Kelime Sayısı: 42\r\nSatır Sayısı   : 12\r\nBölüm Sayısı: 3"));
    }
};

QTEST_GUILESS_MAIN(TestTextTools)
#include "tst_texttools.moc"
