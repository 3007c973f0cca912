// SPDX-License-Identifier: GPL-3.0-or-later
// The biography window frmHay offscreen: opening on the host's poet, saving
// (new, overwrite by name, refusals), deleting, the pages, stepping, the
// portrait menu and a dropped picture, and closing back to the host.

#include "biography/BiographyCsv.h"
#include "biography/BiographyDatabase.h"
#include "biography/Portraits.h"
#include "biography/ui/BiographyWindow.h"
#include "common/TestHome.h"
#include "shell/DataPaths.h"
#include "widgets/Button.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using namespace velnora;
using biography::Biyografi;
using biography::ui::frmHay;
using biography::ui::HayPenceresiSahibi;

// Each test opens its own frmHay through aç. Message boxes are answered by a hook set in
// initTestCase, and init empties the poet database and the portrait folder before every test.
class TestBiographyWindow : public QObject {
    Q_OBJECT

    test::TestHome home;
    // A QPointer, so tests can wait for the window to delete itself after closing: it turns null
    // then.
    QPointer<frmHay> w;
    // Every message box shown, in order, with its text, title and buttons, as captured by the
    // hook.
    QList<ui::Shown> gösterilen;
    // The answer for yes/no questions once cevaplar is used up. init sets it back to Yes.
    ui::Answer cevap = ui::Answer::Yes;
    QList<ui::Answer> cevaplar;   // answers to the next questions, in turn; then `cevap`
    // Counts the calls of the host's kapandığında callback; a close must raise it to exactly 1.
    int kapanış = 0;
    enum Değişiklik { Doğum, Ad, Silme };   // what another program does to a record on screen

