/*
 * A QWidget configured wholly by one VocabularyDescription. It builds a toolbar, a name box and a
 * framed search list, and passes toolbar clicks to a RecordController that drives add, edit, save,
 * cancel and delete. The controller calls back through the hooks built here to clear, lock and
 * fill the boxes and to fetch statements from VocabularyStore. The hooks read the description's
 * flags to choose what follows each action. Form_Load opens the Db, refills the list and shows the
 * idle state; it runs once at construction and again after each save and some deletes.
 */
#include "lookups/VocabularyWindow.h"

#include "lookups/Vocabularies.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "platform/ActionGuard.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

ToolbarLayout toolbarLayout(const VocabularyDescription& description) {
    // Starts from the common record layout and replaces only the Editing state's buttons, so the
    // other states keep the common set.
    ToolbarLayout layout = ToolbarLayout::record().withState(
        ToolbarState::Editing,
        description.editLeavesOnlySave
            ? QList<ToolRole>{ToolRole::Save, ToolRole::Cancel}
            : QList<ToolRole>{ToolRole::Edit, ToolRole::Save, ToolRole::Cancel, ToolRole::Close});
    if (description.closeKeyedWithAmpersand) {
        // position counts from one, hence the minus one when indexing buttons.
        ToolButtonSpec& close = layout.buttons[layout.position(ToolRole::Close) - 1];
        close.key = QStringLiteral("&Close");
        close.toolTip.clear();
    }
    return layout;
}

} // namespace

VocabularyWindow::VocabularyWindow(const VocabularyDescription& description, QWidget* parent)
    : QWidget(parent)
    , m_description(description) {
    setObjectName(description.windowName);
    setWindowTitle(description.caption);
    buildControls();
    // The controller is created after buildControls because it takes tlbr, which is null until
    // then.
    m_record = new RecordController(
        this, m_db, tlbr, m_description.table,
        {.title = m_description.messageTitle, .deleteQuestion = m_description.deleteQuestion},
        hooks());
    m_record->setFieldCaption(m_description.nameColumn, m_description.nameLabel.trimmed());
    connect(tlbr, &RecordToolbar::buttonClicked, m_record, &RecordController::buttonClicked);
    // Form_Load runs only once the controls and the controller exist, since it fills CmbCari and
    // resets m_record.
    ActionGuard::once([this] { Form_Load(); });
}

std::function<QWidget*()> VocabularyWindow::factory(const QString& windowName) {
    const VocabularyDescription& description = vocabulary(windowName);
    // The name is looked up when the factory is made, so an unknown name throws there rather than
    // when the window is opened. Each window copies the description into its own member.
    return [&description] { return new VocabularyWindow(description); };
}

