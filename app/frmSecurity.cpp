/*
 * Builds the "Users" window, which adds, changes and deletes sign-in accounts through a
 * RecordController driven by the record toolbar. The form's fields are described once in m_fields,
 * which maps each USERS column to its box and handles how it is shown, read, cleared and locked.
 * The controller calls back through the RecordHooks built in hooks(). readEntry gathers the box
 * values for a save and can throw ActionAbandoned to stop it, while requireWriter and
 * keepASupervisor guard saves and deletes. Form_Load refills the pick lists; it runs at start and
 * again after each save and delete, so the lists follow the table.
 */
#include "app/frmSecurity.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "common/Session.h"
#include "platform/ChildWindow.h"
#include "platform/EnterToTab.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/FormParts.h"
#include "platform/PasswordBox.h"
#include "platform/PickList.h"
#include "platform/RecordToolbar.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Title of this window's messages, also passed to the record controller.
const QString messageTitle = QStringLiteral("Infomation");
// Only this privilege shows the company list and saves a company.
const QString clientPrivilege = QStringLiteral("Client");
const QString inactiveEntry = QStringLiteral("Non Aktif - 0");
const QString activeEntry = QStringLiteral("Aktif - 1");
// Both name and password boxes take at most 10 characters.
constexpr int NameAndPasswordLength = 10;

} // namespace

frmSecurity::frmSecurity(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmSecurity"));
    setWindowTitle(QStringLiteral("Users"));
    buildControls();
    // Created after buildControls because it needs the toolbar, and before Form_Load because
    // Form_Load resets it and fills the lists under its guard.
    m_record = new RecordController(this, m_db, tlbr, QStringLiteral("USERS"),
                                    {.title = messageTitle}, hooks());
    m_record->setFieldCaption(QStringLiteral("USERNAME"), QStringLiteral("Username"));
    connect(tlbr, &RecordToolbar::buttonClicked, m_record, &RecordController::buttonClicked);
    Form_Load();
    txtUsername->setFocus();
}

void frmSecurity::buildControls() {
    // Edit leaves Save, Cancel and Close.
    tlbr = new RecordToolbar(
        ToolbarLayout::record().withState(ToolbarState::Editing,
                                          {ToolRole::Save, ToolRole::Cancel, ToolRole::Close}),
        this);
    tlbr->setObjectName(QStringLiteral("tlbr"));
    // The user list is the only way to bring an account into the form, through cmbIDUser_Click.
    cmbIDUser = makePickList(QStringLiteral("cmbIDUser"), this, {}, true);
    cmbIDUser->searchList();
    txtUsername = new QLineEdit(this);
    txtUsername->setObjectName(QStringLiteral("txtUsername"));
    setTypingLimit(txtUsername, NameAndPasswordLength);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    setTypingLimit(txtPassword, NameAndPasswordLength);
    makePasswordBox(txtPassword);
    txtPrivilege = makePickList(QStringLiteral("txtPrivilege"), this, {}, true);
    // Lets the privilege box take a typed word as well as one of the four listed.
    txtPrivilege->allowAnyText();
    cbIDCustomer = makePickList(QStringLiteral("cbIDCustomer"), this, {}, true);
    cmbActive = makePickList(QStringLiteral("cmbActive"), this, {}, false);

    auto* fields = new QGridLayout;
    const QList<QPair<QString, QWidget*>> rows{
        {QStringLiteral("ID User "), cmbIDUser},       {QStringLiteral("Username "), txtUsername},
        {QStringLiteral("Password "), txtPassword},    {QStringLiteral("Privilege "), txtPrivilege},
        {QStringLiteral("ID Company "), cbIDCustomer}, {QStringLiteral("Active  "), cmbActive}};
    // Each field gets a label in column 0 and its box in column 1. The company's label is kept so
    // showCompanyList can hide it together with the list.
    for (int row = 0; row < rows.size(); ++row) {
        QLabel* label = makeFieldLabel(rows[row].first, rows[row].second, this);
        fields->addWidget(label, row, 0);
        fields->addWidget(rows[row].second, row, 1);
        if (rows[row].second == cbIDCustomer)
            Label8 = label;
    }
    Label8->setObjectName(QStringLiteral("Label8"));
    fields->setColumnStretch(1, 1);
    QVBoxLayout* body = toolbarOverBody(this, tlbr);
    body->addLayout(fields);
    body->addStretch();

    setTabOrder(txtUsername, txtPassword);
    setTabOrder(txtPassword, txtPrivilege);
    setTabOrder(txtPrivilege, cbIDCustomer);
    setTabOrder(cbIDCustomer, cmbActive);
    // The user name box comes first (it has the focus when the window opens); the pick list last.
    setTabOrder(cmbActive, cmbIDUser);
    // Enter in these three boxes moves on like Tab. The company and active lists are left out.
    for (QWidget* box : QList<QWidget*>{txtUsername, txtPassword, txtPrivilege})
        EnterToTab(box);

    connect(cmbIDUser, &PickList::picked, this, &frmSecurity::cmbIDUser_Click);
    connect(txtPrivilege, &PickList::picked, this, &frmSecurity::txtPrivilege_Click);
    // Needs every box created above, since the field descriptions point at them.
    describeFields();
}

