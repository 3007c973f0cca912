// SPDX-License-Identifier: GPL-3.0-or-later
// The text menu of the main window's poem box and writing pad, on the real
// (offscreen) window: right button, menu items, the views that stay on for
// every poem shown, and the count panel.
#include "app/MainWindow.h"
#include "common/GuiTest.h"
#include "library/PoemDatabase.h"
#include "shell/DataPaths.h"
#include "texttools/ui/ETextBox.h"
#include "texttools/ui/TextMenu.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

using velnora::app::frmŞiir;

using namespace velnora;
namespace mnu = texttools::ui::mnu;

namespace {

const QString kŞiir = QStringLiteral("Gel gör beni\naşk neyledi\n\nDerde düşürdü");

// Places the anchor at başla and the cursor at son, so equal values leave a bare caret and no
// selection. Positions count characters from the start of the whole text, line breaks included: in
// kŞiir, 13 to 24 covers "aşk neyledi".
void seç(QPlainTextEdit* k, int başla, int son) {
    QTextCursor c = k->textCursor();
    c.setPosition(başla);
    c.setPosition(son, QTextCursor::KeepAnchor);
    k->setTextCursor(c);
}

}  // namespace

// Each slot builds its own library file and opens the real main window over it. cleanup wipes the
// stored settings afterwards, so a mark set in one slot never reaches the next one.
class TestTextMenu : public QObject {
    Q_OBJECT

    test::GuiTest gui;
    // Replaced by each yeniden() call and set back to null in cleanup. Slots must call aç() or
    // yeniden() before using any of the helpers below.
    frmŞiir* w_ = nullptr;

    // A library of one poem per poet ("A", "B", …, in that order), then the window.
    void aç(const QStringList& şiirler) {
        // The window is removed before its database file is deleted, so the next window opens a
        // library holding only the poems added below.
        frmŞiir::kaldır();
        QFile::remove(shell::şiirVeriTabanıYolu());
        shell::VeriKlasörleriniHazırla();
        {
            // The block ends this database object's life before yeniden() makes the window that
            // opens the same file.
            library::ŞiirVeriTabanı vt;
            // Any open result other than Başarısız is accepted, so a file that has just been
            // created passes as well.
            QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
            for (int i = 0; i < şiirler.size(); ++i) {
                library::Şiir ş;
                // Poet names come from the character code: i = 0 gives "A" and i = 1 gives "B",
                // and the titles run "Şiir 1", "Şiir 2" alongside them.
                ş.ŞairinAdı = QString(QChar(u'A' + i));
                ş.ŞiirinAdı = QStringLiteral("Şiir %1").arg(i + 1);
                ş.Şiir1 = şiirler[i];
                // ekle returns the new poem's id, and only a positive id counts as added.
                QVERIFY(vt.ekle(ş) > 0);
            }
        }
        // Runs only after every poem is stored, so the new window's poets list shows all of them.
        yeniden();
    }
    void yeniden() {
        // A fresh window over the same database and the same stored settings. This lets a slot
        // check what survives a restart of the window.
        frmŞiir::kaldır();
        w_ = frmŞiir::örnek();
        w_->show();
        w_->activateWindow();
        // QVERIFY inside a helper returns only from the helper, so the calling slot goes on even
        // if the window never became active.
        QVERIFY(QTest::qWaitForWindowActive(w_));
    }
    template <typename T = QWidget>
    T* denetim(const char* ad) const { return test::GuiTest::bul<T>(w_, ad); }
    QPlainTextEdit* şiir() const { return denetim<QPlainTextEdit>("txtŞiirRTF2"); }
    QPlainTextEdit* ped() const { return denetim<QPlainTextEdit>("txtŞiirRTF3"); }
    // Items are looked up by the object name "mnuTextM(i)", where i is their place in the menu
    // with separators counted, e.g. 3 gives "mnuTextM(3)". This is why rightButtonOpensTheMenu can
    // compare each entry with öğe(i).
    QAction* öğe(int i) const { return denetim<QAction>(QStringLiteral("mnuTextM(%1)").arg(i).toUtf8()); }
    bool işaretli(int i) const { return öğe(i)->isChecked(); }
    // trigger() runs the item's action without opening the menu, so the menu's enabled state plays
    // no part here.
    void tıkla(int i) const { öğe(i)->trigger(); }
    // The poet in row i of the poets list is clicked: its poem is shown.
    void şairSeç(int i) const {
        test::GuiTest::satıraTıkla(denetim<QTreeWidget>("ListView2"), i);
    }
    QString sonuç() const { return denetim<QLabel>("lblSonuc")->text(); }

private slots:
    // Clears the program's native user-scope settings, where marks such as Hecele are kept between
    // runs.
    void cleanup() {
        gui.kaldır();
        w_ = nullptr;
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velnora"), QStringLiteral("Velnora"))
            .clear();
    }

