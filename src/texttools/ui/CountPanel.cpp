// SPDX-License-Identifier: GPL-3.0-or-later
#include "texttools/ui/CountPanel.h"

#include "texttools/TextStats.h"
#include "texttools/ui/ETextBox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace velnora::texttools::ui {

namespace {

class SonuçEtiketi : public QLabel {
public:
    SonuçEtiketi(QWidget* parent, SayımPaneli& panel) : QLabel(parent), panel_(panel) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const auto& kanca = e->button() == Qt::RightButton ? panel_.sağTık
                            : e->button() == Qt::LeftButton ? panel_.solTık
                                                            : std::function<void()>();
        if (kanca) kanca();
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
    lblSonuc->setGeometry(picSonuc->rect().adjusted(4, 0, 0, 0));
    lblSonuc->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = lblSonuc->font();
    f.setPixelSize(11);
    lblSonuc->setFont(f);
}

void SayımPaneli::say(const clsETextBox& kutu) {
    QPlainTextEdit* k = kutu.eTextBox();
    if (!k) return;
    const int başla = k->textCursor().selectionStart();
    lblSonuc->setText(sayımYazısı(kutu.WordCount(), kutu.LineBölüm()));
    QTextCursor c = k->textCursor();
    c.setPosition(başla);
    k->setTextCursor(c);
}

}  // namespace velnora::texttools::ui
