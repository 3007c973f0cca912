// SPDX-License-Identifier: GPL-3.0-or-later
// velnora-cli metre, search --metre and compose --syllables on a small
// library of poems in known measures.

#include "common/TestHome.h"
#include "library/PoemDatabase.h"
#include "texttools/Metre.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace velnora;

// Builds a small library of known measures through the poem database, then runs velnora-cli as a
// child process on it. It checks metre output in plain text and JSON, search filtered by --metre,
// compose kept to a syllable count, and the refusal of bad arguments. çalıştır starts the binary
// with --home set to the test home, writes the input to standard input, closes it and waits up to
// a minute. It returns only the exit code and standard output. initTestCase must run before the
// search and compose slots: it inserts eight poems, numbered from 1 in the order listed, and runs
// build-verses.
class TestCliMetre : public QObject {
    Q_OBJECT

    test::TestHome home;

    // Standard error is never read, so a refusal test here can only check the code and that
    // standard output is empty.
    struct Sonuç {
        int kod;
        QString çıktı;
    };
    Sonuç çalıştır(const QStringList& args, const QString& girdi = {}) {
        QProcess p;
        // --home comes before the command's own arguments, so every run works on the same test
        // library.
        p.start(QStringLiteral(VELNORA_CLI), QStringList{QStringLiteral("--home"), home.path()} + args);
        p.write(girdi.toUtf8());
        // Closing the write channel gives the tool end of input. A command that reads standard
        // input would otherwise wait until the timeout.
        p.closeWriteChannel();
        // A run that does not finish within 60 s yields code -1 and no output, which fails any
        // later comparison.
        if (!p.waitForFinished(60000)) return {-1, {}};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }

private slots:
    void initTestCase() {
        // The data folders are prepared before the database opens. Only the Başarısız outcome of
        // the open counts as failure.
        shell::VeriKlasörleriniHazırla();
        library::ŞiirVeriTabanı vt;
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        // poet, title, text; numbered 1… in this order.
        const char* const şiirler[][3] = {
            {"Aşık Deniz", "Gurbet",
             "Sabah yeli eser dağın başından\r\nIrmaklar akar da bu gönül yanar\r\n"
             "Turnalar geçer hep göl kıyısından\r\nHasretin közüyle yürekler kanar"},
            {"Aşık Deniz", "Mani", "Dağ başında kar durur\r\nYaylalarda su vurur\r\nGönlüm sende kaldı yar\r\nSevdam içte kor olur"},
            {"Çağan", "Dağlar", "Bir haber gelmedi yârin elinden\r\nKara bulut çöktü gurbet ilinden"},
            {"Cemile", "Yol", "Bahçemizde güller açtı\r\nGidiyorum gündüz gece\r\nYine yollara düştüm ben"},
            {"cemile", "Bahçe", "Irmaklar akar durmadan\r\nGönlüm seni arar durur\r\nUzun ince bir yoldayım"},
            {"Bora", "Şehir", "Bu şehirde\r\nher sabah aynı kuş konuyor pencereme\r\nsonra unutuyorum"},
            // In aruz: Mef'ûlü Mefâîlü Mefâîlü Feûlün in lines of 14, and
            // Feilâtün Feilâtün Feilâtün Feilün in lines of 15 and 14.
            {"Ziya Paşa", "Terkîb-i Bend",
             "Âyînesi iştir kişinin lâfa bakılmaz\r\nŞahsın görünür rütbe-i aklı eserinde\r\n\r\n"
             "Erbâb-ı kemâli çekemez nâkıs olanlar\r\nRencîde olur dîde-i huffâş ziyâdan"},
            {"Mehmet Akif", "İstiklâl Marşı",
             "Korkma, sönmez bu şafaklarda yüzen al sancak;\r\nSönmeden yurdumun üstünde tüten en son ocak."},
        };
        // Each row becomes one poem with poet, title and text, and ekle must return a positive
        // value for every row.
        for (const auto& [şair, ad, metin] : şiirler) {
            library::Şiir ş;
            ş.ŞairinAdı = QString::fromUtf8(şair);
            ş.ŞiirinAdı = QString::fromUtf8(ad);
            ş.Şiir1 = QString::fromUtf8(metin);
            QVERIFY(vt.ekle(ş) > 0);
        }
        // build-verses runs after all the inserts, so the search and compose slots see every line.
        QCOMPARE(çalıştır({"build-verses"}).kod, 0);
    }

