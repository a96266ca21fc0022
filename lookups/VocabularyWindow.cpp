#include "lookups/VocabularyWindow.h"

#include "lookups/Vocabularies.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
#include "platform/RecordForm.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace RecordForm;

namespace {

QString valuesJoint(InsertForm form) {
    switch (form) {
    case InsertForm::NoBlank:
        return QStringLiteral("VALUES(");
    case InsertForm::BlanksAroundValues:
        return QStringLiteral(" VALUES (");
    case InsertForm::BlankBeforeValues:
        break;
    }
    return QStringLiteral(" VALUES(");
}

QList<ToolButtonSpec> toolbarButtons(const VocabularyDescription& description) {
    QList<ToolButtonSpec> buttons = RecordToolbar::recordButtons();
    if (description.closeKeyedWithAmpersand) {
        ToolButtonSpec& close = buttons[CloseButton - 1];
        close.key = QStringLiteral("&Close");
        close.toolTip.clear();
    }
    return buttons;
}

} // namespace

VocabularyWindow::VocabularyWindow(const VocabularyDescription& description, QWidget* parent)
    : QWidget(parent)
    , m_description(description) {
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    buildControls();
    ModVell::Guarded([this] { Form_Load(); });
}

std::function<QWidget*()> VocabularyWindow::factory(const QString& windowName) {
    const VocabularyDescription& description = vocabulary(windowName);
    return [&description] { return new VocabularyWindow(description); };
}

