// The user window driven as a Supervisor would: adding, changing and deleting accounts, and
// what reaches the database and the change log.
#include "app/Menu.h"
#include "app/frmSecurity.h"
#include "db/Password.h"
#include "platform/ChildWindow.h"
#include "platform/RecordToolbar.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Adds company 3 and an inactive Tracker, id 5, with an empty PASS. It then signs in as admin and
// opens the users window. The list therefore starts with two accounts, "admin - 1" and "sleepy -
// 5".
struct SecurityFixture {
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;
    // Stays null if the "use" item opened nothing or something other than a frmSecurity;
    // addUserAndSignInWithIt checks for this first.
    frmSecurity* window = nullptr;

    SecurityFixture() {
        // Client accounts choose this company as "… - 3"; clientUserTiedToCompany expects ID_COM
        // 3.
        database.db().execute({"INSERT INTO COM(ID_COM,COM_NAME) VALUES(3,'Pt. Maju-Jaya')", {}});
        database.db().execute({"INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
                               "VALUES(5,0,'sleepy','','Tracker','0')",
                               {}});
        frame = showActiveFrame();
        signIn(TestDatabase::adminName(), TestDatabase::adminPassword());
        window = qobject_cast<frmSecurity*>(frame->openItemWindow("use"));
    }

    void signIn(const QString& name, const QString& password) {
        typeSignIn(*frame, name, password);
    }

    // Looks up a child of the users window by object name. findChild returns null when there is no
    // such child or it has another type.
    template <class W> W* field(const char* name) { return window->findChild<W*>(name); }
    QComboBox* combo(const char* name) { return field<QComboBox>(name); }
    QLineEdit* box(const char* name) { return field<QLineEdit>(name); }
    WindowDriver driver() const { return WindowDriver(window); }
    // Presses the toolbar button at a position. In these tests, 1 starts an add, 2 an edit, 3 a
    // delete and 4 saves. After a save or a finished delete, only 1 and 7 stay enabled.
    void press(int button) { driver().pressAt(button); }

    // Chooses an entry of a list as a user does.
    void choose(const char* comboName, const QString& entry) {
        // If the driver cannot choose the entry, the test fails with the entry's text.
        QVERIFY2(driver().choose(comboName, entry), qPrintable(entry));
    }

    // Name and password are set directly, while privilege and active flag are chosen through their
    // lists, so the window reacts to the choice, for example by showing the company list for a
    // Client.
    void fillNewUser(const QString& name, const QString& password, const QString& privilege,
                     const QString& active) {
        box("txtUsername")->setText(name);
        box("txtPassword")->setText(password);
        choose("txtPrivilege", privilege);
        choose("cmbActive", active);
    }

    QList<int> enabledButtons() const { return driver().enabledPositions(); }

    // Returns QUERY of the row with the lowest ID, which is the first statement logged. Tests
    // compare it only when exactly one write happened. const_cast is needed because query is not
    // const.
    QString log() const {
        return const_cast<TestDatabase&>(database)
            .query("SELECT QUERY FROM SQL_LOG ORDER BY ID")
            .text(0, "QUERY");
    }
};

} // namespace

class TestSecurity : public QObject {
    Q_OBJECT
private slots:
    void addUserAndSignInWithIt();
    void pickShowsTheUser();
    void editKeepsOrReplacesThePassword_data();
    void editKeepsOrReplacesThePassword();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void duplicateNames_data();
    void duplicateNames();
    void lookAlikeNamesAreRefused_data();
    void lookAlikeNamesAreRefused();
    void clientUserTiedToCompany();
    void onlyASupervisorWrites_data();
    void onlyASupervisorWrites();
    void renamedSupervisorKeepsWriting();
    void enterMovesThroughTheNamedBoxes();
    void changingAUserDeletedMeanwhile();
    void pickOfABrokenAccountLeavesNothingToSave();
    void refusesWithoutActiveFlagOrCompany();
    void longStoredNameIsNeverCut();
    void lastActiveSupervisorStays_data();
    void lastActiveSupervisorStays();
    void opensInTheUserNameBox();
};

