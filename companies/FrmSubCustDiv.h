#pragma once

#include "common/HandOver.h"
#include "db/Db.h"
#include "platform/EntrySave.h"

#include <QWidget>

class DivisionFields;
class QToolButton;

// The company division dialog ("Company Division"): adds a division to the company in hand of
// the company window, or changes the division chosen in its list.
class FrmSubCustDiv : public QWidget {
    Q_OBJECT
public:
    explicit FrmSubCustDiv(HandOver handOver, QWidget* parent = nullptr);

    DivisionFields* fields() const { return m_fields; }

public slots:
    // 0 Save, 1 Cancel.
    void cmdButton_Click(int index);

private:
    void buildControls();
    void Form_Load();
    Statement insertStatement(qint32 key) const;
    Statement updateStatement(qint32 key) const;

    Db m_db;
    EntrySave m_save;
    DivisionFields* m_fields = nullptr;
};
