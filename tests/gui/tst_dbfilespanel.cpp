// SPDX-License-Identifier: GPL-3.0-or-later
// The database files panel resPencereYedek on a stand-in host window
// (offscreen), driven by control name: what it lists, what it asks, what it
// writes, and what it asks of its host.

#include "biography/BiographyDatabase.h"
#include "common/TestHome.h"
#include "db/Database.h"
#include "dbfiles/ui/FilesPanel.h"
#include "library/PoemDatabase.h"
#include "library/PoemSearchIndex.h"
#include "writing/VerseDatabase.h"
#include "widgets/Button.h"
#include "widgets/Effects.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace velnora;

namespace {

// Both helpers join a name onto the data or backup folder path with plain concatenation, so the
// result lands inside the folder only if that folder string ends with a separator; the listing
// check in opensOnlyWhenNoOtherSidePanelIsOpen relies on this matching the panel's own path
// column.
QString veri(const QString& ad) { return shell::yollar().veri + ad; }
QString yedek(const QString& ad) { return shell::yollar().yedek + ad; }

// The three files as the program makes them: the poem library through its
// own opening (with its search index), one poem "gül" per poet.
void veriTabanları(const QStringList& şairler) {
    // ŞiirVeriTabanıAç must report Oluşturuldu, so the file must not exist yet; init builds a
    // fresh TestHome before each test, which keeps that true.
    library::ŞiirVeriTabanı vt(veri(QStringLiteral("ŞiirŞiir.mdb")));
    QCOMPARE(vt.ŞiirVeriTabanıAç(), library::ŞiirVeriTabanı::AçmaSonucu::Oluşturuldu);
    for (const QString& ş : şairler) {
        library::Şiir şiir;
        şiir.ŞairinAdı = ş;
        şiir.ŞiirinAdı = QStringLiteral("a");
        şiir.Şiir1 = QStringLiteral("gül");
        // ekle returns a positive id on success. Every poet gets one poem whose first text is
        // "gül", which lets compactAndReorderReportAndRefill expect both poets from the word
        // index.
        QVERIFY(vt.ekle(şiir) > 0);
    }
    // The biography and writing files are made empty from their own schemas; only their presence
    // in the list matters here.
    QVERIFY(biography::ŞairVeriTabanı(veri(QStringLiteral("ŞairŞiir.mdb"))).ŞairVeriTabanıOluştur());
    QVERIFY(db::Database::createFile(veri(QStringLiteral("YazYaz.mdb")), QString::fromUtf8(writing::kYazTablosuDdl)));
}

// The panel's clock is replaced by this fixed moment so that dated backup names can be predicted:
// hour 14 and minute 7 appear in a name as "-14-7", with no zero padding.
const QDateTime kZaman(QDate(2009, 3, 5), QTime(14, 7));

}  // namespace

