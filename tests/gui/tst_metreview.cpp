// SPDX-License-Identifier: GPL-3.0-or-later
// "Ölçü ve Uyak" in the main window's text menu, on the real (offscreen)
// window: the margin of syllable counts and the measure in the header follow
// every poem shown, hide with the poem box, and never reach the stored text.
#include "app/MainWindow.h"
#include "common/CipherSample.h"
#include "common/GuiTest.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

using namespace velnora;
using app::frmŞiir;

namespace {

// One poem per poet, the poets in this order.
const QString kMani = QStringLiteral("Dağ başında kar durur\r\nYaylalarda su vurur\r\nGönlüm sende kaldı yar\r\nSevdam içte kor olur");
const QString kKoşma = QStringLiteral(
    "Sabah yeli eser dağın başından\r\nIrmaklar akar da bu gönül yanar\r\n"
    "Turnalar geçer hep göl kıyısından\r\nHasretin közüyle yürekler kanar");
const QString kManiÖlçüsü = QStringLiteral("7'li hece ölçüsü (4+3) · aaxa");
// Ziya Paşa, Terkîb-i Bend: Mef'ûlü Mefâîlü Mefâîlü Feûlün.
const QString kTerkibiBend = QStringLiteral("Âyînesi iştir kişinin lâfa bakılmaz\n"
                                            "Şahsın görünür rütbe-i aklı eserinde");

}  // namespace

class TestMetreView : public QObject {
    Q_OBJECT

    test::GuiTest gui;
    frmŞiir* w = nullptr;

    template <class T = QWidget>
    T* bul(const char* ad) const { return test::GuiTest::bul<T>(w, ad); }
    QAction* öğe() const { return bul<QAction>("mnuTextM(18)"); }
    QLabel* ölçü() const { return bul<QLabel>("lblÖlçü"); }
    QWidget* kenar() const { return bul("picHece"); }
    QPlainTextEdit* şiirKutusu() const { return bul<QPlainTextEdit>("txtŞiirRTF2"); }
    void şairSeç(int i) const { test::GuiTest::satıraTıkla(bul<QTreeWidget>("ListView2"), i); }
    bool gösteriliyor() const { return ölçü()->isVisible() && kenar()->isVisible(); }

    void aç() {
        w = gui.anaPencere();
        QVERIFY(w->isVisible());
    }

private slots:
    void initTestCase() {
        shell::VeriKlasörleriniHazırla();
        library::ŞiirVeriTabanı vt;
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        const QString şiirler[][2] = {{"Âşık Veysel", kMani}, {"Karacaoğlan", kKoşma}, {"Orhan Veli", test::kÖrnekŞifreli},
                                       {"Ziya Paşa", kTerkibiBend}};
        for (const auto& [şair, metin] : şiirler) {
            library::Şiir ş;
            ş.ŞairinAdı = şair;
            ş.ŞiirinAdı = QStringLiteral("Şiir");
            ş.Şiir1 = metin;
            QVERIFY(vt.ekle(ş) > 0);
        }
    }
    void cleanup() {
        gui.kaldır();
        w = nullptr;
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velnora"), QStringLiteral("Velnora"))
            .clear();
    }

