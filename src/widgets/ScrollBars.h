// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Velnora's own scroll bars, built from owner-drawn buttons. They drive the
// standard widgets through Qt (QPlainTextEdit without line wrap: one line is
// one text block; QTreeWidget rows), whose own scroll bars should be hidden.
// Each bar is a QObject child of the window that creates it; its parts are
// child widgets of that window named as the window's controls are:
//
//   // vertical text bar "rolS" serving the poem box and the writing pad
//   auto* rolS = new TextScrollBar(this, QStringLiteral("rolS"), {txtŞiirRTF3, txtŞiirRTF2});
//   rolS->place(txtŞiirRTF2->geometry());   // inside the box's right edge
//   rolS->reset();                          // when a new poem or page is shown
//
//   // list track "resGizle1" with thumb "resLVkay" and position holder "scrolLV2"
//   auto* iz = new ListTrack(this, QStringLiteral("resGizle1"), QStringLiteral("resLVkay"),
//                            QStringLiteral("scrolLV2"), {ListView2, ListView1});
//   iz->place(ListView2->geometry());       // 17 pixels wide at the list's right edge
//
//   // horizontal bar "ytyRTF2" (timer "ytyT1") under the poem box
//   auto* yty = new SideScrollBar(this, QStringLiteral("ytyRTF2"), {txtŞiirRTF2, txtŞiirRTF3});
//   yty->place(txtŞiirRTF2->geometry());
//
// A bar acts on each served box / the first served list that is visible at
// that moment. place() may be given another widget's geometry in the same
// parent; all positions are in the parent's coordinates. place() also copies
// the background under the track and paints the parts' faces: run it again
// (or the window's button table) after the window's background changes.
// While a thumb is dragged the window's position label "txtLVkay" shows
// "n / total".

#include "widgets/PressArea.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QScrollBar;
class QTimer;
class QTreeWidget;
class QWidget;

namespace velnora::widgets {

class clsButton;

// The window's position label "txtLVkay" (hidden; created on first use).
QLabel* KonumEtiketi(QWidget* window);

// Vertical bar of six parts "<name>(0)" .. "<name>(5)": line up, line down,
// thumb, page up, page down, and the track (part 5) that holds the others.
class TextScrollBar : public QObject {
public:
    TextScrollBar(QWidget* parent, const QString& name, std::vector<QPlainTextEdit*> boxes);

    // Track 17 pixels wide inside the right edge of `box`, same top and height.
    void place(const QRect& box);
    // Thumb back to the top, current line 1, total from the visible box.
    void reset();
    // A disabled thumb lets presses on it reach the track (biography window).
    void setThumbEnabled(bool on);
    // Clicks and keys in a served box move the thumb to the caret's line unless
    // this returns false (e.g. in quiet mode).
    void setCaretTrackingAllowed(std::function<bool()> allowed);
    void followCaret(QPlainTextEdit* box);

    PressArea* track() const { return track_; }
    clsButton* part(int i) const;   // 0..4
    int total() const { return total_; }
    int current() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int part);
    void pressTrack();
    void dragTrack(int y);
    QPlainTextEdit* visibleBox() const;

    std::vector<QPlainTextEdit*> boxes_;
    PressArea* track_ = nullptr;
    std::array<clsButton*, 5> parts_{};
    std::function<bool()> caretAllowed_;
    int total_ = 0;
    int current_ = 1;
    int previous_ = 1;
};

// A vertical track beside a list with a thumb that selects the row scrolled
// into view; the thumb and the track are siblings in the parent. The hidden
// position holder (a QScrollBar, shared by name within the window) keeps the
// row number.
class ListTrack : public QObject {
public:
    ListTrack(QWidget* parent, const QString& trackName, const QString& thumbName,
              const QString& holderName, std::vector<QTreeWidget*> lists);

    void place(const QRect& list);
    // Puts the thumb where row `index` (0-based; -1 for none: the top) of the
    // list lies on the track.
    void placeForRow(int index);

    PressArea* track() const { return track_; }
    clsButton* thumb() const { return thumb_; }
    QScrollBar* holder() const;

private:
    QTreeWidget* activeList() const;
    void drag(int y);

    std::vector<QTreeWidget*> lists_;
    PressArea* track_ = nullptr;
    clsButton* thumb_ = nullptr;
    QString holderName_;
};

// Horizontal bar "<name>(5)" with parts 0 (line left) and 1 (line right),
// repeated from the timer "ytyT1" while held, and 3, 4 (page left, right).
class SideScrollBar : public QObject {
public:
    SideScrollBar(QWidget* parent, const QString& name, std::vector<QPlainTextEdit*> boxes);

    // Bar 17 high along the bottom of `box`, as wide as the box less 17.
    void place(const QRect& box);

    PressArea* bar() const { return bar_; }
    clsButton* part(int i) const;   // 0, 1, 3, 4
    QTimer* timer() const { return timer_; }
    void tick();                    // one timer step (public for tests)

private:
    std::vector<QPlainTextEdit*> boxes_;
    PressArea* bar_ = nullptr;
    std::array<clsButton*, 5> parts_{};
    QTimer* timer_ = nullptr;
    int direction_ = -1;   // 0 left, 1 right
};

}  // namespace velnora::widgets
