// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a book from a window: the platform's print dialog with a preview
// of the pages as they will print, on the printer's paper (A4 or A5).

#include "publish/Collection.h"

class QWidget;
class QPrinter;

namespace velnora::publish {

// The preview window with its print button; returns when it closes. True
// when the pages were sent to the printer.
bool önizleyipYazdır(QWidget* üst, const Yayın& yayın, const DizgiAyarı& ayar = {});

// Prepares a printer for Velnora's pages: A4 (or the paper chosen) with its margins.
void yazıcıyıKur(QPrinter& yazıcı);

}  // namespace velnora::publish
