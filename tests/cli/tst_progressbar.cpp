// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's progress reporter: when it shows anything (terminal or
// not, --quiet, --progress), what its lines say, and how often, on a clock
// driven by hand.

#include "cli/ProgressBar.h"

#include <QtTest>

using namespace velnora;
using cli::İlerlemeKipi;
using cli::İlerlemeÇubuğu;

Q_DECLARE_METATYPE(velnora::cli::İlerlemeKipi)

namespace {

shell::İlerlemeAdımı adım(qint64 yapılan, qint64 toplam, const QString& iş = QStringLiteral("İçe aktarılıyor"),
                          shell::Birim birim = shell::Birim::Şiir) {
    shell::İlerlemeAdımı a;
    a.iş = iş;
    a.yapılan = yapılan;
    a.toplam = toplam;
    a.birim = birim;
    return a;
}

// A reporter writing into a string, at the time the test sets.
struct Düzenek {
    QString yazılan;
    QTextStream akış{&yazılan};
    qint64 saat = 0;
    İlerlemeÇubuğu çubuk;

    Düzenek(İlerlemeKipi kip, bool uçbirim, int genişlik = 80)
        : çubuk(akış, kip, uçbirim, genişlik, [this] { return saat; }) {}

    // Steps of 10 of 200 poems, one each 100 ms, then the end.
    void yirmiAdım() {
        const shell::İlerlemeBildirimi b = çubuk.bildirim();
        for (int i = 1; i <= 20 && b; ++i, saat += 100) b(adım(i * 10, 200));
        çubuk.bitir();
    }
    // What a terminal would show: each line as last redrawn.
    QStringList ekran() const {
        QStringList satırlar;
        for (const QString& s : yazılan.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QString son = s.split(QLatin1Char('\r')).last();
            son.remove(QStringLiteral("\x1b[K"));
            satırlar << son;
        }
        return satırlar;
    }
};

}  // namespace

class TestProgressBar : public QObject {
    Q_OBJECT

private slots:
    // Off a terminal nothing, unless lines are asked for; --quiet silences
    // even a terminal. The work gets no callback when nothing is shown.
    void whenAnythingIsShown_data() {
        QTest::addColumn<İlerlemeKipi>("kip");
        QTest::addColumn<bool>("uçbirim");
        QTest::addColumn<QString>("biçim");
        QTest::newRow("terminal") << İlerlemeKipi::Kendiliğinden << true << QStringLiteral("bar");
        QTest::newRow("pipe") << İlerlemeKipi::Kendiliğinden << false << QString();
        QTest::newRow("quiet on a terminal") << İlerlemeKipi::Kapalı << true << QString();
        QTest::newRow("quiet, pipe") << İlerlemeKipi::Kapalı << false << QString();
        QTest::newRow("--progress, pipe") << İlerlemeKipi::Satırlar << false << QStringLiteral("lines");
        QTest::newRow("--progress on a terminal") << İlerlemeKipi::Satırlar << true << QStringLiteral("lines");
    }
    void whenAnythingIsShown() {
        QFETCH(İlerlemeKipi, kip);
        QFETCH(bool, uçbirim);
        QFETCH(QString, biçim);
        Düzenek d(kip, uçbirim);
        QCOMPARE(bool(d.çubuk.bildirim()), !biçim.isEmpty());
        d.yirmiAdım();
        if (biçim.isEmpty()) {
            QCOMPARE(d.yazılan, QString());
        } else if (biçim == QLatin1String("lines")) {
            QVERIFY2(!d.yazılan.contains(QLatin1Char('\r')), qPrintable(d.yazılan));
            QVERIFY2(d.yazılan.startsWith(QStringLiteral("ilerleme: ")), qPrintable(d.yazılan));
        } else {
            QVERIFY2(d.yazılan.contains(QLatin1Char('\r')), qPrintable(d.yazılan));
            QVERIFY2(d.yazılan.endsWith(QLatin1Char('\n')), qPrintable(d.yazılan));
        }
    }

    // Lines for a script: the first at once, then at most twice a second,
    // and the last count whatever the time.
    void linesAreThrottledAndEndOnTheLastCount() {
        Düzenek d(İlerlemeKipi::Satırlar, false);
        d.yirmiAdım();
        QCOMPARE(d.ekran(), (QStringList{"ilerleme: 10/200 şiir", "ilerleme: 60/200 şiir", "ilerleme: 110/200 şiir",
                                         "ilerleme: 160/200 şiir", "ilerleme: 200/200 şiir"}));
    }

    // A reckoned total is marked; an unknown one left out; a stage without
    // a measure is named once.
    void linesShowWhatIsKnown() {
        Düzenek d(İlerlemeKipi::Satırlar, false);
        const shell::İlerlemeBildirimi b = d.çubuk.bildirim();
        shell::İlerlemeAdımı tahmin = adım(41200, 99800, QStringLiteral("Dizeler alınıyor"), shell::Birim::Dize);
        tahmin.tahmini = true;
        b(tahmin);
        b(adım(7, 0, QStringLiteral("Biyografiler aktarılıyor"), shell::Birim::Biyografi));
        b(adım(1, 0, QStringLiteral("YazYaz.mdb denetleniyor"), shell::Birim::Adım));
        d.saat += 1000;
        b(adım(2, 0, QStringLiteral("YazYaz.mdb denetleniyor"), shell::Birim::Adım));
        d.çubuk.bitir();
        QCOMPARE(d.ekran(), (QStringList{"ilerleme: 41200/~99800 dize", "ilerleme: 7 biyografi",
                                         "ilerleme: YazYaz.mdb denetleniyor"}));
    }

