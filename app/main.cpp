#include "app/Menu.h"
#include "platform/AppStyle.h"
#include "db/ConnectionSettings.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavolta System"));
    applyAppStyle(app);
    ConnectionSettings::writeDefaults();
    Menu frame;
    QObject::connect(&frame, &Menu::exitRequested, &app, &QApplication::quit);
    frame.showMaximized();
    frame.openItemWindow(QStringLiteral("login"));
    return QApplication::exec();
}
