#include "media/FrmTblJour1.h"

#include "media/MediaWidgets.h"
#include "media/frmMediaJournalist.h"

#include "common/ModVell.h"
#include "db/DbError.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QToolButton>

FrmTblJour1::FrmTblJour1(HandOver handOver, QWidget* parent)
    : MediaDialog(std::move(handOver), QStringLiteral("FrmTblJour1"),
                  QStringLiteral("View Journalist"), 5685, 6090, parent) {
    buildControls();
    guard([this] { Form_Load(); });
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
    DGJour->bind(m_db.query(
        QStringLiteral("SELECT ID_JOUR,JOUR_NAME,JOUR_CODE FROM JOUR ORDER BY JOUR_NAME")));
    media::setGridColumns(DGJour,
                          {{"ID", 1005.165, {}}, {"Name", 2700.284, {}}, {"Code", 1005.165, {}}});
}

void FrmTblJour1::DGJour_DblClick() {
    guard([this] {
        const qint32 journalist = DGJour->requireCurrentKey();
        m_handOver.requireOwnerOpen();
        // The section chosen in the owner now, not when the picker opened.
        auto* owner = qobject_cast<frmMediaJournalist*>(m_handOver.owner.data());
        if (!owner)
            throw DbError(QStringLiteral("This picker belongs to no media-journalist window."));
        const auto choice = owner->chosenSection();
        m_db.insertUnderNextKey(
            QStringLiteral("MEDJOUR"), QStringLiteral("ID_MEDIA_JOUR"), [&](qint32 key) {
                return QList<Statement>{{QStringLiteral("INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,"
                                                        "ID_MEDIA_SEC,ID_MEDIA) VALUES "
                                                        "('?','?','?','?')"),
                                         {key, journalist, choice.section, choice.media}}};
            });
        // The attachment is made: a list that cannot be shown afresh only says so.
        ModVell::Guarded([this] { m_handOver.refresh(); });
        closeChild(this);
    });
}
