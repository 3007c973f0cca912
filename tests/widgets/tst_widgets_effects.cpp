// SPDX-License-Identifier: GPL-3.0-or-later
// Window effects: the frames of each effect, a real run seen through the frame
// hook, the running mark, and what the target looks like afterwards.
#include "widgets/Effects.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace velnora::widgets;

namespace {

// Installs a frame hook when made and removes it when destroyed, so the lambda's captured this
// never outlives the object. Each frame adds the region reported and the mask the widget really
// had at that moment.
struct Run {
    QList<QRegion> frames;
    QList<QRegion> masks;   // what the target actually had
    Run() {
        setEffectFrameHook([this](QWidget* w, const QRegion& r) {
            frames << r;
            // Clipping the mask to the widget's rectangle makes it comparable with a frame and
            // gives an empty region when no mask is set.
            masks << (w->mask() & w->rect());
        });
    }
    ~Run() { setEffectFrameHook({}); }
};

// Frames may reach past the target, as effect 13's strip at y 600 does, so the checks clip them to
// the W × H area first.
QRegion within(const QRegion& r, int W, int H) { return r & QRect(0, 0, W, H); }

// Targets are hidden child controls of a shown window (top-level masks are the
// window system's business, which the offscreen platform does not do).
struct Host {
    // The shown parent gives the hidden child targets a visible window to appear in.
    QWidget window;
    Host() {
        window.resize(900, 700);
        window.show();
    }
    QWidget* target(int w, int h) {
        auto* t = new QWidget(&window);
        t->resize(w, h);
        t->hide();
        return t;
    }
};

}  // namespace

