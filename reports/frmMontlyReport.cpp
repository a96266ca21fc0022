/*
 * Builds the monthly report window on ReportWindow: company list, a month list filled with month
 * names, a year box and an Upload button. reader, reportRuns and the upload name take the month
 * number from the list text without checking it, relying on checkInput having passed. The build
 * reads the company's lines for that year and month. Two template runs follow, detail then
 * summary, and each names the month as its period.
 */
#include "reports/frmMontlyReport.h"

#include "reports/ReportRows.h"
#include "reports/ReportUpload.h"

#include "common/Messages.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"
#include "platform/FormParts.h"
#include "platform/PickList.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// Leaves room for five characters, but checkInput accepts only four digits, so a fifth digit is
// refused there.
constexpr int YearBoxLength = 5;

// Shows the message in an information box and returns false, so each check in checkInput ends in
// one return.
bool refuse(const QString& message) {
    Messages::information(message, QStringLiteral("Information"));
    return false;
}

} // namespace

frmMontlyReport::frmMontlyReport(WindowRegistry& windows, QWidget* parent)
    : ReportWindow(windows, QStringLiteral("frmMontlyReport"), QStringLiteral("Montly Report"),
                   parent) {
    buildControls();
    ActionGuard::once([this] { Form_Load(); });
}

void frmMontlyReport::buildControls() {
    setClientSizeTwips(this, 6600, 2145);
    fixSize(this);
    QGroupBox* Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    place(Frame1, {60, 45, 6495, 2010});
    makeSharedControls(Frame1);
    cmbMonth = makePickList(QStringLiteral("cmbMonth"), Frame1);
    txtYear = makeLineBox(QStringLiteral("txtYear"), Frame1, YearBoxLength);
    makeUploadControls(Frame1);
    connect(cmdUpload, &QToolButton::clicked, this, &frmMontlyReport::cmdUpload_Click);

    place(makeCaption(QStringLiteral("Label3"), QStringLiteral("Company Name "), cbComp, Frame1),
          {240, 330, 1575, 315});
    place(cbComp, {1830, 330, 4425, 315});
    place(makeCaption(QStringLiteral("Label1"), QStringLiteral("Report Month "), cmbMonth, Frame1),
          {225, 675, 1575, 315});
    place(cmbMonth, {1830, 675, 1365, 315});
    place(makeCaption(QStringLiteral("Label2"), QStringLiteral("Year "), txtYear, Frame1),
          {3270, 660, 555, 315});
    place(txtYear, {3870, 660, 930, 330});
    place(cmdView, {4920, 960, 675, 585});
    place(cmdUpload, {5640, 960, 675, 585});
    place(pb, {360, 1680, 5955, 255});

    setTabOrder(cbComp, cmbMonth);
    setTabOrder(cmbMonth, txtYear);
    setTabOrder(txtYear, cmdView);
    setTabOrder(cmdView, cmdUpload);
    connect(cmbMonth, &PickList::picked, this, &frmMontlyReport::cmbMonth_Click);
}

void frmMontlyReport::Form_Load() {
    cmbMonth->fillWords(monthNames());
    loadWindow();
}

// Moves on to the year box, the next field in the tab order, once a month is picked.
void frmMontlyReport::cmbMonth_Click() {
    txtYear->setFocus();
}

bool frmMontlyReport::checkInput() {
    // The checks run in this order, and only the first failing one shows its message: empty year,
    // no company, empty month, year form, then a typed month that is not in the list.
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    if (txtYear->text().isEmpty())
        return refuse(QStringLiteral("year not empty"));
    if (!requireCompany(QStringLiteral("Company Name not empty")))
        return false;
    // In the year check below, "99" fails the pattern, and "0000" matches it but toInt gives 0, so
    // it is refused too.
    if (cmbMonth->currentText().isEmpty())
        return refuse(QStringLiteral("Month not empty"));
    // The year makes a date: four digits, and no year 0.
    if (!fourDigits.match(txtYear->text()).hasMatch() || txtYear->text().toInt() == 0)
        return refuse(QStringLiteral("Year format must 4 digit"));
    // A typed month text that names no month gives no number; refusing it here keeps reader and
    // reportRuns from reading an empty result.
    if (!monthNumber(cmbMonth->currentText()))
        return refuse(QStringLiteral("Please choose the month from the list."));
    return true;
}

ReportWindow::BuildReader frmMontlyReport::reader() {
    // Company, year and month are read now and copied into the lambda, which runs on the build's
    // thread.
    const qint32 company = companyKey();
    const int year = txtYear->text().toInt();
    const int month = *monthNumber(cmbMonth->currentText());
    return [company, year, month](Db& db) { return readMonthlyLines(db, company, year, month); };
}

QList<ReportRun> frmMontlyReport::reportRuns() {
    // A report sent to a client names its period.
    const QString period = QLocale::system().toString(
        QDate(txtYear->text().toInt(), *monthNumber(cmbMonth->currentText()), 1),
        QStringLiteral("MMMM yyyy"));
    // QDate of the first of the month, formatted MMMM yyyy, gives the month's full name and year
    // in the system locale; both runs, detail first and then summary, carry it as their period.
    return {{QStringLiteral("\\rMonthly.rpt"), {}, QStringLiteral("Monthly Report"), period},
            {QStringLiteral("\\rMonthlySummary.rpt"),
             {},
             QStringLiteral("Monthly Report Summary"),
             period}};
}

void frmMontlyReport::cmdUpload_Click() {
    // The remote name takes the month number and the year text as typed.
    runUpload(ReportUpload::Monthly, [this](const QString& shortName) {
        return ReportUpload::monthlyRemoteName(shortName, *monthNumber(cmbMonth->currentText()),
                                               txtYear->text());
    });
}
