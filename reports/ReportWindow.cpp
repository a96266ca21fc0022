#include "reports/ReportWindow.h"

#include "reports/ReportIcons.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int IconSize = 32;

} // namespace

ReportWindow::ReportWindow(WindowRegistry& windows, const QString& windowName,
                           const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows)
    , m_runner(previewRunner(windows)) {
    setObjectName(windowName);
    setWindowTitle(caption);
}

void ReportWindow::makeSharedControls(QWidget* frame) {
    cbComp = new QComboBox(frame);
    cbComp->setObjectName(QStringLiteral("cbComp"));
    preparePickList(cbComp);
    cmdView =
        makePictureButton(QStringLiteral("cmdView"), QStringLiteral("View"), viewIcon(), frame);
    connect(cmdView, &QPushButton::clicked, this, &ReportWindow::cmdView_Click);
    pb = new QProgressBar(frame);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setTextVisible(false);
    pb->hide();
}

void ReportWindow::place(QWidget* control, double left, double top, double width, double height) {
    QRect rect = twipsToRect(left, top, width, height);
    const QSize needed = control->sizeHint();
    if (needed.height() > rect.height())
        rect.adjust(0, -(needed.height() - rect.height()) / 2, 0,
                    (needed.height() - rect.height() + 1) / 2);
    if (needed.width() > rect.width() && !qobject_cast<QComboBox*>(control))
        rect.setWidth(needed.width());
    control->setGeometry(rect);
}

QGroupBox* ReportWindow::makeFrame(const QString& name, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QLabel* ReportWindow::makeLabel(const QString& name, const QString& caption, QWidget* buddy,
                                QWidget* parent) {
    QLabel* label = makeFieldLabel(caption, buddy, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* ReportWindow::makePictureButton(const QString& name, const QString& toolTip,
                                             const QIcon& icon, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setIcon(icon);
    button->setIconSize(QSize(IconSize, IconSize));
    return button;
}

QRadioButton* ReportWindow::makeOption(const QString& name, const QString& caption,
                                       QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

DatePicker* ReportWindow::makeDatePicker(QWidget* parent) {
    auto* picker = new DatePicker(parent);
    picker->setObjectName(QStringLiteral("dtDaily"));
    return picker;
}

bool ReportWindow::requireCompany(const QString& message) {
    if (!cbComp->currentText().isEmpty())
        return true;
    Messages::information(message, QStringLiteral("Information"));
    return false;
}

void ReportWindow::loadWindow() {
    placeChild(this, 100, 100);
    m_db.open();
    fillPickList(cbComp,
                 m_db.query(QStringLiteral("SELECT COM_NAME,ID_COM FROM COM "
                                           "WHERE COM_STS ='ACTIVE' ORDER BY COM_NAME ASC ")),
                 QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
}

qint32 ReportWindow::companyKey() const {
    return pickedKey(cbComp);
}

void ReportWindow::ensureOpen() {
    if (!m_db.isOpen())
        m_db.open();
}

void ReportWindow::cmdView_Click() {
    cmdView->setEnabled(false);
    bool shown = false;
    ModVell::Guarded([&] { shown = view(); });
    pb->setValue(shown ? 100 : 0);
    pb->hide();
    cmdView->setEnabled(true);
}

bool ReportWindow::view() {
    if (!checkInput())
        return false;
    ensureOpen();
    // The lines live only in this transaction: the report is laid out before it ends.
    Transaction transaction(m_db);
    pb->setValue(progressBeforeBuild());
    pb->show();
    build();
    pb->setValue(25);
    const Rows lines = m_db.query(QStringLiteral("SELECT FIRST 1 ID_ART FROM ") + workTable() +
                                  QStringLiteral(" ORDER BY ID_ART ASC"));
    if (lines.isEmpty()) {
        Messages::information(QStringLiteral("No article yet"), emptyReportTitle());
        return false;
    }
    pb->setValue(50);
    for (const ReportRun& run : reportRuns())
        m_runner(m_db, run);
    transaction.commit();
    return true;
}
