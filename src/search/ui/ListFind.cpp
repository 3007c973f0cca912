// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/ListFind.h"

#include "search/ConditionBuilder.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace velnora::search::ui {

// The column-0 texts of the top-level rows are collected in order, and ListedeBulSatırı picks the
// row index. The QSignalBlocker stops the list's signals while the row is made current. A null
// list or no match returns false and leaves the list untouched.
bool ListedeBul(QTreeWidget* liste, const QString& metin) {
    if (!liste) return false;
    QStringList satırlar;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) satırlar << liste->topLevelItem(i)->text(0);
    const int i = ListedeBulSatırı(satırlar, metin);
    if (i < 0) return false;
    const QSignalBlocker sessiz(liste);
    liste->setCurrentItem(liste->topLevelItem(i));
    liste->scrollToItem(liste->topLevelItem(i));
    return true;
}

}  // namespace velnora::search::ui