// init gives each test a fresh home, the three database files and a host window. The panel reaches
// its host only through the DosyaPaneliOrtamı callbacks, which append to çağrılar_ in call order.
// Message boxes never show: the hook installed once in initTestCase records them and answers from
// cevaplar_.
class TestDbFilesPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> ev_;
    // pencere_ owns the panel through Qt parenting, so panel_ does not own it and points at a
    // deleted object after cleanup.
    std::unique_ptr<QWidget> pencere_;
    dbfiles::ui::DosyaPaneli* panel_ = nullptr;
    QStringList çağrılar_;            // host callbacks, in order
    QList<ui::Shown> mesajlar_;
    // Only Yes/No boxes take answers from this queue, front first; other boxes get Ok and leave it
    // untouched.
    QList<ui::Answer> cevaplar_;      // answers to the next questions (default Yes)
    // The value the panel reads through başkaYanPanelAçık; opensOnlyWhenNoOtherSidePanelIsOpen
    // flips it to test the refusal.
    bool başkaPanel_ = false;

    template <typename T = QWidget>
    T* denetim(const char* ad) {
        // Controls are found by objectName among all descendants of the window. A missing name
        // aborts the whole run with qFatal rather than handing a null pointer to the caller.
        T* d = pencere_->findChild<T*>(QString::fromUtf8(ad));
        if (!d) qFatal("no control %s", ad);
        return d;
    }
    QTreeWidget* liste(const char* ad) { return denetim<QTreeWidget>(ad); }
    // The names are sorted so comparisons do not depend on listing order. QString sorting compares
    // code units, so "YazYaz.mdb" comes before the names starting with "Ş", which lies outside
    // ASCII.
    QStringList adlar(const char* ad) {
        QStringList l;
        for (int i = 0; i < liste(ad)->topLevelItemCount(); ++i) l << liste(ad)->topLevelItem(i)->text(0);
        l.sort();
        return l;
    }
    // Exactly one exact match in column 0 is required. Making it the current item is what drives
    // the panel's selection handling, as the tooltip and name-field checks show.
    void seç(const char* ad, const QString& dosya) {
        const auto bulunan = liste(ad)->findItems(dosya, Qt::MatchExactly);
        QVERIFY2(bulunan.size() == 1, qPrintable(dosya));
        liste(ad)->setCurrentItem(bulunan.first());
    }
    // Triggering the action runs its handler without opening the menu.
    void menü(const char* girdi) { denetim<QAction>(girdi)->trigger(); }
    QStringList metinler() const {
        QStringList l;
        // Joining title and text as "title|text" lets one list comparison check both the kind of
        // box and its wording.
        for (const ui::Shown& m : mesajlar_) l << m.title + QLatin1Char('|') + m.text;
        return l;
    }

