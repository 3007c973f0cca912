// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the verse-line file: which lines the fast and the slow build take,
// the intermediate poem file, the search selection, appending and replacing.

#include "common/CipherSample.h"
#include "common/TestHome.h"
#include "library/PoemDatabase.h"
#include "search/ConditionBuilder.h"
#include "shell/DataPaths.h"
#include "writing/VerseBuild.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"

#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace velnora;
using namespace velnora::writing;

namespace {

QStringList tablodakiDizeler() {
    QStringList out;
    if (!YazVeriTabanıAç()) return out;
    db::Query q = yazBağlantısı().query(QStringLiteral("SELECT YazDize FROM tblYaz"));
    while (q.next()) out << q.text(0);
    YazVeriTabanıKapat();
    return out;
}

// Well-formed cipher text.
const QString kŞifreli = velnora::test::kÖrnekŞifreli;

// Walks a fixed list of poets and poems as the main window's lists would.
class SahteListeler : public ŞiirGezgini {
public:
    std::vector<std::vector<std::optional<QString>>> şairler;
    int seçili = 0;
    int şairSayısı() override { return int(şairler.size()); }
    void şairGöster(int p) override { seçili = p; }
    int şiirSayısı() override { return int(şairler[size_t(seçili)].size()); }
    std::optional<QString> şiirGöster(int i) override { return şairler[size_t(seçili)][size_t(i)]; }
};

}  // namespace

class TestVerseBuild : public QObject {
    Q_OBJECT

    test::TestHome home;
    library::ŞiirVeriTabanı şiirler;

