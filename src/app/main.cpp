// Velnora: the program starts at its log-in window.
#include "app/LoginWindow.h"

#include <QApplication>

using velnora::app::frmKŞifre;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velnora"));
    QApplication::setOrganizationName(QStringLiteral("Velnora"));
    // Windows are hidden and shown again (log-out, password change); the
    // program ends only through ProgramıKapat.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!frmKŞifre::başlat()) return 0;   // another copy is running: end silently
    return app.exec();
}
