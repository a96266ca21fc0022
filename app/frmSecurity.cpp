#include "app/frmSecurity.h"

#include "common/Session.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Password.h"
#include "platform/ChildWindow.h"
#include "platform/EnterToTab.h"
#include "platform/FieldLabel.h"
#include "platform/PasswordBox.h"
#include "platform/PickList.h"
#include "platform/RecordForm.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString messageTitle = QStringLiteral("Infomation");
const QString clientPrivilege = QStringLiteral("Client");
const QString inactiveEntry = QStringLiteral("Non Aktif - 0");
const QString activeEntry = QStringLiteral("Aktif - 1");
constexpr int NameAndPasswordLength = 10;

QComboBox* makeCombo(const QString& name, bool editable, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    preparePickList(combo, editable);
    return combo;
}

} // namespace

frmSecurity::frmSecurity(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmSecurity"));
    setWindowTitle(QStringLiteral("Users"));
    buildControls();
    Form_Load();
}

void frmSecurity::buildControls() {
    tlbr = new RecordToolbar(RecordToolbar::recordButtons(), this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    cmbIDUser = makeCombo(QStringLiteral("cmbIDUser"), true, this);
    txtUsername = new QLineEdit(this);
    txtUsername->setObjectName(QStringLiteral("txtUsername"));
    txtUsername->setMaxLength(NameAndPasswordLength);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setMaxLength(NameAndPasswordLength);
    makePasswordBox(txtPassword);
    txtPrivilege = makeCombo(QStringLiteral("txtPrivilege"), true, this);
    cbIDCustomer = makeCombo(QStringLiteral("cbIDCustomer"), true, this);
    cmbActive = makeCombo(QStringLiteral("cmbActive"), false, this);

    auto* fields = new QGridLayout;
    const QList<QPair<QString, QWidget*>> rows{
        {QStringLiteral("ID User "), cmbIDUser},       {QStringLiteral("Username "), txtUsername},
        {QStringLiteral("Password "), txtPassword},    {QStringLiteral("Privilege "), txtPrivilege},
        {QStringLiteral("ID Company "), cbIDCustomer}, {QStringLiteral("Active  "), cmbActive}};
    for (int row = 0; row < rows.size(); ++row) {
        QLabel* label = makeFieldLabel(rows[row].first, rows[row].second, this);
        fields->addWidget(label, row, 0);
        fields->addWidget(rows[row].second, row, 1);
        if (rows[row].second == cbIDCustomer)
            Label8 = label;
    }
    Label8->setObjectName(QStringLiteral("Label8"));
    fields->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tlbr);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addLayout(fields);
    body->addStretch();
    layout->addLayout(body);

    setTabOrder(txtUsername, txtPassword);
    setTabOrder(txtPassword, txtPrivilege);
    setTabOrder(txtPrivilege, cbIDCustomer);
    setTabOrder(cbIDCustomer, cmbActive);
    for (QWidget* box : QList<QWidget*>{txtUsername, txtPassword, txtPrivilege})
        EnterToTab(box);

    connect(cmbIDUser, &QComboBox::activated, this, &frmSecurity::cmbIDUser_Click);
    connect(txtPrivilege, &QComboBox::activated, this, &frmSecurity::txtPrivilege_Click);
    connect(tlbr, &RecordToolbar::buttonClicked, this, &frmSecurity::tlbr_ButtonClick);
}

void frmSecurity::Form_Load() {
    setWindowSizeTwips(this, 5700, 4545);
    placeChild(this, 100, 100);
    fixSize(this);
    LockUserFields();
    showCompanyList(false);
    ModVell::Guarded([this] {
        m_db.open();
        fillPickList(
            cmbIDUser,
            m_db.query(QStringLiteral("SELECT USERNAME,ID_USER FROM USERS ORDER BY USERNAME ASC")),
            QStringLiteral("USERNAME"), QStringLiteral("ID_USER"));
        fillPickList(
            cbIDCustomer,
            m_db.query(QStringLiteral("SELECT COM_NAME,ID_COM FROM COM ORDER BY COM_NAME ASC")),
            QStringLiteral("COM_NAME"), QStringLiteral("ID_COM"));
        fillPlainList(txtPrivilege, {QStringLiteral("Tracker"), QStringLiteral("Editor"),
                                     clientPrivilege, QStringLiteral("Supervisor")});
        fillPlainList(cmbActive, {inactiveEntry, activeEntry});
        SetToolbarIdle();
    });
}

