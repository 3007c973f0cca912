// SPDX-License-Identifier: GPL-3.0-or-later
// What the measure and the rhyme scheme read of a poem as published: the
// headings, dates, notes and dedications printed with it are no verse
// lines, and decomposed letters are the letters they make.

#include "texttools/Metre.h"
#include "texttools/Syllables.h"

#include <QTest>

using namespace velnora::texttools;

namespace {

const char* const kMani =
    "Dağ başında kar durur\n"
    "Yaylalarda su vurur\n"
    "Gönlüm sende kaldı yar\n"
    "Sevdam içte kor olur\n";

}  // namespace

class TestVerseLines : public QObject {
    Q_OBJECT

private slots:
    void verseOrNot_data() {
        QTest::addColumn<QString>("satır");
        QTest::addColumn<bool>("dize");
        auto row = [](const char* satır, bool dize) { QTest::newRow(satır) << QString::fromUtf8(satır) << dize; };
        // Headings.
        row("I", false);
        row("II", false);
        row("-I-", false);
        row("  IV.  ", false);
        row("— XII —", false);
        // Dates, with or without a place.
        row("1923", false);
        row("12 Mart 1923", false);
        row("Ankara, 1938", false);
        row("İstanbul, 12 Eylül 1955", false);
        row("12.03.1923", false);
        // Footnotes and dedications.
        row("(1) İlk baskılarda…", false);
        row("(1) İlk baskılarda bu dize başkadır.", false);
        row("[2] Şairin notu", false);
        row("* Yazıldığı yer bilinmiyor", false);
        row("-Kahraman Ordumuza-", false);
        row("— Annemin hatırasına —", false);
        // Lines without letters end a stanza as before.
        row("", false);
        row("***", false);
        // Verse, also where it looks like one of the above in part.
        row("Dağ başında kar durur", true);
        row("- Ne dedin? diye sordu", true);
        row("1923'te kurduk bu yurdu", true);
        row("Mart geldi, kış gitti", true);
        row("O", true);
        row("İki gözüm (sevdiğim) bekler", true);
        row("Ey", true);
    }
    void verseOrNot() {
        QFETCH(QString, satır);
        QFETCH(bool, dize);
        QCOMPARE(dizeMi(satır), dize);
        // The syllable view's form of a line tells the same.
        QCOMPARE(dizeMi(HeceleMetin(satır)), dize);
    }

    // A heading, a dedication, a date and a footnote round a mani leave its
    // measure and scheme as they are: they are neither counted nor rhymed.
    void nonVerseLinesLeftOut() {
        const QString yalın = QString::fromUtf8(kMani);
        const QString basılı = QStringLiteral("-Kahraman Ordumuza-\nI\n") + yalın +
                               QStringLiteral("Ankara, 1938\n\n(1) İlk baskılarda bu dize başkadır.\n");
        const ÖlçüVeUyak beklenen = ölçüVeUyak(yalın);
        QCOMPARE(ölçüYazısı(beklenen.ölçü), QStringLiteral("7'li hece ölçüsü (4+3)"));
        QCOMPARE(beklenen.uyakDüzeni, QStringLiteral("aaxa"));
        const ÖlçüVeUyak ö = ölçüVeUyak(basılı);
        QCOMPARE(ö.ölçü, beklenen.ölçü);
        QCOMPARE(ö.uyakDüzeni, beklenen.uyakDüzeni);
        // A heading between two stanzas parts them (the third lines now
        // rhyme with each other).
        QCOMPARE(uyakDüzeni(QStringLiteral("I\n") + yalın + QStringLiteral("II\n") + yalın),
                 QStringLiteral("aaba aaba"));
    }

    // Decomposed letters: the same counts, measure and scheme as composed
    // ones (a combining mark would otherwise part a word, moving its
    // caesura and its rhyme).
    void decomposedTextMeasuresAsComposed() {
        // No word ends after the third or fourth syllable: no caesura.
        const QString bileşik = QStringLiteral(
            "Büyüklüğümüzden gel\nKüçüklüğümüzden bil\nBüyüklüğümüzden gör\nKüçüklüğümüzden dil\n");
        const QString ayrışık = bileşik.normalized(QString::NormalizationForm_D);
        QVERIFY(ayrışık.size() > bileşik.size());
        const ÖlçüVeUyak beklenen = ölçüVeUyak(bileşik);
        QCOMPARE(ölçüVeUyakYazısı(beklenen), QStringLiteral("7'li hece ölçüsü · xaxa"));
        const ÖlçüVeUyak ö = ölçüVeUyak(ayrışık);
        QCOMPARE(ö.ölçü, beklenen.ölçü);
        QCOMPARE(ö.uyakDüzeni, beklenen.uyakDüzeni);
        QCOMPARE(satırHeceleri(ayrışık), satırHeceleri(bileşik));
    }

    // Accented vowels of names and loanwords count as syllables; the
    // counts of Turkish words stay as they were.
    void accentedVowelsCount_data() {
        QTest::addColumn<QString>("dize");
        QTest::addColumn<int>("hece");
        QTest::newRow("René") << QStringLiteral("René") << 2;
        QTest::newRow("Noël") << QStringLiteral("Noël") << 2;
        QTest::newRow("Händel") << QStringLiteral("Händel") << 2;
        QTest::newRow("taxi") << QStringLiteral("taxi") << 2;
        QTest::newRow("Ahmet'in") << QStringLiteral("Ahmet'in") << 3;
        QTest::newRow("Hayâlimden") << QStringLiteral("Hayâlimden") << 4;
    }
    void accentedVowelsCount() {
        QFETCH(QString, dize);
        QFETCH(int, hece);
        QCOMPARE(heceSayısı(dize), hece);
        // The syllable view cuts as many syllables as the measure counts.
        QCOMPARE(HeceleMetin(dize).count(u'-') + 1, hece);
    }
};

QTEST_GUILESS_MAIN(TestVerseLines)
#include "tst_verselines.moc"