    // Looks up a child of the window by object name. When the name is missing it warns first, so a
    // wrong name shows in the output before the null pointer is used.
    template <typename T = QWidget>
    T* denetim(const QString& ad) {
        T* d = w->findChild<T*>(ad);
        if (!d) qWarning() << "no control" << ad;
        return d;
    }
    QLineEdit* kutu(const QString& ad) { return denetim<QLineEdit>(ad); }
    QPlainTextEdit* sayfa(const QString& ad) { return denetim<QPlainTextEdit>(ad); }
    QTreeWidget* liste() { return denetim<QTreeWidget>(QStringLiteral("ListView3")); }
    QAction* madde(const QString& ad) { return w->findChild<QAction*>(ad); }
    void tıkla(const QString& ad) { QTest::mouseClick(denetim(ad), Qt::LeftButton); }
    // Clicks the centre of row i's rectangle in viewport coordinates, so the selection goes
    // through the real mouse path and not through setCurrentItem.
    void satıraTıkla(int i) {
        QTreeWidget* l = liste();
        const QRect r = l->visualItemRect(l->topLevelItem(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Returns the column-0 texts of the list in display order, which is the order the window sorts
    // them in.
    QStringList adlar() {
        QStringList l;
        for (int i = 0; i < liste()->topLevelItemCount(); ++i) l << liste()->topLevelItem(i)->text(0);
        return l;
    }
    QString seçili() { return liste()->currentItem() ? liste()->currentItem()->text(0) : QString(); }

    // Each static helper opens its own ŞairVeriTabanı, so records are written and read apart from
    // the window's connection. ekle returns the new record's number.
    static qint64 ekle(const QString& ad, const QString& yaşam, const QString& kitap = {}) {
        biography::ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        Biyografi b;
        b.ŞairAd = ad;
        b.ŞairYaşam = yaşam;
        b.ŞairKitap = kitap;
        return *vt.ekle(b);
    }
    static std::optional<Biyografi> oku(qint64 no) {
        biography::ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        return vt.oku(no);
    }
    static qint64 numarası(const QString& ad) {
        biography::ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        // Gives 0 when no poet has that name.
        return vt.adaGöreBul(ad).value_or(0);
    }
    static qint64 satırSayısı() {
        biography::ŞairVeriTabanı vt;
        vt.ŞairVeriTabanıAç();
        return qint64(vt.şairler().size());
    }
    // A 30×40 picture of one colour. That size is what portre().size() is compared with once a
    // portrait has been loaded.
    static QImage resim(QColor renk) {
        QImage r(30, 40, QImage::Format_RGB32);
        r.fill(renk);
        return r;
    }

    // Builds a host description with colours, a selected poet and a close callback that counts
    // into kapanış. Then it opens the database, which must succeed, fills the list, shows the
    // window and waits until the window is exposed.
    void aç(const QString& seçiliŞair = {}) {
        HayPenceresiSahibi s;
        s.seçiliŞair = seçiliŞair;
        s.fonRengi = QColor(240, 230, 210);
        s.yazıRengi = QColor(40, 30, 20);
        s.kapandığında = [this] { ++kapanış; };
        w = new frmHay(s);
        QVERIFY(w->ŞairVeriTabanıAç());
        w->ŞairListesiDoldur();
        w->aç();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

private slots:
    void initTestCase() {
        // Visual effects are turned off for the whole run.
        widgets::setEffectsEnabled(false);
        // Each message is recorded. Boxes with only an Ok button are answered Ok, and the others
        // take the next entry of cevaplar, falling back to cevap. For example, with cevaplar {Yes,
        // No} the first question gets Yes, the second No and any third the value of cevap.
        ui::setMessageHook([this](const ui::Shown& s) {
            gösterilen << s;
            if (s.buttons == ui::Buttons::Ok) return ui::Answer::Ok;
            return cevaplar.isEmpty() ? cevap : cevaplar.takeFirst();
        });
    }

    void init() {
        // Removes the poet database file and the portrait folder, then makes the data folders
        // again, so every test starts with no records and no pictures. The answers, the close
        // count and the clipboard are reset as well.
        QFile::remove(shell::şairVeriTabanıYolu());
        QDir(shell::yollar().şairResim).removeRecursively();
        QVERIFY(shell::VeriKlasörleriniHazırla());
        gösterilen.clear();
        cevap = ui::Answer::Yes;
        cevaplar.clear();
        kapanış = 0;
        QGuiApplication::clipboard()->clear();
    }

    // Closes a window still open through kapat and waits until it is deleted, so no window
    // outlives its test.
    void cleanup() {
        if (w) {
            w->kapat();
            QTRY_VERIFY(w.isNull());
        }
    }

    void everyControlWithItsCaption_data() {
        QTest::addColumn<QString>("denetim");
        QTest::addColumn<QString>("başlık");
        QTest::newRow("name label") << "txtHŞiir5(2)" << "Şairin İsmi";
        QTest::newRow("birth label") << "txtHŞiir5(0)" << "Şairin Doğumu";
        QTest::newRow("death label") << "txtHŞiir5(1)" << "Şairin Ölümü";
        QTest::newRow("books label") << "txtHŞiir5(3)" << "Şairin Yayınlanan Kitapları";
        QTest::newRow("page name") << "lblŞiAdı" << "Hayatı";
        QTest::newRow("Bağlan 0") << "prHaBaglan(0)" << "Sil";
        QTest::newRow("Bağlan 1") << "prHaBaglan(1)" << "Yeni Kayıt";
        QTest::newRow("Resim clear") << "prHRTemizle" << "Temizle";
        QTest::newRow("Resim copy") << "prHRKopyala" << "Kopyala";
        QTest::newRow("Resim paste") << "prHRYapıştır" << "Yapıştır";
        QTest::newRow("Resim delete") << "prHRSil" << "Sil";
        QTest::newRow("menu Bağlan") << "prHBaglan" << "Bağlan";
        QTest::newRow("menu Resim") << "prHResim1" << "Resim";
        // These rows give no caption. For each, the control must exist, and a label, action or
        // menu among them must show empty text.
        for (const char* ad : {"resHSöyleşi", "resHKaydet", "resHKapat", "resLV3kay", "resGizle4", "resHayatı",
                               "resŞaResim1", "resŞaResim2", "btnŞairAdı", "lblŞaAdı", "imgŞaAdı", "imgŞiAdı",
                               "txtHŞiir0", "txtHŞiir1", "txtHŞiir2", "txtHŞiir3", "txtHŞiir4", "txtHŞiir6",
                               "ResimLV1(0)", "scrolLV3", "rolD(0)", "rolD(2)", "rolD(5)", "rolK(0)", "rolK(5)"})
            QTest::newRow(ad) << QString::fromUtf8(ad) << QString();
    }
    void everyControlWithItsCaption() {
        QFETCH(QString, denetim);
        QFETCH(QString, başlık);
        aç();
        QObject* o = w->findChild<QObject*>(denetim);
        QVERIFY2(o, qPrintable(denetim));
        // The check depends on the type through qobject_cast. A control of any other type only has
        // to exist.
        if (auto* e = qobject_cast<QLabel*>(o)) QCOMPARE(e->text(), başlık);
        if (auto* a = qobject_cast<QAction*>(o)) QCOMPARE(a->text(), başlık);
        if (auto* m = qobject_cast<QMenu*>(o)) QCOMPARE(m->title(), başlık);
    }

    void buttonsHaveTheirFaces() {
        aç();
        for (const char* ad : {"resHSöyleşi", "resHKaydet", "resHKapat"}) {
            auto* b = denetim<widgets::clsButton>(QString::fromUtf8(ad));
            // Each of the three image buttons must have both an up face and a down face.
            QVERIFY(b && !b->hdcUP().isNull() && !b->hdcDOWN().isNull());
        }
    }

    void opensOnTheHostsPoet_data() {
        QTest::addColumn<QString>("seçiliŞair");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("exact") << "Ahmet Haşim" << "Ahmet Haşim";
        // The host gives the name in upper case, and the stored spelling is still selected and
        // shown.
        QTest::newRow("other case") << "AHMET HAŞİM" << "Ahmet Haşim";
        QTest::newRow("second of three") << "Nâzım Hikmet" << "Nâzım Hikmet";
        QTest::newRow("none given") << "" << "";
    }
    void opensOnTheHostsPoet() {
        QFETCH(QString, seçiliŞair);
        QFETCH(QString, beklenen);
        ekle(QStringLiteral("Yahya Kemal"), QStringLiteral("Üsküp'te doğdu."));
        ekle(QStringLiteral("Nâzım Hikmet"), QStringLiteral("Selanik'te doğdu."), QStringLiteral("Memleketimden İnsan Manzaraları"));
        ekle(QStringLiteral("Ahmet Haşim"), QStringLiteral("Bağdat'ta doğdu.\nİstanbul'da öldü."));
        // Named after the poet, as earlier versions kept it: moved to the record at opening.
        QVERIFY(resim(Qt::darkRed).save(biography::eskiPortreYolu(QStringLiteral("Ahmet Haşim")), "BMP"));
        aç(seçiliŞair);
        // The list is sorted by name and not by insertion order: "Ahmet Haşim", which was added
        // last, comes first.
        QCOMPARE(adlar(), QStringList({"Ahmet Haşim", "Nâzım Hikmet", "Yahya Kemal"}));
        // With no match expected, the name box keeps the given name, which in that row is empty.
        QCOMPARE(kutu(QStringLiteral("txtHŞiir0"))->text(), beklenen.isEmpty() ? seçiliŞair : beklenen);
        QCOMPARE(denetim<QLabel>(QStringLiteral("lblŞaAdı"))->text(), beklenen);
        QCOMPARE(denetim<QLabel>(QStringLiteral("lblŞiAdı"))->text(), QStringLiteral("Hayatı"));
        QVERIFY(sayfa(QStringLiteral("txtHŞiir2"))->isVisible());
        QVERIFY(!sayfa(QStringLiteral("txtHŞiir6"))->isVisible());
        QVERIFY(liste()->hasFocus());
        if (beklenen.isEmpty()) return;
        QCOMPARE(seçili(), beklenen);
        // "*" stored for the empty fields is shown empty.
        QCOMPARE(kutu(QStringLiteral("txtHŞiir3"))->text(), QString());
        QCOMPARE(sayfa(QStringLiteral("txtHŞiir6"))->toPlainText(), QString());
        if (beklenen == QStringLiteral("Ahmet Haşim")) {
            QCOMPARE(sayfa(QStringLiteral("txtHŞiir2"))->toPlainText(), QStringLiteral("Bağdat'ta doğdu.\nİstanbul'da öldü."));
            // The portrait saved under the poet's name is found at opening and shown at its 30×40
            // size.
            QCOMPARE(w->portre().size(), QSize(30, 40));
        } else {
            QCOMPARE(sayfa(QStringLiteral("txtHŞiir1"))->toPlainText(), QStringLiteral("Memleketimden İnsan Manzaraları"));
            // Nâzım Hikmet has no picture in either place, so nothing is shown.
            QVERIFY(w->portre().isNull());
        }
    }

    void clickingARowShowsItAndNextPoetSteps() {
        ekle(QStringLiteral("Cahit Sıtkı"), QStringLiteral("a"));
        ekle(QStringLiteral("Cemal Süreya"), QStringLiteral("b"));
        aç();
        satıraTıkla(1);
        QCOMPARE(kutu(QStringLiteral("txtHŞiir0"))->text(), QStringLiteral("Cemal Süreya"));
        QCOMPARE(sayfa(QStringLiteral("txtHŞiir2"))->toPlainText(), QStringLiteral("b"));
        satıraTıkla(0);
        QCOMPARE(seçili(), QStringLiteral("Cahit Sıtkı"));
        // The "imgŞaAdı" image steps the selection to the next row and shows that poet, so
        // clicking it at the last row changes nothing.
        tıkla(QStringLiteral("imgŞaAdı"));
        QCOMPARE(seçili(), QStringLiteral("Cemal Süreya"));
        QCOMPARE(denetim<QLabel>(QStringLiteral("lblŞaAdı"))->text(), QStringLiteral("Cemal Süreya"));
        tıkla(QStringLiteral("imgŞaAdı"));   // at the last row the selection stays
        QCOMPARE(seçili(), QStringLiteral("Cemal Süreya"));
    }

    void pageTurnsByButtonImageAndF1() {
        ekle(QStringLiteral("Orhan Veli"), QStringLiteral("hayat"));
        aç(QStringLiteral("Orhan Veli"));
        QLabel* sayfaAdı = denetim<QLabel>(QStringLiteral("lblŞiAdı"));
        // The "resHSöyleşi" button, F1 and the "imgŞiAdı" image each switch between the "Hayatı"
        // page and the "Söyleşi" page, showing one text page and hiding the other.
        tıkla(QStringLiteral("resHSöyleşi"));
        QCOMPARE(sayfaAdı->text(), QStringLiteral("Söyleşi"));
        QVERIFY(sayfa(QStringLiteral("txtHŞiir6"))->isVisible());
        QVERIFY(!sayfa(QStringLiteral("txtHŞiir2"))->isVisible());
        QTest::keyClick(kutu(QStringLiteral("txtHŞiir0")), Qt::Key_F1);   // the window sees F1 first
        QCOMPARE(sayfaAdı->text(), QStringLiteral("Hayatı"));
        tıkla(QStringLiteral("imgŞiAdı"));
        QCOMPARE(sayfaAdı->text(), QStringLiteral("Söyleşi"));
    }

    void savingANewPoet() {
        ekle(QStringLiteral("Zeki Ölmez"), QStringLiteral("z"));
        aç();
        // "prHaBaglan(1)", captioned "Yeni Kayıt", empties the fields before the new poet is typed
        // in.
        madde(QStringLiteral("prHaBaglan(1)"))->trigger();
        kutu(QStringLiteral("txtHŞiir0"))->setText(QStringLiteral("Şükufe Nihal"));
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(QStringLiteral("İstanbul'da doğdu.\nÖğretmendi."));
        kutu(QStringLiteral("txtHŞiir3"))->setText(QStringLiteral("1896"));
        tıkla(QStringLiteral("resHKaydet"));
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].text, QStringLiteral("Ekleme Gerçekleştirildi."));
        QCOMPARE(gösterilen[0].title, QStringLiteral("Velnora"));
        // The new name sorts before "Zeki Ölmez", and the list selects the row just added.
        QCOMPARE(adlar(), QStringList({"Şükufe Nihal", "Zeki Ölmez"}));
        QCOMPARE(seçili(), QStringLiteral("Şükufe Nihal"));
        // The empty fields show the placeholder until the poet is shown again.
        QCOMPARE(kutu(QStringLiteral("txtHŞiir4"))->text(), QStringLiteral("*"));
        QCOMPARE(sayfa(QStringLiteral("txtHŞiir6"))->toPlainText(), QStringLiteral("*"));
        // Column 2 of a list row holds the record number used by oku.
        const qint64 no = liste()->currentItem()->text(2).toLongLong();
        const Biyografi b = *oku(no);
        QCOMPARE(b.ŞairYaşam, QStringLiteral("İstanbul'da doğdu.\nÖğretmendi."));
        QCOMPARE(b.ŞairDoğum, QStringLiteral("1896"));
        // Clicking the row shows the poet again from the database, and the stored "*" comes back
        // as an empty box.
        satıraTıkla(0);
        QCOMPARE(kutu(QStringLiteral("txtHŞiir4"))->text(), QString());
    }

    void savingAnExistingNameAsksAndOverwritesTheRowFoundByName_data() {
        QTest::addColumn<int>("cevapNo");
        QTest::newRow("No changes nothing") << int(ui::Answer::No);
        QTest::newRow("Yes overwrites") << int(ui::Answer::Yes);
    }
    void savingAnExistingNameAsksAndOverwritesTheRowFoundByName() {
        QFETCH(int, cevapNo);
        const qint64 ali = ekle(QStringLiteral("Ali Veli"), QStringLiteral("eski hayat"));
        const qint64 aliVelioğlu = ekle(QStringLiteral("Ali Velioğlu"), QStringLiteral("başka"));
        aç();
        // Another poet is selected, so the row to overwrite is chosen by the typed name and not by
        // the selection.
        satıraTıkla(1);   // another poet selected
        QCOMPARE(seçili(), QStringLiteral("Ali Velioğlu"));
        // The typed name differs from "Ali Veli" in case and spacing yet still counts as the same
        // poet. With Yes, the stored name becomes this text exactly, spaces included.
        kutu(QStringLiteral("txtHŞiir0"))->setText(QStringLiteral("  ALİ   veli "));
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(QStringLiteral("yeni hayat"));
        cevap = ui::Answer(cevapNo);
        tıkla(QStringLiteral("resHKaydet"));
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].title, QStringLiteral("Uyarı!"));
        QCOMPARE(gösterilen[0].buttons, ui::Buttons::YesNo);
        // The question starts with 20 spaces, followed by the typed name unchanged.
        QCOMPARE(gösterilen[0].text, QString(20, QLatin1Char(' ')) + QStringLiteral("  ALİ   veli \nadlı şairin hayatı ile ilgili bilgi algılandı. \nÖnceki bilgilerin üzerine kaydetmek ister misiniz?"));
        // The count stays 2 with either answer: an overwrite never inserts a new row, and the
        // other poet's record is left as it was.
        QCOMPARE(satırSayısı(), 2);
        QCOMPARE(oku(aliVelioğlu)->ŞairYaşam, QStringLiteral("başka"));
        if (cevap == ui::Answer::No) {
            QCOMPARE(oku(ali)->ŞairYaşam, QStringLiteral("eski hayat"));
            QCOMPARE(oku(ali)->ŞairAd, QStringLiteral("Ali Veli"));
        } else {
            QCOMPARE(oku(ali)->ŞairYaşam, QStringLiteral("yeni hayat"));
            QCOMPARE(oku(ali)->ŞairAd, QStringLiteral("  ALİ   veli "));
            // After the overwrite, the list's current row is the record of Ali Veli.
            QCOMPARE(liste()->currentItem()->text(2).toLongLong(), ali);
        }
    }