// A fresh window enables only 1 and 7. An add locks the account list and enables 4 and 5. The save
// stores the name and password in lower case: "NewBie" with "Pa'ss1" becomes "newbie", with a hash
// that verifies "pa'ss1". The new account gets id 6 and ID_COM 0.
void TestSecurity::addUserAndSignInWithIt() {
    SecurityFixture f;
    QVERIFY(f.window);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Users"));
    QCOMPARE(f.enabledButtons(), (QList<int>{1, 7}));
    QCOMPARE(f.combo("cmbIDUser")->count(), 2);
    QCOMPARE(f.combo("cmbIDUser")->itemText(0), QStringLiteral("admin - 1"));
    f.press(1);
    QCOMPARE(f.enabledButtons(), (QList<int>{4, 5}));
    QVERIFY(!f.combo("cmbIDUser")->isEnabled());
    f.fillNewUser("NewBie", "Pa'ss1", "Editor", "Aktif - 1");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QCOMPARE(f.enabledButtons(), (QList<int>{1, 7}));

    const Rows user = f.database.query("SELECT * FROM USERS WHERE ID_USER=6");
    QCOMPARE(user.text(0, "USERNAME"), QStringLiteral("newbie"));
    QCOMPARE(user.value(0, "ID_COM").toInt(), 0);
    QCOMPARE(user.text(0, "PRIVILEGE"), QStringLiteral("Editor"));
    QCOMPARE(user.text(0, "ACT"), QStringLiteral("1"));
    const QString hash = user.text(0, "PASS");
    QVERIFY(Password::verify(hash, "pa'ss1"));
    // The logged INSERT quotes each value and carries only the hash, never the password itself.
    QCOMPARE(f.log(), QStringLiteral("INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,"
                                     "ACT) VALUES('6','0', 'newbie', '%1', 'Editor', '1')")
                          .arg(hash));
    QVERIFY(!f.log().contains("pa'ss1", Qt::CaseInsensitive));
    QVERIFY(f.combo("cmbIDUser")->findText("newbie - 6") >= 0);

    // Signing in with the name and password in upper case succeeds, so the new account works like
    // any other.
    f.frame->item("Logoff")->trigger();
    f.signIn("NEWBIE", "PA'SS1");
    QCOMPARE(f.frame->panelText(1), QStringLiteral("User : newbie Editor"));
}

// Picking the inactive account fills the name, leaves the password blank, shows "Non Aktif - 0",
// hides the company label (Label8) and locks the name box. It enables 2, 3, 5 and 7. Picking admin
// afterwards shows "Aktif - 1".
void TestSecurity::pickShowsTheUser() {
    SecurityFixture f;
    f.choose("cmbIDUser", "sleepy - 5");
    QCOMPARE(f.box("txtUsername")->text(), QStringLiteral("sleepy"));
    QCOMPARE(f.box("txtPassword")->text(), QString());
    QCOMPARE(f.combo("txtPrivilege")->currentText(), QStringLiteral("Tracker"));
    QCOMPARE(f.combo("cmbActive")->currentText(), QStringLiteral("Non Aktif - 0"));
    QVERIFY(f.window->findChild<QLabel*>("Label8")->isHidden());
    QCOMPARE(f.enabledButtons(), (QList<int>{2, 3, 5, 7}));
    QVERIFY(f.box("txtUsername")->isReadOnly());
    QVERIFY(f.combo("cbIDCustomer")->isEnabled());
    f.choose("cmbIDUser", "admin - 1");
    QCOMPARE(f.combo("cmbActive")->currentText(), QStringLiteral("Aktif - 1"));
}

// An empty password box keeps the old password. A typed "Fresh1" replaces it and is stored as
// "fresh1".
void TestSecurity::editKeepsOrReplacesThePassword_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("signsInWith");
    QTest::newRow("box left empty") << "" << TestDatabase::adminPassword();
    QTest::newRow("new password") << "Fresh1"
                                  << "fresh1";
}

