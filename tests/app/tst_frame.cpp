// The frame and the sign-in window driven as a user would: typing, Enter, clicks, menus.
#include "app/IndonesianDate.h"
#include "app/Menu.h"
#include "app/WindowCatalog.h"
#include "app/Workspace.h"
#include "app/frmLogin.h"
#include "db/Password.h"
#include "platform/ChildWindow.h"
#include "platform/ReportPreview.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Hashing is slow on purpose; the fixture's accounts share one hash per password.
QString hashOf(const QString& password) {
    // The map is static, so it outlives every fixture in the run and each distinct password is
    // hashed at most once per process. All the fixture accounts use "pw", so the five inserts of a
    // fixture cost one hash call, and only the first fixture pays even that.
    static QMap<QString, QString> hashes;
    if (!hashes.contains(password))
        hashes.insert(password, Password::hash(password));
    return hashes.value(password);
}

// A fresh database with a few accounts and a frame showing the sign-in window.
struct FrameFixture {
    // Members are destroyed in reverse order, so the frame goes first, then messages, then the
    // database. The database therefore outlives every window that could still be using it.
    TestDatabase database;
    // Tests read every box raised during the test back from this through boxes(), texts() and
    // last(). They also queue answers on it and clear it between steps.
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;

    // Adds five accounts with ids 2 to 6 beside the admin account the test database already holds.
    // The frame is shown only afterwards, so the first screen is the signed-out state: only
    // mnuSystem is reachable and no sign-in window is open.
    FrameFixture() {
        addUser(2, "tina", "pw", "Tracker", "1");
        addUser(3, "eddy", "pw", "Editor", "1");
        addUser(4, "cora", "pw", "Client", "1");
        // This account has the Tracker privilege word spelled in lower case. menuSets expects it
        // to reach only the System menu, so privileges are matched with their case.
        addUser(5, "lowt", "pw", "tracker", "1");
        // The active flag "0" makes this account inactive. refusals expects the inactive-user
        // message for it even though its password is right.
        addUser(6, "ivan", "pw", "Supervisor", "0");
        frame = showActiveFrame();
    }

    // The values are bound in the order of the placeholders. ID_COM is always 0 here, so none of
    // these accounts belongs to a company.
    void addUser(int id, const QString& name, const QString& password, const QString& privilege,
                 const QString& active) {
        database.db().execute({"INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
                               "VALUES(?,0,?,?,?,?)",
                               {id, name, hashOf(password), privilege, active}});
    }

    // Returns null when no sign-in window is registered. The tests use this to prove that signing
    // in, cancelling or logging off closed the window.
    frmLogin* login() { return frame->windows().instance<frmLogin>("frmLogin"); }

    // Triggering "login" while the window is open returns the same instance, as singleInstance
    // shows. This helper therefore never makes a second sign-in window.
    frmLogin* openLogin() {
        frame->item("login")->trigger();
        return login();
    }

    // Several tests call this again without logging off. Each call switches the signed-in user,
    // and the menus are rebuilt for the new one.
    void signIn(const QString& name, const QString& password) {
        typeSignIn(*frame, name, password);
    }

    // Keeps the names in their input order, dropping the ones the frame reports unreachable. The
    // result can therefore be compared with an expected list written in the same order. An empty
    // input gives an empty list.
    QStringList visible(const QStringList& names) const {
        QStringList result;
        for (const QString& name : names) {
            if (frame->isReachable(name))
                result << name;
        }
        return result;
    }
};

// The top menus in menu order. A visible(topMenus) result of only "mnuSystem" is the signed-out
// state, and also the state of a user whose privilege grants nothing.
const QStringList topMenus{"mnuSystem",      "mnuUser",   "mnuDataMaster",
                           "mnuTransaction", "mnuReport", "mnuOpt"};
