// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/ui/CountPanel.h"

#include "texttools/TextStats.h"
#include "texttools/ui/ETextBox.h"
#include "widgets/ClickLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace velnora::texttools::ui {

namespace {

// A left click (or a screen reader's press) counts again, a right click closes.
class SonuçEtiketi : public widgets::TıklananEtiket {
public:
    // The label keeps a reference to the panel, so the panel must outlive it. A click reaches the
    // panel's solTık only when that handler is set.
    SonuçEtiketi(QWidget* parent, SayımPaneli& panel) : TıklananEtiket(parent), panel_(panel) {
        tıklandı = [this] {
            if (panel_.solTık) panel_.solTık();
        };
    }

protected:
    // Only a left press runs tıklandı, the same path a screen reader's press takes. A right press
    // reaches sağTık only when that handler is set. Other buttons are ignored, and the base
    // handler is never called.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) tıklandı();
        else if (e->button() == Qt::RightButton && panel_.sağTık) panel_.sağTık();
    }

private:
    SayımPaneli& panel_;
};

}  // namespace

SayımPaneli::SayımPaneli(QWidget* pencere) : picSonuc(new QWidget(pencere)) {
    picSonuc->setObjectName(QStringLiteral("picSonuc"));
    // The small panels' place, left of the header's right end.
    picSonuc->setGeometry(644, 16, 144, 51);
    picSonuc->hide();
    lblSonuc = new SonuçEtiketi(picSonuc, *this);
    lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    lblSonuc->setToolTip(QStringLiteral("Tıklayınca yeniden sayar, sağ tıklayınca kapanır"));
    // The label fills the panel except for a 4-pixel strip on the left. With the 144 by 51 panel,
    // that leaves 140 by 51.
    lblSonuc->setGeometry(picSonuc->rect().adjusted(4, 0, 0, 0));
    lblSonuc->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = lblSonuc->font();
    f.setPixelSize(11);
    lblSonuc->setFont(f);
}

void SayımPaneli::say(const clsETextBox& kutu) {
    QPlainTextEdit* k = kutu.eTextBox();
    // An unbound box leaves the label's previous text in place.
    if (!k) return;
    // Counting reads only the plain text. Taking the start first lets the cursor be set back there
    // with no anchor kept.
    const int başla = k->textCursor().selectionStart();
    lblSonuc->setText(sayımYazısı(kutu.WordCount(), kutu.LineBölüm()));
    QTextCursor c = k->textCursor();
    c.setPosition(başla);
    k->setTextCursor(c);
}

}  // namespace velnora::texttools::ui
