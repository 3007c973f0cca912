// SPDX-License-Identifier: GPL-3.0-or-later
// Locked poems and the kept writing pad on the real main window (offscreen):
// "Şifrele" / "Çöz" and "Şairin Şiirlerini Şifrele" through the poem password
// window by control name, and the pad across log-out, restart and a password
// change, logged in through the real log-in window.
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "cipher/Accounts.h"
#include "cipher/PadFile.h"
#include "cipher/PadKey.h"
#include "cipher/TextCipher.h"
#include "cipher/ui/PasswordWindow.h"
#include "cipher/ui/PoemPasswordWindow.h"
#include "common/CipherSample.h"
#include "common/GuiTest.h"
#include "library/PoemLock.h"
#include "library/ui/ListMenus.h"
#include "library/ui/ListPanel.h"
#include "shell/DataPaths.h"
#include "widgets/Button.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

using namespace velnora;
using library::Şiir;

namespace {

// Placeholder text the poem boxes show in place of a locked poem; the tests compare box contents
// against it to tell locked from open.
const QString kŞifreliYazı = QStringLiteral("Şiir Şifrelenmiş");
// Password used to lock and open poems in most tests; it contains a space and a non-ASCII letter.
const QString kParola = QStringLiteral("kırlangıç 7");

// One seed row for tblŞiir; kütüphaneyiKur turns each into a Şiir record.
struct Satır {
    const char* şair;
    const char* başlık;
    const char* metin;   // nullptr: locked under another password
    // Goes to Şiir2, the note page; an empty string leaves the note empty, which
    // emptyNotePageStaysEmpty relies on.
    const char* not_;
};

// Three poems by one poet, one of them already locked, and one poem by another poet.
// poetLockedAtOnce counts against this: Ahmet Arif has two open poems and one locked, three in
// all. The first text mixes CRLF line ends, circumflexed letters and an emoji, so round trips are
// checked on them.
constexpr Satır kKütüphane[] = {
    {"Ahmet Arif", "Anlatamıyorum", "Ağlasam sesimi duyar mısınız\r\nâ î û 🌹", "Diyarbakır, 1950"},
    {"Ahmet Arif", "Hasretinden", "Sen bir ceylan olsan", ""},
    {"Ahmet Arif", "Kilitli", nullptr, ""},
    {"Can Yücel", "Sevgi Duvarı", "Bir duvar ör", "not"},
};

// A missing or unreadable file gives an empty array instead of failing, so callers can compare the
// result directly.
QByteArray dosya(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so the file ends up holding exactly veri.
void dosyayaYaz(const QString& yol, const QByteArray& veri) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

// The texts a label shows, as it paints them.
class Sayaçİzi : public QObject {
public:
    // The filter has no parent and holds the label without owning it; it is meant to live on the
    // stack while the label exists.
    explicit Sayaçİzi(QLabel* l) : l_(l) { l->installEventFilter(this); }
    QStringList metinler;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Records the text at each paint only when it differs from the last one recorded. For
        // example, paints showing "1/120", "1/120" and "2/120" leave two entries.
        if (e->type() == QEvent::Paint && (metinler.isEmpty() || metinler.last() != l_->text())) metinler << l_->text();
        // Returning false lets the label paint as usual.
        return false;
    }

private:
    QLabel* l_;
};

}  // namespace

// Drives the real main window through its controls and actions. gui.kutular collects the message
// boxes shown, each with a title and text; init clears it after setup so only a test's own
// messages count.
class TestCipher : public QObject {
    Q_OBJECT
    test::GuiTest gui;
    // The main window from the latest log-in. It is reassigned after every restart, because
    // yenidenBaşlat unloads the windows.
    app::frmŞiir* w = nullptr;

