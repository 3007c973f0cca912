// SPDX-License-Identifier: GPL-3.0-or-later
// Velnora: the program starts at its log-in window.
#include "app/DocumentHandover.h"
#include "app/Helpers.h"
#include "app/LoginWindow.h"
#include "dbfiles/DbFiles.h"
#include "shell/Document.h"
#include "widgets/Accessibility.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

using velnora::app::frmKŞifre;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velnora"));
    QApplication::setOrganizationName(QStringLiteral("Velnora"));
    // Windows are hidden and shown again (log-out, password change); the
    // program ends only through ProgramıKapat.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (the print dialog and its preview) speak Turkish too,
    // whatever the system's language (qt6-translations-l10n).
    QTranslator qtÇevirisi;
    if (qtÇevirisi.load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtÇevirisi);
    velnora::app::DüzenliKapanışıKur();
    velnora::widgets::ErişilebilirlikKur();
    if (!frmKŞifre::başlat()) {
        // Another copy runs on this data folder: it opens our document, if
        // any; otherwise this start ends silently.
        if (const auto yol = velnora::shell::komutSatırıBelgesi(QApplication::arguments().mid(1)))
            velnora::app::belgeyiÇalışanKopyayaVer(QFileInfo(*yol).absoluteFilePath());
        return 0;
    }
    // Temporary copies of a run that was killed (a backup, a compaction).
    velnora::dbfiles::yarımKalanlarıTemizle();
    return app.exec();
}
