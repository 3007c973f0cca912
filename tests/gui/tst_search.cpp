// SPDX-License-Identifier: GPL-3.0-or-later
// The search menu, the search panel resAra and the find-and-replace panel
// picKelimeAra on the real main window (offscreen), driven by control name.

#include "app/MainWindow.h"
#include "common/GuiTest.h"
#include "library/PoemDatabase.h"
#include "library/ui/WindowState.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using velnora::app::frmŞiir;

using namespace velnora;

namespace {

// Builds one poem record from UTF-8 literals, filling the poet name, poem name, text and subject
// fields; the subject defaults to empty.
library::Şiir şiir(const char* şair, const char* ad, const char* metin, const char* konu = "") {
    library::Şiir ş;
    ş.ŞairinAdı = QString::fromUtf8(şair);
    ş.ŞiirinAdı = QString::fromUtf8(ad);
    ş.Şiir1 = QString::fromUtf8(metin);
    ş.ŞiirinKonusu = QString::fromUtf8(konu);
    return ş;
}

}  // namespace

// Each test opens the real main window in init and removes it in cleanup, then deletes the
// settings folder. The five poems added once in initTestCase form the shared library that every
// expected list below is traced against.
class TestSearch : public QObject {
    Q_OBJECT

    test::GuiTest gui;
    // Set by aç in init and cleared in cleanup; every control lookup below searches under it, so
    // the helpers work only while a test is running.
    frmŞiir* w_ = nullptr;