    void şiirEkle(const QString& şair, const QString& ad, const QString& metin) {
        library::Şiir ş;
        ş.ŞairinAdı = şair;
        ş.ŞiirinAdı = ad;
        ş.Şiir1 = metin;
        QVERIFY(şiirler.ekle(ş) > 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(shell::VeriKlasörleriniHazırla());
        QVERIFY(şiirler.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        // Poet "Zeki" first in the table but last by name: the fast build orders by poet.
        şiirEkle(QStringLiteral("Zeki"), QStringLiteral("Son"), QStringLiteral("son şiirin dizesi"));
        şiirEkle(QStringLiteral("Ahmet"), QStringLiteral("Uzunlar"),
                 QStringLiteral("ab\r\nabc\r\n   \r\n  baştan boşluklu  \r\n") + QString(100, u'x') + QStringLiteral("\r\n") +
                     QString(101, u'y') + QStringLiteral("\r\n") + QString(49, u'k') + QLatin1Char(',') +
                     QString(49, u'k') + QStringLiteral("\r\n") + QString(48, u'v') + QLatin1Char(',') + QString(49, u'v'));
        şiirEkle(QStringLiteral("Ahmet"), QStringLiteral("Şifreli"), kŞifreli);
        şiirEkle(QStringLiteral("Ahmet"), QStringLiteral("Düz"), QStringLiteral("gül dalında <e\nİkinci \"tırnaklı\" dize"));
    }

    void cleanup() { YazVeriTabanıKapat(); }

    void fastBuildTakesLinesOfThreeToHundredCharacters() {
        const YapımSonucu s = YazVeriTabanıHızlıOluştur(şiirler.db(), {});
        QVERIFY(s.başarılı);
        const QStringList beklenen{
            QStringLiteral("abc"),
            QStringLiteral("baştan boşluklu"),
            QString(100, u'x'),
            QString(49, u'k') + QLatin1Char(',') + QString(49, u'k'),   // 99 with its comma
            QString(48, u'v') + QLatin1Char(',') + QString(49, u'v'),   // 98 with its comma
            QStringLiteral("gül dalında <e"),                          // plain text ending in "<e"
            QStringLiteral("İkinci \"tırnaklı\" dize"),
            QStringLiteral("son şiirin dizesi"),
        };
        // Poems by poet name, each poem's lines in order (the two "Ahmet"
        // poems in the engine's order).
        QStringList dizeler = tablodakiDizeler();
        QCOMPARE(s.dizeSayısı, qint64(beklenen.size()));
        QCOMPARE(dizeler.size(), beklenen.size());
        QCOMPARE(dizeler.last(), beklenen.last());
        dizeler.sort();
        QStringList sıralı = beklenen;
        sıralı.sort();
        QCOMPARE(dizeler, sıralı);

        // The intermediate file holds every poem in plain text: it is gone.
        QVERIFY(!QFile::exists(shell::şiirlerDosyasıYolu()));
    }

    // A watched build tells its three stages in order, each ending on its
    // real count, the whole bar reaching its end; and it builds what an
    // unwatched one does.
    void watchedBuildReportsItsStagesAndBuildsTheSame() {
        QVERIFY(YazVeriTabanıHızlıOluştur(şiirler.db(), {}).başarılı);
        QStringList önce = tablodakiDizeler();
        std::vector<shell::İlerlemeAdımı> adımlar;
        const YapımSonucu s =
            YazVeriTabanıHızlıOluştur(şiirler.db(), {}, [&](const shell::İlerlemeAdımı& a) { adımlar.push_back(a); });
        QVERIFY(s.başarılı);
        QStringList sonra = tablodakiDizeler();
        önce.sort();
        sonra.sort();
        QCOMPARE(sonra, önce);

        QVERIFY(!adımlar.empty());
        int binde = 0, aşama = 0;
        std::vector<shell::İlerlemeAdımı> sonlar;
        for (const shell::İlerlemeAdımı& a : adımlar) {
            QCOMPARE(a.aşamaSayısı, 3);
            QVERIFY(a.aşama >= aşama && a.binde() >= binde);
            aşama = a.aşama;
            binde = a.binde();
            if (a.son) sonlar.push_back(a);
        }
        QCOMPARE(binde, 1000);
        QCOMPARE(int(sonlar.size()), 3);
        QCOMPARE(sonlar[0].birim, shell::Birim::Şiir);
        QCOMPARE(sonlar[0].yapılan, qint64(4));   // every poem of the library
        QCOMPARE(sonlar[0].toplam, qint64(4));
        QCOMPARE(sonlar[1].birim, shell::Birim::Dize);
        QCOMPARE(sonlar[1].yapılan, s.dizeSayısı);   // the lines kept, not a reckoning
        QCOMPARE(sonlar[1].toplam, s.dizeSayısı);
        QVERIFY(!sonlar[1].tahmini);
    }

    void fastBuildFromASearchReplacesTheTable() {
        QVERIFY(YazVeriTabanıHızlıOluştur(şiirler.db(), {}).başarılı);
        const auto koşul = search::AramaKoşulu(QStringLiteral("ŞairinAdı"), QStringLiteral("zek"),
                                               search::kVarsayılanSeçenekler);
        const YapımSonucu s = YazVeriTabanıHızlıOluştur(şiirler.db(), {false, koşul.sql(), koşul.params()});
        QCOMPARE(s.dizeSayısı, 1);
        QCOMPARE(tablodakiDizeler(), QStringList{QStringLiteral("son şiirin dizesi")});
    }

    // A selection of no poem, or one that cannot run, replaces nothing.
    void fastBuildOfNoPoemIsRefused_data() {
        QTest::addColumn<QString>("sütun");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("grup");
        QTest::newRow("şair yok") << QStringLiteral("ŞairinAdı") << QStringLiteral("kimse") << false;
        // A group search without a searchable character has no condition.
        QTest::newRow("koşulsuz grup") << QStringLiteral("Şiir1") << QStringLiteral("+ -") << true;
    }
    void fastBuildOfNoPoemIsRefused() {
        QFETCH(QString, sütun);
        QFETCH(QString, metin);
        QFETCH(bool, grup);
        QVERIFY(YazVeriTabanıHızlıOluştur(şiirler.db(), {}).başarılı);
        const QStringList önce = tablodakiDizeler();
        const auto koşul = search::SeçiliAramaKoşulu(sütun, metin, search::kVarsayılanSeçenekler, grup);
        const YapımSonucu s = YazVeriTabanıHızlıOluştur(şiirler.db(), {false, koşul.sql(), koşul.params()});
        QVERIFY(!s.başarılı);
        QVERIFY(s.seçimBoş);
        QCOMPARE(s.hata, QStringLiteral("Koşula uyan şiir yok; dize veritabanı değiştirilmedi."));
        QCOMPARE(tablodakiDizeler(), önce);
        QVERIFY(!QFile::exists(shell::şiirlerDosyasıYolu()));
    }

    void slowBuildAppendsOnNoAndReplacesOnYes() {
        SahteListeler l;
        l.şairler = {{QStringLiteral("bir\n  iki dize  \nab"), std::nullopt},
                     {QString(49, u'k') + QLatin1Char(',') + QString(50, u'k') + QStringLiteral("\n") + QString(101, u'y')}};
        const QStringList birKez{QStringLiteral("bir"), QStringLiteral("iki dize"),
                                 QString(49, u'k') + QLatin1Char(',') + QString(50, u'k')};
        YapımSonucu s = ŞiirleriYavaşYaz(true, l);
        QVERIFY(s.başarılı);
        QCOMPARE(tablodakiDizeler(), birKez);
        s = ŞiirleriYavaşYaz(false, l);
        QCOMPARE(s.dizeSayısı, 6);
        QCOMPARE(tablodakiDizeler(), birKez + birKez);
        QVERIFY(!yazBağlantısı().isOpen());
        QCOMPARE(ŞiirleriYavaşYaz(true, l).dizeSayısı, 3);
    }

    // A build that fails half-way (here a file size limit, as a full disk)
    // says so and leaves the old verse file as it was, with nothing beside it.
    void failedBuildKeepsTheOldFile() {
        SahteListeler küçük;
        küçük.şairler = {{QStringLiteral("eski dize\nbir dize daha")}};
        QVERIFY(ŞiirleriYavaşYaz(true, küçük).başarılı);
        SahteListeler büyük;
        büyük.şairler = {{QStringLiteral("uzun bir dize %1 ılık rüzgâr esiyor bahçede\n").repeated(20000)}};
        signal(SIGXFSZ, SIG_IGN);
        rlimit önce{};
        getrlimit(RLIMIT_FSIZE, &önce);
        rlimit sınır = önce;
        sınır.rlim_cur = 256 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &sınır), 0);
        const YapımSonucu s = ŞiirleriYavaşYaz(true, büyük);
        setrlimit(RLIMIT_FSIZE, &önce);
        QVERIFY(!s.başarılı);
        QVERIFY(s.hata.startsWith(QStringLiteral("Dizeler şiir yazma veritabanına yazılamadı")));
        QCOMPARE(tablodakiDizeler(), (QStringList{QStringLiteral("eski dize"), QStringLiteral("bir dize daha")}));
        QVERIFY(!QFile::exists(shell::yazVeriTabanıYolu() + QStringLiteral(".yeni")));
    }

