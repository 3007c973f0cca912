// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Generator.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace velnora::library;

class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    // The same seed must give identical CSV text and a different seed different text. The CSV
    // tests rely on this when they regenerate a poem to look it up.
    void sameSeedSameLibrary() {
        auto metin = [](quint64 tohum) {
            QString s;
            QTextStream çıktı(&s);
            csvÜret(çıktı, 30, 4, tohum);
            return s;
        };
        QCOMPARE(metin(5), metin(5));
        QVERIFY(metin(5) != metin(6));
    }

    void poemsLookLikePoems() {
        const std::vector<Şiir> şiirler = şiirlerÜret(200, 12, 1);
        QSet<QString> şairler;
        int kafiyeli = 0;
        for (const Şiir& ş : şiirler) {
            QVERIFY(ş.gerekliAlanlarDolu());
            şairler << ş.ŞairinAdı;
            // Stanzas are split at blank lines. Each must have exactly four lines, and each line
            // must have between 3 and 8 space-separated words.
            const QStringList kıtalar = ş.Şiir1.split(QStringLiteral("\n\n"));
            QVERIFY(kıtalar.size() >= 2);
            for (const QString& kıta : kıtalar) {
                const QStringList dizeler = kıta.split(QLatin1Char('\n'));
                QCOMPARE(dizeler.size(), 4);
                for (const QString& dize : dizeler) {
                    const qsizetype kelime = dize.split(QLatin1Char(' ')).size();
                    QVERIFY2(kelime >= 3 && kelime <= 8, qPrintable(dize));
                }
                auto son = [](QString d) { return d.remove(QLatin1Char(',')).right(2); };
                kafiyeli += son(dizeler[1]) == son(dizeler[3]);
            }
        }
        QCOMPARE(şairler.size(), 12);
        QVERIFY(kafiyeli > 50);
        // The optional fields are sometimes filled, sometimes not.
        auto dolu = [&](QString Şiir::*alan) {
            return std::count_if(şiirler.begin(), şiirler.end(), [&](const Şiir& ş) { return !(ş.*alan).isEmpty(); });
        };
        for (auto alan : {&Şiir::ŞiirGrup, &Şiir::ŞiirTür, &Şiir::ŞiirKitap, &Şiir::Şiir2})
            QVERIFY(dolu(alan) > 0 && dolu(alan) < 200);
    }

    void poetNamesAreDistinct() {
        // Each index from 0 to 9999 must give its own name, checked by the size of the set.
        ŞiirÜretici üretici(10000, 0);
        QSet<QString> adlar;
        for (int i = 0; i < 10000; ++i) adlar << üretici.şairAdı(i);
        QCOMPARE(adlar.size(), 10000);
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
