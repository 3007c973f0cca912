// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SpellChecker.h"

#include <QTemporaryDir>
#include <QTest>

using velnora::library::YazımDenetçisi;

class TestSpellChecker : public QObject {
    Q_OBJECT

private slots:
    void words_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("kelimeler");
        QTest::newRow("punctuation and breaks") << "Gül, bülbül!\n\tDAL" << QStringList{"Gül", "bülbül", "DAL"};
        // Apostrophes between letters stay in the word, straight or curly; quotes at a word's edge
        // are dropped.
        QTest::newRow("apostrophe inside") << "Ankara'da ’gece’ Ali’nin" << QStringList{"Ankara'da", "gece", "Ali’nin"};
        QTest::newRow("trailing apostrophe") << "dost' ve" << QStringList{"dost", "ve"};
        // A token containing a digit is skipped whole, including any suffix after it.
        QTest::newRow("digits skipped") << "3 kedi 2023'te x1" << QStringList{"kedi"};
        QTest::newRow("circumflex letters") << "hayâl kâinat" << QStringList{"hayâl", "kâinat"};
        QTest::newRow("nothing") << " -- ... " << QStringList{};
    }
    void words() {
        QFETCH(QString, metin);
        QFETCH(QStringList, kelimeler);
        QStringList got;
        // kelimeler returns spans as a start index and a length into the text, so cutting them out
        // yields the words themselves.
        for (const auto& k : YazımDenetçisi::kelimeler(metin)) got << metin.mid(k.başlangıç, k.uzunluk);
        QCOMPARE(got, kelimeler);
    }

    void marksMisspeltTurkishWords() {
        // Skips instead of failing when no Turkish dictionary is installed.
        if (!YazımDenetçisi::sözlükVar()) QSKIP("the Turkish dictionary is not installed");
        // paylaşılan gives a shared checker, or null when there is no dictionary.
        YazımDenetçisi* d = YazımDenetçisi::paylaşılan();
        QVERIFY(d);
        const QString metin = QStringLiteral("Kıtaplar ağaç gibi, yüreğim İstanbul'da agac.");
        QStringList yanlış;
        for (const auto& k : d->yanlışlar(metin)) yanlış << metin.mid(k.başlangıç, k.uzunluk);
        // Only the misspelt words are marked; the apostrophe form İstanbul'da passes.
        QCOMPARE(yanlış, (QStringList{QStringLiteral("Kıtaplar"), QStringLiteral("agac")}));
        QVERIFY(d->öneriler(QStringLiteral("kıtaplar")).contains(QStringLiteral("kitaplar")));
        // yoksay makes the checker accept the word from then on.
        d->yoksay(QStringLiteral("agac"));
        QVERIFY(d->doğruMu(QStringLiteral("agac")));
    }

    void missingDictionaryGivesNoChecker() {
        const QString önceki = YazımDenetçisi::sözlükKlasörü();
        QTemporaryDir boş;
        // Pointing the dictionary folder at an empty temporary folder makes both the check and the
        // shared checker report no dictionary. The previous folder is restored afterwards so other
        // tests are unaffected.
        YazımDenetçisi::sözlükKlasörünüAyarla(boş.path());
        QVERIFY(!YazımDenetçisi::sözlükVar());
        QVERIFY(!YazımDenetçisi::paylaşılan());
        YazımDenetçisi::sözlükKlasörünüAyarla(önceki);
    }
};

QTEST_GUILESS_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
