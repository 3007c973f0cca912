// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that acts on a left click: the panels' captions and text buttons.
// One that acts (and captions no check box) is a Tab stop (KlavyeDüzeniniKur, or its first showing, sees
// to it), shows a dotted frame while focused and acts on Space, Return or
// Enter as on a click.
// A label that cycles through values ("0", "1", "2" …) says its current one in
// words through `değerSözü` (e.g. "2. dize"); a screen reader hears the label's
// accessible name with it: "Uyak: 2. dize".

#include "widgets/KeyboardFocus.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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
    // A label that acts is a Tab stop, unless it captions a check box (its
    // buddy) that does the same, which is the stop then.
    bool sekmeDurağıMı() const { return tıklandı && !qobject_cast<QAbstractButton*>(buddy()); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && tıklandı) tıklandı();
        else QLabel::mousePressEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (tıklandı && BasmaTuşuMu(e)) tıklandı();
        else QLabel::keyPressEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        setFocusPolicy(sekmeDurağıMı() ? Qt::TabFocus : Qt::NoFocus);
        QLabel::showEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        OdakÇerçevesiÇiz(p, rect(), palette().color(foregroundRole()));
    }
};

}  // namespace velnora::widgets
