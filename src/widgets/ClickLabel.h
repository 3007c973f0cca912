// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that acts on a left click: the panels' captions and text buttons.

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace velnora::widgets {

class TıklananEtiket : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> tıklandı;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && tıklandı) tıklandı();
        else QLabel::mousePressEvent(e);
    }
};

}  // namespace velnora::widgets
