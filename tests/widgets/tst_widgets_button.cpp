// SPDX-License-Identifier: GPL-3.0-or-later
// Owner-drawn buttons: window regions, the two faces, holding and clicking,
// clear and opaque faces, and the set-up tables.
#include "widgets/Button.h"
#include "widgets/ButtonTables.h"
#include "widgets/Colours.h"

#include <QLabel>
#include <QTest>

using namespace velnora::widgets;

namespace {

// A window of one flat colour so that faces can be read pixel by pixel.
struct Stage {
    // The buttons are created as children of this window, so Qt deletes them with the Stage;
    // automatic background fill with a fixed Window colour gives every grab a known background to
    // compare pixels against.
    QWidget window;
    explicit Stage(QColor colour = QColor(120, 140, 160)) {
        window.resize(300, 200);
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, colour);
        window.setPalette(p);
    }
    // The geometry is in window coordinates, while masks and faces are read in the button's own
    // coordinates starting at 0,0; the object name matters where the set-up tables pick buttons by
    // name.
    clsButton* button(QRect at, const QString& name = QStringLiteral("b")) {
        auto* b = new clsButton(&window);
        b->setObjectName(name);
        b->setGeometry(at);
        return b;
    }
};

// Both helpers convert to RGB32, so a pixel of the grabbed screen and a pixel of a stored face
// compare as equal values.
QImage shown(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
QImage face(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }
// Only the lightness of the HLS form is used, to tell a lit band from a shaded one against the
// background's lightness.
int luminance(QRgb c) { return RgbToHls(c).l; }

}  // namespace

