/*
 * Shows a company's key messages of one polarity in a grid, with a hint and a Close button placed
 * in twips, and attaches the one double-clicked to the handed-over assessment. The constructor
 * wires both controls, then loads the grid; loading and attaching each run inside m_save.guard. A
 * double-click reads the row's ID, has m_save attach a CLIENTKEYMSG row from it, then refreshes
 * the opener's list.
 */
#include "articles/FrmTblKeyMsg.h"

#include "db/TableKeys.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/FormParts.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"

#include <QToolButton>

FrmTblKeyMsg::FrmTblKeyMsg(const KeyMessagePick& pick, HandOver handOver, QWidget* parent)
    : QWidget(parent)
    , m_pick(pick)
    , m_save(this, m_db, std::move(handOver), QStringLiteral("CLIENTKEYMSG")) {
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("View Key Messages"));
    DGKeyMsg = makeGrid(QStringLiteral("DGKeyMsg"), QStringLiteral("Key Messages"), this);
    DGKeyMsg->setGeometry(twipsToRect(120, 120, 5535, 5370));
    makeHint(QStringLiteral("Double clik the list to select Key Message"), this, 150, 5550, 3795);
    cmdClose = makePictureButton(ToolIcon::Close, QStringLiteral("cmdClose"),
                                 QStringLiteral("Close"), this);
    cmdClose->setGeometry(twipsToRect(4950, 5520, 675, 585));
    connect(DGKeyMsg, &DataGrid::rowDoubleClicked, this, &FrmTblKeyMsg::DGKeyMsg_DblClick);
    connect(cmdClose, &QToolButton::clicked, this, &FrmTblKeyMsg::cmdClose_Click);
    // Runs last, after the grid exists, since loading binds it.
    Form_Load();
}

void FrmTblKeyMsg::Form_Load() {
    sizeDialog(this, 5955, 6495);
    m_save.guard([this] {
        DGKeyMsg->bind(m_store.keyMessagesOf(m_pick.companyKey, m_pick.polarity));
        DGKeyMsg->setColumns(
            {{QStringLiteral("ID"), 1005.165}, {QStringLiteral("Key Messages"), 3809.764}});
    });
}

void FrmTblKeyMsg::DGKeyMsg_DblClick(int row) {
    const bool attached = m_save.guard([this, row] {
        const qint32 assessment = m_save.handOver().ownerKey;
        const QVariant keyMessage = DGKeyMsg->cell(row, 0);
        // The lambda builds the insert for the key attach passes it; the KEYMSG row named after it
        // is the key message the write must find.
        m_save.attach(
            [&](qint32 key) {
                return QList{
                    m_store.keyMessageInsert(key, assessment, m_pick.articleKey, keyMessage)};
            },
            {{tableKey(QStringLiteral("KEYMSG")).row(keyMessage), QStringLiteral("key message")}});
        m_save.handOver().refresh();
    });
    // Closes only when the guard returns true; otherwise the picker stays open.
    if (attached)
        closeChild(this);
}

void FrmTblKeyMsg::cmdClose_Click() {
    closeChild(this);
}
