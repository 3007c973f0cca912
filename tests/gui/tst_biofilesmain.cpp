// SPDX-License-Identifier: GPL-3.0-or-later
// The biography window and the database files panel in the real main window
// (offscreen): F2 opens the biography window on the selected poet through the
// transition window and closing it brings the main window back; F6 opens the
// files panel only when no other side panel is open, closes every database
// connection meanwhile, and "Kapat" gives back the lists and the poem view.

#include "biography/BiographyDatabase.h"
#include "biography/ui/BiographyWindow.h"
#include "common/GuiTest.h"
#include "db/Database.h"
#include "dbfiles/ui/FilesPanel.h"
#include "library/ui/ListPanel.h"
#include "library/ui/ListView.h"
#include "widgets/Button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

using namespace velnora;
using app::frmŞiir;
using biography::ui::frmHay;

// Each test runs on a fresh main window: init builds it through anaPencereKur, and cleanup has the
// GuiTest helper take it down again.
class TestBioFilesMain : public QObject {
    Q_OBJECT
    test::GuiTest gui;

    // This is the main window under test. It is set twice in anaPencereKur, first to the instance
    // used for inserting rows, then to the window the GuiTest helper hands out.
    frmŞiir* w = nullptr;

    // A main window over two poets, the second one selected.
    void anaPencereKur() {
        // The two poems are inserted through this instance's database before ŞiirVeriTabanıAç
        // runs. The Kapat test later expects exactly these two names, in this order, in ListView2.
        w = frmŞiir::örnek();
        for (const char* şair : {"Ahmet Arif", "Cemal Süreya"}) {
            library::Şiir ş;
            ş.ŞairinAdı = QString::fromUtf8(şair);
            ş.ŞiirinAdı = QStringLiteral("Şiir");
            ş.Şiir1 = QStringLiteral("dize");
            // ekle must return a positive number for each row, so a failed insert stops the setup
            // instead of leaving an empty library.
            QVERIFY(w->vt().ekle(ş) > 0);
        }
        w->ŞiirVeriTabanıAç();
        w = gui.anaPencere();
        // Index 1 is the second poet, "Cemal Süreya", whom the F2 test expects in the biography
        // window. The click handler is then called directly so the selection is acted on as a
        // click would be.
        QVERIFY(w->listeler().ListView2->seç(1));
        w->listeler().ListView2_2Click();
    }
    // Scans the visible top-level widgets for a biography window and returns null when none is
    // shown, so QTRY_VERIFY can poll it until the window appears.
    static frmHay* açıkHay() {
        for (QWidget* p : QApplication::topLevelWidgets())
            if (auto* h = dynamic_cast<frmHay*>(p); h && h->isVisible()) return h;
        return nullptr;
    }
    // Finds the files panel under the main window by its object name, so each test looks it up
    // again at the moment of the check.
    dbfiles::ui::DosyaPaneli* panel() { return gui.bul<dbfiles::ui::DosyaPaneli>(w, "resPencereYedek"); }

private slots:
    void init() { anaPencereKur(); }
    void cleanup() { gui.kaldır(); }

    void f2ShowsTheSelectedPoetAndClosingBringsTheMainWindowBack_data() {
        // The same flow runs twice, once through the F2 key and once through the "prŞairVT" menu
        // action.
        QTest::addColumn<bool>("menüden");
        QTest::newRow("F2") << false;
        QTest::newRow("Şair Veritabanı") << true;
    }
    void f2ShowsTheSelectedPoetAndClosingBringsTheMainWindowBack() {
        QFETCH(bool, menüden);
        {
            // The two biographies, matching the two poets of the library, are written in an inner
            // scope, so this connection is gone before the window opens. Any open result other
            // than Okunamadı is accepted.
            biography::ŞairVeriTabanı vt;
            QVERIFY(vt.ŞairVeriTabanıAç() != biography::ŞairVeriTabanı::AçmaSonucu::Okunamadı);
            for (const char* ad : {"Ahmet Arif", "Cemal Süreya"}) {
                biography::Biyografi b;
                b.ŞairAd = QString::fromUtf8(ad);
                b.ŞairYaşam = QString::fromUtf8(ad) + QStringLiteral(" yaşamı");
                QVERIFY(vt.ekle(b));
            }
        }
        gui.bul<QAction>(w, "prOndetut")->setChecked(true);
        if (menüden) gui.bul<QAction>(w, "prŞairVT")->trigger();
        else QTest::keyClick(w, Qt::Key_F2);
        // The window may come up after the event loop has run, so the lookup is polled rather than
        // checked once.
        QTRY_VERIFY(açıkHay());
        QPointer<frmHay> hay = açıkHay();
        QVERIFY(!w->isVisible());
        QCOMPARE(widgets::durum().AktifPencereAdı, QStringLiteral("frmHay"));
        QCOMPARE(hay->txtHŞiir0->text(), QStringLiteral("Cemal Süreya"));
        QCOMPARE(hay->txtHŞiir2->toPlainText(), QStringLiteral("Cemal Süreya yaşamı"));
        QCOMPARE(hay->lblŞaAdı->text(), QStringLiteral("Cemal Süreya"));

        // Closing deletes the window; the QPointer turns null then, and QTRY_VERIFY waits for that
        // before checking the main window.
        gui.tıkla(hay, "resHKapat");
        QTRY_VERIFY(hay.isNull());
        QVERIFY(w->isVisible());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(widgets::durum().AktifPencereAdı, QStringLiteral("frmŞiir"));
    }