// Edit (2) unlocks the name box and save stores "boss". The logged UPDATE carries a PASS= part
// only when a password was typed, and never the typed text.
void TestSecurity::editKeepsOrReplacesThePassword() {
    QFETCH(QString, typed);
    QFETCH(QString, signsInWith);
    SecurityFixture f;
    f.choose("cmbIDUser", "admin - 1");
    f.press(2);
    QCOMPARE(f.enabledButtons(), (QList<int>{4, 5, 7}));
    QVERIFY(!f.box("txtUsername")->isReadOnly());
    f.box("txtUsername")->setText("Boss");
    f.box("txtPassword")->setText(typed);
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    const Rows user = f.database.query("SELECT USERNAME,PASS FROM USERS WHERE ID_USER=1");
    QCOMPARE(user.text(0, "USERNAME"), QStringLiteral("boss"));
    QVERIFY(Password::verify(user.text(0, "PASS"), signsInWith));
    QVERIFY(f.log().startsWith("UPDATE USERS SET USERNAME='boss',ID_COM='0',"));
    QVERIFY(f.log().endsWith("PRIVILEGE='Supervisor',ACT='1' WHERE ID_USER='1'"));
    QCOMPARE(f.log().contains("PASS="), !typed.isEmpty());
    QVERIFY(typed.isEmpty() || !f.log().contains(typed, Qt::CaseInsensitive));
}

// Each row is the answer given to the confirmation and the accounts left. Yes leaves only admin,
// No leaves both.
void TestSecurity::deleteAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("usersLeft");
    QTest::newRow("Yes") << int(Messages::AnswerYes) << 1;
    QTest::newRow("No") << int(Messages::AnswerNo) << 2;
}

void TestSecurity::deleteAsksFirst() {
    QFETCH(int, answer);
    QFETCH(int, usersLeft);
    SecurityFixture f;
    f.choose("cmbIDUser", "sleepy - 5");
    // A text typed over the list that names no account does not change which one is deleted.
    WindowDriver::type(f.combo("cmbIDUser"), "nobody - 9");
    // The queued answer is used by the confirmation box that press(3) raises, whose default answer
    // must be No.
    f.messages.queueAnswer(answer);
    f.press(3);
    QCOMPARE(f.messages.texts(), QStringList{"Do you want to delete this data ?"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Delete"));
    QCOMPARE(f.messages.last().defaultAnswer, Messages::AnswerNo);
    QCOMPARE(f.database.count("USERS"), usersLeft);
    QCOMPARE(f.database.query("SELECT ID_USER FROM USERS WHERE ID_USER=1").size(), 1);
    // A statement is logged only when a deletion happens: 2 - usersLeft is 1 for Yes and 0 for No.
    QCOMPARE(f.database.count("SQL_LOG"), 2 - usersLeft);
    if (answer == Messages::AnswerYes)
        QCOMPARE(f.log(), QStringLiteral("DELETE FROM USERS WHERE ID_USER='5'"));
    // Either answer resets the form to its starting state, and the account list shrinks by one
    // only on Yes.
    QCOMPARE(f.enabledButtons(), (QList<int>{1, 7}));
    QCOMPARE(f.box("txtUsername")->text(), QString());
    QCOMPARE(f.combo("cmbIDUser")->count(), usersLeft);
}

void TestSecurity::duplicateNames_data() {
    QTest::addColumn<bool>("onUpdate");
    QTest::newRow("add") << false;
    QTest::newRow("update") << true;
}

// "ADMIN" matches "admin" regardless of case, on add and on update alike. The save is refused with
// nothing written and nothing logged. Save stays enabled, and the name box keeps the text as
// typed.
void TestSecurity::duplicateNames() {
    QFETCH(bool, onUpdate);
    SecurityFixture f;
    if (onUpdate) {
        f.choose("cmbIDUser", "sleepy - 5");
        f.press(2);
        f.box("txtUsername")->setText("ADMIN");
    } else {
        f.press(1);
        f.fillNewUser("ADMIN", "x", "Tracker", "Aktif - 1");
    }
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"User Name is already added"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Information);
    QCOMPARE(f.database.count("USERS"), 2);
    QCOMPARE(f.database.count("SQL_LOG"), 0);
    QVERIFY(f.window->toolbar()->isButtonEnabled(4));
    QCOMPARE(f.box("txtUsername")->text(), QStringLiteral("ADMIN"));
    // Keeping one's own name on update is no duplicate.
    if (onUpdate) {
        f.box("txtUsername")->setText("sleepy");
        f.press(4);
        QCOMPARE(f.messages.last().text, QStringLiteral("Data Updated"));
    }
}

// Blanks at either end are typed. Invisible characters, the no-break space and the tab are pasted
// through the clipboard with Ctrl+V.
void TestSecurity::lookAlikeNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("blank before") << " admin" << false;
    QTest::newRow("blank after") << "admin " << false;
    QTest::newRow("zero-width space") << QString::fromUtf8("ad\u200Bmin") << true;
    QTest::newRow("zero-width joiner at the end") << QString::fromUtf8("admin\u200D") << true;
    QTest::newRow("no-break space") << QString::fromUtf8("new\u00A0user") << true;
    QTest::newRow("tab") << "new\tuser" << true;
}

