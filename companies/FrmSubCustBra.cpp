#include "companies/FrmSubCustBra.h"

#include "platform/FormParts.h"

#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/PickList.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>

FrmSubCustBra::FrmSubCustBra(HandOver handOver, std::function<QString()> companyIndustry,
                             QWidget* parent)
    : QWidget(parent)
    , m_save(m_db, std::move(handOver), QStringLiteral("COMBRA"))
    , m_companyIndustry(std::move(companyIndustry)) {
    setObjectName(QStringLiteral("FrmSubCustBra"));
    setWindowTitle(QStringLiteral("Company Brand"));
    m_save.setFieldCaption(QStringLiteral("BRA_NAME"), QStringLiteral("Brands Name"));
    buildControls();
    m_save.guard([this] { Form_Load(); });
}

void FrmSubCustBra::buildControls() {
    setClientSizeTwips(this, 5535, 1785);
    fixSize(this);
    removeTitleBarButtons(this);
    // Cancel comes first in the tab order and has the focus when the dialog opens.
    placeButtonArray(this, QStringLiteral("cmdButton"), {CancelButton, SaveButton}, 4230, 1080,
                     [this](int index) { cmdButton_Click(index); });

    cbBrandSeg = new PickList(QStringLiteral("cbBrandSeg"), this);
    cbBrandSeg->setGeometry(twipsToRect(1740, 120, 3675, 315));
    makeFieldLabel(QStringLiteral("Brands Segment "), cbBrandSeg, this)
        ->setGeometry(twipsToRect(120, 120, 1575, 315));

    txtBrandsName = new QLineEdit(this);
    txtBrandsName->setObjectName(QStringLiteral("txtBrandsName"));
    txtBrandsName->setGeometry(twipsToRect(1740, 555, 3675, 315));
    makeFieldLabel(QStringLiteral("Brands Name "), txtBrandsName, this)
        ->setGeometry(twipsToRect(120, 555, 1575, 315));
}

void FrmSubCustBra::Form_Load() {
    placeChild(this, 6000, 1000);
    m_db.open();
    if (m_save.mode() == EntryMode::Add) {
        cbBrandSeg->showNothing();
        showStoredText(txtBrandsName, QString());
    }
    listSegments();
    if (m_save.mode() == EntryMode::Edit)
        showBrand();
}

void FrmSubCustBra::listSegments() {
    // Without an industry in the company window there are no segments to offer.
    const qint32 industry = ModVell::EntryKey(m_companyIndustry());
    cbBrandSeg->fill(m_store.segments(industry), QStringLiteral("SEG_NAME"),
                     QStringLiteral("ID_BRA_SEG"));
}

void FrmSubCustBra::showBrand() {
    const Rows& brand = m_save.loadEdited();
    showStoredValue(txtBrandsName, brand.value(0, "BRA_NAME"));
    // The brand's segment shows even when it belongs to another industry.
    const std::optional<QString> segment = m_store.segmentEntry(brand.value(0, "ID_BRA_SEG"));
    if (!segment)
        throw DbError(QStringLiteral("The brand's segment was not found (another desk may have "
                                     "deleted it meanwhile)."));
    cbBrandSeg->showText(*segment);
}

void FrmSubCustBra::cmdButton_Click(int index) {
    if (index == CancelButton) {
        m_save.refreshOwner();
        closeChild(this);
        return;
    }
    // After a change the dialog stays, still on the same brand.
    if (m_save.saveAndRefresh([this](qint32 key) { return insertStatement(key); },
                              [this](qint32 key) { return updateStatement(key); }) &&
        m_save.mode() == EntryMode::Add)
        closeChild(this);
}

Statement FrmSubCustBra::insertStatement(qint32 key) const {
    // The company's industry as the company window shows it now.
    const QString industry = m_companyIndustry();
    const qint32 industryKey = industry.isEmpty() ? 0 : ModVell::EntryKey(industry);
    return m_store.insertBrand(key, {m_save.handOver().ownerKey, industryKey,
                                     cbBrandSeg->pickedKey(), valueToSave(txtBrandsName)});
}

Statement FrmSubCustBra::updateStatement(qint32 key) const {
    return m_store.updateBrand(key, {cbBrandSeg->pickedKey(), valueToSave(txtBrandsName)});
}
