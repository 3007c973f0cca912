// SPDX-License-Identifier: GPL-3.0-or-later
// The poem password window on the real widget (offscreen), found by control
// name: typing, Enter, Esc, the two looks, the two-password check, and a
// poem locked and opened through it.

#include "cipher/TextCipher.h"
#include "cipher/ui/PoemPasswordWindow.h"
#include "common/TestHome.h"
#include "library/PoemLock.h"
#include "widgets/Button.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using velnora::widgets::clsButton;
namespace ui = velnora::ui;
namespace lib = velnora::library;

// Drives the poem password window frmBŞifre on screen through its named controls and records what
// it reports back. init builds a fresh window for each test and wires its callbacks: girildi
// appends to girilen and vazgeçildi counts in vazgeçilen. It also installs a message hook that
// stores each shown box in gösterilen and answers Ok, so no dialog blocks the test; cleanup
// destroys the window and removes the hook. Each test opens the window in one look with aç, then
// types, presses keys or clicks labels and checks the callbacks, the boxes and what is visible.
// The metatype declaration lets the look enum serve as a column in data-driven rows.
Q_DECLARE_METATYPE(frmBŞifre::Görünüm)

namespace {
// A fixed screen rectangle and dpi go to aç, so the window's position comes out the same on every
// machine and can be compared exactly.
const QRect kEkran(0, 0, 1920, 1080);

// Types Turkish letters too (QTest::keyClicks takes ASCII only).
void tuşla(QWidget* w, const QString& metin) {
    // Each character is sent as its own key event, with Key_unknown as the key and the character
    // as the event text. The line edit inserts the text, so letters such as "ğ" or "ı" arrive as
    // typed.
    for (QChar c : metin) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
}  // namespace

class TestPoemPassword : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;
    // Held by pointer so that cleanup can destroy the window and init can build a new one, which
    // gives every test an untouched window.
    std::unique_ptr<frmBŞifre> w;
    QStringList girilen;
    int vazgeçilen = 0;
    QList<ui::Shown> gösterilen;

    template <class T = QWidget>
    T* denetim(const char* ad) {
        // Object names hold Turkish letters such as "ş", so the name is converted from UTF-8. A
        // missing control aborts the whole run instead of leaving a null pointer to crash on
        // later.
        T* d = w->findChild<T*>(QString::fromUtf8(ad));
        if (!d) qFatal("no control %s", ad);
        return d;
    }
    void aç(frmBŞifre::Görünüm g) {
        // The window must be both exposed and active before the test goes on, or the key clicks
        // that follow would not reach the focused box.
        w->aç(g, kEkran, 96.0);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    // Samples one point on the window's left edge, at half its height, as its background colour.
    // twoLooks compares this point across the two looks.
    QRgb arkaPlanNoktası() { return w->grab().toImage().pixel(14, w->height() / 2); }

private slots:
    void init() {
        w = std::make_unique<frmBŞifre>();
        girilen.clear();
        vazgeçilen = 0;
        gösterilen.clear();
        w->bağlantı.girildi = [this](const QString& p) { girilen << p; };
        w->bağlantı.vazgeçildi = [this] { ++vazgeçilen; };
        // Answering Ok returns at once, so a warning box is only recorded and the test keeps
        // running.
        ui::setMessageHook([this](const ui::Shown& s) {
            gösterilen << s;
            return ui::Answer::Ok;
        });
    }
    void cleanup() {
        w.reset();
        ui::setMessageHook({});
    }

    void typedPasswordIsMaskedAndEnterCarriesOut() {
        aç(frmBŞifre::Görünüm::Çöz);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w->isModal());
        QCOMPARE(w->pos(), QPoint(780, 427));   // centred, 230 twips above the middle
        auto* kutu = denetim<QLineEdit>("txtŞifre");
        QVERIFY(kutu->hasFocus());
        QVERIFY(!denetim("txtŞifreTekrar")->isVisible());
        tuşla(kutu, QStringLiteral("gül ağacı"));
        // "gül ağacı" is 9 characters, so the masked box shows 9 asterisks.
        QCOMPARE(kutu->displayText(), QString(9, QLatin1Char('*')));
        QTest::keyClick(kutu, Qt::Key_Return);
        QCOMPARE(girilen, QStringList{QStringLiteral("gül ağacı")});
        QVERIFY(!w->isVisible());
        // After carrying out, the window hides and the box is emptied, so the password does not
        // stay in it.
        QVERIFY(kutu->text().isEmpty());
        QCOMPARE(vazgeçilen, 0);
    }

