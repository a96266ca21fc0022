#include "reports/frmOptUpload.h"

#include "reports/ReportUpload.h"

#include "common/Messages.h"
#include "db/DbError.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/FormFields.h"
#include "platform/FormParts.h"
#include "platform/PasswordBox.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/RowDelete.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString InformationTitle = QStringLiteral("Information");
const QString ListToolTip = QStringLiteral("Chose Media Type");

// A field and its caption in a row of the window (twips).
void placeField(QWidget* field, const QString& labelName, const QString& caption, double left,
                double fieldLeft, double top, QWidget* parent) {
    QLabel* label = makeFieldLabel(caption, field, parent);
    label->setObjectName(labelName);
    label->setGeometry(twipsToRect(left, top, 1575, 315));
    field->setGeometry(twipsToRect(fieldLeft, top, 2895, 315));
}

} // namespace

frmOptUpload::frmOptUpload(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmOptUpload"));
    setWindowTitle(QStringLiteral("Upload Report Option"));
    buildControls();
    m_texts = FormFields({{"REMOTESERVER", TxtServerName},
                          {"REMOTEUSER", TxtUserName},
                          {"REMOTEPASS", TxtUserPassword},
                          {"REMOTEPATH", TxtRemotePath},
                          {"LOCALPATH", TxtLocalPath},
                          {"LOCALFILE", TxtFileName}});
    // A text too long for its column is named by its box's caption.
    m_guard.setFieldCaptions(m_texts.captionsByColumn());
    m_guard.setFieldCaption(QStringLiteral("REPORT"), fieldCaption(CmbReport));
    showState(State::Idle);
    Form_Load();
}

