#pragma once

#include "db/Db.h"
#include "db/WorkerConnection.h"
#include "reports/ReportRows.h"
#include "reports/ReportRun.h"
#include "reports/ReportWindowStore.h"
#include "reports/UploadSettingStore.h"

#include <QWidget>

#include <functional>
#include <optional>

class DatePicker;
class FtpControl;
class PickList;
class ProgressBox;
class QProgressBar;
class QToolButton;
class QRadioButton;
class WindowRegistry;

// What the daily, monthly and clippings windows share: a connection of their own and one for
// their builds, the list of active client companies `cbComp`, the View button `cmdView` and the
// progress bar `pb`.
//
// View checks the window's input, reads what the report shows on the build's connection while
// the windows go on, then in one transaction empties and refills the window's work tables,
// answers an empty table with "No article yet", and lays the report out from the lines it wrote
// (the bar stands at 25 after the build, 50 before the runs, 100 at the end). One progress box
// shows the whole way until the previews show, and its Cancel stops the build at any step: the
// work tables are rolled back and no report shows. A build that stops at data it cannot report
// keeps the lines before, and View goes on with them; a failure rolls the whole build back and
// shows no report. The button and bar return to rest however View ends, before the previews
// show. A window closed while it builds cancels the build and closes once it has stopped.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // Replaces the preview of the report runs (tests record them instead).
    void setReportRunner(ReportRunner runner) { m_runner = std::move(runner); }

    QProgressBar* progressBar() const { return pb; }
    // The FTP control of a window with an upload, else nullptr.
    FtpControl* ftpControl() const { return FtpOcx1; }

    // The Click of cmdView.
    void cmdView_Click();

protected:
    ReportWindow(WindowRegistry& windows, const QString& windowName, const QString& caption,
                 QWidget* parent);

    // Tells the user what is missing or wrong (information box) and returns false.
    virtual bool checkInput() = 0;
    // What the build reads and makes, on the build's own connection in a thread of its own: it
    // holds what the window shows now (company, date, options) and touches no control.
    using BuildReader = std::function<BuiltLines(Db&)>;
    virtual BuildReader reader() = 0;
    // The table whose lines the report shows.
    virtual QString workTable() const = 0;
    // The title of the "No article yet" box.
    virtual QString emptyReportTitle() const = 0;
    // The template runs, in order, once the table holds lines.
    virtual QList<ReportRun> reportRuns() = 0;
    // Where the bar stands while the build runs.
    virtual int progressBeforeBuild() const { return 0; }

    // The Load's common part: the window's place, its connection and the company list.
    void loadWindow();
    // The key of the company in cbComp: for a text that is no entry, "Error List" and a box that
    // says to choose one from the list, and the action ends.
    qint32 companyKey() const;
    // Opens the connection again when it could not be opened at the Load.
    void ensureOpen();
    // True when cbComp holds a text; else shows the message and returns false.
    bool requireCompany(const QString& message);

    // A place inside the parent, in twips.
    struct Spot {
        double left, top, width, height;
    };
    // Places a control; a control whose text needs more room than the place gives grows around
    // its centre (a box only to fit its text).
    static void place(QWidget* control, const Spot& spot);
    // The company row, the report date `dtDaily` and a frame of template options, as the daily
    // report and the clippings lay them out, each at its own places.
    struct DayLayout {
        Spot companyCaption, company, dateCaption, date;
        QString templatesCaption;
        Spot templates;
        struct Option {
            QString name, caption;
            Spot spot;
        };
        QList<Option> options;
    };
    struct DayControls {
        DatePicker* date = nullptr;
        QList<QRadioButton*> options; // in the layout's order
    };
    DayControls makeDayControls(QWidget* frame, const DayLayout& layout);
    // Creates cbComp, cmdView and pb inside the frame; the window places them.
    void makeSharedControls(QWidget* frame);
    // Creates cmdUpload inside the frame and the FTP control FtpOcx1.
    void makeUploadControls(QWidget* frame);

    // Upload: after the window's checks, sends the chosen company's report file of that kind
    // ("daily", "monthly") under the remote name made from the company's short name, deletes the
    // local file once it has arrived, and says whether it was sent or why not.
    using RemoteName = std::function<QString(const QString& shortName)>;
    void runUpload(const QString& report, const RemoteName& remoteName);
    // Runs the action guarded, with the button disabled; the button keeps the focus it had.
    void whileDisabled(QToolButton* button, const std::function<void()>& action);

    void closeEvent(QCloseEvent* event) override;

    Db m_db;
    WorkerConnection m_builds;
    WindowRegistry& m_windows;
    PickList* cbComp = nullptr;
    QToolButton* cmdView = nullptr;
    QProgressBar* pb = nullptr;
    QToolButton* cmdUpload = nullptr;
    FtpControl* FtpOcx1 = nullptr;

private:
    // The report's runs laid out, or none when there is no report to show.
    std::optional<QList<ReportShow>> view();
    void upload(const QString& report, const RemoteName& remoteName);

    ReportWindowStore m_store{m_db};
    UploadSettingStore m_uploads{m_db};
    ReportRunner m_runner;
    // The progress of the build under way, if any.
    ProgressBox* m_progress = nullptr;
    // Closed during a build: the window closes once the build has stopped.
    bool m_closeAsked = false;
};
