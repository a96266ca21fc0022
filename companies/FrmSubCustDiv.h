#pragma once

#include "common/HandOver.h"
#include "companies/CompanyStore.h"
#include "db/Db.h"
#include "platform/EntrySave.h"

#include <QWidget>

class DivisionFields;

// The company division dialog ("Company Division"): adds a division to the company in hand of
// the company window, or changes the division chosen in its list.
class FrmSubCustDiv : public QWidget {
    Q_OBJECT
public:
    explicit FrmSubCustDiv(HandOver handOver, QWidget* parent = nullptr);

public slots:
    // 0 Save, 1 Cancel.
    void cmdButton_Click(int index);

private:
    void buildControls();
    void Form_Load();

    Db m_db;
    CompanyStore m_store{m_db};
    EntrySave m_save;
    DivisionFields* m_fields = nullptr;
};
