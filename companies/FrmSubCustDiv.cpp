/*
 * Shows the division dialog: nine boxes described by divisionFields and laid out by DivisionFields
 * at the divisionPlaces positions, saved through an EntrySave tied to "COMDIV". Add starts with
 * empty boxes and writes a new row under the hand-over's owner key; Edit shows the chosen row and
 * rewrites it. Form_Load runs inside the saver's guard after the controls and their captions
 * exist. Save closes the dialog only when saveAndRefresh succeeds, and Cancel refreshes the owner
 * before closing.
 */
#include "companies/FrmSubCustDiv.h"

#include "platform/FormParts.h"

#include "platform/ChildWindow.h"
#include "platform/DivisionFields.h"
#include "platform/Twips.h"

namespace {

// One entry per box in screen order; these captions are the ones buildControls hands to the saver.
const std::array<DivisionFieldSpec, DivisionColumnCount> divisionFields{{
    {"TxtName", "Division Name "},
    {"TxtContact", "Contact Person"},
    {"TxtAddress", "Address ", true, true},
    {"txtCity", "City "},
    {"txtZip", "Zip "},
    {"TxtPhone", "Phone "},
    {"TxtFax", "Fax "},
    {"TxtMail", "Mail "},
    {"TxtWebsite", "Website "},
}};

constexpr DivisionFieldsPlaces divisionPlaces{.labelLeft = 120,
                                              .labelWidth = 1680,
                                              .boxLeft = 1860,
                                              .boxWidth = 2955,
                                              .top = 120,
                                              .rowHeight = 315,
                                              .multiLineHeight = 735,
                                              .gap = 60};

} // namespace

FrmSubCustDiv::FrmSubCustDiv(HandOver handOver, QWidget* parent)
    : QWidget(parent)
    , m_save(this, m_db, std::move(handOver), QStringLiteral("COMDIV")) {
    setObjectName(QStringLiteral("FrmSubCustDiv"));
    setWindowTitle(QStringLiteral("Company Division"));
    buildControls();
    m_save.guard([this] { Form_Load(); });
}

void FrmSubCustDiv::buildControls() {
    setClientSizeTwips(this, 4935, 4830);
    fixSize(this);
    removeTitleBarButtons(this);
    m_fields = new DivisionFields(divisionFields, divisionPlaces, this);
    const QHash<QString, QString> captions = m_fields->captionsByColumn();
    for (auto caption = captions.cbegin(); caption != captions.cend(); ++caption)
        m_save.setFieldCaption(caption.key(), caption.value());
    // The buttons sit 180 twips below the laid-out fields whatever their height; fields 4000 twips
    // high put them at 4180.
    const double buttonsTop = m_fields->heightTwips() + 180;
    placeButtonArray(this, QStringLiteral("cmdButton"), {SaveButton, CancelButton}, 3630,
                     buttonsTop, [this](int index) { cmdButton_Click(index); });
}

void FrmSubCustDiv::Form_Load() {
    placeChild(this, 6000, 1000);
    m_db.open();
    if (m_save.mode() == EntryMode::Add) {
        m_fields->clear();
        return;
    }
    // Edit shows row 0 of the record the saver loads.
    m_fields->showRow(m_save.loadEdited(), 0);
}

void FrmSubCustDiv::cmdButton_Click(int index) {
    if (index == CancelButton) {
        m_save.refreshOwner();
        closeChild(this);
        return;
    }
    // Insert files the division under the hand-over's owner key. The dialog closes after a change
    // as well as after an add.
    if (m_save.saveAndRefresh(
            [this](qint32 key) {
                return m_store.insertDivision(key, m_save.handOver().ownerKey, m_fields->values());
            },
            [this](qint32 key) { return m_store.updateDivision(key, m_fields->values()); }))
        closeChild(this);
}
