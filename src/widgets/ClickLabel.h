// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that acts on a left click: the panels' captions and text buttons.
// A label that cycles through values ("0", "1", "2" …) says its current one in
// words through `değerSözü` (e.g. "2. dize"); a screen reader hears the label's
// accessible name with it: "Uyak: 2. dize".

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace velnora::widgets {

class TıklananEtiket : public QLabel {
public:
    // The caption is set once the label is whole: QLabel's own constructor
    // would announce it to a screen reader while the object is a bare QLabel,
    // which then stays a static text with no press action.
    explicit TıklananEtiket(QWidget* parent = nullptr) : QLabel(parent) {}
    explicit TıklananEtiket(const QString& text, QWidget* parent = nullptr) : QLabel(parent) { setText(text); }
    std::function<void()> tıklandı;
    std::function<QString()> değerSözü;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && tıklandı) tıklandı();
        else QLabel::mousePressEvent(e);
    }
};

}  // namespace velnora::widgets
