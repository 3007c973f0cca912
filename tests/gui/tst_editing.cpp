// SPDX-License-Identifier: GPL-3.0-or-later
// Poem editing, the list commands and the spell check on the real main
// window (offscreen), driven by key presses, clicks and menu items.
#include "common/CipherSample.h"
#include "widgets/ProgramState.h"
#include "app/MainWindow.h"
#include "common/GuiTest.h"
#include "library/PoemExport.h"
#include "library/SpellChecker.h"
#include "library/ui/EditPanel.h"
#include "library/ui/ListPanel.h"
#include "library/ui/PoemCommandsUi.h"
#include "library/ui/SpellCheckWindow.h"
#include "widgets/Button.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using velnora::app::frmŞiir;

using namespace velnora;
using library::Şiir;
using library::ui::DüzenlemePaneli;

namespace {

// Stored as the text of the row whose metin is null in kKütüphane, so that poem starts out locked.
// Tests compare stored text against it, and lostUpdateRefused writes it from a second connection
// to lock a poem meanwhile.
const QString kŞifreli = velnora::test::kÖrnekŞifreli;

// One library row for init. A null metin gives the row kŞifreli as its text instead of plain
// verse.
struct Satır {
    const char* şair;
    const char* başlık;
    const char* grup;
    const char* metin;
};

// Four poets; Can Yücel has one poem, Nâzım Hikmet's is in the user's own group.
constexpr Satır kKütüphane[] = {
    {"Ahmet Arif", "Anlatamıyorum", "Türk Şairler", "Ağlasam sesimi duyar mısınız\nkıtaplar arasında"},
    {"Ahmet Arif", "Hasretinden Prangalar Eskittim", "*", "Sen bir ceylan olsan"},
    {"Can Yücel", "Sevgi Duvarı", "*", "Bir duvar ör"},
    {"Nâzım Hikmet", "Davet", "Benim Şiirlerim", "Dörtnala gelip"},
    {"Orhan Veli", "Şifreli", "*", nullptr},
};

}  // namespace

// One main window serves every test: initTestCase creates it, init restores the same five rows and
// a closed panel before each test, and cleanupTestCase removes it. Message boxes go through gui,
// which records each shown box in kutular. Tests queue answers in gui.yanıtlar or set
// gui.varsayılanYanıt.
class TestEditing : public QObject {
    Q_OBJECT

    test::GuiTest gui;
    // Set once in initTestCase. Every helper below searches under it, so none of them works before
    // that.
    frmŞiir* w = nullptr;
    // URLs the replaced dosyaAç hook received. It is cleared in init, so a test sees only what it
    // opened itself.
    QList<QUrl> açılanlar;

    // Finds a child of the main window by object name. The names are those of the window's widgets
    // and actions, many with Turkish letters.
    template <class T = QWidget>
    T* bul(const QString& ad) const { return test::GuiTest::bul<T>(w, ad); }
    // The edit panel is looked up by the object name resKaydet and cast statically, so that object
    // must really be a DüzenlemePaneli.
    DüzenlemePaneli* panel() const { return static_cast<DüzenlemePaneli*>(bul(QStringLiteral("resKaydet"))); }
    // The name is taken as UTF-8 because the boxes' object names hold Turkish letters such as Ş
    // and ı.
    QLineEdit* kutu(const char* ad) const { return bul<QLineEdit>(QString::fromUtf8(ad)); }
    QPlainTextEdit* şiirKutusu() const { return bul<QPlainTextEdit>(QStringLiteral("txtŞiirRTF2")); }
    QString etiket(const char* ad) const { return bul<QLabel>(QString::fromUtf8(ad))->text(); }
    void tıkla(const char* düğme) { test::GuiTest::tıkla(w, düğme); }
    // Runs the action directly, without opening the menu that holds it.
    void tetikle(const QString& öğe) { bul<QAction>(öğe)->trigger(); }
    // The key event is sent to the main window itself, not to the focused box. F4, F5, Esc and the
    // Ctrl shortcuts are therefore tested as window-wide keys.
    void tuş(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, Qt::Key(k), m); }
    // Types text key by key (QTest::keyClicks takes Latin-1 only).
    void yaz(QWidget* hedef, const QString& metin) {
        // The box gets focus first, so it is the focused widget while the keys act on it, as when
        // a user clicks into it.
        hedef->setFocus();
        test::GuiTest::yaz(hedef, metin);
    }
    library::ui::ŞiirListeleri& listeler() { return w->listeler(); }
    // Reads the first column of ListView2's top-level items in list order. Tests compare the
    // result against whole lists, so order and count both matter.
    QStringList şairler() {
        QStringList l;
        for (int i = 0; i < listeler().ListView2->topLevelItemCount(); ++i) l << listeler().ListView2->topLevelItem(i)->text(0);
        return l;
    }
    // Selects a poet and shows his first poem, as a click on him does.
    void şairSeç(const QString& şair) {
        // seç's result is checked so that an unlisted poet fails the running test here. Otherwise
        // a later, less clear check would fail.
        QVERIFY(listeler().ListView2->seç(int(şairler().indexOf(şair))));
        // Runs the handler a click would, so the poem list and the shown poem follow the new poet
        // selection.
        listeler().ListView2_2Click();
    }
    // Reads the stored row straight from the database by title, bypassing the window's own view.
    // It gives an empty Şiir when no row matches, and the first row returned when titles repeat.
    Şiir kayıt(const QString& başlık) {
        auto q = w->vt().db().query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞiirinAdı = ?"), {başlık});
        return q.next() ? Şiir::satırdan(q) : Şiir{};
    }
    // Adds SQLite triggers that abort every insert, update and delete on tblŞiir. Any write the
    // window attempts then fails and its error path runs. init drops the triggers again before
    // refilling the table.
    void yazmayıEngelle() {
        for (const char* olay : {"INSERT", "UPDATE", "DELETE"})
            QVERIFY(w->vt().db().exec(QStringLiteral("CREATE TRIGGER engel%1 BEFORE %1 ON tblŞiir "
                                                     "BEGIN SELECT RAISE(ABORT, 'salt okunur'); END")
                                          .arg(QLatin1String(olay))));
    }