    void metrePrintsCountsMeasureAndScheme() {
        // Two stanzas of two 7-syllable lines, split by a blank line. The output puts each line's
        // count and a tab before it and keeps the blank line. The measure is 4+3. The scheme has a
        // space per stanza break: "durur/vurur" gives aa, and in the next stanza "yar" stands
        // alone (x) while "olur" rhymes with the first pair (a), so the result is "aa xa".
        const Sonuç s = çalıştır({"metre"}, QStringLiteral("Dağ başında kar durur\r\nYaylalarda su vurur\r\n\r\n"
                                                           "Gönlüm sende kaldı yar\r\nSevdam içte kor olur\r\n"));
        QCOMPARE(s.kod, 0);
        QCOMPARE(s.çıktı, QStringLiteral("7\tDağ başında kar durur\n7\tYaylalarda su vurur\n\n"
                                          "7\tGönlüm sende kaldı yar\n7\tSevdam içte kor olur\n\n"
                                          "Ölçü: 7'li hece ölçüsü (4+3)\nUyak: aa xa\n"));
        // Lines of 1 and 7 syllables: unequal counts give free measure, and neither line rhymes,
        // so the scheme is xx. The last line is read even without a trailing newline.
        QCOMPARE(çalıştır({"metre"}, QStringLiteral("Bir\nİki üç dört beş altı")).çıktı,
                 QStringLiteral("1\tBir\n7\tİki üç dört beş altı\n\nÖlçü: Serbest ölçü\nUyak: xx\n"));
    }

    // A heading and a footnote are shown marked with "-", outside the
    // measure and the scheme; the JSON tells them by "verse".
    void metreMarksHeadingsAndNotes() {
        // The leading "I" and the parenthesised note get "-" in place of a count. The four verse
        // lines form one stanza, so the scheme "aaxa" has no space.
        const QString girdi = QStringLiteral("I\nDağ başında kar durur\nYaylalarda su vurur\nGönlüm sende kaldı yar\n"
                                             "Sevdam içte kor olur\n(1) İlk baskılarda başkadır.\n");
        QCOMPARE(çalıştır({"metre"}, girdi).çıktı,
                 QStringLiteral("-\tI\n7\tDağ başında kar durur\n7\tYaylalarda su vurur\n7\tGönlüm sende kaldı yar\n"
                                "7\tSevdam içte kor olur\n-\t(1) İlk baskılarda başkadır.\n\n"
                                "Ölçü: 7'li hece ölçüsü (4+3)\nUyak: aaxa\n"));
        const QJsonArray satırlar =
            QJsonDocument::fromJson(çalıştır({"metre", "--json"}, girdi).çıktı.toUtf8()).object().value("lines").toArray();
        // Six entries: the heading, the four verse lines and the note. The heading and the note
        // have verse false.
        QCOMPARE(satırlar.size(), 6);
        QCOMPARE(satırlar[0].toObject().value("verse"), QJsonValue(false));
        QCOMPARE(satırlar[1].toObject().value("verse"), QJsonValue(true));
        QCOMPARE(satırlar[5].toObject().value("verse"), QJsonValue(false));
    }

