#include "app/Menu.h"
#include "db/ConnectionSettings.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavolta System"));
    // The windows are laid out in twips for an 8-point dialog font.
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    QApplication::setFont(font);
    ConnectionSettings::writeDefaults();
    Menu frame;
    QObject::connect(&frame, &Menu::exitRequested, &app, &QApplication::quit);
    frame.showMaximized();
    frame.openItemWindow(QStringLiteral("login"));
    return QApplication::exec();
}
