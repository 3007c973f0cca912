// SPDX-License-Identifier: GPL-3.0-or-later
// The custom scroll bars driving real text boxes and lists: thumb dragging,
// line and page buttons on the visible box only, caret tracking, the list
// track, and the horizontal bar's repeat.
#include "widgets/Button.h"
#include "widgets/ScrollBars.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

using namespace velnora::widgets;

namespace {

// Builds n lines numbered from 1. A width adds that many x's to each line so the lines overrun the
// box sideways.
QString numberedLines(int n, int width = 0) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("dize %1 ").arg(i) + QString(width, QLatin1Char('x'));
    return lines.join(QLatin1Char('\n'));
}

QPlainTextEdit* textBox(QWidget* window, QRect at, const QString& text) {
    auto* box = new QPlainTextEdit(window);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setGeometry(at);
    box->setPlainText(text);
    return box;
}

QTreeWidget* list(QWidget* window, QRect at, int rows) {
    auto* l = new QTreeWidget(window);
    l->setGeometry(at);
    // Each item is made as a top-level row of the list.
    for (int i = 1; i <= rows; ++i) new QTreeWidgetItem(l, {QStringLiteral("Şair %1").arg(i)});
    return l;
}

bool rowInView(QTreeWidget* l, int row) {
    // True only when the row's whole rectangle lies inside the viewport, not just part of it.
    return l->viewport()->rect().contains(l->visualItemRect(l->topLevelItem(row)));
}

// The box scrolls by lines, so the 0-based scroll value plus one is the line at the top.
int topLine(QPlainTextEdit* box) { return box->verticalScrollBar()->value() + 1; }

struct Window : QWidget {
    Window() { resize(600, 450); }
    // The label is looked up by name each time, so it is null until a bar has made it.
    QLabel* label() { return findChild<QLabel*>(QStringLiteral("txtLVkay")); }
    void showNow() {
        show();
        // QVERIFY here only returns from this helper; the calling test carries on.
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
};

}  // namespace