    void metreJson() {
        // Two unrhymed lines of 8 syllables split 4+4. This gives syllables 8, caesura [4,4],
        // scheme xx, and a display that joins measure and scheme with a middle dot.
        const Sonuç s = çalıştır({"metre", "--json"}, QStringLiteral("Uzun ince bir yoldayım\nGidiyorum gündüz gece\n"));
        QCOMPARE(s.kod, 0);
        const QJsonObject o = QJsonDocument::fromJson(s.çıktı.toUtf8()).object();
        const QJsonArray satırlar = o.value("lines").toArray();
        QCOMPARE(satırlar.size(), 2);
        QCOMPARE(satırlar[1].toObject().value("text").toString(), QStringLiteral("Gidiyorum gündüz gece"));
        QCOMPARE(satırlar[1].toObject().value("syllables").toInt(), 8);
        QCOMPARE(o.value("syllables").toInt(), 8);
        QCOMPARE(o.value("free").toBool(), false);
        QCOMPARE(o.value("caesura").toArray(), (QJsonArray{4, 4}));
        QCOMPARE(o.value("scheme").toString(), QStringLiteral("xx"));
        QCOMPARE(o.value("display").toString(), QStringLiteral("8'li hece ölçüsü (4+4) · xx"));
        // For a syllabic measure the aruz key is present with a null value, not missing; a missing
        // key would not count as null.
        QVERIFY(o.value("aruz").isNull());
    }

    // A poem in aruz: each verse line's scansion beside its count, and the
    // kalıp as the measure; the JSON tells how each line is read.
    void metreReadsAruz() {
        // The blank line splits the couplet into two stanzas, which is why the scheme below reads
        // "a a" with a space.
        const QString beyit = QStringLiteral("Korkma, sönmez bu şafaklarda yüzen al sancak;\n\n"
                                             "Sönmeden yurdumun üstünde tüten en son ocak.\n");
        // Aruz lines print three tab-separated fields: the count, the scansion string and the
        // text. Here the lines have 14 and 15 syllables, but both fall under one kalıp.
        QCOMPARE(çalıştır({"metre"}, beyit).çıktı,
                 QStringLiteral("14\t-.--..--..----\tKorkma, sönmez bu şafaklarda yüzen al sancak;\n\n"
                                "15\t-.--..--..--..-\tSönmeden yurdumun üstünde tüten en son ocak.\n\n"
                                "Ölçü: Aruz: Feilâtün Feilâtün Feilâtün Feilün\nUyak: a a\n"));
        const QJsonObject o = QJsonDocument::fromJson(çalıştır({"metre", "--json"}, beyit).çıktı.toUtf8()).object();
        QCOMPARE(o.value("measure").toString(), QStringLiteral("Aruz: Feilâtün Feilâtün Feilâtün Feilün"));
        QCOMPARE(o.value("display").toString(), QStringLiteral("Aruz: Feilâtün Feilâtün Feilâtün Feilün · a a"));
        QCOMPARE(o.value("free").toBool(), false);
        const QJsonObject aruz = o.value("aruz").toObject();
        QCOMPARE(aruz.value("pattern").toString(), QStringLiteral("Feilâtün Feilâtün Feilâtün Feilün"));
        QCOMPARE(aruz.value("name").toString(), QStringLiteral("Remel-i müsemmen-i mahbûn-ı mahzûf"));
        // Each verse line says how it is read; the blank line between says nothing.
        const QJsonArray satırlar = o.value("lines").toArray();
        QCOMPARE(satırlar.size(), 3);
        // Entry 1 is the blank line, which has no scansion key at all.
        QVERIFY(!satırlar[1].toObject().contains("scansion"));
        QCOMPARE(satırlar[0].toObject().value("scansion").toString(), QStringLiteral("-.--..--..----"));
        const QJsonObject ikinci = satırlar[2].toObject();
        QCOMPARE(ikinci.value("scansion").toString(), QStringLiteral("-.--..--..--..-"));
        // The 15-syllable line fits only with the licences listed, in this order: a first foot
        // read as Fâilâtün, then two ulama.
        QCOMPARE(ikinci.value("fits").toBool(), true);
        QCOMPARE(ikinci.value("licences").toArray(), (QJsonArray{"Fâilâtün", "ulama", "ulama"}));
    }