void frmSecurity::Form_Load() {
    setWindowSizeTwips(this, 5700, 4545);
    placeChild(this, 100, 100);
    fixSize(this);
    // Reset and lock first, so the window opens with no account shown and nothing editable until a
    // toolbar action.
    m_record->reset();
    LockUserFields();
    showCompanyList(false);
    // Filled under the controller's guard, so a database failure while reading users or companies
    // goes through it rather than escaping the constructor.
    m_record->guard([this] {
        cmbIDUser->fill(m_users.users(), QStringLiteral("USERNAME"), QStringLiteral("ID_USER"));
        cbIDCustomer->fill(m_users.companies(), QStringLiteral("COM_NAME"),
                           QStringLiteral("ID_COM"));
        txtPrivilege->fillWords({QStringLiteral("Tracker"), QStringLiteral("Editor"),
                                 clientPrivilege, SupervisorPrivilege});
        cmbActive->fillWords({inactiveEntry, activeEntry});
    });
}

RecordHooks frmSecurity::hooks() {
    RecordHooks hooks;
    hooks.clearFields = [this] { ClearUserFields(); };
    hooks.lockFields = [this](bool locked) { locked ? LockUserFields() : UnlockUserFields(); };
    // The key is ignored, and an empty result leaves the boxes as they were. The company list is
    // hidden first and shown again by showUser only for a Client.
    hooks.loadRecord = [this](qint32, const Rows& user) {
        showCompanyList(false);
        if (!user.isEmpty())
            showUser(user);
    };
    // readEntry may throw ActionAbandoned for a bad or taken name, which stops the insert before
    // any statement is run.
    hooks.insertStatements = [this](qint32 key) {
        return QList{m_users.insertStatement(key, readEntry(key))};
    };
    hooks.updateStatements = [this](qint32 key) {
        const UserEntry entry = readEntry(key);
        // The check runs only when the edited account stops being an active Supervisor. Privilege
        // "Editor" with active 1 is checked, and so is "Supervisor" with active 0. "Supervisor"
        // with active 1 is not.
        keepASupervisor(key,
                        entry.privilege.toString() == SupervisorPrivilege && entry.active == 1);
        return QList{m_users.updateStatement(key, entry)};
    };
    hooks.deleteStatements = [this](qint32 key) {
        // A delete always removes an account, so it is always checked.
        keepASupervisor(key, false);
        return QList{m_users.deleteStatement(key)};
    };
    hooks.picked = [this] { return m_fields.picked(); };
    hooks.buttons[ToolRole::Add].after = [this] {
        txtUsername->setFocus();
        // Disabled during Add so another account can't be picked over the new one. Save and Cancel
        // enable it again.
        cmbIDUser->setEnabled(false);
    };
    hooks.buttons[ToolRole::Edit].after = [this] { txtUsername->setFocus(); };
    // Only a Supervisor changes accounts: asked before the save or the delete question.
    hooks.buttons[ToolRole::Save].before = [this] { requireWriter(); };
    hooks.buttons[ToolRole::Delete].before = [this] { requireWriter(); };
    // Form_Load runs last so the new or renamed account appears in the user list. It also resets
    // and locks the form.
    hooks.afterSave = [this] {
        ClearUserFields();
        cmbIDUser->setEnabled(true);
        Form_Load();
    };
    // The form is reset and refilled first, then cleared and locked again. The company list is
    // made editable for the next account picked.
    hooks.afterDelete = [this](bool) {
        Form_Load();
        ClearUserFields();
        LockUserFields();
        setFieldReadOnly(cbIDCustomer, false);
    };
    hooks.afterCancel = [this] {
        // After a cancel the fields are left unlocked and the user list can be used again.
        UnlockUserFields();
        cmbIDUser->setEnabled(true);
    };
    return hooks;
}