// The Data Master items in order, separators ("sp" names) included, since visible() checks those
// the same way. For example, a Tracker keeps "sp3" and "sp4", which sit between its reachable
// items.
const QStringList dataMasterItems{"Media",
                                  "MediaJournalist",
                                  "type",
                                  "Genre",
                                  "distribution",
                                  "Frequency",
                                  "MediaSectionType",
                                  "sp1",
                                  "Company",
                                  "Focus",
                                  "Ori",
                                  "sp2",
                                  "Keymsg",
                                  "sp3",
                                  "journalist",
                                  "sp4",
                                  "Person",
                                  "sp5",
                                  "tone",
                                  "ArticleType",
                                  "sp6",
                                  "Industry",
                                  "Issue",
                                  "BraSeg"};

} // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void menuSets_data();
    void menuSets();
    void supervisorThenClientKeepsOnlySystem();
    void refusals_data();
    void refusals();
    void signInIgnoresCase();
    void loginWindowLayout();
    void logoutClosesWindowsAndHidesMenus();
    void signInClosesWindowsOutOfReach();
    void signInClosesTheDialogsOfWindowsOutOfReach();
    void cancelAndLogInAgain();
    void exitEndsTheProgram();
    void singleInstance();
    void unreachableDatabase();
    void databaseOfAnotherProgram_data();
    void databaseOfAnotherProgram();
    void datePanel_data();
    void datePanel();
    void menuCaptions();
    void workspaceShowsThePicture();
    void everyWindowLaysOut();
};

// Each row gives a user, the text expected in panel 1, and the top menus and Data Master items
// left reachable. An empty Data Master list means that menu itself is out of reach.
void TestFrame::menuSets_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("dataMaster");
    QTest::newRow("Supervisor") << "admin"
                                << "User : admin Supervisor" << topMenus << dataMasterItems;
    QTest::newRow("Editor") << "eddy"
                            << "User : eddy Editor"
                            << QStringList{"mnuSystem", "mnuDataMaster", "mnuTransaction",
                                           "mnuReport"}
                            << dataMasterItems;
    QTest::newRow("Tracker") << "tina"
                             << "User : tina Tracker"
                             << QStringList{"mnuSystem", "mnuDataMaster", "mnuTransaction",
                                            "mnuReport"}
                             << QStringList{"Ori", "sp3", "journalist", "sp4", "Person"};
    QTest::newRow("Client") << "cora"
                            << "User : cora Client" << QStringList{"mnuSystem"} << QStringList{};
    // A privilege spelled in lower case matches no role. The user is still signed in and named in
    // the panel, but reaches only the System menu.
    QTest::newRow("lower-case tracker")
        << "lowt"
        << "User : lowt tracker" << QStringList{"mnuSystem"} << QStringList{};
}

// Starts from the signed-out state, signs in, and checks that no box appeared. It then checks the
// panel, both menu levels, and that the sign-in window closed itself.
void TestFrame::menuSets() {
    QFETCH(QString, user);
    QFETCH(QString, panel);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, dataMaster);
    FrameFixture fixture;
    QCOMPARE(fixture.visible(topMenus), QStringList{"mnuSystem"});
    QVERIFY(fixture.login() == nullptr);
    // Only admin has the database's own password; every fixture account uses "pw".
    fixture.signIn(user, user == "admin" ? TestDatabase::adminPassword() : "pw");
    // On failure, the texts of all boxes raised are shown joined by '|'.
    QVERIFY2(fixture.messages.boxes().isEmpty(), qPrintable(fixture.messages.texts().join('|')));
    QCOMPARE(fixture.frame->panelText(1), panel);
    QCOMPARE(fixture.visible(topMenus), menus);
    QCOMPARE(fixture.visible(dataMasterItems), dataMaster);
    QVERIFY(!fixture.login()); // the sign-in window closed
}

// Signing in again without logging off replaces the reachable set; it does not add to it. Going
// from Supervisor to Client leaves only System.
void TestFrame::supervisorThenClientKeepsOnlySystem() {
    FrameFixture fixture;
    fixture.signIn("admin", TestDatabase::adminPassword());
    fixture.signIn("cora", "pw");
    QCOMPARE(fixture.visible(topMenus), QStringList{"mnuSystem"});
    QCOMPARE(fixture.frame->panelText(1), QStringLiteral("User : cora Client"));
    // Signing in as a Tracker after an Editor hides what the Editor saw.
    fixture.signIn("eddy", "pw");
    // The Editor reached all Data Master items. After the Tracker signs in, only the Tracker's
    // five remain.
    fixture.signIn("tina", "pw");
    QCOMPARE(fixture.visible(dataMasterItems),
             (QStringList{"Ori", "sp3", "journalist", "sp4", "Person"}));
}

// Each row pairs typed credentials with the one message expected. A name holding an apostrophe
// must be read as plain text, so it gives "Unknown User Name" like any other unknown name.
void TestFrame::refusals_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << ""
                             << "pw"
                             << "Enter Username and Password !";
    QTest::newRow("no password") << "tina"
                                 << ""
                                 << "Enter Username and Password !";
    QTest::newRow("unknown user") << "nobody"
                                  << "pw"
                                  << "Unknown User Name ... !";
    QTest::newRow("quote in name") << "o'hara"
                                   << "pw"
                                   << "Unknown User Name ... !";
    QTest::newRow("wrong password") << "tina"
                                    << "px"
                                    << "Password is wrong ... !";
    QTest::newRow("inactive") << "ivan"
                              << "pw"
                              << "This user is not active ... !";
}

