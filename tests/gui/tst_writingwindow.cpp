// SPDX-License-Identifier: GPL-3.0-or-later
// The writing window frmYaz offscreen: the boxes' clamping, the labels'
// stepping, the option boxes, the "^" menu, composing and listing with the
// keys, moving a list row into the text, and closing and opening again.

#include "common/TestHome.h"
#include "settings/SettingsStore.h"
#include "settings/ui/WindowSettings.h"
#include "texttools/Metre.h"
#include "shell/DataPaths.h"
#include "widgets/Button.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"
#include "writing/VerseDatabase.h"
#include "writing/WritingText.h"
#include "writing/ui/WritingWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

using namespace velnora;
using writing::ui::frmYaz;

// A fresh frmYaz is opened before each test and closed after it. Stored settings are wiped first,
// so each test sees the design values, while the eleven verse lines are written once for the whole
// run.
class TestWritingWindow : public QObject {
    Q_OBJECT

    test::TestHome home;
    // Guarded pointer: it becomes null once the window deletes itself on closing, which kapat and
    // several tests wait for.
    QPointer<frmYaz> w;

    // Finds a child by object name, such as "cmbBölüm(0)", warning and returning null if there is
    // none.
    template <typename T = QWidget>
    T* denetim(const QString& ad) {
        T* d = w->findChild<T*>(ad);
        if (!d) qWarning() << "no control" << ad;
        return d;
    }
    QLineEdit* kutu(const QString& ad) { return denetim<QLineEdit>(ad); }
    QLabel* etiket(const QString& ad) { return denetim<QLabel>(ad); }
    void tıkla(const QString& ad) { QTest::mouseClick(denetim(ad), Qt::LeftButton); }
    // Select-all first, so the typed text replaces the box's value instead of adding to it.
    void yaz(const QString& ad, const QString& metin) {
        QLineEdit* k = kutu(ad);
        k->setFocus();
        k->selectAll();
        // Keys for plain ASCII (the boxes filter keys); other letters typed in one go.
        bool ascii = true;
        // True only when every character is below 0x80.
        for (QChar c : metin) ascii = ascii && c.unicode() < 0x80;
        if (ascii) QTest::keyClicks(k, metin);
        else k->insert(metin);
    }

