// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory verse index must answer exactly what the engine answers for
// "SELECT DISTINCT YazDize COLLATE TRNOCASE FROM tblYaz WHERE <condition>", rows and order.

#include "common/TestHome.h"
#include "search/ConditionBuilder.h"
#include "texttools/Metre.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndex.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velnora;
using search::Condition;
using search::Joiner;
using search::Term;
using search::Test;

namespace {

// A small alphabet, so that random patterns hit often: both Turkish i's in
// both cases, circumflexed and wildcard characters, an apostrophe, blanks;
// now and then a Cyrillic letter (other case pairs) or one of 200 CJK
// characters (more letters than the index numbers one by one).
const QString kHarfler = QStringLiteral("aAâbIıİiğĞşlrüÜ%_' ");

QString rastgeleMetin(QRandomGenerator& r, int enAz, int enÇok) {
    QString s;
    const int n = int(r.bounded(enAz, enÇok + 1));
    for (int i = 0; i < n; ++i) {
        const int seç = int(r.bounded(20));
        if (seç == 0) s += QChar(char16_t(0x0410 + r.bounded(64)));
        else if (seç == 1) s += QChar(char16_t(0x4E00 + r.bounded(200)));
        else s += kHarfler[int(r.bounded(int(kHarfler.size())))];
    }
    return s;
}

QStringList motorunCevabı(db::Database& db, const Condition& k) {
    QStringList out;
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT YazDize COLLATE TRNOCASE FROM tblYaz WHERE ") + k.sql(), k.params());
    while (q.next()) out << q.text(0);
    return out;
}

QStringList dizininCevabı(writing::DizeDizini& d, const Condition& k) {
    QStringList out;
    d.ara(k).herBiri([&](int id) { out << d.dize(id); });
    return out;
}

}  // namespace

class TestVerseIndex : public QObject {
    Q_OBJECT

    test::TestHome home;

    // Fills tblYaz with the lines (and a NULL row) and prepares the index.
    void doldur(const QStringList& satırlar, writing::DizeDizini& dizin) {
        QVERIFY(writing::YazVeriTabanıOluştur());
        QVERIFY(writing::YazVeriTabanıAç());
        {
            writing::DizeEkleyici e(writing::yazBağlantısı());
            for (const QString& s : satırlar) QVERIFY(e.ekle(s));
            QVERIFY(e.bitir());
        }
        QVERIFY(writing::yazBağlantısı().exec(QStringLiteral("INSERT INTO tblYaz (YazDize) VALUES (NULL)")));
        QVERIFY(dizin.hazırla(writing::yazBağlantısı()));
    }

private slots:
    void cleanup() { writing::YazVeriTabanıKapat(); }

    void distinctKeepsFirstSpellingInEngineOrder() {
        writing::DizeDizini d;
        doldur({QStringLiteral("Irmak boyu"), QStringLiteral("ırmak BOYU"), QStringLiteral("irmak boyu"),
                QStringLiteral("Hayâl gibi"), QStringLiteral("hayal gibi"), QStringLiteral("IRMAK BOYU")},
               d);
        QCOMPARE(d.dizeSayısı(), 4);
        const Condition hepsi = search::YazDizeKoşulu2(QStringLiteral("a"));
        const QStringList beklenen{QStringLiteral("Irmak boyu"), QStringLiteral("irmak boyu"),
                                   QStringLiteral("Hayâl gibi"), QStringLiteral("hayal gibi")};
        QCOMPARE(dizininCevabı(d, hepsi), beklenen);
        QCOMPARE(motorunCevabı(writing::yazBağlantısı(), hepsi), beklenen);
    }