// An Editor signs in first, so the test can show that a refused second sign-in leaves the earlier
// session and its menus untouched.
void TestFrame::refusals() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    FrameFixture fixture;
    fixture.signIn("eddy", "pw");
    fixture.signIn(user, password);
    // Exactly one box is raised, titled "Login" with the Stop icon.
    QCOMPARE(fixture.messages.texts(), QStringList{message});
    QCOMPARE(fixture.messages.last().title, QStringLiteral("Login"));
    QCOMPARE(fixture.messages.last().icon, Messages::Icon::Stop);
    // The window stays with what was typed; the signed-in Editor stays signed in.
    QVERIFY(fixture.login());
    QCOMPARE(fixture.login()->userNameBox()->text(), user);
    QCOMPARE(fixture.login()->passwordBox()->text(), password);
    QCOMPARE(fixture.frame->panelText(1), QStringLiteral("User : eddy Editor"));
    QVERIFY(fixture.frame->isReachable("Media"));
}

void TestFrame::signInIgnoresCase() {
    FrameFixture fixture;
    // Both the name and the password are typed in upper case and still accepted. The panel shows
    // the stored lower-case name, not what was typed.
    fixture.signIn("ADMIN", TestDatabase::adminPassword().toUpper());
    QVERIFY(fixture.messages.boxes().isEmpty());
    QCOMPARE(fixture.frame->panelText(1), QStringLiteral("User : admin Supervisor"));
}

// The sign-in window is a frameless subwindow at (285, 205) whose contents are 423 by 196, and its
// password box masks what is typed.
void TestFrame::loginWindowLayout() {
    FrameFixture fixture;
    frmLogin* login = fixture.openLogin();
    QVERIFY(login);
    QMdiSubWindow* sub = subWindowOf(login);
    QVERIFY(sub);
    QCOMPARE(sub->pos(), QPoint(285, 205));
    QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(login->size(), QSize(423, 196));
    QCOMPARE(login->passwordBox()->echoMode(), QLineEdit::Password);
    QCOMPARE(login->findChild<QToolButton*>("CmdLogin")->toolTip(), QStringLiteral("Login"));
    // The Cancel button carries the tooltip "Login", the same as the sign-in button.
    QCOMPARE(login->findChild<QToolButton*>("CmdCancel")->toolTip(), QStringLiteral("Login"));
    // Enter in the name moves to the password and signs nobody in.
    login->userNameBox()->setFocus();
    // Enter in the name box only moves focus to the password. It attempts no sign-in, so no box
    // appears even though both boxes are empty.
    QTest::keyClick(login->userNameBox(), Qt::Key_Return);
    QVERIFY(fixture.messages.boxes().isEmpty());
    QVERIFY(login->passwordBox()->hasFocus());
}

// Opens both the sign-in window and the users window ("use") before logging off. Log-out must
// clear panel 1, hide all but System, and close every subwindow, the sign-in window included.
void TestFrame::logoutClosesWindowsAndHidesMenus() {
    FrameFixture fixture;
    fixture.signIn("admin", TestDatabase::adminPassword());
    fixture.openLogin();
    QVERIFY(fixture.login());
    QVERIFY(fixture.frame->openItemWindow("use"));
    fixture.frame->item("Logoff")->trigger();
    QCOMPARE(fixture.frame->panelText(1), QString());
    QCOMPARE(fixture.visible(topMenus), QStringList{"mnuSystem"});
    QVERIFY(!fixture.login());
    QCOMPARE(fixture.frame->workspace()->subWindowList().size(), 0);
}

// Signing in as admin a second time keeps the users window, since it is still in reach. Switching
// to the Editor closes it without raising any box.
void TestFrame::signInClosesWindowsOutOfReach() {
    FrameFixture fixture;
    fixture.signIn("admin", TestDatabase::adminPassword());
    QVERIFY(fixture.frame->openItemWindow("use"));
    fixture.signIn("admin", TestDatabase::adminPassword());
    QVERIFY(fixture.frame->windows().find("frmSecurity"));
    fixture.signIn("eddy", "pw");
    QVERIFY(!fixture.frame->windows().find("frmSecurity"));
    QVERIFY(fixture.messages.boxes().isEmpty());
}