    library::ui::ŞiirListeleri& listeler() { return w->listeler(); }
    // Lookups go by object name under the main window, so renaming a control's objectName breaks
    // these tests.
    frmBŞifre* şifrePenceresi() { return test::GuiTest::bul<frmBŞifre>(w, "frmBŞifre"); }
    QPlainTextEdit* kutu(const char* ad) { return test::GuiTest::bul<QPlainTextEdit>(w, ad); }
    QAction* öğe(const char* ad) { return test::GuiTest::bul<QAction>(w, ad); }
    // Reads the row by title and builds a Şiir from it; an unknown title gives a default Şiir.
    // Titles are unique in the seed, so the first row is the one meant.
    Şiir kayıt(const QString& başlık) {
        auto q = w->vt().db().query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞiirinAdı = ?"), {başlık});
        return q.next() ? Şiir::satırdan(q) : Şiir{};
    }
    // The whole row as stored, every column.
    QStringList satır(const QString& başlık) {
        // Every column as text, in column order, or an empty list if there is no row. Comparing
        // snapshots catches a change in any column.
        auto q = w->vt().db().query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞiirinAdı = ?"), {başlık});
        QStringList out;
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i) out << q.text(i);
        return out;
    }
    void şiirSeç(const QString& şair, const QString& başlık) {
        // Picks the poet by its position among the visible texts of ListView2, then calls the
        // click handler so the poem list fills. The same is then done for the poem in ListView1.
        QVERIFY(listeler().ListView2->seç(int(test::GuiTest::sütun(listeler().ListView2).indexOf(şair))));
        listeler().ListView2_2Click();
        QVERIFY(listeler().ListView1->seç(int(test::GuiTest::sütun(listeler().ListView1).indexOf(başlık))));
        listeler().ListView1Tıklandı();
    }
    // The caption lv1Sifrele gets when the poems pop-up opens.
    QString menüBaşlığı() {
        // The menu is hidden right after opening so it does not stay up over later steps; opening
        // it is what sets the caption.
        listeler().şiirlerMenüsü(QPoint(10, 10));
        auto* menü = test::GuiTest::bul<QMenu>(w, "lv1Menu");
        menü->hide();
        return öğe("lv1Sifrele")->text();
    }
    // Types the password into the open window and carries out with Enter.
    void parolaGir(const QString& parola, const QString& tekrar = {}) {
        frmBŞifre* p = şifrePenceresi();
        QVERIFY(p->isVisible());
        test::GuiTest::yaz(p->txtŞifre, parola);
        // The repeat box is visible only in the poet-wide lock. A null tekrar repeats parola,
        // while an explicit non-null value, even an empty one, is typed as given.
        if (p->txtŞifreTekrar->isVisible()) test::GuiTest::yaz(p->txtŞifreTekrar, tekrar.isNull() ? parola : tekrar);
        // Enter goes to the last visible box: the repeat box when it is shown, otherwise the
        // password box.
        QTest::keyClick(p->txtŞifreTekrar->isVisible() ? p->txtŞifreTekrar : p->txtŞifre, Qt::Key_Return);
    }

    // The log-in as the user does it, on the log-in window.
    app::frmŞiir* girişYap(const QString& ad, const QString& parola) {
        // Uses the log-in window instance and returns the main window only when the log-in
        // succeeded. A refused log-in gives nullptr, which padFollowsPasswordChange checks.
        app::frmKŞifre* k = app::frmKŞifre::örnek();
        k->txtKullanıcı->setText(ad);
        k->txtŞifre->setText(parola);
        QTest::keyClick(k->txtŞifre, Qt::Key_Return);
        return widgets::durum().GirişYapıldı ? app::frmŞiir::örnek() : nullptr;
    }
    // Quit and start again: every window unloaded, the key gone from memory.
    void yenidenBaşlat() {
        gui.kaldır();
        // Clearing the in-memory pad key means the next log-in starts without it, as after a real
        // restart.
        cipher::SayfaAnahtarı::örnek().temizle();
    }
    QPlainTextEdit* ped() { return kutu("txtŞiirRTF3"); }
    static QString pedYolu() { return shell::sayfaDosyasıYolu(); }
    // The pad file's page under the key in memory, or "<açılamadı>".
    static QString pedDosyası() {
        // Opens the file on disk with the key now in memory, so it checks what was written, not
        // what the box shows. A file the key cannot open yields the marker text instead of
        // failing.
        const cipher::SayfaOkuması o = cipher::SayfaDosyasınıÇöz(pedYolu());
        return o.açıldı() ? o.sayfa : QStringLiteral("<açılamadı>");
    }
    static QStringList kenardakiPedler() {
        // Returns bare file names matching the set-aside pattern, so callers prepend the data
        // folder.
        return QDir(shell::yollar().veri).entryList({QStringLiteral("Şiir.txt.okunamadı-*")}, QDir::Files);
    }
    // "Şifre Değiştir" from the main window, as the user does it (the
    // current password is the empty one of init()).
    void şifreDeğiştir(const QString& ad, const QString& parola, const QString& şimdiki = {}) {
        // Fills the change window: the new password goes into both boxes, so only the current
        // password can be refused. Clicking lblGiriş submits.
        öğe("prŞifreD")->trigger();
        cipher::ui::frmDŞifre* d = cipher::ui::frmDŞifre::örnek();
        QVERIFY(d->isVisible());
        d->txtEskiŞifre->setText(şimdiki);
        d->txtKullanıcı->setText(ad);
        d->txtŞifre->setText(parola);
        d->txtŞifreTekrar->setText(parola);
        test::GuiTest::tıkla(d->lblGiriş);
    }

    void kütüphaneyiKur() {
        // Emptying tblŞiir first gives every test the same four rows. Each insert must return a
        // positive id, and ŞiirVeriTabanıAç then reloads the window's lists so the seeded rows
        // show.
        QVERIFY(w->vt().db().exec(QStringLiteral("DELETE FROM tblŞiir")));
        for (const Satır& s : kKütüphane) {
            Şiir ş;
            ş.ŞairinAdı = QString::fromUtf8(s.şair);
            ş.ŞiirinAdı = QString::fromUtf8(s.başlık);
            // A row without text gets test::kÖrnekŞifreli, a locked sample whose password differs
            // from kParola.
            ş.Şiir1 = s.metin ? QString::fromUtf8(s.metin) : test::kÖrnekŞifreli;
            ş.Şiir2 = QString::fromUtf8(s.not_);
            // Each title gets its own Şiir3, so the tests can check that locking leaves this
            // column alone.
            ş.Şiir3 = QStringLiteral("eleştiri ") + ş.ŞiirinAdı;
            ş.ŞiirKitap = QStringLiteral("Kitap");
            QVERIFY(w->vt().ekle(ş) > 0);
        }
        w->ŞiirVeriTabanıAç();
    }

