// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real (offscreen) screen: its lists, poem view, menus
// and keys, driven by control name as a user would.
#include "common/CipherSample.h"
#include "widgets/ProgramState.h"
#include "app/MainWindow.h"
#include "app/TransitionWindow.h"
#include "common/GuiTest.h"
#include "db/Database.h"
#include "library/PoemDatabase.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "library/ui/WindowState.h"
#include "widgets/Button.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using velnora::app::frmŞiir;
using velnora::app::frmAç;

using namespace velnora;
using library::Şiir;

namespace {

// Builds a poem record from plain strings. The note and critique default to empty strings, so most
// tests pass only the poet, title and text.
Şiir şiir(const QString& şair, const QString& ad, const QString& metin, const QString& not_ = {},
          const QString& eleştiri = {}) {
    Şiir ş;
    ş.ŞairinAdı = şair;
    ş.ŞiirinAdı = ad;
    ş.Şiir1 = metin;
    ş.Şiir2 = not_;
    ş.Şiir3 = eleştiri;
    return ş;
}

// A well-formed enciphered text.
const QString kŞifreli = velnora::test::kÖrnekŞifreli;

}  // namespace

// Each private slot is one test, and QtTest runs them in declaration order. A test usually seeds
// the library with kütüphane(), opens the window with aç(), and then drives controls found by
// their object names.
class TestMainWindow : public QObject {
    Q_OBJECT

    test::GuiTest gui;
    // Holds the window that gui.anaPencere() returns. It is null between tests, and every helper
    // below resolves controls through it, so aç() must run first.
    frmŞiir* w_ = nullptr;