class TestScrollBars : public QObject {
    Q_OBJECT
private slots:
    void draggingTheTrack() {
        Window w;
        QPlainTextEdit* box = textBox(&w, {20, 20, 300, 200}, numberedLines(100));
        auto* bar = new TextScrollBar(&w, QStringLiteral("rolS"), {box});
        bar->place(box->geometry());
        w.showNow();
        bar->reset();
        QWidget* track = w.findChild<QWidget*>(QStringLiteral("rolS(5)"));
        // 20 + 300 − 17 = 303, so the 17-pixel track covers the box's right edge over its full
        // height.
        QCOMPARE(track->geometry(), QRect(303, 20, 17, 200));

        QTest::mousePress(track, Qt::LeftButton, {}, QPoint(8, 20));
        // The position label shows only while the track is held and is gone again after the
        // release below.
        QVERIFY(w.label()->isVisible());
        // 100 lines over 200 - 40 pixels: y = 100 is line (100 - 20) * 100 / 160 = 50
        QTest::mouseMove(track, QPoint(8, 100));
        QCOMPARE(bar->current(), 50);
        QCOMPARE(topLine(box), 50);
        QCOMPARE(w.label()->text(), QStringLiteral("50 / 100"));
        // The thumb's y is 8 less than the pointer's y on the track.
        QCOMPARE(bar->part(2)->y(), 100 - 8);

        QTest::mouseMove(track, QPoint(8, -60));   // above the track
        // Above the track the line is held at 1, while the thumb stays where it last was inside
        // its band.
        QCOMPARE(bar->current(), 1);
        QCOMPARE(topLine(box), 1);
        QCOMPARE(w.label()->text(), QStringLiteral("1 / 100"));
        QCOMPARE(bar->part(2)->y(), 100 - 8);      // the thumb stays inside its band

        QTest::mouseMove(track, QPoint(8, 400));   // below the track
        QCOMPARE(bar->current(), 100);
        // The last line cannot reach the top of the box, so the box stops at its own maximum while
        // the bar still reports 100.
        QCOMPARE(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
        QCOMPARE(w.label()->text(), QStringLiteral("100 / 100"));

        QTest::mouseRelease(track, Qt::LeftButton, {}, QPoint(8, 400));
        QVERIFY(!w.label()->isVisible());
    }

    void buttonsScrollTheVisibleBoxOnly_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("page");
        // Parts 0 and 1 step by a line, and parts 3 and 4 by a page.
        QTest::newRow("line up") << 0 << false << false;
        QTest::newRow("line down") << 1 << true << false;
        QTest::newRow("page up") << 3 << false << true;
        QTest::newRow("page down") << 4 << true << true;
    }
    void buttonsScrollTheVisibleBoxOnly() {
        QFETCH(int, part);
        QFETCH(bool, down);
        QFETCH(bool, page);
        Window w;
        QPlainTextEdit* life = textBox(&w, {20, 20, 300, 200}, numberedLines(100));
        // Both boxes sit on the same spot and share one bar; life is hidden, so only interview can
        // be seen.
        QPlainTextEdit* interview = textBox(&w, {20, 20, 300, 200}, numberedLines(100));
        auto* bar = new TextScrollBar(&w, QStringLiteral("rolD"), {life, interview});
        bar->place(life->geometry());
        life->hide();
        w.showNow();
        // Both boxes start from the same value, so any move of the hidden one would show against
        // 40.
        for (QPlainTextEdit* b : {life, interview}) b->verticalScrollBar()->setValue(40);

        clsButton* b = bar->part(part);
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(8, 5));
        // While held the button shows its pressed face, and the box has not moved yet.
        QVERIFY(b->isHeld());
        QCOMPARE(interview->verticalScrollBar()->value(), 40);   // scrolls on release
        const int step = page ? interview->verticalScrollBar()->pageStep() : 1;
        QVERIFY(step > 1 || !page);
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(8, 5));
        // a page is what the box itself calls a page (give or take the partly shown line)
        const int moved = interview->verticalScrollBar()->value() - 40;
        // A page may be off by one line because of the partly shown line; a line step must be
        // exact.
        QVERIFY2(qAbs(moved - (down ? step : -step)) <= (page ? 1 : 0), qPrintable(QString::number(moved)));
        // The hidden box is left where it was.
        QCOMPARE(life->verticalScrollBar()->value(), 40);
    }

    void thumbFollowsTheCaret() {
        Window w;
        QPlainTextEdit* box = textBox(&w, {20, 20, 300, 200}, numberedLines(100));
        auto* bar = new TextScrollBar(&w, QStringLiteral("rolS"), {box});
        bar->place(box->geometry());
        w.showNow();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->current(), 100);
        QCOMPARE(bar->part(2)->y(), 15 + 160);   // 15 + line * (200 - 40) / lines
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 49; ++i) QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(bar->current(), 50);
        QCOMPARE(bar->part(2)->y(), 15 + 80);
        QTest::keyClicks(box, QStringLiteral("yeni"));   // typing a line break moves on too
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(bar->total(), 101);
        QCOMPARE(bar->current(), 51);

        bool quiet = true;
        // While the predicate returns false the bar ignores the caret, so the Ctrl+End below
        // leaves it at 51.
        bar->setCaretTrackingAllowed([&] { return !quiet; });
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->current(), 51);
        quiet = false;
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
        // With tracking allowed again, a click near the top puts the caret, and so the bar, on the
        // top line.
        QCOMPARE(bar->current(), topLine(box));
    }

    void pressingTheThumb() {
        Window w;
        QPlainTextEdit* box = textBox(&w, {20, 20, 300, 200}, numberedLines(100));
        auto* bar = new TextScrollBar(&w, QStringLiteral("rolS"), {box});
        bar->place(box->geometry());
        w.showNow();
        QWindow* win = w.windowHandle();   // through the window, so that the press lands where a user's would
        clsButton* thumb = bar->part(2);
        // The press point is the thumb's centre mapped into window coordinates.
        const QPoint onThumb = thumb->mapTo(&w, thumb->rect().center());
        // an enabled thumb lifts by 3 pixels while pressed and scrolls nothing
        QTest::mousePress(win, Qt::LeftButton, {}, onThumb);
        // Pressing lifts the thumb from y 20 to y 17.
        QCOMPARE(thumb->y(), 17);
        QVERIFY(w.label()->isVisible());
        QTest::mouseMove(win, onThumb + QPoint(0, 80));
        QCOMPARE(topLine(box), 1);
        QTest::mouseRelease(win, Qt::LeftButton, {}, onThumb + QPoint(0, 80));
        QCOMPARE(thumb->y(), 20);
        // a disabled one lets the press reach the track, which drags
        bar->setThumbEnabled(false);
        QTest::mousePress(win, Qt::LeftButton, {}, onThumb);
        QTest::mouseMove(win, bar->track()->mapTo(&w, QPoint(8, 100)));
        QCOMPARE(bar->current(), 50);
        QCOMPARE(topLine(box), 50);
        QTest::mouseRelease(win, Qt::LeftButton, {}, bar->track()->mapTo(&w, QPoint(8, 100)));
    }

    void listTrackBringsRowsIntoView() {
        Window w;
        // poets has no rows and is hidden, so only poems, with 50 rows, is seen and handled.
        QTreeWidget* poets = list(&w, {20, 20, 226, 150}, 0);
        QTreeWidget* poems = list(&w, {20, 20, 226, 150}, 50);
        poets->hide();
        auto* track = new ListTrack(&w, QStringLiteral("resGizle1"), QStringLiteral("resLVkay"),
                                    QStringLiteral("scrolLV2"), {poets, poems});
        track->place(poems->geometry());
        w.showNow();
        // 20 + 226 − 17 = 229 puts the track along the right edge, and the 17 × 17 thumb starts at
        // the top.
        QCOMPARE(track->track()->geometry(), QRect(229, 20, 17, 150));
        QCOMPARE(track->thumb()->geometry(), QRect(229, 20, 17, 17));
        QWidget* t = track->track();

        // A press below the track picks the last row at once, with no move needed.
        QTest::mousePress(t, Qt::LeftButton, {}, QPoint(8, 200));   // below: the last row
        QVERIFY(rowInView(poems, 49));
        QCOMPARE(w.label()->text(), QStringLiteral("50 / 50"));
        // Unlike the text bar's thumb, this one centres on the track's end edges: 8 above the
        // bottom here, and 8 above the top after the move up.
        QCOMPARE(track->thumb()->y(), 20 + 150 - 8);
        // 50 rows over 150 - 17 pixels: y = 67 is row 25
        QTest::mouseMove(t, QPoint(8, 67));
        // The holder's value is the row counted from 1.
        QCOMPARE(track->holder()->value(), 25);
        QVERIFY(rowInView(poems, 24));
        QCOMPARE(w.label()->text(), QStringLiteral("25 / 50"));
        QTest::mouseMove(t, QPoint(8, -30));   // above: the first row
        QVERIFY(rowInView(poems, 0));
        QCOMPARE(track->holder()->value(), 1);
        QCOMPARE(track->thumb()->y(), 20 - 8);
        QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(8, -30));
        QVERIFY(!w.label()->isVisible());
    }

    // The thumb for a selected row: offset = track height × row / rows, the
    // row counted from 1, so the first row lies one step down and the last on
    // the bottom edge; no row puts it on the top edge.
    void listTrackThumbForASelectedRow_data() {
        QTest::addColumn<int>("row");   // 0-based, -1 none
        QTest::addColumn<int>("centre");   // thumb centre below the track top
        QTest::newRow("none") << -1 << 0;
        // 150 × 1 / 4 = 37.5, which is expected as 38.
        QTest::newRow("first of four") << 0 << 38;   // 150 / 4 = 37.5
        QTest::newRow("second of four") << 1 << 75;
        // The last of four rows puts the centre at 150 × 4 / 4, on the bottom edge.
        QTest::newRow("last of four") << 3 << 150;
    }
    void listTrackThumbForASelectedRow() {
        QFETCH(int, row);
        QFETCH(int, centre);
        Window w;
        QTreeWidget* l = list(&w, {20, 20, 226, 150}, 4);
        auto* track = new ListTrack(&w, QStringLiteral("resGizle1"), QStringLiteral("resLVkay"),
                                    QStringLiteral("scrolLV2"), {l});
        track->place(l->geometry());
        w.showNow();
        track->placeForRow(row);
        // The thumb's top is 8 above its centre, measured from the track's top at y 20.
        QCOMPARE(track->thumb()->y(), 20 + centre - 8);
    }

    void listTrackOnAnEmptyOrHiddenListDoesNothing() {
        Window w;
        QTreeWidget* empty = list(&w, {20, 20, 226, 150}, 0);
        QTreeWidget* hidden = list(&w, {300, 20, 226, 150}, 30);
        hidden->hide();
        // One track sits over an empty list and one over a hidden list with 30 rows, each track
        // with its own part names.
        auto* a = new ListTrack(&w, QStringLiteral("resGizle1"), QStringLiteral("resLVkay"),
                                QStringLiteral("scrolLV2"), {empty});
        auto* b = new ListTrack(&w, QStringLiteral("resGizleY4"), QStringLiteral("resLVY4kay"),
                                QStringLiteral("scrolLV2"), {hidden});
        a->place(empty->geometry());
        b->place(hidden->geometry());
        w.showNow();
        for (ListTrack* track : {a, b}) {
            const QRect thumb = track->thumb()->geometry();
            QTest::mousePress(track->track(), Qt::LeftButton, {}, QPoint(8, 100));
            QTest::mouseMove(track->track(), QPoint(8, 140));
            // Neither track moves its thumb on a press or a drag.
            QCOMPARE(track->thumb()->geometry(), thumb);
            // The label may never have been made, so a null label also passes.
            QVERIFY(!w.label() || !w.label()->isVisible());
            QTest::mouseRelease(track->track(), Qt::LeftButton, {}, QPoint(8, 140));
        }
        // The hidden list never scrolled.
        QCOMPARE(hidden->verticalScrollBar()->value(), 0);
    }

    void sidewaysBarRepeatsWhileHeld() {
        Window w;
        QPlainTextEdit* poem = textBox(&w, {20, 20, 300, 200}, numberedLines(20, 300));
        QPlainTextEdit* pad = textBox(&w, {20, 20, 300, 200}, numberedLines(20, 300));
        pad->hide();
        auto* bar = new SideScrollBar(&w, QStringLiteral("ytyRTF2"), {poem, pad});
        bar->place(poem->geometry());
        w.showNow();
        // The bar runs along the bottom, at y 20 + 200 − 17 = 203, and is 300 − 17 = 283 wide,
        // leaving the corner free.
        QCOMPARE(bar->bar()->geometry(), QRect(20, 203, 283, 17));
        QScrollBar* h = poem->horizontalScrollBar();
        // The 300-character lines give more than ten steps of range, so the first tick cannot
        // already reach the end.
        QVERIFY(h->maximum() > 10 * h->singleStep());

        QTest::mousePress(bar->part(1), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(bar->timer()->isActive());
        // A repeating part does not show the pressed face.
        QVERIFY(!bar->part(1)->isHeld());   // no pressed face: it repeats
        // tick is called by hand instead of waiting for the timer, and each call moves two single
        // steps.
        bar->tick();
        QCOMPARE(h->value(), 2 * h->singleStep());   // two steps a tick
        QTest::mouseRelease(bar->part(1), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!bar->timer()->isActive());

        QTest::mousePress(bar->part(1), Qt::LeftButton, {}, QPoint(8, 8));
        // The guard bounds the loop in case the timer never stops; the timer is expected to stop
        // on reaching the maximum.
        for (int guard = 0; bar->timer()->isActive() && guard < 10000; ++guard) bar->tick();
        QVERIFY(!bar->timer()->isActive());   // stopped by itself at the end
        QCOMPARE(h->value(), h->maximum());
        QTest::mouseRelease(bar->part(1), Qt::LeftButton, {}, QPoint(8, 8));

        // Part 3 pages left from the end by one page step of the box.
        QTest::mouseClick(bar->part(3), Qt::LeftButton, {}, QPoint(8, 8));   // page left
        QCOMPARE(h->value(), h->maximum() - h->pageStep());
        // The hidden pad is not moved.
        QCOMPARE(pad->horizontalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(TestScrollBars)
#include "tst_widgets_scrollbars.moc"