class TestButton : public QObject {
    Q_OBJECT
private slots:
    // In a 40 by 40 box the region touches the middle of each side and holds the centre and 7,7,
    // but leaves out the four corners and 4,4, which only a circle does.
    void squareBoxIsACircle() {
        Stage s;
        clsButton* b = s.button({10, 10, 40, 40});
        b->InitButton(QString());
        const QRegion r = b->mask();
        QCOMPARE(r.boundingRect(), QRect(0, 0, 40, 40));
        for (QPoint in : {QPoint(20, 0), QPoint(0, 20), QPoint(39, 20), QPoint(20, 39), QPoint(20, 20), QPoint(7, 7)})
            QVERIFY2(r.contains(in), qPrintable(QStringLiteral("%1,%2").arg(in.x()).arg(in.y())));
        for (QPoint out : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39), QPoint(4, 4)})
            QVERIFY2(!r.contains(out), qPrintable(QStringLiteral("%1,%2").arg(out.x()).arg(out.y())));
    }

    // The corners fall outside the region while the middles of all four sides stay inside, so only
    // the corners are rounded.
    void wideBoxHasRoundedCorners() {
        Stage s;
        clsButton* b = s.button({10, 10, 100, 40});
        b->InitButton(QStringLiteral("Kapat"));   // radius 9 + edge 6
        const QRegion r = b->mask();
        QCOMPARE(r.boundingRect(), QRect(0, 0, 100, 40));
        QVERIFY(!r.contains(QPoint(0, 0)) && !r.contains(QPoint(99, 39)) && !r.contains(QPoint(99, 0)));
        QVERIFY(r.contains(QPoint(50, 0)) && r.contains(QPoint(0, 20)) && r.contains(QPoint(99, 20)));
        QVERIFY(r.contains(QPoint(50, 39)));
    }

    // The sizes run down to 2 by 1, far below the corner size, where the region could otherwise
    // come out empty.
    void smallBoxesStillGetARegion_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("line button 17x10") << QSize(17, 10);
        QTest::newRow("narrow 12x40") << QSize(12, 40);
        QTest::newRow("two pixels") << QSize(2, 1);
    }
    void smallBoxesStillGetARegion() {
        QFETCH(QSize, size);
        Stage s;
        clsButton* b = s.button({10, 10, size.width(), size.height()});
        b->InitButton(QStringLiteral("^"));
        // the rectangles of the union reach across a box smaller than 2*(radius+edge)
        QCOMPARE(b->mask().boundingRect(), QRect(QPoint(0, 0), size));
        // The faces are compared in device-independent size, so a high-DPI scale factor does not
        // change the expected size.
        QCOMPARE(b->hdcUP().deviceIndependentSize().toSize(), size);
        QCOMPARE(b->hdcDOWN().deviceIndependentSize().toSize(), size);
    }

    // A second set-up of the same box replaces the first one's region instead of adding to it:
    // after the call with SayısalBiçim the mask is empty again.
    void flatBoxHasNoRegion() {
        Stage s;
        clsButton* b = s.button({10, 10, 100, 20});
        b->InitButton(QStringLiteral("x"), true);
        QVERIFY(!b->mask().isEmpty());
        b->InitButton(QString(), SayısalBiçim);   // re-run on the same box, flat
        QVERIFY(b->mask().isEmpty());
    }

    void raisedIsLitTopLeftAndPressedBottomRight_data() {
        QTest::addColumn<bool>("rounded");
        QTest::newRow("rounded") << true;
        QTest::newRow("flat") << false;
    }
    // Both rows run, so lighting and shading must come out the same whether or not the box is
    // rounded.
    void raisedIsLitTopLeftAndPressedBottomRight() {
        QFETCH(bool, rounded);
        Stage s;
        clsButton* b = s.button({20, 20, 120, 50});
        b->InitButton(QString(), rounded, 0.3f, 6, 9, true);
        // The base is the background's lightness; each band must be lighter or darker than it.
        const int base = luminance(s.window.palette().color(QPalette::Window).rgb());
        const QImage up = face(b->hdcUP()), down = face(b->hdcDOWN());
        // the inner line of each band carries the full shading
        const QPoint left(6, 25), top(60, 6), right(113, 25), bottom(60, 43);
        for (QPoint p : {left, top}) {
            QVERIFY(luminance(up.pixel(p)) > base);
            QVERIFY(luminance(down.pixel(p)) < base);
        }
        for (QPoint p : {right, bottom}) {
            QVERIFY(luminance(up.pixel(p)) < base);
            QVERIFY(luminance(down.pixel(p)) > base);
        }
        // the outermost ring fades into the background
        QCOMPARE(up.pixel(0, 25), s.window.palette().color(QPalette::Window).rgb());
    }

    // The window is red and the button's own palette blue, so the colour at one inner pixel shows
    // which colour a face was drawn over.
    void clearDrawsOverTheBackgroundOpaqueOverTheBoxColour() {
        Stage s(QColor(200, 30, 30));
        clsButton* b = s.button({20, 20, 120, 50});
        QPalette p = b->palette();
        p.setColor(QPalette::Window, QColor(30, 30, 200));
        b->setPalette(p);
        const QPoint inside(25, 25);   // within the face, away from the bevel and the (empty) caption
        // With the last argument true the raised face shows the window's red; with false both
        // faces show the button's blue.
        b->InitButton(QString(), true, 10.0f, 6, 9, true);
        QCOMPARE(face(b->hdcUP()).pixel(inside), qRgb(200, 30, 30));
        b->InitButton(QString(), true, 10.0f, 6, 9, false);
        QCOMPARE(face(b->hdcUP()).pixel(inside), qRgb(30, 30, 200));
        QCOMPARE(face(b->hdcDOWN()).pixel(inside), qRgb(30, 30, 200));
    }

    void captionSitsTwoPixelsLowerWhenPressed() {
        Stage s;
        clsButton* b = s.button({20, 20, 120, 50});
        b->InitButton(QStringLiteral("I"), true, 0.0f, 6, 9, false);   // no shading: only the caption differs
        QImage up = face(b->hdcUP()), down = face(b->hdcDOWN());
        // With no shading and a flat background, the raised face's top-left 118 by 48 matches the
        // pressed face shifted by 2,2; the inequality below shows that the caption was drawn at
        // all.
        QCOMPARE(up.copy(0, 0, 118, 48), down.copy(2, 2, 118, 48));
        QVERIFY(up != down);
    }

    // The click handler grabs the button while clicked is being delivered, so raisedAtClick shows
    // that the raised face is already back on screen by then.
    void heldShowsThePressedFaceUntilRelease() {
        Stage s;
        clsButton* b = s.button({20, 20, 100, 40});
        b->InitButton(QStringLiteral("Kapat"));
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        const QImage up = face(b->hdcUP()), down = face(b->hdcDOWN());
        QVERIFY(up != down);
        const QPoint centre(50, 20);
        int clicks = 0;
        bool raisedAtClick = false;
        connect(b, &clsButton::clicked, this, [&] {
            ++clicks;
            raisedAtClick = shown(b).pixel(centre) == up.pixel(centre);
        });

        // The pressed face must show while the mouse is held, not only once it is released.
        QTest::mousePress(b, Qt::LeftButton, {}, centre);
        QCOMPARE(shown(b).pixel(centre), down.pixel(centre));
        QTest::mouseMove(b, QPoint(200, 100));   // off the box: still pressed
        QCOMPARE(shown(b).pixel(centre), down.pixel(centre));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(shown(b).pixel(centre), up.pixel(centre));
        QCOMPARE(clicks, 0);   // released away from the box

        QTest::mouseClick(b, Qt::LeftButton, {}, centre);
        QCOMPARE(clicks, 1);
        QVERIFY(raisedAtClick);
    }

    // A label takes the mouse press, and TriggerButton then holds the bar down until that same
    // mouse button is released over the label; the QFAIL handler makes sure no click of the bar
    // comes out of this.
    void anotherWidgetCanHoldTheButtonDown() {
        Stage s;
        clsButton* bar = s.button({20, 20, 100, 30});
        bar->InitButton(QString(), SayısalBiçim);
        auto* label = new QLabel(QStringLiteral("12"), &s.window);
        label->setGeometry(20, 100, 40, 20);
        connect(bar, &clsButton::clicked, this, [] { QFAIL("the label's press is not a click of the bar"); });
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        const QPoint centre(3, 15);   // in the left band: lit when raised, dark when pressed
        const QRgb up = face(bar->hdcUP()).pixel(centre), down = face(bar->hdcDOWN()).pixel(centre);
        QVERIFY(up != down);

        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        bar->TriggerButton();
        QVERIFY(bar->isHeld());
        QCOMPARE(shown(bar).pixel(centre), down);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!bar->isHeld());
        QCOMPARE(shown(bar).pixel(centre), up);
    }

    // Without a press face, a press still sends pressed and released once each, but the button
    // never counts as held and keeps showing its raised face.
    void noPressFaceKeepsTheRaisedFace() {
        Stage s;
        clsButton* b = s.button({20, 20, 17, 17});
        b->InitButton(QString());
        b->setPressFace(false);
        int pressed = 0, released = 0;
        connect(b, &clsButton::pressed, this, [&] { ++pressed; });
        connect(b, &clsButton::released, this, [&] { ++released; });
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!b->isHeld());
        QCOMPARE(shown(b).pixel(8, 8), face(b->hdcUP()).pixel(8, 8));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(pressed, 1);
        QCOMPARE(released, 1);
    }

    // ClsDOWN fills the pressed face with one colour right out to its last pixel, 29,19, and
    // leaves the raised face as it was.
    void solidFill() {
        Stage s;
        clsButton* b = s.button({0, 0, 30, 20});
        b->InitButton(QStringLiteral("x"));
        b->ClsDOWN(qRgb(1, 2, 3));
        QCOMPARE(face(b->hdcDOWN()).pixel(29, 19), qRgb(1, 2, 3));
        QVERIFY(face(b->hdcUP()).pixel(15, 0) != qRgb(1, 2, 3));
    }

    // AnaDüğmeleriKur finds buttons by object name: the three names in its table get faces, while
    // a button with any other name keeps a null face.
    void tablesSetUpTheWindowsButtons() {
        Stage s;
        clsButton* dosya = s.button({10, 5, 60, 24}, QStringLiteral("mnuDosya"));
        clsButton* sayısal = s.button({10, 40, 200, 26}, QStringLiteral("mnuSayısal"));
        clsButton* lineLeft = s.button({10, 80, 17, 17}, QStringLiteral("ytyRTF2(0)"));
        clsButton* notInTable = s.button({10, 120, 30, 20}, QStringLiteral("başka"));
        AnaDüğmeleriKur(&s.window);
        QVERIFY(!dosya->hdcUP().isNull() && !sayısal->hdcUP().isNull() && !lineLeft->hdcUP().isNull());
        QVERIFY(notInTable->hdcUP().isNull());
        QVERIFY(!dosya->mask().isEmpty());
        QVERIFY(sayısal->mask().isEmpty());   // the counter bar is flat
        QVERIFY(dosya->pressFace());
        QVERIFY(!lineLeft->pressFace());      // line buttons repeat while held, without a face

        // the writing window's table knows its own buttons only
        clsButton* yaz = s.button({100, 5, 50, 24}, QStringLiteral("imgŞiirYazYaz"));
        // The main table has already run, yet this button still has no face until the writing
        // window's table is applied.
        QVERIFY(yaz->hdcUP().isNull());
        YazDüğmeleriKur(&s.window);
        QVERIFY(!yaz->hdcUP().isNull());
    }
};

// QTEST_MAIN is used rather than the GUI-less form because widgets need a QApplication.
QTEST_MAIN(TestButton)
#include "tst_widgets_button.moc"