    void emptyBoxDoesNothing() {
        aç(frmBŞifre::Görünüm::Çöz);
        // With the box empty, neither Enter nor a click on lblGiriş reports anything, and the
        // window stays open.
        QTest::keyClick(denetim("txtŞifre"), Qt::Key_Return);
        QTest::mouseClick(denetim("lblGiriş"), Qt::LeftButton);
        QVERIFY(girilen.isEmpty());
        QVERIFY(w->isVisible());
    }

    void escAndTheCancelButtonCancel_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Esc in the box") << true;
        QTest::newRow("lblÇıkış") << false;
    }
    void escAndTheCancelButtonCancel() {
        QFETCH(bool, byKey);
        aç(frmBŞifre::Görünüm::Çöz);
        tuşla(denetim("txtŞifre"), QStringLiteral("yarım"));
        if (byKey) QTest::keyClick(denetim("txtŞifre"), Qt::Key_Escape);
        else QTest::mouseClick(denetim("lblÇıkış"), Qt::LeftButton);
        QCOMPARE(vazgeçilen, 1);
        QVERIFY(girilen.isEmpty());
        QVERIFY(!w->isVisible());
        QVERIFY(denetim<QLineEdit>("txtŞifre")->text().isEmpty());
    }

    void clickOnCarryOutButton() {
        aç(frmBŞifre::Görünüm::Çöz);
        tuşla(denetim("txtŞifre"), QStringLiteral("anahtar"));
        QTest::mouseClick(denetim("lblGiriş"), Qt::LeftButton);
        QCOMPARE(girilen, QStringList{QStringLiteral("anahtar")});
    }

    void twoLooks() {
        aç(frmBŞifre::Görünüm::Şifrele);
        const QRgb kilit = arkaPlanNoktası();
        // The window's background must match pic1's pixmap at the same point. The look is drawn
        // from that picture, while pic1 itself stays hidden.
        QCOMPARE(kilit, denetim<QLabel>("pic1")->pixmap().toImage().pixel(14, w->height() / 2));
        aç(frmBŞifre::Görünüm::Çöz);
        const QRgb açma = arkaPlanNoktası();
        QCOMPARE(açma, denetim<QLabel>("pic2")->pixmap().toImage().pixel(14, w->height() / 2));
        QVERIFY(kilit != açma);
        QVERIFY(!denetim("pic1")->isVisible() && !denetim("pic2")->isVisible());
    }

    void focusOnPointerAndWholeTextSelected() {
        aç(frmBŞifre::Görünüm::ŞairiŞifrele);
        auto* ilk = denetim<QLineEdit>("txtŞifre");
        auto* ikinci = denetim<QLineEdit>("txtŞifreTekrar");
        tuşla(ilk, QStringLiteral("abc"));
        ikinci->setFocus();
        QVERIFY(!ilk->hasFocus());
        ilk->setFocus();
        // QTRY retries because the selection of the whole text may only appear after the focus
        // event has been handled.
        QTRY_COMPARE(ilk->selectedText(), QStringLiteral("abc"));
        ilk->deselect();
        ikinci->clearFocus();
        ilk->clearFocus();
        // An enter event at (5,5) stands for the pointer coming over the window. With both boxes
        // unfocused, it must give focus to the first box and select its text.
        QEnterEvent giriş(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w.get(), &giriş);
        QVERIFY(ilk->hasFocus());
        QTRY_COMPARE(ilk->selectedText(), QStringLiteral("abc"));
    }

    // Every lock asks the password twice: one poem as much as a poet's poems.
    void secondPasswordMustMatch_data() {
        QTest::addColumn<frmBŞifre::Görünüm>("görünüm");
        QTest::newRow("one poem") << frmBŞifre::Görünüm::Şifrele;
        QTest::newRow("a poet's poems") << frmBŞifre::Görünüm::ŞairiŞifrele;
    }
    void secondPasswordMustMatch() {
        QFETCH(frmBŞifre::Görünüm, görünüm);
        aç(görünüm);
        auto* ilk = denetim<QLineEdit>("txtŞifre");
        auto* ikinci = denetim<QLineEdit>("txtŞifreTekrar");
        QVERIFY(ikinci->isVisible());
        QCOMPARE(ikinci->echoMode(), QLineEdit::Password);
        tuşla(ilk, QStringLiteral("şiirlerim"));
        QTest::keyClick(ilk, Qt::Key_Return);   // on to the second box
        QVERIFY(ikinci->hasFocus());
        QVERIFY(girilen.isEmpty());
        tuşla(ikinci, QStringLiteral("şiirlerin"));
        QTest::keyClick(ikinci, Qt::Key_Return);
        QVERIFY(girilen.isEmpty());
        // A mismatch shows exactly one "Uyarı" box and reports nothing. It keeps the first
        // password and clears the second box for another try.
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].title, QStringLiteral("Uyarı"));
        QVERIFY(gösterilen[0].text.contains(QStringLiteral("birbirini tutmuyor")));
        QVERIFY(w->isVisible());
        QCOMPARE(ilk->text(), QStringLiteral("şiirlerim"));
        QVERIFY(ikinci->text().isEmpty());
        tuşla(ikinci, QStringLiteral("şiirlerim"));
        QTest::keyClick(ikinci, Qt::Key_Return);
        QCOMPARE(girilen, QStringList{QStringLiteral("şiirlerim")});
    }

    // The window as a caller uses it: lock a poem, fail with a wrong
    // password, open it, and cancel without a change.
    void lockAndOpenAPoemThroughTheWindow() {
        lib::ŞiirVeriTabanı vt;
        QVERIFY(velnora::shell::VeriKlasörleriniHazırla());
        QFile::remove(vt.yol());
        QVERIFY(vt.ŞiirVeriTabanıAç() != lib::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
        lib::Şiir ş;
        ş.ŞairinAdı = QStringLiteral("Fuzûlî");
        ş.ŞiirinAdı = QStringLiteral("Gazel");
        ş.Şiir1 = QStringLiteral("Beni candan usandırdı\r\ncefâdan yâr usanmaz mı");
        ş.Şiir2 = QStringLiteral("not");
        const qint64 no = vt.ekle(ş);
        // Starts as BoşParola, so if the callback never runs, son stays distinct from Tamam and
        // the check fails.
        lib::KilitSonucu son = lib::KilitSonucu::BoşParola;
        auto dene = [&](frmBŞifre::Görünüm g, const QString& parola) {
            // The callback is stored in the window and outlives each call to dene. g is therefore
            // copied, while son, vt and no live in the test function and are taken by reference.
            w->bağlantı.girildi = [&, g](const QString& p) {
                son = g == frmBŞifre::Görünüm::Çöz ? lib::şiirinŞifresiniÇöz(vt, no, p) : lib::şiiriŞifrele(vt, no, p);
            };
            aç(g);
            tuşla(denetim("txtŞifre"), parola);
            // The second box is filled only in the locking looks, where it is shown.
            if (denetim("txtŞifreTekrar")->isVisible()) tuşla(denetim("txtŞifreTekrar"), parola);
            QTest::keyClick(w.get(), Qt::Key_Enter);
        };
        dene(frmBŞifre::Görünüm::Şifrele, QStringLiteral("ney"));
        QCOMPARE(son, lib::KilitSonucu::Tamam);
        const QString kilitli = vt.şiirYükle(no)->Şiir1;
        QVERIFY(velnora::cipher::şifreliMetinMi(kilitli));

        // A wrong password reports ŞifreYanlış and leaves the stored text as it was locked.
        dene(frmBŞifre::Görünüm::Çöz, QStringLiteral("neyy"));
        QCOMPARE(son, lib::KilitSonucu::ŞifreYanlış);
        QCOMPARE(lib::kilitMesajı(son), QStringLiteral("Şifre Yanlış"));
        QCOMPARE(vt.şiirYükle(no)->Şiir1, kilitli);

        // Esc cancels even with the right password typed, so no unlock runs and the poem stays
        // locked.
        aç(frmBŞifre::Görünüm::Çöz);
        tuşla(denetim("txtŞifre"), QStringLiteral("ney"));
        QTest::keyClick(denetim("txtŞifre"), Qt::Key_Escape);
        QCOMPARE(vt.şiirYükle(no)->Şiir1, kilitli);

        dene(frmBŞifre::Görünüm::Çöz, QStringLiteral("ney"));
        QCOMPARE(son, lib::KilitSonucu::Tamam);
        // Unlocking with the right password restores both text fields exactly as they were added.
        QCOMPARE(vt.şiirYükle(no)->Şiir1, ş.Şiir1);
        QCOMPARE(vt.şiirYükle(no)->Şiir2, ş.Şiir2);
    }
};

QTEST_MAIN(TestPoemPassword)
#include "tst_poempassword.moc"