// A name that reads like another account's (or like one with its blanks) is no name apart.
void TestSecurity::lookAlikeNamesAreRefused() {
    QFETCH(QString, name);
    QFETCH(bool, pasted);
    SecurityFixture f;
    f.press(1);
    QLineEdit* nameBox = f.box("txtUsername");
    if (pasted) {
        QApplication::clipboard()->setText(name);
        WindowDriver::activate(nameBox);
        QTest::keyClick(nameBox, Qt::Key_V, Qt::ControlModifier);
    } else {
        WindowDriver::type(nameBox, name);
    }
    // Confirms the box holds the name exactly, so the refusal below comes from the save, not from
    // the box filtering what was typed.
    QCOMPARE(nameBox->text(), name);
    WindowDriver::type(f.box("txtPassword"), "pw");
    f.choose("txtPrivilege", "Tracker");
    f.choose("cmbActive", "Aktif - 1");
    f.press(4);
    QCOMPARE(f.messages.texts(),
             QStringList{"A user name cannot begin or end with a blank, nor hold another blank "
                         "than the space or an invisible character. Please type the name again."});
    QCOMPARE(f.database.count("USERS"), 2);
    QCOMPARE(f.database.count("SQL_LOG"), 0);
    QVERIFY(f.window->toolbar()->isButtonEnabled(4));
    // After the refusal, focus goes back to the name box so the user can type the name again.
    QCOMPARE(QApplication::focusWidget(), nameBox);
    // Typed again as it reads, the name is taken as a name.
    WindowDriver::type(nameBox, "plain name");
    f.press(4);
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Saved"));
    QCOMPARE(f.database.query("SELECT COUNT(*) FROM USERS WHERE USERNAME='plain name'")
                 .value(0, 0)
                 .toInt(),
             1);
}

// Choosing Client shows the company label and list, and the saved account gets ID_COM 3.
void TestSecurity::clientUserTiedToCompany() {
    SecurityFixture f;
    auto* companyLabel = f.window->findChild<QLabel*>("Label8");
    f.press(1);
    f.fillNewUser("klien", "pw", "Client", "Aktif - 1");
    QVERIFY(!companyLabel->isHidden());
    QVERIFY(!f.combo("cbIDCustomer")->isHidden());
    f.choose("cbIDCustomer", "Pt. Maju-Jaya - 3");
    f.press(4);
    QCOMPARE(
        f.database.query("SELECT ID_COM FROM USERS WHERE USERNAME='klien'").value(0, 0).toInt(), 3);
    // A Tracker gets no company, even with one chosen before the privilege changed.
    f.press(1);
    f.fillNewUser("trek", "pw", "Client", "Aktif - 1");
    f.choose("cbIDCustomer", "Pt. Maju-Jaya - 3");
    // Switching the privilege to Tracker after a company was chosen hides the label, and the
    // company is dropped: 0 is stored.
    f.choose("txtPrivilege", "Tracker");
    QVERIFY(companyLabel->isHidden());
    f.press(4);
    QCOMPARE(f.database.query("SELECT ID_COM FROM USERS WHERE USERNAME='trek'").value(0, 0).toInt(),
             0);
    // Picking the Client shows its company.
    f.choose("cmbIDUser", "klien - 6");
    QCOMPARE(f.combo("cbIDCustomer")->currentText(), QStringLiteral("Pt. Maju-Jaya - 3"));
    QVERIFY(!companyLabel->isHidden());
}

