// SPDX-License-Identifier: GPL-3.0-or-later
// The writing assistant in the real main window (offscreen): F3 opens the
// writing window through the transition window and closing it brings the
// main window back; the poets list's pop-up items 8 and 9 run the builds.

#include "widgets/ProgramState.h"
#include "app/MainWindow.h"
#include "common/TestHome.h"
#include "library/PoemCommands.h"
#include "library/PoemLock.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"
#include "search/ConditionBuilder.h"
#include "writing/VerseDatabase.h"
#include "writing/VerseIndexFile.h"
#include "settings/ui/WindowSettings.h"
#include "writing/ui/WritingWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using velnora::app::frmŞiir;

using namespace velnora;

// One main window, taken from frmŞiir::örnek(), serves every test, and the verse file persists
// between tests. QtTest runs the slots in the order declared, so later tests depend on earlier
// results. For example, slowBuildAnswers expects the three lines from the first build, and the
// last test locks and deletes the two poems.
class TestWritingMain : public QObject {
    Q_OBJECT

    test::TestHome home;
    frmŞiir* w = nullptr;
    // Every message box the window shows, in the order shown. The hook fills it and init clears it
    // before each test.
    QList<ui::Shown> kutular;
    // The answer the hook gives to any box that has more than an Ok button. init resets it to Yes.
    ui::Answer yanıt = ui::Answer::Yes;
    // Library ids of the two poems added in initTestCase. Zero means the add did not happen.
    qint64 aliNo = 0, veliNo = 0;

