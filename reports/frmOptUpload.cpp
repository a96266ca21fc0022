/*
 * Edits the upload settings kept in REMREP, one row per company and report kind. A
 * RecordController drives the toolbar and the table, and the hooks built here give it the SQL
 * statements, the field locking and the checks it calls back into. The two search lists load an
 * existing setting: picking a company fills the report list with that company's kinds, and picking
 * a report reads the row, shows it in the boxes through FormFields and hands it to the controller
 * as loaded. Insert, update and delete all take their key from the Company and Report boxes
 * through shownKey, not from the search lists. The constructor keeps this order: controls first,
 * then the field descriptions that capture their pointers, then the controller that needs those
 * descriptions, and the lists are filled last.
 */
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
    // The label and its field share the same top and a height of 315 twips. The label is 1575 wide
    // and the field 2895. For a main row at left 240, fieldLeft 1845 and top 2040, the label spans
    // x 240 to 1815 and the field spans x 1845 to 4740.
    label->setGeometry(twipsToRect(left, top, 1575, 315));
    field->setGeometry(twipsToRect(fieldLeft, top, 2895, 315));
}

} // namespace

frmOptUpload::frmOptUpload(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmOptUpload"));
    setWindowTitle(QStringLiteral("Upload Report Option"));
    buildControls();
    // Must follow buildControls, since every description's lambdas and box entries refer to the
    // widgets created there.
    describeFields();
    // Not logged; the boxes after a save, an update and a delete.
    m_record = new RecordController(this, m_db, tlbr, QStringLiteral("REMREP"),
                                    {.title = InformationTitle,
                                     .saved = QStringLiteral("Data Saved !"),
                                     .updated = QStringLiteral("Data Updated !"),
                                     .deleted = QStringLiteral("Data Deleted !")},
                                    hooks());
    // A text too long for its column is named by its box's caption.
    m_record->setFieldCaptions(m_fields.captionsByColumn());
    // Toolbar clicks reach the controller, which then calls the hooks built below.
    connect(tlbr, &RecordToolbar::buttonClicked, m_record, &RecordController::buttonClicked);
    m_record->reset();
    Form_Load();
}

void frmOptUpload::describeFields() {
    // The two pick lists need their own show, read and clear functions. The six line boxes are
    // given only as a column and its box.
    m_fields = FormFields({
        // A company no longer offered shows as its bare key.
        {.column = "ID_COM",
         .box = cmbCompany,
         .show = [this](const QVariant& stored) { cmbCompany->showStoredKey(stored); },
         .read = [this] { return QVariant(cmbCompany->pickedKey()); },
         .clear = [this] { cmbCompany->showNothing(); },
         .picks = PickedTable{"COM", "company"}},
        {.column = "REPORT",
         .box = CmbReport,
         .show = [this](const QVariant& stored) { CmbReport->showText(stored.toString()); },
         .read = [this] { return QVariant(CmbReport->currentText()); },
         .clear = [this] { CmbReport->showNothing(); }},
        {"REMOTESERVER", TxtServerName},
        {"REMOTEUSER", TxtUserName},
        {"REMOTEPASS", TxtUserPassword},
        {"REMOTEPATH", TxtRemotePath},
        {"LOCALPATH", TxtLocalPath},
        {"LOCALFILE", TxtFileName},
    });
}

