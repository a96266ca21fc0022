#pragma once

#include "db/Db.h"

#include <QWidget>

class QComboBox;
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
    enum class SaveMode { None, NewUser, ChangedUser };

    void buildControls();
    void Form_Load();
    void cmbIDUser_Click();
    void txtPrivilege_Click();
    void tlbr_ButtonClick(int index);
    void addUser();
    void editUser();
    void deleteUser();
    void saveUser();
    void cancelEntry();

    QList<QWidget*> userFields() const;
    void LockUserFields();
    void UnlockUserFields();
    void ClearUserFields();
    void SetToolbarIdle();
    void SetToolbarEntering();
    void SetToolbarLoaded();

    void showUser(const Rows& user);
    void showCompanyList(bool shown);
    void showActiveFlag(const QString& stored);
    bool nameTaken(const QString& name, qint32 exceptKey);
    bool mayWrite();

    Db m_db;
    SaveMode m_saveMode = SaveMode::None;
    qint32 m_reservedKey = 0; // key of a new user, reserved at Add
    qint32 m_loadedKey = 0;   // key of the user picked, which Edit and Delete act on

    RecordToolbar* tlbr = nullptr;
    QComboBox* cmbIDUser = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QComboBox* txtPrivilege = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* cbIDCustomer = nullptr;
    QComboBox* cmbActive = nullptr;
};
