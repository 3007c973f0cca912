// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A poem as a Velnora document (shell/Document.h) and back: the twelve boxes
// of the adding panel are twelve tblŞiir fields.

#include "library/PoemDatabase.h"
#include "shell/Document.h"

#include <QStringList>

namespace velnora::library {

// The tblŞiir column a document box stands for ("txtŞaAdı" → "ŞairinAdı");
// empty for a name outside the twelve boxes.
QString belgeKutusununSütunu(const QString& kutu);

// The poem's twelve boxes, every one named; a field holding only the
// placeholder "*" is an empty box (saving it stores "*" again).
shell::Belge şiirBelgesi(const Şiir& ş);
// The poem a document describes: the boxes it names, the other fields empty
// (as the adding panel's boxes would be).
Şiir belgedekiŞiir(const shell::Belge& belge);
// The captions of the required boxes (poet, title, poem text) that the
// poem leaves empty; empty when it can be added.
QStringList eksikGerekliKutular(const Şiir& ş);

}  // namespace velnora::library
