// SPDX-License-Identifier: GPL-3.0-or-later
// The quantitative metre: syllable weights by spelling and the word list,
// the kalıp of real couplets of the classical and the modern poets, the
// licences their lines take, and syllabic and free poems that stay as they
// are.

#include "texttools/Aruz.h"
#include "texttools/Metre.h"

#include <QFile>
#include <QTest>

using namespace velnora::texttools;

namespace {

QString kalıbı(const QString& şiir) {
    const ÖlçüVeUyak ö = ölçüVeUyak(şiir);
    return ö.ölçü.aruzMu() ? kalıplar()[size_t(ö.ölçü.aruz)].ayaklar : ölçüYazısı(ö.ölçü);
}

}  // namespace

class TestAruz : public QObject {
    Q_OBJECT

private slots:
    // Closed syllables and long vowels are long, open ones short; a word of
    // the list takes its long vowels with its suffixes, and a short word of
    // the list only with a suffix, so that "yarın" (tomorrow) stays itself.
    void syllableWeights_data() {
        QTest::addColumn<QString>("dize");
        QTest::addColumn<QString>("tartı");
        QTest::newRow("closed and open") << QStringLiteral("Ey gönül") << QStringLiteral("-.-");
        QTest::newRow("circumflex") << QStringLiteral("hayâli") << QStringLiteral(".-.");
        QTest::newRow("unmarked long vowel") << QStringLiteral("aşıkın") << QStringLiteral("-.-");
        QTest::newRow("listed word with a suffix") << QStringLiteral("firakı") << QStringLiteral(".-.");
        QTest::newRow("short listed word, suffix") << QStringLiteral("canı") << QStringLiteral("-.");
        QTest::newRow("not the listed word") << QStringLiteral("yarın kara") << QStringLiteral(".-..");
        QTest::newRow("the listed word") << QStringLiteral("yârın yâre") << QStringLiteral("---.");
        QTest::newRow("glottal stop closes") << QStringLiteral("san'at") << QStringLiteral("--");
        QTest::newRow("name and suffix run on") << QStringLiteral("Leylâ'yı") << QStringLiteral("--.");
        QTest::newRow("capitals") << QStringLiteral("AŞK İLE") << QStringLiteral("-..");
        QTest::newRow("no vowels") << QStringLiteral("psst") << QString();
        // Prose: more syllables than any kalıp has, and than the marks can hold.
        QTest::newRow("too long for any kalıp") << QStringLiteral("bir gün bir gün bir gün ").repeated(6) << QString();
    }
    void syllableWeights() {
        QFETCH(QString, dize);
        QFETCH(QString, tartı);
        QCOMPARE(heceTartısı(dize), tartı);
    }

