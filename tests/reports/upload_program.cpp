// The daily window's Upload in a program that handles SIGTERM, SIGINT and SIGHUP as the
// program does: started with the FTP server and the local report folder, it uploads Acme's
// daily report of 9 September 2004 allowing a minute without progress, and once it ends prints the
// text of every box shown, one line each.
#include "app/QuitOnSignals.h"
#include "tests/reports/UploadFixture.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QuitOnSignals::blockSignals();
    QApplication app(argc, argv);
    QuitOnSignals::quitOnSignals();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s SERVER LOCAL-FOLDER/\n", argv[0]);
        return 2;
    }

    using namespace std::chrono_literals;
    UploadTest::DailyUpload f;
    f.window->ftpControl()->setTransferTimeout(60s);
    UploadTest::addSetting(f.db, {.server = arguments.at(1), .localPath = arguments.at(2)});
    f.choose(QStringLiteral("Acme - 1"), QDate(2004, 9, 9));
    QTimer::singleShot(0, f.window, [&f] { f.uploadButton()->click(); });
    const int status = QApplication::exec();
    for (const QString& text : f.messages.texts())
        std::printf("%s\n", qPrintable(text));
    return status;
}
