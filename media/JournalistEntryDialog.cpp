#include "media/JournalistEntryDialog.h"

#include "common/Messages.h"
#include "db/DbError.h"
#include "media/JournalistLists.h"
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
#include <QMdiSubWindow>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString savedTitle = QStringLiteral("Infomation");

// A sizable child window without minimise and maximise buttons.
void keepOnlyCloseButton(QMdiSubWindow* sub) {
    if (!sub)
        return;
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
    sub->show();
}

} // namespace

JournalistEntryDialog::JournalistEntryDialog(const JournalistList& kind, HandOver handOver,
                                             QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_handOver(std::move(handOver)) {
    setObjectName(kind.dialogName);
    setWindowTitle(kind.dialogCaption);
    buildControls();
    Form_Load();
}

JournalistEntryDialog::~JournalistEntryDialog() = default;

JournalistEntryDialog* JournalistEntryDialog::open(WindowRegistry& windows,
                                                   const JournalistList& kind,
                                                   const HandOver& handOver) {
    const bool isOpen = windows.find(kind.dialogName) != nullptr;
    auto* dialog = qobject_cast<JournalistEntryDialog*>(
        windows.show(kind.dialogName, [&] { return new JournalistEntryDialog(kind, handOver); }));
    if (!isOpen && dialog)
        keepOnlyCloseButton(subWindowOf(dialog));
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
    TxtJourId->setReadOnly(true);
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
    m_fields->clear();
    if (m_handOver.mode == EntryMode::Add)
        TxtJourId->setText(QString::number(m_handOver.ownerKey));
    guardEntry(m_db, *m_fields, [this] {
        if (m_handOver.mode == EntryMode::Add)
            return;
        const Rows row = m_kind.row(m_db, m_handOver.recordKey.value_or(0));
        if (row.isEmpty())
            throw NoRowChanged();
        m_journalistOfRow = row.value(0, "ID_JOUR");
        TxtJourId->setText(row.text(0, "ID_JOUR"));
        m_fields->show(row);
    });
}

void JournalistEntryDialog::CmdSave_Click() {
    guardEntry(m_db, *m_fields, [this] {
        // A dialog whose journalist window was closed would save blind, and a retry twice.
        m_handOver.requireOwnerOpen();
        m_handOver.mode == EntryMode::Add ? insertRow() : updateRow();
        Fresh();
        closeChild(this);
    });
}

void JournalistEntryDialog::insertRow() {
    {
        Transaction transaction(m_db);
        requireJournalist();
        m_db.insertUnderNextKey(m_kind.table, m_kind.keyColumn, [this](qint32 key) {
            return QList{m_kind.insertStatement(key, m_handOver.ownerKey, m_fields->texts())};
        });
        transaction.commit();
    }
    Messages::information(QStringLiteral("Data Saved"), savedTitle);
}

void JournalistEntryDialog::updateRow() {
    m_db.executeLogged(mustChangeRow(m_kind.updateStatement(m_handOver.recordKey.value_or(0),
                                                            m_journalistOfRow, m_fields->texts())));
    Messages::information(QStringLiteral("Data Updated"), savedTitle);
}

void JournalistEntryDialog::requireJournalist() {
    const Rows found = m_db.query(QStringLiteral("SELECT COUNT(*) FROM JOUR WHERE ID_JOUR=?"),
                                  {m_handOver.ownerKey});
    if (found.value(0, 0).toInt() > 0)
        return;
    Messages::information(QStringLiteral("The journalist of this entry has been deleted; "
                                         "nothing was saved."),
                          QStringLiteral("Information"));
    throw ActionAbandoned();
}

void JournalistEntryDialog::Fresh() {
    m_handOver.refresh();
}

void JournalistEntryDialog::CmdCancel_Click() {
    closeChild(this);
}