    // A fast build whose intermediate file cannot be written whole (a file
    // size limit, as a full disk) leaves no part of it behind.
    void failedFastBuildRemovesItsIntermediateFile() {
        library::ŞiirVeriTabanı büyük(home.filePath(QStringLiteral("büyük.mdb")));
        QVERIFY(büyük.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        library::Şiir ş;
        ş.ŞairinAdı = QStringLiteral("Uzun");
        ş.ŞiirinAdı = QStringLiteral("Uzun");
        ş.Şiir1 = QStringLiteral("ılık rüzgâr esiyor bahçede\r\n").repeated(20000);
        QVERIFY(büyük.ekle(ş) > 0);
        signal(SIGXFSZ, SIG_IGN);
        rlimit önce{};
        getrlimit(RLIMIT_FSIZE, &önce);
        rlimit sınır = önce;
        sınır.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &sınır), 0);
        const YapımSonucu s = YazVeriTabanıHızlıOluştur(büyük.db(), {});
        setrlimit(RLIMIT_FSIZE, &önce);
        QVERIFY(!s.başarılı);
        QCOMPARE(s.hata, QStringLiteral("Şiirler dosyası (Şiirler.txt) yazılamadı (dosya boyu sınırı aşıldı)."));
        QVERIFY(!QFile::exists(shell::şiirlerDosyasıYolu()));
    }

    // The lines of poems gone leave the verse file, except those a plain
    // poem of the library still has; when too many went to be listed, every
    // line no plain poem has goes.
    void linesOfPoemsGoneLeaveTheVerseFile_data() {
        QTest::addColumn<QStringList>("metinler");
        QTest::addColumn<bool>("tümü");
        QTest::addColumn<QStringList>("kalan");
        const QStringList hepsi{QStringLiteral("gizli bir dize"), QStringLiteral("son şiirin dizesi"),
                                QStringLiteral("başka eski dize")};
        QTest::newRow("bir şiir") << QStringList{QStringLiteral("gizli bir dize\r\nson şiirin dizesi")} << false
                                  << QStringList{hepsi[1], hepsi[2]};
        QTest::newRow("şifreli metin") << QStringList{kŞifreli} << false << hepsi;
        QTest::newRow("sayılamayacak kadar") << QStringList() << true << QStringList{hepsi[1]};
    }
    void linesOfPoemsGoneLeaveTheVerseFile() {
        QFETCH(QStringList, metinler);
        QFETCH(bool, tümü);
        QFETCH(QStringList, kalan);
        SahteListeler l;
        l.şairler = {{QStringLiteral("gizli bir dize\nson şiirin dizesi\nbaşka eski dize")}};
        QVERIFY(ŞiirleriYavaşYaz(true, l).başarılı);
        QVERIFY(QFile::exists(yazDizinYolu()));
        library::KalkanMetinler giden;
        for (const QString& m : metinler) giden.ekle(m);
        giden.tümü = tümü;
        QVERIFY(kalkanŞiirlerinDizeleriniSil(şiirler.db(), giden));
        QCOMPARE(tablodakiDizeler(), kalan);
        QCOMPARE(QFile::exists(yazDizinYolu()), kalan.size() == 3);
    }

    // A verse file built before broken lines were left out may hold one: it
    // goes with its poem all the same.
    void brokenLineOfAnOlderBuildGoesWithItsPoem() {
        SahteListeler l;
        l.şairler = {{QStringLiteral("kalan dize")}};
        QVERIFY(ŞiirleriYavaşYaz(true, l).başarılı);
        QVERIFY(YazVeriTabanıAç());
        {
            DizeEkleyici e(yazBağlantısı());
            QVERIFY(e.ekle(QStringLiteral("ayn....................")));
            QVERIFY(e.bitir());
        }
        YazVeriTabanıKapat();
        library::KalkanMetinler giden;
        giden.ekle(QStringLiteral("gizli\r\nayn...................."));
        QVERIFY(kalkanŞiirlerinDizeleriniSil(şiirler.db(), giden));
        QCOMPARE(tablodakiDizeler(), QStringList{QStringLiteral("kalan dize")});
    }

    // Lines cut off or filled out with dots, and lines without a letter, are
    // no verse lines; an ellipsis or two of a real line stays.
    void brokenLinesAreNoVerseLines_data() {
        QTest::addColumn<QString>("satır");
        QTest::addColumn<bool>("dize");
        QTest::newRow("cut off") << "ayn...................." << false;
        QTest::newRow("dots only") << "......................" << false;
        QTest::newRow("spaced dots") << ". . . . . ." << false;
        QTest::newRow("dashes") << "-----" << false;
        QTest::newRow("a number") << "1923" << false;
        QTest::newRow("ellipsis characters") << "bekledim……" << false;
        QTest::newRow("an ellipsis") << "Bekledim..." << true;
        QTest::newRow("two pauses") << "Gel... gel....." << true;
        QTest::newRow("ellipsis character") << "Sen gittin…" << true;
        QTest::newRow("plain") << "Yar gelmez oldu" << true;
    }
    void brokenLinesAreNoVerseLines() {
        QFETCH(QString, satır);
        QFETCH(bool, dize);
        const QString metin = QStringLiteral("Dağlar dumanlı\n  ") + satır + QStringLiteral("  \nson dize");
        const QStringList beklenen = dize ? QStringList{QStringLiteral("Dağlar dumanlı"), satır, QStringLiteral("son dize")}
                                          : QStringList{QStringLiteral("Dağlar dumanlı"), QStringLiteral("son dize")};
        QCOMPARE(şiirDizeleri(metin), beklenen);
    }

    void fastBuildSkipsBrokenLines() {
        şiirEkle(QStringLiteral("Bozuk"), QStringLiteral("Kırık"),
                 QStringLiteral("sağlam dize\r\nayn....................\r\n...................."));
        const YapımSonucu s = YazVeriTabanıHızlıOluştur(şiirler.db(), {false, QStringLiteral("ŞairinAdı = ?"), {QStringLiteral("Bozuk")}});
        QVERIFY(s.başarılı);
        QCOMPARE(tablodakiDizeler(), QStringList{QStringLiteral("sağlam dize")});
    }

    void boxLinesSplitAtEveryLineEnd() {
        QCOMPARE(kutuSatırları(QStringLiteral("a\r\nb\nc\rd\u2029e")),
                 (QStringList{"a", "b", "c", "d", "e"}));
    }
};

QTEST_GUILESS_MAIN(TestVerseBuild)
#include "tst_versebuild.moc"