    // Each verse line's rhyme, redif, letter and near-rhyme mark; lines
    // without letters carry none.
    void metreJsonLineRhymes() {
        // "karda!" and "da..." share rhyme "ar" and redif "da" despite the punctuation. "nakışlı"
        // and "kokuşlu" end in "ışlı" and "uşlu", which count only as a near rhyme, with no redif.
        const Sonuç s = çalıştır({"metre", "--json"}, QStringLiteral("Dağlar yine karda!\nGönül seni sorar da...\n\n"
                                                                     "Yazması nakışlı\nSaçları kokuşlu\n"));
        QCOMPARE(s.kod, 0);
        const QJsonObject o = QJsonDocument::fromJson(s.çıktı.toUtf8()).object();
        QCOMPARE(o.value("scheme").toString(), QStringLiteral("aa bb"));
        const QJsonArray satırlar = o.value("lines").toArray();
        QCOMPARE(satırlar.size(), 5);
        // Each tuple is line index, rhyme, redif and near mark. Index 2, the blank line, is
        // checked apart.
        const QList<std::tuple<int, const char*, const char*, bool>> beklenen{
            {0, "ar", "da", false}, {1, "ar", "da", false}, {3, "ışlı", "", true}, {4, "uşlu", "", true}};
        for (const auto& [i, uyak, redif, yakın] : beklenen) {
            const QJsonObject satır = satırlar[i].toObject();
            QCOMPARE(satır.value("rhyme").toString(), QString::fromUtf8(uyak));
            QCOMPARE(satır.value("redif").toString(), QString::fromUtf8(redif));
            QCOMPARE(satır.value("near").toBool(), yakın);
        }
        QCOMPARE(satırlar[3].toObject().value("letter").toString(), QStringLiteral("b"));
        // The blank line between the stanzas has no rhyme key.
        QVERIFY(!satırlar[2].toObject().contains("rhyme"));
    }

