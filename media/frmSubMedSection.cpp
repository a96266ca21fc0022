#include "media/frmSubMedSection.h"

#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/FormFields.h"
#include "platform/PickList.h"
#include "platform/PictureButton.h"
#include "platform/TextBoxes.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

frmSubMedSection::frmSubMedSection(HandOver handOver, QWidget* parent)
    : MediaDialog(QStringLiteral("frmSubMedSection"), QStringLiteral("Media Section"), 5175, 1800,
                  parent)
    , m_save(this, m_db, std::move(handOver), QStringLiteral("MEDSEC")) {
    buildControls();
    m_save.setFieldCaption(QStringLiteral("SEC_NAME"), QStringLiteral("Section Name"));
    m_save.guard([this] { Form_Load(); });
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
    cmbSectionTy->fill(m_store.sectionTypes(), QStringLiteral("SEC_TP_NAME"),
                       QStringLiteral("ID_MEDIA_SEC_TP"));
    if (m_save.mode() != EntryMode::Edit)
        return;
    // The row as loaded is shown, and Save changes only that. The type is shown by its name, one
    // deleted since by its bare key.
    const Rows& section = m_save.loadEdited();
    showStoredValue(txtSectionNm, section.value(0, "SEC_NAME"));
    cmbSectionTy->showStoredKey(section.value(0, "ID_MEDIA_SEC_TP"));
}

void frmSubMedSection::CmdSaveMedSec_Click() {
    QVariant type;
    // A text that names no section type refuses the save ("Error List"); the stored type left
    // untouched is written back.
    if (!m_save.guard([&] { type = cmbSectionTy->keyToSave(&PickList::pickedKey); }))
        return;
    const qint32 outlet = m_save.handOver().ownerKey;
    const QVariant name = valueToSave(txtSectionNm);
    // Once the row is written the dialog closes, even when the list cannot be shown afresh.
    if (m_save.saveAndRefresh(
            [&](qint32 key) { return m_store.insertSection(key, outlet, type, name); },
            [&](qint32 key) { return m_store.updateSection(key, type, name); },
            pickedRow(cmbSectionTy, type.toInt(),
                      {QStringLiteral("MEDSECTP"), QStringLiteral("section type")})))
        closeChild(this);
}