RecordHooks frmOptUpload::hooks() {
    RecordHooks hooks;
    // The fields of a picked setting can be changed at once; only the idle window locks them.
    hooks.lockFields = [this](bool) {
        // The bool argument is ignored; the controller's mode alone decides. Idle locks the boxes
        // and every other mode unlocks them.
        m_record->mode() == RecordMode::Idle ? disable_fields() : enable_fields();
    };
    // shownKey shows a message and throws ActionAbandoned when the Report box is neither Daily nor
    // Monthly, so every hook that uses it can end the action that way.
    hooks.shownRow = [this] { return shownKey().row(); };
    hooks.logged = false;
    // The key is checked first, then whether the company already has that report, and only then
    // are the texts read through shownTexts, which can abandon the action as well. The qint32
    // argument is not used.
    hooks.insertStatements = [this](qint32) {
        const UploadSettingKey key = shownKey();
        if (m_settings.setting(key)) {
            Messages::information(QStringLiteral("This company has its %1 upload setting "
                                                 "already; pick it under Search Data to change "
                                                 "it.")
                                      .arg(key.report),
                                  InformationTitle);
            throw ActionAbandoned();
        }
        return QList{m_settings.insertStatement(key, shownTexts())};
    };
    // Update and delete act on the row named by the boxes, which may differ from the row that was
    // picked; requireShownSetting guards the Edit case.
    hooks.updateStatements = [this](qint32) {
        return QList{m_settings.updateStatement(shownKey(), shownTexts())};
    };
    hooks.deleteStatements = [this](qint32) {
        return QList{m_settings.deleteStatement(shownKey())};
    };
    hooks.picked = [this] { return m_fields.picked(); };
    // Edit saves at once: into the row of the company and report the fields show.
    hooks.buttons[ToolRole::Edit] = {[this] { requireShownSetting(); },
                                     [this] { m_record->saveAtOnce(); }};
    // Delete is abandoned before it starts unless a setting was loaded through the search lists.
    hooks.buttons[ToolRole::Delete].before = [this] {
        requireLoaded(QStringLiteral("nothing was deleted"));
    };
    // Whatever the answer, the fields are emptied and the buttons stay as they are; the emptied
    // fields no longer show a row, so neither Edit nor Delete may act on one any more.
    hooks.afterDelete = [this](bool) {
        bersih_fields();
        m_record->reset();
        m_record->setMode(RecordMode::Loaded);
    };
    return hooks;
}

void frmOptUpload::buildControls() {
    // Close stays at hand while a setting is entered.
    const QList<ToolRole> entering{ToolRole::Save, ToolRole::Cancel, ToolRole::Close};
    // While a setting is being added or edited, the toolbar shows only Save, Cancel and Close.
    tlbr = new RecordToolbar(ToolbarLayout::record()
                                 .withState(ToolbarState::Adding, entering)
                                 .withState(ToolbarState::Editing, entering),
                             this);
    tlbr->setObjectName(QStringLiteral("tlbr"));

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
    // The rows are listed in screen and tab order. Each row sits 360 twips below the one before,
    // so the eight tops run from 2040 to 2040 + 7×360 = 4560.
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
    // The tab chain starts at the two search lists and then runs through the rows in the order
    // above.
    setTabOrder(CmbCariCom, CmbCariRep);
    for (const auto& [field, labelName, caption] : rows) {
        placeField(field, labelName, caption, 240, 1845, top, this);
        setTabOrder(previous, field);
        previous = field;
        top += 360;
    }

    // The handlers can throw (CmbCariRep_Click throws DbError when the row is gone), so each is
    // called through the controller's guard rather than directly from the signal.
    connect(CmbCariCom, &PickList::picked, this,
            [this] { m_record->guard([this] { CmbCariCom_Click(); }); });
    connect(CmbCariRep, &PickList::picked, this,
            [this] { m_record->guard([this] { CmbCariRep_Click(); }); });
}

void frmOptUpload::Form_Load() {
    // The window is 5175 × 5655 twips.
    setWindowSizeTwips(this, 5175, 5655);
    // Along the top edge of what the border leaves.
    tlbr->setGeometry(0, 0, width(), twipsToPixels(870));
    placeChild(this, 100, 100);
    // Filling the lists reads the database, so it also runs inside the guard.
    m_record->guard([this] { fillLists(); });
}

