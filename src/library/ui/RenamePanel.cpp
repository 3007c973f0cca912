// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/RenamePanel.h"

#include "library/PoemCommands.h"
#include "widgets/ClickLabel.h"
#include "widgets/MessageBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace velnora::library::ui {

using widgets::TıklananEtiket;

// The panel is built hidden at a fixed place; aç shows it. The two name boxes stack 26 pixels
// apart (tops at 2 and 28), each watched by eventFilter, with the "<=>" label on the right between
// their heights.
ŞairAdıPaneli::ŞairAdıPaneli(QWidget* parent, DüzenlemeOrtamı ortam) : QWidget(parent), o_(std::move(ortam)) {
    setObjectName(QStringLiteral("picSil"));
    setGeometry(644, 16, 144, 51);
    for (int i = 0; i < 2; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txtSil(%1)").arg(i));
        e->setGeometry(0, 2 + i * 26, 112, 22);
        e->installEventFilter(this);
        txtSil_[size_t(i)] = e;
        e->setToolTip(i == 0 ? QStringLiteral("Şairin şimdiki adı") : QStringLiteral("Şairin yeni adı"));
    }
    auto* l = new TıklananEtiket(QStringLiteral("<=>"), this);
    l->setObjectName(QStringLiteral("lblSilDegiştir"));
    l->setGeometry(114, 15, 30, 22);
    l->setAlignment(Qt::AlignCenter);
    l->tıklandı = [this] { lblSilDegiştir(); };
    l->setToolTip(QStringLiteral("Şairin adını değiştir"));
    hide();
}

bool ŞairAdıPaneli::eventFilter(QObject* nesne, QEvent* olay) {
    // On focus-in either name box selects its whole text; the selection is queued with a zero
    // timer so that it runs after the focus change has been handled, not inside it.
    if (olay->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(nesne)) QTimer::singleShot(0, e, &QLineEdit::selectAll);
    return QWidget::eventFilter(nesne, olay);
}

void ŞairAdıPaneli::aç(const QString& şair) {
    // The small panels share one place.
    DüzenlemeOrtamı::çağır(o_.küçükYeriAl, this);
    // An already open panel is hidden first, with ÖlçüŞiirAdı called for that change, then
    // refilled and shown again, so each show or hide here is followed by ÖlçüŞiirAdı.
    if (!isHidden()) {
        hide();
        DüzenlemeOrtamı::çağır(o_.ÖlçüŞiirAdı);
    }
    şairSeçildi(şair);
    show();
    raise();
    DüzenlemeOrtamı::çağır(o_.ÖlçüŞiirAdı);
}

// Both boxes get the same name, so until the new-name box is edited "<=>" changes nothing and only
// closes the panel.
void ŞairAdıPaneli::şairSeçildi(const QString& şair) {
    for (QLineEdit* e : txtSil_) e->setText(şair);
}

void ŞairAdıPaneli::lblSilDegiştir() {
    const QString eski = txtSil_[0]->text(), yeni = txtSil_[1]->text();
    if (eski != yeni) {
        // A failed rename leaves the panel open with both names as typed; only a successful one
        // refreshes the lists through BütünŞiirleriGöster before closing.
        if (!şairAdınıDeğiştir(*o_.vt, eski, yeni)) {
            velnora::ui::hata(window(), QStringLiteral("Şairin adı değiştirilemedi."));
            return;
        }
        DüzenlemeOrtamı::çağır(o_.BütünŞiirleriGöster);
    }
    kapat();
}

void ŞairAdıPaneli::kapat() {
    hide();
    DüzenlemeOrtamı::çağır(o_.ÖlçüŞiirAdı);
}

}  // namespace velnora::library::ui