// Also the dialog of a window closed before; the dialogs of a window still in reach stay.
void TestFrame::signInClosesTheDialogsOfWindowsOutOfReach() {
    // Adds company 1 and journalist 1 so that the Focus and journalist windows have an entry to
    // choose.
    FrameFixture fixture;
    for (const char* row : {"INSERT INTO COM(ID_COM,COM_NAME) VALUES(1,'Alpha')",
                            "INSERT INTO JOUR(ID_JOUR,JOUR_NAME) VALUES(1,'Budi')"})
        fixture.database.db().execute({row, {}});
    fixture.signIn("eddy", "pw");
    Menu& frame = *fixture.frame;
    // Finds the tool button by name through WindowDriver and clicks it with the left mouse button,
    // as a user would.
    const auto click = [](QWidget* window, const char* button) {
        QTest::mouseClick(WindowDriver(window).control<QToolButton>(button), Qt::LeftButton);
    };
    // These clicks open the dialogs named in the dialogs list below: the company's division
    // dialog, the Focus add dialog and the journalist's history dialog.
    WindowDriver company(frame.openItemWindow("Company"));
    QVERIFY(company.press(ToolRole::Add));
    QVERIFY(company.showPage("SSTab1", "Company Division"));
    click(company.window(), "cmdAddComDiv");
    WindowDriver focus(frame.openItemWindow("Focus"));
    QVERIFY(focus.choose("CmbCariCom", "Alpha - 1"));
    QVERIFY(focus.press(ToolRole::Add));
    // The Focus window is closed while its dialog stays open. FrmSubFoc is still expected among
    // the closed names after the next sign-in.
    QVERIFY(closeChild(focus.window()));
    WindowDriver journalist(frame.openItemWindow("journalist"));
    QVERIFY(journalist.choose("CbCariJurnalist", "Budi - 1"));
    QVERIFY(journalist.showPage("SSTab", "Working Histories"));
    click(journalist.window(), "CmdAddHis");
    // Previews as well: the printed lists of a window out of reach and of one in reach.
    WindowDriver media(frame.openItemWindow("Media"));
    // Media prints through its toolbar's Print role and Person through its CmdPrint button. Each
    // preview is found under ReportPreview::windowName of its title.
    QVERIFY(media.press(ToolRole::Print));
    click(frame.openItemWindow("Person"), "CmdPrint");
    const QStringList dialogs{"FrmSubCustDiv", "FrmSubFoc", "FrmSubJourHis",
                              ReportPreview::windowName("List of Media"),
                              ReportPreview::windowName("Person List")};
    for (const QString& name : dialogs)
        QVERIFY2(frame.windows().find(name), qPrintable(name));

    // The Tracker reaches journalist and Person but not Company, Focus or Media. Windows and
    // previews are closed or kept according to that split.
    fixture.signIn("tina", "pw");
    for (const QString& closed :
         {QStringLiteral("FrmMSCust"), QStringLiteral("FrmSubCustDiv"), QStringLiteral("FrmSubFoc"),
          QStringLiteral("FrmMSMed"), ReportPreview::windowName("List of Media")})
        QVERIFY2(!frame.windows().find(closed), qPrintable(closed));
    for (const QString& open :
         {QStringLiteral("frmMSJournalist"), QStringLiteral("FrmSubJourHis"),
          QStringLiteral("FrmMSPerson"), ReportPreview::windowName("Person List")})
        QVERIFY2(frame.windows().find(open), qPrintable(open));
}

// Cancel closes the sign-in window without signing anyone in. Reopening it gives an empty name
// box, so nothing typed before survives.
void TestFrame::cancelAndLogInAgain() {
    FrameFixture fixture;
    fixture.openLogin();
    QTest::mouseClick(fixture.login()->findChild<QToolButton*>("CmdCancel"), Qt::LeftButton);
    QVERIFY(!fixture.login());
    QCOMPARE(fixture.visible(topMenus), QStringList{"mnuSystem"});
    QVERIFY(fixture.openLogin());
    QCOMPARE(fixture.login()->userNameBox()->text(), QString());
}

