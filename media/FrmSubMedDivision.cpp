/*
 * Dialog that adds or changes a MEDDIV row. It lays out nine text boxes at fixed twip positions
 * and gives their captions by column to EntrySave. It then runs Form_Load through EntrySave's
 * guard, which places the dialog, opens its own connection and, in Edit mode, shows the edited
 * row. Saving reads every box, and EntrySave gets two statement builders, insertDivision for a new
 * row and updateDivision for a changed one. The dialog closes when saveAndRefresh reports success.
 */
#include "media/FrmSubMedDivision.h"

#include "platform/ChildWindow.h"
#include "platform/DivisionFields.h"
#include "platform/PictureButton.h"
#include "platform/ToolIcons.h"
#include "platform/Twips.h"

#include <QToolButton>

FrmSubMedDivision::FrmSubMedDivision(HandOver handOver, QWidget* parent)
    : MediaDialog(QStringLiteral("FrmSubMedDivision"), QStringLiteral("Media Division"), 5040, 4185,
                  parent)
    , m_save(this, m_db, std::move(handOver), QStringLiteral("MEDDIV")) {
    buildControls();
    m_save.setFieldCaptions(m_boxes->captionsByColumn());
    m_save.guard([this] { Form_Load(); });
}

void FrmSubMedDivision::buildControls() {
    // Boxes start where label and gap end: 120 + 1455 + 45 = 1620 twips. They end at 1620 + 3270 =
    // 4890, inside the 5040-twip client width.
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
    // Save spans 3570 to 4200, leaving 60 twips before Close at 4260. Close ends at 4260 + 630 =
    // 4890, level with the boxes' right edge.
    CmdSaveMedDev->setGeometry(twipsToRect(3570, 3480, 630, 585));
    addCloseButton(4260, 3480);
    connect(CmdSaveMedDev, &QToolButton::clicked, this, &FrmSubMedDivision::CmdSaveMedDev_Click);
}

void FrmSubMedDivision::Form_Load() {
    placeChild(this, 100, 100);
    m_db.open();
    // In Edit mode the row that EntrySave loads fills the boxes as row 0; in Add mode they stay as
    // built.
    if (m_save.mode() == EntryMode::Edit)
        m_boxes->showRow(m_save.loadEdited(), 0);
}

void FrmSubMedDivision::CmdSaveMedDev_Click() {
    // The texts and the outlet are read once, before the save, and both builders capture them by
    // reference. Only the insert uses the hand-over's owner key as the new division's ID_MEDIA;
    // the update leaves the outlet as it is.
    const QVariantMap texts = m_boxes->values();
    const qint32 outlet = m_save.handOver().ownerKey;
    // Once the row is written the dialog closes, even when the list cannot be shown afresh.
    if (m_save.saveAndRefresh(
            [&](qint32 key) { return m_store.insertDivision(key, outlet, texts); },
            [&](qint32 key) { return m_store.updateDivision(key, texts); }))
        closeChild(this);
}
