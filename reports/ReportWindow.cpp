#include "reports/ReportWindow.h"

#include "reports/ReportIcons.h"
#include "reports/ReportUpload.h"

#include "common/Messages.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/FormParts.h"
#include "platform/FtpControl.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/ProgressBox.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

#include <utility>

namespace {

constexpr int IconSize = 32;
// Where View's progress stands once the work tables are written; the runs' layouts share the
// rest.
constexpr int WrittenPercent = 20;
const QString InformationTitle = QStringLiteral("Information");

} // namespace

ReportWindow::ReportWindow(WindowRegistry& windows, const QString& windowName,
                           const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows)
    , m_runner(previewRunner(windows, this)) {
    setObjectName(windowName);
    setWindowTitle(caption);
}

void ReportWindow::makeSharedControls(QWidget* frame) {
    cbComp = new PickList(QStringLiteral("cbComp"), frame);
    cmdView =
        makePictureButton(viewIcon(), QStringLiteral("cmdView"), QStringLiteral("View"), frame);
    cmdView->setIconSize(QSize(IconSize, IconSize));
    connect(cmdView, &QToolButton::clicked, this, &ReportWindow::cmdView_Click);
    pb = new QProgressBar(frame);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setTextVisible(false);
    pb->hide();
}

void ReportWindow::makeUploadControls(QWidget* frame) {
    cmdUpload = makePictureButton(uploadIcon(), QStringLiteral("cmdUpload"),
                                  QStringLiteral("Upload"), frame);
    cmdUpload->setIconSize(QSize(IconSize, IconSize));
    FtpOcx1 = new FtpControl(this);
    FtpOcx1->setObjectName(QStringLiteral("FtpOcx1"));
}

namespace {

// A box shows its text well at the height of its place once the text fits; growing it to the
// style's preferred height would push it into the row below. A caption needs its whole size.
QSize neededSize(const QWidget* control) {
    const bool box =
        qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QLineEdit*>(control) || qobject_cast<const QProgressBar*>(control);
    if (box)
        return {0, control->fontMetrics().height() + 6};
    return control->sizeHint();
}

} // namespace

void ReportWindow::place(QWidget* control, const Spot& spot) {
    QRect rect = twipsToRect(spot.left, spot.top, spot.width, spot.height);
    const QSize needed = neededSize(control);
    if (needed.height() > rect.height())
        rect.adjust(0, -(needed.height() - rect.height()) / 2, 0,
                    (needed.height() - rect.height() + 1) / 2);
    if (needed.width() > rect.width())
        rect.setWidth(needed.width());
    control->setGeometry(rect);
}

ReportWindow::DayControls ReportWindow::makeDayControls(QWidget* frame, const DayLayout& layout) {
    DayControls made;
    made.date = makeDateBox(QStringLiteral("dtDaily"), frame);
    QGroupBox* templates = makeFrame(QStringLiteral("Frame2"), layout.templatesCaption, frame);
    for (const DayLayout::Option& option : layout.options)
        made.options << makeOption(option.name, option.caption, templates);

    place(makeCaption(QStringLiteral("Label2"), QStringLiteral("Company Name "), cbComp, frame),
          layout.companyCaption);
    place(cbComp, layout.company);
    place(makeCaption(QStringLiteral("Label1"), QStringLiteral("Report Date "), made.date, frame),
          layout.dateCaption);
    place(made.date, layout.date);
    place(templates, layout.templates);
    for (qsizetype i = 0; i < made.options.size(); ++i)
        place(made.options.at(i), layout.options.at(i).spot);
    return made;
}

bool ReportWindow::requireCompany(const QString& message) {
    if (!cbComp->currentText().isEmpty())
        return true;
    Messages::information(message, InformationTitle);
    return false;
}