void VocabularyWindow::buildControls() {
    setClientSizeTwips(this, m_description.clientWidthTwips, m_description.clientHeightTwips);
    fixSize(this);

    tlbr = new RecordToolbar(toolbarButtons(m_description), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    tlbr->setGeometry(twipsToRect(0, 0, m_description.clientWidthTwips, 870));
    connect(tlbr, &RecordToolbar::buttonClicked, this, &VocabularyWindow::tlbr_ButtonClick);

    // The focus chain follows the order of creation, and the first box gets the focus when the
    // window opens (setTabOrder leaves an editable combo box where it is).
    if (m_description.tabOrder == TabOrder::NameBoxFirst) {
        buildNameBox();
        buildSearchFrame();
    } else {
        buildSearchFrame();
        buildNameBox();
    }
}

void VocabularyWindow::buildNameBox() {
    TxtName = new QLineEdit(this);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setGeometry(twipsToRect(1650, 1680, 3285, 315));
    QLabel* nameLabel = makeFieldLabel(m_description.nameLabel, TxtName, this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    nameLabel->setGeometry(twipsToRect(330, 1680, 1305, 315));
}

void VocabularyWindow::buildSearchFrame() {
    Frame1 = new QGroupBox(QStringLiteral("Search Data"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsToRect(120, 930, 5025, 645));

    CmbCari = new QComboBox(Frame1);
    CmbCari->setObjectName(m_description.searchListName);
    CmbCari->setToolTip(m_description.searchListToolTip);
    CmbCari->setGeometry(twipsToRect(1500, 210, 3345, 315));
    preparePickList(CmbCari);
    connect(CmbCari, &QComboBox::activated, this, &VocabularyWindow::CmbCari_Click);

    QLabel* searchLabel = makeFieldLabel(m_description.searchLabel, CmbCari, Frame1);
    searchLabel->setObjectName(m_description.searchLabelName);
    searchLabel->setGeometry(twipsToRect(240, 210, 1245, 315));
}

void VocabularyWindow::Form_Load() {
    m_db.open();
    FillList();
    ShowIdleState();
    placeChild(this, 100, 100);
}

void VocabularyWindow::FillList() {
    const Rows rows = m_db.query(
        QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %1 ASC")
            .arg(m_description.keyColumn, m_description.nameColumn, m_description.table));
    fillPickList(CmbCari, rows, m_description.nameColumn, m_description.keyColumn);
}

void VocabularyWindow::ClearFields() {
    CmbCari->setCurrentIndex(-1);
    CmbCari->clearEditText();
    TxtName->clear();
}

void VocabularyWindow::ShowIdleState() {
    tlbr->setEnabledButtons(IdleButtons);
    Frame1->setEnabled(true);
    setFieldReadOnly(CmbCari, false);
    setFieldReadOnly(TxtName, true);
    m_loadedKey.reset(); // Edit and Delete wait for the next pick
}

void VocabularyWindow::ShowEditingState() {
    tlbr->setEnabledButtons(EnteringButtons);
    Frame1->setEnabled(m_description.searchAlwaysUsable);
    setFieldReadOnly(TxtName, false);
}

void VocabularyWindow::ShowRecordState() {
    tlbr->setEnabledButtons(LoadedButtons);
    Frame1->setEnabled(true);
}

void VocabularyWindow::CmbCari_Click() {
    ModVell::Guarded([this] {
        const qint32 key = pickedKey(CmbCari);
        const Rows rows = m_db.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?")
                                         .arg(m_description.table, m_description.keyColumn),
                                     {key});
        // An entry deleted meanwhile elsewhere leaves the name shown before.
        if (!rows.isEmpty())
            TxtName->setText(rows.text(0, m_description.nameColumn));
        ShowRecordState();
        setFieldReadOnly(TxtName, true);
        m_loadedKey = key;
    });
}

void VocabularyWindow::tlbr_ButtonClick(int index) {
    ModVell::Guarded([this, index] {
        // A window whose load could not connect tries again, and says why if it still can't.
        if (index != CloseButton && index != CancelButton && !m_db.isOpen())
            m_db.open();
        switch (index) {
        case AddButton:
            addEntry();
            break;
        case EditButton:
            editEntry();
            break;
        case DeleteButton:
            deleteEntry();
            break;
        case SaveButton:
            saveEntry();
            break;
        case CancelButton:
            cancelEntry();
            break;
        case CloseButton:
            closeChild(this);
            break;
        }
    });
}

void VocabularyWindow::addEntry() {
    m_adding = true;
    ClearFields();
    if (!m_description.keyTakenAtSave)
        m_reservedKey = m_db.nextKey(m_description.table, m_description.keyColumn);
    TxtName->setFocus();
    ShowEditingState();
}

void VocabularyWindow::editEntry() {
    m_adding = false;
    if (CmbCari->currentText().isEmpty()) {
        refuse();
        return;
    }
    TxtName->setFocus();
    if (m_description.editLeavesOnlySave) {
        ShowEditingState();
        return;
    }
    tlbr->setButtonEnabled(DeleteButton, false);
    tlbr->setButtonEnabled(SaveButton, true);
    setFieldReadOnly(TxtName, false);
    if (m_description.listLockedWhileEditing)
        setFieldReadOnly(CmbCari, true);
}

void VocabularyWindow::deleteEntry() {
    if (TxtName->text().isEmpty()) {
        refuse();
        return;
    }
    const bool deleted = deleteConfirmed(m_db, m_description.deleteQuestion, deleteStatement());
    switch (m_description.afterDelete) {
    case AfterDelete::Reload:
        Form_Load();
        ClearFields();
        break;
    case AfterDelete::ClearFields:
        if (deleted)
            FillList();
        ClearFields();
        break;
    case AfterDelete::KeepFields:
        if (deleted)
            FillList();
        break;
    }
    ShowIdleState();
}

void VocabularyWindow::saveEntry() {
    if (m_adding) {
        const qint32 key = m_description.keyTakenAtSave
                               ? m_db.nextKey(m_description.table, m_description.keyColumn)
                               : m_reservedKey;
        saveNew(m_db, insertStatement(key), m_description.messageTitle);
    } else {
        saveChanges(m_db, updateStatement(), m_description.messageTitle);
    }
    if (m_description.clearedAfterSave)
        ClearFields();
    Form_Load();
}

void VocabularyWindow::cancelEntry() {
    if (!m_description.cancelKeepsFields)
        ClearFields();
    ShowIdleState();
}

void VocabularyWindow::refuse() {
    Messages::information(m_description.refusal, QStringLiteral("Information"));
}

Statement VocabularyWindow::insertStatement(qint32 key) const {
    return {QStringLiteral("INSERT INTO %1(%2,%3)%4'?','?')")
                .arg(m_description.table, m_description.keyColumn, m_description.nameColumn,
                     valuesJoint(m_description.insertForm)),
            {key, TxtName->text()}};
}

Statement VocabularyWindow::updateStatement() const {
    return {QStringLiteral("UPDATE %1 SET %2='?' WHERE %3='?'")
                .arg(m_description.table, m_description.nameColumn, m_description.keyColumn),
            {TxtName->text(), loadedKey()}};
}

Statement VocabularyWindow::deleteStatement() const {
    return {QStringLiteral("DELETE FROM %1 WHERE %2='?'")
                .arg(m_description.table, m_description.keyColumn),
            {loadedKey()}};
}

qint32 VocabularyWindow::loadedKey() const {
    if (!m_loadedKey)
        throw DbError(QStringLiteral("No entry is chosen: pick one in the list first."));
    return *m_loadedKey;
}