    // Same steps as the main window's host: read/write hooks, preparing, loading the lines (which
    // must succeed), then showing.
    void aç() {
        w = new frmYaz;
        // The test is the window's host, as the main window's wiring is.
        w->ev.ayarlarıOku = [] { settings::YazYazAyarlarıOku(); };
        w->ev.ayarlarıYaz = [] { settings::YazYazAyarlarıYaz(); };
        w->YazPenceresiniHazırla();
        QVERIFY(w->dizeleriHazırla());
        w->aç();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Esc closes the window; the wait lasts until the window object is deleted.
    void kapat() {
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
    }

private slots:
    void initTestCase() {
        widgets::setEffectsEnabled(false);
        // Every box is answered Ok, so no test blocks on a dialog.
        ui::setMessageHook([](const ui::Shown&) { return ui::Answer::Ok; });
        // Data folders first, then the verse database is created and opened for the inserter.
        QVERIFY(shell::VeriKlasörleriniHazırla());
        QVERIFY(writing::YazVeriTabanıOluştur() && writing::YazVeriTabanıAç());
        writing::DizeEkleyici e(writing::yazBağlantısı());
        for (const char* s : {"gül açar bahar gelir", "dalda bülbül öter", "yollar uzar gider", "gönlüm sana yanar",
                              "ırmaklar akar durmadan", "sevda bir yaradır", "gece ay ışığında", "kuşlar uçar yuvadan",
                              "uzun ince bir yoldayım", "gidiyorum gündüz gece", "bilmiyorum ne haldeyim"})
            e.ekle(QString::fromUtf8(s));
        // The lines count only after bitir succeeds. The database is then closed so the window
        // opens its own connection.
        QVERIFY(e.bitir());
        writing::YazVeriTabanıKapat();
    }
    void init() {
        // Every test starts from the design values: nothing stored yet.
        settings::AyarDeposu depo;
        // Removes every stored value under the writing key and saves, so aç reads design values
        // only.
        for (const QString& ad : depo.adlar(settings::kYazYazAnahtarı)) depo.sil(settings::kYazYazAnahtarı, ad);
        depo.kaydet();
        aç();
    }
    void cleanup() {
        // Tests that already closed the window leave w null, and then nothing is done.
        if (w) kapat();
    }

    // Each row names a control, its design text and its tool tip; indexed controls carry the index
    // in parentheses.
    void designValuesAndToolTips_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ipucu");
        QTest::newRow("stanza 1") << "cmbBölüm(0)" << "4" << "En Fazla 100 Dize Yazılabilir";
        QTest::newRow("stanza 3") << "cmbBölüm(2)" << "0" << "En Fazla 100 Dize Yazılabilir";
        QTest::newRow("poems") << "cmbBölüm(3)" << "1" << "En Fazla 40 Şiir Yazılabilir";
        QTest::newRow("letters") << "txtHarfAra1" << "a e u ü o ö ı i" << "Sözcüksüz Aramalar İçin Kullanılacak Arama Yazısı";
        QTest::newRow("rhyme length") << "lblSonUyak(0)" << "3" << "Önceki Dizelerden Biriyle Sondan Kaç Harfi Uyak Oluşturacak?";
        QTest::newRow("random") << "lblSonUyak(1)" << "-" << "Rasgele Modunu Aç";
        QTest::newRow("search words") << "txt_Yaz_2" << "" << "Bu Kelime Aranacak";
        QTest::newRow("limit") << "txt_Yaz_1" << "" << "Aranacak Kelime Sınırlanacak";
        QTest::newRow("mode 1") << "lblYaz1" << "-" << "- Kutulara Yazılan Kelimeleri Dize Oluşturmak İçin Arama";
        QTest::newRow("words 1.1") << "txtBSatır1(0)" << "" << "1. kıtanın 1. satırının içermesi gereken kelimeler (| ile ayrılır)";
        QTest::newRow("words 3.5") << "txtBSatır3(4)" << "" << "3. kıtanın 5. satırının içermesi gereken kelimeler (| ile ayrılır)";
        QTest::newRow("rhyme ref") << "lbl2Uyak(3)" << "0" << "Önceki Dizelerden Biriyle Uyak Oluştur.";
        QTest::newRow("option 0") << "ChkYAZLAra(0)" << "Kelimeleri Ara" << "";
        QTest::newRow("option 3") << "ChkYAZLAra(3)" << "İçinde" << "";
        QTest::newRow("option 6") << "ChkYAZLAra(6)" << "Son Satıra Aktar" << "";
        QTest::newRow("count button") << "cmbDügmeBölüm(3)" << "" << "En Fazla 40 Şiir Yazılabilir";
        QTest::newRow("syllables 1") << "txtHece(0)" << "0" << "1. kıtanın satırlarındaki hece sayısı (0: serbest)";
        QTest::newRow("syllables 3") << "txtHece(2)" << "0" << "3. kıtanın satırlarındaki hece sayısı (0: serbest)";
        QTest::newRow("title") << "lblŞaAdı" << "Velnora ve Şair  " << "";
    }
    void designValuesAndToolTips() {
        QFETCH(QString, ad);
        QFETCH(QString, metin);
        QFETCH(QString, ipucu);
        QWidget* d = denetim(ad);
        QVERIFY(d);
        // For clsButton controls only the tool tip is compared.
        if (!qobject_cast<widgets::clsButton*>(d)) QCOMPARE(d->property("text").toString(), metin);
        QCOMPARE(d->toolTip(), ipucu);
        // Every row also checks that match-position box 3 starts checked.
        QVERIFY(denetim<QCheckBox>("ChkYAZAra(3)")->isChecked());
    }

