#include "common/TestHome.h"
#include "texttools/ui/TextMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using velnora::texttools::ui::TextMenu;
namespace mnu = velnora::texttools::ui::mnu;

namespace {

// The controls of the main window that the text menu acts on, with the
// poem view's part played by `göster`: a poem as stored goes into the poem
// box, then the sticky views are applied.
struct Pencere {
    QWidget w;
    QPlainTextEdit* şiir = kutu("txtŞiirRTF2", 256);
    QPlainTextEdit* ped = kutu("txtŞiirRTF3", 256);
    QListWidget* ListView1 = liste("ListView1");
    QListWidget* ListView2 = liste("ListView2");
    QLabel* lblSatır = etiket("lblSatır", 11, 540);
    QLabel* lblŞaAdı = etiket("lblŞaAdı", 256, 16);
    QLabel* lblŞiAdı = etiket("lblŞiAdı", 256, 40);
    QLabel* picSil = etiket("picSil", 644, 16);
    QString kayıtlı;
    std::unique_ptr<TextMenu> menü;

    Pencere() {
        w.resize(800, 571);
        ped->hide();
        ListView1->hide();
        ölç();
        menü = std::make_unique<TextMenu>(&w, TextMenu::Kancalar{
            [this] { şiir->setPlainText(kayıtlı); menü->görünümleriUygula(); },
            [this] { ped->setVisible(!ped->isVisible()); menü->yazmaPediDeğişti(ped->isVisible()); },
            [this] { ölç(); },
            [] { return false; },
            [] { return false; }});
        w.show();
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
    }
    void göster(const QString& metin) {
        kayıtlı = metin;
        şiir->setPlainText(metin);
        menü->görünümleriUygula();
    }
    void ölç() {
        const bool dar = picSil->isVisibleTo(&w) || (menü && menü->sayım.picSonuc->isVisibleTo(&w));
        lblŞaAdı->resize(dar ? 317 : 435, 20);
        lblŞiAdı->resize(dar ? 347 : 505, 20);
    }
    QAction* öğe(int i) const { return w.findChild<QAction*>(QStringLiteral("mnuTextM(%1)").arg(i)); }
    void tıkla(int i) const { öğe(i)->trigger(); }
    bool işaretli(int i) const { return öğe(i)->isChecked(); }

private:
    QPlainTextEdit* kutu(const char* ad, int sol) {
        auto* k = new QPlainTextEdit(&w);
        k->setObjectName(QString::fromUtf8(ad));
        k->setLineWrapMode(QPlainTextEdit::NoWrap);
        k->setGeometry(sol, 72, 534, 487);
        return k;
    }
    QListWidget* liste(const char* ad) {
        auto* l = new QListWidget(&w);
        l->setObjectName(QString::fromUtf8(ad));
        l->setGeometry(11, 34, 226, 500);
        return l;
    }
    QLabel* etiket(const char* ad, int sol, int üst) {
        auto* l = new QLabel(&w);
        l->setObjectName(QString::fromUtf8(ad));
        l->move(sol, üst);
        return l;
    }
};

void seç(QPlainTextEdit* k, int başla, int son) {
    QTextCursor c = k->textCursor();
    c.setPosition(başla);
    c.setPosition(son, QTextCursor::KeepAnchor);
    k->setTextCursor(c);
}

const QString kŞiir = QStringLiteral("Gel gör beni\naşk neyledi\n\nDerde düşürdü");

}  // namespace

class TestTextMenu : public QObject {
    Q_OBJECT
    velnora::test::TestHome home;

private Q_SLOTS:
    void itemsAndCaptions() {
        Pencere p;
        const QStringList beklenen{"Geri Al", "", "Kes", "Kopyala", "Yapıştır", "Sil", "", "Tümünü Seç",
                                   "Aktar", "", "Küçük Harf", "Büyük Harf", "Hecele", "",
                                   "Şiir Yazma Penceresi", "", "Kelime, Satır ve Bölüm Sayısı"};
        const auto actions = p.w.findChild<QMenu*>(QStringLiteral("mnuTextT"))->actions();
        QCOMPARE(actions.size(), beklenen.size());
        for (int i = 0; i < beklenen.size(); ++i) {
            QCOMPARE(actions[i], p.öğe(i));
            QCOMPARE(actions[i]->isSeparator(), beklenen[i].isEmpty());
            QCOMPARE(actions[i]->text(), beklenen[i]);
        }
    }

