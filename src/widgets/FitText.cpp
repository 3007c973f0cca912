// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FitText.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velnora::widgets {

namespace {

// Parented to the line edit, so it lives exactly as long as the box. asıl_ keeps the size that
// every fit starts from.
class Sığdırıcı : public QObject {
public:
    explicit Sığdırıcı(QLineEdit* kutu) : QObject(kutu), kutu_(kutu), asıl_(kutu->font()) {
        kutu->installEventFilter(this);
        connect(kutu, &QLineEdit::textChanged, this, [this] { sığdır(); });
        sığdır();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // setFont sends FontChange straight back through this filter. kendi_ marks the filter's
        // own change, so a shrunk font never becomes the new starting size.
        if (e->type() == QEvent::FontChange && !kendi_) {
            asıl_ = kutu_->font();   // a font from outside: the size to start from
            sığdır();
        } else if (e->type() == QEvent::Resize) {
            sığdır();
        }
        // The filter only watches; the box still handles every event itself.
        return false;
    }

private:
    int genişlik() const {
        QStyleOptionFrame o;
        o.initFrom(kutu_);
        const QRect r = kutu_->style()->subElementRect(QStyle::SE_LineEditContents, &o, kutu_);
        // The contents width less the text margins and 4 pixels for the caret.
        return r.marginsRemoved(kutu_->textMargins()).width() - 4;   // the caret's room
    }
    void sığdır() {
        // Each fit starts again from asıl_, so a shorter text gets the full size back. The loop
        // steps down by 0.5 pt and stops at 5 pt even if the text is still too wide.
        QFont f = asıl_;
        const QString metin = kutu_->displayText();
        while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(metin) > genişlik())
            f.setPointSizeF(f.pointSizeF() - 0.5);
        // Skipping an unchanged font avoids a needless FontChange and relayout on every keystroke.
        if (f == kutu_->font()) return;
        kendi_ = true;
        kutu_->setFont(f);
        kendi_ = false;
    }

    QLineEdit* kutu_;
    QFont asıl_;
    bool kendi_ = false;
};

}  // namespace

void yazıyıSığdır(QLineEdit* kutu) { new Sığdırıcı(kutu); }

}  // namespace velnora::widgets
