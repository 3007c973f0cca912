// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and publishing from the main window, by control name: Ctrl+P
// previews the shown poem, the file menu saves it as PDF, the poets list's
// pop-up saves a poet's poems as an e-book, and a locked poem is never
// handed to the printer or a file.

#include "app/MainWindow.h"
#include "app/attach/PublishAttach.h"
#include "common/CipherSample.h"
#include "common/GuiTest.h"
#include "common/PublishRead.h"
#include "library/ui/ListPanel.h"
#include "library/ui/ListMenus.h"
#include "publish/Typeset.h"
#include "publish/ui/PrintPreview.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTest>

using namespace velnora;
using velnora::app::frmŞiir;
using velnora::app::attach::Yayımlama;

class TestPublishing : public QObject {
    Q_OBJECT
    test::GuiTest gui;

    // The main window over Çiçek and Deniz by Ayşe Gül, one of her poems locked.
    frmŞiir* pencere() {
        frmŞiir* w = gui.anaPencere();
        const struct {
            const char *başlık;
            QString metin;
        } şiirler[] = {{"Çiçek", QStringLiteral("Ağaçlar ışığa döner\r\nGüz iner\r\n\r\nÖğle çöker")},
                       {"Gizli Defter", test::kÖrnekŞifreli},
                       {"Deniz", QStringLiteral("Mavi deniz\r\n\r\nMavi gök")}};
        // The data folder lasts the whole run: the poems go in once.
        for (const auto& p : şiirler) {
            if (w->vt().şiirSayısı() == 3) break;
            library::Şiir ş;
            ş.ŞairinAdı = QStringLiteral("Ayşe Gül");
            ş.ŞiirinAdı = QString::fromUtf8(p.başlık);
            ş.Şiir1 = p.metin;
            if (w->vt().ekle(ş) <= 0) qFatal("poem not added");
        }
        w->ŞiirVeriTabanıAç();
        auto& l = w->listeler();
        l.ListView2->seç(0);
        l.ListView2_2Click();
        return w;
    }

    Yayımlama* yayımlama(frmŞiir* w) {
        return dynamic_cast<Yayımlama*>(w->findChild<QObject*>(QStringLiteral("yayımlama")));
    }

    // Shows the poem with this title.
    static void şiiriGöster(frmŞiir* w, const QString& başlık) {
        auto& l = w->listeler();
        for (int i = 0; i < l.ListView1->topLevelItemCount(); ++i)
            if (l.ListView1->topLevelItem(i)->text(0) == başlık) {
                test::GuiTest::satıraTıkla(l.ListView1, i);
                return;
            }
        QFAIL("poem not listed");
    }

private slots:
    void cleanup() { gui.kaldır(); }

    // Ctrl+P on the window previews the shown poem; a locked one is refused
    // with the reason, and nothing reaches the preview.
    void ctrlPPrintsTheShownPoem() {
        frmŞiir* w = pencere();
        Yayımlama* y = yayımlama(w);
        QVERIFY(y);
        std::vector<publish::Yayın> önizlenen;
        y->önizle = [&](QWidget*, const publish::Yayın& yayın) { önizlenen.push_back(yayın); };
        QVERIFY(test::GuiTest::bul<QAction>(w, "prYazdır")->shortcut() == QKeySequence(QStringLiteral("Ctrl+P")));

        şiiriGöster(w, QStringLiteral("Çiçek"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(önizlenen.size(), size_t(1));
        QCOMPARE(önizlenen[0].şiirler.size(), size_t(1));
        QCOMPARE(önizlenen[0].şiirler[0].kıtalar,
                 (QList<QStringList>{{"Ağaçlar ışığa döner", "Güz iner"}, {"Öğle çöker"}}));

        şiiriGöster(w, QStringLiteral("Gizli Defter"));
        test::GuiTest::bul<QAction>(w, "prYazdır")->trigger();
        QCOMPARE(önizlenen.size(), size_t(1));
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].title, QStringLiteral("Yazdır"));
        QCOMPARE(gui.kutular[0].text,
                 QStringLiteral("Şifreli şiirler yazdırılmaz ve kaydedilmez (1 şiir). Önce şifrelerini çözün."));
    }

    // What the preview and the printer get: the same pages on the paper the
    // dialog chose, here A5 printed to a file.
    void printerGetsThePages() {
        frmŞiir* w = pencere();
        const std::optional<publish::Yayın> yayın =
            publish::yayınıTopla(w->vt(), {publish::Seçim::Tür::Şair, 0, QStringLiteral("Ayşe Gül"), {}});
        QVERIFY(yayın);
        QPrinter yazıcı(QPrinter::HighResolution);
        publish::yazıcıyıKur(yazıcı);
        yazıcı.setPageSize(QPageSize(QPageSize::A5));
        yazıcı.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = gui.home.filePath(QStringLiteral("yazıcı.pdf"));
        yazıcı.setOutputFileName(pdf);
        QVERIFY(publish::diz(*yayın, yazıcı, {}));
        const std::optional<QStringList> metin = test::pdfSatırları(pdf);
        if (!metin) QSKIP("pdftotext (poppler-utils) is not installed");
        const QString hepsi = metin->join(QLatin1Char('\n'));
        QVERIFY2(hepsi.contains(QStringLiteral("Ağaçlar ışığa döner\nGüz iner\n\nÖğle çöker")), qPrintable(hepsi));
        QVERIFY(hepsi.contains(QStringLiteral("Mavi deniz\n\nMavi gök")));
        QVERIFY(!hepsi.contains(QStringLiteral("Gizli Defter")));
    }

