/*
 * One dialog class serves both journalist lists. The JournalistList it is given supplies its name,
 * caption, size, boxes, table and tab order. The constructor builds the boxes, gives their
 * captions to EntrySave and loads at once. In Add mode Journalist ID shows the hand-over's owner
 * key. In Edit mode the row loaded by EntrySave fills the boxes and its ID_JOUR is kept. Save
 * gives EntrySave one builder for a new row and one for a changed row, and closes the dialog when
 * saveAndRefresh succeeds.
 */
#include "media/JournalistEntryDialog.h"

#include "common/Messages.h"
#include "db/DbError.h"
#include "media/JournalistLists.h"
#include "media/MediaWidgets.h"
#include "media/PressContact.h"
#include "platform/ChildWindow.h"
#include "platform/EnterToTab.h"
#include "platform/FieldLabel.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// m_kind is only a reference. The descriptions from workingHistories and selectedWorks are
// function statics, so they outlive any dialog built from them.
JournalistEntryDialog::JournalistEntryDialog(const JournalistList& kind, HandOver handOver,
                                             QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_save(this, m_db, std::move(handOver), kind.table.table) {
    setObjectName(kind.dialogName);
    setWindowTitle(kind.dialogCaption);
    buildControls();
    m_save.setFieldCaptions(m_fields->captions());
    // Runs after buildControls, because it writes into TxtJourId and m_fields.
    Form_Load();
}

JournalistEntryDialog::~JournalistEntryDialog() = default;

JournalistEntryDialog* JournalistEntryDialog::open(WindowRegistry& windows, QWidget* opener,
                                                   const JournalistList& kind,
                                                   const HandOver& handOver) {
    // If the registry returns a widget of another class, the cast gives null, and null is passed
    // on and returned.
    auto* dialog = qobject_cast<JournalistEntryDialog*>(windows.showFrom(
        opener, kind.dialogName, [&] { return new JournalistEntryDialog(kind, handOver); }));
    media::keepOnlyCloseButton(dialog);
    return dialog;
}

void JournalistEntryDialog::buildControls() {
    auto* grid = new QGridLayout;
    m_fields = std::make_unique<TextFieldSet>(m_kind.fields, this, grid);
    for (QWidget* box : m_fields->boxes())
        EnterToTab(box);
    grid->setColumnStretch(1, 1);

    TxtJourId = new QLineEdit(this);
    TxtJourId->setObjectName(QStringLiteral("TxtJourId"));
    // Read-only because its value comes from the hand-over or the loaded row. It is not part of
    // m_fields, so its text never reaches the columns and texts that are saved.
    TxtJourId->setReadOnly(true);
    // Taken after TextFieldSet has filled the grid, so the Journalist ID row goes below every
    // field row.
    const int idRow = grid->rowCount();
    grid->addWidget(makeFieldLabel(QStringLiteral("Journalist ID "), TxtJourId, this), idRow, 0);
    grid->addWidget(TxtJourId, idRow, 1);

    CmdSave = makePictureButton(toolIcon(ToolIcon::Save), QStringLiteral("CmdSave"),
                                QStringLiteral("Save"), this);
    CmdCancel = makePictureButton(toolIcon(ToolIcon::Cancel), QStringLiteral("CmdCancel"),
                                  QStringLiteral("Cancel"), this);
    connect(CmdSave, &QToolButton::clicked, this, &JournalistEntryDialog::CmdSave_Click);
    connect(CmdCancel, &QToolButton::clicked, this, &JournalistEntryDialog::CmdCancel_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    // The tab chain continues from the last field box. With journalistIdLast the order after the
    // fields is Save, Cancel, ID; otherwise it is ID, Save, Cancel. Both descriptions have four
    // fields, so boxes() is not empty.
    QWidget* previous = m_fields->boxes().last();
    const QList<QWidget*> rest = m_kind.journalistIdLast
                                     ? QList<QWidget*>{CmdSave, CmdCancel, TxtJourId}
                                     : QList<QWidget*>{TxtJourId, CmdSave, CmdCancel};
    for (QWidget* next : rest) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void JournalistEntryDialog::Form_Load() {
    setWindowSizeTwips(this, m_kind.dialogWidthTwips, m_kind.dialogHeightTwips);
    // Boxes are cleared first, so in Add mode they start empty even for a dialog that is loaded
    // again.
    m_fields->clear();
    const HandOver& handOver = m_save.handOver();
    if (handOver.mode == EntryMode::Add)
        TxtJourId->setText(QString::number(handOver.ownerKey));
    m_save.guard([this, &handOver] {
        if (handOver.mode == EntryMode::Add)
            return;
        const Rows& row = m_save.loadEdited();
        // Kept so that the update writes the row's own ID_JOUR back unchanged, rather than the
        // hand-over's key.
        m_journalistOfRow = row.value(0, "ID_JOUR");
        TxtJourId->setText(row.text(0, "ID_JOUR"));
        m_fields->show(row);
    });
}

void JournalistEntryDialog::CmdSave_Click() {
    // Both builders read the box texts when EntrySave calls them, not when they are made. The
    // insert takes the journalist from the hand-over's owner key, and the update takes it from
    // m_journalistOfRow.
    const auto insert = [this](qint32 key) {
        return m_store.insertListRow(m_kind.table, key, m_save.handOver().ownerKey,
                                     m_fields->columns(), m_fields->texts());
    };
    const auto update = [this](qint32 key) {
        return m_store.updateListRow(m_kind.table, key, m_journalistOfRow, m_fields->columns(),
                                     m_fields->texts());
    };
    // Once the row is written the dialog closes, even when the list cannot be shown afresh.
    if (m_save.saveAndRefresh(insert, update))
        closeChild(this);
}

// Closes without writing anything.
void JournalistEntryDialog::CmdCancel_Click() {
    closeChild(this);
}