private slots:
    void init() {
        // Runs before each test: it saves the default account with an empty name and password,
        // logs in through the log-in window and reseeds the library.
        QVERIFY(cipher::HesabıKaydet(QString(), QString()));
        w = girişYap(QString(), QString());
        QVERIFY(w);
        kütüphaneyiKur();
        gui.kutular.clear();
    }
    void cleanup() {
        // Removing the pad file keeps one test's pad text from reaching the next.
        yenidenBaşlat();
        QFile::remove(pedYolu());
    }

    void lockAndUnlockThroughTheWindow() {
        const QString başlık = QStringLiteral("Anlatamıyorum");
        şiirSeç(QStringLiteral("Ahmet Arif"), başlık);
        const Şiir önce = kayıt(başlık);
        QCOMPARE(menüBaşlığı(), QStringLiteral("Şifrele"));

        öğe("lv1Sifrele")->trigger();
        frmBŞifre* p = şifrePenceresi();
        QVERIFY(p->isVisible());
        QCOMPARE(p->görünüm(), frmBŞifre::Görünüm::Şifrele);
        QCOMPARE(p->txtŞifre->echoMode(), QLineEdit::Password);
        QScreen* ekran = w->screen();
        // The window must open at the position konum derives from the screen geometry, the
        // window's size and the vertical DPI.
        QCOMPARE(p->pos(), frmBŞifre::konum(ekran->geometry(), p->size(), ekran->logicalDotsPerInchY()));
        parolaGir(kParola);
        QVERIFY(!p->isVisible());

        const Şiir kilitli = kayıt(başlık);
        // Both the poem and its note are locked, as different texts; the title, Şiir3 and the book
        // stay as they were.
        QVERIFY(cipher::şifreliMetinMi(kilitli.Şiir1));
        QVERIFY(cipher::şifreliMetinMi(kilitli.Şiir2));
        QVERIFY(kilitli.Şiir1 != kilitli.Şiir2);
        QCOMPARE(kilitli.Şiir3, önce.Şiir3);
        QCOMPARE(kilitli.ŞiirKitap, önce.ŞiirKitap);
        QCOMPARE(kilitli.ŞiirinAdı, önce.ŞiirinAdı);
        for (const char* ad : {"txtŞiirRTF2", "txtNŞiir1", "txtEŞiir1"}) QCOMPARE(kutu(ad)->toPlainText(), kŞifreliYazı);
        QCOMPARE(menüBaşlığı(), QStringLiteral("Çöz"));
        // A successful lock shows no message box.
        QVERIFY(gui.kutular.isEmpty());

        öğe("lv1Sifrele")->trigger();
        QCOMPARE(p->görünüm(), frmBŞifre::Görünüm::Çöz);
        parolaGir(kParola);
        const Şiir açık = kayıt(başlık);
        QCOMPARE(açık.Şiir1, önce.Şiir1);
        QCOMPARE(açık.Şiir2, önce.Şiir2);
        // The box shows line ends as the editor does.
        QCOMPARE(kutu("txtŞiirRTF2")->toPlainText(), QString(önce.Şiir1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(kutu("txtNŞiir1")->toPlainText(), önce.Şiir2);
        QCOMPARE(menüBaşlığı(), QStringLiteral("Şifrele"));
        QVERIFY(gui.kutular.isEmpty());
    }

    // An empty note page stays empty, locked and opened.
    void emptyNotePageStaysEmpty() {
        şiirSeç(QStringLiteral("Ahmet Arif"), QStringLiteral("Hasretinden"));
        const QString boşNot = kayıt(QStringLiteral("Hasretinden")).Şiir2;
        // The stored note may be empty or "*"; either way, locking and opening must leave it as
        // found.
        QVERIFY(boşNot.isEmpty() || boşNot == QStringLiteral("*"));
        öğe("lv1Sifrele")->trigger();
        parolaGir(kParola);
        QVERIFY(cipher::şifreliMetinMi(kayıt(QStringLiteral("Hasretinden")).Şiir1));
        QCOMPARE(kayıt(QStringLiteral("Hasretinden")).Şiir2, boşNot);
        öğe("lv1Sifrele")->trigger();
        parolaGir(kParola);
        QCOMPARE(kayıt(QStringLiteral("Hasretinden")).Şiir1, QStringLiteral("Sen bir ceylan olsan"));
        QCOMPARE(kayıt(QStringLiteral("Hasretinden")).Şiir2, boşNot);
    }

    void refusalsChangeNothing_data() {
        QTest::addColumn<QString>("başlık");
        QTest::addColumn<QString>("iş");   // "yanlış", "vazgeç", "başkasıAçtı"
        QTest::addColumn<QString>("mesaj");
        // Kilitli is already locked under another password, so its rows try to open it. Sevgi
        // Duvarı is open, so cancelling there is a refused lock. An empty message means no box is
        // expected.
        QTest::newRow("yanlış şifre") << "Kilitli" << "yanlış" << "Şifre Yanlış";
        // Differs from the right one only in its last character.
        QTest::newRow("neredeyse doğru") << "Kilitli" << "neredeyse" << "Şifre Yanlış";
        QTest::newRow("şifreliyken vazgeç") << "Kilitli" << "vazgeç" << "";
        QTest::newRow("düzken vazgeç") << "Sevgi Duvarı" << "vazgeç" << "";
        QTest::newRow("boş şifre") << "Kilitli" << "boş" << "";
        // Opened elsewhere (e.g. velnora-cli) while the placeholder was shown.
        QTest::newRow("başka yerde açılmış") << "Kilitli" << "başkasıAçtı" << "Veri şifreli değil";
    }
    void refusalsChangeNothing() {
        QFETCH(QString, başlık);
        QFETCH(QString, iş);
        QFETCH(QString, mesaj);
        // Kilitli belongs to Ahmet Arif and Sevgi Duvarı to Can Yücel.
        şiirSeç(başlık == QStringLiteral("Kilitli") ? QStringLiteral("Ahmet Arif") : QStringLiteral("Can Yücel"), başlık);
        const bool kilitli = başlık == QStringLiteral("Kilitli");
        // For başkasıAçtı, the library opens the row with the sample's own password before the
        // window acts, so the window still shows the placeholder over a plain row. The attempt
        // must then answer "Veri şifreli değil".
        if (iş == QStringLiteral("başkasıAçtı"))
            QCOMPARE(library::şiirinŞifresiniÇöz(w->vt(), kayıt(başlık).ŞiirSayıNo.toLongLong(), QStringLiteral("gül-dalı 2024")),
                     library::KilitSonucu::Tamam);
        // The snapshot is taken after that step, so only the window's effect is compared.
        const QStringList önce = satır(başlık);

        öğe("lv1Sifrele")->trigger();
        frmBŞifre* p = şifrePenceresi();
        if (iş == QStringLiteral("vazgeç")) {
            test::GuiTest::yaz(p->txtŞifre, kParola);
            // Escape after typing cancels without using the typed password.
            QTest::keyClick(p->txtŞifre, Qt::Key_Escape);
        } else if (iş == QStringLiteral("boş")) {
            // Clicking lblGiriş with an empty box leaves the window open; lblÇıkış then closes it.
            test::GuiTest::tıkla(p->lblGiriş);
            QVERIFY(p->isVisible());   // nothing happens on an empty box
            test::GuiTest::tıkla(p->lblÇıkış);
        } else {
            parolaGir(iş == QStringLiteral("neredeyse") ? QStringLiteral("gül-dalı 2025") : QStringLiteral("yanlış"));
        }
        QVERIFY(!p->isVisible());
        // Every stored column must match the snapshot, whatever the refusal was.
        QCOMPARE(satır(başlık), önce);
        if (mesaj.isEmpty()) {
            QVERIFY(gui.kutular.isEmpty());
        } else {
            QCOMPARE(gui.kutular.size(), 1);
            QCOMPARE(gui.kutular.first().title, QStringLiteral("Hata"));
            QCOMPARE(gui.kutular.first().text, mesaj);
        }
        // A refused open still shows the placeholder. The başkasıAçtı case is skipped because that
        // row is now plain.
        if (kilitli && iş != QStringLiteral("başkasıAçtı"))
            QCOMPARE(kutu("txtŞiirRTF2")->toPlainText(), kŞifreliYazı);
    }

    void poetLockedAtOnce() {
        const QString şair = QStringLiteral("Ahmet Arif");
        şiirSeç(şair, QStringLiteral("Anlatamıyorum"));
        const QStringList başka = satır(QStringLiteral("Sevgi Duvarı"));
        const QString kilitliÖnce = kayıt(QStringLiteral("Kilitli")).Şiir1;
        // While the poet has open poems, prSilD2(4) carries the poet-wide lock caption.
        QCOMPARE(öğe("prSilD2(4)")->text(), QStringLiteral("Şairin Şiirlerini Şifrele"));

        // A second password that differs is refused and nothing is locked.
        öğe("prSilD2(4)")->trigger();
        frmBŞifre* p = şifrePenceresi();
        QCOMPARE(p->görünüm(), frmBŞifre::Görünüm::ŞairiŞifrele);
        QVERIFY(p->txtŞifreTekrar->isVisible());
        // Repeat text that differs keeps the window open and shows one message; both open poems
        // stay open.
        parolaGir(kParola, kParola + QStringLiteral("x"));
        QVERIFY(p->isVisible());
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(library::şairKilitDurumu(w->vt(), şair).düz, 2);

        p->txtŞifre->clear();
        // Matching passwords lock the two open poems only. The poem locked under another password
        // and the other poet's row are left unchanged.
        parolaGir(kParola, kParola);
        QVERIFY(!p->isVisible());
        QCOMPARE(library::şairKilitDurumu(w->vt(), şair).düz, 0);
        QCOMPARE(gui.kutular.last().text, QStringLiteral("2 şiir şifrelendi."));
        QCOMPARE(kayıt(QStringLiteral("Kilitli")).Şiir1, kilitliÖnce);
        QCOMPARE(satır(QStringLiteral("Sevgi Duvarı")), başka);
        QCOMPARE(kutu("txtŞiirRTF2")->toPlainText(), kŞifreliYazı);

        // All locked: the same item opens, with one password; what another
        // password locked stays locked.
        öğe("prSilD2(4)")->trigger();
        // With no open poems left, the same action shows the Çöz view and asks for one password.
        QCOMPARE(p->görünüm(), frmBŞifre::Görünüm::Çöz);
        parolaGir(QStringLiteral("yanlış"));
        QCOMPARE(gui.kutular.last().title, QStringLiteral("Hata"));
        QCOMPARE(gui.kutular.last().text, QStringLiteral("Şifre Yanlış"));
        // A wrong password changes nothing: all three poems are still locked.
        QCOMPARE(library::şairKilitDurumu(w->vt(), şair).şifreli, 3);

        öğe("prSilD2(4)")->trigger();
        parolaGir(kParola);
        // kParola opens the two poems it locked. The sample under another password is counted as
        // remaining.
        QCOMPARE(gui.kutular.last().text, QStringLiteral("2 şiirin şifresi çözüldü, 1 şiir şifreli kaldı."));
        QCOMPARE(kayıt(QStringLiteral("Anlatamıyorum")).Şiir1, QString::fromUtf8(kKütüphane[0].metin));
        QCOMPARE(kayıt(QStringLiteral("Kilitli")).Şiir1, kilitliÖnce);
    }

    // A large poet: the counter shows the progress and is given back after.
    void largePoetLockedWithProgress() {
        const QString şair = QStringLiteral("Yunus Emre");
        // 120 poems make the counter show intermediate values. The test expects the halfway text
        // "60/120" and the final "120/120" among the painted texts, then the counter's earlier
        // text back.
        for (int i = 0; i < 120; ++i) {
            Şiir ş;
            ş.ŞairinAdı = şair;
            ş.ŞiirinAdı = QStringLiteral("İlahi %1").arg(i);
            ş.Şiir1 = QStringLiteral("Gel gör beni aşk neyledi %1").arg(i);
            QVERIFY(w->vt().ekle(ş) > 0);
        }
        w->ŞiirVeriTabanıAç();
        şiirSeç(şair, QStringLiteral("İlahi 0"));
        QLabel* sayaç = test::GuiTest::bul<QLabel>(w, "TKayıt1");
        const QString sayaçÖnce = sayaç->text();
        // The filter is installed before the action so every paint during locking is seen.
        Sayaçİzi iz(sayaç);
        öğe("prSilD2(4)")->trigger();
        parolaGir(kParola, kParola);
        QCOMPARE(library::şairKilitDurumu(w->vt(), şair).şifreli, 120);
        QVERIFY2(iz.metinler.contains(QStringLiteral("60/120")), qPrintable(iz.metinler.join(u',')));
        QVERIFY(iz.metinler.contains(QStringLiteral("120/120")));
        QCOMPARE(sayaç->text(), sayaçÖnce);
    }

    void padKeptAcrossLogOutAndRestart_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("parola");
        // The default empty account and a named account with a non-ASCII password.
        QTest::newRow("varsayılan hesap") << QString() << QString();
        QTest::newRow("kendi hesabı") << QStringLiteral("Ayşe") << QStringLiteral("çiçek bahçesi");
    }
    void padKeptAcrossLogOutAndRestart() {
        QFETCH(QString, ad);
        QFETCH(QString, parola);
        // Restarting first drops init's log-in, so the account under test is saved and logged into
        // fresh.
        yenidenBaşlat();
        QVERIFY(cipher::HesabıKaydet(ad, parola));
        w = girişYap(ad, parola);
        QVERIFY(w);
        const QString metin = QStringLiteral("Gizlikelime ğüşıöç\nikinci satır");
        // The text is typed in two parts with Return between them, so the line break comes from a
        // key press.
        test::GuiTest::yaz(ped(), metin.section(u'\n', 0, 0));
        QTest::keyClick(ped(), Qt::Key_Return);
        test::GuiTest::yaz(ped(), metin.section(u'\n', 1));
        QCOMPARE(ped()->toPlainText(), metin);

        // The log-out writes it: a crash from here on loses nothing.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        const QByteArray bayt = dosya(pedYolu());
        // Only the ending "<e" of the written file is checked.
        QVERIFY(bayt.endsWith("<e"));
        // Neither one word, nor the whole text in UTF-8, nor the text in Latin-1 appears in the
        // bytes. Qt's toLatin1 turns letters outside Latin-1, such as ğ, into '?'.
        for (const QByteArray& aranan : {QByteArrayLiteral("Gizlikelime"), metin.toUtf8(), metin.toLatin1()})
            QVERIFY(!bayt.contains(aranan));
        // Opening the file with the key still in memory gives the text back.
        QCOMPARE(pedDosyası(), metin);

        yenidenBaşlat();
        w = girişYap(ad, parola);
        QVERIFY(w);
        // After a restart and a new log-in, the pad shows the saved text and no message appears.
        QCOMPARE(ped()->toPlainText(), metin);
        QVERIFY(gui.kutular.isEmpty());
    }

    void padFollowsPasswordChange() {
        const QString metin = QStringLiteral("Değişmeyen sayfa");
        test::GuiTest::yaz(ped(), metin);
        // Moves from init's empty default account to Ozan with a new password.
        şifreDeğiştir(QStringLiteral("Ozan"), QStringLiteral("yeni şifre"));
        QVERIFY(gui.kutular.isEmpty());
        QCOMPARE(ped()->toPlainText(), metin);
        // Already written under the new key, before any quit.
        QCOMPARE(pedDosyası(), metin);

        yenidenBaşlat();
        // The old empty log-in is now refused.
        QVERIFY(!girişYap(QString(), QString()));
        w = girişYap(QStringLiteral("Ozan"), QStringLiteral("yeni şifre"));
        QVERIFY(w);
        QCOMPARE(ped()->toPlainText(), metin);
    }

    // A pad file the account cannot open is told at once ("Hata", with the
    // reason and where the file went) and set aside whole; the pad starts
    // empty, and what is typed then is kept: at log-out, at the next start
    // and under a new password.
    void unopenablePadSetAsideAndWhatIsTypedKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // A locked poem sample written in place of a pad file.
        QTest::newRow("a locked poem") << test::kÖrnekŞifreli.toLatin1() << QStringLiteral("yazı defteri değil");
        // "tampered" is a marker; the test body replaces it with a real pad file that has one byte
        // changed.
        QTest::newRow("tampered byte") << QByteArray("tampered") << QStringLiteral("değiştirilmiş");
    }
    void unopenablePadSetAsideAndWhatIsTypedKept() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        // Earlier set-aside files are removed so that exactly one new one can be counted.
        for (const QString& k : kenardakiPedler()) QFile::remove(shell::yollar().veri + k);
        // Writes a valid pad under the key held since init.
        QCOMPARE(cipher::SayfaDosyasınıYaz(pedYolu(), QStringLiteral("eski sayfa")), cipher::SayfaYazımı::Yazıldı);
        if (content == "tampered") {
            QByteArray b = dosya(pedYolu());
            // 'a' becomes 'b' and any other byte becomes 'a', so the byte always differs. This
            // needs the file to be longer than fifty bytes.
            b[50] = b[50] == 'a' ? 'b' : 'a';
            content = b;
        }
        // The restart clears the key; the bad content is then written over the pad, so the next
        // log-in meets it.
        yenidenBaşlat();
        dosyayaYaz(pedYolu(), content);
        w = girişYap(QString(), QString());
        QVERIFY(w);
        // Exactly one "Hata" box appears. It names the reason and the set-aside file, which holds
        // the bad bytes unchanged; the pad starts empty.
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular.first().title, QStringLiteral("Hata"));
        const QString söylenen = gui.kutular.first().text;
        QVERIFY2(söylenen.contains(reason), qPrintable(söylenen));
        const QStringList kenar = kenardakiPedler();
        QCOMPARE(kenar.size(), 1);
        QVERIFY2(söylenen.contains(kenar.first()), qPrintable(söylenen));
        QCOMPARE(dosya(shell::yollar().veri + kenar.first()), content);
        QCOMPARE(ped()->toPlainText(), QString());

        const QString metin = QStringLiteral("yeni yazı ğüşiöç");
        test::GuiTest::yaz(ped(), metin);
        // Escape logs out, which writes the new text under the account's key.
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(pedDosyası(), metin);
        yenidenBaşlat();
        w = girişYap(QString(), QString());
        QVERIFY(w);
        QCOMPARE(ped()->toPlainText(), metin);
        QVERIFY(gui.kutular.isEmpty());   // nothing more to tell

        // Changing the password rewrites the pad and leaves the set-aside file as it was.
        şifreDeğiştir(QStringLiteral("Ozan"), QStringLiteral("yeni şifre"));
        QVERIFY(gui.kutular.isEmpty());
        QCOMPARE(pedDosyası(), metin);
        QCOMPARE(dosya(shell::yollar().veri + kenar.first()), content);
    }

    // A pad that cannot be written says so ("Hata") at log-out and keeps the
    // text in memory for another try.
    void failedPadWriteIsTold() {
        QFile::remove(pedYolu());
        // A folder at the pad's path makes writing the file fail.
        QVERIFY(QDir().mkpath(pedYolu()));   // a folder in the file's place
        const QString metin = QStringLiteral("kaybolmasın");
        test::GuiTest::yaz(ped(), metin);
        QTest::keyClick(w, Qt::Key_Escape);
        // Log-out shows one "Hata" box, and the box still holds the text.
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular.first().title, QStringLiteral("Hata"));
        QCOMPARE(ped()->toPlainText(), metin);
        // With the folder removed, logging in again shows the text kept in memory.
        QVERIFY(QDir().rmdir(pedYolu()));
        w = girişYap(QString(), QString());
        QCOMPARE(ped()->toPlainText(), metin);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(TestCipher)
#include "tst_cipher.moc"
