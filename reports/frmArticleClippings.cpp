#include "reports/frmArticleClippings.h"

#include "reports/ReportRows.h"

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

frmArticleClippings::frmArticleClippings(WindowRegistry& windows, QWidget* parent)
    : ReportWindow(windows, QStringLiteral("frmArticleClippings"),
                   QStringLiteral("Article Clippings."), parent) {
    buildControls();
    ModVell::Guarded([this] { Form_Load(); });
}

void frmArticleClippings::buildControls() {
    setClientSizeTwips(this, 7170, 2850);
    fixSize(this);
    QGroupBox* Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    place(Frame1, 120, 45, 6975, 2715);
    makeSharedControls(Frame1);
    dtDaily = makeDatePicker(Frame1);
    QGroupBox* Frame2 =
        makeFrame(QStringLiteral("Frame2"), QStringLiteral("Clipping Template"), Frame1);
    // "Template 1" picks the third template.
    rbuttonTemplate1 =
        makeOption(QStringLiteral("rbuttonTemplate1"), QStringLiteral("Default"), Frame2);
    rbuttonTemplate2 =
        makeOption(QStringLiteral("rbuttonTemplate2"), QStringLiteral("Template 2"), Frame2);
    rbuttonTemplate3 =
        makeOption(QStringLiteral("rbuttonTemplate3"), QStringLiteral("Template 1"), Frame2);

    place(makeLabel(QStringLiteral("Label2"), QStringLiteral("Company Name "), cbComp, Frame1), 240,
          240, 1575, 315);
    place(cbComp, 1920, 240, 4395, 315);
    place(makeLabel(QStringLiteral("Label1"), QStringLiteral("Report Date "), dtDaily, Frame1), 240,
          570, 1575, 315);
    place(dtDaily, 1920, 600, 2415, 315);
    place(Frame2, 360, 1080, 5655, 1215);
    place(rbuttonTemplate1, 120, 360, 1455, 195);
    place(rbuttonTemplate2, 2760, 360, 1335, 255);
    place(rbuttonTemplate3, 120, 720, 2415, 255);
    place(cmdView, 6120, 1200, 675, 585);
    place(pb, 120, 2400, 6735, 225);

    setTabOrder(cbComp, cmdView);
    setTabOrder(cmdView, dtDaily);
    setTabOrder(dtDaily, rbuttonTemplate1);
}

void frmArticleClippings::Form_Load() {
    dtDaily->setDate(QDate::currentDate());
    rbuttonTemplate1->setChecked(true);
    loadWindow();
}

bool frmArticleClippings::checkInput() {
    return requireCompany(QStringLiteral("Company Name not empty"));
}

void frmArticleClippings::build() {
    buildClippingRows(m_db, companyKey(), dtDaily->date());
}

QList<ReportRun> frmArticleClippings::reportRuns() {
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