    void randomConditionsEqualTheEngine() {
        QRandomGenerator r(20240611);
        QStringList satırlar;
        for (int i = 0; i < 3000; ++i) {
            // Every tenth line repeats an earlier one in another letter case.
            if (i % 10 == 9) satırlar << satırlar[int(r.bounded(int(satırlar.size())))].toUpper();
            else satırlar << rastgeleMetin(r, 1, 14);
        }
        writing::DizeDizini d;
        doldur(satırlar, d);

        int boşOlmayan = 0;
        for (int deneme = 0; deneme < 1500; ++deneme) {
            Condition k;
            const int tür = int(r.bounded(3));
            if (tür == 0) {
                search::AramaSeçenekleri s{};
                for (bool& b : s) b = r.bounded(2);
                k = search::YazDizeKoşulu(rastgeleMetin(r, 0, 8), s);
            } else if (tür == 1) {
                k = search::YazDizeKoşulu2(rastgeleMetin(r, 0, 8));
            } else {
                // Any flat sequence of the three tests, with both joiners.
                QList<Term> terimler;
                const int n = int(r.bounded(1, 5));
                for (int i = 0; i < n; ++i) {
                    Term t;
                    t.joiner = i == 0 ? Joiner::None : (r.bounded(2) ? Joiner::And : Joiner::Or);
                    t.test = Test(r.bounded(3));
                    t.pattern = t.test == Test::Equal ? satırlar[int(r.bounded(int(satırlar.size())))].toLower()
                                                      : rastgeleMetin(r, 0, 6);
                    terimler << t;
                }
                k = Condition(QStringLiteral("YazDize"), terimler, Condition::Style::Spaced);
            }
            const QStringList beklenen = motorunCevabı(writing::yazBağlantısı(), k);
            if (!beklenen.isEmpty()) ++boşOlmayan;
            QCOMPARE(dizininCevabı(d, k), beklenen);
            // Asked again, the cached answer is the same.
            QCOMPARE(d.ara(k).sayı(), int(beklenen.size()));
        }
        // The comparison means something only when many answers are not empty.
        QVERIFY(boşOlmayan > 500);
    }

    // Kept to a syllable count, the answer is the engine's answer without
    // the lines of other counts, in the engine's order, counted as the text
    // tools count (â, î, û and capitals included, apostrophes not).
    void syllableCountFiltersTheEngineAnswer() {
        const QStringList kelimeler{"gül", "ÂŞIK", "hayâl", "Ankara'da", "IRMAK", "bir", "İstanbul", "kuş",
                                    "psst", "deniz", "yâr", "ümîd", "ağlar"};
        QRandomGenerator r(5);
        QStringList satırlar;
        for (int i = 0; i < 2000; ++i) {
            QStringList s;
            for (int j = int(r.bounded(1, 6)); j > 0; --j) s << kelimeler[int(r.bounded(int(kelimeler.size())))];
            satırlar << s.join(QLatin1Char(' '));
        }
        writing::DizeDizini d;
        doldur(satırlar, d);
        const Condition koşullar[] = {search::YazDizeKoşulu2(QStringLiteral("a")),
                                      search::YazDizeKoşulu2(QStringLiteral("gül ş")),
                                      search::YazDizeKoşulu(QStringLiteral("deniz"), search::kVarsayılanSeçenekler)};
        for (const Condition& k : koşullar) {
            for (int hece = 1; hece <= 12; ++hece) {
                QStringList beklenen;
                for (const QString& s : motorunCevabı(writing::yazBağlantısı(), k))
                    if (texttools::heceSayısı(s) == hece) beklenen << s;
                QStringList bulunan;
                const writing::DizeSonucu sonuç = d.ara(k, hece);
                sonuç.herBiri([&](int id) { bulunan << d.dize(id); });
                QCOMPARE(bulunan, beklenen);
                QCOMPARE(sonuç.sayı(), int(beklenen.size()));
                if (!beklenen.isEmpty()) QCOMPARE(d.dize(sonuç.kimlik(sonuç.sayı() - 1)), beklenen.last());
            }
            // Past any line's count: nothing; 0: the whole answer.
            QCOMPARE(d.ara(k, 1000).sayı(), 0);
            QCOMPARE(d.ara(k, 0).sayı(), int(motorunCevabı(writing::yazBağlantısı(), k).size()));
        }
    }

    void rowsByRankFollowTheEngineOrder() {
        writing::DizeDizini d;
        QStringList satırlar;
        for (int i = 0; i < 700; ++i) satırlar << QStringLiteral("dize %1 gül").arg(i);
        doldur(satırlar, d);
        const writing::DizeSonucu s = d.ara(search::YazDizeKoşulu2(QStringLiteral("1")));
        const QStringList motor = motorunCevabı(writing::yazBağlantısı(), search::YazDizeKoşulu2(QStringLiteral("1")));
        QCOMPARE(s.sayı(), int(motor.size()));
        for (int i = 0; i < s.sayı(); ++i) QCOMPARE(d.dize(s.kimlik(i)), motor[i]);
        QCOMPARE(s.kimlik(s.sayı()), -1);
    }

    void conditionWithoutTermsFindsNothing() {
        writing::DizeDizini d;
        doldur({QStringLiteral("gül dalı")}, d);
        QCOMPARE(d.ara(search::YazDizeKoşulu(QString(), search::kVarsayılanSeçenekler)).sayı(), 0);
    }
};

QTEST_GUILESS_MAIN(TestVerseIndex)
#include "tst_verseindex.moc"