    // Bounds shown by the rows: stanzas 1 and 3 up to 100, stanza 2 allows 0, poems 1 to 40, the
    // limit 0 to 1500, and syllables up to 30. Letters are dropped, and "05" in the limit ends as
    // "0".
    void countBoxesClamp_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yazılan");
        QTest::addColumn<QString>("sonuç");
        QTest::newRow("150 in stanza 1") << "cmbBölüm(0)" << "150" << "100";
        QTest::newRow("letter dropped") << "cmbBölüm(0)" << "7x" << "7";
        QTest::newRow("0 in stanza 2") << "cmbBölüm(1)" << "0" << "0";
        QTest::newRow("300 in stanza 3") << "cmbBölüm(2)" << "300" << "100";
        QTest::newRow("0 poems") << "cmbBölüm(3)" << "0" << "1";
        QTest::newRow("45 poems") << "cmbBölüm(3)" << "45" << "40";
        QTest::newRow("x in the limit") << "txt_Yaz_1" << "x" << "0";
        QTest::newRow("2000 in the limit") << "txt_Yaz_1" << "2000" << "1500";
        QTest::newRow("05 in the limit") << "txt_Yaz_1" << "05" << "0";
        QTest::newRow("12 in the limit") << "txt_Yaz_1" << "12" << "12";
        QTest::newRow("45 syllables") << "txtHece(1)" << "45" << "30";
        QTest::newRow("letter dropped in syllables") << "txtHece(0)" << "8x" << "8";
    }
    void countBoxesClamp() {
        QFETCH(QString, ad);
        QFETCH(QString, yazılan);
        QFETCH(QString, sonuç);
        yaz(ad, yazılan);
        QCOMPARE(kutu(ad)->text(), sonuç);
    }

    // An emptied stanza-1 box falls back to 1, not 0.
    void clearingStanzaOneLeavesOne() {
        kutu("cmbBölüm(0)")->setFocus();
        QTest::keyClick(kutu("cmbBölüm(0)"), Qt::Key_Backspace);
        QCOMPARE(kutu("cmbBölüm(0)")->text(), QStringLiteral("1"));
    }

    // Each click moves a label one step and wraps. For example, lblSonUyak(0) goes from its design
    // value 3 to 4, then 5, then wraps to 0 and 1, and lbl3Uyak(3) counts 1 to 4 before wrapping
    // to 0.
    void labelsStep_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QStringList>("başlıklar");
        QTest::newRow("line 2") << "lblUyak(0)" << QStringList{"1", "0", "1"};
        QTest::newRow("line 5") << "lbl3Uyak(3)" << QStringList{"1", "2", "3", "4", "0", "1"};
        QTest::newRow("rhyme length") << "lblSonUyak(0)" << QStringList{"4", "5", "0", "1"};
        QTest::newRow("random mode") << "lblSonUyak(1)" << QStringList{"<>", "-"};
        QTest::newRow("mode 2") << "lblYaz2" << QStringList{"+", "-"};
    }
    void labelsStep() {
        QFETCH(QString, ad);
        QFETCH(QStringList, başlıklar);
        for (const QString& b : başlıklar) {
            tıkla(ad);
            QCOMPARE(etiket(ad)->text(), b);
        }
    }

    // Both tool tips change with the label's new state.
    void labelToolTipsFollowTheirState() {
        tıkla("lblYaz1");
        QCOMPARE(etiket("lblYaz1")->toolTip(), QStringLiteral("+ Kutulara Yazılan Kelimeleri Dize Oluşturmak İçin Ara"));
        tıkla("lblSonUyak(1)");
        QCOMPARE(etiket("lblSonUyak(1)")->toolTip(), QStringLiteral("Rasgele Modunu Kapa"));
    }

    // Checking box 5 clears boxes 1 to 4, and the captions change with the boxes. Unchecking 5
    // brings box 3 back, and box 3 cannot be cleared by a click.
    void optionBoxesExcludeEachOther() {
        tıkla("ChkYAZAra(1)");
        tıkla("ChkYAZAra(5)");
        for (int i : {1, 2, 3, 4}) QVERIFY(!denetim<QCheckBox>(QStringLiteral("ChkYAZAra(%1)").arg(i))->isChecked());
        QCOMPARE(etiket("ChkYAZLAra(5)")->text(), QStringLiteral("Uyaklı Arama Yap"));
        QCOMPARE(etiket("ChkYAZLAra(1)")->text(), QStringLiteral("Aranan Kelimelerden Biri"));
        tıkla("ChkYAZLAra(5)");   // the caption label toggles its box
        QVERIFY(!denetim<QCheckBox>("ChkYAZAra(5)")->isChecked());
        QVERIFY(denetim<QCheckBox>("ChkYAZAra(3)")->isChecked());
        QCOMPARE(etiket("ChkYAZLAra(3)")->text(), QStringLiteral("İçinde"));
        tıkla("ChkYAZAra(3)");     // the last match position cannot be cleared
        QVERIFY(denetim<QCheckBox>("ChkYAZAra(3)")->isChecked());
    }

    void enterWalksTheWordBoxes() {
        // focusWidget answers only for the active window, so this waits for activation.
        QTRY_VERIFY(w->isActiveWindow());
        kutu("txtBSatır1(4)")->setFocus();
        // Enter in the last box of stanza 1 moves to stanza 2's first box; from stanza 3's last it
        // wraps to stanza 1's first.
        QTest::keyClick(kutu("txtBSatır1(4)"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), kutu("txtBSatır2(0)"));
        kutu("txtBSatır3(4)")->setFocus();
        QTest::keyClick(kutu("txtBSatır3(4)"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), kutu("txtBSatır1(0)"));
    }

    void countMenuWritesIntoItsBox() {
        // The press opens the menu. Picking action 7 writes 7 into stanza 2's count box, which
        // shares index 1 with the button.
        QTest::mousePress(denetim("cmbDügmeBölüm(1)"), Qt::LeftButton);
        QMenu* menü = denetim<QMenu>("mnuBBölüm");
        QTRY_VERIFY(menü->isVisible());
        QTest::mouseRelease(denetim("cmbDügmeBölüm(1)"), Qt::LeftButton);
        w->findChild<QAction*>("mnuBölüm(7)")->trigger();
        menü->hide();
        QCOMPARE(kutu("cmbBölüm(1)")->text(), QStringLiteral("7"));
    }

    void f2ComposesAndF1Lists() {
        auto* metin = denetim<QPlainTextEdit>("txtŞiirRTF2");
        auto* liste = denetim<QTreeWidget>("ListView6");
        metin->setPlainText(QStringLiteral("önceki\n"));
        QTest::keyClick(kutu("txtHarfAra1"), Qt::Key_F2);
        // With the design counts, F2 adds four lines and a gap row. The text gets them after
        // "önceki", so block 1 equals list row 0, and focus moves to the text.
        QCOMPARE(liste->topLevelItemCount(), 5);
        QCOMPARE(metin->blockCount(), 7);   // "önceki", four lines, the gap, the last empty line
        QCOMPARE(metin->document()->findBlockByNumber(1).text(), liste->topLevelItem(0)->text(0));
        QVERIFY(metin->hasFocus());

        yaz("txt_Yaz_2", QStringLiteral("ar"));
        yaz("txt_Yaz_1", QStringLiteral("2"));
        // F1 lists lines with "ar" under a limit of 2, giving three rows with the first "gül açar
        // bahar gelir".
        QTest::keyClick(kutu("txt_Yaz_2"), Qt::Key_F1);
        QCOMPARE(liste->topLevelItemCount(), 3);
        QCOMPARE(liste->topLevelItem(0)->text(0), QStringLiteral("gül açar bahar gelir"));
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("1"));
        QCOMPARE(liste->topLevelItem(2)->text(0), QStringLiteral("2"));
    }

    // "ahar" stands only inside "bahar": a required word finds it with the
    // box "Kelime İçinde Ara" on, which the window keeps when it closes.
    void wordInsideAWordNeedsItsOptionBox() {
        auto* liste = denetim<QTreeWidget>("ListView6");
        // One line in stanza 1, and mode 1 "+" so the word boxes are used.
        yaz("cmbBölüm(0)", QStringLiteral("1"));
        tıkla("lblYaz1");
        QCOMPARE(etiket("lblYaz1")->text(), QStringLiteral("+"));
        yaz("txtBSatır1(0)", QStringLiteral("ahar"));
        QVERIFY(!denetim<QCheckBox>("ChkYAZAra(7)")->isChecked());
        QCOMPARE(etiket("ChkYAZLAra(7)")->text(), QStringLiteral("Kelime Başında Ara"));
        // With box 7 off the word must start a word, so nothing matches and only the gap row is
        // listed.
        QTest::keyClick(kutu("txtHarfAra1"), Qt::Key_F2);
        QCOMPARE(liste->topLevelItemCount(), 1);   // the stanza gap alone

        tıkla("ChkYAZLAra(7)");
        QVERIFY(denetim<QCheckBox>("ChkYAZAra(7)")->isChecked());
        QCOMPARE(etiket("ChkYAZLAra(7)")->text(), QStringLiteral("Kelime İçinde Ara"));
        QVERIFY(denetim<QCheckBox>("ChkYAZAra(3)")->isChecked());   // the match position stays
        QTest::keyClick(kutu("txtHarfAra1"), Qt::Key_F2);
        QCOMPARE(liste->topLevelItemCount(), 2);
        QCOMPARE(liste->topLevelItem(0)->text(0), QStringLiteral("gül açar bahar gelir"));

        kapat();
        // Box 7 is stored on closing, so it comes back checked; clicking it then clears
        // kelimeİçinde.
        aç();
        QVERIFY(denetim<QCheckBox>("ChkYAZAra(7)")->isChecked());
        QCOMPARE(etiket("ChkYAZLAra(7)")->text(), QStringLiteral("Kelime İçinde Ara"));
        tıkla("ChkYAZAra(7)");
        QVERIFY(!w->değerler().kelimeİçinde);
    }

    // Four of the eleven verse lines have 8 syllables: every composed line is
    // one of them, and each comes once in the poem of three stanzas of three.
    void syllableBoxesKeepTheLines() {
        auto* metin = denetim<QPlainTextEdit>("txtŞiirRTF2");
        metin->clear();
        for (int k = 0; k < 3; ++k) {
            // Three lines in each of three stanzas, each fixed at 8 syllables, which
            // w->değerler().hece must show.
            yaz(QStringLiteral("cmbBölüm(%1)").arg(k), QStringLiteral("3"));
            yaz(QStringLiteral("txtHece(%1)").arg(k), QStringLiteral("8"));
        }
        QCOMPARE(w->değerler().hece, (std::array<int, 3>{8, 8, 8}));
        QTest::keyClick(kutu("txtHarfAra1"), Qt::Key_F2);
        QSet<QString> dizeler;
        // Empty blocks are gaps and are skipped; every other block must be 8 syllables and unique.
        for (QTextBlock b = metin->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text().isEmpty()) continue;
            QCOMPARE(texttools::heceSayısı(b.text()), 8);
            QVERIFY2(!dizeler.contains(b.text()), qPrintable(b.text()));
            dizeler.insert(b.text());
        }
        QCOMPARE(dizeler.size(), 4);
    }

    void rowMovesIntoTheTextWithoutTheClipboard() {
        // Set beforehand so the end can check the move left the clipboard alone.
        QApplication::clipboard()->setText(QStringLiteral("pano"));
        auto* metin = denetim<QPlainTextEdit>("txtŞiirRTF2");
        auto* liste = denetim<QTreeWidget>("ListView6");
        metin->setPlainText(QStringLiteral("bir\niki"));
        yaz("txt_Yaz_2", QStringLiteral("bülbül"));
        // A release, then a full press and release on the search image, which must list one row
        // for "bülbül".
        QTest::mouseRelease(denetim("imgŞiirAraAra"), Qt::LeftButton);
        QTest::mousePress(denetim("imgŞiirAraAra"), Qt::LeftButton);
        QTest::mouseRelease(denetim("imgŞiirAraAra"), Qt::LeftButton);
        QCOMPARE(liste->topLevelItemCount(), 1);

        // Selects row 0, clicks it and double-clicks its centre, which moves the row into the
        // text.
        auto çiftTıkla = [&] {
            liste->setCurrentItem(liste->topLevelItem(0));
            const QRect r = liste->visualItemRect(liste->topLevelItem(0));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
        };
        // Box 6 off: the row is added straight after the last character ("iki") with a line break
        // after it.
        çiftTıkla();   // option 6 off: at the end
        QCOMPARE(metin->toPlainText(), QStringLiteral("bir\nikidalda bülbül öter\n"));

        tıkla("ChkYAZLAra(6)");
        QCOMPARE(etiket("ChkYAZLAra(6)")->text(), QStringLiteral("İmlecin Bulunduğu Yere Aktar"));
        QTextCursor c = metin->textCursor();
        // "bir\n" is four characters, so position 4 is where "iki" starts; the row goes in before
        // it.
        c.setPosition(4);   // start of line 2
        metin->setTextCursor(c);
        çiftTıkla();
        QCOMPARE(metin->toPlainText(), QStringLiteral("bir\ndalda bülbül öter\nikidalda bülbül öter\n"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pano"));
    }

    void closingKeepsTextAndStoredValuesButNotTheSessionModes() {
        // Values set here are the text, a count, a word, syllables, boxes 5 and 6, random mode, a
        // rhyme label and a search word.
        denetim<QPlainTextEdit>("txtŞiirRTF2")->setPlainText(QStringLiteral("şiirim\nikinci"));
        yaz("cmbBölüm(0)", QStringLiteral("6"));
        yaz("txtBSatır2(1)", QStringLiteral("gül"));
        yaz("txtHece(1)", QStringLiteral("11"));
        tıkla("ChkYAZAra(5)");
        tıkla("ChkYAZAra(6)");
        tıkla("lblSonUyak(1)");
        tıkla("lblUyak(2)");
        yaz("txt_Yaz_2", QStringLiteral("ay"));
        kapat();

        QFile f(shell::şiirYazDosyasıYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The text is written as UTF-8 with CRLF between lines and no break at the end.
        QCOMPARE(f.readAll(), QByteArray("\xc5\x9fiirim\r\nikinci"));
        f.close();

        aç();
        QCOMPARE(denetim<QPlainTextEdit>("txtŞiirRTF2")->toPlainText(), QStringLiteral("şiirim\nikinci"));
        QCOMPARE(kutu("cmbBölüm(0)")->text(), QStringLiteral("6"));
        QCOMPARE(kutu("txtBSatır2(1)")->text(), QStringLiteral("gül"));
        QCOMPARE(kutu("txtHece(1)")->text(), QStringLiteral("11"));
        // Counts, words, syllables, rhyme labels and box 5 (with box 3 off) come back. Box 6,
        // random mode and the search word return to their design values.
        QCOMPARE(etiket("lblUyak(2)")->text(), QStringLiteral("1"));
        QVERIFY(denetim<QCheckBox>("ChkYAZAra(5)")->isChecked());
        QVERIFY(!denetim<QCheckBox>("ChkYAZAra(3)")->isChecked());
        QCOMPARE(etiket("ChkYAZLAra(5)")->text(), QStringLiteral("Uyaklı Arama Yap"));
        QVERIFY(!denetim<QCheckBox>("ChkYAZAra(6)")->isChecked());
        QCOMPARE(etiket("ChkYAZLAra(6)")->text(), QStringLiteral("Son Satıra Aktar"));
        QCOMPARE(etiket("lblSonUyak(1)")->text(), QStringLiteral("-"));
        QCOMPARE(kutu("txt_Yaz_2")->text(), QString());
    }

    void emptyTextLeavesOneEmptyLineInTheFile() {
        denetim<QPlainTextEdit>("txtŞiirRTF2")->clear();
        // Closing by the close button writes the file just as Esc does.
        tıkla("yazfrmKapat");
        QTRY_VERIFY(w.isNull());
        QFile f(shell::şiirYazDosyasıYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // An empty text still writes one CRLF.
        QCOMPARE(f.readAll(), QByteArray("\r\n"));
    }
};

// Runs the slots in a QApplication.
QTEST_MAIN(TestWritingWindow)
#include "tst_writingwindow.moc"
