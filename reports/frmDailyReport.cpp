/*
 * Builds the daily report window on ReportWindow, with the company list, the report day, three
 * template options and an Upload button. The checked option steers both halves of View. reader
 * decides whether the build also fills the clippings tables or looks up a hot topic title, and
 * reportRuns picks the matching template file. Upload sends the daily file under a remote name
 * made from the company's short name and the chosen day.
 */
#include "reports/frmDailyReport.h"

#include "reports/ReportRows.h"
#include "reports/ReportSource.h"
#include "reports/ReportUpload.h"

#include "common/Messages.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The window title of every run, whichever template is chosen.
const QString ReportTitle = QStringLiteral("Daily Report");

} // namespace

frmDailyReport::frmDailyReport(WindowRegistry& windows, QWidget* parent)
    : ReportWindow(windows, QStringLiteral("frmDailyReport"), QStringLiteral("Daily Report."),
                   parent) {
    buildControls();
    ActionGuard::once([this] { Form_Load(); });
}

void frmDailyReport::buildControls() {
    setClientSizeTwips(this, 6645, 2535);
    fixSize(this);
    QGroupBox* Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    place(Frame1, {90, 90, 6495, 2355});
    makeSharedControls(Frame1);
    const DayControls day = makeDayControls(
        Frame1,
        {.companyCaption = {360, 180, 1575, 315},
         .company = {2040, 150, 4305, 315},
         .dateCaption = {360, 510, 1575, 315},
         .date = {2040, 480, 2895, 315},
         .templatesCaption = QStringLiteral("Daily Report Template"),
         .templates = {120, 960, 4695, 975},
         .options = {
             {QStringLiteral("rbuttonDefault"), QStringLiteral("Default"), {120, 360, 1095, 375}},
             {QStringLiteral("rbuttonQelt"), QStringLiteral("Qelt"), {1680, 360, 855, 375}},
             {QStringLiteral("rbuttonCorvane"),
              QStringLiteral("Corvane"),
              {3120, 360, 975, 375}}}});
    dtDaily = day.date;
    rbuttonDefault = day.options.at(0);
    rbuttonQelt = day.options.at(1);
    rbuttonCorvane = day.options.at(2);
    makeUploadControls(Frame1);
    // The click goes to this window's own upload, which passes the daily kind.
    connect(cmdUpload, &QToolButton::clicked, this, &frmDailyReport::cmdUpload_Click);

    place(cmdView, {4920, 1320, 675, 585});
    place(cmdUpload, {5640, 1320, 675, 585});
    place(pb, {120, 2040, 6255, 225});

    setTabOrder(cbComp, dtDaily);
    setTabOrder(dtDaily, cmdView);
    setTabOrder(cmdView, cmdUpload);
    setTabOrder(cmdUpload, rbuttonDefault);
}

void frmDailyReport::Form_Load() {
    dtDaily->setDate(QDate::currentDate());
    rbuttonDefault->setChecked(true);
    loadWindow();
}

bool frmDailyReport::checkInput() {
    return requireCompany(QStringLiteral("Company Name not None"));
}

ReportWindow::BuildReader frmDailyReport::reader() {
    const qint32 company = companyKey();
    const QDate day = dtDaily->date();
    // Both options are read now, on the window's thread; with Default checked both are false, and
    // the build reads the daily lines alone.
    const bool asClippings = rbuttonQelt->isChecked();
    const bool withHotTopic = rbuttonCorvane->isChecked();
    return [company, day, asClippings, withHotTopic](Db& db) {
        DailyLines daily = readDailyLines(db, company, day);
        // Both extra reads use this selection. When the daily read stopped at an article, the
        // clippings are limited to the articles before it, so both tables hold the same articles.
        const Selection selection = dailySelection(company, day);
        // Qelt lays the day out as clippings: the clippings table gets the same articles.
        if (asClippings)
            daily.built.tables +=
                readClippingLines(db, daily.stoppedAt ? articlesBefore(selection, *daily.stoppedAt)
                                                      : selection)
                    .tables;
        // Corvane names the day's hot topic, when there is one.
        if (const auto title = withHotTopic ? hotTopicTitle(db, selection) : std::nullopt)
            daily.built.formulas << Formula{QStringLiteral("vHotTopic"), *title};
        // The daily lines, plus any clipping tables and the vHotTopic formula added above.
        return daily.built;
    };
}

// Writes the month in full in the system locale, unlike the short date form of the clippings
// window.
Formula frmDailyReport::dateFormula() const {
    return {QStringLiteral("vDate"),
            QLocale::system().toString(dtDaily->date(), QStringLiteral("dd MMMM yyyy"))};
}

QList<ReportRun> frmDailyReport::reportRuns() {
    // Qelt shows the clippings template rClippings3.rpt with no date formula; Corvane and Default
    // each show their own file with vDate.
    if (rbuttonQelt->isChecked())
        return {{QStringLiteral("\\rClippings3.rpt"), {}, ReportTitle}};
    if (rbuttonCorvane->isChecked())
        return {{QStringLiteral("\\rDailyCorvane.rpt"), {dateFormula()}, ReportTitle}};
    return {{QStringLiteral("\\rDaily.rpt"), {dateFormula()}, ReportTitle}};
}

void frmDailyReport::cmdUpload_Click() {
    runUpload(ReportUpload::Daily, [this](const QString& shortName) {
        // The date is read each time runUpload makes the name, so the name follows the day the
        // picker shows then.
        return ReportUpload::dailyRemoteName(shortName, dtDaily->date());
    });
}