QList<QWidget*> frmSecurity::userFields() const {
    return {txtUsername, txtPassword, txtPrivilege, cbIDCustomer, cmbActive};
}

void frmSecurity::LockUserFields() {
    for (QWidget* field : userFields())
        RecordForm::setFieldReadOnly(field, true);
}

void frmSecurity::UnlockUserFields() {
    for (QWidget* field : userFields())
        RecordForm::setFieldReadOnly(field, false);
}

void frmSecurity::ClearUserFields() {
    txtUsername->clear();
    txtPassword->clear();
    txtPrivilege->setCurrentIndex(-1);
    txtPrivilege->setEditText(QString());
    cbIDCustomer->setCurrentIndex(-1);
    cbIDCustomer->setEditText(QString());
    cmbActive->setCurrentIndex(-1);
}

void frmSecurity::SetToolbarIdle() {
    tlbr->setEnabledButtons(RecordForm::IdleButtons);
}

void frmSecurity::SetToolbarEntering() {
    tlbr->setEnabledButtons(RecordForm::EnteringButtons);
}

void frmSecurity::SetToolbarLoaded() {
    tlbr->setEnabledButtons(RecordForm::LoadedButtons);
}

void frmSecurity::showCompanyList(bool shown) {
    Label8->setVisible(shown);
    cbIDCustomer->setVisible(shown);
}

void frmSecurity::txtPrivilege_Click() {
    showCompanyList(txtPrivilege->currentText() == clientPrivilege);
}

void frmSecurity::showActiveFlag(const QString& stored) {
    bool isNumber = false;
    const int value = stored.toInt(&isNumber);
    if (!isNumber)
        throw DbError(
            QStringLiteral("Type mismatch: the stored active flag \"%1\" is not a number.")
                .arg(stored));
    cmbActive->setCurrentText(value == 0 ? inactiveEntry : activeEntry);
}

void frmSecurity::showUser(const Rows& user) {
    txtUsername->setText(user.text(0, "USERNAME"));
    // The stored value is a hash: the box stays empty and Edit keeps it unless retyped.
    txtPassword->clear();
    txtPrivilege->setEditText(user.text(0, "PRIVILEGE"));
    // A company that no longer exists shows as its bare number.
    const QString company = user.text(0, "ID_COM");
    bool isNumber = false;
    const qint32 companyKey = company.toInt(&isNumber);
    if (!isNumber || !selectEntryByKey(cbIDCustomer, companyKey))
        cbIDCustomer->setEditText(company);
    showActiveFlag(user.text(0, "ACT"));
    showCompanyList(txtPrivilege->currentText() == clientPrivilege);
}

void frmSecurity::cmbIDUser_Click() {
    ModVell::Guarded([this] {
        const qint32 key = pickedKey(cmbIDUser);
        const Rows user = m_db.query(QStringLiteral("SELECT * FROM USERS WHERE ID_USER=?"), {key});
        showCompanyList(false);
        m_saveMode = SaveMode::None;
        try {
            if (!user.isEmpty())
                showUser(user);
        } catch (...) {
            // A user shown only in part must not be saved, over this account or the last one.
            m_loadedKey = 0;
            ClearUserFields();
            LockUserFields();
            SetToolbarIdle();
            throw;
        }
        m_loadedKey = key;
        SetToolbarLoaded();
        LockUserFields();
        RecordForm::setFieldReadOnly(cbIDCustomer, false);
    });
}

void frmSecurity::tlbr_ButtonClick(int index) {
    switch (index) {
    case RecordForm::AddButton:
        addUser();
        break;
    case RecordForm::EditButton:
        editUser();
        break;
    case RecordForm::DeleteButton:
        deleteUser();
        break;
    case RecordForm::SaveButton:
        saveUser();
        break;
    case RecordForm::CancelButton:
        cancelEntry();
        break;
    case RecordForm::CloseButton:
        closeChild(this);
        break;
    default:
        break;
    }
}

