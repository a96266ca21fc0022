#include "media/FrmSubMedDivision.h"

#include "media/MediaWidgets.h"

#include "db/DbError.h"
#include "platform/ChildWindow.h"
#include "platform/DivisionFields.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QToolButton>

FrmSubMedDivision::FrmSubMedDivision(HandOver handOver, QWidget* parent)
    : MediaDialog(std::move(handOver), QStringLiteral("FrmSubMedDivision"),
                  QStringLiteral("Media Division"), 5040, 4185, parent) {
    buildControls();
    guard([this] { Form_Load(); });
}

void FrmSubMedDivision::buildControls() {
    m_boxes = new DivisionFields({{{"TxtName", "Name "},
                                   {"txtContactP", "Contact Person "},
                                   {"TxtAddress", "Address "},
                                   {"TxtCity", "City "},
                                   {"TxtZip", "ZIP ", true},
                                   {"TxtPhone", "Phone "},
                                   {"TxtFax", "Fax "},
                                   {"TxtMail", "Mail "},
                                   {"txtWeb", "Web "}}},
                                 {.labelLeft = 120,
                                  .labelWidth = 1455,
                                  .boxLeft = 1620,
                                  .boxWidth = 3270,
                                  .top = 150,
                                  .rowHeight = 315,
                                  .multiLineHeight = 375,
                                  .gap = 45},
                                 this);
    CmdSaveMedDev = makePictureButton(toolIcon(ToolIcon::Save), "CmdSaveMedDev", "Add", this);
    CmdSaveMedDev->setGeometry(twipsToRect(3570, 3480, 630, 585));
    addCloseButton(4260, 3480);
    connect(CmdSaveMedDev, &QToolButton::clicked, this, &FrmSubMedDivision::CmdSaveMedDev_Click);
}

void FrmSubMedDivision::Form_Load() {
    placeChild(this, 100, 100);
    m_db.open();
    if (m_handOver.mode != EntryMode::Edit || !m_handOver.recordKey)
        return;
    const Rows division = m_db.query(
        QStringLiteral("SELECT DIV_NAME,DIV_CONT,DIV_ADD,DIV_CITY,DIV_ZIP,DIV_PHONE,DIV_FAX,"
                       "DIV_MAIL,DIV_WEB FROM MEDDIV WHERE ID_MEDIA_DIV=?"),
        {*m_handOver.recordKey});
    if (division.isEmpty())
        throw DbError(QStringLiteral("This division no longer exists; it may have been deleted "
                                     "meanwhile."));
    m_boxes->showRow(division, 0);
}

void FrmSubMedDivision::CmdSaveMedDev_Click() {
    guard(
        [this] {
            const QVariantList texts = m_boxes->values();
            media::EntryStatements statements;
            statements.table = QStringLiteral("MEDDIV");
            statements.keyColumn = QStringLiteral("ID_MEDIA_DIV");
            statements.insert = [this, texts](qint32 key) {
                return Statement{
                    QStringLiteral("INSERT INTO MEDDIV(ID_MEDIA_DIV,ID_MEDIA,DIV_NAME,DIV_CONT,"
                                   "DIV_ADD,DIV_CITY,DIV_ZIP,DIV_PHONE,DIV_FAX,DIV_MAIL,DIV_WEB)"
                                   " VALUES('?','?','?','?', '?','?', '?','?','?','?','?')"),
                    QVariantList{key, m_handOver.ownerKey} + texts};
            };
            statements.update = [texts](qint32 key) {
                return Statement{QStringLiteral("UPDATE MEDDIV SET DIV_NAME='?', DIV_CONT='?',"
                                                " DIV_ADD='?', DIV_CITY='?', DIV_ZIP='?',"
                                                " DIV_PHONE='?', DIV_FAX='?', DIV_MAIL='?',"
                                                " DIV_WEB='?' WHERE ID_MEDIA_DIV='?'"),
                                 QVariantList(texts) << key};
            };
            media::saveEntry(m_db, m_handOver, statements, this);
        },
        m_boxes->captionsByColumn());
}
