// Velnora: the program starts at its log-in window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velnora"));
    QLabel l(QStringLiteral("Velnora"));
    l.show();
    return app.exec();
}