void VocabularyWindow::buildControls() {
    setClientSizeTwips(this, m_description.clientWidthTwips, m_description.clientHeightTwips);
    fixSize(this);

    tlbr = new RecordToolbar(toolbarLayout(m_description), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    // The toolbar spans the full client width and is 870 twips high; the search frame starts at
    // 930 and the name box at 1680, below it.
    tlbr->setGeometry(twipsToRect(0, 0, m_description.clientWidthTwips, 870));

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
    // The name column is the key that FormFields uses for both show and values.
    m_fields = FormFields({{m_description.nameColumn, TxtName}});
}

void VocabularyWindow::buildSearchFrame() {
    Frame1 = new QGroupBox(QStringLiteral("Search Data"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The list ends 180 twips before the frame's right edge. In the narrowest window (the media
    // section types) the frame would stick out of the window: there it and its list end 2 px
    // before the window's edge.
    constexpr double FrameLeft = 120, FrameWidth = 5025, ListLeft = 1500, ListMargin = 180;
    constexpr double EdgeMargin = 30;
    // Worked example: a 4500-twip-wide window gives min(5025, 4500 − 120 − 30) = 4350 for the
    // frame and 4350 − 1500 − 180 = 2670 for the list. Only windows narrower than 5175 twips are
    // narrowed.
    const double frameWidth =
        std::min(FrameWidth, m_description.clientWidthTwips - FrameLeft - EdgeMargin);
    Frame1->setGeometry(twipsToRect(FrameLeft, 930, frameWidth, 645));

    CmbCari = new PickList(m_description.searchListName, Frame1);
    CmbCari->searchList();
    CmbCari->setToolTip(m_description.searchListToolTip);
    CmbCari->setGeometry(twipsToRect(ListLeft, 210, frameWidth - ListLeft - ListMargin, 315));
    connect(CmbCari, &PickList::picked, this, &VocabularyWindow::CmbCari_Click);

    QLabel* searchLabel = makeFieldLabel(m_description.searchLabel, CmbCari, Frame1);
    searchLabel->setObjectName(m_description.searchLabelName);
    searchLabel->setGeometry(twipsToRect(240, 210, 1245, 315));
}

void VocabularyWindow::Form_Load() {
    m_db.open();
    // The list is filled before ShowIdleState resets the controller and re-enables the frame.
    FillList();
    ShowIdleState();
    placeChild(this, 100, 100);
}

void VocabularyWindow::FillList() {
    const Rows rows = m_store.entries();
    CmbCari->fill(rows, m_description.nameColumn, m_description.keyColumn);
}

void VocabularyWindow::ClearFields() {
    CmbCari->showNothing();
    m_fields.clear();
}

void VocabularyWindow::ShowIdleState() {
    m_record->reset(); // Edit and Delete wait for the next pick
    Frame1->setEnabled(true);
    setFieldReadOnly(CmbCari, false);
}

RecordHooks VocabularyWindow::hooks() {
    RecordHooks hooks;
    hooks.clearFields = [this] { ClearFields(); };
    hooks.lockFields = [this](bool locked) { setFieldReadOnly(TxtName, locked); };
    // The key is ignored here; only the row fills the name box.
    hooks.loadRecord = [this](qint32, const Rows& row) {
        // An entry deleted meanwhile elsewhere leaves the name shown before.
        if (!row.isEmpty())
            m_fields.show(row);
    };
    // name() is read when the statements are built, so the text in the box at Save is what gets
    // written.
    hooks.insertStatements = [this](qint32 key) {
        return QList{m_store.insertStatement(key, name())};
    };
    hooks.updateStatements = [this](qint32 key) {
        return QList{m_store.updateStatement(key, name())};
    };
    hooks.deleteStatements = [this](qint32 key) { return QList{m_store.deleteStatement(key)}; };
    // After Add, the search frame stays enabled only with searchAlwaysUsable, so without that flag
    // a pick cannot interrupt the new entry.
    hooks.buttons[ToolRole::Add].after = [this] {
        TxtName->setFocus();
        Frame1->setEnabled(m_description.searchAlwaysUsable);
    };
    // Edit's check runs before the controller starts editing and tests the search list's text. The
    // after step moves focus and applies the locking flags.
    hooks.buttons[ToolRole::Edit] = {[this] { requireShown(CmbCari->currentText()); },
                                     [this] { editStarted(); }};
    // Delete tests the name box rather than the search list.
    hooks.buttons[ToolRole::Delete].before = [this] { requireShown(TxtName->text()); };
    // Form_Load refills the list so that a new or renamed entry shows up. With clearedAfterSave,
    // both boxes are emptied before that.
    hooks.afterSave = [this] {
        if (m_description.clearedAfterSave)
            ClearFields();
        Form_Load();
    };
    hooks.afterCancel = [this] {
        if (!m_description.cancelKeepsFields)
            ClearFields();
        ShowIdleState();
    };
    hooks.afterDelete = [this](bool deleted) {
        // Reload refills the list whatever the answer. ClearFields and KeepFields refill it only
        // when a row was deleted, and KeepFields leaves both boxes as they are. ShowIdleState runs
        // last in every case.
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
    };
    return hooks;
}

void VocabularyWindow::CmbCari_Click() {
    m_record->guard([this] {
        m_record->pick(CmbCari->pickedKey());
        // The frame is re-enabled only if pick returns normally.
        Frame1->setEnabled(true);
    });
}

void VocabularyWindow::editStarted() {
    TxtName->setFocus();
    // With editLeavesOnlySave, listLockedWhileEditing is not consulted at all.
    if (m_description.editLeavesOnlySave)
        Frame1->setEnabled(m_description.searchAlwaysUsable);
    else if (m_description.listLockedWhileEditing)
        setFieldReadOnly(CmbCari, true);
}

QVariant VocabularyWindow::name() const {
    return m_fields.values().value(m_description.nameColumn);
}

// Edit and Delete act on an entry the window shows.
void VocabularyWindow::requireShown(const QString& text) const {
    // Only an empty text refuses, so a text of blanks passes. After the message, the throw stops
    // the steps that follow this check.
    if (!text.isEmpty())
        return;
    Messages::information(m_description.refusal, QStringLiteral("Information"));
    throw ActionAbandoned();
}