private slots:
    // This runs once for the whole class, so the hook's captured this and its members serve every
    // test.
    void initTestCase() {
        widgets::setEffectsEnabled(false);
        ui::setMessageHook([this](const ui::Shown& m) {
            mesajlar_ << m;
            // The hook answers every box that is not Yes/No with Ok. A Yes/No box takes the next
            // queued answer, or Yes when the queue is empty.
            if (m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
            return cevaplar_.isEmpty() ? ui::Answer::Yes : cevaplar_.takeFirst();
        });
    }
    // The order matters: TestHome comes first so that shell paths point into it, then the data
    // folders, then the files. X.MDB is an empty extra file that the panel's list must leave out.
    void init() {
        ev_ = std::make_unique<test::TestHome>();
        QVERIFY(shell::VeriKlasörleriniHazırla());
        veriTabanları({QStringLiteral("Zeki"), QStringLiteral("Ahmet")});
        QFile x(veri(QStringLiteral("X.MDB")));
        QVERIFY(x.open(QIODevice::WriteOnly));
        x.close();
        // Recorders are reset before the panel is built, so anything the panel does from here on
        // is seen from a clean state.
        çağrılar_.clear();
        mesajlar_.clear();
        cevaplar_.clear();
        başkaPanel_ = false;

        pencere_ = std::make_unique<QWidget>();
        // The window is sized so that the panel's placement can be compared exactly; the panel is
        // expected at (11, 34, 226, 500).
        pencere_->setObjectName(QStringLiteral("frmŞiir"));
        pencere_->resize(800, 571);
        dbfiles::ui::DosyaPaneliOrtamı o;
        o.başkaYanPanelAçık = [this] { return başkaPanel_; };
        o.açıldı = [this] { çağrılar_ << QStringLiteral("açıldı"); };
        o.bağlantılarıKapat = [this] { çağrılar_ << QStringLiteral("kapat"); };
        o.şiirVeriTabanınıAç = [this] { çağrılar_ << QStringLiteral("şiirAç"); };
        o.kapandı = [this] { çağrılar_ << QStringLiteral("kapandı"); };
        o.özellikleriGöster = [this](const QString& y) { çağrılar_ << QStringLiteral("özellik ") + y; };
        o.çalıştır = [this](const QString& y) { çağrılar_ << QStringLiteral("çalıştır ") + y; };
        o.saat = [] { return kZaman; };
        // The callbacks are moved into the panel; the lambdas capture this, so they stay valid
        // only while the fixture lives.
        panel_ = new dbfiles::ui::DosyaPaneli(pencere_.get(), std::move(o));
        pencere_->show();
        // Waiting for exposure makes the later isVisible checks reflect a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
    }
    // The window and panel go first, then the home folder, so nothing is left holding files in a
    // folder that is being removed.
    void cleanup() {
        pencere_.reset();
        ev_.reset();
    }

    // While another side panel is open, opening fails without any host callback. Once it is free,
    // opening reports açıldı and then asks the host to close its connections.
    void opensOnlyWhenNoOtherSidePanelIsOpen() {
        başkaPanel_ = true;
        QVERIFY(!panel_->DosyaPaneliniAç());
        QVERIFY(!panel_->isVisible());
        QVERIFY(!panel_->DosyaPaneliAçık());
        QVERIFY(çağrılar_.isEmpty());

        başkaPanel_ = false;
        QVERIFY(panel_->DosyaPaneliniAç());
        QVERIFY(denetim("resPencereYedek")->isVisible());
        QCOMPARE(denetim("resPencereYedek")->geometry(), QRect(11, 34, 226, 500));
        QCOMPARE(çağrılar_, (QStringList{"açıldı", "kapat"}));
        QCOMPARE(adlar("ListView4"), (QStringList{"YazYaz.mdb", "ŞairŞiir.mdb", "ŞiirŞiir.mdb"}));
        QVERIFY(adlar("ListView5").isEmpty());
        // Column 1 holds the full path, which is the data folder plus the name shown in column 0.
        QCOMPARE(liste("ListView4")->topLevelItem(0)->text(1), veri(liste("ListView4")->topLevelItem(0)->text(0)));

        // Captions and entries.
        QVERIFY(denetim<QCheckBox>("ChkYeniisim1")->isChecked());
        // The trailing space in the second caption is part of the expected text.
        QCOMPARE(denetim<QCheckBox>("ChkYeniisim1")->text(), QStringLiteral("Dosyanın Yeni İsmi: Dosya Adı ve Tarih"));
        QCOMPARE(denetim<QCheckBox>("ChkYeniisim2")->text(), QStringLiteral("Dosyanın Yeni İsmi: Dosya Adı ve Yazı "));
        QCOMPARE(denetim<QLabel>("txtAdYazılbl")->text(), QStringLiteral("Yazı"));
        QVERIFY(!denetim("txtYeniisim")->isVisible());
        QVERIFY(!denetim("cmdYTamam")->isVisible());
        QStringList girdiler;
        // The entries of both menus are read in order as objectName=text pairs, which checks
        // wording and order together.
        for (const char* m : {"mnuAç1", "mnuAç2"})
            for (QAction* a : denetim<QMenu>(m)->actions()) girdiler << a->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(girdiler, (QStringList{"mnuAç01=Dosyayı Çalıştır", "mnuAç03=Özellikler", "mnuYedekid=Dosyanın İsmini Değiştir",
                                        "mnuYedekAl=Kopyala --v", "mnuOnarDB=.mdb / Onar --v",
                                        "mnuSırayaKoy=Sıraya Koy (Onar 2)", "mnuADosyaSil=Dosyayı Sil",
                                        "mnuAç02=Dosyayı Çalıştır", "mnuAç04=Özellikler", "mnuYedekAc=Kopyala --^",
                                        "mnuYDosyaSil=Dosyayı Sil"}));

        // "Kapat": the poem database is reopened, then the host is told.
        QTest::mouseClick(denetim("cmdYKapat_p"), Qt::LeftButton);
        // Closing reopens the poem database before announcing kapandı, so the host sees şiirAç
        // ahead of kapandı.
        QVERIFY(!panel_->isVisible());
        QVERIFY(!panel_->DosyaPaneliAçık());
        QCOMPARE(çağrılar_, (QStringList{"açıldı", "kapat", "şiirAç", "kapandı"}));
    }

    // Checking one option clears the other, but unchecking the checked one is allowed, so
    // "neither" is a valid state.
    void nameOptionsAreExclusive() {
        auto* k1 = denetim<QCheckBox>("ChkYeniisim1");
        auto* k2 = denetim<QCheckBox>("ChkYeniisim2");
        k2->setChecked(true);
        QVERIFY(!k1->isChecked());
        k1->setChecked(true);
        QVERIFY(!k2->isChecked());
        k1->setChecked(false);
        QVERIFY(!k1->isChecked() && !k2->isChecked());
    }

    // Selecting a row puts its size and modification date in the list's tooltip, and puts the name
    // without its extension in txtYeniisim.
    void selectingARowShowsItsSizeAndDate() {
        panel_->DosyaPaneliniAç();
        seç("ListView4", QStringLiteral("YazYaz.mdb"));
        QVERIFY2(liste("ListView4")->toolTip().startsWith(QStringLiteral("YazYaz >>>  Dosya Büyüklüğü: ")),
                 qPrintable(liste("ListView4")->toolTip()));
        QVERIFY(liste("ListView4")->toolTip().contains(QStringLiteral(" Kb  /  Değiştirme Tarihi: ")));
        QCOMPARE(denetim<QLineEdit>("txtYeniisim")->text(), QStringLiteral("YazYaz"));
    }

    // Each entry is checked once with no row selected. The reorder entry names the only three
    // files it accepts.
    void withoutASelectionEachEntrySaysSo_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("open") << "mnuAç01" << "Açmak için bir dosya seçmelisiniz.";
        QTest::newRow("properties 2") << "mnuAç04" << "Açmak için bir dosya seçmelisiniz.";
        QTest::newRow("rename") << "mnuYedekid" << "İsim değiştirmek için bir dosya seçmelisiniz.";
        QTest::newRow("backup") << "mnuYedekAl" << "Yedek almak için bir dosya seçmelisiniz.";
        QTest::newRow("restore") << "mnuYedekAc" << "Geri yüklemek için bir dosya seçmelisiniz.";
        QTest::newRow("compact") << "mnuOnarDB" << "Sıkıştırıp onarmak için bir dosya seçmelisiniz.";
        QTest::newRow("delete") << "mnuYDosyaSil" << "Silmek için bir dosya seçmelisiniz.";
        QTest::newRow("reorder")
            << "mnuSırayaKoy" << "Sıraya koymak için ŞairŞiir.mdb, ŞiirŞiir.mdb ya da YazYaz.mdb dosyasını seçmelisiniz.";
    }
    // Each test opens a fresh panel with no selection, so every entry must raise exactly one
    // "Uyarı" box and nothing else.
    void withoutASelectionEachEntrySaysSo() {
        QFETCH(QString, girdi);
        QFETCH(QString, mesaj);
        panel_->DosyaPaneliniAç();
        menü(girdi.toUtf8().constData());
        QCOMPARE(metinler(), QStringList{QStringLiteral("Uyarı|") + mesaj});
    }

    void openAndPropertiesGoToTheSelectedFile() {
        panel_->DosyaPaneliniAç();
        seç("ListView4", QStringLiteral("YazYaz.mdb"));
        menü("mnuAç01");
        menü("mnuAç03");
        // mid(2) skips the açıldı and kapat calls made by opening.
        QCOMPARE(çağrılar_.mid(2), (QStringList{QStringLiteral("çalıştır ") + veri(QStringLiteral("YazYaz.mdb")),
                                                 QStringLiteral("özellik ") + veri(QStringLiteral("YazYaz.mdb"))}));
    }

    // Message 0 is the library refusal, message 1 is the question answered No (the file stays),
    // and message 2 comes from the second delete, which finds the queue empty and so gets Yes.
    // That question shows the path with native separators.
    void deleteSparesTheLibrariesAndAsksForOthers() {
        panel_->DosyaPaneliniAç();
        // The library is refused, and the user told why.
        seç("ListView4", QStringLiteral("ŞiirŞiir.mdb"));
        menü("mnuADosyaSil");
        QCOMPARE(mesajlar_.size(), 1);
        QCOMPARE(mesajlar_[0].title, QStringLiteral("Uyarı"));
        QVERIFY2(mesajlar_[0].text.startsWith(QStringLiteral("ŞiirŞiir.mdb silinemez: ")), qPrintable(mesajlar_[0].text));
        QVERIFY(QFile::exists(veri(QStringLiteral("ŞiirŞiir.mdb"))));

        seç("ListView4", QStringLiteral("YazYaz.mdb"));
        cevaplar_ = {ui::Answer::No};
        menü("mnuADosyaSil");
        QVERIFY(QFile::exists(veri(QStringLiteral("YazYaz.mdb"))));
        menü("mnuADosyaSil");
        QCOMPARE(mesajlar_.size(), 3);
        QCOMPARE(mesajlar_[2].title, QStringLiteral("Dosya Sil"));
        QCOMPARE(mesajlar_[2].text, QStringLiteral("Devam ederseniz bu dosya silinecek! ") +
                                        QDir::toNativeSeparators(veri(QStringLiteral("YazYaz.mdb"))) + QStringLiteral("?"));
        QVERIFY(!QFile::exists(veri(QStringLiteral("YazYaz.mdb"))));
        QCOMPARE(adlar("ListView4"), (QStringList{"ŞairŞiir.mdb", "ŞiirŞiir.mdb"}));
    }

    // The backup name is the base name plus the fixed clock's stamp, so a second backup within the
    // same minute hits the same name and asks. ListView5 is cleared first so that an unchanged
    // empty list proves a No answer does not refill it.
    void datedBackupTwiceInAMinuteAsks() {
        panel_->DosyaPaneliniAç();
        seç("ListView4", QStringLiteral("ŞiirŞiir.mdb"));
        menü("mnuYedekAl");
        QVERIFY(mesajlar_.isEmpty());
        QCOMPARE(adlar("ListView5"), QStringList{QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb")});

        // No: nothing replaced and the list is not refilled.
        liste("ListView5")->clear();
        cevaplar_ = {ui::Answer::No};
        menü("mnuYedekAl");
        QCOMPARE(metinler(), QStringList{QStringLiteral("Uyarı!|Aynı isimde bir dosya var...\n...değiştirmek ister misiniz?")});
        QVERIFY(adlar("ListView5").isEmpty());
        // Yes: replaced.
        QFile::remove(yedek(QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb")));
        QFile boş(yedek(QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb")));
        QVERIFY(boş.open(QIODevice::WriteOnly));
        boş.close();
        menü("mnuYedekAl");
        QCOMPARE(mesajlar_.size(), 2);
        QCOMPARE(QFileInfo(yedek(QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb"))).size(),
                 QFileInfo(veri(QStringLiteral("ŞiirŞiir.mdb"))).size());
        QCOMPARE(adlar("ListView5"), QStringList{QStringLiteral("ŞiirŞiir-2009-03-05-14-7.mdb")});
    }

    // With the text option the backup name is base plus text: "ŞairŞiir" + "eski" gives
    // ŞairŞiireski.mdb. Restoring it puts eski.mdb in the data list.
    void textOptionBackupAndRestore() {
        panel_->DosyaPaneliniAç();
        denetim<QCheckBox>("ChkYeniisim2")->setChecked(true);
        QTest::keyClicks(denetim("txtAdYazı"), QStringLiteral("eski"));
        seç("ListView4", QStringLiteral("ŞairŞiir.mdb"));
        menü("mnuYedekAl");
        QCOMPARE(adlar("ListView5"), QStringList{QStringLiteral("ŞairŞiireski.mdb")});
        seç("ListView5", QStringLiteral("ŞairŞiireski.mdb"));
        QCOMPARE(denetim<QLineEdit>("txtYeniisim")->text(), QStringLiteral("ŞairŞiir"));   // only ListView4 sets it
        menü("mnuYedekAc");
        QVERIFY(adlar("ListView4").contains(QStringLiteral("eski.mdb")));
        QVERIFY(mesajlar_.isEmpty());

        // The text option without a text; then a text that is a path.
        denetim<QLineEdit>("txtAdYazı")->clear();
        menü("mnuYedekAc");
        QCOMPARE(metinler(), QStringList{QStringLiteral("Velnora|Dosyanın ismini yazın!")});
        denetim<QLineEdit>("txtAdYazı")->setText(QStringLiteral("../../dışarı"));
        menü("mnuYedekAc");
        seç("ListView4", QStringLiteral("ŞairŞiir.mdb"));
        menü("mnuYedekAl");
        QCOMPARE(mesajlar_.size(), 3);
        QCOMPARE(mesajlar_[1].title, QStringLiteral("Uyarı"));
        QVERIFY(mesajlar_[2].text.contains(QStringLiteral("\"/\"")));
        QCOMPARE(adlar("ListView5"), QStringList{QStringLiteral("ŞairŞiireski.mdb")});
        QVERIFY(!QFile::exists(ev_->filePath(QStringLiteral("dışarı.mdb"))));
    }

    // While a rename is open, mnuYedekid is relabelled "Kapat", the name field and confirm button
    // show, and the list is disabled.
    void rename() {
        panel_->DosyaPaneliniAç();
        seç("ListView4", QStringLiteral("YazYaz.mdb"));
        menü("mnuYedekid");
        QCOMPARE(denetim<QAction>("mnuYedekid")->text(), QStringLiteral("Kapat"));
        QVERIFY(denetim("txtYeniisim")->isVisible());
        QVERIFY(denetim("cmdYTamam")->isVisible());
        QVERIFY(!liste("ListView4")->isEnabled());
        QCOMPARE(denetim<QLineEdit>("txtYeniisim")->text(), QStringLiteral("YazYaz"));

        // Unchanged: said so, and the rename ends.
        QTest::mouseClick(denetim("cmdYTamam"), Qt::LeftButton);
        QCOMPARE(metinler(), QStringList{QStringLiteral("Uyarı|Dosya isimleri aynı! İşlem iptal edildi.")});
        QCOMPARE(denetim<QAction>("mnuYedekid")->text(), QStringLiteral("Dosyanın İsmini Değiştir"));
        QVERIFY(!denetim("txtYeniisim")->isVisible());
        QVERIFY(liste("ListView4")->isEnabled());

        // Empty, a path, an existing name: said so, the rename stays open.
        seç("ListView4", QStringLiteral("YazYaz.mdb"));   // the refill cleared the selection
        menü("mnuYedekid");
        // The four names are empty, a path, an existing name and "..". Each adds one message and
        // keeps the rename open, so messages 1 to 4 follow the loop order: index 1 is the empty
        // name and index 3 the existing ŞiirŞiir, titled "Hata".
        for (const char* ad : {"", "../YazYaz", "ŞiirŞiir", ".."}) {
            denetim<QLineEdit>("txtYeniisim")->setText(QString::fromUtf8(ad));
            QTest::mouseClick(denetim("cmdYTamam"), Qt::LeftButton);
            QVERIFY2(denetim("txtYeniisim")->isVisible(), ad);
        }
        QCOMPARE(mesajlar_.size(), 5);
        QCOMPARE(mesajlar_[1].text, QStringLiteral("İsim değiştirmek için bir isim yazmalısınız."));
        QCOMPARE(mesajlar_[3].title, QStringLiteral("Hata"));
        // After a refusal the field keeps the rejected text.
        QCOMPARE(denetim<QLineEdit>("txtYeniisim")->text(), QStringLiteral(".."));

        denetim<QLineEdit>("txtYeniisim")->setText(QStringLiteral("Dizeler"));
        // Return in the field confirms the rename just as cmdYTamam does; the renamed file then
        // shows as Dizeler.mdb.
        QTest::keyClick(denetim("txtYeniisim"), Qt::Key_Return);
        QCOMPARE(adlar("ListView4"), (QStringList{"Dizeler.mdb", "ŞairŞiir.mdb", "ŞiirŞiir.mdb"}));
        QVERIFY(!denetim("txtYeniisim")->isVisible());
    }

    // Compacting leaves an ONARILDI copy named with the clock stamp in the backup list and reports
    // one message. Reordering keeps a Yedek0001x copy in the data list, names it in its message,
    // and rewrites the library.
    void compactAndReorderReportAndRefill() {
        panel_->DosyaPaneliniAç();
        seç("ListView4", QStringLiteral("ŞiirŞiir.mdb"));
        menü("mnuOnarDB");
        QCOMPARE(adlar("ListView5"), QStringList{QStringLiteral("ŞiirŞiir-ONARILDI-2009-03-05-14-7.mdb")});
        QCOMPARE(mesajlar_.size(), 1);
        QVERIFY(mesajlar_[0].text.contains(QStringLiteral("sağlam")));

        seç("ListView4", QStringLiteral("ŞiirŞiir.mdb"));
        menü("mnuSırayaKoy");
        QCOMPARE(mesajlar_.size(), 2);
        QVERIFY2(mesajlar_[1].text.contains(QStringLiteral("Yedek0001xŞiirŞiir.mdb")), qPrintable(mesajlar_[1].text));
        QVERIFY(adlar("ListView4").contains(QStringLiteral("Yedek0001xŞiirŞiir.mdb")));
        db::Database vt;
        QVERIFY(vt.open(veri(QStringLiteral("ŞiirŞiir.mdb"))));
        // Zeki was inserted before Ahmet, yet after reordering the lowest ŞiirSayıNo belongs to
        // Ahmet, so the rows were renumbered in poet-name order.
        QCOMPARE(vt.scalar(QStringLiteral("SELECT ŞairinAdı FROM tblŞiir ORDER BY ŞiirSayıNo")), QStringLiteral("Ahmet"));
        // The reordered library's word search finds what it holds.
        QVERIFY(library::aramaDiziniGeçerli(vt));
        QCOMPARE(library::dizindenŞairler(vt, {{QStringLiteral("gül")}}), (QStringList{"Ahmet", "Zeki"}));
    }

    void openingRemovesLeftoversOfKilledWork() {
        // A process number no system gives out: whoever wrote these is gone.
        const QStringList artıklar{veri(QStringLiteral(".ŞiirŞiir.mdb.2147483647-0a1b2c3d.yeni")),
                                   yedek(QStringLiteral(".ŞiirŞiir-ONARILDI-2009-03-05-14-6.mdb.2147483647-0a1b2c3d.yeni")),
                                   yedek(QStringLiteral(".ŞiirŞiir-ONARILDI-2009-03-05-14-6.mdb.2147483647-0a1b2c3d.yeni-journal"))};
        // Each leftover gets 4096 bytes, so removal cannot depend on the files being empty; the
        // names cover a ".yeni" file and its "-journal" in both folders.
        for (const QString& yol : artıklar) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'y'));
        }
        panel_->DosyaPaneliniAç();
        for (const QString& yol : artıklar) QVERIFY2(!QFile::exists(yol), qPrintable(yol));
        QVERIFY(mesajlar_.isEmpty());
    }

    // Hovering over the text box leaves its frame on. Moving the pointer over a list's viewport
    // gives that list focus and drops the text box's frame; QTRY waits for the focus change.
    void pointerOverAListFocusesItAndFlattensTheTextBox() {
        panel_->DosyaPaneliniAç();
        pencere_->activateWindow();
        auto* yazı = denetim<QLineEdit>("txtAdYazı");
        QTest::mouseMove(yazı);
        QVERIFY(yazı->hasFrame());
        QTest::mouseMove(liste("ListView5")->viewport(), QPoint(20, 20));
        QTRY_VERIFY(liste("ListView5")->hasFocus());
        QVERIFY(!yazı->hasFrame());
    }

    // "Tümünü Yedekle" asks for a file name and writes the whole library there.
    void backUpEverythingWritesTheArchiveItWasGiven_data() {
        QTest::addColumn<QString>("ad");      // "@": the temporary folder; "": cancelled
        QTest::addColumn<QString>("mesaj");   // title|text; "": none
        // The three databases, X.MDB and the poem file's index stamp.
        QTest::newRow("written") << "@/Velnora.tar" << "Velnora|Kütüphane ve ayarlar arşive yazıldı: @/Velnora.tar (5 dosya).";
        QTest::newRow("cancelled") << "" << "";
        // Relative to the data folder the target is Yedek/a.tar; it must be refused, not written
        // inside.
        QTest::newRow("inside Veri")
            << "%/Yedek/a.tar" << "Hata|Arşiv, Veri klasörünün içine yazılamaz; başka bir klasör seçin.";
        QTest::newRow("a folder that is not there")
            << "@/yok/a.tar" << "Hata|@/yok/a.tar dosyası yazılamadı (klasör yok).";
    }
    // In both the path and the expected text, "@" becomes the temporary folder; in the path only,
    // "%" becomes the cleaned data folder path.
    void backUpEverythingWritesTheArchiveItWasGiven() {
        QFETCH(QString, ad);
        QFETCH(QString, mesaj);
        QTemporaryDir dışarı;
        const QString veriKlasörü = QDir::cleanPath(shell::yollar().veri);
        ad.replace(QLatin1Char('@'), dışarı.path()).replace(QLatin1Char('%'), veriKlasörü);
        mesaj.replace(QLatin1Char('@'), dışarı.path());
        panel_->DosyaPaneliniAç();
        QCOMPARE(denetim<widgets::clsButton>("cmdTümünüYedekle")->caption(), QStringLiteral("Tümünü Yedekle"));
        QStringList önerilenler;
        // Replacing arşivYoluSeç skips the file dialog. The returned path is used as given, and an
        // empty string means the user cancelled.
        panel_->arşivYoluSeç = [&](QWidget*, const QString& önerilen) {
            önerilenler << önerilen;
            return ad;
        };
        QTest::mouseClick(denetim("cmdTümünüYedekle"), Qt::LeftButton);
        // The suggested path is the home folder plus a name built from the fixed clock's day.
        QCOMPARE(önerilenler, QStringList{QDir::homePath() + QStringLiteral("/Velnora-arşiv-2009-03-05.tar")});
        QCOMPARE(metinler(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        // On success the archive must contain the three databases under Veri/ and the stamp file.
        // Otherwise nothing may appear in the temporary folder or inside Veri/Yedek.
        if (mesaj.startsWith(QLatin1String("Velnora|"))) {
            QFile f(ad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray arşiv = f.readAll();
            for (const char* üye : {"Veri/ŞiirŞiir.mdb", "Veri/ŞairŞiir.mdb", "Veri/YazYaz.mdb", "velnora-arsiv.txt"})
                QVERIFY2(arşiv.contains(üye), üye);
        } else {
            QCOMPARE(QDir(dışarı.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            QVERIFY(!QFileInfo::exists(veriKlasörü + QStringLiteral("/Yedek/a.tar")));
        }
    }
};

// QTEST_MAIN supplies main and the QApplication that the widgets need.
QTEST_MAIN(TestDbFilesPanel)
#include "tst_dbfilespanel.moc"
