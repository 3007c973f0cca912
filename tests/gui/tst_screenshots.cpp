// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows for the user guide (docs/img), grabbed offscreen on
// a generated library. scripts/screenshots.sh runs this with
// VELNORA_SCREENSHOTS set to the folder to fill; as a plain test it writes
// into a temporary folder and checks each picture is there and not empty.
// A panel of the main window is pictured in the main window that holds it.
#include "common/WindowTour.h"

#include <QImage>
#include <QTemporaryDir>

using namespace velnora;

class TestScreenshots : public QObject {
    Q_OBJECT
    test::GuiTest gui;
    QTemporaryDir geçici;
    QString klasör;

private slots:
    void initTestCase() {
        klasör = qEnvironmentVariable("VELNORA_SCREENSHOTS");
        if (klasör.isEmpty()) klasör = geçici.path();
        QVERIFY(QDir().mkpath(klasör));
        QVERIFY(test::kütüphaneKur(40, 6, 7));
    }
    void cleanup() { gui.kaldır(); }

    void picture_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("dosya");
        const std::pair<const char*, const char*> resimler[] = {
            {"frmŞiir", "ana-pencere"},          {"frmYaz", "yazma-penceresi"},
            {"frmKŞifre", "giris"},              {"frmDŞifre", "sifre-penceresi"},
            {"frmHay", "biyografi-penceresi"},   {"frmAL", "gorunum-penceresi"},
            {"arama", "arama-paneli"},           {"düzenleme", "duzenleme-paneli"},
            {"sayım", "sayim-paneli"},           {"dosyalar", "dosyalar-paneli"},
        };
        for (auto [pencere, dosya] : resimler)
            QTest::newRow(dosya) << QString::fromUtf8(pencere) << QString::fromUtf8(dosya);
    }
    void picture() {
        QFETCH(QString, pencere);
        QFETCH(QString, dosya);
        QWidget* açılan = test::aç(gui, pencere);
        QVERIFY2(açılan && açılan->isVisible(), "not opened");
        QWidget* w = açılan->window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(50);   // pending paints and layouts

        const QString yol = klasör + QLatin1Char('/') + dosya + QStringLiteral(".png");
        QVERIFY2(w->grab().save(yol), qPrintable(yol));
        const QImage resim(yol);
        QVERIFY(!resim.isNull());
        QVERIFY(resim.width() > 100 && resim.height() > 100);
        // Not one flat colour: the window was drawn.
        QSet<QRgb> renkler;
        for (int y = 0; y < resim.height(); y += 7)
            for (int x = 0; x < resim.width(); x += 7) renkler.insert(resim.pixel(x, y));
        QVERIFY2(renkler.size() > 10, "a flat picture");
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
