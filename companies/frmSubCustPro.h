#pragma once

#include "common/HandOver.h"
#include "companies/CompanyStore.h"
#include "db/Db.h"
#include "platform/EntrySave.h"
#include "platform/FormFields.h"

#include <QWidget>

class LimitedTextEdit;
class DatePicker;
class QLineEdit;

// The company project dialog ("Company Project"): adds a project to the company in hand of the
// company window, or changes the project chosen in its list. Start and end are stored in the
// machine's short date form.
class frmSubCustPro : public QWidget {
    Q_OBJECT
public:
    explicit frmSubCustPro(HandOver handOver, QWidget* parent = nullptr);

public slots:
    // 0 Save, 1 Cancel.
    void cmdPro_Click(int index);

private:
    void buildControls();
    void Form_Load();
    void ClearProjectFields();
    void showProject();
    QVariantMap projectValues() const;

    Db m_db;
    CompanyStore m_store{m_db};
    EntrySave m_save;
    FormFields m_fields;
    QLineEdit* TxtName = nullptr;
    QLineEdit* txtProjectNum = nullptr;
    QLineEdit* txtPLeader = nullptr;
    DatePicker* dtpSDate = nullptr;
    DatePicker* dtpEDate = nullptr;
    LimitedTextEdit* txtNote = nullptr;
};