void frmSecurity::describeFields() {
    // Makes a clear action for one list: it shows nothing picked.
    const auto clearList = [](PickList* list) { return [list] { list->showNothing(); }; };
    m_fields = FormFields({
        // A name shown as stored is written back as stored; a typed one in lower case.
        {.column = "USERNAME",
         .box = txtUsername,
         .read =
             [this] {
                 // showsStoredValue decides the case. An unchanged stored name goes back exactly
                 // as stored, even in mixed case. A typed "Anna" is saved as "anna", which matches
                 // the lower-case lookup at sign-in.
                 return showsStoredValue(txtUsername) ? valueToSave(txtUsername)
                                                      : QVariant(txtUsername->text().toLower());
             }},
        // The stored value is a hash: the box stays empty and Edit keeps it unless retyped.
        {.column = "PASS",
         .box = txtPassword,
         .show = [this](const QVariant&) { txtPassword->clear(); },
         .read = [this] { return QVariant(txtPassword->text()); },
         .clear = [this] { txtPassword->clear(); }},
        {.column = "PRIVILEGE", .box = txtPrivilege},
        // Only a Client account belongs to a company.
        {.column = "ID_COM",
         .box = cbIDCustomer,
         // A company that no longer exists shows as its bare number.
         .show = [this](const QVariant& stored) { cbIDCustomer->showStoredKey(stored); },
         .read = [this] { return companyToSave(); },
         .clear = clearList(cbIDCustomer),
         .picks = PickedTable{"COM", "company"}},
        {.column = "ACT",
         .box = cmbActive,
         .show = [this](const QVariant& stored) { showActiveFlag(stored.toString()); },
         .read = [this] { return QVariant(cmbActive->pickedKey()); },
         .clear = clearList(cmbActive)},
    });
}

QVariant frmSecurity::companyToSave() const {
    // Any privilege other than Client saves 0, even if a company is still picked in the hidden
    // list.
    if (txtPrivilege->wordToSave().toString() != clientPrivilege)
        return 0;
    // The company shown as stored stays, even one deleted since; none stored (0) is no company.
    const QVariant company = cbIDCustomer->keyToSave(&PickList::pickedKey);
    // Example: a Client account stored with company 7 and left unchanged saves 7. One stored with
    // 0 saves whatever is now picked in the list.
    return company.toInt() != 0 ? company : QVariant(cbIDCustomer->pickedKey());
}

void frmSecurity::LockUserFields() {
    m_fields.setLocked(true);
}

void frmSecurity::UnlockUserFields() {
    m_fields.setLocked(false);
}

void frmSecurity::ClearUserFields() {
    m_fields.clear();
}

// The label and the list are always shown or hidden together.
void frmSecurity::showCompanyList(bool shown) {
    Label8->setVisible(shown);
    cbIDCustomer->setVisible(shown);
}

