// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A borderless panel that reports left-button presses, moves while held and
// releases (positions in its own pixels), and paints an optional picture, e.g.
// a copy of the window background under it. Scroll tracks and bars are these.
//
//   auto* p = new PressArea(window);
//   p->onPress = [](QPoint at) { ... };
//   p->setPicture(copyOfBackground);

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

class QScrollBar;

namespace velnora::widgets {

class PressArea : public QWidget {
public:
    explicit PressArea(QWidget* parent = nullptr);

    std::function<void(QPoint)> onPress;
    std::function<void(QPoint)> onMove;      // only while the left button is held
    std::function<void(QPoint)> onRelease;
    // A scroll track: the standard bar (hidden) of the box it scrolls, whose
    // value a screen reader reads and sets. Null when nothing is served.
    std::function<QScrollBar*()> scrollsWith;

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // The picture becomes a copy of what lies under the panel (its ancestors'
    // painting); run again when that background changes.
    void copyBackground();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QPixmap picture_;
    bool held_ = false;
};

}  // namespace velnora::widgets
