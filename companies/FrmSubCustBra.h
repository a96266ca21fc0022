#pragma once

#include "common/HandOver.h"
#include "companies/CompanyStore.h"
#include "db/Db.h"
#include "platform/EntrySave.h"

#include <QPointer>
#include <QWidget>

class PickList;
class QLineEdit;

// The company brand dialog ("Company Brand"): adds a brand to the company in hand of the company
// window, in one of the brand segments of the company's industry, or changes the brand chosen in
// its list (and stays open for further changes).
class FrmSubCustBra : public QWidget {
    Q_OBJECT
public:
    // `companyIndustry` is the company window's industry list: a new brand is written with the
    // industry it shows at the Save, in one of that industry's segments; so the dialog of a new
    // brand closes with the company window (`companyWindow`).
    FrmSubCustBra(HandOver handOver, PickList* companyIndustry, QWidget* companyWindow,
                  QWidget* parent = nullptr);

public slots:
    // 0 Save, 1 Cancel.
    void cmdButton_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // A new brand's segments follow the company window's industry.
    void followCompanyIndustry();
    void Form_Load();
    void listCompanySegments();
    void listSegments(qint32 industry);
    void showBrand();
    // The industry key the company window's list shows; 0 for none.
    qint32 companyIndustryKey() const;
    // The rows the brand points at: its segment, and a new brand's industry.
    QList<PickedRow> pickedRows(qint32 industry, const QVariant& segment) const;
    void save();

    Db m_db;
    CompanyStore m_store{m_db};
    EntrySave m_save;
    QPointer<PickList> m_companyIndustry;
    QPointer<QWidget> m_companyWindow; // while a new brand is entered
    PickList* cbBrandSeg = nullptr;
    QLineEdit* txtBrandsName = nullptr;
};