void frmSecurity::txtPrivilege_Click() {
    // Follows the privilege as it is picked, so choosing Client during an edit shows the company
    // list.
    showCompanyList(txtPrivilege->currentText() == clientPrivilege);
}

void frmSecurity::showActiveFlag(const QString& stored) {
    bool isNumber = false;
    const int value = stored.toInt(&isNumber);
    // A value that is not a number raises DbError instead of being shown.
    if (!isNumber)
        throw DbError(
            QStringLiteral("Type mismatch: the stored active flag \"%1\" is not a number.")
                .arg(stored));
    // 0 shows the inactive entry, and every other number shows the active one, so "2" shows as
    // active.
    cmbActive->showText(value == 0 ? inactiveEntry : activeEntry);
}

void frmSecurity::showUser(const Rows& user) {
    // A name stored longer than the box takes (made elsewhere) shows whole.
    m_fields.show(user);
    // Runs after the fields are shown, so the privilege box already holds the account's privilege.
    showCompanyList(txtPrivilege->currentText() == clientPrivilege);
}

void frmSecurity::cmbIDUser_Click() {
    m_record->guard([this] {
        // Inside the guard, a failing load is handled by the controller. After a pick the company
        // list is made editable again.
        m_record->pick(cmbIDUser->pickedKey());
        setFieldReadOnly(cbIDCustomer, false);
    });
}

void frmSecurity::requireWriter() {
    // Session checks against the database, not against state kept in this window.
    if (Session::isActiveSupervisor(m_db))
        return;
    Messages::stop(QStringLiteral("Only a Supervisor can change user accounts."),
                   QStringLiteral("Users"));
    // Thrown after the message, so the Save or Delete is abandoned before its own question.
    throw ActionAbandoned();
}

void frmSecurity::keepASupervisor(qint32 key, bool remainsActiveSupervisor) {
    // Nothing is checked while the account stays an active Supervisor. Otherwise the key is handed
    // to Session to check against the other accounts.
    if (!remainsActiveSupervisor)
        Session::keepAnActiveSupervisor(m_db, QStringLiteral("ID_USER"), key);
}

void frmSecurity::refuseLookAlikeName(const QString& name) {
    // isPlainUserName decides. readEntry calls this only for a typed name.
    if (isPlainUserName(name))
        return;
    Messages::information(QStringLiteral("A user name cannot begin or end with a blank, nor hold "
                                         "another blank than the space or an invisible "
                                         "character. Please type the name again."),
                          messageTitle);
    // The focus goes back to the name box so it can be retyped, and the throw stops the save.
    txtUsername->setFocus(Qt::OtherFocusReason);
    throw ActionAbandoned();
}

void frmSecurity::refuseTakenName(const QString& name, qint32 exceptKey) {
    // exceptKey keeps the account's own row from counting, so saving an account under its current
    // name is not refused.
    if (!m_users.nameTaken(name, exceptKey))
        return;
    Messages::information(QStringLiteral("User Name is already added"), messageTitle);
    throw ActionAbandoned();
}

UserEntry frmSecurity::readEntry(qint32 key) {
    // Values are read through each field's read action, so the name is already lower-cased or kept
    // as stored, and a non-Client company is already 0.
    const QVariantMap values = m_fields.values();
    UserEntry entry;
    entry.active = values.value(QStringLiteral("ACT")).toInt();
    entry.privilege = values.value(QStringLiteral("PRIVILEGE"));
    entry.company = values.value(QStringLiteral("ID_COM")).toInt();
    entry.name = values.value(QStringLiteral("USERNAME"));
    entry.password = values.value(QStringLiteral("PASS")).toString();
    // A name shown as stored skips the look-alike check, so an existing account can be saved
    // without its name being refused. The taken-name check still runs for every save.
    if (!showsStoredValue(txtUsername))
        refuseLookAlikeName(entry.name.toString());
    refuseTakenName(entry.name.toString(), key);
    return entry;
}