    void rightButtonOpensTheMenu() {
        aç({QStringLiteral("IŞIK İÇİN")});
        // There are 19 entries, and each empty string stands for a separator. Any reordering of
        // the menu shifts every mnu index that comes after it.
        const QStringList beklenen{"Geri Al", "", "Kes", "Kopyala", "Yapıştır", "Sil", "", "Tümünü Seç",
                                   "Aktar", "", "Küçük Harf", "Büyük Harf", "Hecele", "",
                                   "Şiir Yazma Penceresi", "", "Kelime, Satır ve Bölüm Sayısı", "", "Ölçü ve Uyak"};
        auto* menü = denetim<QMenu>("mnuTextT");
        const auto öğeler = menü->actions();
        QCOMPARE(öğeler.size(), beklenen.size());
        for (int i = 0; i < beklenen.size(); ++i) {
            QCOMPARE(öğeler[i], öğe(i));
            QCOMPARE(öğeler[i]->isSeparator(), beklenen[i].isEmpty());
            QCOMPARE(öğeler[i]->text(), beklenen[i]);
        }
        // An empty clipboard is what leaves Yapıştır disabled further down.
        QGuiApplication::clipboard()->clear();
        // The right button: its press, then the context menu request it makes.
        QTest::mousePress(şiir()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        // The context menu event is built by hand, with both the local and the global point. QTest
        // mouse presses on their own do not produce one.
        QContextMenuEvent sağ(QContextMenuEvent::Mouse, QPoint(5, 5), şiir()->viewport()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(şiir()->viewport(), &sağ);
        QTest::mouseRelease(şiir()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        // QTRY polls, because the menu may only appear once the event loop runs.
        QTRY_VERIFY(menü->isVisible());
        // With no selection in the poem box, Kes stays off while Kopyala and Sil stay on.
        // deleteAndCopy shows that these two then act on the whole poem.
        QVERIFY(!öğe(mnu::Kes)->isEnabled());
        QVERIFY(öğe(mnu::Kopyala)->isEnabled());
        QVERIFY(!öğe(mnu::Yapıştır)->isEnabled());
        QVERIFY(öğe(mnu::Sil)->isEnabled());
        // Both items are visible on the poem box. padPressDropsCaseModes shows them hidden once
        // the pad is in use.
        QVERIFY(öğe(mnu::Aktar)->isVisible() && öğe(mnu::Hecele)->isVisible());
        // A real left click on the item's rectangle, so the item is reached through the open menu
        // rather than through trigger().
        QTest::mouseClick(menü, Qt::LeftButton, {}, menü->actionGeometry(öğe(mnu::KüçükHarf)).center());
        QTRY_VERIFY(!menü->isVisible());
        QVERIFY(işaretli(mnu::KüçükHarf));
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("ışık için"));
    }

    void deleteAndCopy_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clipboard");
        // Sil with only a caret empties the whole box, and the clipboard keeps its earlier text.
        QTest::newRow("Sil, no selection") << mnu::Sil << 3 << 3 << QString() << QStringLiteral("önce");
        // Sil with a selection removes only the characters 0 to 4, that is "Gel ".
        QTest::newRow("Sil, selection") << mnu::Sil << 0 << 4 << kŞiir.mid(4) << QStringLiteral("önce");
        // Kopyala with only a caret puts the whole poem on the clipboard.
        QTest::newRow("Kopyala, no selection") << mnu::Kopyala << 3 << 3 << kŞiir << kŞiir;
        QTest::newRow("Kopyala, selection") << mnu::Kopyala << 13 << 24 << kŞiir << QStringLiteral("aşk neyledi");
    }
    void deleteAndCopy() {
        QFETCH(int, item);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, box);
        QFETCH(QString, clipboard);
        aç({kŞiir});
        QGuiApplication::clipboard()->setText(QStringLiteral("önce"));
        seç(şiir(), from, to);
        tıkla(item);
        QCOMPARE(şiir()->toPlainText(), box);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // Copying the whole poem also drops the selection and moves the caret to 0.
        if (item == mnu::Kopyala && from == to) {
            QVERIFY(!şiir()->textCursor().hasSelection());
            QCOMPARE(şiir()->textCursor().position(), 0);
        }
        // GeriAl must bring kŞiir back in every row, including the copy rows that never changed
        // the box.
        tıkla(mnu::GeriAl);
        QCOMPARE(şiir()->toPlainText(), kŞiir);
    }

