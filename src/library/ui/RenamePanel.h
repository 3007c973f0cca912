// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rename panel picSil, one of the three small panels: the poet's current
// name (txtSil(0)), the new name (txtSil(1)) and "<=>" (lblSilDegiştir),
// which gives every poem of the old name the new one. Renaming onto an
// existing poet merges the two; an unchanged name only closes the panel.

#include "library/ui/EditingHost.h"

#include <QWidget>

#include <array>

class QLineEdit;

namespace velnora::library::ui {

class ŞairAdıPaneli : public QWidget {
public:
    ŞairAdıPaneli(QWidget* parent, DüzenlemeOrtamı ortam);

    // prSilD2(3): opens the panel on the selected poet.
    void aç(const QString& şair);
    // A poet chosen in the poets list while the panel is open.
    void şairSeçildi(const QString& şair);
    void lblSilDegiştir();

    QLineEdit* txtSil(int i) const { return txtSil_[size_t(i)]; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kapat();

    DüzenlemeOrtamı o_;
    std::array<QLineEdit*, 2> txtSil_{};
};

}  // namespace velnora::library::ui