void frmOptUpload::fillLists() {
    // One query fills both company lists, so the search list and the edit list offer the same
    // active companies, each showing COM_NAME and keyed by ID_COM.
    const Rows companies = m_companies.activeCompanies();
    CmbCariCom->fill(companies, QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
    cmbCompany->fill(companies, QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
    // Only the two values that shownKey accepts are offered.
    CmbReport->fillWords({ReportUpload::Daily, ReportUpload::Monthly});
    // The search report list stays empty until a company is picked.
    CmbCariRep->fillWords({});
    m_record->reset();
}

void frmOptUpload::CmbCariCom_Click() {
    // The list is refilled with only the report kinds this company already has settings for.
    CmbCariRep->fillWords(m_settings.reportKinds(CmbCariCom->pickedKey()));
}

void frmOptUpload::CmbCariRep_Click() {
    // The key comes from the search lists, not from the edit boxes.
    const UploadSettingKey key{CmbCariCom->pickedKey(), CmbCariRep->currentText()};
    // A pick that finds no row leaves the setting shown before as it was.
    const Rows row = m_db.readRow(key.row());
    if (row.isEmpty())
        throw DbError(QStringLiteral("This upload setting was not found; it may have been "
                                     "deleted meanwhile."));
    // The boxes are filled first; then the controller records this key and row as loaded, which
    // requireLoaded and requireShownSetting test later.
    m_fields.show(row);
    m_record->pickRow(key.row(), row);
}

void frmOptUpload::disable_fields() {
    m_fields.setLocked(true);
}

void frmOptUpload::enable_fields() {
    m_fields.setLocked(false);
}

void frmOptUpload::bersih_fields() {
    m_fields.clear();
}

QVariantMap frmOptUpload::shownTexts() const {
    QVariantMap texts = m_fields.values();
    // A name stored earlier and left as shown is written back as it stands, as every box is
    // (Upload refuses it); one typed is checked.
    const QString problem = showsStoredValue(TxtFileName)
                                ? QString()
                                : ReportUpload::localFileNameProblem(
                                      texts.value(QStringLiteral("LOCALFILE")).toString());
    // An empty problem means the name passed, or that the check was skipped. Otherwise the focus
    // moves to the file-name box and the save is abandoned.
    if (!problem.isEmpty()) {
        Messages::information(problem, InformationTitle);
        TxtFileName->setFocus(Qt::OtherFocusReason);
        throw ActionAbandoned();
    }
    return texts;
}

UploadSettingKey frmOptUpload::shownKey() const {
    const UploadSettingKey key{cmbCompany->pickedKey(), CmbReport->currentText()};
    // Only an exact match with one of the two constants passes, so an empty or typed report text
    // is refused.
    if (key.report != ReportUpload::Daily && key.report != ReportUpload::Monthly) {
        Messages::information(QStringLiteral("Please choose the report from the list."),
                              InformationTitle);
        throw ActionAbandoned();
    }
    return key;
}

void frmOptUpload::requireLoaded(const QString& nothingDone) const {
    // Passes only while the controller holds a loaded key from a search pick.
    if (m_record->loadedKey())
        return;
    Messages::information(
        QStringLiteral("Please pick the setting under Search Data first; %1.").arg(nothingDone),
        InformationTitle);
    throw ActionAbandoned();
}

void frmOptUpload::requireShownSetting() {
    requireLoaded(QStringLiteral("nothing was changed"));
    // The setting picked is checked as it was picked, when the change is written.
    const RowKey shown = shownKey().row();
    // Passes when the boxes still name the picked row, or when the row they now name exists. For
    // example, with (A, Daily) picked and the Report box changed to Monthly, Edit goes ahead only
    // if A already has a Monthly row, and the change is written there.
    if (m_record->loaded().key() == shown || !m_db.readRow(shown).isEmpty())
        return;
    Messages::information(QStringLiteral("There is no upload setting for this company and "
                                         "report; nothing was changed. Use Add to make one."),
                          InformationTitle);
    throw ActionAbandoned();
}