    void transferToPad_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("after");
        // Position 15 lies inside "aşk neyledi" (13 to 23). The whole caret line goes over, after
        // a line break, even when the pad is empty.
        QTest::newRow("caret line, empty pad") << QString() << 15 << 15 << QStringLiteral("\naşk neyledi");
        // Position 2 lies in the first line, which is added below the pad's "eski".
        QTest::newRow("caret line, pad") << QStringLiteral("eski") << 2 << 2 << QStringLiteral("eski\nGel gör beni");
        // Position 25 is the start of the empty third line, so nothing is added and the pad keeps
        // "eski".
        QTest::newRow("empty caret line") << QStringLiteral("eski") << 25 << 25 << QStringLiteral("eski");
        // The selection 8 to 16 spans "beni", the line break at 12, and "aşk". It is copied as it
        // stands, break included.
        QTest::newRow("selection over lines") << QStringLiteral("eski") << 8 << 16
                                              << QStringLiteral("eski\nbeni\naşk");
    }
    void transferToPad() {
        QFETCH(QString, pad);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, after);
        aç({kŞiir});
        ped()->setPlainText(pad);
        seç(şiir(), from, to);
        QGuiApplication::clipboard()->setText(QStringLiteral("önce"));
        tıkla(mnu::Aktar);
        QCOMPARE(ped()->toPlainText(), after);
        // The clipboard still holds "önce", so the transfer does not go through the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("önce"));
        // The pad gets the text but stays hidden; the transfer does not switch the view to the
        // pad.
        QVERIFY(ped()->isHidden());
    }

    void caseModesExcludeAndStick() {
        aç({QStringLiteral("IŞIK İÇİN istanbul"), QStringLiteral("ılık rüzgâr")});
        tıkla(mnu::KüçükHarf);
        QVERIFY(işaretli(mnu::KüçükHarf));
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("ışık için istanbul"));
        tıkla(mnu::BüyükHarf);
        QVERIFY(!işaretli(mnu::KüçükHarf));
        QVERIFY(işaretli(mnu::BüyükHarf));
        // Upper case gives dotted İ for i, so "istanbul" turns into "İSTANBUL".
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("IŞIK İÇİN İSTANBUL"));
        // The next poem shown comes in upper case as well.
        şairSeç(1);
        // The dotless ı becomes I, and the â keeps its circumflex.
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("ILIK RÜZGÂR"));
        // Clicking the ticked item again only removes its mark.
        tıkla(mnu::BüyükHarf);
        QVERIFY(!işaretli(mnu::BüyükHarf));
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("ILIK RÜZGÂR"));
        şairSeç(0);
        // With no mark left, the next poem shown comes back as stored, in mixed case.
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("IŞIK İÇİN istanbul"));
    }

    void caseOnSelectionOnly() {
        aç({QStringLiteral("ilk ışık için")});
        // Characters 4 to 8 are "ışık". Only they change, and the selection is still over them
        // afterwards.
        seç(şiir(), 4, 8);
        tıkla(mnu::BüyükHarf);
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("ilk IŞIK için"));
        QCOMPARE(şiir()->textCursor().selectedText(), QStringLiteral("IŞIK"));
    }

    void syllablesOnAndOffAndKept() {
        aç({QStringLiteral("Anlamak istemem.\nkalem kalem"), QStringLiteral("Hayâlimden")});
        tıkla(mnu::Hecele);
        QVERIFY(işaretli(mnu::Hecele));
        // Hyphens go between the syllables, while punctuation and the line break stay in place.
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("An-la-mak is-te-mem.\nka-lem ka-lem"));
        // After Hecele the focus moves to the poets list, not to the poem box.
        QVERIFY(denetim("ListView2")->hasFocus());
        şairSeç(1);
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("Ha-yâ-lim-den"));
        // The mark outlives the window: the next run shows syllables at once.
        yeniden();
        QVERIFY(işaretli(mnu::Hecele));
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("An-la-mak is-te-mem.\nka-lem ka-lem"));
        // Off: the poem as stored, from the database.
        tıkla(mnu::Hecele);
        QVERIFY(!işaretli(mnu::Hecele));
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("Anlamak istemem.\nkalem kalem"));
    }

    // A view is shown, never stored: stepping to the next poem in the editing
    // panel loads it as stored, and saving writes it back unchanged.
    void editingLoadsAndSavesTheStoredText_data() {
        QTest::addColumn<int>("görünüm");
        QTest::newRow("Büyük Harf") << mnu::BüyükHarf;
        QTest::newRow("Hecele") << mnu::Hecele;
    }
    // Builds its own library instead of calling aç(): two poems under the single poet "A", so the
    // editing panel can step from the first to the second.
    void editingLoadsAndSavesTheStoredText() {
        QFETCH(int, görünüm);
        frmŞiir::kaldır();
        QFile::remove(shell::şiirVeriTabanıYolu());
        shell::VeriKlasörleriniHazırla();
        qint64 ikinci = 0;
        {
            library::ŞiirVeriTabanı vt;
            QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
            int sıra = 0;
            for (const char* metin : {"ilk dize", "ikinci dize"}) {
                library::Şiir ş;
                ş.ŞairinAdı = QStringLiteral("A");
                ş.ŞiirinAdı = QStringLiteral("Şiir %1").arg(++sıra);
                ş.Şiir1 = QString::fromUtf8(metin);
                // Overwritten on each pass, so after the loop it holds the id of the second poem.
                ikinci = vt.ekle(ş);
                QVERIFY(ikinci > 0);
            }
        }
        yeniden();
        // The first poem is the one shown when the window opens.
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("ilk dize"));
        tıkla(görünüm);
        // The view has changed what is on screen, so the checks below tell shown text apart from
        // stored text.
        QVERIFY(şiir()->toPlainText() != QStringLiteral("ilk dize"));
        QTest::keyClick(w_, Qt::Key_F4);
        QVERIFY(w_->durum().DüzenlemePaneliAçık);
        test::GuiTest::tıkla(w_, "düzileri(1)");
        // Still the stored text, even though the view's mark is on.
        QCOMPARE(şiir()->toPlainText(), QStringLiteral("ikinci dize"));
        test::GuiTest::tıkla(w_, "lblKaydet2");
        QVERIFY(!w_->durum().DüzenlemePaneliAçık);
        library::ŞiirVeriTabanı vt;
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        // value_or gives an empty Şiir, so a poem that cannot be loaded fails the comparison
        // instead of being dereferenced.
        QCOMPARE(vt.şiirYükle(ikinci).value_or(library::Şiir{}).Şiir1, QStringLiteral("ikinci dize"));
        QVERIFY(gui.kutular.isEmpty());
    }

    void countsPanel() {
        // The first poem mixes a leading empty line, a word made of digits, a curly apostrophe, a
        // line of spaces, a run of empty lines and a trailing break. The second poem holds nothing
        // but line breaks.
        aç({QStringLiteral("\n3 kedi\nöç Ankara’da\n   \n\n\ndağlar\n"), QStringLiteral("\n\n")});
        auto* picSonuc = denetim("picSonuc");
        auto* lblŞaAdı = denetim("lblŞaAdı");
        auto* lblŞiAdı = denetim("lblŞiAdı");
        // 505 is the width with the count panel closed, the baseline for the checks below.
        QCOMPARE(lblŞiAdı->width(), 505);
        tıkla(mnu::Sayım);
        QVERIFY(işaretli(mnu::Sayım));
        QVERIFY(picSonuc->isVisible());
        // The three counts are joined by \r\n, and the spacing before each colon must match
        // exactly.
        QCOMPARE(sonuç(), QStringLiteral("Kelime Sayısı: 4\r\nSatır Sayısı   : 4\r\nBölüm Sayısı: 2"));
        // The open panel narrows the poet label by 118 (435 to 317) and the title label by 158
        // (505 to 347).
        QCOMPARE(lblŞaAdı->width(), 317);
        QCOMPARE(lblŞiAdı->width(), 347);
        // Each poem shown is counted again.
        şairSeç(1);
        // A poem of line breaks only gives zero for all three counts.
        QCOMPARE(sonuç(), QStringLiteral("Kelime Sayısı: 0\r\nSatır Sayısı   : 0\r\nBölüm Sayısı: 0"));
        tıkla(mnu::Sayım);
        QVERIFY(!picSonuc->isVisible());
        // Closing the panel through the menu gives both labels back their full widths.
        QCOMPARE(lblŞaAdı->width(), 435);
        QCOMPARE(lblŞiAdı->width(), 505);
        // The label's right button closes the panel as well.
        tıkla(mnu::Sayım);
        // A right click on the label closes the panel and also clears the menu mark.
        QTest::mouseClick(denetim("lblSonuc"), Qt::RightButton);
        QVERIFY(!picSonuc->isVisible());
        QVERIFY(!işaretli(mnu::Sayım));
        QCOMPARE(lblŞiAdı->width(), 505);
    }

    // The count, find and rename panels share one place: each one shown puts
    // the others away, and the counts' mark goes with their panel.
    void smallPanelsShareOnePlace() {
        aç({kŞiir});
        // The three panels are looked up by object name: picSonuc for counts, picKelimeAra for
        // find and picSil for rename.
        QWidget* sayım = denetim("picSonuc");
        QWidget* bul = denetim("picKelimeAra");
        QWidget* ad = denetim("picSil");
        tıkla(mnu::Sayım);
        QVERIFY(sayım->isVisible());
        test::GuiTest::tıkla(w_, "resKelimeAra");
        QVERIFY(bul->isVisible());
        QVERIFY(!sayım->isVisible());
        QVERIFY(!işaretli(mnu::Sayım));
        denetim<QAction>("prSilD2(3)")->trigger();
        QVERIFY(ad->isVisible());
        QVERIFY(!bul->isVisible());
        // Reopening the counts puts the rename panel away, and find stays closed.
        tıkla(mnu::Sayım);
        QVERIFY(sayım->isVisible());
        QVERIFY(!ad->isVisible());
        QVERIFY(!bul->isVisible());
        denetim<QAction>("prSilD2(3)")->trigger();
        QVERIFY(ad->isVisible());
        QVERIFY(!sayım->isVisible());
        QVERIFY(!işaretli(mnu::Sayım));
    }

    void countsFollowThePad() {
        aç({kŞiir});
        tıkla(mnu::Sayım);
        // kŞiir has seven words: Gel, gör, beni, aşk, neyledi, Derde, düşürdü.
        QVERIFY(sonuç().startsWith(QStringLiteral("Kelime Sayısı: 7\r\n")));
        tıkla(mnu::YazmaPenceresi);
        QVERIFY(işaretli(mnu::YazmaPenceresi));
        QVERIFY(ped()->isVisible() && !şiir()->isVisible());
        // The open counts are redone for the pad, which keeps the focus.
        QTRY_VERIFY(sonuç().startsWith(QStringLiteral("Kelime Sayısı: 0\r\n")));
        QVERIFY(ped()->hasFocus());
        tıkla(mnu::YazmaPenceresi);
        QVERIFY(!işaretli(mnu::YazmaPenceresi));
        // Turning the pad off counts the poem box again.
        QTRY_VERIFY(sonuç().startsWith(QStringLiteral("Kelime Sayısı: 7\r\n")));
    }

    void padPressDropsCaseModes() {
        aç({kŞiir});
        tıkla(mnu::KüçükHarf);
        tıkla(mnu::YazmaPenceresi);
        // A non-empty clipboard lets Yapıştır be enabled once the pad has the focus.
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        // A plain click into the pad is enough to drop the lower-case mark.
        QTest::mouseClick(ped()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!işaretli(mnu::KüçükHarf));
        // On the empty pad, Kopyala and Sil are off, unlike on the poem box where they work with
        // no selection.
        QVERIFY(!öğe(mnu::Kopyala)->isEnabled());
        QVERIFY(!öğe(mnu::Sil)->isEnabled());
        QVERIFY(öğe(mnu::Yapıştır)->isEnabled());
        QVERIFY(!öğe(mnu::Aktar)->isVisible());
        QVERIFY(!öğe(mnu::Hecele)->isVisible());
    }

    void lineAccess() {
        QPlainTextEdit kutu;
        kutu.setPlainText(QStringLiteral("bir\n\n  üç  "));
        clsETextBox e;
        // Before any box is attached, LineData gives "ERROR" and both counts give -1.
        QCOMPARE(e.LineData(0), QStringLiteral("ERROR"));
        QCOMPARE(e.LineCount(), -1);
        QCOMPARE(e.WordCount(), -1);
        e.eTextBox(&kutu);
        // LineCount counts raw lines, so the empty middle line is included.
        QCOMPARE(e.LineCount(), 3);
        QCOMPARE(e.LineData(2), QStringLiteral("  üç  "));
        // Reading a line also selects it in the box, which moves the caret as a side effect.
        QCOMPARE(kutu.textCursor().selectedText(), QStringLiteral("  üç  "));
        // A line number past the last line gives an empty string, not "ERROR".
        QCOMPARE(e.LineData(3), QString());
        QCOMPARE(e.WordCount(), 2);
        // Unlike LineCount, Satır skips the empty line, giving 2. That empty line splits the text
        // into 2 sections.
        QCOMPARE(e.LineBölüm(), QStringLiteral("Satır Sayısı   : 2\r\nBölüm Sayısı: 2"));
        kutu.clear();
        // A cleared box still has one, empty, line, yet LineBölüm reports zero lines and zero
        // sections.
        QCOMPARE(e.LineCount(), 1);
        QCOMPARE(e.LineBölüm(), QStringLiteral("Satır Sayısı   : 0\r\nBölüm Sayısı: 0"));
    }
};

QTEST_MAIN(TestTextMenu)
#include "tst_textmenu.moc"
