// Pictures of the windows for the user guide (docs/img), grabbed offscreen on
// a generated library. scripts/screenshots.sh runs this with
// VELNORA_SCREENSHOTS set to the folder to fill; as a plain test it writes
// into a temporary folder and checks each picture is there and not empty.
#include "common/GuiTest.h"
#include "library/Generator.h"
#include "library/ui/ListPanel.h"
#include "settings/ui/WindowSettings.h"
#include "writing/ui/WritingWindow.h"

#include <QImage>
#include <QTemporaryDir>

using namespace velnora;

class TestScreenshots : public QObject {
    Q_OBJECT
    test::GuiTest gui;
    QTemporaryDir geçici;
    QString klasör;

    void kaydet(QWidget* w, const QString& ad) {
        const QString yol = klasör + QLatin1Char('/') + ad + QStringLiteral(".png");
        QVERIFY2(w->grab().save(yol), qPrintable(yol));
        const QImage resim(yol);
        QVERIFY(!resim.isNull());
        QVERIFY(resim.width() > 100 && resim.height() > 100);
    }

private slots:
    void initTestCase() {
        klasör = qEnvironmentVariable("VELNORA_SCREENSHOTS");
        if (klasör.isEmpty()) klasör = geçici.path();
        QVERIFY(QDir().mkpath(klasör));
    }
    void cleanup() { gui.kaldır(); }

    void mainAndWritingWindows() {
        app::frmŞiir* w = app::frmŞiir::örnek();
        for (const library::Şiir& ş : library::şiirlerÜret(40, 6, 7)) QVERIFY(w->vt().ekle(ş) > 0);
        w = gui.anaPencere();
        w->listeler().ŞairleriListele();
        auto* şairler = w->listeler().ListView2;
        if (şairler->topLevelItemCount() > 0) gui.satıraTıkla(şairler, 0);
        auto* şiirler = w->listeler().ListView1;
        if (şiirler->topLevelItemCount() > 0) gui.satıraTıkla(şiirler, 0);
        QTest::qWait(50);
        kaydet(w, QStringLiteral("ana-pencere"));

        QTest::keyClick(w, Qt::Key_F3);
        auto açıkYaz = [] {
            auto* p = dynamic_cast<writing::ui::frmYaz*>(settings::pencereBul(u"frmYaz"));
            return p && p->isVisible() ? p : nullptr;
        };
        QTRY_VERIFY(açıkYaz());
        kaydet(açıkYaz(), QStringLiteral("yazma-penceresi"));
        QTest::keyClick(açıkYaz(), Qt::Key_Escape);
    }

    void loginWindow() {
        app::frmKŞifre* k = app::frmKŞifre::örnek();
        k->show();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        kaydet(k, QStringLiteral("giris"));
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
