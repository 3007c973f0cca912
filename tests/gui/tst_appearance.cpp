// SPDX-License-Identifier: GPL-3.0-or-later
// The appearance window frmAL on the real main window, offscreen.

#include "common/GuiTest.h"
#include "settings/SettingsStore.h"
#include "settings/ui/WindowSettings.h"
#include "widgets/ClickLabel.h"
#include "shell/DataPaths.h"
#include "app/attach/AppearanceAttach.h"
#include "widgets/Button.h"
#include "widgets/Look.h"
#include "widgets/PressArea.h"
#include "writing/ui/WritingWindow.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QUrl>

using namespace velnora;
using namespace velnora::test;

namespace {

const QColor kKoyuKırmızı(192, 0, 0);

// A background picture whose colour key gives `fon` and `yazı`.
void resimYaz(const QString& yol, QColor fon, QColor yazı) {
    // mkpath creates any missing parent folders, such as alt/derin, so the nested pictures can be
    // written; QFileInfo::path drops the file name first.
    QDir().mkpath(QFileInfo(yol).path());
    // The 800x600 picture is plain `fon` except for an 8x28 strip at the bottom-left (x 0 to 7, y
    // 572 to 599) painted in `yazı`, so a sample elsewhere, such as (100, 100), reads `fon`.
    QImage r(800, 600, QImage::Format_RGB32);
    r.fill(fon);
    QPainter g(&r);
    g.fillRect(0, 572, 8, 28, yazı);
    g.end();
    // Even at quality 100, JPEG may shift colours a little when read back, which is why the
    // picture checks below compare with yakın instead of exact equality.
    QVERIFY(r.save(yol, "JPG", 100));
}

// What lies under a control of the main window: its background picture there.
QColor zemin(const frmŞiir* ana, const QWidget* w) {
    // geometry() is in the parent's coordinates, so the centre is mapped from the parent into the
    // main window before the pixel of resMask's pixmap is read there.
    return ana->resMask->pixmap().toImage().pixelColor(w->parentWidget()->mapTo(ana, w->geometry().center()));
}

// Each of red, green and blue must differ by less than 8, and alpha is ignored; for example
// (30,34,48) against (36,30,52) passes, while a difference of exactly 8 in any one channel fails.
bool yakın(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
}

}  // namespace

// Each test slot drives the appearance window through `gui`, which builds the main window on
// demand. Answers queued in yanıtlar are used by the message boxes that follow, and shown boxes
// are recorded in kutular, as the delete and link tests rely on.
class TestAppearance : public QObject {
    Q_OBJECT
    GuiTest gui;

    // The code appends file names straight to this folder, so the string is expected to end with a
    // separator.
    QString fon() const { return shell::yollar().fon; }

    // Opens the window the way the user does, through the main window's prGörünüm action, then
    // takes the single instance from frmAL::örnek(). qFatal stops the whole run rather than one
    // test, because every later step would act on a window that is not open.
    frmAL* aç() {
        frmŞiir* ana = gui.anaPencere();
        QAction* görünüm = gui.bul<QAction>(ana, "prGörünüm");
        görünüm->trigger();
        frmAL* al = frmAL::örnek();
        if (!widgets::durum().GörünümAçık || !al->isVisible()) qFatal("the appearance window did not open");
        return al;
    }

private slots:
    // Runs before every test. It rebuilds the picture folder with four pictures, two of them in
    // nested folders, plus a text file that is not a picture, so each test starts from the same
    // list of four.
    void init() {
        QDir(fon()).removeRecursively();
        resimYaz(fon() + "a.jpg", QColor(240, 235, 220), QColor(40, 30, 20));
        resimYaz(fon() + "b.jpg", QColor(30, 34, 48), QColor(230, 225, 200));
        resimYaz(fon() + "alt/c.jpg", QColor(220, 230, 240), QColor(20, 20, 60));
        resimYaz(fon() + "alt/derin/d.jpg", QColor(200, 220, 200), QColor(10, 40, 10));
        QFile(fon() + "notlar.txt").open(QIODevice::WriteOnly);
    }
    // Tears the windows down after each test so the next test builds a fresh main window;
    // savedSurvivesARestartAndPreviousGoesBack also calls it mid-test to imitate a restart.
    void cleanup() { gui.kaldır(); }