    // Resets to a first run: it removes any existing window, the settings folder and the library
    // file, then opens a new library and stores each poem. It has to run before aç() so that the
    // window's first listing sees exactly these poems.
    void kütüphane(const QList<Şiir>& şiirler) {
        frmŞiir::kaldır();
        QDir(gui.home.filePath(QStringLiteral("ayarlar"))).removeRecursively();   // each test starts from a first run
        QFile::remove(shell::şiirVeriTabanıYolu());
        shell::VeriKlasörleriniHazırla();
        library::ŞiirVeriTabanı vt;
        // Any open result except Başarısız is accepted, so a freshly created library counts as
        // success.
        QVERIFY(vt.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        // Each insert must return a positive value; a failed insert stops the test here.
        for (const Şiir& ş : şiirler) QVERIFY(vt.ekle(ş) > 0);
    }
    void aç() { w_ = gui.anaPencere(); }
    template <typename T = QWidget>
    T* denetim(const char* ad) { return gui.bul<T>(w_, ad); }
    QString metin(const char* ad) { return denetim<QLabel>(ad)->text(); }
    QString kutu(const char* ad) { return denetim<QPlainTextEdit>(ad)->toPlainText(); }
    QTreeWidget* liste(const char* ad) { return denetim<QTreeWidget>(ad); }
    // Returns the texts of column s for every top-level row of the named tree.
    QStringList sütun(const char* ad, int s) { return gui.sütun(liste(ad), s); }
    void satıraTıkla(const char* ad, int sıra) { gui.satıraTıkla(liste(ad), sıra); }
    void sağTıkla(const char* ad, int sıra) { gui.sağTıkla(liste(ad), sıra); }
    void tıkla(const char* ad) { gui.tıkla(w_, ad); }
    QAction* öğe(const char* ad) { return denetim<QAction>(ad); }

private slots:
    // QtTest calls this after every test function and every data row, so the next test never
    // reuses a window or dangling pointer.
    void cleanup() {
        gui.kaldır();
        w_ = nullptr;
    }

    // The library file is removed without seeding, so opening the window must create it and show
    // an empty library with zero counts and blank captions.
    void freshLibraryIsCreatedEmpty() {
        frmŞiir::kaldır();
        QFile::remove(shell::şiirVeriTabanıYolu());
        aç();
        QVERIFY(QFile::exists(shell::şiirVeriTabanıYolu()));
        QCOMPARE(metin("TKayıt2"), QStringLiteral("0"));
        QCOMPARE(liste("ListView2")->topLevelItemCount(), 0);
        QCOMPARE(liste("ListView1")->topLevelItemCount(), 0);
        QCOMPARE(metin("lblŞaAdı"), QString());
        QVERIFY(w_->vt().ŞiirVTAçık());
    }

    // Pages damaged under the open library: the lists read through them are
    // said to be incomplete, never shown as if the library held no more.
    void damageMetWhileListingIsSaid() {
        // Forty poems of 2000 repeated letters each (letter 'a' + i % 26) make the table span many
        // pages, so damage to one page is met while listing.
        QList<Şiir> şiirler;
        for (int i = 0; i < 40; ++i)
            şiirler << şiir(QStringLiteral("Şair %1").arg(i), QStringLiteral("Şiir %1").arg(i), QString(2000, QLatin1Char('a' + i % 26)));
        kütüphane(şiirler);
        aç();
        QCOMPARE(liste("ListView2")->topLevelItemCount(), 40);
        // No message box may appear before the damage, so the single box counted later is caused
        // by the damage alone.
        QCOMPARE(gui.kutular.size(), 0);
        const QString yol = shell::şiirVeriTabanıYolu();
        qint64 kök = 0, sayfa = 0;
        {
            // A separate short-lived connection reads the table's root page number and the page
            // size. It closes at the end of the block, before the raw file writes.
            db::Database db;
            QVERIFY(db.open(yol, true));
            kök = db.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tblŞiir'")).toLongLong();
            sayfa = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        }
        // Page 1 holds the file header and schema; a root above 1 means the garbling below hits
        // only the table, not the schema.
        QVERIFY(kök > 1);
        {
            // The table's first page garbled, and the change counter moved so
            // that the open connection reads the file again.
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Pages are numbered from 1, so root page 2 with 4096-byte pages starts at offset (2 -
            // 1) * 4096 = 4096.
            QVERIFY(f.seek((kök - 1) * sayfa));
            f.write(QByteArray(16, '\xff'));
            // Offset 24 of the SQLite header is the file change counter; overwriting it makes the
            // window's connection drop its cache and read the damaged page.
            QVERIFY(f.seek(24));
            f.write(QByteArray(4, '\x7f'));
        }
        w_->listeler().ŞairleriListele();
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        QVERIFY2(gui.kutular[0].text.startsWith(QStringLiteral("Şiir kitaplığı okunurken bozuk sayfalar bulundu: ") + yol),
                 qPrintable(gui.kutular[0].text));
        w_->listeler().ŞairleriListele();
        QCOMPARE(gui.kutular.size(), 1);   // once, not at every listing
    }

    // A library file that cannot be read is said to be so, kept as it is,
    // and nothing that would write to it is offered.
    void unreadableLibraryIsSaidAndKept() {
        // Garbage of 4096 'x' bytes is written where the library file belongs, so the window's
        // open attempt meets a file that cannot be read.
        frmŞiir::kaldır();
        shell::VeriKlasörleriniHazırla();
        const QByteArray çöp(4096, 'x');
        {
            QFile f(shell::şiirVeriTabanıYolu());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(çöp), çöp.size());
        }
        aç();
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        // The shown text must match the library's own unreadable message exactly, not merely a
        // similar wording.
        QCOMPARE(gui.kutular[0].text, w_->vt().okunamıyorMesajı());
        QVERIFY(gui.kutular[0].text.contains(QStringLiteral("okunamıyor")));
        for (const char* ad : {"prŞiirEkle", "prŞiirDüzenle"}) QVERIFY2(!öğe(ad)->isEnabled(), ad);
        // The delete menu list may hold null entries and separators; every real action in it must
        // be disabled.
        for (QAction* a : w_->listeMenüleri().prSilD2) QVERIFY(!a || a->isSeparator() || !a->isEnabled());
        // F5 must not open the adding panel, and the save control stays hidden, so no path to
        // writing is offered.
        QTest::keyClick(w_, Qt::Key_F5);
        QVERIFY(!w_->durum().EklemePaneliAçık);
        QVERIFY(denetim("resKaydet")->isHidden());
        QCOMPARE(gui.kutular.size(), 1);
        // QAction::trigger() does nothing on a disabled action, so no confirmation box appears and
        // the count stays at 1.
        w_->listeMenüleri().prSilD2[1]->trigger();   // "delete every poem": not offered
        QCOMPARE(gui.kutular.size(), 1);
        frmŞiir::kaldır();
        QFile f(shell::şiirVeriTabanıYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file must be byte-for-byte the garbage written above, which shows the window left it
        // unchanged.
        QCOMPARE(f.readAll(), çöp);
        f.close();
        QFile::remove(shell::şiirVeriTabanıYolu());
    }

    void poetsOnceEachPoemsOnlyInTheirExactForm() {
        // "orhan veli" and "Orhan Veli" differ only in case. Grouped case-blind, five poems give
        // three poets, while the poems list still matches the stored form exactly.
        kütüphane({şiir("orhan veli", "Kitabe", "k"), şiir("Nâzım Hikmet", "Ceviz Ağacı", "Başım köpük köpük bulut"),
                   şiir("Orhan Veli", "İstanbul'u Dinliyorum", "dinliyorum"), şiir("Orhan Veli", "Anlatamıyorum", "a"),
                   şiir("Cahit Sıtkı", "Otuz Beş Yaş", "Yaş otuz beş")});
        aç();
        QCOMPARE(metin("TKayıt2"), QStringLiteral("5"));
        // Turkish order, case-blind grouping, running numbers in sub-item 1.
        const QStringList şairler = sütun("ListView2", 0);
        QCOMPARE(şairler.size(), 3);
        // Turkish collation puts Cahit before Nâzım before Orhan. Which spelling of the third poet
        // is shown is not fixed, so only its lowercase form is checked.
        QCOMPARE(şairler.mid(0, 2), QStringList({"Cahit Sıtkı", "Nâzım Hikmet"}));
        QCOMPARE(şairler[2].toLower(), QStringLiteral("orhan veli"));
        QCOMPARE(sütun("ListView2", 1), QStringList({"1", "2", "3"}));
        QCOMPARE(metin("TKayıt1"), QStringLiteral("3"));
        // The first poet's first poem is shown with "poet - n".
        QCOMPARE(metin("lblŞaAdı"), QStringLiteral("Cahit Sıtkı - 1"));
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("Otuz Beş Yaş"));
        QCOMPARE(kutu("txtŞiirRTF2"), QStringLiteral("Yaş otuz beş"));
        QCOMPARE(metin("lblŞiOkuSayısı"), QStringLiteral("0"));

        // Clicking the third poet lists only the poems stored in that exact form.
        satıraTıkla("ListView2", 2);
        // Picks the expected poems by the spelling shown: "Orhan Veli" gives its two poems in
        // Turkish order, and any other form gives only "Kitabe".
        const QString biçim = şairler[2];
        const QStringList beklenen = biçim == QLatin1String("Orhan Veli")
                                         ? QStringList{"Anlatamıyorum", "İstanbul'u Dinliyorum"}
                                         : QStringList{"Kitabe"};
        QCOMPARE(sütun("ListView1", 0), beklenen);
        // The last running number equals the poem count, e.g. "2" for the two "Orhan Veli" poems.
        QCOMPARE(sütun("ListView1", 1).last(), QString::number(beklenen.size()));
        QCOMPARE(metin("lblŞaAdı"), biçim + QStringLiteral(" - ") + QString::number(beklenen.size()));
        QCOMPARE(metin("lblŞiAdı"), beklenen.first());
        // The control is read through its "text" property, so the check does not depend on its
        // widget class. It must equal column 2 of the first poem row.
        QCOMPARE(denetim<QWidget>("txtŞSayıNo")->property("text").toString(), liste("ListView1")->topLevelItem(0)->text(2));
    }

    // Ahmet Haşim has three poems, so a step appends "-n" to the title, e.g. "Merdiven-2" for the
    // second poem.
    void previousAndNextStopAtTheEndsAndMarkTheTitle() {
        kütüphane({şiir("Ahmet Haşim", "Bir Günün Sonunda Arzu", "a"), şiir("Ahmet Haşim", "Merdiven", "m"),
                   şiir("Ahmet Haşim", "O Belde", "o"), şiir("Yahya Kemal", "Sessiz Gemi", "s")});
        aç();
        QTreeWidget* şiirler = liste("ListView1");
        tıkla("btnileri");   // poets list shown: the step is in the poems list
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("Merdiven-2"));
        // Two more steps from the second poem reach the third, then try to pass it; the current
        // row stays at index 2.
        tıkla("btnileri");
        tıkla("btnileri");   // past the last poem: stays, loaded again
        QCOMPARE(şiirler->indexOfTopLevelItem(şiirler->currentItem()), 2);
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("O Belde-3"));
        QCOMPARE(kutu("txtŞiirRTF2"), QStringLiteral("o"));
        tıkla("TKayıt2");    // a counter steps back as well
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("Merdiven-2"));

        // With the poems list shown the step is in the poets list.
        w_->durum().ListeDurumu = library::ui::kŞiirlerAçık;
        tıkla("btnileri");
        QCOMPARE(metin("lblŞaAdı"), QStringLiteral("Yahya Kemal - 1"));
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("Sessiz Gemi-1"));

        // Nothing moves while the adding panel is open.
        w_->durum().EklemePaneliAçık = true;
        tıkla("btnGeri");
        QCOMPARE(metin("lblŞaAdı"), QStringLiteral("Yahya Kemal - 1"));
    }

    void listSwitchAndItsLock() {
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m")});
        aç();
        QWidget* şairler = liste("ListView2");
        QWidget* şiirler = liste("ListView1");
        // The first click sets the lock, so the switch click that follows must leave the poets
        // list visible.
        tıkla("resLVADeg");   // lock: the switch does nothing
        tıkla("resLVDeg");
        QVERIFY(şairler->isVisible() && !şiirler->isVisible());
        tıkla("resLVADeg");
        tıkla("resLVDeg");
        QVERIFY(!şairler->isVisible() && şiirler->isVisible());
        QCOMPARE(w_->durum().ListeDurumu, library::ui::kŞiirlerAçık);
        // The switch's tooltip names the list now shown.
        QCOMPARE(denetim("resLVDeg")->toolTip(), QStringLiteral("Şiirler"));
        // Enter shows the other list with the focus; which list counts as shown stays.
        şiirler->setFocus();
        // Return on the poems list swaps the visible list and moves the focus, but ListeDurumu
        // keeps kŞiirlerAçık.
        QTest::keyClick(şiirler, Qt::Key_Return);
        QVERIFY(şairler->isVisible() && şairler->hasFocus() && !şiirler->isVisible());
        QCOMPARE(w_->durum().ListeDurumu, library::ui::kŞiirlerAçık);
    }

    void pagesBehindEk_data() {
        QTest::addColumn<QString>("not_");
        QTest::addColumn<QString>("eleştiri");
        QTest::addColumn<bool>("ek");
        QTest::addColumn<bool>("notÖğesi");
        QTest::addColumn<bool>("eleştiriÖğesi");
        // "*" stands for an empty note or critique. The extra-pages control appears only when at
        // least one is real text, and each menu item appears only for its own page.
        QTest::newRow("both placeholders") << "*" << "*" << false << false << false;
        QTest::newRow("note only") << "Bir not" << "*" << true << true << false;
        QTest::newRow("critique only") << "*" << "Bir eleştiri" << true << false << true;
        QTest::newRow("both") << "Not" << "Eleştiri" << true << true << true;
    }
    void pagesBehindEk() {
        QFETCH(QString, not_);
        QFETCH(QString, eleştiri);
        QFETCH(bool, ek);
        QFETCH(bool, notÖğesi);
        QFETCH(bool, eleştiriÖğesi);
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "Ağır ağır çıkacaksın bu merdivenlerden", not_, eleştiri)});
        aç();
        QCOMPARE(denetim("prEkEk2")->isVisible(), ek);
        QCOMPARE(öğe("prNŞiir1")->isVisible(), notÖğesi);
        QCOMPARE(öğe("prEŞiir1")->isVisible(), eleştiriÖğesi);
        QVERIFY(denetim("txtŞiirRTF2")->isVisible());
        QVERIFY(denetim("ytyRTF2(5)")->isVisible());
        // Rows with no extra pages end here, because there is no menu item to trigger.
        if (!ek) return;

        öğe("prNŞiir1")->trigger();
        QVERIFY(denetim("txtNŞiir1")->isVisible() && !denetim("txtŞiirRTF2")->isVisible());
        // The page label reads "N" on the note page and is cleared again on the poem page.
        QCOMPARE(metin("lblSayfa"), QStringLiteral("N"));
        QCOMPARE(kutu("txtNŞiir1"), not_);
        QVERIFY(!denetim("ytyRTF2(5)")->isVisible());
        öğe("prŞiir1")->trigger();
        QVERIFY(denetim("txtŞiirRTF2")->isVisible() && !denetim("txtNŞiir1")->isVisible());
        QCOMPARE(metin("lblSayfa"), QString());
    }

    void encipheredPoems_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("şifreli");
        // Only the first row is a well-formed cipher text. The other rows keep part of its shape
        // but break it by ending, by a length the row calls impossible, or by a space put at index
        // 10.
        QTest::newRow("cipher text") << kŞifreli << true;
        QTest::newRow("plain poem ending in <e") << QStringLiteral("Gül dalında bülbül<e") << false;
        QTest::newRow("impossible length") << kŞifreli.left(77) + QStringLiteral("<e") << false;
        QTest::newRow("character outside the cipher") << QString(kŞifreli).replace(10, 1, QLatin1Char(' ')) << false;
    }
    void encipheredPoems() {
        QFETCH(QString, metin);
        QFETCH(bool, şifreli);
        kütüphane({şiir("Ahmet Haşim", "Merdiven", metin, "Not", "Eleştiri")});
        aç();
        // An enciphered poem puts the same fixed caption into all three boxes and sets
        // ŞiirŞifreli. Any other text is shown as stored.
        const QString görünen = şifreli ? QStringLiteral("Şiir Şifrelenmiş") : metin;
        QCOMPARE(kutu("txtŞiirRTF2"), görünen);
        QCOMPARE(kutu("txtNŞiir1"), şifreli ? görünen : QStringLiteral("Not"));
        QCOMPARE(kutu("txtEŞiir1"), şifreli ? görünen : QStringLiteral("Eleştiri"));
        QCOMPARE(w_->durum().ŞiirŞifreli, şifreli);

        // The first poet is selected and the poems list shown, so the right-click lands on a
        // visible poem row.
        satıraTıkla("ListView2", 0);
        tıkla("resLVDeg");
        sağTıkla("ListView1", 0);
        QMenu* menü = denetim<QMenu>("lv1Menu");
        // The context menu opens through the event loop, so QTRY_VERIFY waits for it to appear.
        QTRY_VERIFY(menü->isVisible());
        // The cipher item's caption follows whether the poem is enciphered.
        QCOMPARE(öğe("lv1Sifrele")->text(), şifreli ? QStringLiteral("Çöz") : QStringLiteral("Şifrele"));
        // The menu is hidden so it does not stay open into the next data row.
        menü->hide();
    }

    void descriptionMenuCaptions() {
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m")});
        aç();
        QCOMPARE(öğe("lv1A1")->text(), QStringLiteral("Şairin İsmi : Ahmet Haşim"));
        QCOMPARE(öğe("lv1A2")->text(), QStringLiteral("Şiirin İsmi : Merdiven"));
        // A poem stored without a score shows "*" and a read count of 0. Its record date is today,
        // because kütüphane() stored it during this test.
        QCOMPARE(öğe("lv1A8")->text(), QStringLiteral("Şiire Verilen Puan : *"));
        QCOMPARE(öğe("lv1A9")->text(), QStringLiteral("Şiirin Okunma Sayısı : 0"));
        QCOMPARE(öğe("lv1A11")->text(), QStringLiteral("Şiir Kayıt Tarihi : ") + library::bugününTarihi());
    }

    void writingPadKeepsItsHeader() {
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m"), şiir("Ahmet Haşim", "O Belde", "o")});
        aç();
        // resŞiirin swaps the poem view for the writing pad, and the captions become the pad's
        // fixed header, trailing spaces included.
        tıkla("resŞiirin");
        QVERIFY(denetim("txtŞiirRTF3")->isVisible() && !denetim("txtŞiirRTF2")->isVisible());
        QCOMPARE(metin("lblŞaAdı"), QStringLiteral("Velnora ve Şair  "));
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("Velnora ve Şiir"));
        // Stepping while the pad is shown appends "-2" to the pad's poem caption; the poet caption
        // does not change.
        tıkla("btnileri");   // another poem: the pad's captions stay
        QCOMPARE(metin("lblŞaAdı"), QStringLiteral("Velnora ve Şair  "));
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("Velnora ve Şiir-2"));
        // Toggling back shows the real captions and text of the poem now current, which is O Belde
        // after the step.
        tıkla("resŞiirin");
        QVERIFY(!denetim("txtŞiirRTF3")->isVisible() && denetim("txtŞiirRTF2")->isVisible());
        QCOMPARE(metin("lblŞaAdı"), QStringLiteral("Ahmet Haşim"));
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("O Belde"));
        QCOMPARE(kutu("txtŞiirRTF2"), QStringLiteral("o"));
    }

    void rowToolTipsFollowTheCheckItem() {
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m"), şiir("Yahya Kemal", "Sessiz Gemi", "s")});
        aç();
        QTreeWidget* şairler = liste("ListView2");
        // Moves the mouse to the centre of row sıra, so the list's tooltip is updated for that
        // row.
        auto üzerinden = [&](int sıra) {
            QTest::mouseMove(şairler->viewport(), şairler->visualItemRect(şairler->topLevelItem(sıra)).center());
        };
        üzerinden(1);
        QCOMPARE(şairler->toolTip(), QString());
        // Each trigger flips row tooltips and sets the item's caption to offer the opposite
        // action.
        öğe("prToltip")->trigger();
        QCOMPARE(öğe("prToltip")->text(), QStringLiteral("Yansıtma Yazılarını Göster"));
        üzerinden(0);
        QCOMPARE(şairler->toolTip(), QStringLiteral("Ahmet Haşim"));
        üzerinden(1);
        QCOMPARE(şairler->toolTip(), QStringLiteral("Yahya Kemal"));
        öğe("prToltip")->trigger();
        QCOMPARE(öğe("prToltip")->text(), QStringLiteral("Yansıtma Yazılarını Gösterme"));
        // Switching them off clears the tooltip already set.
        QCOMPARE(şairler->toolTip(), QString());

        QLabel* toplam = denetim<QLabel>("TKayıt2");
        QTest::mouseMove(toplam);
        // The total label's tooltip carries the poem count, with no space after the colon.
        QCOMPARE(toplam->toolTip(), QStringLiteral("Veritabanındaki Toplam Şiir Sayısı :2"));
    }

    void keepOnTopItem() {
        kütüphane({});
        aç();
        öğe("prOndetut")->trigger();
        QCOMPARE(öğe("prOndetut")->text(), QStringLiteral("Önde Tut"));
        // Changing window flags hides a Qt widget, so the visibility check shows the window is
        // shown again after the flag is set.
        QVERIFY(w_->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w_->isVisible());
        öğe("prOndetut")->trigger();
        QCOMPARE(öğe("prOndetut")->text(), QStringLiteral("Önde Tutma"));
        QVERIFY(!(w_->windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void fileMenuItemsInOrder() {
        kütüphane({});
        aç();
        QStringList başlıklar;
        // Separators are skipped, so only captions are compared, in menu order.
        for (QAction* a : denetim<QMenu>("prDosya")->actions())
            if (!a->isSeparator()) başlıklar << a->text();
        QCOMPARE(başlıklar, QStringList({"Şair Veritabanı", "Şiir Veritabanı", "Şiiri Düzenle", "Şiir Ekle", "Şiir Yaz",
                                         "Yazdır…", "PDF Olarak Kaydet…", "E-Kitap Olarak Kaydet…",
                                         "Yedek Al", "Görünüm", "Şifre Değiştir", "Yansıtma Yazılarını Gösterme",
                                         "Önde Tutma", "Kapat                    Esc"}));
        QVERIFY(!öğe("prŞiirVT")->isEnabled());
    }

    void f8ShowsAllPoemsUnlessAnEditingOrFilesPanelIsOpen_data() {
        QTest::addColumn<int>("panel");   // 0 none, 1 search, 2 files, 3 editing, 4 adding
        QTest::addColumn<bool>("gösterir");
        QTest::newRow("no panel") << 0 << true;
        QTest::newRow("search panel") << 1 << true;
        QTest::newRow("files panel") << 2 << false;
        QTest::newRow("editing panel") << 3 << false;
        QTest::newRow("adding panel") << 4 << false;
    }
    void f8ShowsAllPoemsUnlessAnEditingOrFilesPanelIsOpen() {
        QFETCH(int, panel);
        QFETCH(bool, gösterir);
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m")});
        aç();
        // A second connection adds a poem behind the window's back, so the poets list holds 1 poet
        // until it is listed again.
        library::ŞiirVeriTabanı vt;
        vt.ŞiirVeriTabanıAç();
        vt.ekle(şiir("Yahya Kemal", "Sessiz Gemi", "s"));
        auto& d = w_->durum();
        // Indexed by the panel column: index 0 has no flag, so the "no panel" row changes nothing.
        bool* bayraklar[] = {nullptr, &d.AramaPaneliAçık, &d.DosyaPaneliAçık, &d.DüzenlemePaneliAçık, &d.EklemePaneliAçık};
        if (bayraklar[panel]) *bayraklar[panel] = true;
        QTest::keyClick(w_, Qt::Key_F8);
        // F8 relists only when no files, editing or adding panel is open; the search panel does
        // not block it.
        QCOMPARE(liste("ListView2")->topLevelItemCount(), gösterir ? 2 : 1);
    }

    void readCountKeysTriggerTheMenuItems() {
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m")});
        aç();
        QSignalSpy artır(öğe("lv1Oku1"), &QAction::triggered);
        QSignalSpy eksilt(öğe("lv1Oku2"), &QAction::triggered);
        // With the read count at 0, Ctrl+W must not trigger the decrease item.
        QTest::keyClick(w_, Qt::Key_W, Qt::ControlModifier);   // read count 0: nothing
        QCOMPARE(eksilt.count(), 0);
        QTest::keyClick(w_, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(w_, Qt::Key_Q, Qt::ControlModifier);
        // Between them, these two keys trigger the increase item exactly once. The decrease count
        // is still 0 afterwards, since the later check finds it at 1 after one more press.
        QCOMPARE(artır.count(), 1);
        // Setting the label to 1 makes a decrease allowed, and the key goes to the text box to
        // show the window sees it first.
        denetim<QLabel>("lblŞiOkuSayısı")->setText(QStringLiteral("1"));
        QTest::keyClick(denetim("txtŞiirRTF2"), Qt::Key_W, Qt::ControlModifier);   // seen before the box
        QCOMPARE(eksilt.count(), 1);
        // The box text must be unchanged, so the key never reached the editor.
        QCOMPARE(kutu("txtŞiirRTF2"), QStringLiteral("m"));
    }

    void escapeLogsOutAndClosesTheAppearanceWindow() {
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m")});
        aç();
        int çıkışlar = 0;
        // The logout hook counts its calls, so the check can require exactly one.
        w_->kancalar.çıkışYapıldı = [&] { ++çıkışlar; };
        // These two lines set up an open appearance window; Escape must close it and enable the
        // File menu again.
        widgets::durum().GörünümAçık = true;
        denetim("mnuDosya")->setEnabled(false);
        QTest::keyClick(denetim("ListView2"), Qt::Key_Escape);
        QCOMPARE(çıkışlar, 1);
        QVERIFY(!w_->isVisible());
        QVERIFY(!widgets::durum().GörünümAçık);
        QVERIFY(denetim("mnuDosya")->isEnabled());
        // Logging in again shows the same window, as it was.
        QCOMPARE(frmŞiir::örnek(), w_);
        QCOMPARE(metin("lblŞiAdı"), QStringLiteral("Merdiven"));
    }

    void f1HidesOnceUntilTheHideTimerRunsOut() {
        kütüphane({});
        aç();
        // F1 hides the window and starts TimerGizle.
        QTimer* zamanlayıcı = denetim<QTimer>("TimerGizle");
        QTest::keyClick(w_, Qt::Key_F1);
        QVERIFY(!w_->isVisible() && zamanlayıcı->isActive());
        // The interval is set by hand; the second F1 must leave it at 189, showing that a running
        // timer is not restarted.
        zamanlayıcı->setInterval(189);   // the last hidden tick
        QTest::keyClick(w_, Qt::Key_F1);  // a second press does not start it again
        QCOMPARE(zamanlayıcı->interval(), 189);
        // The window comes back when the timer runs out; the timer then stops and its interval is
        // reset to 1.
        QTRY_VERIFY(w_->isVisible());
        QVERIFY(!zamanlayıcı->isActive());
        QCOMPARE(zamanlayıcı->interval(), 1);
    }

    void doubleClickPutsTheListsBack() {
        kütüphane({şiir("Ahmet Haşim", "Merdiven", "m")});
        aç();
        // Both lists are moved and resized by hand before the double-click.
        liste("ListView2")->setGeometry(40, 80, 120, 200);
        liste("ListView1")->setGeometry(60, 90, 100, 100);
        // A double-click on the window's left margin puts both lists back to the same rectangle.
        // resGizle1 sits on their right edge: 11 + 226 - 17 = 220.
        QTest::mouseDClick(w_, Qt::LeftButton, {}, QPoint(5, 300));
        QCOMPARE(liste("ListView2")->geometry(), QRect(11, 34, 226, 500));
        QCOMPARE(liste("ListView1")->geometry(), QRect(11, 34, 226, 500));
        QCOMPARE(denetim("resGizle1")->geometry(), QRect(220, 34, 17, 500));
    }

    void functionKeysGoThroughTheTransitionWindow() {
        kütüphane({});
        aç();
        // With no biography window registered, F2 must do nothing and leave the main window shown.
        w_->pencereler.hayPenceresiniHazırla = {};
        w_->pencereler.hayPenceresiniGöster = {};
        QTest::keyClick(w_, Qt::Key_F2);   // no biography window registered: nothing happens
        QVERIFY(w_->isVisible());

        QStringList adımlar;
        w_->pencereler.yazPenceresiniHazırla = [&] { adımlar << "hazırla"; };
        w_->pencereler.yazPenceresiniGöster = [&] { adımlar << "göster"; };
        frmAç::twipsAdımı = 400;
        // F3 hides the main window and names "frmYaz" active. The prepare and show hooks then run,
        // in that order, through the transition window.
        QTest::keyClick(w_, Qt::Key_F3);
        QVERIFY(!w_->isVisible());
        QCOMPARE(widgets::durum().AktifPencereAdı, QStringLiteral("frmYaz"));
        QTRY_COMPARE(adımlar, QStringList({"hazırla", "göster"}));
        // After the transition, no top-level widget named frmAç may still be visible.
        for (QWidget* t : QApplication::topLevelWidgets())
            QVERIFY(t->objectName() != QLatin1String("frmAç") || !t->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the offscreen GUI needs and runs every slot. The moc
// include is required because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