    // The bar: count, rate and time left while it runs; its last state with
    // the time taken at the end, on a line of its own.
    void barShowsRateAndTimeLeft() {
        Düzenek d(İlerlemeKipi::Kendiliğinden, true);
        const shell::İlerlemeBildirimi b = d.çubuk.bildirim();
        b(adım(1000, 200000));
        d.saat = 1000;
        b(adım(100000, 200000));
        QStringList ekran = d.ekran();
        QCOMPARE(ekran.size(), 1);
        QVERIFY2(ekran[0].startsWith(QStringLiteral("İçe aktarılıyor  [")), qPrintable(ekran[0]));
        QVERIFY2(ekran[0].endsWith(QStringLiteral("]  100.000 / 200.000 şiir  100.000/sn  kalan 1 sn")), qPrintable(ekran[0]));
        const QString çubuk = ekran[0].section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
        QCOMPARE(çubuk.count(QLatin1Char('#')), çubuk.count(QLatin1Char('.')));   // half way
        QVERIFY(!d.yazılan.endsWith(QLatin1Char('\n')));

        d.saat = 2000;
        b(adım(200000, 200000));
        d.çubuk.bitir();
        QVERIFY(d.yazılan.endsWith(QStringLiteral("\x1b[K\n")));
        ekran = d.ekran();
        QCOMPARE(ekran.size(), 1);
        QVERIFY2(ekran[0].endsWith(QStringLiteral("]  200.000 / 200.000 şiir  100.000/sn  2 sn")), qPrintable(ekran[0]));
        QVERIFY(!ekran[0].contains(QLatin1Char('.') + QString(QLatin1Char('.'))));   // the bar is full
    }

    // Work over within half a second draws nothing; a new stage (or the
    // same work again from the start) begins a new line.
    void barSkipsQuickWorkAndBreaksLinesBetweenStages() {
        Düzenek d(İlerlemeKipi::Kendiliğinden, true);
        const shell::İlerlemeBildirimi b = d.çubuk.bildirim();
        b(adım(10, 20));
        d.saat = 400;
        b(adım(20, 20));
        d.çubuk.bitir();
        QCOMPARE(d.yazılan, QString());

        for (const QString& iş : {QStringLiteral("Şiirler yazılıyor"), QStringLiteral("Dizeler alınıyor")}) {
            b(adım(1, 10, iş));
            d.saat += 600;
            b(adım(5, 10, iş));
        }
        b(adım(1, 10, QStringLiteral("Dizeler alınıyor")));
        d.saat += 600;
        b(adım(2, 10, QStringLiteral("Dizeler alınıyor")));
        d.çubuk.bitir();
        const QStringList ekran = d.ekran();
        QCOMPARE(ekran.size(), 3);
        QVERIFY(ekran[0].startsWith(QStringLiteral("Şiirler yazılıyor  [")));
        QVERIFY(ekran[1].startsWith(QStringLiteral("Dizeler alınıyor  [")));
        QVERIFY(ekran[1].contains(QStringLiteral(" 5 / 10 şiir")));
        QVERIFY(ekran[2].contains(QStringLiteral(" 2 / 10 şiir")));
    }

    // A line that would wrap would break the redraw: it is kept to the
    // terminal's width.
    void barFitsANarrowTerminal() {
        Düzenek d(İlerlemeKipi::Kendiliğinden, true, 40);
        const shell::İlerlemeBildirimi b = d.çubuk.bildirim();
        b(adım(1, 1000000));
        d.saat = 1000;
        b(adım(500000, 1000000));
        d.çubuk.bitir();
        for (const QString& s : d.ekran()) QVERIFY2(s.size() <= 39, qPrintable(s));
    }

    void turkishNumbersAndTimes_data() {
        QTest::addColumn<qint64>("sayı");
        QTest::addColumn<QString>("yazı");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1.000";
        QTest::newRow("1401624") << qint64(1401624) << "1.401.624";
        QTest::newRow("negative") << qint64(-12345) << "-12.345";
    }
    void turkishNumbersAndTimes() {
        QFETCH(qint64, sayı);
        QFETCH(QString, yazı);
        QCOMPARE(cli::sayıYazısı(sayı), yazı);
    }

    void timeTexts() {
        QCOMPARE(cli::süreYazısı(5), QStringLiteral("5 sn"));
        QCOMPARE(cli::süreYazısı(125), QStringLiteral("2 dk 05 sn"));
        QCOMPARE(cli::süreYazısı(3780), QStringLiteral("1 sa 03 dk"));
    }
};

QTEST_GUILESS_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