    void listsEveryPictureBelowAndSelectsTheCurrent() {
        // The main window must exist before frmAL::örnek() is used. The current picture is set
        // before opening, so opening must select the matching row.
        gui.anaPencere();
        frmAL::örnek()->frmFon->setText(fon() + "alt/c.jpg");
        frmAL* al = aç();
        auto* liste = gui.bul<QTreeWidget>(al, "frmFonListView");
        // Column 1 holds bare file names in a–d order whatever their folder depth, and notlar.txt
        // is left out; column 0 holds the full path, as the next check shows.
        QCOMPARE(gui.sütun(liste, 1), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
        QCOMPARE(liste->topLevelItem(3)->text(0), fon() + "alt/derin/d.jpg");
        QCOMPARE(gui.bul<QLabel>(al, "frmFonSayı")->text(), QStringLiteral("4"));
        QVERIFY(liste->currentItem());
        QCOMPARE(liste->currentItem()->text(1), QStringLiteral("c.jpg"));
        // F7 again closes it.
        gui.bul<QAction>(gui.anaPencere(), "prGörünüm")->trigger();
        QVERIFY(!al->isVisible());
        QVERIFY(!widgets::durum().GörünümAçık);
    }

    // The project's version, the one velnora-cli --version says (it read 3.1.0).
    void showsTheProjectVersion() {
        // VELNORA_PROJECT_VERSION is a string literal from the build, joined to the prefix at
        // compile time.
        QCOMPARE(gui.bul<QLabel>(aç(), "lblYazılar(15)")->text(), QStringLiteral("Velnora Sürüm: " VELNORA_PROJECT_VERSION));
    }

    void pickedTextColourReachesTheMainWindowButNotOwnLabels() {
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        // Chk2 and Chk1 act as a group: checking Chk2 must clear Chk1.
        gui.tıkla(gui.bul<QCheckBox>(al, "Chk2"));
        QVERIFY(al->Chk2->isChecked());
        QVERIFY(!al->Chk1->isChecked());   // exclusive
        // A pick on the palette, then one on the main window's background.
        auto* renkler = gui.bul<QLabel>(al, "Renkler");
        const QPoint nokta(40, 90);
        // The expected colour is read from the palette's own image at the click point, so the test
        // does not depend on what the palette contains.
        const QColor beklenen = renkler->pixmap().toImage().pixelColor(nokta);
        QTest::mouseClick(renkler, Qt::LeftButton, {}, nokta);
        // The picked colour reaches the foreground of all six text-bearing controls of the main
        // window.
        for (const char* ad : {"txtŞiirRTF2", "lblŞaAdı", "lblŞiAdı", "TKayıt1", "ListView2", "ListView1"}) {
            const QWidget* w = gui.bul(ana, ad);
            QCOMPARE(w->palette().color(w->foregroundRole()), beklenen);
        }
        // The appearance window's own labels keep dark red after the pick.
        for (const char* ad : {"lblYazılar(0)", "lblYazılar(16)", "frmFonAra", "lblRenkKapat", "frmFonSayı"}) {
            const QWidget* w = gui.bul(al, ad);
            QCOMPARE(w->palette().color(QPalette::WindowText), kKoyuKırmızı);
        }
        QCOMPARE(al->txtSüre->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFB));
        // With Chk2 still checked, a click on the main window's background picks the picture's
        // colour at that point, and the poem box text takes it.
        QTest::mouseClick(ana, Qt::LeftButton, {}, QPoint(400, 560));
        const QColor zemin = ana->resMask->pixmap().toImage().pixelColor(400, 560);
        QCOMPARE(ana->findChild<QWidget*>("txtŞiirRTF2")->palette().color(QPalette::Text), zemin);
    }

