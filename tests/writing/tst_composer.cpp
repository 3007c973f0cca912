// SPDX-License-Identifier: GPL-3.0-or-later
// The composition engine on a small verse table: stanza and poem layout,
// titles, the word, rhyme and letter searches, and the search listing.

#include "search/ConditionBuilder.h"
#include "texttools/Metre.h"
#include "texttools/TurkishText.h"
#include "writing/Composer.h"

#include <QSet>
#include <QTest>

using namespace velnora::writing;
using velnora::texttools::sonHarfeKadar;

namespace {

// The shared table that initTestCase loads once into dizin. Twelve of its lines hold a vowel,
// which is the limit stanzaLayout expects for a 100-line stanza. The last line has none, and the
// first test checks that a default poem never lists it.
const std::vector<QString> kDizeler = {
    QStringLiteral("Gül açar bahar gelir"),   QStringLiteral("Dalda bülbül öter"),
    QStringLiteral("Yollar uzar gider"),      QStringLiteral("Gönlüm sana yanar"),
    QStringLiteral("Irmaklar akar durmadan"), QStringLiteral("Sevda bir yaradır"),
    QStringLiteral("Gece ay ışığında"),       QStringLiteral("Dağlar dumanlı kalır"),
    QStringLiteral("Rüzgâr eser gülden"),     QStringLiteral("Kuşlar uçar yuvadan"),
    QStringLiteral("Bir gül soldu bahçede"),  QStringLiteral("Yar gelmez oldu"),
    QStringLiteral("Hmm brr psst"),   // none of the letter-search vowels
};

// Every ending (rhyme length 3) is shared by three lines: one of them may
// be taken by the line between a line and its rhyme.
const std::vector<QString> kUyaklıDizeler = {
    QStringLiteral("Irmaklar akar durmadan"), QStringLiteral("Kuşlar uçar yuvadan"),
    QStringLiteral("Gidiyorum buradan"),      QStringLiteral("Gül açar bahar gelir"),
    QStringLiteral("Yaz da gelir!"),          QStringLiteral("Sabah olur gelir"),
    QStringLiteral("Gönlüm sana yanar"),      QStringLiteral("Ocakta odun yanar."),
    QStringLiteral("Yüreğim hep yanar"),      QStringLiteral("Dalda bülbül öter"),
    QStringLiteral("Bülbül yine öter"),       QStringLiteral("Kumru da öter"),
};

// Lines of 6, 7 and 8 syllables, several of each.
const std::vector<QString> kHeceliDizeler = {
    QStringLiteral("Bahçemizde güller açtı"),   QStringLiteral("Dalda bülbül öter"),
    QStringLiteral("Gidiyorum gündüz gece"),    QStringLiteral("Gül açar bahar gelir"),
    QStringLiteral("Yine yollara düştüm ben"),  QStringLiteral("Yollar uzar gider"),
    QStringLiteral("Irmaklar akar durmadan"),   QStringLiteral("Bir gül soldu bahçede"),
    QStringLiteral("Gönlüm seni arar durur"),   QStringLiteral("Gönlüm sana yanar"),
    QStringLiteral("Uzun ince bir yoldayım"),   QStringLiteral("Kuşlar uçar yuvadan"),
};

// Copies the dize field of every listing row in order, keeping the empty rows, so that tests can
// compare the listing as plain strings.
QStringList satırMetinleri(const ŞiirYazıcı& y) {
    QStringList out;
    for (const ListeSatırı& s : y.satırlar()) out << s.dize;
    return out;
}

// Both sides pass through the same velnora::tr::fold before the substring test, so a hit follows
// that folding rather than the exact case of the line.
bool içerir(const QString& satır, const QString& parça) {
    return velnora::tr::fold(satır).contains(velnora::tr::fold(parça));
}

}  // namespace

// QTest runs each private slot in turn. Tests that need other lines build their own DizeDizini,
// because initTestCase fills dizin once and every test shares it.
class TestComposer : public QObject {
    Q_OBJECT

    DizeDizini dizin;