void ReportWindow::loadWindow() {
    placeChild(this, 100, 100);
    m_db.open();
    m_builds.connectTo(m_db);
    cbComp->fill(m_store.activeCompanies(), QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
}

qint32 ReportWindow::companyKey() const {
    return cbComp->requiredKey();
}

void ReportWindow::ensureOpen() {
    if (!m_db.isOpen())
        m_db.open();
}

// Disabling the button that has the focus passes it on to the next control (View's to Upload),
// where the user's next key would land: the button takes it back once the action is over, and the
// windows the action opened meanwhile give it back there as they close. The previews stay in
// front.
void ReportWindow::whileDisabled(QToolButton* button, const std::function<void()>& action) {
    const bool focused = button->hasFocus();
    button->setEnabled(false);
    ActionGuard::once(action);
    button->setEnabled(true);
    if (!focused)
        return;
    m_windows.giveBackTo(this, button);
    const QMdiSubWindow* sub = subWindowOf(this);
    if (!sub || sub->mdiArea()->activeSubWindow() == sub)
        button->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    // A build under way holds this window's controls while the windows go on: it is stopped, and
    // the window closes once it has (cmdView_Click).
    if (m_progress) {
        event->ignore();
        m_closeAsked = true;
        m_progress->cancel();
        return;
    }
    QWidget::closeEvent(event);
}

void ReportWindow::cmdView_Click() {
    std::optional<QList<ReportShow>> report;
    whileDisabled(cmdView, [&] { report = view(); });
    pb->setValue(report ? 100 : 0);
    pb->hide();
    if (std::exchange(m_closeAsked, false)) {
        closeChild(this);
        return;
    }
    // The previews come once View has the focus again: the window keeps it there for when the
    // user comes back to it, and the previews give it back there as they close.
    if (report)
        ActionGuard::once([&] {
            for (const ReportShow& show : *report)
                if (show)
                    show();
        });
}

std::optional<QList<ReportShow>> ReportWindow::view() {
    if (!checkInput())
        return std::nullopt;
    ensureOpen();
    const BuildReader read = reader();
    pb->setValue(progressBeforeBuild());
    pb->show();
    ProgressBox progress(this, windowTitle());
    m_progress = &progress;
    const auto buildEnds = qScopeGuard([this] { m_progress = nullptr; });
    BuiltLines built;
    progress.waitFor(
        m_builds, [&](Db& db) { built = read(db); }, QStringLiteral("Reading the report's data"));
    // The lines live only in this transaction: the report is laid out before it ends.
    Transaction transaction(m_db);
    const WorkTableLines lines =
        writeLines(m_db, built, progressRange(progress.steps(), 0, WrittenPercent));
    pb->setValue(25);
    if (lines.value(workTable()).isEmpty()) {
        progress.close();
        Messages::information(QStringLiteral("No article yet"), emptyReportTitle());
        return std::nullopt;
    }
    pb->setValue(50);
    const QList<ReportRun> runs = reportRuns();
    QList<ReportShow> report;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        ReportRun run = runs[i];
        run.formulas += built.formulas;
        run.lines = lines;
        const int share = (100 - WrittenPercent) / int(runs.size());
        run.progress = progressRange(progress.steps(), WrittenPercent + int(i) * share,
                                     WrittenPercent + int(i + 1) * share);
        report << m_runner(m_db, run);
    }
    progress.letHeldInputThrough();
    transaction.commit();
    return report;
}

void ReportWindow::runUpload(const QString& report, const RemoteName& remoteName) {
    whileDisabled(cmdUpload, [&] { upload(report, remoteName); });
}

void ReportWindow::upload(const QString& report, const RemoteName& remoteName) {
    if (!checkInput())
        return;
    ensureOpen();
    // The short name and the settings belong to the company the list shows now.
    const qint32 company = companyKey();
    const std::optional<QString> storedShortName = m_store.shortName(company);
    if (!storedShortName) {
        Messages::information(QStringLiteral("The chosen company was not found; it may have been "
                                             "deleted meanwhile."),
                              InformationTitle);
        return;
    }
    const QString& shortName = *storedShortName;
    if (!ReportUpload::isSafeNamePart(shortName)) {
        Messages::information(QStringLiteral("The short name \"%1\" of this company cannot be part "
                                             "of a file name: it holds \"/\", \"\\\" or a "
                                             "control character. Please correct it in the "
                                             "company window.")
                                  .arg(shortName.trimmed()),
                              InformationTitle);
        return;
    }
    const std::optional<UploadSetting> settings = m_uploads.setting({company, report});
    if (!settings) {
        Messages::information(QStringLiteral("Please configure your data information"),
                              InformationTitle);
        return;
    }
    // The file named is sent and then deleted: a name that leads out of its folder is refused
    // before anything is read, sent or deleted. There is no local file to speak of.
    const QString nameProblem = ReportUpload::localFileNameProblem(settings->localFile);
    if (!nameProblem.isEmpty()) {
        Messages::exclamation(
            ReportUpload::notSentMessage(
                nameProblem + QStringLiteral(" Correct it under Options > Upload Setting."), {}),
            InformationTitle);
        return;
    }
    const QString name = remoteName(shortName);
    FtpOcx1->setServer(settings->server);
    FtpOcx1->setUser(settings->user);
    FtpOcx1->setPassword(settings->password);
    FtpOcx1->setLocalFile(settings->localFilePath());
    FtpOcx1->setRemoteFolder(settings->remoteFolder);
    FtpOcx1->setRemoteName(name);
    const FtpResult result = FtpOcx1->transfer();
    if (!result.ok) {
        Messages::exclamation(
            ReportUpload::notSentMessage(result.message, settings->localFilePath()),
            InformationTitle);
        return;
    }
    QString sent = QStringLiteral("The report was sent to %1 as %2.").arg(settings->server, name);
    if (!ReportUpload::deleteSentFile(settings->localFilePath()))
        sent += QStringLiteral(" The local file %1 could not be deleted.")
                    .arg(settings->localFilePath());
    Messages::information(sent, InformationTitle);
}
