// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ScrollBars.h"

#include "widgets/Button.h"
#include "widgets/PressArea.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <optional>

namespace velnora::widgets {

namespace {

// Both thumbs are this size, and the tracks and parts are laid out on it.
constexpr int kWidth = 17;   // every bar and track is this thick

// nearbyint uses the current rounding mode; by default halves go to even, so rnd(2.5) is 2.
int rnd(double v) { return int(std::nearbyint(v)); }

// partName("bar", 2) gives "bar(2)". Parts are numbered 0..4 and the track is 5.
QString partName(const QString& bar, int i) { return QStringLiteral("%1(%2)").arg(bar).arg(i); }

// This is true when the widget would show once its window is shown, even while the window itself
// is hidden.
bool shown(const QWidget* w) { return w && w->isVisibleTo(w->window()); }

// Shows the window's position label with `text`; when `at` is given (in the
// coordinates of `ref`'s parent) the label's top right corner goes there.
void showLabel(const QWidget* ref, const QString& text, std::optional<QPoint> at = std::nullopt) {
    // There is one label per window, found or created by KonumEtiketi.
    QLabel* label = KonumEtiketi(ref->window());
    label->setText(text);
    label->adjustSize();
    // at is mapped from ref's parent into the label's parent and then moved left by the label's
    // width, so the label's right edge sits at that point. Without at, the label stays where it
    // last was.
    if (at) label->move(ref->parentWidget()->mapTo(label->parentWidget(), *at) - QPoint(label->width(), 0));
    label->raise();
    label->show();
}

QString position(int n, int total) { return QStringLiteral("%1 / %2").arg(n).arg(total); }

clsButton* makePart(QWidget* parent, const QString& name, QRect at, bool pressFace = true) {
    auto* b = new clsButton(parent);
    b->setObjectName(name);
    b->setGeometry(at);
    b->setPressFace(pressFace);
    // The boxes scroll with their own keys; the bar's parts are no Tab stops.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

PressArea* makeTrack(QWidget* parent, const QString& name) {
    auto* t = new PressArea(parent);
    t->setObjectName(name);
    return t;
}

}  // namespace

// The label is found by object name, so every call for the same window returns the same label.
// Only the first call creates it, hidden.
QLabel* KonumEtiketi(QWidget* window) {
    const QString name = QStringLiteral("txtLVkay");
    if (auto* l = window->findChild<QLabel*>(name)) return l;
    auto* l = new QLabel(window);
    l->setObjectName(name);
    // If "Small Fonts" is missing, the sans-serif hint picks a fallback.
    QFont f(QStringLiteral("Small Fonts"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(6);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setMargin(1);
    l->setText(QStringLiteral("1 / 1"));
    l->adjustSize();
    l->hide();
    return l;
}

// ---- text scroll bar ----------------------------------------------------

TextScrollBar::TextScrollBar(QWidget* parent, const QString& name, std::vector<QPlainTextEdit*> boxes)
    : QObject(parent), boxes_(std::move(boxes)) {
    // The five parts are children of the track, so they move with it; their positions are relative
    // to the track.
    track_ = makeTrack(parent, partName(name, 5));
    for (int i = 0; i < 5; ++i)
        parts_[i] = makePart(track_, partName(name, i), QRect(0, 0, kWidth, i == 2 ? kWidth : 10), i != 2);
    static const char* tips[] = {"Bir satır yukarı", "Bir satır aşağı", "Metinde gezinmek için sürükleyin",
                                 "Bir sayfa yukarı", "Bir sayfa aşağı"};
    for (int i = 0; i < 5; ++i) parts_[i]->setToolTip(QString::fromUtf8(tips[i]));
    track_->setToolTip(QStringLiteral("Metinde gezinmek için tıklayıp sürükleyin"));
    // Arrows and page parts act on release. The thumb has no connection here; its index maps to
    // SliderNoAction.
    for (int i : {0, 1, 3, 4}) connect(parts_[i], &clsButton::released, this, [this, i] { step(i); });

    track_->onPress = [this](QPoint) { pressTrack(); };
    track_->onMove = [this](QPoint at) { dragTrack(at.y()); };
    track_->onRelease = [this](QPoint) { KonumEtiketi(track_->window())->hide(); };
    // This returns the scroll bar of the box the track drives, or null when no box is shown.
    track_->scrollsWith = [this]() -> QScrollBar* {
        QPlainTextEdit* box = visibleBox();
        return box ? box->verticalScrollBar() : nullptr;
    };

    clsButton* thumb = parts_[2];
    connect(thumb, &clsButton::pressed, this, [this, thumb] {
        // A pressed thumb moves up 3 pixels and a released one moves back down 3, so press and
        // release must come in pairs. The label goes to the track's left, level with the thumb.
        thumb->move(thumb->x(), thumb->y() - 3);
        showLabel(track_, position(current_, total_), track_->pos() + QPoint(-4, thumb->y()));
    });
    connect(thumb, &clsButton::released, this, [this, thumb] {
        thumb->move(thumb->x(), thumb->y() + 3);
        KonumEtiketi(track_->window())->hide();
    });

    for (QPlainTextEdit* box : boxes_) {
        // The box's own bar is switched off. The filters watch key releases on the box and clicks
        // on its viewport.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }
}

clsButton* TextScrollBar::part(int i) const { return parts_.at(i); }

void TextScrollBar::place(const QRect& box) {
    // The track runs down the box's right edge, inside it. box is in the parent's coordinates.
    track_->setGeometry(box.x() + box.width() - kWidth, box.y(), kWidth, box.height());
    // The background is copied after the new geometry is set, so it matches the new place.
    track_->copyBackground();
    const int h = box.height();
    parts_[0]->move(0, 0);
    parts_[1]->move(0, 10);
    parts_[2]->move(0, 20);
    // The layout is fixed: up at 0, down at 10, thumb at 20, page up at h-20, page down at h-10.
    // For h = 300 the page parts sit at 280 and 290.
    parts_[3]->move(0, h - 20);
    parts_[4]->move(0, h - 10);
    track_->raise();
    static const char* captions[] = {"^", "-", "", "^", "-"};
    for (int i = 0; i < 5; ++i) parts_[i]->InitButton(QString::fromLatin1(captions[i]));
}

// A disabled thumb lets clicks pass through to the track under it.
void TextScrollBar::setThumbEnabled(bool on) { parts_[2]->setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

void TextScrollBar::setCaretTrackingAllowed(std::function<bool()> allowed) { caretAllowed_ = std::move(allowed); }

// When several boxes are shown, the last one in the list wins.
QPlainTextEdit* TextScrollBar::visibleBox() const {
    QPlainTextEdit* last = nullptr;
    for (QPlainTextEdit* box : boxes_)
        if (shown(box)) last = box;
    return last;
}

void TextScrollBar::reset() {
    parts_[2]->move(0, 20);
    current_ = previous_ = 1;
    // With no box shown, total_ keeps its old value.
    if (QPlainTextEdit* box = visibleBox()) total_ = box->blockCount();
}

void TextScrollBar::step(int part) {
    // The table is indexed by part number; part 2 does nothing.
    static const QAbstractSlider::SliderAction actions[] = {
        QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderNoAction,
        QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderPageStepAdd};
    // Every shown box is scrolled, so boxes shown side by side move together.
    for (QPlainTextEdit* box : boxes_)
        if (shown(box)) box->verticalScrollBar()->triggerAction(actions[part]);
}

void TextScrollBar::pressTrack() {
    QPlainTextEdit* box = visibleBox();
    if (!box) return;
    total_ = box->blockCount();
    // No position is given, so the label shows where it last stood.
    showLabel(track_, position(current_, total_));
}

void TextScrollBar::dragTrack(int y) {
    QPlainTextEdit* box = visibleBox();
    if (!box) return;
    clsButton* thumb = parts_[2];
    const int trackH = track_->height(), thumbH = thumb->height();
    // 20 pixels of buttons sit at each end, hence the minus 40. Example: 300 lines in a 340-pixel
    // box give 1 line per pixel.
    const double factor = total_ / double(box->height() - 40);   // lines per pixel
    std::optional<QPoint> labelAt;
    // The thumb moves only while its centre stays 20 pixels from both ends. With a 340-pixel track
    // and a 17-pixel thumb, that is y between 28.5 and 311.5.
    if (y > thumbH / 2.0 + 20 && y < trackH - thumbH / 2.0 - 20) {
        thumb->move(0, y - thumbH / 2);
        labelAt = track_->pos() + QPoint(-4, y - KonumEtiketi(track_->window())->height());
    }
    if (current_ >= 1 && current_ <= total_) {
        previous_ = current_;
        current_ = rnd((y - 20) * factor);
        for (QPlainTextEdit* b : boxes_)
            if (shown(b)) b->verticalScrollBar()->setValue(b->verticalScrollBar()->value() + current_ - previous_);
    }
    // current_ is clamped only after the scroll. A drag past either end still scrolls by the full
    // difference and is then pulled back to 1..total_.
    if (current_ <= 1) current_ = 1;
    else if (current_ >= total_) current_ = total_;
    showLabel(track_, position(current_, total_), labelAt);
}

void TextScrollBar::followCaret(QPlainTextEdit* box) {
    total_ = box->blockCount();
    current_ = box->textCursor().blockNumber() + 1;
    if (total_ > 0) parts_[2]->move(0, rnd(15 + current_ * double(box->height() - 40) / total_));
}

bool TextScrollBar::eventFilter(QObject* watched, QEvent* event) {
    // After the box has handled a key or a click, the thumb follows the caret.
    const bool key = event->type() == QEvent::KeyRelease;
    const bool click = event->type() == QEvent::MouseButtonRelease;
    if (key || click) {
        for (QPlainTextEdit* box : boxes_) {
            if ((key && watched == box) || (click && watched == box->viewport())) {
                // With no test set, the thumb always follows.
                if (!caretAllowed_ || caretAllowed_()) followCaret(box);
                break;
            }
        }
    }
    // Events are passed on untouched; nothing is filtered out.
    return QObject::eventFilter(watched, event);
}

// ---- list track -----------------------------------------------------------

ListTrack::ListTrack(QWidget* parent, const QString& trackName, const QString& thumbName,
                     const QString& holderName, std::vector<QTreeWidget*> lists)
    : QObject(parent), lists_(std::move(lists)), holderName_(holderName) {
    track_ = makeTrack(parent, trackName);
    // The thumb is a sibling of the track, not its child, so place() moves it to the track and
    // raises it above.
    thumb_ = makePart(parent, thumbName, QRect(0, 0, kWidth, kWidth), false);
    track_->setToolTip(QStringLiteral("Listede gezinmek için tıklayıp sürükleyin"));
    thumb_->setToolTip(QStringLiteral("Listede gezinmek için sürükleyin"));
    for (QTreeWidget* list : lists_) list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    track_->onPress = [this](QPoint at) {
        // A press on a missing or empty list is ignored, but moves still reach drag(), which
        // checks again.
        if (!activeList() || activeList()->topLevelItemCount() == 0) return;
        drag(at.y());
    };
    track_->onMove = [this](QPoint at) { drag(at.y()); };
    track_->onRelease = [this](QPoint) {
        KonumEtiketi(track_->window())->hide();
        thumb_->InitButton(QString());   // the face holds the background of its new place
    };
    track_->scrollsWith = [this]() -> QScrollBar* {
        QTreeWidget* list = activeList();
        return list ? list->verticalScrollBar() : nullptr;
    };
}

// A hidden QScrollBar, found by name in the window or created on first use, keeps the current row
// between drags.
QScrollBar* ListTrack::holder() const {
    QWidget* window = track_->window();
    if (auto* h = window->findChild<QScrollBar*>(holderName_)) return h;
    auto* h = new QScrollBar(Qt::Vertical, window);
    h->setObjectName(holderName_);
    h->hide();
    return h;
}

void ListTrack::place(const QRect& list) {
    track_->setGeometry(list.x() + list.width() - kWidth, list.y(), kWidth, list.height());
    track_->copyBackground();
    // The thumb is put at the track's top-left in parent coordinates.
    thumb_->move(track_->pos());
    track_->raise();
    thumb_->raise();
    thumb_->InitButton(QString());
}

// Unlike TextScrollBar, the first shown list wins.
QTreeWidget* ListTrack::activeList() const {
    for (QTreeWidget* list : lists_)
        if (shown(list)) return list;
    return nullptr;
}

void ListTrack::drag(int y) {
    QTreeWidget* list = activeList();
    if (!list) return;
    const int rows = list->topLevelItemCount();
    if (rows == 0) return;
    QScrollBar* h = holder();
    // The range is reset on each drag, so changes in the row count are picked up.
    h->setRange(1, rows);
    const int trackH = track_->height(), thumbH = thumb_->height(), top = track_->y();
    // Example: 200 rows on a 217-pixel track with a 17-pixel thumb give 1 row per pixel.
    const double perPixel = rows / double(trackH - thumbH);
    int row = h->value();
    // Above the track the thumb is centred on the top edge and the row is 1. Below it, the thumb
    // goes to the bottom edge and the last row. In between, the thumb's centre follows the
    // pointer, and a computed row of 0 keeps the previous row.
    if (y <= 0) {
        thumb_->move(thumb_->x(), top - thumbH / 2);
        row = 1;
    } else if (y >= trackH) {
        thumb_->move(thumb_->x(), top + trackH - thumbH / 2);
        row = rows;
    } else {
        thumb_->move(thumb_->x(), y + top - thumbH / 2);
        const int v = rnd(y * perPixel);
        if (v >= 1 && v <= rows) row = v;
    }
    h->setValue(row);
    // The row is only scrolled into view, not selected.
    list->scrollToItem(list->topLevelItem(row - 1), QAbstractItemView::EnsureVisible);
    showLabel(thumb_, position(h->value(), h->maximum()), thumb_->pos() + QPoint(-4, 0));
}

void ListTrack::placeForRow(int index) {
    QTreeWidget* list = activeList();
    const int rows = list ? list->topLevelItemCount() : 0;
    if (rows == 0) return;
    const int trackH = track_->height(), thumbH = thumb_->height(), top = track_->y();
    // The rule counts rows from 1: the last row sits at the bottom edge.
    const double offset = index < 0 ? 0 : trackH * double(index + 1) / rows;
    if (offset <= 0) {
        thumb_->move(thumb_->x(), top - thumbH / 2);
        // Only the top case resets the holder's value. The other cases leave it as it was.
        holder()->setValue(1);
    } else if (offset >= trackH) {
        thumb_->move(thumb_->x(), top + trackH - thumbH / 2);
    } else {
        thumb_->move(thumb_->x(), top + rnd(offset) - thumbH / 2);
    }
}

// ---- horizontal bar ------------------------------------------------------

SideScrollBar::SideScrollBar(QWidget* parent, const QString& name, std::vector<QPlainTextEdit*> boxes)
    : QObject(parent), boxes_(std::move(boxes)) {
    bar_ = makeTrack(parent, partName(name, 5));
    // The timer fires about every millisecond while an arrow is held.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ytyT1"));
    timer_->setInterval(1);
    connect(timer_, &QTimer::timeout, this, &SideScrollBar::tick);
    // Only parts 3 and 4 (page left and right) get a press face.
    for (int i : {0, 1, 3, 4}) parts_[i] = makePart(bar_, partName(name, i), QRect(0, 0, kWidth, kWidth), i > 2);
    bar_->setToolTip(QStringLiteral("Yatay kaydırma çubuğu"));
    bar_->scrollsWith = [this]() -> QScrollBar* {
        for (QPlainTextEdit* box : boxes_)
            if (shown(box)) return box->horizontalScrollBar();
        return nullptr;
    };
    static const char* tips[] = {"Sola kaydır (basılı tutun)", "Sağa kaydır (basılı tutun)", "", "Bir sayfa sola",
                                 "Bir sayfa sağa"};
    for (int i : {0, 1, 3, 4}) parts_[i]->setToolTip(QString::fromUtf8(tips[i]));
    for (int i : {0, 1}) {
        // Holding an arrow starts the timer in that direction, and releasing it stops the timer.
        connect(parts_[i], &clsButton::pressed, this, [this, i] {
            direction_ = i;
            timer_->start();
        });
        connect(parts_[i], &clsButton::released, timer_, &QTimer::stop);
    }
    for (int i : {3, 4}) {
        // Page parts act once, on release, on every shown box.
        connect(parts_[i], &clsButton::released, this, [this, i] {
            const auto action = i == 3 ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd;
            for (QPlainTextEdit* box : boxes_)
                if (shown(box)) box->horizontalScrollBar()->triggerAction(action);
        });
    }
    for (QPlainTextEdit* box : boxes_) box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

clsButton* SideScrollBar::part(int i) const { return parts_.at(i); }

void SideScrollBar::place(const QRect& box) {
    // The bar runs along the bottom edge and stops kWidth short of the right, where the vertical
    // track lies.
    bar_->setGeometry(box.x(), box.y() + box.height() - kWidth, box.width() - kWidth, kWidth);
    bar_->copyBackground();
    for (int i : {0, 1, 3, 4}) {
        // The parts sit at the right end at width-100+20i. For a 400-pixel bar: 300, 320, 360 and
        // 380.
        parts_[i]->move(bar_->width() - 100 + 20 * i, 0);
        parts_[i]->InitButton(QString());
    }
    bar_->raise();
}

void SideScrollBar::tick() {
    // Any other value of direction_ does nothing.
    if (direction_ != 0 && direction_ != 1) return;
    const auto action = direction_ == 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    for (QPlainTextEdit* box : boxes_) {
        if (!shown(box)) continue;
        QScrollBar* bar = box->horizontalScrollBar();
        bar->triggerAction(action);
        const int before = bar->value();
        bar->triggerAction(action);
        // Each tick steps twice. If the second step leaves the value unchanged, the end has been
        // reached and the timer stops, for all boxes at once.
        if (bar->value() == before) timer_->stop();
    }
}

}  // namespace velnora::widgets