class TestEffects : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, so every effect below runs with its pauses switched off.
    void initTestCase() { setEffectPauses(false); }

    void everyEffectRevealsAndHidesAll_data() {
        QTest::addColumn<int>("efekt");
        QTest::addColumn<QSize>("size");
        // Each effect from 1 to 14 is checked on a wide target and on a tall one.
        for (int e = 1; e <= 14; ++e) {
            QTest::addRow("%d wide", e) << e << QSize(400, 300);
            QTest::addRow("%d tall", e) << e << QSize(150, 330);
        }
    }
    void everyEffectRevealsAndHidesAll() {
        QFETCH(int, efekt);
        QFETCH(QSize, size);
        // The last frame is not always n: effect 13 with 20 frames ends at frame 10.
        const int W = size.width(), H = size.height(), n = 20, last = EfektSonKare(efekt, n);
        const QRegion all(0, 0, W, H);
        // A second argument of 1 opens and 0 closes. Opening starts empty and ends covering the
        // target; closing does the reverse.
        QVERIFY(within(EfektKaresi(efekt, 1, W, H, n, 0), W, H).isEmpty());
        QCOMPARE(within(EfektKaresi(efekt, 1, W, H, n, last), W, H), all);
        QCOMPARE(within(EfektKaresi(efekt, 0, W, H, n, 0), W, H), all);
        QVERIFY(within(EfektKaresi(efekt, 0, W, H, n, last), W, H).isEmpty());
        // never shrinks while opening, never grows while closing
        for (int i = 1; i <= last; ++i) {
            const QRegion open = within(EfektKaresi(efekt, 1, W, H, n, i), W, H);
            const QRegion before = within(EfektKaresi(efekt, 1, W, H, n, i - 1), W, H);
            QVERIFY2((before - open).isEmpty(), qPrintable(QString::number(i)));
            const QRegion close = within(EfektKaresi(efekt, 0, W, H, n, i), W, H);
            const QRegion earlier = within(EfektKaresi(efekt, 0, W, H, n, i - 1), W, H);
            QVERIFY2((close - earlier).isEmpty(), qPrintable(QString::number(i)));
        }
    }

    void fromTheLeftOpeningGrowsTwentyPixelsAFrame() {
        Host host;
        QWidget& target = *host.target(400, 100);
        Run run;
        QVERIFY(PencereEfekti(&target, 1, 1, 6, 2, 20));
        QCOMPARE(run.frames.size(), 21);
        for (int i = 0; i <= 20; ++i) {
            // 400 pixels over 20 frames is 20 pixels a frame, so frame 5 shows the leftmost 100
            // pixels.
            QCOMPARE(run.frames[i], i ? QRegion(0, 0, 20 * i, 100) : QRegion());
            QCOMPARE(run.masks[i], run.frames[i]);   // frame 0 shows nothing, not everything
        }
        QVERIFY(target.isVisible());
        QVERIFY(target.mask().isEmpty());   // no mask left after an opening
    }

    void fromTheLeftClosingIsEatenFromTheLeft() {
        Host host;
        QWidget& target = *host.target(400, 100);
        target.show();
        Run run;
        QVERIFY(PencereEfekti(&target, 0, 1, 6, 2, 20));
        QCOMPARE(run.frames.size(), 21);
        // Five frames of 20 pixels have removed the leftmost 100, leaving x 100 to 400.
        QCOMPARE(run.frames[5], QRegion(100, 0, 300, 100));
        QVERIFY(run.frames.last().isEmpty());
        QVERIFY(!target.isVisible());
        QVERIFY(target.mask().isEmpty());   // a later plain show() shows all of it
    }

    void growingSquareCoversTheHeightFromFrameFifteen() {
        Run run;
        Host host;
        QWidget& target = *host.target(800, 600);
        QVERIFY(PencereEfekti(&target, 1, 12, 0, 2, 20));
        QCOMPARE(run.frames.size(), 21);
        // The square grows by 800 / 20 = 40 pixels a frame about the centre (400, 300). Frame 1 is
        // 40 wide at (380, 280), and frame 14 is 560 wide at (120, 20).
        QCOMPARE(run.frames[1], QRegion(380, 280, 40, 40));
        QCOMPARE(run.frames[14], QRegion(120, 20, 560, 560));
        // At frame 15 the side reaches 600, the full height; from then on only the width still
        // grows.
        for (int i = 15; i <= 20; ++i) {
            const QRect r = run.frames[i].boundingRect();
            QVERIFY(r.top() <= 0 && r.bottom() >= 599);
        }
        QVERIFY(run.frames[14].boundingRect().top() > 0);
        // Frame 20's square is 800 on a side and reaches outside the 600-high target, hence the
        // clip.
        QCOMPARE(within(run.frames[20], 800, 600), QRegion(0, 0, 800, 600));
    }

    void horizontalStripsThicken() {
        const int W = 200, H = 600;
        QCOMPARE(EfektSonKare(13, 20), 10);
        for (int i : {1, 5, 9}) {
            const QRegion r = EfektKaresi(13, 1, W, H, 20, i);
            // Strips start every 10 pixels from y 0 to y 600, 61 in all, and each is i pixels
            // thick at frame i.
            QCOMPARE(r.rectCount(), 61);
            for (int j = 0; j <= 60; ++j) QVERIFY(r.contains(QRect(0, 10 * j, W, i)));
            // (0, i) is the first row past the top strip, so that strip is exactly i pixels thick.
            QVERIFY(!r.contains(QPoint(0, i)));
        }
        // closing cuts the same strips out of the whole
        QCOMPARE(within(EfektKaresi(13, 0, W, H, 20, 5), W, H), QRegion(0, 0, W, H) - EfektKaresi(13, 1, W, H, 20, 5));
    }

    void halvesRoundToEven() {
        // 10 pixels in 4 steps: 2.5 rounds to 2, 7.5 to 8
        QCOMPARE(EfektKaresi(1, 1, 10, 10, 4, 1), QRegion(0, 0, 2, 10));
        QCOMPARE(EfektKaresi(1, 1, 10, 10, 4, 3), QRegion(0, 0, 8, 10));
    }

    void otherNumbersOnlyShowTheTarget_data() {
        QTest::addColumn<int>("efekt");
        // Effect numbers outside 1 to 14 run no frames but still show the target and report
        // success.
        QTest::newRow("0") << 0;
        QTest::newRow("15") << 15;
        QTest::newRow("-1") << -1;
    }
    void otherNumbersOnlyShowTheTarget() {
        QFETCH(int, efekt);
        Host host;
        QWidget& target = *host.target(100, 100);
        Run run;
        QVERIFY(PencereEfekti(&target, 1, efekt, 6, 2, 20));
        QVERIFY(run.frames.isEmpty());
        QVERIFY(target.isVisible());
    }

    void switchedOffOnlyShowsTheTarget() {
        Host host;
        QWidget& target = *host.target(100, 100);
        Run run;
        setEffectsEnabled(false);
        const bool ok = PencereEfekti(&target, 1, 3, 6, 2, 20);
        // Effects are switched back on before any check, so a failing QVERIFY, which returns at
        // once, cannot leave them off for later tests.
        setEffectsEnabled(true);
        QVERIFY(ok);
        QVERIFY(run.frames.isEmpty());
        QVERIFY(target.isVisible());
    }

    void aNestedEffectIsRefused() {
        Host host;
        QWidget& target = *host.target(100, 100);
        QWidget& other = *host.target(100, 100);
        Run run;
        // a click waiting in the queue runs between frames and tries an effect of its own
        QList<bool> nested;
        int framesBefore = -1;
        // A zero-delay timer fires only when events are processed, and that happens between frames
        // of the running effect.
        QTimer::singleShot(0, this, [&] {
            framesBefore = int(run.frames.size());
            nested << PencereEfekti(&other, 1, 2, 6, 2, 20);
        });
        QVERIFY(PencereEfekti(&target, 1, 1, 6, 2, 20));
        QCOMPARE(nested, QList<bool>{false});
        // The nested attempt came after at least one of the 21 frames and before the last, so it
        // really ran in the middle.
        QVERIFY(framesBefore >= 1 && framesBefore < 21);
        QVERIFY(!other.isVisible());
        QVERIFY(!effectRunning());
        QVERIFY(PencereEfekti(&other, 1, 2, 0, 2, 4));   // the mark is clear again
    }

    void aTargetDestroyedMidwayStopsTheEffect() {
        Host host;
        QPointer<QWidget> target = host.target(100, 100);
        int frames = 0;
        setEffectFrameHook([&](QWidget* w, const QRegion&) {
            // Deleting the target on the third frame must end the effect early with false; the
            // QPointer then reads null.
            if (++frames == 3) delete w;
        });
        QVERIFY(!PencereEfekti(target, 1, 1, 6, 2, 20));
        // The hook refers to the local counter by reference, so it is cleared straight after the
        // run.
        setEffectFrameHook({});
        QVERIFY(target.isNull());
        QVERIFY(frames < 21);
        QVERIFY(!effectRunning());
    }

    void menuCaptions() {
        QCOMPARE(EfektAdı(1), QStringLiteral("Soldan"));
        QCOMPARE(EfektAdı(12), QStringLiteral("Yatay Genişleyen"));
        QCOMPARE(EfektAdı(14), QStringLiteral("Dikey Şerit"));
        // Numbers past 14 have no caption.
        QVERIFY(EfektAdı(15).isEmpty());
    }
};

QTEST_MAIN(TestEffects)
#include "tst_widgets_effects.moc"