    void filesPanelWaitsForTheSearchPanel() {
        // The search panel is opened first, so F6 must be ignored: the panel stays hidden, its
        // flag stays false and the library connection stays open.
        gui.bul<QAction>(w, "prAraŞiisim")->trigger();
        QVERIFY(w->durum().AramaPaneliAçık);
        QTest::keyClick(w, Qt::Key_F6);
        QVERIFY(!panel()->isVisible());
        QVERIFY(!w->durum().DosyaPaneliAçık);
        QVERIFY(w->vt().db().isOpen());
    }

    void filesPanelClosesTheConnectionsAndKapatGivesTheLibraryBack() {
        // The poem view is taken before the panel opens, so the same widget can be checked as
        // hidden while the panel is open and as shown again after "Kapat".
        auto* şiir = gui.bul<QPlainTextEdit>(w, "txtŞiirRTF2");
        QVERIFY(şiir->isVisible());
        gui.bul<QAction>(w, "prPencereYedek")->trigger();
        QVERIFY(panel()->isVisible());
        QVERIFY(w->durum().DosyaPaneliAçık);
        // While the panel is open the library connection is closed, the lists and the poem view
        // are hidden and the "mnuDosya" menu is disabled.
        QVERIFY(!w->vt().db().isOpen());
        QVERIFY(!w->listeler().ListView2->isVisible());
        QVERIFY(!şiir->isVisible());
        QVERIFY(!gui.bul(w, "mnuDosya")->isEnabled());
        // ListView4 lists the database file names, and the library file "ŞiirŞiir.mdb" must be
        // among them.
        QVERIFY(gui.sütun(gui.bul<QTreeWidget>(w, "ListView4")).contains(QStringLiteral("ŞiirŞiir.mdb")));
        // The other side panels give way while it is open.
        gui.bul<QAction>(w, "prAraŞiisim")->trigger();
        // With the files panel open, the search action leaves its panel closed, and F4 likewise
        // leaves the editing panel closed.
        QVERIFY(!w->durum().AramaPaneliAçık);
        QTest::keyClick(w, Qt::Key_F4);
        QVERIFY(!w->durum().DüzenlemePaneliAçık);

        // "Kapat" reverses every step: it hides the panel, reopens the connection, shows the lists
        // and the poem view, and enables the menu again.
        gui.tıkla(w, "cmdYKapat_p");
        QVERIFY(!panel()->isVisible());
        QVERIFY(!w->durum().DosyaPaneliAçık);
        QVERIFY(w->vt().db().isOpen());
        QVERIFY(w->listeler().ListView2->isVisible());
        QVERIFY(şiir->isVisible());
        QVERIFY(gui.bul(w, "mnuDosya")->isEnabled());
        // The list is filled again from the reopened file, with both poets in their order.
        QCOMPARE(gui.sütun(w->listeler().ListView2), (QStringList{"Ahmet Arif", "Cemal Süreya"}));
    }

    // While the panel has the connection closed, a new file with the poem table and one row is
    // written at the library's path. On "Kapat" the list shows only that row, so the file is read
    // again.
    void aLibraryRestoredWhileOpenIsReadAfresh() {
        gui.bul<QAction>(w, "prPencereYedek")->trigger();
        // The path is read while the connection is closed; it is the file that "Kapat" reopens.
        const QString yol = w->vt().yol();
        QVERIFY(db::Database::createFile(yol, QString::fromUtf8(library::kŞiirTablosuDdl)));
        {
            // This second connection closes at the end of the block, before "Kapat" opens the file
            // again.
            db::Database vt;
            QVERIFY(vt.open(yol));
            QVERIFY(vt.exec(QStringLiteral("INSERT INTO tblŞiir(ŞairinAdı, ŞiirinAdı) VALUES('Nazım', 'a')")));
        }
        gui.tıkla(w, "cmdYKapat_p");
        QVERIFY(w->vt().db().isOpen());
        QCOMPARE(gui.sütun(w->listeler().ListView2), QStringList{"Nazım"});

        // Deleted meanwhile: an empty library is made in its place.
        gui.bul<QAction>(w, "prPencereYedek")->trigger();
        // The file is removed while the panel is open. After "Kapat" the connection is still open
        // and ListView2 has no rows.
        QVERIFY(QFile::remove(yol));
        gui.tıkla(w, "cmdYKapat_p");
        QVERIFY(w->vt().db().isOpen());
        QCOMPARE(w->listeler().ListView2->topLevelItemCount(), 0);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestBioFilesMain)
#include "tst_biofilesmain.moc"
