// SPDX-License-Identifier: GPL-3.0-or-later
// Syllable counts, the measure with its caesura, and the rhyme scheme, on
// poems written in the common forms (mani, koşma, fourteen-syllable
// couplets, free verse) and on lines that test the letter rules.

#include "texttools/Metre.h"

#include <QTest>

using namespace velnora::texttools;

namespace {

// A mani: 7 syllables broken 4+3, lines 1, 2 and 4 rhyming.
const char* const kMani =
    "Dağ başında kar durur\n"
    "Yaylalarda su vurur\n"
    "Gönlüm sende kaldı yar\n"
    "Sevdam içte kor olur\n";

// Two koşma stanzas: 11 syllables broken 6+5; abab, then cccb whose last
// line takes up the first stanza's b.
const char* const kKoşma =
    "Sabah yeli eser dağın başından\r\n"
    "Irmaklar akar da bu gönül yanar\r\n"
    "Turnalar geçer hep göl kıyısından\r\n"
    "Hasretin közüyle yürekler kanar\r\n"
    "\r\n"
    "Bir haber gelmedi yârin elinden\r\n"
    "Kara bulut çöktü gurbet ilinden\r\n"
    "Derdimi sorarsan sazın telinden\r\n"
    "Ayrılık ateşi her yanı sarar\r\n";

}  // namespace

