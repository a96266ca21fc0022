#include "companies/FrmSubCustBra.h"

#include "platform/FormParts.h"

#include "common/ModVell.h"
#include "db/TableKeys.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLabel.h"
#include "platform/FormFields.h"
#include "platform/PickList.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

FrmSubCustBra::FrmSubCustBra(HandOver handOver, PickList* companyIndustry, QWidget* companyWindow,
                             QWidget* parent)
    : QWidget(parent)
    , m_save(this, m_db, std::move(handOver), QStringLiteral("COMBRA"))
    , m_companyIndustry(companyIndustry) {
    setObjectName(QStringLiteral("FrmSubCustBra"));
    setWindowTitle(QStringLiteral("Company Brand"));
    m_save.setFieldCaption(QStringLiteral("BRA_NAME"), QStringLiteral("Brands Name"));
    buildControls();
    if (m_save.mode() == EntryMode::Add) {
        followCompanyIndustry();
        // Without the company window a new brand has no industry to be written with.
        m_companyWindow = companyWindow;
        companyWindow->installEventFilter(this);
    }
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

void FrmSubCustBra::followCompanyIndustry() {
    // Another industry picked there offers its segments, an emptied one none; a segment that is
    // not the industry's is refused at the Save. A change keeps the brand's industry.
    cbBrandSeg->dependOn(m_companyIndustry, PickList::storedIn(m_db, QStringLiteral("BRASEG"),
                                                               QStringLiteral("ID_BRA_SEG"),
                                                               QStringLiteral("ID_IND")));
    connect(m_companyIndustry, &PickList::picked, this,
            [this] { m_save.guard([this] { listCompanySegments(); }); });
}

bool FrmSubCustBra::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_companyWindow && event->type() == QEvent::Close)
        closeChild(this);
    return QWidget::eventFilter(watched, event);
}

void FrmSubCustBra::Form_Load() {
    placeChild(this, 6000, 1000);
    m_db.open();
    if (m_save.mode() == EntryMode::Edit) {
        showBrand();
        return;
    }
    cbBrandSeg->showNothing();
    showStoredText(txtBrandsName, QString());
    listCompanySegments();
}

void FrmSubCustBra::listCompanySegments() {
    // Without an industry in the company window there are no segments to offer.
    listSegments(m_companyIndustry ? m_companyIndustry->keyToSave(&PickList::pickedKey).toInt()
                                   : ModVell::EntryKey(QString()));
}

void FrmSubCustBra::listSegments(qint32 industry) {
    cbBrandSeg->fill(m_store.segments(industry), QStringLiteral("SEG_NAME"),
                     QStringLiteral("ID_BRA_SEG"));
}

qint32 FrmSubCustBra::companyIndustryKey() const {
    // The company's stored industry, shown untouched, is its industry even when deleted since:
    // the Save then says it is gone.
    return m_companyIndustry ? m_companyIndustry->keyToSave().toInt() : 0;
}

void FrmSubCustBra::showBrand() {
    const Rows& brand = m_save.loadEdited();
    // A change keeps the brand's industry: it offers that industry's segments.
    listSegments(brand.value(0, "ID_IND").toInt());
    showStoredValue(txtBrandsName, brand.value(0, "BRA_NAME"));
    // The brand's segment shows even when it belongs to another industry, and as its bare key
    // when it is gone.
    const QVariant stored = brand.value(0, "ID_BRA_SEG");
    cbBrandSeg->showFoundKey(stored, m_store.segmentEntry(stored));
}

void FrmSubCustBra::cmdButton_Click(int index) {
    if (index == CancelButton) {
        m_save.refreshOwner();
        closeChild(this);
        return;
    }
    save();
}

QList<PickedRow> FrmSubCustBra::pickedRows(qint32 industry, const QVariant& segment) const {
    QList<PickedRow> picked = pickedRow(cbBrandSeg, segment.toInt(), {"BRASEG", "brand segment"});
    if (industry != 0)
        picked << PickedRow{tableKey(QStringLiteral("IND")).row(industry), "industry"};
    return picked;
}

void FrmSubCustBra::save() {
    const bool adding = m_save.mode() == EntryMode::Add;
    // The company's industry as the company window shows it now; a text that is no entry, or a
    // segment of another industry, stops the Save here.
    qint32 industry = 0;
    QVariant segment;
    if (!m_save.guard([&] {
            industry = adding ? companyIndustryKey() : 0;
            segment = cbBrandSeg->keyToSave(&PickList::pickedKey);
        }))
        return;
    const QVariant name = valueToSave(txtBrandsName);
    // After a change the dialog stays, still on the same brand.
    if (m_save.saveAndRefresh(
            [&](qint32 key) {
                return m_store.insertBrand(key,
                                           {m_save.handOver().ownerKey, industry, segment, name});
            },
            [&](qint32 key) {
                return m_store.updateBrand(key, {segment, name});
            },
            pickedRows(industry, segment)) &&
        adding)
        closeChild(this);
}