// The Exit item and the sign-in window's cmdExit button each emit exitRequested once. The spy
// counts 2, and no confirmation box is raised.
void TestFrame::exitEndsTheProgram() {
    FrameFixture fixture;
    QSignalSpy exits(fixture.frame.get(), &Menu::exitRequested);
    fixture.frame->item("exit")->trigger();
    fixture.openLogin();
    QTest::mouseClick(fixture.login()->findChild<QToolButton*>("cmdExit"), Qt::LeftButton);
    QCOMPARE(exits.count(), 2);
    QVERIFY(fixture.messages.boxes().isEmpty());
}

// Opening sign-in a second time returns the open window with its typed text kept. The workspace
// still holds one subwindow.
void TestFrame::singleInstance() {
    FrameFixture fixture;
    frmLogin* first = fixture.openLogin();
    first->userNameBox()->setText("typed");
    QCOMPARE(fixture.openLogin(), first);
    QCOMPARE(first->userNameBox()->text(), QStringLiteral("typed"));
    QCOMPARE(fixture.frame->workspace()->subWindowList().size(), 1);
    // Every window of the menus is built: each item opens one.
    for (const WindowEntry& entry : windowCatalog())
        QVERIFY2(fixture.frame->item(entry.item)->isEnabled(), qPrintable(entry.item));
}