private slots:
    // The file-opening hook is replaced before the window exists. Written lists are then recorded
    // in açılanlar and reported as opened, instead of being handed to the desktop.
    void initTestCase() {
        // Questions are answered Yes unless a test queues or sets another answer; init restores
        // this default.
        gui.varsayılanYanıt = ui::Answer::Yes;
        library::ui::ŞiirKomutları::dosyaAç = [this](const QUrl& u) {
            açılanlar << u;
            return true;
        };
        // örnek gives the window used by the whole run. cleanupTestCase removes it with kaldır.
        w = frmŞiir::örnek();
        w->show();
        // Key and mouse events below need a shown, exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void init() {
        db::Database& db = w->vt().db();
        // Any blocking triggers left by the previous test are dropped first; otherwise the DELETE
        // and inserts below would abort. IF EXISTS lets the drop pass when there is nothing to
        // drop.
        for (const char* olay : {"INSERT", "UPDATE", "DELETE"})
            db.exec(QStringLiteral("DROP TRIGGER IF EXISTS engel%1").arg(QLatin1String(olay)));
        QVERIFY(db.exec(QStringLiteral("DELETE FROM tblŞiir")));
        for (const Satır& s : kKütüphane) {
            Şiir ş;
            ş.ŞairinAdı = QString::fromUtf8(s.şair);
            ş.ŞiirinAdı = QString::fromUtf8(s.başlık);
            ş.ŞiirGrup = QString::fromUtf8(s.grup);
            // A null metin stores kŞifreli, so the poem titled Şifreli starts out locked in every
            // test.
            ş.Şiir1 = s.metin ? QString::fromUtf8(s.metin) : kŞifreli;
            // ekle is expected to return a positive value for each inserted row; all five must go
            // in.
            QVERIFY(w->vt().ekle(ş) > 0);
        }
        // Back to a closed panel with plain captions and keep-open off.
        if (!panel()->isHidden()) tıkla("lblKapat1");
        // Kept boxes are un-kept one by one. A kept box keeps its content across saves (see
        // keepOpenKeepsOnlyKeptBoxes), and that would leak into the next test.
        for (int k = 0; k < DüzenlemePaneli::KutuSayısı; ++k)
            if (panel()->saklanıyor(DüzenlemePaneli::Kutu(k))) panel()->saklamayıDeğiştir(DüzenlemePaneli::Kutu(k));
        // Keep-open is turned off through its label ChkLG, which flips ChkG, as
        // keepOpenLabelTogglesItsBox shows.
        if (bul<QCheckBox>(QStringLiteral("ChkG"))->isChecked()) QTest::mouseClick(bul(QStringLiteral("ChkLG")), Qt::LeftButton);
        // Reopening makes the window reload its lists from the rows just written.
        w->ŞiirVeriTabanıAç();
        // The hook is called only when set. It clears any search a test left, so all four poets
        // are listed.
        if (w->kancalar.bütünŞiirleriGöster) w->kancalar.bütünŞiirleriGöster();   // no search left over
        gui.kutular.clear();
        açılanlar.clear();
        gui.varsayılanYanıt = ui::Answer::Yes;
    }

    // F5 opens the panel for adding, with lblKaydet1 shown and lblKaydet2 hidden. Only poet, title
    // and text are filled; the save must still close the panel and select the new poem. Every
    // optional field is stored as "*", the read count as "0", and both dates as today.
    void addingWithRequiredFieldsOnly() {
        tuş(Qt::Key_F5);
        QVERIFY(!panel()->isHidden());
        QVERIFY(bul(QStringLiteral("lblKaydet2"))->isHidden());
        QCOMPARE(şiirKutusu()->toPlainText(), QString());
        yaz(kutu("txtŞaAdı"), QStringLiteral("Cemal Süreya"));
        yaz(kutu("txtŞiAdı"), QStringLiteral("Üvercinka"));
        yaz(şiirKutusu(), QStringLiteral("Senin gözlerin"));
        tıkla("lblKaydet1");

        QVERIFY(panel()->isHidden());
        // TKayıt2 shows the stored poem count: the 5 rows from init plus this one make 6.
        QCOMPARE(etiket("TKayıt2"), QStringLiteral("6"));
        QCOMPARE(listeler().ListView2->seçiliMetin(), QStringLiteral("Cemal Süreya"));
        QCOMPARE(listeler().ListView1->seçiliMetin(), QStringLiteral("Üvercinka"));
        QCOMPARE(şiirKutusu()->toPlainText(), QStringLiteral("Senin gözlerin"));
        QVERIFY(!w->durum().EklemePaneliAçık);
        QVERIFY(bul<widgets::clsButton>(QStringLiteral("mnuDosya"))->isEnabled());

        const Şiir ş = kayıt(QStringLiteral("Üvercinka"));
        // Each field left untyped is checked to be stored as "*", not left empty.
        for (const QString* alan : {&ş.ŞiirKitap, &ş.ŞiirGrup, &ş.ŞiirTarih, &ş.ŞiirPuan, &ş.ŞiirinKonusu,
                                    &ş.ŞiirTür, &ş.Şiir2, &ş.Şiir3, &ş.ŞiirinÇevireni})
            QCOMPARE(*alan, QStringLiteral("*"));
        QCOMPARE(ş.ŞiirOkunma, QStringLiteral("0"));
        QCOMPARE(ş.ŞiirKayıtTarih, library::bugününTarihi());
        QCOMPARE(ş.ŞiirOkunmaTarih, library::bugününTarihi());
    }

    // The title is left empty. The save then does nothing at all: the panel stays open, the count
    // stays 5, and no message box is shown.
    void emptyRequiredFieldSavesNothing() {
        tuş(Qt::Key_F5);
        yaz(kutu("txtŞaAdı"), QStringLiteral("Yarım"));
        yaz(şiirKutusu(), QStringLiteral("başlıksız"));
        tıkla("lblKaydet1");
        QVERIFY(!panel()->isHidden());
        QCOMPARE(etiket("TKayıt2"), QStringLiteral("5"));
        QVERIFY(gui.kutular.isEmpty());
    }

    void editingKeepsReadCountAndItsDate() {
        // Known values are set first so the test can tell which survive an edit. The read count 7
        // and its date are kept, while the record date becomes today.
        QVERIFY(w->vt().db().exec(QStringLiteral("UPDATE tblŞiir SET ŞiirOkunma = '7', ŞiirOkunmaTarih = '01.02.2003', "
                                                 "ŞiirKayıtTarih = '01.02.2003'")));
        şairSeç(QStringLiteral("Can Yücel"));
        tuş(Qt::Key_F4);
        QVERIFY(!panel()->isHidden());
        // F4 opens the panel for editing: the add button lblKaydet1 is hidden and the selected
        // poem's fields are loaded.
        QVERIFY(bul(QStringLiteral("lblKaydet1"))->isHidden());
        QCOMPARE(kutu("txtŞiAdı")->text(), QStringLiteral("Sevgi Duvarı"));
        kutu("txtŞiAdı")->setText(QStringLiteral("Sevgi Duvarı'nın Ardı"));
        tıkla("lblKaydet2");

        QVERIFY(panel()->isHidden());
        QVERIFY(!w->durum().DüzenlemePaneliAçık);
        QCOMPARE(listeler().ListView1->seçiliMetin(), QStringLiteral("Sevgi Duvarı'nın Ardı"));
        const Şiir ş = kayıt(QStringLiteral("Sevgi Duvarı'nın Ardı"));
        QCOMPARE(ş.ŞiirOkunma, QStringLiteral("7"));
        QCOMPARE(ş.ŞiirOkunmaTarih, QStringLiteral("01.02.2003"));
        QCOMPARE(ş.ŞiirKayıtTarih, library::bugününTarihi());
        QCOMPARE(etiket("TKayıt2"), QStringLiteral("5"));
    }

    // An edit is saved only while the stored poem is as the edit loaded it: a
    // change another program made meanwhile (locking it, a new text, a read
    // count) is never overwritten, and the user may load it again (before,
    // "Kaydet" wrote the plain text over the lock without a word).
    void lostUpdateRefused_data() {
        // Each row changes one column of the one-poem poet's row from a second connection while
        // the edit is open: the text, its lock, the read count or the title. yenidenYükle is the
        // answer to the "Şiir Değişti" question, with Yes reloading the stored poem.
        QTest::addColumn<QString>("sütun");
        QTest::addColumn<QString>("değer");
        QTest::addColumn<bool>("yenidenYükle");
        QTest::newRow("locked elsewhere, typing kept") << "Şiir1" << kŞifreli << false;
        QTest::newRow("locked elsewhere, reloaded") << "Şiir1" << kŞifreli << true;
        QTest::newRow("text changed elsewhere, reloaded") << "Şiir1" << "başka bir dize" << true;
        QTest::newRow("read count changed elsewhere") << "ŞiirOkunma" << "9" << false;
        QTest::newRow("title changed elsewhere") << "ŞiirinAdı" << "Yıkık Duvar" << false;
    }
    void lostUpdateRefused() {
        QFETCH(QString, sütun);
        QFETCH(QString, değer);
        QFETCH(bool, yenidenYükle);
        // Selects by poet, not title, so the row is still found after the title row has renamed
        // the poem.
        auto canınki = [this] {
            auto q = w->vt().db().query(QStringLiteral("SELECT * FROM tblŞiir WHERE ŞairinAdı = 'Can Yücel'"));
            return q.next() ? Şiir::satırdan(q) : Şiir{};
        };
        şairSeç(QStringLiteral("Can Yücel"));
        tuş(Qt::Key_F4);
        QVERIFY(!panel()->isHidden());
        const QString yazılan = QStringLiteral("benim dizem");
        // This is the user's unsaved text; with a No answer it must still be in the panel
        // afterwards.
        şiirKutusu()->setPlainText(yazılan);
        {
            // Another program, through its own connection to the file.
            library::ŞiirVeriTabanı başka(w->vt().yol());
            QVERIFY(başka.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
            QVERIFY(başka.db().exec(QStringLiteral("UPDATE tblŞiir SET %1 = ? WHERE ŞairinAdı = 'Can Yücel'").arg(sütun), {değer}));
        }
        // Read after the other program's change, so comparing against it below shows that the
        // refused save wrote nothing.
        const Şiir önce = canınki();
        // One answer is queued for the single question the save is expected to raise.
        gui.yanıtlar << (yenidenYükle ? ui::Answer::Yes : ui::Answer::No);
        tıkla("lblKaydet2");
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Şiir Değişti"));
        QCOMPARE(canınki().değerler(), önce.değerler());   // nothing written
        // Confirms that the other connection's change really landed, so the refusal was not a
        // false alarm.
        QCOMPARE(*önce.alan(sütun), değer);
        if (!yenidenYükle) {
            QVERIFY(!panel()->isHidden());
            QCOMPARE(şiirKutusu()->toPlainText(), yazılan);
            return;
        }
        // Loaded again: a poem locked meanwhile is no longer edited.
        const bool kilitli = değer == kŞifreli;
        QCOMPARE(panel()->isHidden(), kilitli);
        QCOMPARE(w->durum().DüzenlemePaneliAçık, !kilitli);
        if (kilitli) return;
        // Otherwise the panel now holds the stored text, and a new save is checked against the row
        // as reloaded.
        QCOMPARE(şiirKutusu()->toPlainText(), değer);
        şiirKutusu()->setPlainText(yazılan);
        tıkla("lblKaydet2");
        QCOMPARE(canınki().Şiir1, yazılan);
        // Still only one box: the save after reloading succeeds without asking again.
        QCOMPARE(gui.kutular.size(), 1);
    }

    // With "Göster" kept on, a second save of the same edit goes on from what
    // the first one stored, without a false alarm.
    void keptOpenEditSavesAgain() {
        // Clicking ChkLG turns keep-open on, since init left it off, so the panel stays open after
        // each save.
        QTest::mouseClick(bul(QStringLiteral("ChkLG")), Qt::LeftButton);
        şairSeç(QStringLiteral("Can Yücel"));
        tuş(Qt::Key_F4);
        // The second save must be checked against "bir", stored by the first save. Checking it
        // against the text first loaded would raise "Şiir Değişti" here.
        for (const QString& metin : {QStringLiteral("bir"), QStringLiteral("iki")}) {
            şiirKutusu()->setPlainText(metin);
            tıkla("lblKaydet2");
            QVERIFY(!panel()->isHidden());
            QCOMPARE(kayıt(QStringLiteral("Sevgi Duvarı")).Şiir1, metin);
        }
        QVERIFY(gui.kutular.isEmpty());
    }

    void stepButtonsWalkThePoetsPoems() {
        // This poet has two poems. düzileri(1) steps to the next one inside the open panel,
        // loading its title and text, and düzileri(0) steps back to the first.
        şairSeç(QStringLiteral("Ahmet Arif"));
        tuş(Qt::Key_F4);
        tıkla("düzileri(1)");
        QCOMPARE(kutu("txtŞiAdı")->text(), QStringLiteral("Hasretinden Prangalar Eskittim"));
        QCOMPARE(şiirKutusu()->toPlainText(), QStringLiteral("Sen bir ceylan olsan"));
        tıkla("düzileri(0)");
        QCOMPARE(kutu("txtŞiAdı")->text(), QStringLiteral("Anlatamıyorum"));
    }

    void keepOpenKeepsOnlyKeptBoxes() {
        tuş(Qt::Key_F5);
        // Clicking a field's caption keeps that box: its caption gains " >>" while the other
        // captions stay plain. With ChkG on, the keep-open label reads "Gösterme".
        QTest::mouseClick(bul(QStringLiteral("txtlblŞiGrup")), Qt::LeftButton);
        QCOMPARE(etiket("txtlblŞiGrup"), QStringLiteral("    Şiir Grup: >>"));
        QCOMPARE(etiket("txtlblŞaAdı"), QStringLiteral("    Şairin Adı Soyadı:"));
        QTest::mouseClick(bul(QStringLiteral("ChkG")), Qt::LeftButton);
        QCOMPARE(etiket("ChkLG"), QStringLiteral("Gösterme"));
        // The group is filled from the third entry of the group menu rather than typed.
        tetikle(QStringLiteral("mnuTextGrup1(2)"));
        QCOMPARE(kutu("txtŞiGrup")->text(), QStringLiteral("Yabancı Şairler"));

        // Three keep-open adds. Each save empties poet, title and text but leaves the kept group,
        // which each stored poem carries.
        for (int i = 1; i <= 3; ++i) {
            yaz(kutu("txtŞaAdı"), QStringLiteral("Şair %1").arg(i));
            yaz(kutu("txtŞiAdı"), QStringLiteral("Başlık %1").arg(i));
            yaz(şiirKutusu(), QStringLiteral("dize %1").arg(i));
            tıkla("lblKaydet1");
            QVERIFY(!panel()->isHidden());
            QCOMPARE(kutu("txtŞaAdı")->text(), QString());
            QCOMPARE(kutu("txtŞiAdı")->text(), QString());
            QCOMPARE(şiirKutusu()->toPlainText(), QString());
            QCOMPARE(kutu("txtŞiGrup")->text(), QStringLiteral("Yabancı Şairler"));
            QCOMPARE(kayıt(QStringLiteral("Başlık %1").arg(i)).ŞiirGrup, QStringLiteral("Yabancı Şairler"));
        }
        // 5 rows from init plus 3 adds give 8.
        QCOMPARE(etiket("TKayıt2"), QStringLiteral("8"));
        // The window records that poems were added with the panel kept open. On closing, the lists
        // are then narrowed to the last poet added.
        QVERIFY(w->durum().SürekliEklendi);

        // Closing after keep-open adding, with every poem listed: only the last poet.
        tıkla("lblKapat1");
        QVERIFY(panel()->isHidden());
        // Narrowing is done as a poet-name search: prAraŞaisim is checked, prAraHepsi is not, and
        // txt_Ara holds the last poet's name.
        QCOMPARE(şairler(), QStringList{QStringLiteral("Şair 3")});
        QCOMPARE(listeler().ListView1->seçiliMetin(), QStringLiteral("Başlık 3"));
        QVERIFY(bul<QAction>(QStringLiteral("prAraŞaisim"))->isChecked());
        QVERIFY(!bul<QAction>(QStringLiteral("prAraHepsi"))->isChecked());
        QCOMPARE(bul<QLineEdit>(QStringLiteral("txt_Ara"))->text(), QStringLiteral("Şair 3"));
    }

    void keepOpenLabelTogglesItsBox() {
        // The label works as the check box: each click flips ChkG and switches the label between
        // "Gösterme" and "Göster".
        QTest::mouseClick(bul(QStringLiteral("ChkLG")), Qt::LeftButton);
        QVERIFY(bul<QCheckBox>(QStringLiteral("ChkG"))->isChecked());
        QCOMPARE(etiket("ChkLG"), QStringLiteral("Gösterme"));
        QTest::mouseClick(bul(QStringLiteral("ChkLG")), Qt::LeftButton);
        QVERIFY(!bul<QCheckBox>(QStringLiteral("ChkG"))->isChecked());
        QCOMPARE(etiket("ChkLG"), QStringLiteral("Göster"));
    }

    void scoreBoxHoldsOneDigit() {
        tuş(Qt::Key_F5);
        QLineEdit* puan = kutu("txtŞiPuan");
        // The score box holds one digit: a second digit replaces the first (7 then 3 leaves "3"),
        // letters and signs are ignored, and Backspace empties it.
        yaz(puan, QStringLiteral("7"));
        yaz(puan, QStringLiteral("3"));
        QCOMPARE(puan->text(), QStringLiteral("3"));
        yaz(puan, QStringLiteral("xü-"));
        QCOMPARE(puan->text(), QStringLiteral("3"));
        QTest::keyClick(puan, Qt::Key_Backspace);
        QCOMPARE(puan->text(), QString());
    }

    void enterMovesAlongTheBoxes() {
        tuş(Qt::Key_F5);
        // Return moves focus through the boxes in this order. The loop checks steps from box 1 to
        // box 9, then Return on the last box must reach the poem text.
        const char* sıra[] = {"txtŞaAdı", "txtŞiAdı", "txtŞiKitap", "txtŞiGrup", "txtŞiTarih",
                              "txtŞiPuan", "txtŞiKonu", "txtŞiTür", "txtŞiÇeviren"};
        kutu(sıra[0])->setFocus();
        for (int i = 1; i < 9; ++i) {
            // The key goes to whichever widget has focus now, so each step starts where the
            // previous Return left focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), kutu(sıra[i]));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(şiirKutusu()));
    }

    void otherModeKeyDoesNothing_data() {
        // Each row opens one mode, then presses the other mode's key. That key must change
        // nothing: typed text, mode flags and the add button all stay as the first key set them.
        QTest::addColumn<int>("açan");
        QTest::addColumn<int>("öteki");
        QTest::newRow("F5 while editing") << int(Qt::Key_F4) << int(Qt::Key_F5);
        QTest::newRow("F4 while adding") << int(Qt::Key_F5) << int(Qt::Key_F4);
    }
    void otherModeKeyDoesNothing() {
        QFETCH(int, açan);
        QFETCH(int, öteki);
        tuş(açan);
        yaz(kutu("txtŞaAdı"), QStringLiteral("yazılan"));
        const QString şiir = şiirKutusu()->toPlainText();
        tuş(öteki);
        // In edit mode the box may already hold the loaded poet's name, so only the typed ending
        // is checked.
        QCOMPARE(kutu("txtŞaAdı")->text().endsWith(QStringLiteral("yazılan")), true);
        QCOMPARE(şiirKutusu()->toPlainText(), şiir);
        QCOMPARE(w->durum().EklemePaneliAçık, açan == Qt::Key_F5);
        QCOMPARE(w->durum().DüzenlemePaneliAçık, açan == Qt::Key_F4);
        QCOMPARE(bul(QStringLiteral("lblKaydet1"))->isHidden(), açan == Qt::Key_F4);
    }

    void writeFailureKeepsTheTypedPoem_data() {
        // The same failed write is tried in both modes, each with its own save button.
        QTest::addColumn<int>("tuşu");
        QTest::addColumn<QString>("kaydet");
        QTest::newRow("adding") << int(Qt::Key_F5) << "lblKaydet1";
        QTest::newRow("editing") << int(Qt::Key_F4) << "lblKaydet2";
    }
    void writeFailureKeepsTheTypedPoem() {
        QFETCH(int, tuşu);
        QFETCH(QString, kaydet);
        tuş(tuşu);
        kutu("txtŞaAdı")->setText(QStringLiteral("Ece Ayhan"));
        kutu("txtŞiAdı")->setText(QStringLiteral("Meçhul Öğrenci Anıtı"));
        şiirKutusu()->setPlainText(QStringLiteral("Boşuna yazılmadı"));
        // Writes are blocked only after the fields are filled, so that only the save itself fails.
        yazmayıEngelle();
        QTest::mouseClick(bul(kaydet), Qt::LeftButton);

        // Exactly one "Hata" box is shown. The panel, its typed values, the count of 5 and the
        // open mode are all kept, so the user can try again.
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Hata"));
        QVERIFY(!panel()->isHidden());
        QCOMPARE(kutu("txtŞaAdı")->text(), QStringLiteral("Ece Ayhan"));
        QCOMPARE(kutu("txtŞiAdı")->text(), QStringLiteral("Meçhul Öğrenci Anıtı"));
        QCOMPARE(şiirKutusu()->toPlainText(), QStringLiteral("Boşuna yazılmadı"));
        QCOMPARE(etiket("TKayıt2"), QStringLiteral("5"));
        QVERIFY(w->durum().EklemePaneliAçık || w->durum().DüzenlemePaneliAçık);
    }

    void refusedCommandsSayWhatFailed_data() {
        // Each row runs one list command while writes are blocked and names the exact error text
        // the user must see.
        QTest::addColumn<QString>("öğe");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("score") << "lv1Puan1(3)" << "Şiirin puanı kaydedilemedi.";
        QTest::newRow("read count") << "lv1Oku1" << "Şiirin okunma sayısı kaydedilemedi.";
        QTest::newRow("delete a poem") << "lvLW1Sil" << "Şiir silinemedi.";
        QTest::newRow("delete a poet's poems") << "prSilD2(0)" << "Şairin şiirleri silinemedi.";
        QTest::newRow("rename") << "prSilD2(3)" << "Şairin adı değiştirilemedi.";
    }
    void refusedCommandsSayWhatFailed() {
        QFETCH(QString, öğe);
        QFETCH(QString, mesaj);
        şairSeç(QStringLiteral("Can Yücel"));
        yazmayıEngelle();
        tetikle(öğe);
        QLineEdit* yeniAd = bul<QLineEdit>(QStringLiteral("txtSil(1)"));
        // Only the rename command shows picSil. There a new name is entered and confirmed, and
        // after the failure the panel must stay open with that name still typed.
        if (!bul(QStringLiteral("picSil"))->isHidden()) {
            yeniAd->setText(QStringLiteral("Cemal Süreya"));
            QTest::mouseClick(bul(QStringLiteral("lblSilDegiştir")), Qt::LeftButton);
            QVERIFY(!bul(QStringLiteral("picSil"))->isHidden());
            QCOMPARE(yeniAd->text(), QStringLiteral("Cemal Süreya"));
            // The panel is hidden directly because init does not close it, and the next test must
            // not start with it open.
            bul(QStringLiteral("picSil"))->hide();
        }
        // The last box is checked because deleting first asks "Silinecek", which is answered Yes,
        // before the write fails.
        QVERIFY(!gui.kutular.isEmpty());
        QCOMPARE(gui.kutular.constLast().title, QStringLiteral("Hata"));
        QCOMPARE(gui.kutular.constLast().text, mesaj);
        // All four poets, the read count 0 and the poem count 5 show that nothing changed on
        // screen either.
        QCOMPARE(şairler(), (QStringList{"Ahmet Arif", "Can Yücel", "Nâzım Hikmet", "Orhan Veli"}));
        QCOMPARE(etiket("lblŞiOkuSayısı"), QStringLiteral("0"));
        QCOMPARE(etiket("TKayıt2"), QStringLiteral("5"));
    }

    void encipheredPoemIsNeitherEditedNorDeleted() {
        // The locked poem sets the window's ŞiirŞifreli flag when shown. F4 then opens no panel,
        // and delete neither asks nor removes the stored text.
        şairSeç(QStringLiteral("Orhan Veli"));
        QVERIFY(w->durum().ŞiirŞifreli);
        tuş(Qt::Key_F4);
        QVERIFY(panel()->isHidden());
        tetikle(QStringLiteral("lvLW1Sil"));
        QVERIFY(gui.kutular.isEmpty());
        QCOMPARE(kayıt(QStringLiteral("Şifreli")).Şiir1, kŞifreli);
    }

    // The read count goes on from the stored count, not from the label: a
    // count another program changed is added to, and the label shows what is
    // stored (before, the label's number was written back over it).
    void readCountFromTheStoredValue() {
        // The label shows 0 when another connection stores 7. Ctrl+Q must count from the stored 7,
        // giving 8 both stored and shown, and lv1Oku2 lowers it back to 7.
        şairSeç(QStringLiteral("Can Yücel"));
        QCOMPARE(etiket("lblŞiOkuSayısı"), QStringLiteral("0"));
        {
            library::ŞiirVeriTabanı başka(w->vt().yol());
            QVERIFY(başka.ŞiirVeriTabanıAç() != library::ŞiirVeriTabanı::AçmaSonucu::Başarısız);
            QVERIFY(başka.db().exec(QStringLiteral("UPDATE tblŞiir SET ŞiirOkunma = '7'")));
        }
        tuş(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(kayıt(QStringLiteral("Sevgi Duvarı")).ŞiirOkunma, QStringLiteral("8"));
        QCOMPARE(etiket("lblŞiOkuSayısı"), QStringLiteral("8"));
        tetikle(QStringLiteral("lv1Oku2"));
        QCOMPARE(kayıt(QStringLiteral("Sevgi Duvarı")).ŞiirOkunma, QStringLiteral("7"));
        QCOMPARE(etiket("lblŞiOkuSayısı"), QStringLiteral("7"));

        // While the poem is edited the count stays: the edit saves against it.
        tuş(Qt::Key_F4);
        // With the edit panel open Ctrl+Q stores nothing, so the read count stays 7, as the edit
        // loaded it.
        tuş(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(kayıt(QStringLiteral("Sevgi Duvarı")).ŞiirOkunma, QStringLiteral("7"));
        // Because the count did not move, this save raises no "Şiir Değişti" question.
        tıkla("lblKaydet2");
        QVERIFY(gui.kutular.isEmpty());
    }

    void readCountAndScore() {
        şairSeç(QStringLiteral("Can Yücel"));
        // Two Ctrl+Q give 2, and Ctrl+W lowers the count. At 0, neither Ctrl+W nor the menu item
        // goes lower, so the count is never negative.
        tuş(Qt::Key_Q, Qt::ControlModifier);
        tuş(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(etiket("lblŞiOkuSayısı"), QStringLiteral("2"));
        tuş(Qt::Key_W, Qt::ControlModifier);
        tuş(Qt::Key_W, Qt::ControlModifier);
        tuş(Qt::Key_W, Qt::ControlModifier);   // at 0: nothing
        tetikle(QStringLiteral("lv1Oku2"));    // nor from the menu
        QCOMPARE(etiket("lblŞiOkuSayısı"), QStringLiteral("0"));
        QCOMPARE(kayıt(QStringLiteral("Sevgi Duvarı")).ŞiirOkunma, QStringLiteral("0"));

        // The score is set from the fourth score item, and 4 is stored. The panel's score box
        // keeps the "*" it loaded until the poem is shown in it again.
        tetikle(QStringLiteral("lv1Puan1(4)"));
        QCOMPARE(kayıt(QStringLiteral("Sevgi Duvarı")).ŞiirPuan, QStringLiteral("4"));
        QCOMPARE(kutu("txtŞiPuan")->text(), QStringLiteral("*"));   // until shown again
        QVERIFY(gui.kutular.isEmpty());
    }

    void deletingPoetsLastPoem() {
        şairSeç(QStringLiteral("Can Yücel"));
        // The poet's only poem is deleted after one "Silinecek" question. The poet leaves the
        // list, the selection moves to the first poet and his first poem, and the count drops from
        // 5 to 4.
        tetikle(QStringLiteral("lvLW1Sil"));
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Silinecek"));
        // The question pads its second and fourth lines with 20 spaces, so the expected text is
        // built the same way.
        const QString boşluk(20, QLatin1Char(' '));
        QCOMPARE(gui.kutular[0].text, QStringLiteral("Can Yücel\n") + boşluk + QStringLiteral(" adlı şairin \nSevgi Duvarı\n") +
                                      boşluk + QStringLiteral(" adlı şiiri silinecek!......."));
        QVERIFY(!şairler().contains(QStringLiteral("Can Yücel")));
        QCOMPARE(listeler().ListView2->seçiliSıra(), 0);
        QCOMPARE(listeler().ListView1->seçiliMetin(), QStringLiteral("Anlatamıyorum"));
        QCOMPARE(etiket("TKayıt2"), QStringLiteral("4"));
    }

    void answeringNoDeletesNothing() {
        // With No as the default answer, each of the three deletion items asks once and all five
        // poems remain.
        gui.varsayılanYanıt = ui::Answer::No;
        şairSeç(QStringLiteral("Can Yücel"));
        for (const char* öğe : {"lvLW1Sil", "prSilD2(0)", "prSilD2(1)"}) tetikle(QString::fromUtf8(öğe));
        QCOMPARE(gui.kutular.size(), 3);
        QCOMPARE(w->vt().şiirSayısı(), 5);
    }

    void bulkDeletion_data() {
        QTest::addColumn<QString>("öğe");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QStringList>("kalanlar");
        const QString b(20, QLatin1Char(' '));
        // prSilD2(0) deletes the selected poet's two poems.
        QTest::newRow("a poet's poems")
            << "prSilD2(0)" << b + "Şiir veritabanındaki  \n" + b + "Ahmet Arif\nisimli şairin bütün şiirleri silinecek!......."
            << QStringList{"Can Yücel", "Nâzım Hikmet", "Orhan Veli"};
        // prSilD2(1) deletes every poem outside the user's own group "Benim Şiirlerim", so only
        // the poet whose poem is in that group remains.
        QTest::newRow("all poems") << "prSilD2(1)" << "Senin şiirlerin dışında bütün şiirler silinecek!......."
                                   << QStringList{"Nâzım Hikmet"};
    }
    void bulkDeletion() {
        QFETCH(QString, öğe);
        QFETCH(QString, soru);
        QFETCH(QStringList, kalanlar);
        şairSeç(QStringLiteral("Ahmet Arif"));
        tetikle(öğe);
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Silinecek"));
        QCOMPARE(gui.kutular[0].text, soru);
        QCOMPARE(şairler(), kalanlar);
        // After bulk deletion the count label must match the count actually stored.
        QCOMPARE(etiket("TKayıt2"), QString::number(w->vt().şiirSayısı()));
    }

    void renamePanel_data() {
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QStringList>("şairlerSonra");
        // Renaming onto a poet who already exists merges the two: three poets remain and no poem
        // is lost. An unchanged name changes nothing, and an apostrophe must be stored and listed
        // as typed.
        QTest::newRow("merge onto an existing poet")
            << "Ahmet Arif" << QStringList{"Ahmet Arif", "Nâzım Hikmet", "Orhan Veli"};
        QTest::newRow("unchanged name") << "Can Yücel"
                                        << QStringList{"Ahmet Arif", "Can Yücel", "Nâzım Hikmet", "Orhan Veli"};
        QTest::newRow("apostrophe") << "Can Yücel'in Oğlu"
                                    << QStringList{"Ahmet Arif", "Can Yücel'in Oğlu", "Nâzım Hikmet", "Orhan Veli"};
    }
    void renamePanel() {
        QFETCH(QString, yeni);
        QFETCH(QStringList, şairlerSonra);
        şairSeç(QStringLiteral("Can Yücel"));
        tetikle(QStringLiteral("prSilD2(3)"));
        QWidget* picSil = bul(QStringLiteral("picSil"));
        QVERIFY(!picSil->isHidden());
        // txtSil(0) shows the current name. txtSil(1) starts out holding it too and is cleared
        // before the new name is typed.
        QCOMPARE(bul<QLineEdit>(QStringLiteral("txtSil(0)"))->text(), QStringLiteral("Can Yücel"));
        QLineEdit* yeniKutu = bul<QLineEdit>(QStringLiteral("txtSil(1)"));
        yeniKutu->clear();
        yaz(yeniKutu, yeni);
        QTest::mouseClick(bul(QStringLiteral("lblSilDegiştir")), Qt::LeftButton);
        // A confirmed rename hides picSil, and the poem count stays 5 in every row.
        QVERIFY(picSil->isHidden());
        QCOMPARE(şairler(), şairlerSonra);
        QCOMPARE(w->vt().şiirSayısı(), 5);
    }

    void renamePanelFollowsPoetChoice() {
        şairSeç(QStringLiteral("Can Yücel"));
        tetikle(QStringLiteral("prSilD2(3)"));
        // With the rename panel open, choosing another poet must refill both name boxes.
        şairSeç(QStringLiteral("Nâzım Hikmet"));
        QCOMPARE(bul<QLineEdit>(QStringLiteral("txtSil(0)"))->text(), QStringLiteral("Nâzım Hikmet"));
        QCOMPARE(bul<QLineEdit>(QStringLiteral("txtSil(1)"))->text(), QStringLiteral("Nâzım Hikmet"));
        // This confirms the unchanged name, which hides picSil as the unchanged-name row of
        // renamePanel shows, so the next test starts without it.
        QTest::mouseClick(bul(QStringLiteral("lblSilDegiştir")), Qt::LeftButton);
    }

    void listsAreWrittenAndOpened_data() {
        QTest::addColumn<QString>("öğe");
        QTest::addColumn<QByteArray>("baş");
        // prSilD2(6) writes the selected poet's poems (2 here), and prSilD2(7) writes all 5.
        // Headers use tabs and CRLF line ends.
        QTest::newRow("the poet's poems") << "prSilD2(6)" << QByteArray("Ahmet Arif\r\n\t\t\t\tŞiir Sayısı:2\r\n\r\n");
        QTest::newRow("all poems") << "prSilD2(7)" << QByteArray("\t\t\tToplam Şiir Sayısı:5\r\n\r\n");
    }
    void listsAreWrittenAndOpened() {
        QFETCH(QString, öğe);
        QFETCH(QByteArray, baş);
        şairSeç(QStringLiteral("Ahmet Arif"));
        tetikle(öğe);
        const QString dosya = shell::şiirlerDosyasıYolu();
        // The written file is handed to the replaced hook exactly once, as a local-file URL.
        QCOMPARE(açılanlar, QList<QUrl>{QUrl::fromLocalFile(dosya)});
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The path goes into the failure message so the written file can be inspected.
        QVERIFY2(f.readAll().startsWith(baş), qPrintable(dosya));
    }

    void spellCheckShowsThePoemWithItsMistakes() {
        // The test is skipped without the Turkish dictionary, because the menu item and the window
        // both need it.
        if (!library::YazımDenetçisi::sözlükVar()) QSKIP("the Turkish dictionary is not installed");
        şairSeç(QStringLiteral("Ahmet Arif"));
        // The menu is popped up so its spell-check item has the state a user would see; it must be
        // enabled.
        bul<QMenu>(QStringLiteral("lv1Menu"))->popup(QPoint(0, 0));
        QVERIFY(bul<QAction>(QStringLiteral("lv1Word2"))->isEnabled());
        bul<QMenu>(QStringLiteral("lv1Menu"))->hide();
        tetikle(QStringLiteral("lv1Word2"));

        library::ui::YazımDenetimiPenceresi* pencere = nullptr;
        for (QWidget* p : QApplication::topLevelWidgets())
            if (p->objectName() == QStringLiteral("frmYazımDenetimi") && p->isVisible())
                pencere = static_cast<library::ui::YazımDenetimiPenceresi*>(p);
        QVERIFY(pencere);
        // The checked document is the title, a blank line, the text, then the poet's name indented
        // by three tabs.
        QCOMPARE(pencere->belge()->toPlainText(),
                 QStringLiteral("Anlatamıyorum\n\nAğlasam sesimi duyar mısınız\nkıtaplar arasında\n\t\t\tAhmet Arif"));
        // Misspelled words come in document order: the mistyped "kıtaplar" and the poet's first
        // name.
        QCOMPARE(pencere->yanlışKelimeler(), (QStringList{QStringLiteral("kıtaplar"), QStringLiteral("Ahmet")}));

        // The position is 2 characters into the word, inside it rather than at its edge.
        const int yer = int(pencere->belge()->toPlainText().indexOf(QStringLiteral("kıtaplar"))) + 2;
        // kelimeMenüsü gives a new menu for the word at a position, or null. The test takes
        // ownership through unique_ptr.
        std::unique_ptr<QMenu> menü(pencere->kelimeMenüsü(yer));
        QVERIFY(menü);
        QAction* öneri = nullptr;
        for (QAction* a : menü->actions())
            if (a->text() == QStringLiteral("kitaplar")) öneri = a;
        QVERIFY(öneri);
        öneri->trigger();
        QVERIFY(pencere->belge()->toPlainText().contains(QStringLiteral("\nkitaplar arasında")));
        // After the correction that spot holds a correctly spelled word, so no menu is offered.
        QVERIFY(!pencere->kelimeMenüsü(yer));

        // "Yok Say" accepts the poet's name from then on.
        menü.reset(pencere->kelimeMenüsü(int(pencere->belge()->toPlainText().lastIndexOf(QStringLiteral("Ahmet")))));
        QVERIFY(menü);
        // Triggering the last action, "Yok Say", accepts the name, which leaves no misspelled
        // words.
        menü->actions().constLast()->trigger();
        QVERIFY(pencere->yanlışKelimeler().isEmpty());
        pencere->close();
    }

    // Logging out (Esc) closes the spell-check window: the poem does not
    // stay on screen for whoever comes next.
    void spellCheckWindowClosesAtLogOut() {
        // QPointer becomes null if the window is deleted, so the check passes whether logging out
        // deletes it or only hides it.
        if (!library::YazımDenetçisi::sözlükVar()) QSKIP("the Turkish dictionary is not installed");
        şairSeç(QStringLiteral("Ahmet Arif"));
        tetikle(QStringLiteral("lv1Word2"));
        QPointer<QWidget> pencere;
        for (QWidget* p : QApplication::topLevelWidgets())
            if (p->objectName() == QStringLiteral("frmYazımDenetimi") && p->isVisible()) pencere = p;
        QVERIFY(pencere);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(pencere.isNull() || !pencere->isVisible());
        // Esc hid the main window, and it is shown again for later tests.
        w->show();   // logged in again, for the tests that follow
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void spellCheckItemNeedsTheDictionary() {
        // The dictionary folder is pointed at a missing "yok" folder under the test home, so the
        // item must be disabled. The earlier folder is restored afterwards for the tests that
        // follow.
        const QString önceki = library::YazımDenetçisi::sözlükKlasörü();
        library::YazımDenetçisi::sözlükKlasörünüAyarla(gui.home.filePath(QStringLiteral("yok")));
        bul<QMenu>(QStringLiteral("lv1Menu"))->popup(QPoint(0, 0));
        QVERIFY(!bul<QAction>(QStringLiteral("lv1Word2"))->isEnabled());
        bul<QMenu>(QStringLiteral("lv1Menu"))->hide();
        library::YazımDenetçisi::sözlükKlasörünüAyarla(önceki);
    }

    void cleanupTestCase() {
        // The window is removed first; the list file written during the run must still exist and
        // hold a count header.
        frmŞiir::kaldır();
        // A list written during the run outlives it: the user may open it later.
        QFile f(shell::şiirlerDosyasıYolu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Şiir Sayısı:"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in order of declaration, with init
// before each test and each data row.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
