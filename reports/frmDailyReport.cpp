#include "reports/frmDailyReport.h"

#include "reports/ReportRows.h"
#include "reports/ReportSource.h"
#include "reports/ReportUpload.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/PickList.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString ReportTitle = QStringLiteral("Daily Report");

} // namespace

frmDailyReport::frmDailyReport(WindowRegistry& windows, QWidget* parent)
    : ReportWindow(windows, QStringLiteral("frmDailyReport"), QStringLiteral("Daily Report."),
                   parent) {
    buildControls();
    ModVell::Guarded([this] { Form_Load(); });
}

void frmDailyReport::buildControls() {
    setClientSizeTwips(this, 6645, 2535);
    fixSize(this);
    QGroupBox* Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    place(Frame1, 90, 90, 6495, 2355);
    makeSharedControls(Frame1);
    dtDaily = makeDatePicker(Frame1);
    QGroupBox* Frame2 =
        makeFrame(QStringLiteral("Frame2"), QStringLiteral("Daily Report Template"), Frame1);
    rbuttonDefault =
        makeOption(QStringLiteral("rbuttonDefault"), QStringLiteral("Default"), Frame2);
    rbuttonQelt = makeOption(QStringLiteral("rbuttonQelt"), QStringLiteral("Qelt"), Frame2);
    rbuttonCorvane =
        makeOption(QStringLiteral("rbuttonCorvane"), QStringLiteral("Corvane"), Frame2);
    makeUploadControls(Frame1);
    connect(cmdUpload, &QToolButton::clicked, this, &frmDailyReport::cmdUpload_Click);

    place(makeLabel(QStringLiteral("Label2"), QStringLiteral("Company Name "), cbComp, Frame1), 360,
          180, 1575, 315);
    place(cbComp, 2040, 150, 4305, 315);
    place(makeLabel(QStringLiteral("Label1"), QStringLiteral("Report Date "), dtDaily, Frame1), 360,
          510, 1575, 315);
    place(dtDaily, 2040, 480, 2895, 315);
    place(Frame2, 120, 960, 4695, 975);
    place(rbuttonDefault, 120, 360, 1095, 375);
    place(rbuttonQelt, 1680, 360, 855, 375);
    place(rbuttonCorvane, 3120, 360, 975, 375);
    place(cmdView, 4920, 1320, 675, 585);
    place(cmdUpload, 5640, 1320, 675, 585);
    place(pb, 120, 2040, 6255, 225);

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

void frmDailyReport::build() {
    const qint32 company = companyKey();
    const DailyBuild daily = buildDailyRows(m_db, company, dtDaily->date());
    // Qelt lays the day out as clippings: the clippings table gets the same articles.
    if (rbuttonQelt->isChecked()) {
        const Selection selection = dailySelection(company, dtDaily->date());
        buildClippingRows(m_db, daily.stoppedAt ? articlesBefore(selection, *daily.stoppedAt)
                                                : selection);
    }
}

Formula frmDailyReport::dateFormula() const {
    return {QStringLiteral("vDate"),
            QLocale::system().toString(dtDaily->date(), QStringLiteral("dd MMMM yyyy"))};
}

QList<ReportRun> frmDailyReport::reportRuns() {
    if (rbuttonQelt->isChecked())
        return {{QStringLiteral("\\rClippings3.rpt"), {}, ReportTitle}};
    if (rbuttonCorvane->isChecked()) {
        QList<Formula> formulas{dateFormula()};
        if (const auto title = hotTopicTitle(m_db, dailySelection(companyKey(), dtDaily->date())))
            formulas << Formula{QStringLiteral("vHotTopic"), *title};
        return {{QStringLiteral("\\rDailyCorvane.rpt"), formulas, ReportTitle}};
    }
    return {{QStringLiteral("\\rDaily.rpt"), {dateFormula()}, ReportTitle}};
}

void frmDailyReport::cmdUpload_Click() {
    runUpload(ReportUpload::Daily, [this](const QString& shortName) {
        return ReportUpload::dailyRemoteName(shortName, dtDaily->date());
    });
}