    // A writer whose picks are reproducible: fixed seed, fixed clock.
    struct Yazıcı {
        // Must stay declared before y. Members are initialised in declaration order, so r already
        // exists when y's constructor receives it.
        Rastgele r;
        ŞiirYazıcı y;
        // Seed 7 unless one is given, and a clock that returns 13. Two writers built with the same
        // arguments make the same picks, which sameSeedAndClockSamePoems relies on.
        Yazıcı(DizeDizini& d, quint64 tohum = 7) : r(tohum), y(d, r) { y.saatAyarla([] { return 13; }); }
    };

private slots:
    // Runs once before the first test. The later tests only read dizin.
    void initTestCase() { dizin.hazırla(kDizeler); }

    // A default YazDeğerleri writes one poem with one four-line stanza and no title. ŞiirOluştur
    // reports success by returning true.
    void initialValuesWriteOneUntitledFourLinePoem() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        QString metin;
        QVERIFY(t.y.ŞiirOluştur(d, metin));
        const QStringList satırlar = satırMetinleri(t.y);
        // Four lines, then the stanza's empty row, make 5 rows.
        QCOMPARE(satırlar.size(), 5);
        QCOMPARE(satırlar.last(), QString());
        for (int i = 0; i < 4; ++i) QVERIFY2(satırlar[i] != kDizeler.back() && !satırlar[i].isEmpty(), qPrintable(satırlar[i]));
        // metin is the rows joined by newlines plus one more newline, so four lines end in
        // "l4\n\n".
        QCOMPARE(metin, satırlar.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    // Each row gives the counts for stanzas 1 to 3 as text and the stanzas expected in the
    // listing. A "0" count skips its stanza, and "101" or an empty count drops it too. A count
    // above the lines available is cut to the twelve that qualify.
    void stanzaLayout_data() {
        QTest::addColumn<QStringList>("sayılar");
        QTest::addColumn<QList<int>>("kıtalar");
        QTest::addColumn<bool>("üçüncüKıta");
        QTest::newRow("4, 0, 3") << QStringList{"4", "0", "3"} << QList<int>{4, 3} << true;
        QTest::newRow("4, 2, 0") << QStringList{"4", "2", "0"} << QList<int>{4, 2} << false;
        QTest::newRow("101 and empty are left out") << QStringList{"2", "101", ""} << QList<int>{2} << false;
        // Twelve lines hold a vowel: a stanza never takes one twice.
        QTest::newRow("100 lines from a library of 12") << QStringList{"100", "0", "0"} << QList<int>{12} << false;
    }
    // Only the three stanza counts are set. The poem count in bölüm[3] keeps its default.
    void stanzaLayout() {
        QFETCH(QStringList, sayılar);
        QFETCH(QList<int>, kıtalar);
        QFETCH(bool, üçüncüKıta);
        Yazıcı t(dizin);
        YazDeğerleri d;
        for (int i = 0; i < 3; ++i) d.bölüm[size_t(i)] = sayılar[i];
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        QStringList beklenen;   // a stanza's lines, then its empty row
        const QStringList satırlar = satırMetinleri(t.y);
        // Walks the listing stanza by stanza: n non-empty rows, then one empty row. For "4, 0, 3"
        // that is rows 0–3 as lines, row 4 empty, rows 5–7 as lines and row 8 empty, so i ends at
        // 9.
        int i = 0;
        for (int n : kıtalar) {
            // QStringList::value returns an empty string past the end, so a listing that is too
            // short fails here instead of reading out of range.
            for (int j = 0; j < n; ++j) QVERIFY(!satırlar.value(i++).isEmpty());
            QCOMPARE(satırlar.value(i++), QString());
        }
        // Nothing may follow the last expected stanza's empty row.
        QCOMPARE(satırlar.size(), i);
        // With a third stanza the text gets one line break before the rows.
        QCOMPARE(metin, (üçüncüKıta ? QStringLiteral("\n") : QString()) + satırlar.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    // Three poems of one two-line stanza each. Each poem adds its two lines, its empty row and the
    // trailing newline, so each takes four split entries. That puts titles 2 and 3 at entries 6
    // and 11 and makes 16 entries in all.
    void severalPoemsGetTitles() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.bölüm = {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3")};
        // metin starts non-empty to show that title 1 goes above text already there, not directly
        // above poem 1.
        QString metin = QStringLiteral("eski satır\n");
        t.y.ŞiirOluştur(d, metin);
        const QStringList s = metin.split(QLatin1Char('\n'));
        // Title 1 above the old text; titles 2 and 3 right above their poems
        // (each poem: 2 lines and the stanza gap).
        QCOMPARE(s[0], QStringLiteral("YENİ ŞİİR 1"));
        QCOMPARE(s[1], QStringLiteral("eski satır"));
        QCOMPARE(s[5], QString());
        QCOMPARE(s[6], QStringLiteral("YENİ ŞİİR 2"));
        QCOMPARE(s[10], QString());
        QCOMPARE(s[11], QStringLiteral("YENİ ŞİİR 3"));
        QCOMPARE(s.size(), 16);
        // The list shows the last poem only.
        QCOMPARE(satırMetinleri(t.y), (QStringList{s[12], s[13], QString()}));
        // The listing holds only the last poem, but şiirler() keeps all three.
        QCOMPARE(t.y.şiirler().size(), size_t(3));
    }

    // Out-of-range counts ("0", "50"), non-numbers ("", "x") and the in-range "1" all give a
    // single poem. A single poem gets no title.
    void poemCountOutsideOneToFortyWritesOnePoem_data() {
        QTest::addColumn<QString>("sayı");
        for (const char* s : {"0", "", "50", "x", "1"}) QTest::newRow(s) << QString::fromLatin1(s);
    }
    void poemCountOutsideOneToFortyWritesOnePoem() {
        QFETCH(QString, sayı);
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.bölüm[3] = sayı;
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        QVERIFY(!metin.contains(QStringLiteral("YENİ ŞİİR")));
        // One untitled four-line poem is "l1\nl2\nl3\nl4\n\n", which has 5 newlines.
        QCOMPARE(metin.count(QLatin1Char('\n')), 5);
    }

    // With no letters to search, the first call writes nothing and returns false, but it stores
    // "a" back into d.harfAra. The caller's second call with the same d then succeeds.
    void emptyLetterSearchFirstWritesA() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.harfAra.clear();
        QString metin;
        QVERIFY(!t.y.ŞiirOluştur(d, metin));
        QCOMPARE(d.harfAra, QStringLiteral("a"));
        QVERIFY(metin.isEmpty());
        QVERIFY(t.y.ŞiirOluştur(d, metin));
        // Each of the four lines must hold the "a" that the first call filled in.
        for (int i = 0; i < 4; ++i) QVERIFY(içerir(satırMetinleri(t.y)[i], QStringLiteral("a")));
    }

    // Six seeds, so that the rhyme partner is drawn from different picks.
    void rhymeEndsWithTheSameLettersUnderOption5_data() {
        QTest::addColumn<quint64>("tohum");
        for (quint64 s : {1, 2, 3, 4, 5, 6}) QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void rhymeEndsWithTheSameLettersUnderOption5() {
        QFETCH(quint64, tohum);
        DizeDizini uyaklı;
        uyaklı.hazırla(kUyaklıDizeler);
        Yazıcı t(uyaklı, tohum);
        YazDeğerleri d;
        d.kıtaKipi[0] = kKıtaAçık;
        d.uyak[0][1] = QStringLiteral("1");   // line 3 rhymes with line 1
        // Box 5 is the "ends with" option that the rhyme search uses here.
        seçenekAta(d, 5, true);
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        const QStringList s = satırMetinleri(t.y);
        QCOMPARE(s.size(), 5);
        const QString son = sonHarfeKadar(s[0]).right(3).toString();
        QCOMPARE(velnora::tr::fold(sonHarfeKadar(s[2]).right(3)), velnora::tr::fold(son));
        QVERIFY2(s[2] != s[0], qPrintable(s.join('|')));
        QCOMPARE(t.y.UyakSonları[0][0], son);
    }

    // The line a rhyme refers to is never its own partner: with no other
    // line of that ending the search finds nothing and the line is left out,
    // as a word without hits is; with one, that one is taken every time.
    void rhymeSearchNeverReturnsItsOwnLine_data() {
        QTest::addColumn<std::vector<QString>>("dizeler");
        QTest::addColumn<QString>("eş");   // the partner of "Ağlarım yâr için", if any
        QTest::newRow("no partner") << std::vector<QString>{QStringLiteral("Ağlarım yâr için")} << QString();
        QTest::newRow("a partner behind a comma")
            << std::vector<QString>{QStringLiteral("Ağlarım yâr için"), QStringLiteral("Gelin, seçin!")}
            << QStringLiteral("Gelin, seçin!");
    }
    void rhymeSearchNeverReturnsItsOwnLine() {
        QFETCH(std::vector<QString>, dizeler);
        QFETCH(QString, eş);
        DizeDizini küçük;
        küçük.hazırla(dizeler);
        // Ten seeds must all give the same listing: either no partner at all or the single one.
        for (quint64 tohum = 1; tohum <= 10; ++tohum) {
            Yazıcı t(küçük, tohum);
            YazDeğerleri d;
            d.bölüm[0] = QStringLiteral("2");
            d.kıtaKipi[0] = kKıtaAçık;
            d.kelimeler[0][0] = QStringLiteral("için");
            d.uyak[0][0] = QStringLiteral("1");
            seçenekAta(d, 5, true);
            QString metin;
            t.y.ŞiirOluştur(d, metin);
            const QStringList beklenen = eş.isEmpty() ? QStringList{dizeler[0], QString()}
                                                      : QStringList{dizeler[0], eş, QString()};
            QCOMPARE(satırMetinleri(t.y), beklenen);
        }
    }

    // A few lines and many long poems: no poem holds a line twice, lines
    // that differ only in case or in the punctuation after their last letter
    // included; a stanza that runs out of lines ends there.
    void noLineTwiceInAPoem() {
        // The first two lines differ only in case and trailing dots, and the test counts them as
        // one line. That leaves nine distinct lines for stanzas asking 4+4+4.
        const std::vector<QString> azDize = {
            QStringLiteral("Gül açar bahar gelir"),  QStringLiteral("gül açar bahar gelir..."),
            QStringLiteral("Dalda bülbül öter"),     QStringLiteral("Yollar uzar gider!"),
            QStringLiteral("Gönlüm sana yanar"),     QStringLiteral("Sevda bir yaradır"),
            QStringLiteral("Gece ay ışığında"),      QStringLiteral("Dağlar dumanlı kalır"),
            QStringLiteral("Bir gül soldu bahçede"), QStringLiteral("Yar gelmez oldu"),
        };
        DizeDizini küçük;
        küçük.hazırla(azDize);
        int şiirSayısı = 0;
        for (quint64 tohum = 1; tohum <= 5; ++tohum) {
            Yazıcı t(küçük, tohum);
            // Gives each seed its own clock reading: 11, 22, 33, 44 and 55.
            t.y.saatAyarla([tohum] { return int(tohum * 11 % 60); });
            YazDeğerleri d;
            // Twenty poems for each of the five seeds, which the count at the end checks as 100.
            d.bölüm = {QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("20")};
            d.kıtaKipi[1] = kKıtaAçık;
            d.kelimeler[1] = {QStringLiteral("gül"), QString(), QStringLiteral("gül")};
            d.uyak[1] = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1")};
            QString metin;
            t.y.ŞiirOluştur(d, metin);
            for (const YazılanŞiir& ş : t.y.şiirler()) {
                ++şiirSayısı;
                QSet<QString> görülen;
                int dizeSayısı = 0;
                for (const auto& kıta : ş.kıtalar)
                    for (const QString& dize : kıta) {
                        // Empty strings are not lines and are not counted.
                        if (dize.isEmpty()) continue;
                        ++dizeSayısı;
                        // A line is keyed by its folded text up to what sonHarfeKadar keeps. Under
                        // this key "Gül açar bahar gelir" and "gül açar bahar gelir..." collide.
                        const QString anahtar = velnora::tr::fold(sonHarfeKadar(dize));
                        QVERIFY2(!görülen.contains(anahtar), qPrintable(dize));
                        görülen.insert(anahtar);
                    }
                QVERIFY(dizeSayısı >= 8);   // nine different lines: the poems are still long
            }
        }
        // Five seeds with twenty poems each.
        QCOMPARE(şiirSayısı, 100);
    }

    // The rhyme ending comes from the letters, and "ends with" (option 5)
    // looks past the punctuation, both in a rhyme and in a word.
    void rhymeAndLineEndLookPastPunctuation() {
        // Four lines, each ending in punctuation.
        DizeDizini noktalı;
        noktalı.hazırla(std::vector<QString>{QStringLiteral("Bahar gelir..."), QStringLiteral("Yaz da gelir!"),
                                             QStringLiteral("Bir gün yarar?"), QStringLiteral("Kış gelmez mi..")});
        for (quint64 tohum = 1; tohum <= 6; ++tohum) {
            Yazıcı t(noktalı, tohum);
            YazDeğerleri d;
            d.bölüm[0] = QStringLiteral("3");
            d.kıtaKipi[0] = kKıtaAçık;
            d.kelimeler[0] = {QStringLiteral("gelir"), QString(), QStringLiteral("yarar")};
            d.uyak[0][0] = QStringLiteral("1");
            seçenekAta(d, 5, true);
            QString metin;
            t.y.ŞiirOluştur(d, metin);
            QCOMPARE(t.y.UyakSonları[0][0], QStringLiteral("lir"));
            const QStringList s = satırMetinleri(t.y);
            QCOMPARE(s.size(), 4);
            QCOMPARE((QSet<QString>{s[0], s[1]}), (QSet<QString>{QStringLiteral("Bahar gelir..."), QStringLiteral("Yaz da gelir!")}));
            QCOMPARE(s[2], QStringLiteral("Bir gün yarar?"));
        }
    }

    // A required word begins a word of the line (its suffixes may follow);
    // with "Kelime İçinde Ara" it may stand anywhere.
    void requiredWordBeginsAWord_data() {
        // For each word and line, the columns give whether the line is found by default (the word
        // starts a word of the line) and whether it is found with kKelimeİçindeKutusu set
        // (anywhere in the line).
        QTest::addColumn<QString>("kelime");
        QTest::addColumn<QString>("dize");
        QTest::addColumn<bool>("kelimeBaşında");
        QTest::addColumn<bool>("içinde");
        QTest::newRow("inside another word") << "aşk" << "Başkayı sevme" << false << true;
        QTest::newRow("the word alone") << "aşk" << "Bu aşk bitmez" << true << true;
        QTest::newRow("with suffixes") << "aşk" << "Aşkın ateşi yakar" << true << true;
        QTest::newRow("Turkish capitals") << "ışık" << "IŞIKLAR söndü" << true << true;
        QTest::newRow("dotted capital") << "iz" << "İZ kalmadı" << true << true;
        QTest::newRow("after a comma") << "yar" << "Gel,yar, gel" << true << true;
        QTest::newRow("after a quote") << "gül" << "\"Gül\" dedi" << true << true;
        // The "in" after an apostrophe does not count as the start of a word.
        QTest::newRow("suffix after an apostrophe") << "in" << "Ahmet'in atı" << false << true;
        // "gül" does not occur in "Bülbül öter" at all, so both settings miss.
        QTest::newRow("end of a word") << "gül" << "Bülbül öter" << false << false;
        QTest::newRow("the end of a rhyme word") << "bül" << "Dalda bülbül" << true << true;
    }
    void requiredWordBeginsAWord() {
        QFETCH(QString, kelime);
        QFETCH(QString, dize);
        QFETCH(bool, kelimeBaşında);
        QFETCH(bool, içinde);
        DizeDizini tek;
        // A one-line table. On a hit the first row is that line. On a miss no line is added, so
        // the first row is the stanza's empty row.
        tek.hazırla(std::vector<QString>{dize});
        // Every case runs twice, with the box cleared and then set.
        for (bool kelimeİçinde : {false, true}) {
            Yazıcı t(tek);
            YazDeğerleri d;
            d.bölüm[0] = QStringLiteral("1");
            d.kıtaKipi[0] = kKıtaAçık;
            d.kelimeler[0][0] = kelime;
            seçenekAta(d, kKelimeİçindeKutusu, kelimeİçinde);
            QString metin;
            t.y.ŞiirOluştur(d, metin);
            const bool bulundu = satırMetinleri(t.y).first() == dize;
            QCOMPARE(bulundu, kelimeİçinde ? içinde : kelimeBaşında);
        }
    }

    void rhymeReferenceOrWordUnderDefaults() {
        for (quint64 tohum = 1; tohum <= 8; ++tohum) {
            Yazıcı t(dizin, tohum);
            YazDeğerleri d;
            d.kıtaKipi[0] = kKıtaAçık;
            d.uyak[0][0] = QStringLiteral("1");
            d.kelimeler[0][1] = QStringLiteral("gül");
            QString metin;
            t.y.ŞiirOluştur(d, metin);
            const QStringList s = satırMetinleri(t.y);
            QVERIFY2(içerir(s[1], s[0].right(3)) || içerir(s[1], QStringLiteral("gül")), qPrintable(s.join('|')));
        }
    }

    void rhymeLengthZeroWithEmptyWordGivesEmptyLine() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.kıtaKipi[0] = kKıtaAçık;
        d.sonUyak = QStringLiteral("0");
        d.uyak[0][0] = QStringLiteral("1");
        d.kelimeler[0][2] = QStringLiteral("gül");
        d.uyak[0][1] = QStringLiteral("1");
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        const QStringList s = satırMetinleri(t.y);
        QCOMPARE(s.size(), 5);
        QCOMPARE(s[1], QString());                       // ending "" and no word: refused query
        QVERIFY(içerir(s[2], QStringLiteral("gül")));    // ending "" and a word: the word alone
        QCOMPARE(t.y.UyakSonları[0][1], QString());
    }

    // No line holds "zzz". Unlike the refused query above, which leaves an empty row, this search
    // adds no row at all.
    void wordWithoutHitsAddsNoLine() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.kıtaKipi[0] = kKıtaAçık;
        d.kelimeler[0][1] = QStringLiteral("zzz");
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        QCOMPARE(satırMetinleri(t.y).size(), 4);   // 3 lines and the gap
        // The line found nothing: its stored ending is the one before it.
        QCOMPARE(t.y.UyakSonları[0][1], t.y.UyakSonları[0][0]);
    }

    // Three lines hold the word "gül" and one the letters "ay": lines 4 and
    // 5 find none left, and the letter search stops when its line is taken.
    void linesSixOnComeFromTheLetterSearch() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.bölüm[0] = QStringLiteral("7");
        d.kıtaKipi[0] = kKıtaAçık;
        // The word applies to every line that takes a word. Only three lines of the table hold
        // "gül".
        for (auto& w : d.kelimeler[0]) w = QStringLiteral("gül");
        d.harfAra = QStringLiteral("ay");
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        const QStringList s = satırMetinleri(t.y);
        QCOMPARE(s.size(), 5);
        for (int i = 0; i < 3; ++i) QVERIFY(içerir(s[i], QStringLiteral("gül")));
        QCOMPARE(s[3], QStringLiteral("Gece ay ışığında"));
        // The five rows, including the empty row, are all different, so no line repeats.
        QCOMPARE(QSet<QString>(s.begin(), s.end()).size(), 5);
    }

