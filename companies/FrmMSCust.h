#pragma once

#include "common/HandOver.h"
#include "companies/CompanyStore.h"
#include "db/Db.h"
#include "platform/FormFields.h"
#include "platform/RecordController.h"

#include <QWidget>

class DataGrid;
class LimitedTextEdit;
class PickList;
class DatePicker;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class RecordToolbar;
class WindowRegistry;

// The company window ("Master Company"): pick a client company, see its details, divisions,
// brands and projects; add, change or delete companies. Deleting a company deletes its
// divisions, projects, brands and user accounts with it, all or nothing.
class FrmMSCust : public QWidget {
    Q_OBJECT
public:
    static inline const QString WindowName = QStringLiteral("FrmMSCust");

    explicit FrmMSCust(WindowRegistry& windows, QWidget* parent = nullptr);

    // The key the rows of the three lists are filed under: the company being added or the one
    // being changed; none outside an entry.
    std::optional<qint32> companyInHand() const { return m_record->currentKey(); }

public slots:
    void CmbCariCust_Click();
    void cmdAddComDiv_Click();
    void cmdEditComDiv_Click();
    void cmdDelComDiv_Click();
    void cmdAddComBrand_Click();
    void cmdEditComBrand_Click();
    void cmdDelComBrand_Click();
    void cmdAddComPro_Click();
    void cmdEditComPro_Click();
    void cmdDelComPro_Click();

private:
    void buildControls();
    QWidget* buildDetailPage();
    QWidget* buildListPage(CompanyRows list);
    RecordHooks hooks();
    void Form_Load();
    void FillCompanyList();
    void LoadDivisions(qint32 key);
    void LoadBrands(qint32 key);
    void LoadProjects(qint32 key);
    void loadList(CompanyRows list, qint32 key);
    void loadLists(qint32 key);
    // Empties the three lists, keeping their captions.
    void clearLists();
    void reloadList(CompanyRows list);
    void ClearFields();
    void ShowIdleState();
    void startOrEndEntry(bool entering);
    void requireCompanyShown(const QString& text) const;
    QVariantMap companyValues();
    // The boxes of the company's columns.
    void describeFields();

    // The hand-over for a dialog of a list; Edit takes the key of the list's current row.
    HandOver handOver(CompanyRows list, EntryMode mode);
    // The company window a dialog of that list works on: this one, or one opened afresh once
    // this one has closed.
    static FrmMSCust* reach(WindowRegistry& windows, CompanyRows list);
    // A dialog's rows of that company shown afresh, where the lists show that company or none.
    void relist(CompanyRows list, qint32 company);
    void openDialog(CompanyRows list, EntryMode mode);
    void deleteListRow(CompanyRows list);
    DataGrid* grid(CompanyRows list) const;

    WindowRegistry& m_windows;
    Db m_db;
    CompanyStore m_store{m_db};
    RecordController* m_record = nullptr;
    FormFields m_fields;
    // The company whose rows the lists show.
    std::optional<qint32> m_listsOf;

    RecordToolbar* tlbr = nullptr;
    QGroupBox* Frame1 = nullptr;
    PickList* CmbCariCust = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* TxtName = nullptr;
    QLineEdit* txtShortName = nullptr;
    LimitedTextEdit* TxtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtZip = nullptr;
    QLineEdit* TxtPhone = nullptr;
    QLineEdit* TxtFax = nullptr;
    QLineEdit* TxtWebsite = nullptr;
    QLineEdit* TxtMail = nullptr;
    PickList* cmbIndustry = nullptr;
    PickList* cmbSts = nullptr;
    DatePicker* dtpSDate = nullptr;
    DatePicker* dtpEDate = nullptr;
    LimitedTextEdit* TxtNote = nullptr;
};