// Each row demotes the signed-in admin in the database after sign-in: one to Editor, one to
// inactive.
void TestSecurity::onlyASupervisorWrites_data() {
    QTest::addColumn<QString>("demotion");
    QTest::newRow("now an Editor") << "UPDATE USERS SET PRIVILEGE='Editor' WHERE ID_USER=1";
    QTest::newRow("now inactive") << "UPDATE USERS SET ACT='0' WHERE ID_USER=1";
}

// Both an add and a delete are refused with the same message and nothing is written. The privilege
// is therefore checked against the database at write time, not taken from sign-in.
void TestSecurity::onlyASupervisorWrites() {
    QFETCH(QString, demotion);
    SecurityFixture f;
    f.database.db().execute({demotion, {}});
    f.press(1);
    f.fillNewUser("sneaky", "pw", "Supervisor", "Aktif - 1");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Only a Supervisor can change user accounts."});
    // Clears the boxes recorded so far, so the next comparison sees only the delete's message.
    f.messages.clear();
    f.press(5);
    f.choose("cmbIDUser", "sleepy - 5");
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(3);
    QCOMPARE(f.messages.texts(), QStringList{"Only a Supervisor can change user accounts."});
    QCOMPARE(f.database.count("USERS"), 2);
    QCOMPARE(f.database.count("SQL_LOG"), 0);
}

// After renaming the signed-in Supervisor to "chief", the next save still succeeds; the write
// check still finds the renamed account a Supervisor.
void TestSecurity::renamedSupervisorKeepsWriting() {
    SecurityFixture f;
    f.choose("cmbIDUser", "admin - 1");
    f.press(2);
    f.box("txtUsername")->setText("chief");
    f.press(4);
    f.press(1);
    f.fillNewUser("helper", "pw", "Tracker", "Aktif - 1");
    f.press(4);
    QCOMPARE(f.messages.texts(), (QStringList{"Data Updated", "Data Saved"}));
}

void TestSecurity::enterMovesThroughTheNamedBoxes() {
    SecurityFixture f;
    // The hasFocus checks below hold only when the frame is the active window.
    QVERIFY(f.frame->isActiveWindow());
    f.press(1);
    QLineEdit* name = f.box("txtUsername");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(f.box("txtPassword")->hasFocus());
    QTest::keyClick(f.box("txtPassword"), Qt::Key_Return);
    QVERIFY(f.combo("txtPrivilege")->hasFocus());
    // The privilege list still holds its 4 entries after Enter, so the key only moved focus.
    QCOMPARE(f.combo("txtPrivilege")->count(), 4); // Enter added nothing to the list
    QVERIFY(f.messages.boxes().isEmpty());
}

// The account is deleted from the database after it was picked. The save then raises a "Wrong" box
// and writes nothing. One account left shows the deletion stands and nothing was put back.
void TestSecurity::changingAUserDeletedMeanwhile() {
    SecurityFixture f;
    f.choose("cmbIDUser", "sleepy - 5");
    f.database.db().execute({"DELETE FROM USERS WHERE ID_USER=5", {}});
    f.press(2);
    f.box("txtUsername")->setText("ghost");
    f.press(4);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.database.count("USERS"), 1);
    QCOMPARE(f.database.count("SQL_LOG"), 0);
}

// A save with only the name, and a Client with no company, each give "Error List", and save stays
// enabled. Editing the inactive Tracker into a Client shows "0" in the company list; that save is
// refused too, and PRIVILEGE stays "Tracker".
void TestSecurity::refusesWithoutActiveFlagOrCompany() {
    SecurityFixture f;
    f.press(1);
    f.box("txtUsername")->setText("nobody");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    f.messages.clear();
    f.fillNewUser("nobody", "pw", "Client", "Aktif - 1");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    QCOMPARE(f.database.count("USERS"), 2);
    QVERIFY(f.window->toolbar()->isButtonEnabled(4));

    // An account of no company made a Client: the stored 0 it shows is no company to keep.
    f.press(5);
    f.choose("cmbIDUser", "sleepy - 5");
    f.press(2);
    f.choose("txtPrivilege", "Client");
    QCOMPARE(f.driver().text("cbIDCustomer"), QStringLiteral("0"));
    f.messages.clear();
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    QCOMPARE(f.database.query("SELECT PRIVILEGE FROM USERS WHERE ID_USER=5").text(0, 0),
             QStringLiteral("Tracker"));
}

