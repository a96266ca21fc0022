// Work under way when the program ends, in a program that handles SIGTERM, SIGINT and SIGHUP as
// the program does and closes its frame once the event loop has ended:
//
//   ending_program view
//       the frame's daily report window views Acme's report of a day of 6,000 articles (a build
//       of several seconds), on a database of its own;
//   ending_program pdf FILE
//       once that report is shown, its preview saves it as a PDF file of hundreds of pages;
//   ending_program print FILE
//       the same, printed on a printer that prints to that PDF file;
//   ending_program statement DATABASE USER PASSWORD
//       an action on a server's database files the media type 77 "Ending", then runs a
//       statement of many seconds in the same transaction.
//
// It prints "started" once the work is under way, and once it ends what became of the work and
// the text of every box shown, one line each.
#include "app/Menu.h"
#include "app/QuitOnSignals.h"
#include "db/CallWatch.h"
#include "platform/ActionGuard.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPreview.h"
#include "platform/WindowRegistry.h"
#include "tests/reports/ReportData.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;

const QDate Day(2004, 9, 9);

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void started() {
    say("started");
}

// Acme's published articles of the day, each with its assessment.
void addArticlesOfTheDay(Db& db, int count) {
    db.execute({QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                    "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,ID_MEDIA_SEC,ID_ISSUE,ID_ART_TP,"
                    "KEY_IN_DATE,MEDIA_DATE,MEDIA_PAGE,TITLE,SUMMARY,QUOTES,LOGO,PICTURE,STATUS,"
                    "MEDIA_COLUMN) VALUES(:I,1,1,0,1,0,'2004-09-09','2004-09-09','3',"
                    "'Acme opens plant ' || :I,'A new plant opens.','','No','Yes','2','2'); "
                    "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,ID_FOCUS,ID_ORIGINATION,"
                    "RED_FLAG,ID_TONE,REGNO,IS_HOT_TOPIC) VALUES(:I,:I,1,1 + MOD(:I,4),1,'No',1,"
                    "'ACM0904' || :I,0); "
                    "I = I + 1; END END")
                    .arg(count),
                {}});
}

// The daily report window of a frame, ready to View.
struct DailyView {
    ReportWorld world;
    std::unique_ptr<Menu> frame = showActiveFrame();
    WindowDriver driver;

    // Views the report; then saves it as a PDF file ("pdf") or prints it into one ("print").
    DailyView(const QString& work, const QString& pdf) {
        addArticlesOfTheDay(world.db, 6000);
        frame->applyMenuSet(Menu::MenuSet::Supervisor);
        driver.setWindow(frame->openItemWindow(QStringLiteral("mnuDailyReport")));
        driver.choose(QStringLiteral("cbComp"), QStringLiteral("Acme - 1"));
        driver.typeDate(QStringLiteral("dtDaily"), Day);
        QTimer::singleShot(0, frame.get(), [this, work, pdf] {
            // Said once the build handles the windows' events, as it does while it shows its
            // progress: where a signal used to close the window under the build.
            if (pdf.isEmpty())
                QTimer::singleShot(0, frame.get(), started);
            driver.control<QToolButton>(QStringLiteral("cmdView"))->click();
            auto* preview = frame->windows().instance<ReportPreview>(
                ReportPreview::windowName(QStringLiteral("Daily Report")));
            if (pdf.isEmpty()) {
                say(preview ? "preview shown" : "no preview");
                return;
            }
            started();
            ActionGuard::once([&] { writePdf(*preview, work, pdf); });
            say(QFile::exists(pdf) ? "PDF saved" : "no PDF");
        });
    }

    // What Save as PDF does once the file is chosen, and Print once a printer that prints to a
    // PDF file is.
    static void writePdf(const ReportPreview& preview, const QString& work, const QString& pdf) {
        if (work == QLatin1String("pdf")) {
            preview.saveAsPdf(pdf);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        preview.document().configure(&printer);
        printer.setOutputFileName(pdf);
        preview.document().print(&printer);
    }
};

// An action that writes, then waits for a long statement.
struct LongStatement {
    Db db;
    ScriptedMessages messages;

    LongStatement(const QString& database, const QString& user, const QString& password) {
        // A write that runs long is not taken for one that waits on a lock here.
        CallWatch::setLockLimit(10min);
        CallWatch::setAnswerLimit(10min);
        db.open(database, user, password);
        QTimer::singleShot(0, [this] {
            ActionGuard(db).run([this] {
                Transaction transaction(db);
                db.execute({QStringLiteral("INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) "
                                           "VALUES(77,'Ending')"),
                            {}});
                started();
                db.execute({QStringLiteral("EXECUTE BLOCK AS DECLARE I BIGINT = 0; BEGIN "
                                           "WHILE (I < 1000000000) DO I = I + 1; END"),
                            {}});
                transaction.commit();
            });
            QCoreApplication::quit();
        });
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QuitOnSignals::blockSignals();
    QApplication app(argc, argv);
    QuitOnSignals::quitOnSignals();
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(1);
    const bool toFile = mode == QLatin1String("pdf") || mode == QLatin1String("print");
    if (!(mode == QLatin1String("view") && arguments.size() == 2) &&
        !(toFile && arguments.size() == 3) &&
        !(mode == QLatin1String("statement") && arguments.size() == 5)) {
        std::fprintf(stderr,
                     "usage: %s view | pdf FILE | print FILE | statement DATABASE USER PASSWORD\n",
                     argv[0]);
        return 2;
    }
    std::unique_ptr<DailyView> view;
    std::unique_ptr<LongStatement> statement;
    if (mode != QLatin1String("statement"))
        view = std::make_unique<DailyView>(mode, arguments.value(2));
    else
        statement =
            std::make_unique<LongStatement>(arguments.at(2), arguments.at(3), arguments.at(4));
    const int status = QApplication::exec();
    const ScriptedMessages& messages = view ? view->world.messages : statement->messages;
    if (view)
        QuitOnSignals::closeWindows(*view->frame);
    for (const QString& text : messages.texts())
        std::printf("%s\n", qPrintable(text));
    return status;
}