    void refusals_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yaşam");
        QTest::addColumn<bool>("söyleşiSayfası");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no name") << "" << "hayat" << false << "Şairin Adını Yazmadınız!";
        // A name made only of spaces is refused like an empty one.
        QTest::newRow("blank name") << "   " << "hayat" << false << "Şairin Adını Yazmadınız!";
        QTest::newRow("no life") << "Ece Ayhan" << "" << false << "Şairin Yaşamını Yazmadınız!";
        QTest::newRow("no life, interview page shown") << "Ece Ayhan" << "" << true << "Şairin Yaşamını Yazmadınız!";
    }
    void refusals() {
        QFETCH(QString, ad);
        QFETCH(QString, yaşam);
        QFETCH(bool, söyleşiSayfası);
        QFETCH(QString, mesaj);
        aç();
        kutu(QStringLiteral("txtHŞiir0"))->setText(ad);
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(yaşam);
        // The interview page always has text, so only the name and the life decide the refusal.
        // The last row turns to that page before saving, and the life message is still given.
        sayfa(QStringLiteral("txtHŞiir6"))->setPlainText(QStringLiteral("söyleşi"));
        if (söyleşiSayfası) w->SayfaDeğiştir();
        tıkla(QStringLiteral("resHKaydet"));
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].text, mesaj);
        QCOMPARE(gösterilen[0].title, QStringLiteral("Velnora"));
        // A refusal writes nothing.
        QCOMPARE(satırSayısı(), 0);
        // The refusal comes before the "*" placeholders are put into empty fields, as
        // savingANewPoet shows happening on a successful save.
        QCOMPARE(kutu(QStringLiteral("txtHŞiir3"))->text(), QString());   // no placeholders put in
    }

    void aFailedWriteSaysSoAndKeepsWhatWasTyped() {
        aç();
        // The table is dropped through the window's own connection, so the save fails. An error
        // box titled "Hata" is shown, and the typed name and life stay in place.
        w->veriTabanı().bağlantı().exec(QStringLiteral("DROP TABLE tblŞair"));
        kutu(QStringLiteral("txtHŞiir0"))->setText(QStringLiteral("Sezai Karakoç"));
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(QStringLiteral("Ergani'de doğdu."));
        tıkla(QStringLiteral("resHKaydet"));
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].title, QStringLiteral("Hata"));
        QCOMPARE(kutu(QStringLiteral("txtHŞiir0"))->text(), QStringLiteral("Sezai Karakoç"));
        QCOMPARE(sayfa(QStringLiteral("txtHŞiir2"))->toPlainText(), QStringLiteral("Ergani'de doğdu."));
    }

    void deletingAsksAndKeepsThePortrait_data() {
        QTest::addColumn<int>("cevapNo");
        QTest::newRow("No") << int(ui::Answer::No);
        QTest::newRow("Yes") << int(ui::Answer::Yes);
    }
    void deletingAsksAndKeepsThePortrait() {
        QFETCH(int, cevapNo);
        ekle(QStringLiteral("Attilâ İlhan"), QStringLiteral("a"));
        ekle(QStringLiteral("Behçet Necatigil"), QStringLiteral("b"));
        const qint64 behçet = numarası(QStringLiteral("Behçet Necatigil"));
        QVERIFY(biography::portreYaz(behçet, resim(Qt::gray)));
        // Only the first word is given, yet the row of "Behçet Necatigil" is selected.
        aç(QStringLiteral("Behçet"));
        QCOMPARE(seçili(), QStringLiteral("Behçet Necatigil"));
        cevap = ui::Answer(cevapNo);
        // "prHaBaglan(0)", captioned "Sil", asks first and deletes only on Yes.
        madde(QStringLiteral("prHaBaglan(0)"))->trigger();
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].title, QStringLiteral("Uyarı"));
        // The question starts with 20 spaces, then the name, a line break and the warning.
        QCOMPARE(gösterilen[0].text, QString(20, QLatin1Char(' ')) +
                                         QStringLiteral("Behçet Necatigil\n adlı şairin hayatı ile ilgili bilgiler silinecek!......."));
        const bool silindi = cevap == ui::Answer::Yes;
        QCOMPARE(satırSayısı(), silindi ? 1 : 2);
        QCOMPARE(adlar().size(), silindi ? 1 : 2);
        // The portrait file is kept whether the record is deleted or not.
        QVERIFY(biography::portreVar(behçet));
        if (silindi) {
            // After a delete, the remaining poet is selected and shown.
            QCOMPARE(seçili(), QStringLiteral("Attilâ İlhan"));
            QCOMPARE(kutu(QStringLiteral("txtHŞiir0"))->text(), QStringLiteral("Attilâ İlhan"));
        }
    }

    void newRecordEmptiesTheFields() {
        const qint64 turgut = ekle(QStringLiteral("Turgut Uyar"), QStringLiteral("hayat"), QStringLiteral("kitap"));
        QVERIFY(biography::portreYaz(turgut, resim(Qt::gray)));
        aç(QStringLiteral("Turgut Uyar"));
        QVERIFY(!w->portre().isNull());
        // A new record empties all six fields and the picture on screen, but the stored record and
        // its portrait file stay.
        madde(QStringLiteral("prHaBaglan(1)"))->trigger();
        for (const char* k : {"txtHŞiir0", "txtHŞiir3", "txtHŞiir4"}) QCOMPARE(kutu(QString::fromUtf8(k))->text(), QString());
        for (const char* k : {"txtHŞiir1", "txtHŞiir2", "txtHŞiir6"}) QCOMPARE(sayfa(QString::fromUtf8(k))->toPlainText(), QString());
        QVERIFY(w->portre().isNull());
        QCOMPARE(adlar().size(), 1);
        QVERIFY(biography::portreVar(turgut));
    }

    void pasteNeedsANameAndKeepsAnExistingFile() {
        const qint64 can = ekle(QStringLiteral("Can Yücel"), QStringLiteral("hayat"));
        aç();
        QGuiApplication::clipboard()->setImage(resim(Qt::blue));
        // Pasting with an empty name is refused with a warning. Nothing is shown and no file is
        // written.
        madde(QStringLiteral("prHRYapıştır"))->trigger();
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].text, QStringLiteral("Şairin İsmini Yazdıktan Sonra Yapıştırın."));
        QCOMPARE(gösterilen[0].title, QStringLiteral("Uyarı!"));
        QVERIFY(w->portre().isNull());
        QCOMPARE(QDir(shell::yollar().şairResim).entryList(QDir::Files).size(), 0);

        kutu(QStringLiteral("txtHŞiir0"))->setText(QStringLiteral("Can Yücel"));
        // With the name of a stored poet, the paste writes the portrait file at once and takes the
        // picture off the clipboard.
        madde(QStringLiteral("prHRYapıştır"))->trigger();
        QVERIFY(!w->portre().isNull());
        QVERIFY(biography::portreVar(can));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());   // taken off the clipboard

        // A second paste shows the picture but leaves the file for the next save.
        QGuiApplication::clipboard()->setImage(resim(Qt::yellow));
        madde(QStringLiteral("prHRYapıştır"))->trigger();
        QCOMPARE(w->portre().pixelColor(2, 2), QColor(Qt::yellow));
        // The file still holds the first, blue picture after the second paste.
        QVERIFY(qBlue(biography::portreOku(can).pixel(2, 2)) > 200);
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(QStringLiteral("hayat"));
        tıkla(QStringLiteral("resHKaydet"));
        const QImage kaydedilen = biography::portreOku(can);
        // Yellow has full red and no blue, so these limits tell it apart from the earlier blue
        // file. The check uses limits rather than exact colours.
        QVERIFY(qRed(kaydedilen.pixel(2, 2)) > 200 && qBlue(kaydedilen.pixel(2, 2)) < 60);
    }

    // A poet not stored yet has no portrait file: the pasted picture waits for the save.
    void aPictureForANewPoetIsWrittenByTheSave() {
        aç();
        kutu(QStringLiteral("txtHŞiir0"))->setText(QStringLiteral("Ece Ayhan"));
        QGuiApplication::clipboard()->setImage(resim(Qt::blue));
        madde(QStringLiteral("prHRYapıştır"))->trigger();
        QVERIFY(!w->portre().isNull());
        // No file is written yet, because the poet has no record number before the save.
        QCOMPARE(QDir(shell::yollar().şairResim).entryList(QDir::Files).size(), 0);
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(QStringLiteral("hayat"));
        tıkla(QStringLiteral("resHKaydet"));
        // After the save, the file for the new record's number holds the blue picture.
        QVERIFY(qBlue(biography::portreOku(numarası(QStringLiteral("Ece Ayhan"))).pixel(2, 2)) > 200);
    }

    void copyClearAndDeleteThePortrait() {
        const qint64 cemal = ekle(QStringLiteral("Cemal Süreya"), QStringLiteral("h"));
        QVERIFY(biography::portreYaz(cemal, resim(Qt::green)));
        aç(QStringLiteral("Cemal Süreya"));
        // Copy puts the 30×40 portrait on the clipboard. Temizle clears only the screen, and
        // clicking the row loads the picture from the file again. Sil removes the file, and none
        // of these ask a question.
        madde(QStringLiteral("prHRKopyala"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(30, 40));
        madde(QStringLiteral("prHRTemizle"))->trigger();
        QVERIFY(w->portre().isNull());
        QVERIFY(biography::portreVar(cemal));
        satıraTıkla(0);
        QVERIFY(!w->portre().isNull());
        madde(QStringLiteral("prHRSil"))->trigger();
        QVERIFY(w->portre().isNull());
        QVERIFY(!biography::portreVar(cemal));
        QVERIFY(gösterilen.isEmpty());
    }

    void aDroppedPictureFileIsTakenLikeAPaste() {
        const QString bmp = home.filePath(QStringLiteral("portre.bmp"));
        QVERIFY(resim(Qt::magenta).save(bmp, "BMP"));
        const qint64 gülten = ekle(QStringLiteral("Gülten Akın"), QStringLiteral("h"));
        aç();
        kutu(QStringLiteral("txtHŞiir0"))->setText(QStringLiteral("Gülten Akın"));
        auto* veri = new QMimeData;
        veri->setUrls({QUrl::fromLocalFile(bmp)});
        QWidget* çerçeve = denetim(QStringLiteral("resŞaResim1"));
        // The drag must be accepted on entering the portrait frame; only then is the drop sent
        // with the same data.
        QDragEnterEvent giriş(QPoint(5, 5), Qt::CopyAction, veri, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(çerçeve, &giriş);
        QVERIFY(giriş.isAccepted());
        QDropEvent bırak(QPointF(5, 5), Qt::CopyAction, veri, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(çerçeve, &bırak);
        // The dropped file is handled like a paste: with a stored poet's name typed in, the
        // picture is shown and written.
        QCOMPARE(w->portre().pixelColor(3, 3), QColor(Qt::magenta));
        QVERIFY(biography::portreVar(gülten));
        // The events built on the stack do not delete the mime data, so it is freed here, after
        // both events.
        delete veri;
    }

    // Another program changes the record on screen before the save: the save
    // refuses to overwrite it and offers the stored version instead.
    void aSaveNeverOverwritesAChangeMadeByAnotherProgram_data() {
        QTest::addColumn<int>("değişiklik");
        QTest::addColumn<bool>("yeniden");
        QTest::newRow("changed, reload") << int(Doğum) << true;
        QTest::newRow("changed, keep what was typed") << int(Doğum) << false;
        QTest::newRow("renamed") << int(Ad) << true;
        QTest::newRow("deleted") << int(Silme) << true;
    }
    void aSaveNeverOverwritesAChangeMadeByAnotherProgram() {
        QFETCH(int, değişiklik);
        QFETCH(bool, yeniden);
        const qint64 no = ekle(QStringLiteral("Fuzuli"), QStringLiteral("eski hayat"));
        aç(QStringLiteral("Fuzuli"));
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(QStringLiteral("pencerede yazılan"));
        std::optional<Biyografi> başkası;
        {
            biography::ŞairVeriTabanı vt;
            vt.ŞairVeriTabanıAç();
            başkası = vt.oku(no);
            // A second connection changes the birth, changes the name, or deletes the record,
            // while the window still shows the old version.
            if (değişiklik == Doğum) başkası->ŞairDoğum = QStringLiteral("1480");
            if (değişiklik == Ad) başkası->ŞairAd = QStringLiteral("Fuzûlî");
            QVERIFY(değişiklik == Silme ? vt.sil(no) : vt.üzerineYaz(no, *başkası));
            if (değişiklik == Silme) başkası.reset();
        }
        // A change keeps the name: the save first asks whether to overwrite it.
        cevaplar = {ui::Answer::Yes, yeniden ? ui::Answer::Yes : ui::Answer::No};
        // After a rename or a delete, no stored poet is called "Fuzuli", so no overwrite-by-name
        // question comes. Only the conflict question is left; for example, renamed with a reload
        // leaves {Yes}.
        if (değişiklik != Doğum) cevaplar.removeFirst();
        tıkla(QStringLiteral("resHKaydet"));
        QVERIFY(!gösterilen.isEmpty());
        // The last message is always the conflict question, with Yes and No buttons.
        QCOMPARE(gösterilen.last().title, QStringLiteral("Uyarı!"));
        QCOMPARE(gösterilen.last().buttons, ui::Buttons::YesNo);
        QVERIFY2(gösterilen.last().text.contains(QStringLiteral("başka bir program tarafından değiştirilmiş")),
                 qPrintable(gösterilen.last().text));
        // The database holds exactly what the other connection left: one changed row, or no row
        // after a delete.
        QCOMPARE(satırSayısı(), başkası ? 1 : 0);
        QCOMPARE(oku(no), başkası);
        // A reload only shows something when the record still exists. After a delete, the typed
        // text stays even with Yes.
        const bool gösterildi = yeniden && başkası;
        QCOMPARE(sayfa(QStringLiteral("txtHŞiir2"))->toPlainText(),
                 gösterildi ? QStringLiteral("eski hayat") : QStringLiteral("pencerede yazılan"));
        if (gösterildi) QCOMPARE(kutu(QStringLiteral("txtHŞiir0"))->text(), başkası->ŞairAd);
        // The birth box shows "1480" only when the record with the changed birth was reloaded.
        QCOMPARE(kutu(QStringLiteral("txtHŞiir3"))->text() == QStringLiteral("1480"), gösterildi && değişiklik == Doğum);
        if (!yeniden) return;

        // What was reloaded saves as usual; a deleted record is added again only now, on a second save.
        gösterilen.clear();
        // With cevaplar cleared, every question gets cevap, which init set to Yes. In each row
        // exactly one message is shown and one record remains.
        cevaplar.clear();
        sayfa(QStringLiteral("txtHŞiir2"))->setPlainText(QStringLiteral("yeni hayat"));
        tıkla(QStringLiteral("resHKaydet"));
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(satırSayısı(), 1);
        // The record is looked up by the name now in the box, which for the renamed row is
        // "Fuzûlî".
        const qint64 kaydedilen = numarası(kutu(QStringLiteral("txtHŞiir0"))->text());
        QCOMPARE(oku(kaydedilen)->ŞairYaşam, QStringLiteral("yeni hayat"));
        if (değişiklik == Doğum) QCOMPARE(oku(kaydedilen)->ŞairDoğum, QStringLiteral("1480"));
    }

    // An import that names the poet in another spelling leaves the record,
    // and so the portrait the window shows, as they were.
    void thePortraitIsStillShownAfterAnImport() {
        const qint64 no = ekle(QStringLiteral("Fuzuli"), QStringLiteral("eski hayat"), QStringLiteral("Leylâ vü Mecnûn"));
        QVERIFY(biography::portreYaz(no, resim(Qt::darkGreen)));
        {
            biography::ŞairVeriTabanı vt;
            vt.ŞairVeriTabanıAç();
            QBuffer csv;
            // A CSV with a header and one row that spells the name in upper case.
            csv.setData("name,life\r\nFUZULİ,yeni hayat\r\n");
            csv.open(QIODevice::ReadOnly);
            QVERIFY(biography::biyografileriAktar(vt, csv, home.path()).başarılı());
        }
        aç(QStringLiteral("Fuzuli"));
        // The list still has one row: the import matched "Fuzuli" and changed its life, while the
        // books and the portrait kept with the record stay.
        QCOMPARE(adlar(), QStringList{QStringLiteral("Fuzuli")});
        QCOMPARE(sayfa(QStringLiteral("txtHŞiir2"))->toPlainText(), QStringLiteral("yeni hayat"));
        QCOMPARE(sayfa(QStringLiteral("txtHŞiir1"))->toPlainText(), QStringLiteral("Leylâ vü Mecnûn"));
        QCOMPARE(w->portre().size(), QSize(30, 40));
    }

    void aDamagedDatabaseIsSaidSoAndKept() {
        QFile f(shell::şairVeriTabanıYolu());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A few bytes that are not a database stand in the place of the file.
        f.write("bozuk");
        f.close();
        // The window is built without a host. Opening fails, and filling the list then shows one
        // "Hata" message and leaves the list empty; the damaged file is not rewritten.
        w = new frmHay;
        QVERIFY(!w->ŞairVeriTabanıAç());
        w->ŞairListesiDoldur();
        QCOMPARE(gösterilen.size(), 1);
        QCOMPARE(gösterilen[0].title, QStringLiteral("Hata"));
        QCOMPARE(liste()->topLevelItemCount(), 0);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("bozuk"));
    }

    void mouseOverGivesFocusAndFramesThePortrait() {
        ekle(QStringLiteral("Edip Cansever"), QStringLiteral("h"));
        aç();
        QWidget* çerçeve = denetim(QStringLiteral("resŞaResim1"));
        // Hovering the portrait frame gives it a box border, and moving onto "resHayatı" removes
        // it. Hovering the list takes focus from the name box. The checks poll, because the
        // changes come through events.
        QTest::mouseMove(çerçeve, QPoint(5, 5));
        QTRY_COMPARE(static_cast<QFrame*>(çerçeve)->frameShape(), QFrame::Box);
        QTest::mouseMove(denetim(QStringLiteral("resHayatı")), QPoint(220, 200));
        QTRY_COMPARE(static_cast<QFrame*>(çerçeve)->frameShape(), QFrame::NoFrame);
        kutu(QStringLiteral("txtHŞiir0"))->setFocus();
        QTest::mouseMove(liste()->viewport(), QPoint(20, 5));
        QTRY_VERIFY(liste()->hasFocus());
    }

    void closingHandsBackToTheHost_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("Kapat") << false;
    }
    void closingHandsBackToTheHost() {
        QFETCH(bool, esc);
        aç();
        // Esc on the list and the "Kapat" button both delete the window and call the host's
        // callback exactly once.
        if (esc) QTest::keyClick(liste(), Qt::Key_Escape);
        else tıkla(QStringLiteral("resHKapat"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(kapanış, 1);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(TestBiographyWindow)
#include "tst_biographywindow.moc"