    void backgroundColourTintsThePicture() {
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        // Exact QCOMPARE checks mean the picture at the sampled point, the poem box base and the
        // window background all hold the applied colour itself, not a blend.
        al->RengiUygula(QColor(200, 40, 40));
        QCOMPARE(ana->resMask->pixmap().toImage().pixelColor(12, 574), QColor(200, 40, 40));
        QCOMPARE(ana->findChild<QPlainTextEdit*>("txtŞiirRTF2")->palette().color(QPalette::Base), QColor(200, 40, 40));
        QCOMPARE(al->palette().color(QPalette::Window), QColor(200, 40, 40));
    }

    // Without a mouse the palette opens the colour dialog; a cancelled
    // dialog changes nothing.
    void paletteFromTheKeyboard() {
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        auto* palet = gui.bul<QLabel>(al, "Renkler");
        // TabFocus lets the palette be reached from the keyboard at all.
        QVERIFY(palet->focusPolicy() & Qt::TabFocus);
        QCoreApplication::processEvents();   // the opening's own colours settle first
        const QColor önce = al->palette().color(QPalette::Window);
        // renkSeç is the hook the palette calls for a colour. An empty optional is the cancel
        // answer, so Return must leave the window colour as it was.
        al->renkSeç = [](const QColor&, QWidget*) { return std::optional<QColor>(); };
        QTest::keyClick(palet, Qt::Key_Return);
        QCOMPARE(al->palette().color(QPalette::Window), önce);
        al->renkSeç = [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(200, 40, 40)); };
        // Space opens it too; the returned colour then goes through the same path as RengiUygula,
        // which the checks mirror from backgroundColourTintsThePicture.
        QTest::keyClick(palet, Qt::Key_Space);
        QCOMPARE(ana->resMask->pixmap().toImage().pixelColor(12, 574), QColor(200, 40, 40));
        QCOMPARE(al->palette().color(QPalette::Window), QColor(200, 40, 40));
    }

    void doubleClickAppliesAndDeleteMovesToTheNext() {
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        auto* liste = gui.bul<QTreeWidget>(al, "frmFonListView");
        // Row 1 (b.jpg) is selected first, and the double-click applies it. frmFon takes its path,
        // the picture turns dark, and the text colour comes from the picture's `yazı` strip.
        gui.satıraTıkla(liste, 1);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(1)).center());
        QCOMPARE(al->frmFon->text(), fon() + "b.jpg");
        QVERIFY(yakın(ana->resMask->pixmap().toImage().pixelColor(100, 100), QColor(30, 34, 48)));
        QVERIFY(yakın(ana->findChild<QWidget*>("lblŞaAdı")->palette().color(QPalette::WindowText), QColor(230, 225, 200)));

        // A No answer is queued before the delete. The box names the full path, and both the file
        // and the window stay.
        gui.yanıtlar << ui::Answer::No;
        gui.bul<QAction>(al, "mnuResimSil")->trigger();
        QCOMPARE(gui.kutular.last().title, QStringLiteral("Dosya Sil"));
        QCOMPARE(gui.kutular.last().text, "Devam ederseniz bu dosya silinecek! " + fon() + "b.jpg?");
        QVERIFY(QFile::exists(fon() + "b.jpg"));
        QVERIFY(al->isVisible());

        // With Yes the file goes and the list drops to three rows. The next row, c.jpg, becomes
        // current and is applied to both frmFon and the background.
        gui.yanıtlar << ui::Answer::Yes;
        gui.bul<QAction>(al, "mnuResimSil")->trigger();
        QVERIFY(!QFile::exists(fon() + "b.jpg"));
        QCOMPARE(gui.sütun(liste, 1), (QStringList{"a.jpg", "c.jpg", "d.jpg"}));
        QCOMPARE(al->frmFon->text(), fon() + "alt/c.jpg");
        QCOMPARE(liste->currentItem()->text(1), QStringLiteral("c.jpg"));
        QVERIFY(yakın(ana->resMask->pixmap().toImage().pixelColor(100, 100), QColor(220, 230, 240)));
        QVERIFY(al->isVisible());
    }

    void deletingWithoutSelectionWarns() {
        frmAL* al = aç();
        // With no current row, FonResminiSil only warns, and all four pictures remain.
        al->frmFonListView->setCurrentItem(nullptr);
        al->FonResminiSil();
        QCOMPARE(gui.kutular.last().title, QStringLiteral("Uyarı"));
        QCOMPARE(gui.kutular.last().text, QStringLiteral("Silmek için bir dosya seçmelisiniz."));
        QCOMPARE(al->frmFonListView->topLevelItemCount(), 4);
    }

    void effectBoxesTakeDigitsAndEmptyBecomeDefaultsAtClosing() {
        frmAL* al = aç();
        al->txtSüre->clear();
        // The box accepts digits only: typing "a1b" leaves "1".
        gui.yaz(al->txtSüre, "a1b");
        QCOMPARE(al->txtSüre->text(), QStringLiteral("1"));
        al->txtSüre->clear();
        al->txtBasamak->clear();
        // Closing through lblRenkKapat refills empty boxes with 8 for txtSüre and 20 for
        // txtBasamak.
        gui.tıkla(al, "lblRenkKapat");
        QCOMPARE(al->txtSüre->text(), QStringLiteral("8"));
        QCOMPARE(al->txtBasamak->text(), QStringLiteral("20"));
        QVERIFY(!al->isVisible());
        QVERIFY(!widgets::durum().GörünümAçık);
    }

    void effectMenuSetsNumberAndName() {
        frmAL* al = aç();
        // The effect menu has 14 items. Item 5 sets txtEfekt, the shared EfektNo and label 16 to
        // that item.
        QCOMPARE(al->mnuEfekt1->actions().size(), 14);
        gui.bul<QAction>(al, "mnuEfekt2(5)")->trigger();
        QCOMPARE(al->txtEfekt->text(), QStringLiteral("5"));
        QCOMPARE(widgets::durum().EfektNo, 5);
        QCOMPARE(al->lblYazılar[16]->text(), al->mnuEfekt2[5]->text());
    }

    void fonts_data() {
        // hedefler holds indexes into both ChkYTB and adlar, and iptal makes the font hook return
        // nothing.
        QTest::addColumn<QList<int>>("hedefler");
        QTest::addColumn<bool>("iptal");
        QTest::newRow("all six") << QList<int>{0, 1, 2, 3, 4, 5} << false;
        QTest::newRow("poem box and poets") << QList<int>{0, 4} << false;
        QTest::newRow("cancelled") << QList<int>{0, 1, 2, 3, 4, 5} << true;
    }
    void fonts() {
        QFETCH(QList<int>, hedefler);
        QFETCH(bool, iptal);
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        const char* adlar[6] = {"txtŞiirRTF2", "lblŞaAdı", "lblŞiAdı", "TKayıt1", "ListView2", "ListView1"};
        QList<QFont> önce;
        for (const char* ad : adlar) önce << gui.bul(ana, ad)->font();
        // Only checked ChkYTB boxes mark their control to receive the picked font.
        for (int i : hedefler) al->ChkYTB[i]->setChecked(true);
        QFont seçilen(QStringLiteral("DejaVu Sans Mono"), 13);
        seçilen.setItalic(true);
        al->yazıTipiSeç = [&](const QFont&, QWidget*) { return iptal ? std::nullopt : std::optional<QFont>(seçilen); };
        // Chk4 asks yazıTipiSeç for a font.
        gui.tıkla(al, "Chk4");
        const bool hepsi = hedefler.size() == 6;
        for (int i = 0; i < 6; ++i) {
            const QFont f = gui.bul(ana, adlar[i])->font();
            if (iptal || !hedefler.contains(i)) {
                QCOMPARE(f, önce[i]);
                continue;
            }
            QCOMPARE(f.family(), seçilen.family());
            // When all six are chosen, lblŞaAdı and lblŞiAdı (indexes 1 and 2) get 15 pt instead
            // of 13, two points larger; in the 0-and-4 row they stay untouched.
            QCOMPARE(f.pointSizeF(), hepsi && (i == 1 || i == 2) ? 15.0 : 13.0);
        }
        // Both rows that are not cancelled include index 4 (ListView2), whose size is stored as
        // the text "13".
        if (!iptal)
            QCOMPARE(settings::AyarOku(settings::kYazıAnahtarı, "ListView2.Font.Size"), QStringLiteral("13"));
    }

    // The copies of the background under the tracks and the owner-drawn
    // buttons follow every change of it.
    void backgroundCopiesFollow_data() {
        QTest::addColumn<QString>("neden");
        // Four ways the background can change; each must refresh the copies.
        for (const char* n : {"picture", "colour", "previous", "double click"}) QTest::newRow(n) << QString::fromLatin1(n);
    }
    void backgroundCopiesFollow() {
        QFETCH(QString, neden);
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        // dynamic_cast yields null if rolS(5) is not a PressArea, so QVERIFY(iz) fails cleanly
        // before any use.
        auto* iz = dynamic_cast<widgets::PressArea*>(gui.bul(ana, "rolS(5)"));
        auto* düğme = gui.bul<widgets::clsButton>(ana, "mnuDosya");
        QVERIFY(iz);
        // The middle pixel of the track's own copy of the background is compared with the main
        // picture at the track's centre.
        auto izRengi = [&] { return iz->picture().toImage().pixelColor(iz->width() / 2, iz->height() / 2); };
        // A face's outermost corner pixel is the paper under the button.
        auto düğmeZemini = [&] { return düğme->hdcUP().toImage().pixelColor(0, 0); };
        // This is the main picture at the button's position, compared with the corner of its face.
        auto düğmeYeri = [&] { return ana->resMask->pixmap().toImage().pixelColor(düğme->pos()); };
        if (neden == "picture") {
            al->frmFonListView->setCurrentItem(al->frmFonListView->topLevelItem(1));   // the dark b.jpg
            al->SeçiliFonuUygula();
        } else if (neden == "colour") {
            al->RengiUygula(QColor(200, 40, 40));
        } else if (neden == "previous") {
            al->RengiUygula(QColor(200, 40, 40));
            gui.tıkla(al, "lblÖncekigörünüm");
        } else {
            iz->setPicture(QPixmap());
            düğme->ClsUP(qRgb(1, 2, 3));
            QTest::mouseDClick(ana, Qt::LeftButton, {}, QPoint(400, 565));
        }
        QVERIFY(!iz->picture().isNull());
        // The failure message prints both colour names.
        QVERIFY2(yakın(izRengi(), zemin(ana, iz)), qPrintable(izRengi().name() + " " + zemin(ana, iz).name()));
        QVERIFY2(yakın(düğmeZemini(), düğmeYeri()), qPrintable(düğmeZemini().name() + " " + düğmeYeri().name()));
        // The look the other windows are drawn in follows too.
        QCOMPARE(widgets::bakış().fon, ana->findChild<QPlainTextEdit*>("txtŞiirRTF2")->palette().color(QPalette::Base));
        QCOMPARE(widgets::bakış().yazı, ana->findChild<QPlainTextEdit*>("txtŞiirRTF2")->palette().color(QPalette::Text));
    }

    // Keep-on-top gives way while the window is open, whichever way it closes.
    void keepOnTopIsRestored_data() {
        QTest::addColumn<QString>("kapanış");
        QTest::newRow("Kapat") << QStringLiteral("Kapat");
        QTest::newRow("F7 again") << QStringLiteral("F7");
        QTest::newRow("Kaydet") << QStringLiteral("Kaydet");
    }
    void keepOnTopIsRestored() {
        QFETCH(QString, kapanış);
        // Three rows share the stored setting, so the action is turned on only when it is not
        // already on.
        frmŞiir* ana = gui.anaPencere();
        QAction* önde = gui.bul<QAction>(ana, "prOndetut");
        if (!önde->isChecked()) önde->trigger();   // (an earlier row may have stored it on)
        QVERIFY(önde->isChecked());
        QVERIFY(ana->windowFlags() & Qt::WindowStaysOnTopHint);
        frmAL* al = aç();
        // While the window is open, the action is disabled and the main window loses the
        // stay-on-top flag; each way of closing must restore both.
        QVERIFY(!önde->isEnabled());
        QVERIFY(!(ana->windowFlags() & Qt::WindowStaysOnTopHint));
        if (kapanış == "Kapat") gui.tıkla(al, "lblRenkKapat");
        else if (kapanış == "Kaydet") gui.tıkla(al, "lblGörünümüKaydet");
        else gui.bul<QAction>(ana, "prGörünüm")->trigger();
        QVERIFY(!al->isVisible());
        QVERIFY(önde->isEnabled());
        QVERIFY(önde->isChecked());
        QVERIFY(ana->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // Message boxes and the small windows are drawn in the current look.
    void smallWindowsFollowTheLook() {
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        al->frmFonListView->setCurrentItem(al->frmFonListView->topLevelItem(1));   // dark paper, light ink
        al->SeçiliFonuUygula();
        // The look taken from b.jpg is kept for comparison with the message box and the log-in
        // window.
        const QColor fon = widgets::bakış().fon, yazı = widgets::bakış().yazı;
        QVERIFY(yakın(fon, QColor(30, 34, 48)));
        QVERIFY(yakın(yazı, QColor(230, 225, 200)));

        // unique_ptr owns the box and deletes it when the test ends.
        std::unique_ptr<QDialog> kutu(ui::mesajKutusu(ana, "Dosya Sil", "Silinsin mi?", ui::Buttons::YesNo));
        kutu->show();
        QVERIFY(QTest::qWaitForWindowExposed(kutu.get()));
        QCOMPARE(gui.bul<QLabel>(kutu.get(), "lblBaşlık")->text(), QStringLiteral("Dosya Sil"));
        QCOMPARE(gui.bul<QLabel>(kutu.get(), "lblMetin")->palette().color(QPalette::WindowText), yazı);
        // A pixel 12 px from the top in the middle of the box should be close to the look's paper
        // colour.
        QVERIFY(yakın(kutu->grab().toImage().pixelColor(kutu->width() / 2, 12), fon));
        // Both buttons must have a face drawn.
        for (const char* ad : {"Evet", "Hayır"}) QVERIFY(!gui.bul<widgets::clsButton>(kutu.get(), ad)->hdcUP().isNull());
        QTest::mouseClick(gui.bul(kutu.get(), "Hayır"), Qt::LeftButton);
        // A dialog result is 1 plus the answer's value. Clicking Hayır gives 1 + No, and Escape on
        // the reopened box gives the same.
        QCOMPARE(kutu->result(), 1 + int(ui::Answer::No));
        kutu->open();
        QTest::keyClick(kutu.get(), Qt::Key_Escape);
        QCOMPARE(kutu->result(), 1 + int(ui::Answer::No));

        frmKŞifre* giriş = frmKŞifre::örnek();
        // efektleGöster shows the log-in window; its text colour, paper and button face must
        // follow the same look.
        giriş->efektleGöster();
        QVERIFY(QTest::qWaitForWindowExposed(giriş));
        QCOMPARE(giriş->palette().color(QPalette::WindowText), yazı);
        QVERIFY(yakın(giriş->grab().toImage().pixelColor(giriş->width() / 2, 100), fon));
        QVERIFY(!giriş->lblGiriş->hdcUP().isNull());

        // Before the main window exists the log-in window opens in the stored look.
        gui.tıkla(al, "lblGörünümüKaydet");
        // After saving, the look is reset to a default-constructed one. kayıtlıBakışıKur must
        // rebuild it from storage, with the paper close to the saved one and the ink exact.
        widgets::bakışıKoy({});
        app::attach::kayıtlıBakışıKur();
        QVERIFY(yakın(widgets::bakış().fon, fon));
        QCOMPARE(widgets::bakış().yazı, yazı);
    }

    // Poet and poem rows leave room for the dots over "İ", "Ö", "Ü".
    void listRowsHoldTheDots_data() {
        QTest::addColumn<int>("boyut");
        // Three sizes, from small to large.
        for (int b : {7, 11, 20}) QTest::addRow("%d pt", b) << b;
    }
    void listRowsHoldTheDots() {
        QFETCH(int, boyut);
        frmŞiir* ana = gui.anaPencere();
        for (const char* ad : {"ListView2", "ListView1"}) {
            auto* liste = gui.bul<QTreeWidget>(ana, ad);
            liste->setFont(QFont(QStringLiteral("DejaVu Sans"), boyut));
            liste->clear();
            // The row holds capitals with dots above, the tallest ink of the row.
            new QTreeWidgetItem(liste, {QStringLiteral("İÖÜ Şiir"), QStringLiteral("1")});
            const int satır = liste->visualItemRect(liste->topLevelItem(0)).height();
            const QFontMetrics fm(liste->font());
            // The text is centred in its row: the highest dot must stay inside it.
            const int noktaÜstü = (satır - fm.height()) / 2 + fm.ascent() + fm.tightBoundingRect(QStringLiteral("İÖÜ")).top();
            QVERIFY2(noktaÜstü >= 0, qPrintable(QString::number(noktaÜstü)));
            // The row must also be at least 2 px taller than the font's line height.
            QVERIFY(satır >= fm.height() + 2);
        }
    }

    // The writing window's letter box shows every letter it holds.
    void letterBoxShowsAllItsLetters() {
        frmŞiir* ana = gui.anaPencere();
        Q_UNUSED(ana);
        // The writing window is built on the stack and destroyed at the end of the test.
        writing::ui::frmYaz yaz;
        auto* kutu = gui.bul<QLineEdit>(&yaz, "txtHarfAra1");
        for (int boyut : {8, 10}) {
            QFont f = kutu->font();
            f.setPointSize(boyut);
            kutu->setFont(f);
            const QFontMetrics fm(kutu->font());
            QStyleOptionFrame o;
            o.initFrom(kutu);
            // The area the text may use is the style's content rectangle minus the box's text
            // margins; the whole text must fit it at 8 pt and at 10 pt.
            const QRect metin = kutu->style()->subElementRect(QStyle::SE_LineEditContents, &o, kutu)
                                    .marginsRemoved(kutu->textMargins());
            QVERIFY2(fm.horizontalAdvance(kutu->text()) <= metin.width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(fm.horizontalAdvance(kutu->text())).arg(metin.width())));
        }
    }

    void savedSurvivesARestartAndPreviousGoesBack() {
        frmAL* al = aç();
        frmŞiir* ana = gui.anaPencere();
        auto* liste = al->frmFonListView;
        gui.satıraTıkla(liste, 1);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(1)).center());
        // With Chk2 checked, the RengiUygula colour ends up as the text colour while the picture
        // stays b.jpg, as the checks after the restart show.
        gui.tıkla(al, "Chk2");
        al->RengiUygula(QColor(250, 200, 10));
        gui.bul<QAction>(al, "mnuEfekt2(7)")->trigger();
        // Effect 7 and Chk6 off are saved together with the text colour and picture.
        al->Chk6->setChecked(false);
        gui.tıkla(al, "lblGörünümüKaydet");
        QVERIFY(!al->isVisible());
        Q_UNUSED(ana);

        // Tearing down, checking the effect setting and building a new main window imitates a
        // restart, so every value below must come from storage.
        gui.kaldır();
        settings::EfektAyarınıDenetle();
        frmŞiir* yeni = gui.anaPencere();
        QCOMPARE(widgets::durum().EfektNo, 7);
        QCOMPARE(frmAL::örnek()->frmFon->text(), fon() + "b.jpg");
        QVERIFY(!frmAL::örnek()->Chk6->isChecked());
        QCOMPARE(yeni->findChild<QWidget*>("lblŞaAdı")->palette().color(QPalette::WindowText), QColor(250, 200, 10));
        QVERIFY(yakın(yeni->resMask->pixmap().toImage().pixelColor(100, 100), QColor(30, 34, 48)));

        // Changes not saved, then "Önceki".
        al = aç();
        // Unsaved changes: green, and a txtSüre value that differs from the stored one (3, or 4
        // when 3 is stored), so the undo is visible.
        al->RengiUygula(QColor(0, 128, 0));
        const QString kayıtlıSüre = settings::AyarOku(settings::kYazıAnahtarı, "txtSüre.Text");
        al->txtSüre->setText(kayıtlıSüre == "3" ? QStringLiteral("4") : QStringLiteral("3"));
        // Önceki brings back the saved text colour and txtSüre, while the window's own label stays
        // dark red.
        gui.tıkla(al, "lblÖncekigörünüm");
        QCOMPARE(yeni->findChild<QWidget*>("lblŞaAdı")->palette().color(QPalette::WindowText), QColor(250, 200, 10));
        QCOMPARE(al->txtSüre->text(), kayıtlıSüre);
        QCOMPARE(al->lblYazılar[0]->palette().color(QPalette::WindowText), kKoyuKırmızı);
    }

    // "Mail" shows only with a stored address; "Web" opens the stored web
    // address, or the user guide when none is stored.
    void linksOpenTheirAddressOrTheGuide_data() {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QUrl>("webOpens");   // empty: the guide
        QTest::newRow("nothing stored") << QString() << QString() << QUrl();
        QTest::newRow("blank mail") << QStringLiteral("  ") << QString() << QUrl();
        QTest::newRow("web stored") << QString() << QStringLiteral("velnora.example.org")
                                    << QUrl(QStringLiteral("http://velnora.example.org"));
        // With only mail stored, Web still falls back to the guide.
        QTest::newRow("mail stored") << QStringLiteral("yazar@example.org") << QString() << QUrl();
    }
    void linksOpenTheirAddressOrTheGuide() {
        QFETCH(QString, mail);
        QFETCH(QString, web);
        QFETCH(QUrl, webOpens);
        // Both settings are written before opening, so the window reads them as it opens.
        QVERIFY(settings::AyarYaz(settings::kŞiirAnahtarı, "Adres.Mail", mail));
        QVERIFY(settings::AyarYaz(settings::kŞiirAnahtarı, "Adres.Web", web));
        frmAL* al = aç();
        QList<QUrl> açılan;
        // adresAç records each address and reports success, so nothing is launched.
        al->adresAç = [&](const QUrl& u) {
            açılan << u;
            return true;
        };

        auto* mailDüğmesi = gui.bul<QWidget>(al, "lblYazılar(11)");
        // Mail shown only when the stored address is not blank after trimming; the blank row hides
        // it.
        QCOMPARE(mailDüğmesi->isVisible(), !mail.trimmed().isEmpty());
        if (mailDüğmesi->isVisible()) {
            gui.tıkla(mailDüğmesi);
            // The mailto link carries a fixed subject and body.
            QCOMPARE(açılan.value(0), QUrl("mailto:" + mail + "?subject=Velnora&body=Merhaba,"));
            açılan.clear();
        }

        gui.tıkla(al, "lblYazılar(12)");
        QCOMPARE(açılan.size(), 1);
        if (!webOpens.isEmpty()) {
            QCOMPARE(açılan[0], webOpens);
        } else {
            // The guide opens as a local file whose first line is its title heading.
            QVERIFY2(açılan[0].isLocalFile() && açılan[0].fileName() == "kullanim.md", qPrintable(açılan[0].toString()));
            QFile kılavuz(açılan[0].toLocalFile());
            QVERIFY(kılavuz.open(QIODevice::ReadOnly));
            QVERIFY(kılavuz.readLine().startsWith("# Velnora Kullanım Kılavuzu"));
        }
        // A successful open shows no message box.
        QVERIFY(gui.kutular.isEmpty());
    }

    void aLinkNothingOpensIsReported() {
        // With no web address stored, the guide is the target; a hook that fails must give exactly
        // one "Hata" box that starts with "Açılamadı: " and ends with the guide's file name.
        QVERIFY(settings::AyarSil(settings::kŞiirAnahtarı, "Adres.Web"));
        frmAL* al = aç();
        al->adresAç = [](const QUrl&) { return false; };
        gui.tıkla(al, "lblYazılar(12)");
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        QVERIFY2(gui.kutular[0].text.startsWith("Açılamadı: ") && gui.kutular[0].text.endsWith("kullanim.md"),
                 qPrintable(gui.kutular[0].text));
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init and cleanup around every
// test. The moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