void frmSecurity::addUser() {
    ModVell::Guarded([this] {
        m_saveMode = SaveMode::NewUser;
        UnlockUserFields();
        ClearUserFields();
        txtUsername->setFocus();
        m_reservedKey = m_db.nextKey(QStringLiteral("USERS"), QStringLiteral("ID_USER"));
        SetToolbarEntering();
        cmbIDUser->setEnabled(false);
    });
}

void frmSecurity::editUser() {
    m_saveMode = SaveMode::ChangedUser;
    UnlockUserFields();
    txtUsername->setFocus();
    tlbr->setButtonEnabled(RecordForm::EditButton, false);
    tlbr->setButtonEnabled(RecordForm::DeleteButton, false);
    tlbr->setButtonEnabled(RecordForm::SaveButton, true);
}

bool frmSecurity::mayWrite() {
    if (Session::isActiveSupervisor(m_db))
        return true;
    Messages::stop(QStringLiteral("Only a Supervisor can change user accounts."),
                   QStringLiteral("Users"));
    return false;
}

void frmSecurity::deleteUser() {
    ModVell::Guarded([this] {
        if (!mayWrite())
            return;
        RecordForm::deleteConfirmed(
            m_db, QStringLiteral("Do you want to delete this data ?"),
            {QStringLiteral("DELETE FROM USERS WHERE ID_USER='?'"), {m_loadedKey}});
        Form_Load();
        ClearUserFields();
        LockUserFields();
        RecordForm::setFieldReadOnly(cbIDCustomer, false);
    });
}

bool frmSecurity::nameTaken(const QString& name, qint32 exceptKey) {
    const bool taken =
        !m_db.query(QStringLiteral("SELECT USERNAME FROM USERS WHERE USERNAME=? AND ID_USER<>?"),
                    {name, exceptKey})
             .isEmpty();
    if (taken)
        Messages::information(QStringLiteral("User Name is already added"), messageTitle);
    return taken;
}

void frmSecurity::saveUser() {
    ModVell::Guarded([this] {
        if (!mayWrite())
            return;
        const qint32 active = ModVell::EntryKey(cmbActive->currentText());
        const QString privilege = txtPrivilege->currentText();
        const qint32 company =
            privilege == clientPrivilege ? ModVell::EntryKey(cbIDCustomer->currentText()) : 0;
        const QString name = txtUsername->text().toLower();
        const QString password = txtPassword->text();
        if (m_saveMode == SaveMode::NewUser) {
            if (nameTaken(name, m_reservedKey))
                return;
            // An empty password is stored empty: such an account cannot sign in.
            const QString stored = password.isEmpty() ? QString() : Password::hash(password);
            RecordForm::saveNew(
                m_db,
                {QStringLiteral("INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,"
                                "PRIVILEGE,ACT) VALUES('?','?', '?', '?', '?', '?')"),
                 {m_reservedKey, company, name, stored, privilege, active}},
                messageTitle);
        } else {
            if (nameTaken(name, m_loadedKey))
                return;
            // An empty password box keeps the stored password.
            const Statement update =
                password.isEmpty()
                    ? Statement{QStringLiteral("UPDATE USERS SET USERNAME='?',ID_COM='?',"
                                               "PRIVILEGE='?',ACT='?' WHERE ID_USER='?'"),
                                {name, company, privilege, active, m_loadedKey}}
                    : Statement{QStringLiteral("UPDATE USERS SET USERNAME='?',ID_COM='?',PASS='?',"
                                               "PRIVILEGE='?',ACT='?' WHERE ID_USER='?'"),
                                {name, company, Password::hash(password), privilege, active,
                                 m_loadedKey}};
            RecordForm::saveChanges(m_db, update, messageTitle);
        }
        ClearUserFields();
        m_saveMode = SaveMode::None;
        cmbIDUser->setEnabled(true);
        Form_Load();
    });
}

void frmSecurity::cancelEntry() {
    UnlockUserFields();
    SetToolbarIdle();
    cmbIDUser->setEnabled(true);
    m_saveMode = SaveMode::None;
}
