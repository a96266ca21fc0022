#include "media/FrmTblJour1.h"

#include "media/MediaWidgets.h"

#include "db/TableKeys.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QToolButton>

FrmTblJour1::FrmTblJour1(HandOver handOver, ChosenSection chosenSection, QWidget* parent)
    : MediaDialog(QStringLiteral("FrmTblJour1"), QStringLiteral("View Journalist"), 5685, 6090,
                  parent)
    , m_save(this, m_db, std::move(handOver), QStringLiteral("MEDJOUR"))
    , m_chosenSection(std::move(chosenSection)) {
    buildControls();
    m_save.guard([this] { Form_Load(); });
}

void FrmTblJour1::buildControls() {
    DGJour = new DataGrid(this);
    DGJour->setObjectName(QStringLiteral("DGJour"));
    DGJour->setAccessibleName(QStringLiteral("Journalists"));
    DGJour->setGeometry(twipsToRect(120, 120, 5445, 5040));
    Label1 = new QLabel(QStringLiteral("Double clik the list to select journalist"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont font = Label1->font();
    font.setBold(true);
    font.setItalic(true);
    Label1->setFont(font);
    Label1->setGeometry(twipsToRect(120, 5280, 4680, 315));
    addCloseButton(4935, 5340);
    connect(DGJour, &DataGrid::rowDoubleClicked, this, &FrmTblJour1::DGJour_DblClick);
}

void FrmTblJour1::Form_Load() {
    placeChild(this, 8000, 850);
    m_db.open();
    DGJour->bind(m_store.journalists());
    media::setGridColumns(DGJour,
                          {{"ID", 1005.165, {}}, {"Name", 2700.284, {}}, {"Code", 1005.165, {}}});
}

void FrmTblJour1::DGJour_DblClick() {
    m_save.guard([this] {
        const qint32 journalist = DGJour->requireCurrentKey();
        m_save.handOver().requireOwnerOpen();
        // The section chosen in the owner now, not when the picker opened, and the outlet it
        // belongs to, whatever has been typed over the owner's outlet list since. The journalist
        // is placed only while the section exists.
        const qint32 section = m_chosenSection();
        m_save.attachUnder(
            {tableKey(QStringLiteral("MEDSEC")).row(section)},
            [&](qint32 key) {
                const qint32 outlet = m_store.outletOfSection(section);
                return QList{m_store.attachStatement(key, journalist, section, outlet)};
            },
            {{tableKey(QStringLiteral("JOUR")).row(journalist), QStringLiteral("journalist")}});
        // The attachment is made: a list that cannot be shown afresh only says so.
        m_save.refreshOwner();
        closeChild(this);
    });
}
