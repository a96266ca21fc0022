#include "app/Menu.h"
#include "app/QuitOnSignals.h"
#include "db/ConnectionSettings.h"
#include "platform/AppStyle.h"

#include <QApplication>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// A core dump would hold the database and FTP passwords in the clear. The size limit stops a
// core file; not being dumpable stops a core handed to a crash collector too.
void noCoreDumps() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    noCoreDumps();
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
