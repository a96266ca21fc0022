#include "app/Menu.h"
#include "app/QuitOnSignals.h"
#include "db/ConnectionSettings.h"
#include "platform/AppStyle.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QuitOnSignals::blockSignals();
    QApplication app(argc, argv);
    QuitOnSignals::quitOnSignals();
    QApplication::setApplicationName(QStringLiteral("Kavolta System"));
    applyAppStyle(app);
    ConnectionSettings::writeDefaults();
    Menu frame;
    QObject::connect(&frame, &Menu::exitRequested, &app, &QApplication::quit);
    frame.showMaximized();
    // Inside the event loop, so that a quit also ends a sign-in whose first box is still open.
    QTimer::singleShot(0, &frame, [&frame] { frame.openItemWindow(QStringLiteral("login")); });
    const int status = QApplication::exec();
    QuitOnSignals::closeWindows(frame);
    return status;
}
