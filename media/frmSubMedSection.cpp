#include "media/frmSubMedSection.h"

#include "media/MediaWidgets.h"

#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

frmSubMedSection::frmSubMedSection(HandOver handOver, QWidget* parent)
    : MediaDialog(std::move(handOver), QStringLiteral("frmSubMedSection"),
                  QStringLiteral("Media Section"), 5175, 1800, parent) {
    buildControls();
    guard([this] { Form_Load(); });
}

void frmSubMedSection::buildControls() {
    txtSectionNm = new QLineEdit(this);
    txtSectionNm->setObjectName(QStringLiteral("txtSectionNm"));
    txtSectionNm->setGeometry(twipsToRect(1620, 150, 3405, 315));
    makeFieldLabel(QStringLiteral("Section Name "), txtSectionNm, this)
        ->setGeometry(twipsToRect(120, 150, 1455, 315));
    cmbSectionTy = new PickList(QStringLiteral("cmbSectionTy"), this);
    cmbSectionTy->setGeometry(twipsToRect(1620, 555, 3405, 315));
    makeFieldLabel(QStringLiteral("Section Type "), cmbSectionTy, this)
        ->setGeometry(twipsToRect(120, 555, 1455, 315));
    CmdSaveMedSec = makePictureButton(toolIcon(ToolIcon::Save), "CmdSaveMedSec", "Add", this);
    CmdSaveMedSec->setGeometry(twipsToRect(3705, 1065, 630, 585));
    addCloseButton(4395, 1065);
    setTabOrder(txtSectionNm, cmbSectionTy);
    setTabOrder(cmbSectionTy, CmdSaveMedSec);
    setTabOrder(CmdSaveMedSec, cmdClose);
    connect(CmdSaveMedSec, &QToolButton::clicked, this, &frmSubMedSection::CmdSaveMedSec_Click);
}

void frmSubMedSection::Form_Load() {
    placeChild(this, 9000, 4000);
    m_db.open();
    cmbSectionTy->fill(m_db.query(QStringLiteral("SELECT SEC_TP_NAME,ID_MEDIA_SEC_TP FROM MEDSECTP "
                                                 "ORDER BY SEC_TP_NAME ASC")),
                       QStringLiteral("SEC_TP_NAME"), QStringLiteral("ID_MEDIA_SEC_TP"));
    if (m_handOver.mode != EntryMode::Edit || !m_handOver.recordKey)
        return;
    const Rows section = m_db.query(
        QStringLiteral("SELECT MEDSEC.ID_MEDIA_SEC,MEDSEC.SEC_NAME,MEDSECTP.ID_MEDIA_SEC_TP,"
                       "MEDSECTP.SEC_TP_NAME FROM MEDSEC,MEDSECTP WHERE MEDSEC.ID_MEDIA_SEC=? "
                       "AND MEDSEC.ID_MEDIA_SEC_TP=MEDSECTP.ID_MEDIA_SEC_TP"),
        {*m_handOver.recordKey});
    if (section.isEmpty())
        throw DbError(QStringLiteral("This section, or its section type, no longer exists; it "
                                     "may have been deleted meanwhile."));
    txtSectionNm->setText(section.text(0, "SEC_NAME"));
    const QVariant type = section.value(0, "ID_MEDIA_SEC_TP");
    if (!cmbSectionTy->showKey(type.toInt()))
        cmbSectionTy->showText(ModVell::EntryText(section.text(0, "SEC_TP_NAME"), type));
}

void frmSubMedSection::CmdSaveMedSec_Click() {
    guard(
        [this] {
            const qint32 type = cmbSectionTy->pickedKey();
            const QString name = txtSectionNm->text();
            media::EntryStatements statements;
            statements.table = QStringLiteral("MEDSEC");
            statements.keyColumn = QStringLiteral("ID_MEDIA_SEC");
            statements.insert = [this, type, name](qint32 key) {
                return Statement{
                    QStringLiteral("INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,"
                                   "ID_MEDIA_SEC_TP,SEC_NAME) VALUES('?','?','?','?')"),
                    {key, m_handOver.ownerKey, type, name}};
            };
            statements.update = [type, name](qint32 key) {
                return Statement{
                    QStringLiteral("UPDATE MEDSEC SET SEC_NAME='?', ID_MEDIA_SEC_TP='?'"
                                   " WHERE ID_MEDIA_SEC='?'"),
                    {name, type, key}};
            };
            media::saveEntry(m_db, m_handOver, statements, this);
        },
        {{QStringLiteral("SEC_NAME"), QStringLiteral("Section Name")}});
}
