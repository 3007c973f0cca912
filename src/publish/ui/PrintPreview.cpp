// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish/ui/PrintPreview.h"

#include "publish/Typeset.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace velnora::publish {

void yazıcıyıKur(QPrinter& yazıcı) {
    sayfayıKur(yazıcı, Kağıt::A4);
    yazıcı.setDocName(QStringLiteral("Velnora"));
}

bool önizleyipYazdır(QWidget* üst, const Yayın& yayın, const DizgiAyarı& ayar) {
    QPrinter yazıcı(QPrinter::HighResolution);
    yazıcıyıKur(yazıcı);
    yazıcı.setDocName(yayın.başlık);
    QPrintPreviewDialog önizleme(&yazıcı, üst);
    önizleme.setObjectName(QStringLiteral("frmYazdırÖnizleme"));
    önizleme.setWindowTitle(QStringLiteral("Yazdır — ") + yayın.başlık);
    // Every paint of the preview, and the print itself, sets the pages anew
    // on the paper then chosen.
    QObject::connect(&önizleme, &QPrintPreviewDialog::paintRequested, &önizleme,
                     [&](QPrinter* p) { diz(yayın, *p, ayar); });
    return önizleme.exec() == QDialog::Accepted;
}

}  // namespace velnora::publish
