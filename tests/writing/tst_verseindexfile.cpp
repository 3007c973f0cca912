// SPDX-License-Identifier: GPL-3.0-or-later
// The verse index kept on disk beside the verse file: compositions made from
// it are exactly those of the index built in memory from the table, and it
// is rebuilt whenever the table changed behind it.

#include "common/TestHome.h"
#include "db/Database.h"
#include "library/Generator.h"
#include "search/ConditionBuilder.h"
#include "writing/Composer.h"
#include "writing/VerseBuild.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace velnora;
using namespace velnora::writing;

namespace {

// A small generated verse table: a few thousand lines, some repeated in
// other letter cases (DISTINCT keeps the first spelling), and a NULL row.
void tabloyuDoldur() {
    QVERIFY(YazVeriTabanıOluştur());
    QVERIFY(YazVeriTabanıAç());
    library::ŞiirÜretici üretici(40, 11);
    DizeEkleyici e(yazBağlantısı());
    for (int i = 0; i < 250; ++i) {
        for (const QString& s : kutuSatırları(üretici.sonraki().Şiir1)) {
            const QString t = s.trimmed();
            if (!dizeAlınır(t)) continue;
            QVERIFY(e.ekle(t));
            if (i % 7 == 0) QVERIFY(e.ekle(t.toUpper()));
        }
    }
    QVERIFY(e.bitir());
    QVERIFY(yazBağlantısı().exec(QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES (NULL)")));
}

// What a writer with this seed composes in two starts (its state carries
// over from one start to the next, as in the window).
QString yaz(DizeDizini& dizin, const YazDeğerleri& başlangıç, quint64 tohum) {
    Rastgele r(tohum);
    ŞiirYazıcı y(dizin, r);
    y.saatAyarla([tohum] { return int(tohum % 60); });
    QString metin;
    for (int i = 0; i < 2; ++i) {
        YazDeğerleri d = başlangıç;
        y.ŞiirOluştur(d, metin);
        metin += QStringLiteral("|");
        for (const YazılanŞiir& ş : y.şiirler())
            for (const auto& kıta : ş.kıtalar) metin += QString::number(kıta.size()) + QLatin1Char(',');
    }
    return metin;
}

YazDeğerleri değerler(const QString& satırlar, const QString& kip, const QString& şiir = QStringLiteral("1")) {
    YazDeğerleri d;
    const QStringList s = satırlar.split(QLatin1Char(','));
    const QStringList k = kip.split(QLatin1Char(','));
    for (int i = 0; i < 3; ++i) {
        d.bölüm[size_t(i)] = s[i];
        d.kıtaKipi[size_t(i)] = k[i];
    }
    d.bölüm[3] = şiir;
    return d;
}

void kelimeler(YazDeğerleri& d, int kıta, const QString& w, const QString& uyak) {
    const QStringList ws = w.split(QLatin1Char('|'));
    const QStringList us = uyak.split(QLatin1Char(','));
    for (int i = 0; i < 5; ++i) d.kelimeler[size_t(kıta)][size_t(i)] = ws.value(i);
    for (int i = 0; i < 4; ++i) d.uyak[size_t(kıta)][size_t(i)] = us.value(i, QStringLiteral("0"));
}

constexpr int kTohumlar = 30;

// Every line of the index, in its order, with its syllable count.
QStringList satırlar(const DizeDizini& d) {
    QStringList out;
    for (int i = 0; i < d.dizeSayısı(); ++i) out << d.dize(i) + QLatin1Char('/') + QString::number(d.hece(i));
    return out;
}

// An edit by another program, through a connection of its own.
void başkaProgramla(const QString& sql) {
    db::Database başka;
    QVERIFY(başka.open(shell::yazVeriTabanıYolu()));
    for (const QString& komut : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) QVERIFY2(başka.exec(komut), qPrintable(komut));
}

}  // namespace

class TestVerseIndexFile : public QObject {
    Q_OBJECT

    test::TestHome home;

    // The index file no longer fits: the start reads the table, serves its
    // lines as they are now and leaves a file that fits them.
    void dosyaReddedilipYenilenir() {
        DizeDizini d, tablodan;
        QVERIFY(!d.yükle(yazDizinYolu(), yazDamgası(yazBağlantısı())));
        QVERIFY(dizeleriHazırla(yazBağlantısı(), d));
        QVERIFY(tablodan.hazırla(yazBağlantısı()));
        QCOMPARE(satırlar(d), satırlar(tablodan));
        QVERIFY(d.yükle(yazDizinYolu(), yazDamgası(yazBağlantısı())));
        QCOMPARE(satırlar(d), satırlar(tablodan));
    }

private Q_SLOTS:
    void initTestCase() {
        tabloyuDoldur();
        DizeDizini d;
        QVERIFY(dizeleriHazırla(yazBağlantısı(), d));   // writes the file
    }
    void cleanupTestCase() { YazVeriTabanıKapat(); }

    void compositionsEqualTheInMemoryEngine_data() {
        QTest::addColumn<YazDeğerleri>("d");
        QTest::addColumn<QByteArray>("önceki");
        QTest::newRow("letters only") << değerler(QStringLiteral("4,4,4"), QStringLiteral("-,-,-"))
                                  << QByteArray("300492b2bbe523ccbb2f95fbbc0d1894cf279b2b");
        YazDeğerleri w = değerler(QStringLiteral("4,4,4"), QStringLiteral("+,+,+"));
        for (int k = 0; k < 3; ++k) kelimeler(w, k, QStringLiteral("gül|sabah|yol|deniz|gece"), QStringLiteral("1,1,2,3"));
        QTest::newRow("words and rhymes") << w
                                  << QByteArray("6f5f590e23e400cf43d4f10d5a5d6eaf08f86ec9");
        YazDeğerleri r = w;
        r.sonUyak = QStringLiteral("1");
        r.seçenekler = {false, true, false, false, false, true};
        QTest::newRow("rhyme at the end, length 1, all words") << r
                                  << QByteArray("25cefe3bc2fcaa45a74898401a0da5b28d07eb48");
        r.sonUyak = QStringLiteral("5");
        r.seçenekler = {true, false, true, false, false, false};
        QTest::newRow("whole line, length 5") << r
                                  << QByteArray("16249b6b9a53e38170cd4301300677bbc2e1e5d3");
        YazDeğerleri s = değerler(QStringLiteral("7,2,9"), QStringLiteral("+,-,+"), QStringLiteral("3"));
        kelimeler(s, 0, QStringLiteral("aşk||ben|sen"), QStringLiteral("0,1,0,2"));
        kelimeler(s, 2, QStringLiteral("yok böyle|kara"), QStringLiteral("1,0,2,2"));
        s.seçenekler = {false, false, false, false, true, false};
        QTest::newRow("stanza shapes, several poems, starts with") << s
                                  << QByteArray("8e8e57e544cf5ac5c8dd3eab64146dd224450a98");
        YazDeğerleri h = w;
        h.hece = {8, 0, 11};
        QTest::newRow("syllables") << h
                                  << QByteArray("0915bd8438ae6c5148342e55af48f232327665d1");
        YazDeğerleri l = değerler(QStringLiteral("6,1,0"), QStringLiteral("-,-,-"), QStringLiteral("2"));
        l.harfAra = QStringLiteral("ğ şı ü'");
        l.hece = {0, 7, 0};
        QTest::newRow("rare letters") << l
                                  << QByteArray("4d28f9d22922d3bf1c925cba0d0802433094a2a7");
        YazDeğerleri n = değerler(QStringLiteral("3,3,3"), QStringLiteral("+,+,+"));
        for (int k = 0; k < 3; ++k) kelimeler(n, k, QStringLiteral("qqqx|%|_a_"), QStringLiteral("1,9,1,0"));
        QTest::newRow("no hits, wildcards, bad references") << n
                                  << QByteArray("12a4be6f3d094ea0ae2da58739018c0aaae31795");
    }
    // Besides the two engines agreeing, the answers are those the engine
    // gave before the index file existed (digests recorded from it), except
    // where a poem no longer takes a line twice (letters only, words and
    // rhymes, rhyme at the end, stanza shapes, syllables) and where a rhyme
    // ending or line end no longer counts punctuation (the same but letters
    // only).
    void compositionsEqualTheInMemoryEngine() {
        QFETCH(YazDeğerleri, d);
        QFETCH(QByteArray, önceki);
        DizeDizini bellekte, eşlenen;
        QVERIFY(bellekte.hazırla(yazBağlantısı()));
        QVERIFY(eşlenen.yükle(yazDizinYolu(), yazDamgası(yazBağlantısı())));
        QCryptographicHash özet(QCryptographicHash::Sha1);
        for (quint64 t = 1; t <= kTohumlar; ++t) {
            const QString a = yaz(bellekte, d, t);
            QCOMPARE(yaz(eşlenen, d, t), a);
            özet.addData(a.toUtf8());
        }
        QCOMPARE(özet.result().toHex(), önceki);
    }

    // Whatever changed the table, by whichever program, the next start reads it again.
    void changedTableIsReadAgain_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("insert") << QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES ('yepyeni bir dize')");
        QTest::newRow("update") << QStringLiteral("UPDATE tblYaz SET YazDize = 'değişen dize' WHERE rowid = 5");
        QTest::newRow("delete in the middle") << QStringLiteral("DELETE FROM tblYaz WHERE rowid = 7");
        QTest::newRow("trigger dropped, then an edit")
            << QStringLiteral("DROP TRIGGER trYazDeğişti; UPDATE tblYaz SET YazDize = 'sessiz değişiklik' WHERE rowid = 9");
        QTest::newRow("table made anew")
            << QStringLiteral("CREATE TABLE yedek AS SELECT YazDize FROM tblYaz; DROP TABLE tblYaz; "
                              "CREATE TABLE tblYaz (YazDize TEXT); INSERT INTO tblYaz SELECT upper(YazDize) FROM yedek; "
                              "DROP TABLE yedek");
        QTest::newRow("stamp row removed") << QStringLiteral("DELETE FROM tblYazDamga");
    }
    void changedTableIsReadAgain() {
        QFETCH(QString, sql);
        başkaProgramla(sql);
        dosyaReddedilipYenilenir();
    }

    // A damaged index file is never trusted: it is rebuilt.
    void damagedFileIsRebuilt_data() {
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<QByteArray>("çöp");
        QTest::newRow("empty") << qint64(0) << QByteArray();
        QTest::newRow("cut short") << qint64(50000) << QByteArray();
        QTest::newRow("longer") << qint64(-1) << QByteArray("fazla");
        QTest::newRow("garbage") << qint64(0) << QByteArray(4096, 'x');
    }
    void damagedFileIsRebuilt() {
        QFETCH(qint64, boyut);
        QFETCH(QByteArray, çöp);
        {
            QFile f(yazDizinYolu());
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (boyut >= 0) QVERIFY(f.resize(boyut));
            QVERIFY(f.seek(f.size()));
            f.write(çöp);
        }
        dosyaReddedilipYenilenir();
    }

    // A rebuild takes seconds on a large table: it lets its caller's pulse
    // run (a window keeps its events going there), and still builds the same.
    void rebuildPulses() {
        QVERIFY(QFile::remove(yazDizinYolu()));
        DizeDizini d, tablodan;
        int nabızlar = 0;
        QVERIFY(dizeleriHazırla(yazBağlantısı(), d, [&] { ++nabızlar; }));
        QVERIFY(nabızlar > 0);
        QVERIFY(tablodan.hazırla(yazBağlantısı()));
        QCOMPARE(satırlar(d), satırlar(tablodan));
        QVERIFY(QFile::exists(yazDizinYolu()));
    }

    // Damage the opening checks cannot see (the index is a cache, read only
    // where a query looks) may change answers, but a search never reads
    // outside the file nor names a line that is not there.
    void damageInsideTheFileStaysInside() {
        DizeDizini temiz;
        QVERIFY(dizeleriHazırla(yazBağlantısı(), temiz));
        temiz.temizle();
        QFile f(yazDizinYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray özgün = f.readAll();
        f.close();
        const QByteArray damga = yazDamgası(yazBağlantısı());
        QRandomGenerator r(77);
        const QString kalıplar[] = {QStringLiteral("a"), QStringLiteral("gü"), QStringLiteral("sabah"),
                                    QStringLiteral("%ar"), QStringLiteral("de_iz"), QStringLiteral("yol gece")};
        int yüklenen = 0;
        for (int deneme = 0; deneme < 60; ++deneme) {
            QByteArray bozuk = özgün;
            const qsizetype yer = qsizetype(r.bounded(quint64(bozuk.size() - 256)));
            for (int i = 0; i < 256; ++i) bozuk[yer + i] = char(r.bounded(256));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bozuk), bozuk.size());
            f.close();
            DizeDizini d;
            if (!d.yükle(yazDizinYolu(), damga)) continue;
            ++yüklenen;
            for (const QString& k : kalıplar)
                d.ara(search::YazDizeKoşulu2(k)).herBiri([&](int id) { QVERIFY(id >= 0 && id < d.dizeSayısı()); });
        }
        QVERIFY(yüklenen > 30);   // most damage lies where only queries look
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(özgün), özgün.size());
    }
};

QTEST_GUILESS_MAIN(TestVerseIndexFile)
#include "tst_verseindexfile.moc"