// ACT is set to 'x', a value no list entry holds. Picking that account during an edit of admin
// raises "Wrong", empties the form and leaves only 1 and 7, so nothing half-loaded can be saved.
void TestSecurity::pickOfABrokenAccountLeavesNothingToSave() {
    SecurityFixture f;
    f.database.db().execute({"UPDATE USERS SET ACT='x' WHERE ID_USER=5", {}});
    f.choose("cmbIDUser", "admin - 1");
    f.press(2);
    f.choose("cmbIDUser", "sleepy - 5");
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.box("txtUsername")->text(), QString());
    QCOMPARE(f.enabledButtons(), (QList<int>{1, 7}));
}

// A stored name of 13 characters is shown whole, and an edit saves it unchanged. A name typed for
// a new account is cut at ten: "abcdefghijklmn" becomes "abcdefghij".
void TestSecurity::longStoredNameIsNeverCut() {
    SecurityFixture f;
    f.database.db().execute({"UPDATE USERS SET USERNAME='administrator' WHERE ID_USER=1", {}});
    closeChild(f.window);
    f.window = qobject_cast<frmSecurity*>(f.frame->openItemWindow("use"));
    f.choose("cmbIDUser", "administrator - 1");
    QCOMPARE(f.box("txtUsername")->text(), QStringLiteral("administrator"));
    f.press(2);
    f.press(4);
    QCOMPARE(f.database.query("SELECT USERNAME FROM USERS WHERE ID_USER=1").text(0, 0),
             QStringLiteral("administrator"));
    // A new name is held to ten characters again.
    f.press(1);
    f.driver().type("txtUsername", "abcdefghijklmn");
    QCOMPARE(f.box("txtUsername")->text(), QStringLiteral("abcdefghij"));
}

// Each row is the button (3 to delete, 2 to edit) with the privilege and active flag chosen on
// edit. In the last row, account 5 becomes an active Supervisor first.
void TestSecurity::lastActiveSupervisorStays_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("privilege");
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("otherSupervisor");
    QTest::newRow("delete") << 3 << ""
                            << "" << false;
    QTest::newRow("demote") << 2 << "Editor"
                            << "Aktif - 1" << false;
    QTest::newRow("deactivate") << 2 << "Supervisor"
                                << "Non Aktif - 0" << false;
    QTest::newRow("demote with another Supervisor") << 2 << "Editor"
                                                    << "Aktif - 1" << true;
}

void TestSecurity::lastActiveSupervisorStays() {
    QFETCH(int, button);
    QFETCH(QString, privilege);
    QFETCH(QString, active);
    QFETCH(bool, otherSupervisor);
    SecurityFixture f;
    if (otherSupervisor)
        f.database.db().execute(
            {"UPDATE USERS SET PRIVILEGE='Supervisor',ACT='1' WHERE ID_USER=5", {}});
    f.choose("cmbIDUser", "admin - 1");
    // The Yes answer is consumed by the delete confirmation; the edit rows raise no confirmation
    // before the save.
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(button);
    if (button == 2) {
        f.choose("txtPrivilege", privilege);
        f.choose("cmbActive", active);
        f.press(4);
    }
    const Rows admin = f.database.query("SELECT PRIVILEGE,ACT FROM USERS WHERE ID_USER=1");
    if (otherSupervisor) {
        QCOMPARE(f.messages.last().text, QStringLiteral("Data Updated"));
        QCOMPARE(admin.text(0, "PRIVILEGE"), QStringLiteral("Editor"));
        return;
    }
    // Without another active Supervisor, the change is refused with the Stop icon. Admin keeps
    // "Supervisor" and "1", and nothing is logged.
    QVERIFY(f.messages.last().text.startsWith("This is the last active Supervisor"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    QCOMPARE(admin.text(0, "PRIVILEGE"), QStringLiteral("Supervisor"));
    QCOMPARE(admin.text(0, "ACT"), QStringLiteral("1"));
    QCOMPARE(f.database.count("SQL_LOG"), 0);
}

// The users window opens with focus already in the name box.
void TestSecurity::opensInTheUserNameBox() {
    SecurityFixture f;
    QCOMPARE(f.window->focusWidget(), f.box("txtUsername"));
}

QTEST_MAIN(TestSecurity)
#include "tst_security.moc"
