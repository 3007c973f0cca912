// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list in report view as the main window uses it: rows with sub-items,
// no scroll bars of its own (the window's list track scrolls it), and the
// few events the window reacts to handed out as callbacks. Selecting a row
// from code never runs a callback; only the user's clicks and keys do.

#include <QTreeWidget>

#include <functional>

namespace velnora::library::ui {

class ListeGörünümü : public QTreeWidget {
public:
    ListeGörünümü(QWidget* parent, const QString& ad, int sütunSayısı);

    std::function<void()> tıklandı;               // a row clicked, or chosen with the arrow keys
    std::function<void()> enterBasıldı;
    std::function<void(QPoint global)> sağTık;     // right button (the row under it is selected first)
    std::function<void(QPoint)> fareGeçti;        // pointer moved over the rows (viewport pixels)

    // Fills the list in one go: one row per entry of `satırlar` (each a list
    // of column texts), with drawing held back.
    void doldur(const QList<QStringList>& satırlar);
    // Selects row i (0-based) without running any callback; false when i is
    // outside the list (the selection stays).
    bool seç(int i);
    int seçiliSıra() const;          // -1 when nothing is selected
    QString seçiliMetin(int sütun = 0) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool viewportEvent(QEvent* e) override;
};

}  // namespace velnora::library::ui