    // On: the measure and scheme of every poem shown, the box's text as
    // stored; off: nothing beside the poem.
    void followsThePoemsShown() {
        aç();
        şairSeç(0);
        QVERIFY(!ölçü()->isVisible() && !kenar()->isVisible());
        öğe()->trigger();
        QVERIFY(öğe()->isChecked());
        QVERIFY(gösteriliyor());
        QCOMPARE(ölçü()->text(), kManiÖlçüsü);
        QCOMPARE(şiirKutusu()->toPlainText(), QString(kMani).replace(QLatin1String("\r\n"), QLatin1String("\n")));

        şairSeç(1);
        QCOMPARE(ölçü()->text(), QStringLiteral("11'li hece ölçüsü (6+5) · abab"));
        // The enciphered notice is no poem.
        şairSeç(2);
        QCOMPARE(şiirKutusu()->toPlainText(), QStringLiteral("Şiir Şifrelenmiş"));
        QVERIFY(!ölçü()->isVisible() && !kenar()->isVisible());

        // The writing pad takes the poem box's place, and the view with it.
        şairSeç(0);
        QVERIFY(gösteriliyor());
        gui.tıkla(w, "resŞiirin");
        QVERIFY(!ölçü()->isVisible() && !kenar()->isVisible());
        gui.tıkla(w, "resŞiirin");
        QVERIFY(gösteriliyor());
        QCOMPARE(ölçü()->text(), kManiÖlçüsü);

        öğe()->trigger();
        QVERIFY(!öğe()->isChecked());
        QVERIFY(!ölçü()->isVisible() && !kenar()->isVisible());
        QCOMPARE(şiirKutusu()->toPlainText(), QString(kMani).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }

    // The counts follow an edit at once; saving writes what the box holds
    // (its lines joined by the save's own line ends) and nothing of the view.
    void editAndSaveStoreTheTextOnly() {
        aç();
        şairSeç(0);
        öğe()->trigger();
        QTest::keyClick(w, Qt::Key_F4);
        QVERIFY(!bul("resKaydet")->isHidden());
        QVERIFY(gösteriliyor());
        gui.tıkla(w, "lblKaydet2");
        const QString kutudaki = QString(kMani).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QCOMPARE(w->vt().şiirYükle(1)->Şiir1, kutudaki);

        QTest::keyClick(w, Qt::Key_F4);
        QTextCursor c(şiirKutusu()->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("\nSevdiğim gelir"));
        // "gelir" takes up "olur" by near-rhyme: the same r after a narrow vowel, l before it.
        QCOMPARE(ölçü()->text(), QStringLiteral("7'li hece ölçüsü (4+3) · aaxaa"));
        gui.tıkla(w, "lblKaydet2");
        QCOMPARE(w->vt().şiirYükle(1)->Şiir1, kutudaki + QStringLiteral("\nSevdiğim gelir"));
    }

    // With "Hecele" on the box shows the syllables, but the measure and the
    // scheme stay those of the poem: the hyphens part no word and make no
    // rhyme. Off again, the poem as stored is measured as before.
    void measuresThePoemNotItsSyllables() {
        aç();
        öğe()->trigger();
        for (int şair : {0, 1}) {
            şairSeç(şair);
            const QString düz = ölçü()->text();
            QVERIFY(!düz.isEmpty());
            QAction* hecele = bul<QAction>("mnuTextM(12)");
            hecele->trigger();
            QVERIFY(hecele->isChecked());
            QVERIFY(şiirKutusu()->toPlainText().contains(QLatin1String("Yay-la-lar-da")) ||
                    şiirKutusu()->toPlainText().contains(QLatin1String("Sa-bah ye-li")));
            QCOMPARE(ölçü()->text(), düz);
            hecele->trigger();
            QVERIFY(!hecele->isChecked());
            QCOMPARE(ölçü()->text(), düz);
        }
        QCOMPARE(ölçü()->text(), QStringLiteral("11'li hece ölçüsü (6+5) · abab"));
    }

    // A line that rhymes only by near-rhyme has its count marked: the
    // margin differs from that of a poem with the same counts and no such
    // rhyme.
    void nearRhymeMarkedInTheMargin() {
        aç();
        şairSeç(0);
        öğe()->trigger();
        QTest::keyClick(w, Qt::Key_F4);
        auto kenarı = [&](const QString& metin) {
            şiirKutusu()->setPlainText(metin);
            return kenar()->grab().toImage();
        };
        const QImage yakın = kenarı(QStringLiteral("Yazması nakışlı\nSaçları kokuşlu"));
        QCOMPARE(ölçü()->text(), QStringLiteral("6'lı hece ölçüsü (3+3) · aa"));
        const QImage uyaksız = kenarı(QStringLiteral("Yazması nakışlı\nSaçları kokulu"));
        QCOMPARE(ölçü()->text(), QStringLiteral("6'lı hece ölçüsü (3+3) · xx"));
        QVERIFY(yakın != uyaksız);
        QCOMPARE(kenarı(QStringLiteral("Yazması nakışlı\nSaçları kokulu")), uyaksız);
    }

    // A poem in aruz shows its kalıp in the header and its scansion marks
    // over the text, under each line; a syllabic poem has no marks there.
    void aruzShowsItsPatternAndMarks() {
        aç();
        şairSeç(0);
        QTest::keyClick(w, Qt::Key_F4);
        QWidget* görüntü = şiirKutusu()->viewport();
        auto açıkVeKapalı = [&](const QString& metin) {
            şiirKutusu()->setPlainText(metin);
            öğe()->trigger();
            const QImage açık = görüntü->grab().toImage();
            öğe()->trigger();
            return std::pair{açık, görüntü->grab().toImage()};
        };
        auto [aruzlu, aruzsuz] = açıkVeKapalı(kTerkibiBend);
        QVERIFY(aruzlu != aruzsuz);
        öğe()->trigger();
        QCOMPARE(ölçü()->text(), QStringLiteral("Aruz: Mef'ûlü Mefâîlü Mefâîlü Feûlün · xx"));
        QVERIFY(bul("picTartı")->isVisible());
        öğe()->trigger();
        auto [maniAçık, maniKapalı] = açıkVeKapalı(kMani);
        QCOMPARE(maniAçık, maniKapalı);
        QVERIFY(!bul("picTartı")->isVisible());
    }

    // With "Hecele" on, a poem in aruz keeps its kalıp and its marks, set
    // under the letters of the syllabified lines.
    void aruzMarksFollowTheSyllables() {
        aç();
        şairSeç(3);
        öğe()->trigger();
        QCOMPARE(ölçü()->text(), QStringLiteral("Aruz: Mef'ûlü Mefâîlü Mefâîlü Feûlün · xx"));
        QWidget* görüntü = şiirKutusu()->viewport();
        const QImage düz = görüntü->grab().toImage();
        QAction* hecele = bul<QAction>("mnuTextM(12)");
        hecele->trigger();
        QVERIFY(şiirKutusu()->toPlainText().startsWith(QStringLiteral("Â-yî-ne-si")));
        QCOMPARE(ölçü()->text(), QStringLiteral("Aruz: Mef'ûlü Mefâîlü Mefâîlü Feûlün · xx"));
        QVERIFY(bul("picTartı")->isVisible());
        hecele->trigger();
        QCOMPARE(görüntü->grab().toImage(), düz);
    }

    // The mark is kept with the window's settings, like "Hecele".
    void keptBetweenRuns() {
        aç();
        öğe()->trigger();
        gui.kaldır();
        aç();
        QVERIFY(öğe()->isChecked());
        şairSeç(1);
        QVERIFY(gösteriliyor());
        QCOMPARE(ölçü()->text(), QStringLiteral("11'li hece ölçüsü (6+5) · abab"));
    }
};

QTEST_MAIN(TestMetreView)
#include "tst_metreview.moc"