class TestMetre : public QObject {
    Q_OBJECT

private slots:
    void syllableCount_data() {
        QTest::addColumn<QString>("dize");
        QTest::addColumn<int>("hece");
        QTest::newRow("plain") << QStringLiteral("Uzun ince bir yoldayım") << 8;
        QTest::newRow("circumflex vowels") << QStringLiteral("Hayâl kâinat mahkûm ümîd") << 9;
        QTest::newRow("capitals, dotted and dotless") << QStringLiteral("IŞIK İÇİNDE ÂŞIK") << 7;
        QTest::newRow("apostrophe is no letter") << QStringLiteral("Ankara'da İstanbul’un") << 8;
        QTest::newRow("no vowels") << QStringLiteral("Hmm, psst!") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void syllableCount() {
        QFETCH(QString, dize);
        QFETCH(int, hece);
        QCOMPARE(heceSayısı(dize), hece);
    }

    // One count per line as the poem box numbers them: CR LF, CR, LF and the
    // paragraph separator each end one line; blank lines count 0.
    void perLineCountsFollowTheBoxLines() {
        const QString metin = QStringLiteral("Uzun ince\r\n\r\nbir yol\rda\u2029yım\n");
        QCOMPARE(satırHeceleri(metin), (std::vector<int>{4, 0, 2, 1, 1, 0}));
        QCOMPARE(satırlar(metin).size(), size_t(6));
        QCOMPARE(satırlar(metin)[2].toString(), QStringLiteral("bir yol"));
    }

    void forms_data() {
        QTest::addColumn<QString>("şiir");
        QTest::addColumn<QString>("yazı");
        QTest::newRow("one line, 4+4") << QStringLiteral("Uzun ince bir yoldayım") << QStringLiteral("8'li hece ölçüsü (4+4) · x");
        QTest::newRow("mani") << QString::fromUtf8(kMani) << QStringLiteral("7'li hece ölçüsü (4+3) · aaxa");
        QTest::newRow("koşma") << QString::fromUtf8(kKoşma) << QStringLiteral("11'li hece ölçüsü (6+5) · abab cccb");
        QTest::newRow("14, 7+7 couplet") << QStringLiteral("Gökyüzünde yıldızlar sessizce yanıp söner\n"
                                                           "Gecenin koynunda ben seni düşünür gezer")
                                         << QStringLiteral("14'lü hece ölçüsü (7+7) · aa");
        // 11 syllables, but only 4+4+3 falls on word boundaries in most lines.
        QTest::newRow("11, 4+4+3") << QStringLiteral("Gözlerimi kapattığım bir anda\n"
                                                     "Akşamları beklerim ben yolunu\n"
                                                     "Bir gün gelip umutlarım yeşerir")
                                   << QStringLiteral("11'li hece ölçüsü (4+4+3) · xxx");
        // 8 syllables with no common break: the measure alone.
        QTest::newRow("no steady caesura") << QStringLiteral("Yollarda bekledim seni\nBahçem sessizleşti yine\n"
                                                             "Yağmurlu akşamlarda ben")
                                           << QStringLiteral("8'li hece ölçüsü · xxx");
        QTest::newRow("free verse") << QStringLiteral("Bu şehirde\n"
                                                      "her sabah aynı kuş konuyor pencereme\n"
                                                      "ben kalkıp çay koyuyorum\n"
                                                      "sonra unutuyorum")
                                    << QStringLiteral("Serbest ölçü · xxaa");
        // Two thirds is enough: 4 of 6 lines keep 7 syllables.
        QTest::newRow("two thirds") << QStringLiteral("Dağ başında kar durur\nYaylalarda su vurur\n"
                                                      "Gönlüm sende kaldı yar\nSevdam içte kor olur\n"
                                                      "Bir\nUzun ince bir yoldayım")
                                    << QStringLiteral("7'li hece ölçüsü (4+3) · aaxaxx");
        QTest::newRow("nothing to measure") << QStringLiteral("\n  \n***\n") << QString();
    }
    void forms() {
        QFETCH(QString, şiir);
        QFETCH(QString, yazı);
        QCOMPARE(ölçüVeUyakYazısı(ölçüVeUyak(şiir)), yazı);
        // The single-purpose calls agree with the combined one.
        const ÖlçüVeUyak ö = ölçüVeUyak(şiir);
        QCOMPARE(şiirÖlçüsü(şiir), ö.ölçü);
        QCOMPARE(uyakDüzeni(şiir), ö.uyakDüzeni);
    }

    void measureFields() {
        const Ölçü ö = şiirÖlçüsü(QString::fromUtf8(kKoşma));
        QCOMPARE(ö.hece, 11);
        QCOMPARE(ö.duraklar, (std::vector<int>{6, 5}));
        QVERIFY(!ö.serbest());
        QVERIFY(şiirÖlçüsü(QStringLiteral("Bir\nİki üç dört beş altı")).serbest());
    }

    void measureNames_data() {
        QTest::addColumn<int>("hece");
        QTest::addColumn<QString>("ad");
        const std::pair<int, const char*> adlar[] = {{6, "6'lı"},   {7, "7'li"},   {8, "8'li"},   {9, "9'lu"},
                                                     {10, "10'lu"}, {13, "13'lü"}, {14, "14'lü"}, {16, "16'lı"},
                                                     {20, "20'li"}, {30, "30'lu"}, {40, "40'lı"}};
        for (const auto& [h, ad] : adlar) QTest::newRow(ad) << h << QString::fromUtf8(ad);
    }
    void measureNames() {
        QFETCH(int, hece);
        QFETCH(QString, ad);
        QCOMPARE(ölçüYazısı(Ölçü{hece, {}}), ad + QStringLiteral(" hece ölçüsü"));
    }

    void rhymes_data() {
        QTest::addColumn<QString>("şiir");
        QTest::addColumn<QString>("düzen");
        // Case and punctuation do not matter; Turkish I/ı folds as it should.
        QTest::newRow("case and punctuation") << QStringLiteral("Gözlerin KARANLIK,\nBir gece aydınlık...\nYol uzun!")
                                              << QStringLiteral("aax");
        QTest::newRow("dotless I") << QStringLiteral("Sen nasıl ışık\nSARI KIZIL KAYIK") << QStringLiteral("aa");
        // The circumflex only lengthens the vowel: yâr rhymes with var.
        QTest::newRow("circumflex") << QStringLiteral("Gönlümde bir yâr\nElimde ne var") << QStringLiteral("aa");
        // The apostrophe is not a letter: "Ayla'm" ends in "am".
        QTest::newRow("apostrophe") << QStringLiteral("Gel benim Ayla'm\nGüzeldir yaşam\nAnkara’dan döndüm")
                                    << QStringLiteral("aax");
        // "oldu" ends every line: set aside, the words before it rhyme
        // (abab). It is then taken off the second stanza's last line too,
        // whose "baş" takes up the b lines. "sustu" and "durdu" share only
        // the past tense's vowel: no rhyme.
        QTest::newRow("redif") << QStringLiteral("Bu sene erken yaz oldu\n"
                                                 "Akan gözüme yaş oldu\n"
                                                 "Her sözüm ona naz oldu\n"
                                                 "Bu yollar bana taş oldu\n"
                                                 "\n"
                                                 "Dallarda kuşlar sustu\n"
                                                 "Bütün ırmaklar durdu\n"
                                                 "Sevda bana baş oldu")
                               << QStringLiteral("abab xxb");
        // A redif of two words, "gelir bana", set aside as a whole: kar and
        // dar rhyme; zor carries only the redif.
        QTest::newRow("redif of two words") << QStringLiteral("Dağlarda eriyen kar gelir bana\n"
                                                              "Bu koca dünyalar dar gelir bana\n"
                                                              "Deniz kenarı\n"
                                                              "Ayrılık her zaman zor gelir bana")
                                            << QStringLiteral("aaxx");
        // Punctuation after the last letters is no rhyme.
        QTest::newRow("punctuation is no rhyme") << QStringLiteral("Bu dağların ardında ne vardır! ..\n"
                                                                   "Akşam iner, uzar gölgeler...\n"
                                                                   "Ben bunu hiç anlatamam.\n"
                                                                   "Seni bir bahar sandım.")
                                                 << QStringLiteral("xxxx");
        // A redif only where the words before it rhyme: "yine" ends two
        // lines after "kaldım" and "gittin", so "yine" is the rhyme, and
        // the second stanza's "yine" is not set aside.
        QTest::newRow("repeated word is the rhyme") << QStringLiteral("Ben bu yolda kaldım yine\n"
                                                                      "Sen de uzağa gittin yine\n"
                                                                      "\n"
                                                                      "Bahar geldi yine\n"
                                                                      "Dallar döndü yeşile")
                                                    << QStringLiteral("aa ax");
        // A gazel's redif "mı" after "-maz": the couplets rhyme on their
        // second lines, with or without blank lines between them.
        QTest::newRow("gazel redif") << QStringLiteral("Beni candan usandırdı cefâdan yâr usanmaz mı\n"
                                                       "Felekler yandı âhımdan murâdım şem'i yanmaz mı\n"
                                                       "Kamu bîmârına cânân devâ-yı derd eder ihsan\n"
                                                       "Niçin kılmaz bana dermân beni bîmâr sanmaz mı")
                                     << QStringLiteral("aaxa");
        QTest::newRow("gazel in couplets") << QStringLiteral("Beni candan usandırdı cefâdan yâr usanmaz mı\n"
                                                             "Felekler yandı âhımdan murâdım şem'i yanmaz mı\n\n"
                                                             "Kamu bîmârına cânân devâ-yı derd eder ihsan\n"
                                                             "Niçin kılmaz bana dermân beni bîmâr sanmaz mı")
                                           << QStringLiteral("aa xa");
        // A refrain rhymes with itself and with the line that shares its
        // rhyme before the redif.
        QTest::newRow("refrain") << QStringLiteral("Ey yar sen hep baştasın\n"
                                                   "Gözümdeki yaştasın\n"
                                                   "Sevda bir ateştir yanar\n"
                                                   "Ey yar sen hep baştasın")
                                 << QStringLiteral("aaxa");
        // Suffixes alone are redif: the plural, the copula, the locative,
        // the clitic written apart.
        QTest::newRow("plural alone") << QStringLiteral("Bu dünyadan göçenler\nDağ başında yiğitler") << QStringLiteral("xx");
        QTest::newRow("copula") << QStringLiteral("Seni andım her an\nBu gönül sana candır") << QStringLiteral("aa");
        QTest::newRow("clitic da") << QStringLiteral("Dağlar yine karda\nGönül seni sorar da") << QStringLiteral("aa");
        QTest::newRow("reported past") << QStringLiteral("Gül dalında kalmış\nBülbül gelip ağlamış") << QStringLiteral("xx");
        // Sounds, not spelling: a final d is heard as t; a vowel-final word
        // rhymes on its last syllable.
        QTest::newRow("devoicing") << QStringLiteral("Gönül seni eyler yâd\nDilde kalmaz bu feryat") << QStringLiteral("aa");
        QTest::newRow("last syllable") << QStringLiteral("Sevdin mi beni\nCennette bir huri") << QStringLiteral("xx");
        // Yunus Emre: "ile" after taşlar and kuşlar, and a repeated line.
        QTest::newRow("Yunus Emre") << QStringLiteral("Dağlar ile taşlar ile\nÇağırayım Mevlâm seni\n"
                                                      "Seherlerde kuşlar ile\nÇağırayım Mevlâm seni")
                                    << QStringLiteral("abab");
        // Dadaloğlu: "fermanı" takes up "kirmani" and "temreni" by
        // near-rhyme; the last line carries the first stanza's rhyme.
        QTest::newRow("Dadaloğlu") << QStringLiteral("Belimizde kılıcımız kirmani\n"
                                                     "Taşı deler mızraklarım temreni\n"
                                                     "Hakkımızda devlet etmiş fermanı\n"
                                                     "Ferman padişahın dağlar bizimdir")
                                   << QStringLiteral("aaax");
        // Orhan Veli: "esiyor" and "sallanıyor" share only the suffix.
        QTest::newRow("Orhan Veli") << QStringLiteral("İstanbul'u dinliyorum, gözlerim kapalı;\n"
                                                      "Önce hafiften bir rüzgâr esiyor;\n"
                                                      "Yavaş yavaş sallanıyor\n"
                                                      "Yapraklar, ağaçlarda;")
                                    << QStringLiteral("xxxx");
        // Ahmet Haşim, "Merdiven".
        QTest::newRow("Ahmet Haşim") << QStringLiteral("Ağır ağır çıkacaksın bu merdivenlerden,\n"
                                                       "Eteklerinde güneş rengi bir yığın yaprak,\n"
                                                       "Ve bir zaman bakacaksın semâya ağlayarak...")
                                     << QStringLiteral("xaa");
        // Stanzas are separated by lines without letters, not only blank ones.
        QTest::newRow("separator lines") << QStringLiteral("Gül açar\n***\nYol uzar\n\n\n1.\nSu akar")
                                         << QStringLiteral("a a a");
    }
    void rhymes() {
        QFETCH(QString, şiir);
        QFETCH(QString, düzen);
        QCOMPARE(uyakDüzeni(şiir), düzen);
    }

    // What a rhyme is taken from: the line up to its last letter.
    void lineUpToItsLastLetter_data() {
        QTest::addColumn<QString>("dize");
        QTest::addColumn<QString>("sonu");
        QTest::newRow("exclamation and dots") << QStringLiteral("Ne vardır! ..") << QStringLiteral("Ne vardır");
        QTest::newRow("full stop") << QStringLiteral("anlatamam.") << QStringLiteral("anlatamam");
        QTest::newRow("quotes and blanks") << QStringLiteral("«gölgeler...» ") << QStringLiteral("«gölgeler");
        QTest::newRow("question") << QStringLiteral("yarar?") << QStringLiteral("yarar");
        QTest::newRow("no letter") << QStringLiteral("... 1.") << QString();
        QTest::newRow("apostrophe before a suffix") << QStringLiteral("Ankara'da") << QStringLiteral("Ankara'da");
        QTest::newRow("ellipsis and dash") << QStringLiteral("sandım… —") << QStringLiteral("sandım");
        QTest::newRow("nothing after") << QStringLiteral("Yar gelmez oldu") << QStringLiteral("Yar gelmez oldu");
    }
    void lineUpToItsLastLetter() {
        QFETCH(QString, dize);
        QFETCH(QString, sonu);
        QCOMPARE(sonHarfeKadar(dize).toString(), sonu);
    }

    // Folk near-rhyme counts in the scheme and is marked; each line tells
    // its rhyme and what was set aside after it.
    void lineRhymes_data() {
        QTest::addColumn<QString>("şiir");
        QTest::addColumn<QString>("düzen");
        QTest::addColumn<QStringList>("uyaklar");
        QTest::addColumn<QStringList>("redifler");
        QTest::addColumn<QList<bool>>("yakınlar");
        QTest::newRow("nakışlı / kokuşlu") << QStringLiteral("Yazması nakışlı\nSaçları kokuşlu") << QStringLiteral("aa")
                                           << QStringList{"ışlı", "uşlu"} << QStringList{"", ""} << QList<bool>{true, true};
        QTest::newRow("indirdi / soldurdu") << QStringLiteral("Bulutlar yağmur indirdi\nGüneş gülü soldurdu")
                                            << QStringLiteral("aa") << QStringList{"irdi", "urdu"} << QStringList{"", ""}
                                            << QList<bool>{true, true};
        QTest::newRow("yardımın / derdimin") << QStringLiteral("Yoktur kimse yardımın\nBilmez kimse derdimin")
                                             << QStringLiteral("aa") << QStringList{"ımın", "imin"} << QStringList{"", ""}
                                             << QList<bool>{true, true};
        // Orhan Veli, "Anlatamıyorum": free verse, lines 1 and 3 near.
        QTest::newRow("Orhan Veli") << QStringLiteral("Ağlasam sesimi duyar mısınız,\nMısralarımda;\n"
                                                      "Dokunabilir misiniz,\nGözyaşlarıma, ellerinizle?")
                                    << QStringLiteral("axax") << QStringList{"ınız", "ım", "iniz", "le"}
                                    << QStringList{"", "da", "", ""} << QList<bool>{true, false, true, false};
        // A full rhyme is not near; a near line joins it.
        QTest::newRow("redif and suffix") << QStringLiteral("Dağlarda eriyen kar gelir bana\n"
                                                            "Bu koca dünyalar dar gelir bana\n"
                                                            "Seni andım her an\n"
                                                            "Bu gönül sana candır")
                                          << QStringLiteral("aabb") << QStringList{"ar", "ar", "an", "an"}
                                          << QStringList{"gelir bana", "gelir bana", "", "dır"}
                                          << QList<bool>{false, false, false, false};
        QTest::newRow("clitic, locative") << QStringLiteral("Dağlar yine karda!\nGönül seni sorar da...")
                                          << QStringLiteral("aa") << QStringList{"ar", "ar"} << QStringList{"da", "da"}
                                          << QList<bool>{false, false};
    }
    void lineRhymes() {
        QFETCH(QString, şiir);
        QFETCH(QString, düzen);
        QFETCH(QStringList, uyaklar);
        QFETCH(QStringList, redifler);
        QFETCH(QList<bool>, yakınlar);
        const ÖlçüVeUyak ö = ölçüVeUyak(şiir);
        QCOMPARE(ö.uyakDüzeni, düzen);
        QStringList u, r;
        QList<bool> y;
        for (const DizeUyağı& d : ö.dizeler) u << d.uyak, r << d.redif, y << d.yakın;
        QCOMPARE(u, uyaklar);
        QCOMPARE(r, redifler);
        QCOMPARE(y, yakınlar);
    }

    // More endings than letters: x stays reserved for unrhymed lines.
    void manyRhymesKeepXForUnrhymed() {
        QStringList satırlar;
        const QStringList sonlar{"al", "el", "il", "ol", "öl", "ul", "ül", "ıl", "am", "em", "im", "om", "öm", "um",
                                 "üm", "ım", "an", "en", "in", "on", "ön", "un", "ün", "ın", "ar", "er", "ir"};
        for (const QString& s : sonlar) satırlar << QStringLiteral("b") + s << QStringLiteral("k") + s;
        const QString düzen = uyakDüzeni(satırlar.join(QLatin1Char('\n')));
        QVERIFY(!düzen.contains(QLatin1Char('x')));
        QVERIFY(düzen.startsWith(QStringLiteral("aabbccddeeffgghhiijjkkllmmnnooppqqrrssttuuvvwwyyzza2a2b2b2")));
    }
};

QTEST_GUILESS_MAIN(TestMetre)
#include "tst_metre.moc"