// Points the data source at a file that does not exist. Opening sign-in must then raise one
// "Wrong" box that names the data source but never the stored password.
void TestFrame::unreachableDatabase() {
    FrameFixture fixture;
    {
        // Each QSettings object is scoped so that its destruction writes the values out before the
        // frame next reads them.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta");
        // Appending ".gone" to the database path gives a path where no file exists.
        settings.setValue("DataSources/Tarnwell", fixture.database.path() + ".gone");
        settings.setValue("Password", "pa55-word");
    }
    // The failure is reported as soon as the window opens, yet the window stays open so the user
    // can try again.
    fixture.openLogin();
    QCOMPARE(fixture.messages.boxes().size(), 1);
    QCOMPARE(fixture.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(fixture.messages.last().text.contains("Tarnwell"));
    QVERIFY(!fixture.messages.last().text.contains("pa55-word"));
    QVERIFY(fixture.login()); // still shown
    // The sign-in attempt fails with the same kind of box, and panel 1 stays empty.
    fixture.signIn("admin", TestDatabase::adminPassword());
    QCOMPARE(fixture.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(fixture.messages.last().text.contains("Tarnwell"));
    QCOMPARE(fixture.frame->panelText(1), QString());
    // Once the database is back, the same window signs in.
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta");
        // Restores the real path. The already open window then signs in, so the data source is
        // looked up again at each sign-in attempt.
        settings.setValue("DataSources/Tarnwell", fixture.database.path());
    }
    fixture.signIn("admin", TestDatabase::adminPassword());
    QCOMPARE(fixture.frame->panelText(1), QStringLiteral("User : admin Supervisor"));
}

// Two schemas that belong to another program: one has no USERS table, the other has a USERS table
// with different columns.
void TestFrame::databaseOfAnotherProgram_data() {
    QTest::addColumn<QStringList>("schema");
    QTest::newRow("no accounts table") << QStringList{"DROP TABLE USERS"};
    QTest::newRow("accounts of other columns")
        << QStringList{"DROP TABLE USERS", "CREATE TABLE USERS(ID INTEGER, LOGIN VARCHAR(20))"};
}

// A data source that names the database of another program: sign-in says so, instead of the
// engine's words about the first column it misses.
void TestFrame::databaseOfAnotherProgram() {
    // The statements run after the fixture's inserts, so they remove or replace the USERS table
    // that held those accounts.
    QFETCH(QStringList, schema);
    FrameFixture fixture;
    for (const QString& statement : schema)
        fixture.database.db().execute({statement, {}});
    fixture.signIn("admin", TestDatabase::adminPassword());
    // Exactly one "Wrong" box is raised. It states that this is not the program's database and
    // names the data source.
    QCOMPARE(fixture.messages.boxes().size(), 1);
    QCOMPARE(fixture.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY2(fixture.messages.last().text.contains("is not a Kavolta database"),
             qPrintable(fixture.messages.last().text));
    QVERIFY(fixture.messages.last().text.contains("Tarnwell"));
    QCOMPARE(fixture.frame->panelText(1), QString());
}

// Sunday is written with no comma after the day name, while the other days take one. The other
// rows cover further month names.
void TestFrame::datePanel_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("Sunday") << QDate(2026, 12, 13) << "Minggu 13 Desember 2026";
    QTest::newRow("Monday") << QDate(2026, 12, 14) << "Senin, 14 Desember 2026";
    QTest::newRow("February") << QDate(2026, 2, 6) << "Jum'at, 6 Febuari 2026";
    QTest::newRow("Wednesday, January") << QDate(2025, 1, 1) << "Rabu, 1 Januari 2025";
    QTest::newRow("Saturday") << QDate(2026, 8, 1) << "Sabtu, 1 Agustus 2026";
}

void TestFrame::datePanel() {
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // First checks indonesianDate against fixed dates, so the panel check below can trust it for
    // today's date.
    QCOMPARE(indonesianDate(date), text);
    FrameFixture fixture;
    // Panel 3 must hold today's date in the same format. Panel 4 only has to be non-empty.
    fixture.frame->writeDatePanel();
    QCOMPARE(fixture.frame->panelText(3), indonesianDate(QDate::currentDate()));
    QVERIFY(!fixture.frame->panelText(4).isEmpty());
}

// The captions include their '&' accelerator markers. "sp0" must be a separator, not an item.
void TestFrame::menuCaptions() {
    FrameFixture fixture;
    const QList<QPair<QString, QString>> captions{{"mnuSystem", "&System"},
                                                  {"mnuUser", "&User Management"},
                                                  {"mnuDataMaster", "&Data Master"},
                                                  {"mnuTransaction", "&Article's Transaction"},
                                                  {"mnuReport", "&Report"},
                                                  {"mnuOpt", "&Options"},
                                                  {"login", "Log-in"},
                                                  {"Logoff", "Log-out"},
                                                  {"exit", "Exit"},
                                                  {"Keymsg", "Key Messages"},
                                                  {"BraSeg", "Industry's Brand Segment"},
                                                  {"search_art", "Search Article's"},
                                                  {"mnuMontlyReport", "Monthly Report"},
                                                  {"mnuUploadSetting", "Upload Setting"}};
    for (const auto& [name, caption] : captions)
        QCOMPARE(fixture.frame->item(name)->text(), caption);
    QVERIFY(fixture.frame->item("sp0")->isSeparator());
    QCOMPARE(fixture.frame->windowTitle(), QStringLiteral("Kavolta System"));
}

// Every window the menus open, in the program's own font and look: no control covers another or
// a group's caption, sticks out, or shows a caption cut short.
// The client area shows the frame's picture, 1024 by 768 pixels, at its top left corner on the
// workspace colour, under the child windows.
void TestFrame::workspaceShowsThePicture() {
    // The picture is 1024 by 768 pixels. Once the workspace is enlarged to 1200 by 900, three
    // points inside the picture must show its own pixels, while (1100, 100) to its right and (100,
    // 850) below it show the workspace colour.
    FrameFixture fixture;
    auto* workspace = qobject_cast<Workspace*>(fixture.frame->workspace());
    QVERIFY(workspace);
    QCOMPARE(workspace->picture().size(), QSize(1024, 768));
    workspace->resize(1200, 900);
    const QImage shown = workspace->viewport()->grab().toImage();
    const QImage picture = workspace->picture().toImage();
    for (const QPoint& spot : {QPoint(2, 2), QPoint(600, 400), QPoint(1020, 760)})
        QCOMPARE(shown.pixel(spot), picture.pixel(spot));
    const QRgb workspaceColour = workspace->background().color().rgb();
    QCOMPARE(shown.pixel(1100, 100), workspaceColour);
    QCOMPARE(shown.pixel(100, 850), workspaceColour);
}

// Signs in as admin so that every item is reachable. Each catalog entry is then opened in turn,
// photographed and checked, and all subwindows are closed before the next, so windows never
// overlap. The faults are collected rather than failing at once, so one run reports every window.
void TestFrame::everyWindowLaysOut() {
    LayoutCheck::ProgramLook look;
    FrameFixture fixture;
    fixture.signIn("admin", TestDatabase::adminPassword());
    QStringList faults;
    for (const WindowEntry& entry : windowCatalog()) {
        // Entries with no create step are skipped, as is the sign-in entry.
        if (!entry.create || entry.item == QLatin1String("login"))
            continue;
        QWidget* window = fixture.frame->openItemWindow(entry.item);
        QVERIFY2(window, qPrintable(entry.window));
        LayoutCheck::saveShot(window, entry.window);
        for (const QString& fault : LayoutCheck::faults(window))
            faults << entry.window + QStringLiteral(": ") + fault;
        // Closing everything here keeps a fault found in one window from being blamed on the next.
        fixture.frame->workspace()->closeAllSubWindows();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
