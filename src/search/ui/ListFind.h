// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ListedeBul: type-ahead in a list. The first row whose text begins with the
// text (Turkish letter case ignored) is selected and scrolled into view;
// when no row does, nothing changes. Selecting from here runs no click.

#include <QString>

class QTreeWidget;

namespace velnora::search::ui {

// True when a row was found and selected.
bool ListedeBul(QTreeWidget* liste, const QString& metin);

}  // namespace velnora::search::ui