    void searchByMetre_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        // Turkish order (A < C < Ç); both spellings of Cemile make one poet.
        QTest::newRow("11") << QStringList{"--metre", "11"} << QStringLiteral("Aşık Deniz\nÇağan\n");
        // Gurbet (1) and Dağlar (3) are the 11-syllable poems; each poet's poems come under their
        // name.
        QTest::newRow("11, poems") << QStringList{"--metre", "11", "--poems"}
                                   << QStringLiteral("Aşık Deniz\n  1\tGurbet\nÇağan\n  3\tDağlar\n");
        // Here the lowercase spelling is the one shown. Poems are ordered by title, so Bahçe (5)
        // comes before Yol (4) and number order is not used.
        QTest::newRow("8, poems by title") << QStringList{"--poems", "--metre", "8"}
                                           << QStringLiteral("cemile\n  5\tBahçe\n  4\tYol\n");
        // "serbest" selects poems in free measure, and only Bora's qualifies.
        QTest::newRow("free verse") << QStringList{"--metre", "serbest"} << QStringLiteral("Bora\n");
        // A poem in aruz is measured by its kalıp, not by its count.
        QTest::newRow("aruz") << QStringList{"--metre", "aruz", "--poems"}
                              << QStringLiteral("Mehmet Akif\n  8\tİstiklâl Marşı\nZiya Paşa\n  7\tTerkîb-i Bend\n");
        // Naming one kalıp selects only the poem read in it, not every aruz poem.
        QTest::newRow("one kalıp") << QStringList{"--metre", "Mef'ûlü Mefâîlü Mefâîlü Feûlün"} << QStringLiteral("Ziya Paşa\n");
        // The kalıp's name is given in lower case and still matches the Remel name.
        QTest::newRow("kalıp by name") << QStringList{"--metre", "remel-i müsemmen-i mahbûn-ı mahzûf"}
                                       << QStringLiteral("Mehmet Akif\n");
        // The aruz poems have 14-syllable lines, yet they are not counted as 14, so nothing is
        // printed.
        QTest::newRow("14, not the aruz poem") << QStringList{"--metre", "14"} << QString();
        // No poem has 9 syllables. An empty result still exits 0.
        QTest::newRow("no poem") << QStringList{"--metre", "9"} << QString();
    }
    void searchByMetre() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const Sonuç s = çalıştır(QStringList{"search"} + args);
        QCOMPARE(s.kod, 0);
        QCOMPARE(s.çıktı, out);
    }

    void searchByMetreJson() {
        // With a word the metre field echoes the string "aruz"; with a number, as in the next run,
        // it is the number 7.
        QCOMPARE(QJsonDocument::fromJson(çalıştır({"search", "--metre", "aruz", "--json"}).çıktı.toUtf8()).object().value("metre"),
                 QJsonValue("aruz"));
        const Sonuç s = çalıştır({"search", "--metre", "7", "--poems", "--json"});
        QCOMPARE(s.kod, 0);
        // Only Mani (poem 2) is in 7-syllable lines, so the result is one poet with one poem.
        const QJsonObject beklenen{
            {"metre", 7},
            {"poets", QJsonArray{QJsonObject{{"name", "Aşık Deniz"},
                                             {"poems", QJsonArray{QJsonObject{{"number", 2}, {"title", "Mani"}}}}}}}};
        QCOMPARE(QJsonDocument::fromJson(s.çıktı.toUtf8()).object(), beklenen);
    }

    // Six lines of the library have 8 syllables: every composed line is one of them.
    void composeKeepsTheSyllables() {
        // Three seeds give three different draws. In each, --syllables gives one count per stanza,
        // matching the three --lines values 3,2,3.
        for (const char* tohum : {"1", "2", "3"}) {
            const Sonuç s = çalıştır({"compose", "--syllables", "8,8,8", "--lines", "3,2,3", "--seed", tohum, "--json"});
            QCOMPARE(s.kod, 0);
            // Only the first generated poem is inspected.
            const QJsonArray kıtalar =
                QJsonDocument::fromJson(s.çıktı.toUtf8()).object().value("poems").toArray()[0].toObject().value("stanzas").toArray();
            QCOMPARE(kıtalar.size(), 3);
            QCOMPARE(kıtalar[1].toArray().size(), 2);
            // Each line is counted with the library's own heceSayısı, so the test and the tool
            // agree on what a syllable is.
            for (const QJsonValue& kıta : kıtalar)
                for (const QJsonValue& dize : kıta.toArray()) QCOMPARE(texttools::heceSayısı(dize.toString()), 8);
        }
    }

    // Each row must be refused with exit code 2 and nothing on standard output.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("metre, unknown option") << QStringList{"metre", "--x"};
        QTest::newRow("search --metre, not a number") << QStringList{"search", "--metre", "on bir"};
        QTest::newRow("search --metre, negative") << QStringList{"search", "--metre", "-1"};
        QTest::newRow("search --metre, no such kalıp") << QStringList{"search", "--metre", "Fâilâtün Fâilün"};
        // --metre cannot be combined with --column.
        QTest::newRow("search --metre, other options") << QStringList{"search", "--metre", "11", "--column", "Şiir1"};
        // Two values for --syllables are refused.
        QTest::newRow("syllables, two stanzas") << QStringList{"compose", "--syllables", "8,8"};
        QTest::newRow("syllables, negative") << QStringList{"compose", "--syllables", "8,-1,0"};
        QTest::newRow("syllables, not a number") << QStringList{"compose", "--syllables", "8,a,0"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        const Sonuç s = çalıştır(args);
        // Code 2 marks a usage error. Only standard output is captured, so only its emptiness is
        // checked.
        QCOMPARE(s.kod, 2);
        QCOMPARE(s.çıktı, QString());
    }
};

QTEST_GUILESS_MAIN(TestCliMetre)
#include "tst_cli_metre.moc"
