/*
 * Builds one master list's entry dialog from its description and saves it through EntrySave. The
 * constructor gives m_save each field's column caption, builds the boxes in tab order, then runs
 * Form_Load under m_save's guard. Form_Load sizes and places the window, fills the locked owner
 * boxes and, in Edit mode, shows the edited row. Save hands m_save an insert maker and an update
 * maker, both taking the field texts in the description's field order, and closes the dialog when
 * the save succeeds.
 */
#include "companies/MasterEntryDialog.h"

#include "platform/FormParts.h"

#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

MasterEntryDialog::MasterEntryDialog(const MasterListDescription& description, HandOver handOver,
                                     MasterOwner owner, QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_owner(std::move(owner))
    , m_save(this, m_db, std::move(handOver), description.table) {
    setObjectName(description.dialogName);
    setWindowTitle(description.dialogCaption);
    for (const MasterField& field : description.fields)
        m_save.setFieldCaption(field.column, field.label);
    buildControls();
    m_save.guard([this] { Form_Load(); });
}

void MasterEntryDialog::buildControls() {
    // Made in their tab order, which the focus chain follows.
    QHash<QString, QWidget*> controls;
    // Each name in the tab order becomes a control: the two button names become buttons and any
    // other name a line edit. Every box name used below, and both button names, has to be in this
    // list, or controls.value gives a null pointer.
    for (const QString& name : m_description.dialogTabOrder) {
        if (name == QLatin1String("CmdSave"))
            controls.insert(name, CmdSave = makeDialogButton(SaveButton, name, this));
        else if (name == QLatin1String("CmdCancel"))
            controls.insert(name, CmdCancel = makeDialogButton(CancelButton, name, this));
        else
            controls.insert(name, new QLineEdit(this));
        controls.value(name)->setObjectName(name);
    }
    connect(CmdSave, &QToolButton::clicked, this, &MasterEntryDialog::CmdSave_Click);
    connect(CmdCancel, &QToolButton::clicked, this, &MasterEntryDialog::CmdCancel_Click);

    auto* fields = new QGridLayout;
    // addRow puts a label and its box on the next free grid row. Since rowCount grows with each
    // call, rows follow the call order: parent box, polarity box, then the fields.
    auto addRow = [this, fields, &controls](const QString& name, const QString& label) {
        auto* box = static_cast<QLineEdit*>(controls.value(name));
        const int row = fields->rowCount();
        fields->addWidget(makeFieldLabel(label, box, this), row, 0);
        fields->addWidget(box, row, 1);
        return box;
    };
    m_parentBox = addRow(m_description.parentBoxName, m_description.parentBoxLabel);
    setFieldReadOnly(m_parentBox, true);
    // Only key messages have a polarity name; other lists leave m_polarityBox null, which
    // Form_Load and CmdSave_Click both test.
    if (m_description.byPolarity()) {
        m_polarityBox = addRow(m_description.polarityBoxName, m_description.polarityBoxLabel);
        setFieldReadOnly(m_polarityBox, true);
    }
    for (const MasterField& field : m_description.fields)
        m_fieldBoxes << addRow(field.boxName, field.label);
    fields->setColumnStretch(1, 1);
    // Stretching the row after the last box keeps the boxes at the top when the dialog is taller
    // than they need.
    fields->setRowStretch(fields->rowCount(), 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

void MasterEntryDialog::Form_Load() {
    const WindowFrame& frame = m_description.dialog;
    if (frame.placement == Placement::AtLoad)
        placeChild(this, frame.leftTwips, frame.topTwips);
    setWindowSizeTwips(this, frame.widthTwips, frame.heightTwips);
    if (!frame.sizable)
        fixSize(this);
    if (!frame.titleBarButtons)
        removeTitleBarButtons(this);
    // The first box of the tab order has the focus when the dialog opens.
    if (auto* first = findChild<QWidget*>(m_description.dialogTabOrder.value(0)))
        first->setFocus();

    m_parentBox->setText(m_owner.entry);
    if (m_polarityBox)
        m_polarityBox->setText(m_owner.polarity);
    // The database opens after the locked boxes are filled and before showRow reads the edited
    // row.
    m_db.open();
    if (m_save.mode() == EntryMode::Edit)
        showRow();
}

void MasterEntryDialog::showRow() {
    const Rows& rows = m_save.loadEdited();
    // Boxes and fields share an index because buildControls appended one box per field in the same
    // order; each box shows its field's column of the first loaded row.
    for (int field = 0; field < m_fieldBoxes.size(); ++field)
        showStoredValue(m_fieldBoxes[field], rows.value(0, m_description.fields[field].column));
}

void MasterEntryDialog::CmdSave_Click() {
    // A new row is filed under the company or industry chosen in the list window, while it
    // exists; a change leaves the row where it is.
    const qint32 owner = m_save.handOver().ownerKey;
    // An edit passes an empty list; an add passes the chosen company or industry, built from the
    // owner key by parentPicked.
    QList<PickedRow> picked;
    if (m_save.mode() == EntryMode::Add)
        picked << m_description.parentPicked(owner);
    // The insert maker also takes the owner key and, for key messages, the polarity box's text, an
    // empty string for other lists.
    const bool saved = m_save.saveAndRefresh(
        [this, owner](qint32 key) {
            return m_store.insertStatement(
                key, owner, m_polarityBox ? m_polarityBox->text() : QString(), fieldTexts());
        },
        [this](qint32 key) { return m_store.updateStatement(key, fieldTexts()); }, picked);
    if (saved)
        closeChild(this);
}

void MasterEntryDialog::CmdCancel_Click() {
    closeChild(this);
}

QVariantList MasterEntryDialog::fieldTexts() const {
    // The texts follow m_fieldBoxes, which is the description's field order, the same order the
    // store pairs them with columns.
    QVariantList texts;
    for (const QLineEdit* box : m_fieldBoxes)
        texts << valueToSave(box);
    return texts;
}