    // Every word of the list scans as the list says, written as poems write
    // it today, without circumflexes: a typo in the list or a word its
    // lookup misses shows here.
    void wordListScansAsWritten() {
        QFile f(QFINDTESTDATA("../../data/aruz/uzun-unluler.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        int sayı = 0;
        for (const QString& satır : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (satır.isEmpty() || satır.startsWith(u'#')) continue;
            const QStringList parçalar = satır.split(u'\t');
            QCOMPARE(parçalar.size(), 2);
            QString yalın = parçalar[0];
            yalın.replace(u'â', u'a').replace(u'î', u'i').replace(u'û', u'u');
            if (heceTartısı(yalın) != parçalar[1]) QFAIL(qPrintable(satır + QStringLiteral(" → ") + heceTartısı(yalın)));
            ++sayı;
        }
        QVERIFY(sayı > 100);
    }

    // Couplets of the classical and the modern poets, each in its known kalıp.
    void couplets_data() {
        QTest::addColumn<QString>("beyit");
        QTest::addColumn<QString>("kalıp");
        QTest::newRow("Fuzûlî, hezec") << QStringLiteral("Beni candan usandırdı cefâdan yâr usanmaz mı\n"
                                                          "Felekler yandı âhımdan murâdım şem'i yanmaz mı")
                                       << QStringLiteral("Mefâîlün Mefâîlün Mefâîlün Mefâîlün");
        QTest::newRow("Fuzûlî, remel") << QStringLiteral("Aşk derdiyle hoşem el çek ilacımdan tabib\n"
                                                          "Kılma derman kim helakim zehri dermanındadır")
                                       << QStringLiteral("Fâilâtün Fâilâtün Fâilâtün Fâilün");
        QTest::newRow("Bâkî, muzâri") << QStringLiteral("Ey pây-bend-i dâm-gâh-ı kayd-ı nâm u neng\n"
                                                         "Tâ key hevâ-yı meşgale-i dehr-i bî-direng")
                                      << QStringLiteral("Mef'ûlü Fâilâtü Mefâîlü Fâilün");
        QTest::newRow("Nedîm, remel-i mahbûn") << QStringLiteral("Bir safâ bahşedelim gel şu dil-i nâşâda\n"
                                                                  "Gidelim serv-i revânım yürü Sa'd-âbâd'a")
                                               << QStringLiteral("Feilâtün Feilâtün Feilâtün Feilün");
        QTest::newRow("Şeyh Galib, remel-i mahbûn") << QStringLiteral("Hoşça bak zâtına kim zübde-i âlemsin sen\n"
                                                                       "Merdüm-i dîde-i ekvân olan âdemsin sen")
                                                    << QStringLiteral("Feilâtün Feilâtün Feilâtün Feilün");
        QTest::newRow("Namık Kemal, remel-i mahbûn") << QStringLiteral("Vatanın bağrına düşman dayadı hançerini\n"
                                                                        "Yoğ imiş kurtaracak bahtı kara mâderini")
                                                     << QStringLiteral("Feilâtün Feilâtün Feilâtün Feilün");
        QTest::newRow("Mehmet Akif, remel-i mahbûn") << QStringLiteral("Korkma, sönmez bu şafaklarda yüzen al sancak;\n"
                                                                        "Sönmeden yurdumun üstünde tüten en son ocak.")
                                                     << QStringLiteral("Feilâtün Feilâtün Feilâtün Feilün");
        QTest::newRow("Ziya Paşa, hezec-i ahreb") << QStringLiteral("Âyînesi iştir kişinin lâfa bakılmaz\n"
                                                                     "Şahsın görünür rütbe-i aklı eserinde")
                                                  << QStringLiteral("Mef'ûlü Mefâîlü Mefâîlü Feûlün");
        QTest::newRow("Ahmet Haşim, müctes") << QStringLiteral("Ağır ağır çıkacaksın bu merdivenlerden,\n"
                                                                "Eteklerinde güneş rengi bir yığın yaprak,\n"
                                                                "Ve bir zaman bakacaksın semâya ağlayarak...")
                                             << QStringLiteral("Mefâilün Feilâtün Mefâilün Feilün");
        // Eleven syllables a line, as the folk poems below, and read in aruz
        // all the same: every line fits the one kalıp.
        QTest::newRow("Süleyman Çelebi, remel, 11") << QStringLiteral("Allah adın zikredelim evvelâ\n"
                                                                       "Vâcib oldur cümle işte her kula\n\n"
                                                                       "Allah adın her kim ol evvel ana\n"
                                                                       "Her işi âsân ide Allah ana")
                                                    << QStringLiteral("Fâilâtün Fâilâtün Fâilün");
        // Syllabic poems, folk and modern, and free verse stay as they were.
        QTest::newRow("Yunus Emre, 8") << QStringLiteral("Ben yürürüm yane yane\nAşk boyadı beni kane\n"
                                                          "Ne âkilim ne divane\nGel gör beni aşk neyledi")
                                       << QStringLiteral("8'li hece ölçüsü (4+4)");
        QTest::newRow("Karacaoğlan, 8") << QStringLiteral("İncecikten bir kar yağar\nTozar Elif Elif diye\n"
                                                           "Deli gönül abdal olmuş\nGezer Elif Elif diye")
                                        << QStringLiteral("8'li hece ölçüsü (4+4)");
        QTest::newRow("Dadaloğlu, 11") << QStringLiteral("Kalktı göç eyledi Avşar elleri\nAğır ağır giden eller bizimdir\n"
                                                          "Arap atlar yakın eder ırağı\nYüce dağdan aşan yollar bizimdir")
                                       << QStringLiteral("11'li hece ölçüsü (6+5)");
        QTest::newRow("Köroğlu, 11") << QStringLiteral("Benden selam olsun Bolu Beyi'ne\nÇıkıp şu dağlara yaslanmalıdır")
                                     << QStringLiteral("11'li hece ölçüsü (6+5)");
        QTest::newRow("Orhan Veli, free") << QStringLiteral("Beni bu güzel havalar mahvetti,\nBöyle havada istifa ettim\n"
                                                             "Evkaftaki memuriyetimden.\nTütünü orada sevdim,")
                                          << QStringLiteral("Serbest ölçü");
        // One line shows no kalıp: it may fit one by chance.
        QTest::newRow("one line") << QStringLiteral("Âyînesi iştir kişinin lâfa bakılmaz")
                                  << QStringLiteral("14'lü hece ölçüsü");
    }
    void couplets() {
        QFETCH(QString, beyit);
        QFETCH(QString, kalıp);
        QCOMPARE(kalıbı(beyit), kalıp);
    }

    // How a line is read: its marks as read and the licences it takes, the
    // opening and closing feet among them.
    void licences_data() {
        QTest::addColumn<QString>("beyit");
        QTest::addColumn<QStringList>("birinci");
        QTest::addColumn<QStringList>("ikinci");
        QTest::newRow("Fâilâtün opening, Fa'lün close, ulama")
            << QStringLiteral("Korkma, sönmez bu şafaklarda yüzen al sancak;\nSönmeden yurdumun üstünde tüten en son ocak.")
            << QStringList{"Fâilâtün", "Fa'lün"} << QStringList{"Fâilâtün", "ulama", "ulama"};
        QTest::newRow("imâle") << QStringLiteral("Beni candan usandırdı cefâdan yâr usanmaz mı\n"
                                                  "Felekler yandı âhımdan murâdım şem'i yanmaz mı")
                               << QStringList{"imâle", "imâle"} << QStringList{};
        QTest::newRow("medd") << QStringLiteral("Aşk derdiyle hoşem el çek ilacımdan tabib\n"
                                                 "Kılma derman kim helakim zehri dermanındadır")
                              << QStringList{"medd", "imâle"} << QStringList{};
    }
    void licences() {
        QFETCH(QString, beyit);
        QFETCH(QStringList, birinci);
        QFETCH(QStringList, ikinci);
        const ÖlçüVeUyak ö = ölçüVeUyak(beyit);
        QCOMPARE(ö.aruz.size(), size_t(2));
        QCOMPARE(ö.aruz[0].ruhsatlar, birinci);
        QCOMPARE(ö.aruz[1].ruhsatlar, ikinci);
        for (const AruzDizesi& d : ö.aruz) {
            QVERIFY(d.uyar);
            QCOMPARE(d.yerler.size(), size_t(d.tartı.size()));
        }
        // The marks as read are the kalıp's, the free opening as read.
        QCOMPARE(ö.aruz[1].tartı.mid(1), kalıplar()[size_t(ö.ölçü.aruz)].tartı.mid(1).left(ö.aruz[1].tartı.size() - 1));
    }

    // Lines of prose between verses of a kalıp are read without harm and
    // fit nothing.
    void proseLinesFitNothing() {
        const QString düzyazı = QStringLiteral("ve sonra uzun uzun anlatmaya başladı, yıllar önce olanları bir bir sayarak");
        const ÖlçüVeUyak ö = ölçüVeUyak(QStringLiteral("Âyînesi iştir kişinin lâfa bakılmaz\n") + düzyazı.repeated(2) +
                                        QStringLiteral("\nŞahsın görünür rütbe-i aklı eserinde\n"
                                                       "Erbâb-ı kemâli çekemez nâkıs olanlar\n"
                                                       "Rencîde olur dîde-i huffâş ziyâdan"));
        QCOMPARE(ö.ölçü.aruz, kalıpBul(u"Mef'ûlü Mefâîlü Mefâîlü Feûlün"));
        QCOMPARE(ö.aruz.size(), size_t(5));
        QVERIFY(!ö.aruz[1].uyar);
        QVERIFY(ö.aruz[1].tartı.isEmpty());
    }

    // A line that fits no kalıp shows its marks by spelling, and says so.
    void lineOutsideThePattern() {
        const ÖlçüVeUyak ö = ölçüVeUyak(QStringLiteral("Âyînesi iştir kişinin lâfa bakılmaz\n"
                                                       "Şahsın görünür rütbe-i aklı eserinde\n"
                                                       "Bir gün gelir\n"
                                                       "Erbâb-ı kemâli çekemez nâkıs olanlar\n"
                                                       "Rencîde olur dîde-i huffâş ziyâdan"));
        QCOMPARE(ölçüYazısı(ö.ölçü), QStringLiteral("Aruz: Mef'ûlü Mefâîlü Mefâîlü Feûlün"));
        QCOMPARE(ö.aruz.size(), size_t(5));
        QVERIFY(!ö.aruz[2].uyar);
        QCOMPARE(ö.aruz[2].satır, 2);
        QCOMPARE(ö.aruz[2].tartı, QStringLiteral("--.-"));
        QVERIFY(ö.aruz[2].ruhsatlar.isEmpty());
    }

    // A kalıp is found by its feet however they are typed, or by its name.
    void findThePattern_data() {
        QTest::addColumn<QString>("yazı");
        QTest::addColumn<QString>("ayaklar");
        QTest::newRow("as written") << QStringLiteral("Mef'ûlü Mefâîlü Mefâîlü Feûlün") << QStringLiteral("Mef'ûlü Mefâîlü Mefâîlü Feûlün");
        QTest::newRow("plain letters") << QStringLiteral("mefulu mefailu  mefailu feulun") << QStringLiteral("Mef'ûlü Mefâîlü Mefâîlü Feûlün");
        QTest::newRow("by name") << QStringLiteral("Remel-i müsemmen-i mahzûf") << QStringLiteral("Fâilâtün Fâilâtün Fâilâtün Fâilün");
        QTest::newRow("one foot short") << QStringLiteral("Fâilâtün Fâilâtün Fâilâtün") << QString();
        QTest::newRow("blank") << QStringLiteral("  ") << QString();
    }
    void findThePattern() {
        QFETCH(QString, yazı);
        QFETCH(QString, ayaklar);
        const int k = kalıpBul(yazı);
        QCOMPARE(k < 0 ? QString() : kalıplar()[size_t(k)].ayaklar, ayaklar);
    }
};

QTEST_GUILESS_MAIN(TestAruz)
#include "tst_aruz.moc"