    // Also called a second time in searchIsKeptAcrossRuns, after frmŞiir::kaldır, to get a newly
    // built window that reads the stored search state.
    void aç() { w_ = gui.anaPencere(); }
    template <typename T = QWidget>
    T* denetim(const QString& ad) { return gui.bul<T>(w_, ad); }
    // Indexed controls are named "name(index)", so kutu("chkAra", 3) looks up the box named
    // "chkAra(3)".
    QCheckBox* kutu(const char* ad, int i) { return denetim<QCheckBox>(QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i)); }
    QString etiket(const char* ad, int i) { return denetim<QLabel>(QStringLiteral("%1(%2)").arg(QString::fromUtf8(ad)).arg(i))->text(); }
    QLineEdit* satır(const char* ad) { return denetim<QLineEdit>(QString::fromUtf8(ad)); }
    QPlainTextEdit* sayfa(const char* ad) { return denetim<QPlainTextEdit>(QString::fromUtf8(ad)); }
    QTreeWidget* liste(const char* ad) { return denetim<QTreeWidget>(QString::fromUtf8(ad)); }
    QAction* öğe(const char* ad) { return denetim<QAction>(QString::fromUtf8(ad)); }
    QWidget* panel() { return denetim(QStringLiteral("resAra")); }
    void tıkla(const QString& ad) { gui.tıkla(denetim(ad)); }
    // Clicking label lbl_Ara(0) runs the search; lbl_Ara(1) is clicked in other tests to close the
    // panel or to empty the text.
    void ara() { tıkla(QStringLiteral("lbl_Ara(0)")); }
    QStringList sütun(const char* ad, int s = 0) { return gui.sütun(liste(ad), s); }
    void satıraTıkla(const char* ad, int sıra, Qt::KeyboardModifiers tuş = {}) { gui.satıraTıkla(liste(ad), sıra, tuş); }
    // One character per box chkAra(0) to chkAra(5), in that order, '1' when checked; with only box
    // 3 checked the result is "000100".
    QString seçenekler() {
        QString s;
        for (int i = 0; i < 6; ++i) s += kutu("chkAra", i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Joins the object names of every checked action in the prAraAra1 menu, so comparing with a
    // single name also proves that no other item is checked.
    QString işaretli() {
        QString s;
        for (QAction* a : denetim<QMenu>(QStringLiteral("prAraAra1"))->actions())
            if (a->isChecked()) s += a->objectName();
        return s;
    }
    // The tests set DosyaPaneliAçık here directly to act as if another side panel were open.
    library::ui::AnaPencereDurumu& durum() { return w_->durum(); }

private slots:
    void initTestCase() {
        shell::VeriKlasörleriniHazırla();
        library::ŞiirVeriTabanı vt;
        // Any open result other than Başarısız is accepted; ekle must return a positive value for
        // every poem.
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        // Three poets: Cahit Sıtkı has three poems, Orhan Veli and Ziya Paşa one each. The
        // subjects are Aşk twice, Doğa twice and Şehir once, and "gül" appears as "gül", "GÜL" and
        // inside "gülü".
        for (const library::Şiir& ş : {şiir("Cahit Sıtkı", "Otuz Beş", "gül dalı", "Aşk"),
                                       şiir("Cahit Sıtkı", "Sabah", "güneş", "Doğa"),
                                       şiir("Cahit Sıtkı", "Akşam", "GÜL", "Aşk"),
                                       şiir("Orhan Veli", "İstanbul", "kar yağar", "Şehir"),
                                       şiir("Ziya Paşa", "Gazel", "O'nun gülü", "Doğa")})
            QVERIFY(vt.ekle(ş) > 0);
    }
    void init() { aç(); }
    // The window is removed before the settings folder is deleted, so the next test's window
    // starts with no saved search.
    void cleanup() {
        gui.kaldır();
        w_ = nullptr;
        // Every test starts from the first-run search state.
        QDir(gui.home.filePath(QStringLiteral("ayarlar"))).removeRecursively();
    }

    // For example, {0, 1, 5} gives "100001": box 5 turns off box 1, and box 3 is off as well.
    void optionRules_data() {
        QTest::addColumn<QList<int>>("clicks");   // label clicks, in order
        QTest::addColumn<QString>("boxes");
        QTest::newRow("first run: contains only") << QList<int>{} << "000100";
        QTest::newRow("starts with turns all, exact, contains, ends off") << QList<int>{1, 2, 4} << "000010";
        QTest::newRow("starts with off again: contains back") << QList<int>{4, 4} << "000100";
        QTest::newRow("contains off alone: it comes back") << QList<int>{3} << "000100";
        QTest::newRow("one of the words turns exact off") << QList<int>{1, 2, 1} << "000100";
        QTest::newRow("ends with turns all off") << QList<int>{0, 1, 5} << "100001";
    }
    // The panel is opened on the poem-text column first, so that the option labels are present
    // before they are clicked.
    void optionRules() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, boxes);
        öğe("prAraŞiirde")->trigger();
        for (int i : clicks) tıkla(QStringLiteral("ChkLAra(%1)").arg(i));
        QCOMPARE(seçenekler(), boxes);
        // Each label tells its box's state.
        const char* açık[] = {"Kelime Grubunu Ara", "Aranan Kelimelerin Hepsi", "Kelimeler Eşleşmeli",
                              "İçinde", "Sola Yanaşık", "Sağa Yanaşık"};
        const char* kapalı[] = {"Kelimeleri Ara", "Aranan Kelimelerden Biri", "Kelimeler Eşleşmesin",
                                "İptal/İç", "İptal/Sol", "İptal/Sağ"};
        // Each label shows the açık text when its box is checked and the kapalı text otherwise, by
        // index.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(etiket("ChkLAra", i), QString::fromUtf8(boxes[i] == QLatin1Char('1') ? açık[i] : kapalı[i]));
    }

    // With chkAraVeri(0) checked, opening the panel on the subject column lists the distinct
    // subjects in ListView3. Group mode (chkAraLVeri(1)) disables boxes 0 to 2 and quotes each
    // picked value. A Ctrl-click adds the second value, and each value is followed by a space.
    void groupModeDisablesWordOptionsAndQuotesPickedValues() {
        kutu("chkAraVeri", 0)->setChecked(true);
        QCOMPARE(etiket("chkAraLVeri", 0), QStringLiteral("Açılışta Veri Alınsın"));
        öğe("prAraKonu")->trigger();
        QVERIFY(panel()->isVisible());
        QCOMPARE(sütun("ListView3"), QStringList({"Aşk", "Doğa", "Şehir"}));
        QCOMPARE(sütun("ListView3", 1), QStringList({"1", "2", "3"}));

        tıkla(QStringLiteral("chkAraLVeri(1)"));
        QCOMPARE(etiket("chkAraLVeri", 1), QStringLiteral("-'li, +'lı, \"' Grup Arama"));
        for (int i = 0; i < 3; ++i) QVERIFY(!kutu("chkAra", i)->isEnabled());
        satıraTıkla("ListView3", 0);
        satıraTıkla("ListView3", 1, Qt::ControlModifier);
        QCOMPARE(satır("txt_Ara")->text(), QStringLiteral("\"Aşk\" \"Doğa\" "));
        // Back to normal search: the same values, unquoted.
        tıkla(QStringLiteral("chkAraLVeri(1)"));
        QCOMPARE(etiket("chkAraLVeri", 1), QStringLiteral("Normal Arama"));
        QVERIFY(kutu("chkAra", 0)->isEnabled());
        QCOMPARE(satır("txt_Ara")->text(), QStringLiteral("Aşk Doğa "));
        // Either value: two poets, and the panel closed.
        ara();
        QCOMPARE(sütun("ListView2"), QStringList({"Cahit Sıtkı", "Ziya Paşa"}));
        QVERIFY(panel()->isHidden());
    }

    // Picking values with the keys does what a click does: the search text
    // follows, and the list's thumb moves to the row's place (rows counted
    // from 1: the last row puts it on the track's bottom edge). The track's
    // position holder is the window's scrolLV2.
    void keyboardPicksValuesAndMovesTheThumb() {
        kutu("chkAraVeri", 0)->setChecked(true);
        öğe("prAraKonu")->trigger();
        QTreeWidget* l = liste("ListView3");
        QCOMPARE(l->topLevelItemCount(), 3);
        satıraTıkla("ListView3", 0);
        QCOMPARE(satır("txt_Ara")->text(), QStringLiteral("Aşk "));
        QWidget* iz = denetim(QStringLiteral("resGizleA3"));
        QWidget* başparmak = denetim(QStringLiteral("resLVA3kay"));
        // Row 1 of 3 puts the thumb's centre one third down the track: with a track 90 pixels
        // high, y = iz.y + 30 − thumb height / 2.
        QCOMPARE(başparmak->y(), iz->y() + qRound(iz->height() / 3.0) - başparmak->height() / 2);
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(satır("txt_Ara")->text(), QStringLiteral("Doğa "));
        QTest::keyClick(l, Qt::Key_End);
        QCOMPARE(satır("txt_Ara")->text(), QStringLiteral("Şehir "));
        // Key_End picks row 3 of 3, so the thumb's centre sits on the track's bottom edge.
        QCOMPARE(başparmak->y(), iz->y() + iz->height() - başparmak->height() / 2);

        // A click on the track leaves no scroll bar named scrolLV3, and scrolLV2's maximum matches
        // the list's three rows.
        QTest::mousePress(iz, Qt::LeftButton, {}, QPoint(8, 5));
        QTest::mouseRelease(iz, Qt::LeftButton, {}, QPoint(8, 5));
        QVERIFY(!w_->findChild<QScrollBar*>(QStringLiteral("scrolLV3")));
        QCOMPARE(denetim<QScrollBar>(QStringLiteral("scrolLV2"))->maximum(), 3);
    }

    // On the poet-name column the value list holds the 29 letters of the Turkish alphabet in
    // Turkish order: indices 8 to 12 are Ğ, H, I, İ, J. The first row's second column is empty.
    // The prAraNot1 column lists nothing, and neither does the subject column once chkAraVeri(0)
    // is off.
    void valueListPerColumn() {
        kutu("chkAraVeri", 0)->setChecked(true);
        öğe("prAraŞaisim")->trigger();
        QCOMPARE(sütun("ListView3").size(), 29);
        QCOMPARE(sütun("ListView3").mid(8, 5), QStringList({"Ğ", "H", "I", "İ", "J"}));
        QCOMPARE(sütun("ListView3", 1).at(0), QString());
        öğe("prAraNot1")->trigger();
        QCOMPARE(liste("ListView3")->topLevelItemCount(), 0);
        kutu("chkAraVeri", 0)->setChecked(false);
        öğe("prAraKonu")->trigger();
        QCOMPARE(liste("ListView3")->topLevelItemCount(), 0);
    }

    // Searching poem text for "gül" matches "gül dalı", "GÜL" regardless of letter case, and
    // "O'nun gülü" by containment, but not "güneş". While the panel is open, mnuDosya is disabled
    // and mnuSayısal is hidden; a search with hits restores both.
    void searchShowsMatchingPoetsAndClosesThePanel() {
        öğe("prAraŞiirde")->trigger();
        QCOMPARE(işaretli(), QStringLiteral("prAraŞiirde"));
        QVERIFY(!denetim(QStringLiteral("mnuDosya"))->isEnabled());
        QVERIFY(denetim(QStringLiteral("mnuSayısal"))->isHidden());
        satır("txt_Ara")->setText(QStringLiteral("gül"));
        ara();
        QCOMPARE(sütun("ListView2"), QStringList({"Cahit Sıtkı", "Ziya Paşa"}));
        QCOMPARE(sütun("ListView1"), QStringList({"Akşam", "Otuz Beş"}));
        QVERIFY(panel()->isHidden());
        QVERIFY(!durum().AramaPaneliAçık);
        QVERIFY(denetim(QStringLiteral("mnuDosya"))->isEnabled());
        QVERIFY(!denetim(QStringLiteral("mnuSayısal"))->isHidden());
        QCOMPARE(satır("txtBölüm")->text(), QStringLiteral("Şiir1"));

        // A changed text is used for the next poet chosen.
        satır("txt_Ara")->setText(QStringLiteral("güneş"));
        // Clicking a poet runs the current text again, so after "güneş" only Sabah is left.
        satıraTıkla("ListView2", 0);
        QCOMPARE(sütun("ListView1"), QStringList({"Sabah"}));

        // F8: every poem again.
        QTest::keyClick(w_, Qt::Key_F8);
        QCOMPARE(sütun("ListView2"), QStringList({"Cahit Sıtkı", "Orhan Veli", "Ziya Paşa"}));
        QCOMPARE(işaretli(), QStringLiteral("prAraHepsi"));
        QCOMPARE(satır("txt_Ara")->text(), QString());
    }

    // No poem name matches, so both lists stay empty, the panel and its state flag stay open, and
    // the file menu stays disabled.
    void searchWithoutHitsKeepsThePanelOpen() {
        öğe("prAraŞiisim")->trigger();
        satır("txt_Ara")->setText(QStringLiteral("yok böyle"));
        ara();
        QVERIFY(panel()->isVisible());
        QCOMPARE(liste("ListView2")->topLevelItemCount(), 0);
        QCOMPARE(liste("ListView1")->topLevelItemCount(), 0);
        QVERIFY(!denetim(QStringLiteral("mnuDosya"))->isEnabled());
        QVERIFY(durum().AramaPaneliAçık);
    }

    // Picking prAraKitap and then closing with lbl_Ara(1) puts back the column of the last search
    // (prAraŞaisim, field ŞairinAdı) and keeps its results. "orhan" finds "Orhan Veli" regardless
    // of letter case.
    void closingRestoresThePreviousColumn() {
        öğe("prAraŞaisim")->trigger();
        satır("txt_Ara")->setText(QStringLiteral("orhan"));
        ara();
        QCOMPARE(sütun("ListView2"), QStringList({"Orhan Veli"}));
        öğe("prAraKitap")->trigger();
        QCOMPARE(işaretli(), QStringLiteral("prAraKitap"));
        tıkla(QStringLiteral("lbl_Ara(1)"));
        QCOMPARE(işaretli(), QStringLiteral("prAraŞaisim"));
        QCOMPARE(satır("txtBsonraki")->text(), QStringLiteral("ŞairinAdı"));
        QVERIFY(panel()->isHidden());
        QCOMPARE(sütun("ListView2"), QStringList({"Orhan Veli"}));
    }

    // gui.kutular records each message box instead of showing it. Searching with prAraHepsi still
    // checked yields one warning and leaves all three poets listed.
    void searchWithoutColumnIsRefused() {
        QCOMPARE(işaretli(), QStringLiteral("prAraHepsi"));
        öğe("prAramaPenceresi")->trigger();
        QVERIFY(denetim(QStringLiteral("ChkAraSeçilimi"))->isVisible());
        ara();
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].text, QStringLiteral("Arama Kriteri Seçilmedi!"));
        QCOMPARE(liste("ListView2")->topLevelItemCount(), 3);
        // "Arama" with no search active empties the text.
        satır("txt_Ara")->setText(QStringLiteral("x"));
        tıkla(QStringLiteral("lbl_Ara(1)"));
        QCOMPARE(satır("txt_Ara")->text(), QString());
    }

    // While another side panel is marked open, the search panel stays hidden and its flag stays
    // false.
    void panelWaitsForOtherSidePanels() {
        durum().DosyaPaneliAçık = true;
        öğe("prAraŞiisim")->trigger();
        QVERIFY(panel()->isHidden());
        QVERIFY(!durum().AramaPaneliAçık);
        durum().DosyaPaneliAçık = false;
    }

    // Starts-with (box 4) on "gü" matches "gül dalı", "güneş" and "GÜL", all by Cahit Sıtkı; Ziya
    // Paşa's text begins with "O'nun", so he drops out. The reopened window must restore the
    // column, the text, the options and this result.
    void searchIsKeptAcrossRuns() {
        öğe("prAraŞiirde")->trigger();
        tıkla(QStringLiteral("ChkLAra(4)"));
        satır("txt_Ara")->setText(QStringLiteral("gü"));
        ara();
        frmŞiir::kaldır();
        aç();
        QCOMPARE(işaretli(), QStringLiteral("prAraŞiirde"));
        QCOMPARE(satır("txt_Ara")->text(), QStringLiteral("gü"));
        QCOMPARE(seçenekler(), QStringLiteral("000010"));
        QCOMPARE(sütun("ListView2"), QStringList({"Cahit Sıtkı"}));
    }

    // ---- find and replace ----

    void find_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("selected");
        // Matching uses Turkish letter case: lower-case i pairs with İ, and ı pairs with I.
        QTest::newRow("dotted i finds İ") << "Güzel İstanbul" << "istanbul" << "İstanbul";
        QTest::newRow("dotless ı finds I") << "akar IRMAK" << "ırmak" << "IRMAK";
        // "Irmak" lowercases to "ırmak", so "irmak" is not found and nothing is selected.
        QTest::newRow("I does not find i") << "akar irmak" << "Irmak" << "";
        // The match starts after 40001 characters, so finding does not stop early in a long text.
        QTest::newRow("no limit on the place") << QString(40000, QLatin1Char('a')) + " son" << "SON" << "son";
    }
    // Clicking resKelimeAra shows the picKelimeAra panel; lblKelimeAra(1) finds the first match
    // and gives focus back to the page.
    void find() {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, selected);
        tıkla(QStringLiteral("resKelimeAra"));
        QVERIFY(denetim(QStringLiteral("picKelimeAra"))->isVisible());
        sayfa("txtŞiirRTF2")->setPlainText(text);
        satır("txtKelimeAra(0)")->setText(word);
        tıkla(QStringLiteral("lblKelimeAra(1)"));
        QCOMPARE(sayfa("txtŞiirRTF2")->textCursor().selectedText(), selected);
        QVERIFY(sayfa("txtŞiirRTF2")->hasFocus());
    }

    // In "kış geldi, Kış gitti" the second match "Kış" starts at offset 11; a third find-next has
    // nothing further to find and keeps it.
    void findNextAndReplaceOne() {
        tıkla(QStringLiteral("resKelimeAra"));
        QPlainTextEdit* k = sayfa("txtŞiirRTF2");
        k->setPlainText(QStringLiteral("kış geldi, Kış gitti"));
        satır("txtKelimeAra(0)")->setText(QStringLiteral("kış"));
        tıkla(QStringLiteral("lblKelimeAra(1)"));
        tıkla(QStringLiteral("lblKelimeAra(2)"));
        QCOMPARE(k->textCursor().selectionStart(), 11);
        // After the last match the selection stays.
        tıkla(QStringLiteral("lblKelimeAra(2)"));
        QCOMPARE(k->textCursor().selectionStart(), 11);
        // "<" replaces the match found and goes on past what it put in.
        satır("txtKelimeAra(1)")->setText(QStringLiteral("akış"));
        // Finding again selects offset 0. Replacing with the four-letter "akış" shifts "Kış" to
        // offset 12, and the search goes on from there rather than matching the "kış" inside
        // "akış" at offset 1.
        tıkla(QStringLiteral("lblKelimeAra(1)"));
        tıkla(QStringLiteral("lblKelimeAra(4)"));
        QCOMPARE(k->toPlainText(), QStringLiteral("akış geldi, Kış gitti"));
        QCOMPARE(k->textCursor().selectionStart(), 12);
    }

    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        // Every case form of "kış" is replaced, while ı and i are kept apart as in find.
        QTest::newRow("every letter case") << "kış Kış KIŞ" << "kış" << "yaz" << "yaz yaz yaz";
        QTest::newRow("same word: nothing") << "şiir" << "şiir" << "şiir" << "şiir";
        QTest::newRow("letter case only") << "bir şiir" << "şiir" << "Şiir" << "bir Şiir";
        // Replacement text that holds the word is not searched again, so "kış KIŞ" becomes "kışın
        // kışın" and the replacing stops.
        QTest::newRow("replacement holding the word") << "kış KIŞ" << "kış" << "kışın" << "kışın kışın";
        QTest::newRow("dotted and dotless kept apart") << "ılık ILIK ilik İLİK" << "ılık" << "x" << "x x ilik İLİK";
    }
    // lblKelimeAra(3) replaces every match; the page must stay visible afterwards.
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        tıkla(QStringLiteral("resKelimeAra"));
        sayfa("txtŞiirRTF2")->setPlainText(text);
        satır("txtKelimeAra(0)")->setText(word);
        satır("txtKelimeAra(1)")->setText(replacement);
        tıkla(QStringLiteral("lblKelimeAra(3)"));
        QCOMPARE(sayfa("txtŞiirRTF2")->toPlainText(), result);
        QVERIFY(sayfa("txtŞiirRTF2")->isVisible());
    }

    // After prNŞiir1 shows the note page, replace-all changes only that page and leaves
    // txtŞiirRTF2 as it was.
    void actsOnTheShownPage() {
        tıkla(QStringLiteral("resKelimeAra"));
        sayfa("txtŞiirRTF2")->setPlainText(QStringLiteral("gül"));
        öğe("prNŞiir1")->trigger();
        sayfa("txtNŞiir1")->setPlainText(QStringLiteral("not gül"));
        satır("txtKelimeAra(0)")->setText(QStringLiteral("gül"));
        satır("txtKelimeAra(1)")->setText(QStringLiteral("lale"));
        tıkla(QStringLiteral("lblKelimeAra(3)"));
        QCOMPARE(sayfa("txtNŞiir1")->toPlainText(), QStringLiteral("not lale"));
        QCOMPARE(sayfa("txtŞiirRTF2")->toPlainText(), QStringLiteral("gül"));
    }

    // The find panel shares its place with the file panel. While DosyaPaneliAçık is set, the
    // toggle does nothing. When the panel is open, lblŞiAdı narrows from 505 to 347 pixels, and it
    // widens back when the panel closes.
    void findPanelSharesItsPlace() {
        QWidget* bul = denetim(QStringLiteral("picKelimeAra"));
        QCOMPARE(denetim<QLabel>(QStringLiteral("lblKelimeAra(3)"))->toolTip(), QStringLiteral("Kelimeleri Değiştir"));
        QCOMPARE(satır("txtKelimeAra(0)")->toolTip(), QStringLiteral("Aranacak Kelime"));
        durum().DosyaPaneliAçık = true;
        tıkla(QStringLiteral("resKelimeAra"));
        QVERIFY(bul->isHidden());
        durum().DosyaPaneliAçık = false;
        tıkla(QStringLiteral("resKelimeAra"));
        QVERIFY(bul->isVisible());
        QCOMPARE(denetim(QStringLiteral("lblŞiAdı"))->width(), 347);
        tıkla(QStringLiteral("resKelimeAra"));
        QVERIFY(bul->isHidden());
        QCOMPARE(denetim(QStringLiteral("lblŞiAdı"))->width(), 505);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