    // Opens the verse database, reads every YazDize row and closes the database again, so the
    // window's own use of it is not disturbed. If it cannot be opened, the list is empty.
    QStringList dizeler() {
        QStringList out;
        if (!writing::YazVeriTabanıAç()) return out;
        db::Query q = writing::yazBağlantısı().query(QStringLiteral("SELECT YazDize FROM tblYaz"));
        while (q.next()) out << q.text(0);
        writing::YazVeriTabanıKapat();
        return out;
    }
    // Triggers entry i of the poets list's pop-up actions, the way a menu click would.
    void öğe(int i) { w->listeMenüleri().prSilD2[size_t(i)]->trigger(); }

private slots:
    void initTestCase() {
        widgets::setEffectsEnabled(false);
        // Records each box, answers Ok to boxes with only Ok, and answers yanıt to the rest.
        ui::setMessageHook([this](const ui::Shown& s) {
            kutular << s;
            return s.buttons == ui::Buttons::Ok ? ui::Answer::Ok : yanıt;
        });
        w = frmŞiir::örnek();   // the main window attaches the writing assistant itself
        // Two poems with four text lines in all. The fast build reports three of them, and after
        // Ali's poem is locked only Veli's single line remains.
        for (const auto& [şair, metin] : {std::pair{"Ali", "gül açar bahar gelir\nab\ndalda bülbül öter"},
                                           std::pair{"Veli", "yollar, uzar gider"}}) {
            library::Şiir ş;
            ş.ŞairinAdı = QString::fromUtf8(şair);
            ş.ŞiirinAdı = QStringLiteral("Şiir");
            ş.Şiir1 = QString::fromUtf8(metin);
            (ş.ŞairinAdı == QStringLiteral("Ali") ? aliNo : veliNo) = w->vt().ekle(ş);
        }
        QVERIFY(aliNo > 0 && veliNo > 0);
        // The library must be open and the window exposed before any pop-up action or key is sent.
        w->ŞiirVeriTabanıAç();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void init() {
        kutular.clear();
        yanıt = ui::Answer::Yes;
    }

    // Item 8 first shows a waiting warning, then a note with the count, here 3, and leaves the
    // main window up.
    void fastBuildTellsTheLineCount() {
        öğe(8);
        QCOMPARE(kutular.size(), 2);
        QCOMPARE(kutular[0].title, QStringLiteral("Uyarı"));
        QCOMPARE(kutular[0].text, QStringLiteral("Kısa bir süre bekleyeceksiniz!.."));
        QCOMPARE(kutular[1].title, QStringLiteral("Açıklama"));
        QCOMPARE(kutular[1].text, QStringLiteral("Şiir Yazma Veritabanına # 3 # Dize Eklendi."));
        QCOMPARE(dizeler().size(), 3);
        QVERIFY(w->isVisible());
    }

    // Item 9 asks Yes/No/Cancel. Yes makes a new database holding the three lines and writes "3
    // dize eklendi." into the poem box.
    void slowBuildAnswers() {
        yanıt = ui::Answer::Yes;
        öğe(9);
        QCOMPARE(kutular.size(), 1);
        QCOMPARE(kutular[0].title, QStringLiteral("Velnora \\ YazYaz Veritabanı"));
        QCOMPARE(kutular[0].text, QStringLiteral("Yeni Veritabanı Oluşturmak İster misiniz?"));
        QCOMPARE(kutular[0].buttons, ui::Buttons::YesNoCancel);
        const QStringList birKez = dizeler();
        QCOMPARE(birKez.size(), 3);
        auto* şiirKutusu = w->findChild<QPlainTextEdit*>(QStringLiteral("txtŞiirRTF2"));
        QCOMPARE(şiirKutusu->toPlainText(), QStringLiteral("3 dize eklendi."));
        QVERIFY(şiirKutusu->isVisible());
        QVERIFY(!w->durum().SessizMod);

        // No keeps the existing lines and appends the build, so two more runs give three copies in
        // a row.
        yanıt = ui::Answer::No;
        öğe(9);
        öğe(9);
        QCOMPARE(dizeler(), birKez + birKez + birKez);

        // Cancel adds nothing, so the nine lines stay, and the lists and silent mode come back as
        // they were.
        yanıt = ui::Answer::Cancel;
        öğe(9);
        QCOMPARE(dizeler().size(), 9);
        QVERIFY(w->listeler().ListView2->isVisible());
        QVERIFY(!w->durum().SessizMod);
    }

    void f3OpensTheWritingWindowAndEscBringsTheMainWindowBack() {
        öğe(8);
        QTest::keyClick(w, Qt::Key_F3);
        auto açıkYazPenceresi = [] {
            // The window is looked up by its name among the known windows, and counts only once
            // visible.
            auto* p = dynamic_cast<writing::ui::frmYaz*>(settings::pencereBul(u"frmYaz"));
            return p && p->isVisible() ? p : nullptr;
        };
        QTRY_VERIFY(açıkYazPenceresi());
        QPointer<writing::ui::frmYaz> yaz = açıkYazPenceresi();
        QVERIFY(!w->isVisible());
        QCOMPARE(widgets::durum().AktifPencereAdı, QStringLiteral("frmYaz"));
        QCOMPARE(yaz->lblŞiAdı->text(), QStringLiteral("Velnora ve Şiir"));
        yaz->txt_Yaz_2->setText(QStringLiteral("gül"));
        // F1 lists the verse lines for the search word "gül"; one of the built lines has it.
        QTest::keyClick(yaz, Qt::Key_F1);
        QCOMPARE(yaz->ListView6->topLevelItemCount(), 1);

        QTest::keyClick(yaz, Qt::Key_Escape);
        // Esc deletes the window, so the QPointer turns null; the main window returns and the
        // verse connection is closed.
        QTRY_VERIFY(yaz.isNull());
        QVERIFY(w->isVisible());
        QCOMPARE(widgets::durum().AktifPencereAdı, QStringLiteral("frmŞiir"));
        QVERIFY(!writing::yazBağlantısı().isOpen());
    }

    // The lists still show poems but the search's filter finds none now
    // (another program changed the library): the build says so and the
    // verse file stays as it was.
    void fastBuildOfNoPoemSaysSoAndKeepsTheFile() {
        öğe(8);
        // The first build leaves a verse file to compare against. The boxes are then cleared so
        // only the second build's boxes are checked.
        const QStringList önce = dizeler();
        kutular.clear();
        const auto koşul = search::AramaKoşulu(QStringLiteral("ŞairinAdı"), QStringLiteral("kimse"),
                                               search::kVarsayılanSeçenekler);
        w->listeler().süzgeç = [&koşul] { return library::ListeSüzgeci{false, koşul.sql(), koşul.params()}; };
        öğe(8);
        w->listeler().süzgeç = nullptr;
        QCOMPARE(kutular.size(), 2);
        QCOMPARE(kutular[1].title, QStringLiteral("Hata"));
        QCOMPARE(kutular[1].text, QStringLiteral("Koşula uyan şiir yok; dize veritabanı değiştirilmedi."));
        QCOMPARE(dizeler(), önce);
        QVERIFY(w->isVisible());
    }

    // Locking or deleting a poem of the window's library takes its lines
    // out of the verse file and its index file.
    void lockedAndDeletedPoemsLeaveTheVerseFile() {
        // The build creates the index file that the checks below read.
        öğe(8);
        QVERIFY(QFile::exists(writing::yazDizinYolu()));
        QCOMPARE(library::şiiriŞifrele(w->vt(), aliNo, QStringLiteral("parola")), library::KilitSonucu::Tamam);
        QCOMPARE(dizeler(), QStringList{QStringLiteral("yollar, uzar gider")});
        // True when the index file opens and its raw bytes hold the given text.
        auto dosyada = [](const char* dize) {
            QFile f(writing::yazDizinYolu());
            return f.open(QIODevice::ReadOnly) && f.readAll().contains(dize);
        };
        QVERIFY(!dosyada("bülbül"));
        QCOMPARE(library::şiiriSil(w->vt(), veliNo), library::KomutSonucu::Yapıldı);
        QCOMPARE(dizeler(), QStringList());
        QVERIFY(!dosyada("yollar"));
    }
};

// Runs the slots in a QApplication.
QTEST_MAIN(TestWritingMain)
#include "tst_writingmain.moc"