void frmOptUpload::buildControls() {
    tlbr = new RecordToolbar(ToolbarLayout::record(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    connect(tlbr, &RecordToolbar::buttonClicked, this, &frmOptUpload::tlbr_ButtonClick);

    auto* Frame1 = new QGroupBox(QStringLiteral("Search Data"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsToRect(120, 960, 4785, 1035));
    CmbCariCom = makePickList(QStringLiteral("CmbCariCom"), Frame1, ListToolTip);
    CmbCariCom->searchList();
    placeField(CmbCariCom, QStringLiteral("Label14"), QStringLiteral("Choose Company "), 120, 1745,
               240, Frame1);
    CmbCariRep = makePickList(QStringLiteral("CmbCariRep"), Frame1, ListToolTip);
    CmbCariRep->searchList();
    placeField(CmbCariRep, QStringLiteral("Label6"), QStringLiteral("Choose Report"), 120, 1745,
               600, Frame1);

    cmbCompany = makePickList(QStringLiteral("cmbCompany"), this, ListToolTip);
    CmbReport = makePickList(QStringLiteral("CmbReport"), this, ListToolTip);
    TxtServerName = makeLineBox(QStringLiteral("TxtServerName"), this);
    TxtUserName = makeLineBox(QStringLiteral("TxtUserName"), this);
    TxtUserPassword = makeLineBox(QStringLiteral("TxtUserPassword"), this);
    makePasswordBox(TxtUserPassword);
    TxtRemotePath = makeLineBox(QStringLiteral("TxtRemotePath"), this);
    TxtLocalPath = makeLineBox(QStringLiteral("TxtLocalPath"), this);
    TxtFileName = makeLineBox(QStringLiteral("TxtFileName"), this);
    const QList<std::tuple<QWidget*, QString, QString>> rows{
        {cmbCompany, QStringLiteral("Label7"), QStringLiteral("Company")},
        {CmbReport, QStringLiteral("Label8"), QStringLiteral("Report")},
        {TxtServerName, QStringLiteral("Label3"), QStringLiteral("Remote Server")},
        {TxtUserName, QStringLiteral("LblName"), QStringLiteral("Remote User")},
        {TxtUserPassword, QStringLiteral("Label1"), QStringLiteral("Remote Password")},
        {TxtRemotePath, QStringLiteral("Label2"), QStringLiteral("Remote Path")},
        {TxtLocalPath, QStringLiteral("Label4"), QStringLiteral("Local Path")},
        {TxtFileName, QStringLiteral("Label5"), QStringLiteral("Local File Name ")}};
    double top = 2040;
    QWidget* previous = CmbCariRep;
    setTabOrder(CmbCariCom, CmbCariRep);
    for (const auto& [field, labelName, caption] : rows) {
        placeField(field, labelName, caption, 240, 1845, top, this);
        setTabOrder(previous, field);
        previous = field;
        top += 360;
    }

    connect(CmbCariCom, &PickList::picked, this,
            [this] { m_guard.run([this] { CmbCariCom_Click(); }); });
    connect(CmbCariRep, &PickList::picked, this,
            [this] { m_guard.run([this] { CmbCariRep_Click(); }); });
}

void frmOptUpload::Form_Load() {
    setWindowSizeTwips(this, 5175, 5655);
    // Along the top edge of what the border leaves.
    tlbr->setGeometry(0, 0, width(), twipsToPixels(870));
    placeChild(this, 100, 100);
    m_guard.run([this] { fillLists(); });
}

void frmOptUpload::fillLists() {
    const Rows companies = m_companies.activeCompanies();
    CmbCariCom->fill(companies, QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
    cmbCompany->fill(companies, QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
    CmbReport->fillWords({ReportUpload::Daily, ReportUpload::Monthly});
    CmbCariRep->fillWords({});
    showState(State::Idle);
}

void frmOptUpload::CmbCariCom_Click() {
    CmbCariRep->fillWords(m_settings.reportKinds(CmbCariCom->pickedKey()));
}

void frmOptUpload::CmbCariRep_Click() {
    const UploadSettingKey key{CmbCariCom->pickedKey(), CmbCariRep->currentText()};
    // A pick that finds no row leaves the setting shown before as it was.
    LoadedRow picked;
    const Rows& row = picked.read(m_db, key.row());
    if (row.isEmpty())
        throw DbError(QStringLiteral("This upload setting was not found; it may have been "
                                     "deleted meanwhile."));
    cmbCompany->showText(CmbCariCom->currentText());
    CmbReport->showText(key.report);
    m_texts.show(row);
    m_loadedRow = std::move(picked);
    showState(State::Loaded);
}

void frmOptUpload::tlbr_ButtonClick(int index) {
    switch (tlbr->roleAt(index)) {
    case ToolRole::Add:
        add();
        break;
    case ToolRole::Edit:
        m_guard.run([this] { edit(); });
        break;
    case ToolRole::Delete:
        m_guard.run([this] { remove(); });
        break;
    case ToolRole::Save:
        m_guard.run([this] { save(); });
        break;
    case ToolRole::Cancel:
        cancel();
        break;
    case ToolRole::Close:
        closeChild(this);
        break;
    default:
        break;
    }
}

QList<QWidget*> frmOptUpload::fields() const {
    return {cmbCompany,      CmbReport,     TxtServerName, TxtUserName,
            TxtUserPassword, TxtRemotePath, TxtLocalPath,  TxtFileName};
}

void frmOptUpload::disable_fields() {
    for (QWidget* field : fields())
        setFieldReadOnly(field, true);
}

void frmOptUpload::enable_fields() {
    for (QWidget* field : fields())
        setFieldReadOnly(field, false);
}

void frmOptUpload::bersih_fields() {
    for (PickList* list : {cmbCompany, CmbReport})
        list->showNothing();
    m_texts.clear();
}

void frmOptUpload::SetToolbarIdle() {
    tlbr->setEnabledRoles({ToolRole::Add, ToolRole::Close});
}

void frmOptUpload::SetToolbarLoaded() {
    tlbr->setEnabledRoles({ToolRole::Edit, ToolRole::Delete, ToolRole::Cancel, ToolRole::Close});
}

void frmOptUpload::SetToolbarEntering() {
    tlbr->setEnabledRoles({ToolRole::Save, ToolRole::Cancel, ToolRole::Close});
}

void frmOptUpload::showState(State state) {
    switch (state) {
    case State::Idle:
        m_loadedRow.forget();
        SetToolbarIdle();
        disable_fields();
        break;
    case State::Loaded:
        SetToolbarLoaded();
        enable_fields();
        break;
    case State::Entering:
        SetToolbarEntering();
        enable_fields();
        break;
    }
}

void frmOptUpload::add() {
    // The fields keep what they show: a picked setting can start a new one.
    m_loadedRow.forget();
    showState(State::Entering);
}

void frmOptUpload::cancel() {
    showState(State::Idle);
}

QVariantMap frmOptUpload::shownTexts() const {
    return m_texts.values();
}

UploadSettingKey frmOptUpload::shownKey() const {
    const UploadSettingKey key{cmbCompany->pickedKey(), CmbReport->currentText()};
    if (key.report != ReportUpload::Daily && key.report != ReportUpload::Monthly) {
        Messages::information(QStringLiteral("Please choose the report from the list."),
                              InformationTitle);
        throw ActionAbandoned();
    }
    return key;
}

void frmOptUpload::save() {
    const UploadSettingKey key = shownKey();
    if (m_settings.setting(key)) {
        Messages::information(QStringLiteral("This company has its %1 upload setting already; "
                                             "pick it under Search Data to change it.")
                                  .arg(key.report),
                              InformationTitle);
        return;
    }
    m_db.execute(m_settings.insertStatement(key, shownTexts()));
    Messages::information(QStringLiteral("Data Saved !"), InformationTitle);
    showState(State::Idle);
}

void frmOptUpload::requireLoaded(const QString& nothingDone) const {
    if (m_loadedRow.isLoaded())
        return;
    Messages::information(
        QStringLiteral("Please pick the setting under Search Data first; %1.").arg(nothingDone),
        InformationTitle);
    throw ActionAbandoned();
}

void frmOptUpload::edit() {
    requireLoaded(QStringLiteral("nothing was changed"));
    // The row of the company and report the fields show: the one picked only as it was picked;
    // another as it is now, if it exists.
    const UploadSettingKey key = shownKey();
    const Statement update = mustChangeRow(m_settings.updateStatement(key, shownTexts()));
    LoadedRow shown = m_loadedRow;
    if (shown.key() != key.row() && shown.read(m_db, key.row()).isEmpty()) {
        Messages::information(QStringLiteral("There is no upload setting for this company and "
                                             "report; nothing was changed. Use Add to make one."),
                              InformationTitle);
        throw ActionAbandoned();
    }
    shown.writeOver(m_db, [&] { m_db.execute(update); });
    Messages::information(QStringLiteral("Data Updated !"), InformationTitle);
    showState(State::Idle);
}

void frmOptUpload::remove() {
    // The row of the company and report the fields show. Whatever the answer, the fields are
    // emptied and the buttons stay as they are; the emptied fields no longer show a row, so
    // neither Edit nor Delete may act on one any more.
    const RowDelete rowDelete{.deleted = QStringLiteral("Data Deleted !"), .logged = false};
    const auto shownRow = [this] {
        requireLoaded(QStringLiteral("nothing was deleted"));
        const UploadSettingKey key = shownKey();
        return StoredRow{key.row(), {m_settings.deleteStatement(key)}};
    };
    rowDelete.run(m_db, shownRow, {});
    bersih_fields();
    m_loadedRow.forget();
}