    void deleteAndCopy_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Sil, no selection") << mnu::Sil << 3 << 3 << QString() << QStringLiteral("önce");
        QTest::newRow("Sil, selection") << mnu::Sil << 0 << 4 << kŞiir.mid(4) << QStringLiteral("önce");
        QTest::newRow("Kopyala, no selection") << mnu::Kopyala << 3 << 3 << kŞiir << kŞiir;
        QTest::newRow("Kopyala, selection") << mnu::Kopyala << 13 << 24 << kŞiir << QStringLiteral("aşk neyledi");
    }
    void deleteAndCopy() {
        QFETCH(int, item);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, box);
        QFETCH(QString, clipboard);
        Pencere p;
        p.göster(kŞiir);
        QGuiApplication::clipboard()->setText(QStringLiteral("önce"));
        seç(p.şiir, from, to);
        p.tıkla(item);
        QCOMPARE(p.şiir->toPlainText(), box);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        if (item == mnu::Kopyala && from == to) {
            QVERIFY(!p.şiir->textCursor().hasSelection());
            QCOMPARE(p.şiir->textCursor().position(), 0);
        }
        p.tıkla(mnu::GeriAl);
        QCOMPARE(p.şiir->toPlainText(), kŞiir);
    }

    void transferToPad_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("caretLine");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("after");
        QTest::newRow("caret line, empty pad") << QString() << "2" << 0 << 0 << QStringLiteral("\naşk neyledi");
        QTest::newRow("caret line, pad") << QStringLiteral("eski") << "1" << 0 << 0
                                         << QStringLiteral("eski\nGel gör beni");
        QTest::newRow("empty caret line") << QStringLiteral("eski") << "3" << 0 << 0 << QStringLiteral("eski");
        QTest::newRow("selection over lines") << QStringLiteral("eski") << "1" << 8 << 16
                                              << QStringLiteral("eski\nbeni\naşk");
    }
    void transferToPad() {
        QFETCH(QString, pad);
        QFETCH(QString, caretLine);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, after);
        Pencere p;
        p.göster(kŞiir);
        p.ped->setPlainText(pad);
        p.lblSatır->setText(caretLine);
        seç(p.şiir, from, to);
        QGuiApplication::clipboard()->setText(QStringLiteral("önce"));
        p.tıkla(mnu::Aktar);
        QCOMPARE(p.ped->toPlainText(), after);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("önce"));
        QVERIFY(p.ped->isHidden());
    }

    void caseModesExcludeAndStick() {
        Pencere p;
        p.göster(QStringLiteral("IŞIK İÇİN istanbul"));
        p.tıkla(mnu::KüçükHarf);
        QVERIFY(p.işaretli(mnu::KüçükHarf));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("ışık için istanbul"));
        p.tıkla(mnu::BüyükHarf);
        QVERIFY(!p.işaretli(mnu::KüçükHarf));
        QVERIFY(p.işaretli(mnu::BüyükHarf));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("IŞIK İÇİN İSTANBUL"));
        // The next poem shown comes in upper case as well.
        p.göster(QStringLiteral("ılık rüzgâr"));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("ILIK RÜZGÂR"));
        // Clicking the ticked item again only removes its mark.
        p.tıkla(mnu::BüyükHarf);
        QVERIFY(!p.işaretli(mnu::BüyükHarf));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("ILIK RÜZGÂR"));
        p.göster(QStringLiteral("ılık"));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("ılık"));
    }

    void caseOnSelectionOnly() {
        Pencere p;
        p.göster(QStringLiteral("ilk ışık için"));
        seç(p.şiir, 4, 8);
        p.tıkla(mnu::BüyükHarf);
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("ilk IŞIK için"));
        QCOMPARE(p.şiir->textCursor().selectedText(), QStringLiteral("IŞIK"));
    }

    void syllablesOnAndOff() {
        Pencere p;
        p.ListView2->addItem(QStringLiteral("şair"));
        p.göster(QStringLiteral("Anlamak istemem.\nkalem kalem"));
        p.tıkla(mnu::Hecele);
        QVERIFY(p.işaretli(mnu::Hecele));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("An-la-mak is-te-mem.\nka-lem ka-lem"));
        QVERIFY(p.ListView2->hasFocus());
        p.göster(QStringLiteral("Hayâlimden"));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("Ha-yâ-lim-den"));
        p.tıkla(mnu::Hecele);
        QVERIFY(!p.işaretli(mnu::Hecele));
        QCOMPARE(p.şiir->toPlainText(), QStringLiteral("Hayâlimden"));
        // Nothing happens while the poem box is not shown.
        p.şiir->hide();
        p.tıkla(mnu::Hecele);
        QVERIFY(!p.işaretli(mnu::Hecele));
    }

    void countsPanel() {
        Pencere p;
        p.picSil->show();
        p.göster(QStringLiteral("\n3 kedi\nöç Ankara’da\n   \n\n\ndağlar\n"));
        p.tıkla(mnu::Sayım);
        QVERIFY(p.işaretli(mnu::Sayım));
        QLabel* lblSonuc = p.w.findChild<QLabel*>(QStringLiteral("lblSonuc"));
        QWidget* picSonuc = p.w.findChild<QWidget*>(QStringLiteral("picSonuc"));
        QVERIFY(picSonuc->isVisible());
        QVERIFY(!p.picSil->isVisible());
        QCOMPARE(lblSonuc->text(),
                 QStringLiteral("Kelime Sayısı: 4\r\nSatır Sayısı   : 4\r\nBölüm Sayısı: 2"));
        QCOMPARE(p.lblŞaAdı->width(), 317);
        QCOMPARE(p.lblŞiAdı->width(), 347);
        // Each poem shown is counted again.
        p.göster(QString());
        QCOMPARE(lblSonuc->text(),
                 QStringLiteral("Kelime Sayısı: 0\r\nSatır Sayısı   : 0\r\nBölüm Sayısı: 0"));
        p.tıkla(mnu::Sayım);
        QVERIFY(!picSonuc->isVisible());
        QCOMPARE(p.lblŞaAdı->width(), 435);
        QCOMPARE(p.lblŞiAdı->width(), 505);
        // The label's right button closes the panel too.
        p.tıkla(mnu::Sayım);
        QTest::mouseClick(lblSonuc, Qt::RightButton);
        QVERIFY(!picSonuc->isVisible());
        QVERIFY(!p.işaretli(mnu::Sayım));
        QCOMPARE(p.lblŞiAdı->width(), 505);
    }

    void countsOfThePad() {
        Pencere p;
        p.göster(kŞiir);
        p.tıkla(mnu::YazmaPenceresi);
        QVERIFY(p.işaretli(mnu::YazmaPenceresi));
        p.ped->setPlainText(QStringLiteral("bir iki"));
        // With both boxes shown the counts are for the pad, which keeps the focus.
        p.tıkla(mnu::Sayım);
        QVERIFY(p.şiir->isHidden());
        QVERIFY(p.ped->hasFocus());
        QVERIFY(p.w.findChild<QLabel*>(QStringLiteral("lblSonuc"))->text().startsWith(
            QStringLiteral("Kelime Sayısı: 2\r\nSatır Sayısı   : 1")));
    }

    void itemStateFollowsTheBox() {
        Pencere p;
        p.göster(kŞiir);
        p.ped->show();
        p.tıkla(mnu::KüçükHarf);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(p.şiir->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!p.öğe(mnu::Kes)->isEnabled());
        QVERIFY(p.öğe(mnu::Kopyala)->isEnabled());
        QVERIFY(!p.öğe(mnu::Yapıştır)->isEnabled());
        QVERIFY(p.öğe(mnu::Sil)->isEnabled());
        QVERIFY(p.öğe(mnu::Aktar)->isVisible());
        QVERIFY(p.işaretli(mnu::KüçükHarf));
        // The empty pad: nothing to copy or delete, no transfer or syllables,
        // and the case modes are dropped.
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::mouseClick(p.ped->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!p.öğe(mnu::Kopyala)->isEnabled());
        QVERIFY(!p.öğe(mnu::Sil)->isEnabled());
        QVERIFY(p.öğe(mnu::Yapıştır)->isEnabled());
        QVERIFY(!p.öğe(mnu::Aktar)->isVisible());
        QVERIFY(!p.öğe(mnu::Hecele)->isVisible());
        QVERIFY(!p.işaretli(mnu::KüçükHarf));
    }

    void lineAccess() {
        QPlainTextEdit kutu;
        kutu.setPlainText(QStringLiteral("bir\n\n  üç  "));
        clsETextBox e;
        QCOMPARE(e.LineData(0), QStringLiteral("ERROR"));
        QCOMPARE(e.LineCount(), -1);
        QCOMPARE(e.WordCount(), -1);
        e.eTextBox(&kutu);
        QCOMPARE(e.LineCount(), 3);
        QCOMPARE(e.LineData(2), QStringLiteral("  üç  "));
        QCOMPARE(kutu.textCursor().selectedText(), QStringLiteral("  üç  "));
        QCOMPARE(e.LineData(3), QString());
        QCOMPARE(e.WordCount(), 2);
        QCOMPARE(e.LineBölüm(), QStringLiteral("Satır Sayısı   : 2\r\nBölüm Sayısı: 2"));
        kutu.clear();
        QCOMPARE(e.LineCount(), 1);
        QCOMPARE(e.LineBölüm(), QStringLiteral("Satır Sayısı   : 0\r\nBölüm Sayısı: 0"));
    }
};

QTEST_MAIN(TestTextMenu)
#include "tst_textmenu.moc"