    // "PDF Olarak Kaydet…" writes the shown poem where the user chose, the
    // extension added.
    void shownPoemAsPdf() {
        frmŞiir* w = pencere();
        Yayımlama* y = yayımlama(w);
        QString önerilen;
        const QString seçilen = gui.home.filePath(QStringLiteral("Deniz şiiri"));
        y->yolSeç = [&](QWidget*, Yayımlama::Biçim biçim, const QString& ö) {
            önerilen = ö;
            return biçim == Yayımlama::Biçim::Pdf ? seçilen : QString();
        };
        şiiriGöster(w, QStringLiteral("Deniz"));
        QVERIFY(test::GuiTest::bul<QMenu>(w, "prDosya")->actions().contains(test::GuiTest::bul<QAction>(w, "prPdfKaydet")));
        test::GuiTest::bul<QAction>(w, "prPdfKaydet")->trigger();
        QVERIFY2(önerilen.endsWith(QStringLiteral("/Deniz.pdf")), qPrintable(önerilen));
        QVERIFY(QFile::exists(seçilen + QStringLiteral(".pdf")));
        QVERIFY(gui.kutular.isEmpty());
        const std::optional<QStringList> metin = test::pdfSatırları(seçilen + QStringLiteral(".pdf"));
        if (!metin) QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(metin->join(QLatin1Char('\n')).contains(QStringLiteral("Mavi deniz\n\nMavi gök")));
    }

    // The poets list's pop-up: the chosen poet's poems as an e-book, the
    // locked one left out and counted; the search's items wait for a search.
    void poetAsEbook() {
        frmŞiir* w = pencere();
        Yayımlama* y = yayımlama(w);
        const QString seçilen = gui.home.filePath(QStringLiteral("ayşe.epub"));
        y->yolSeç = [&](QWidget*, Yayımlama::Biçim, const QString&) { return seçilen; };
        auto* menü = test::GuiTest::bul<QMenu>(w, "prSilD1");
        QMetaObject::invokeMethod(menü, "aboutToShow");
        QVERIFY(!test::GuiTest::bul<QAction>(w, "prAramaEKitap")->isEnabled());
        test::GuiTest::bul<QAction>(w, "prŞairEKitap")->trigger();
        QCOMPARE(gui.kutular.size(), 1);
        QCOMPARE(gui.kutular[0].text, QStringLiteral("2 şiir yazıldı; şifreli 1 şiir dışarıda bırakıldı."));
        const auto girdiler = test::zipGirdileri(seçilen);
        if (!girdiler) QSKIP("unzip is not installed");
        QByteArray hepsi;
        for (const auto& [ad, veri] : *girdiler) hepsi += veri;
        QVERIFY(hepsi.contains("<span class=\"line\">Mavi gök</span>"));
        QVERIFY(hepsi.contains(QStringLiteral("<span class=\"line\">Ağaçlar ışığa döner</span>").toUtf8()));
        QVERIFY(!hepsi.contains("Gizli Defter"));
    }

    // With a search on, the poets list's pop-up saves what it found: only
    // the matching poems, as an anthology.
    void searchAsAnthology() {
        frmŞiir* w = pencere();
        Yayımlama* y = yayımlama(w);
        const QString seçilen = gui.home.filePath(QStringLiteral("seçki.pdf"));
        y->yolSeç = [&](QWidget*, Yayımlama::Biçim, const QString&) { return seçilen; };
        test::GuiTest::bul<QAction>(w, "prAraŞiirde")->trigger();
        test::GuiTest::bul<QLineEdit>(w, "txt_Ara")->setText(QStringLiteral("deniz"));
        gui.tıkla(w, "lbl_Ara(0)");
        QMetaObject::invokeMethod(test::GuiTest::bul<QMenu>(w, "prSilD1"), "aboutToShow");
        QAction* öğe = test::GuiTest::bul<QAction>(w, "prAramaPdf");
        QVERIFY(öğe->isEnabled());
        öğe->trigger();
        QVERIFY(gui.kutular.isEmpty());
        const std::optional<QStringList> metin = test::pdfSatırları(seçilen);
        if (!metin) QSKIP("pdftotext (poppler-utils) is not installed");
        const QString hepsi = metin->join(QLatin1Char('\n'));
        QVERIFY2(hepsi.contains(QStringLiteral("Mavi deniz\n\nMavi gök")), qPrintable(hepsi));
        QVERIFY(!hepsi.contains(QStringLiteral("Ağaçlar")));
        QVERIFY(!hepsi.contains(QStringLiteral("Gizli Defter")));
    }
};

QTEST_MAIN(TestPublishing)
#include "tst_publishing.moc"