    void letterSearchWithoutHitsEndsTheStanza() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.harfAra = QStringLiteral("qqq");
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        QCOMPARE(satırMetinleri(t.y), (QStringList{QString(), QString()}));
        QCOMPARE(metin, QStringLiteral("\n\n"));
    }

    // Seed 42 twice must give identical text. Seed 43, with the same clock and settings, must give
    // different text.
    void sameSeedAndClockSamePoems() {
        Yazıcı a(dizin, 42), b(dizin, 42), c(dizin, 43);
        YazDeğerleri d;
        // Three stanzas of five lines each, and four poems.
        d.bölüm = {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("4")};
        QString x, y, z;
        a.y.ŞiirOluştur(d, x);
        b.y.ŞiirOluştur(d, y);
        c.y.ŞiirOluştur(d, z);
        QCOMPARE(x, y);
        QVERIFY(x != z);
    }

    // sınır is the listing limit and kip is the order, "-" for the first hits and "<>" for random
    // picks. An empty limit, 0 or a limit above the 8 hits lists all of them. A limit of 5 lists
    // five rows and then one extra row.
    void searchListing_data() {
        QTest::addColumn<QString>("sınır");
        QTest::addColumn<QString>("kip");
        QTest::addColumn<int>("dizeler");
        QTest::addColumn<bool>("sayıSatırı");
        QTest::newRow("no limit") << "" << "-" << 8 << false;
        QTest::newRow("limit 0") << "0" << "-" << 8 << false;
        QTest::newRow("limit above hits") << "20" << "-" << 8 << false;
        QTest::newRow("first 5") << "5" << "-" << 5 << true;
        QTest::newRow("5 at random") << "5" << "<>" << 5 << true;
    }
    void searchListing() {
        QFETCH(QString, sınır);
        QFETCH(QString, kip);
        QFETCH(int, dizeler);
        QFETCH(bool, sayıSatırı);
        Yazıcı t(dizin);
        YazDeğerleri d;
        // " ar " with its spaces occurs in no line, so 8 hits show that the padding is dropped
        // before matching.
        d.aramaMetni = QStringLiteral("  ar ");   // 8 lines hold "ar" ("Rüzgâr" does not)
        d.aramaSınırı = sınır;
        d.rastgeleKip = kip;
        t.y.DizeAra(d);
        const auto& s = t.y.satırlar();
        QCOMPARE(int(s.size()), dizeler + (sayıSatırı ? 1 : 0));
        for (int i = 0; i < dizeler; ++i) {
            QVERIFY(içerir(s[size_t(i)].dize, QStringLiteral("ar")));
            // sıra numbers the rows from 1 in listing order, in random mode too.
            QCOMPARE(s[size_t(i)].sıra, QString::number(i + 1));
        }
        // Listing the first hits starts from table order, so row 0 is the table's first line.
        if (kip == QLatin1String("-") && dizeler == 5) QCOMPARE(s[0].dize, kDizeler[0]);
        // The extra row equals ListeSatırı{sınır, {}}: the limit text in its first field and
        // nothing in the other.
        if (sayıSatırı) QCOMPARE(s.back(), (ListeSatırı{sınır, {}}));
    }

    // The first search fills the listing, so the empty listing afterwards shows that a later
    // search clears it.
    void searchListingWithoutTextOrHits() {
        Yazıcı t(dizin);
        YazDeğerleri d;
        d.aramaMetni = QStringLiteral("ar");
        t.y.DizeAra(d);
        QVERIFY(!t.y.satırlar().empty());
        d.aramaMetni = QStringLiteral("zzz");
        t.y.DizeAra(d);
        QVERIFY(t.y.satırlar().empty());
        // DizeBulundu reports that the search with no hits found nothing.
        QVERIFY(!t.y.DizeBulundu);
        d.aramaMetni.clear();
        t.y.DizeAra(d);
        QVERIFY(t.y.satırlar().empty());
    }

    // A table built from no lines at all.
    void emptyTableGivesEmptyLines() {
        DizeDizini boş;
        boş.hazırla(std::vector<QString>{});
        Yazıcı t(boş);
        YazDeğerleri d;
        d.kıtaKipi[0] = kKıtaAçık;
        d.kelimeler[0][0] = QStringLiteral("gül");
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        // Line 1 is a word search (nothing added); lines 2–4 letter searches.
        QCOMPARE(satırMetinleri(t.y), (QStringList{QString(), QString(), QString(), QString()}));
    }

    // Every line of a stanza keeps its count, whichever search picks it: the
    // letter search and its continuation (stanzas 1 and 3), and the word
    // and rhyme searches of mode "+" (stanza 2).
    void syllableCountPerStanza_data() {
        // Eight seeds, so the count is checked across different picks.
        QTest::addColumn<quint64>("tohum");
        for (quint64 s : {1, 2, 3, 4, 5, 6, 7, 8}) QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    // Stanzas 1 to 3 must hold lines of 8, 7 and 6 syllables, in two poems.
    void syllableCountPerStanza() {
        QFETCH(quint64, tohum);
        DizeDizini heceli;
        heceli.hazırla(kHeceliDizeler);
        Yazıcı t(heceli, tohum);
        YazDeğerleri d;
        d.bölüm = {QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("2")};
        // One syllable count per stanza, in the same order as bölüm.
        d.hece = {8, 7, 6};
        d.kıtaKipi[1] = kKıtaAçık;
        d.kelimeler[1][0] = QStringLiteral("gül");
        d.uyak[1][0] = QStringLiteral("1");
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        QCOMPARE(t.y.şiirler().size(), size_t(2));
        for (const YazılanŞiir& ş : t.y.şiirler()) {
            QCOMPARE(ş.kıtalar.size(), size_t(3));
            const std::array<int, 3> hece{8, 7, 6};
            for (size_t k = 0; k < 3; ++k) {
                QVERIFY(!ş.kıtalar[k].empty());
                // Every line, whichever search chose it, must have its stanza's count.
                for (const QString& dize : ş.kıtalar[k]) QCOMPARE(velnora::texttools::heceSayısı(dize), hece[k]);
            }
            // Stanza 2's first line comes from the word search. This check is a case-insensitive
            // contains, not a fold.
            QVERIFY(ş.kıtalar[1][0].contains(QStringLiteral("gül"), Qt::CaseInsensitive));
        }
    }

    // A count no line has: a letter search gives one empty line and the
    // stanza ends; a word search adds nothing.
    void syllableCountNoLineHas_data() {
        // Rows of the listing as syllable counts, with -1 marking an empty row. A stanza in
        // kKıtaKapalı mode gives one empty line and then its empty row. In kKıtaAçık mode the
        // three word searches add nothing, leaving only the empty row.
        QTest::addColumn<QString>("kip");
        QTest::addColumn<QList<int>>("heceler");   // per row of the listing; -1: the empty line
        QTest::newRow("letter search") << kKıtaKapalı << QList<int>{-1, -1};
        QTest::newRow("word search") << kKıtaAçık << QList<int>{-1};
    }
    void syllableCountNoLineHas() {
        QFETCH(QString, kip);
        QFETCH(QList<int>, heceler);
        DizeDizini heceli;
        heceli.hazırla(kHeceliDizeler);
        Yazıcı t(heceli);
        YazDeğerleri d;
        d.bölüm[0] = QStringLiteral("3");
        // No line of the table reaches 30 syllables.
        d.hece[0] = 30;
        d.kıtaKipi[0] = kip;
        d.kelimeler[0] = {QStringLiteral("gül"), QStringLiteral("yol"), QStringLiteral("x")};
        QString metin;
        t.y.ŞiirOluştur(d, metin);
        QList<int> bulunan;
        for (const QString& s : satırMetinleri(t.y)) bulunan << (s.isEmpty() ? -1 : velnora::texttools::heceSayısı(s));
        QCOMPARE(bulunan, heceler);
    }

    // Each entry i ≥ 0 sets box i, and a negative entry clears box -i-1. For example, -6 clears
    // box 5, -4 clears box 3 and -2 clears box 1. The result string shows boxes 0 to 5 after all
    // the clicks.
    void optionBoxRules_data() {
        QTest::addColumn<QList<int>>("tıklamalar");   // box i toggled; -i-1: box i cleared
        QTest::addColumn<QString>("sonuç");          // boxes 0…5 as 0/1
        QTest::newRow("5 clears 1-4") << QList<int>{1, 5} << "000001";
        // Setting box 5 clears box 3, and clearing box 5 sets box 3 again.
        QTest::newRow("clearing 5 sets 3") << QList<int>{5, -6} << "000100";
        QTest::newRow("clearing 3 alone sets it again") << QList<int>{-4} << "000100";
        QTest::newRow("2 clears 3-5, keeps 1") << QList<int>{1, 2} << "011000";
        QTest::newRow("clearing 1 clears 2, 3 back") << QList<int>{1, 2, -2} << "000100";
        // Box 0 is untouched by the rules shown, so it stays set while box 4 clears box 1.
        QTest::newRow("4 clears 1") << QList<int>{0, 1, 4} << "100010";
    }
    void optionBoxRules() {
        QFETCH(QList<int>, tıklamalar);
        QFETCH(QString, sonuç);
        YazDeğerleri d;
        // Decodes one entry: -4 becomes seçenekAta(d, 3, false).
        for (int t : tıklamalar) seçenekAta(d, t >= 0 ? t : -t - 1, t >= 0);
        QVERIFY(!d.kelimeİçinde);   // box 7 stands apart from the match position
        QString durum;
        for (bool b : d.seçenekler) durum += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(durum, sonuç);
    }
};

// Builds a main that runs every private slot of TestComposer without a GUI application.
QTEST_GUILESS_MAIN(TestComposer)
#include "tst_composer.moc"
