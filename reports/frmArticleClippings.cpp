/*
 * Builds the article clippings window on ReportWindow: a frame holding the company list, a report
 * day and three template options, plus the overrides that View calls. reader copies the company
 * key and the day when View asks for it, so the build uses only those values. reportRuns picks one
 * template file from the checked option and passes the day as the vdate formula.
 */
#include "reports/frmArticleClippings.h"

#include "reports/ReportRows.h"
#include "reports/ReportSource.h"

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

frmArticleClippings::frmArticleClippings(WindowRegistry& windows, QWidget* parent)
    : ReportWindow(windows, QStringLiteral("frmArticleClippings"),
                   QStringLiteral("Article Clippings."), parent) {
    // The controls must exist before Form_Load sets the date and checks an option.
    buildControls();
    ActionGuard::once([this] { Form_Load(); });
}

void frmArticleClippings::buildControls() {
    setClientSizeTwips(this, 7170, 2850);
    fixSize(this);
    QGroupBox* Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    place(Frame1, {120, 45, 6975, 2715});
    makeSharedControls(Frame1);
    // "Template 1" picks the third template.
    const DayControls day = makeDayControls(
        Frame1,
        {.companyCaption = {240, 240, 1575, 315},
         .company = {1920, 240, 4395, 315},
         .dateCaption = {240, 570, 1575, 315},
         .date = {1920, 600, 2415, 315},
         .templatesCaption = QStringLiteral("Clipping Template"),
         .templates = {360, 1080, 5655, 1215},
         .options = {
             {QStringLiteral("rbuttonTemplate1"), QStringLiteral("Default"), {120, 360, 1455, 195}},
             {QStringLiteral("rbuttonTemplate2"),
              QStringLiteral("Template 2"),
              {2760, 360, 1335, 255}},
             {QStringLiteral("rbuttonTemplate3"),
              QStringLiteral("Template 1"),
              {120, 720, 2415, 255}}}});
    dtDaily = day.date;
    rbuttonTemplate1 = day.options.at(0);
    rbuttonTemplate2 = day.options.at(1);
    rbuttonTemplate3 = day.options.at(2);
    place(cmdView, {6120, 1200, 675, 585});
    place(pb, {120, 2400, 6735, 225});

    // Chains the tab order from the company list through View and the date to the first option.
    setTabOrder(cbComp, cmdView);
    setTabOrder(cmdView, dtDaily);
    setTabOrder(dtDaily, rbuttonTemplate1);
}

void frmArticleClippings::Form_Load() {
    dtDaily->setDate(QDate::currentDate());
    // Default starts checked, so reportRuns finds a file even if the user never picks an option.
    rbuttonTemplate1->setChecked(true);
    loadWindow();
}

bool frmArticleClippings::checkInput() {
    return requireCompany(QStringLiteral("Company Name not empty"));
}

ReportWindow::BuildReader frmArticleClippings::reader() {
    // Read here on the window's thread; the lambda keeps copies because the build runs on a thread
    // of its own and touches no control.
    const qint32 company = companyKey();
    const QDate day = dtDaily->date();
    return
        [company, day](Db& db) { return readClippingLines(db, clippingSelection(company, day)); };
}

QList<ReportRun> frmArticleClippings::reportRuns() {
    // This is the Default file, used when neither other option is checked; for example, Template 2
    // checked gives rClippings2.rpt.
    QString file = QStringLiteral("\\rClippings.rpt");
    if (rbuttonTemplate2->isChecked())
        file = QStringLiteral("\\rClippings2.rpt");
    else if (rbuttonTemplate3->isChecked())
        file = QStringLiteral("\\rClippings3.rpt");
    // The machine's short date form.
    const Formula date{QStringLiteral("vdate"),
                       QLocale::system().toString(dtDaily->date(), QLocale::ShortFormat)};
    return {{file, {date}, QStringLiteral("Article Clippings")}};
}
