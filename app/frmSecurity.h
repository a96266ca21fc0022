#pragma once

#include "app/UserStore.h"
#include "db/Db.h"
#include "platform/FormFields.h"
#include "platform/RecordController.h"

#include <QWidget>

class PickList;
class QLabel;
class QLineEdit;
class RecordToolbar;

// The user window ("Users"): adds, changes and deletes the accounts people sign in with.
class frmSecurity : public QWidget {
    Q_OBJECT
public:
    explicit frmSecurity(QWidget* parent = nullptr);

    RecordToolbar* toolbar() const { return tlbr; }

private:
    void buildControls();
    RecordHooks hooks();
    void Form_Load();
    void cmbIDUser_Click();
    void txtPrivilege_Click();

    // The account's columns and the boxes that show them.
    void describeFields();
    void LockUserFields();
    void UnlockUserFields();
    void ClearUserFields();
    // The company a Client account is saved with; 0 for every other privilege.
    QVariant companyToSave() const;

    void showUser(const Rows& user);
    void showCompanyList(bool shown);
    void showActiveFlag(const QString& stored);
    // A typed name that looks like another (blanks at its ends, invisible marks) is refused.
    void refuseLookAlikeName(const QString& name);
    void refuseTakenName(const QString& name, qint32 exceptKey);
    void requireWriter();
    void keepASupervisor(qint32 key, bool remainsActiveSupervisor);
    // What the boxes hold for a save; refuses a name another account has.
    UserEntry readEntry(qint32 key);

    Db m_db;
    UserStore m_users{m_db};
    FormFields m_fields;
    RecordController* m_record = nullptr;

    RecordToolbar* tlbr = nullptr;
    PickList* cmbIDUser = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    PickList* txtPrivilege = nullptr;
    QLabel* Label8 = nullptr;
    PickList* cbIDCustomer = nullptr;
    PickList* cmbActive = nullptr;
};
