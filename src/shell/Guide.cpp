// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Guide.h"

#include "shell/InstallPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace velnora::shell {

QString kılavuzYolu() {
    const QString ad = QStringLiteral("kullanim.md");
    QStringList klasörler;
    klasörler << QStringLiteral(VELNORA_DOC_DIR);
    // A program installed under a prefix finds its documentation beside its
    // bin/ folder, wherever the prefix is.
    if (QCoreApplication::instance())
        klasörler << QCoreApplication::applicationDirPath() + QStringLiteral("/" VELNORA_DOC_DIR_FROM_BIN);
#ifdef VELNORA_SOURCE_DOCS
    // A build run from its build folder reads the guide it was built with.
    klasörler << QStringLiteral(VELNORA_SOURCE_DOCS);
#endif
    for (const QString& klasör : klasörler) {
        const QFileInfo dosya(klasör + QLatin1Char('/') + ad);
        if (dosya.isFile()) return dosya.canonicalFilePath();
    }
    return {};
}

}  // namespace velnora::shell
