// The company window and its division, brand and project dialogs, driven as a user would:
// what they show, what reaches the database and the change log, and what a delete takes with it.
#include "app/Menu.h"
#include "companies/FrmMSCust.h"
#include "companies/ShortDate.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/FieldLock.h"
#include "platform/LimitedTextEdit.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/support/DialogReturn.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Drives the company window and its division, brand and project dialogs through a WindowDriver,
// the way a user would, and checks what they show, what reaches the database and the change log,
// and which rows a delete removes. Each test builds a Fixture: a fresh database, the company
// window open for an Editor, and ScriptedMessages recording every box and answering with a queued
// answer. The toolbar lists below are positions of enabled buttons, read against the tooltips
// checked in layout: idle leaves Add and Close, loaded leaves Edit, Delete, Cancel and Close, and
// entering leaves Save and Cancel. Row keys follow the fixture's rows: new keys come after the
// largest key in each whole table.
const QList<int> idle{1, 7};
const QList<int> loaded{2, 3, 5, 7};
const QList<int> entering{4, 5};
// The project's dates are stored as shortDateText, the form the project dialog reads back.
const QDate projectStart(2024, 3, 1);
const QDate projectEnd(2024, 6, 30);

// A fresh database with three companies, the rows that hang off company 7 and a few of other
// companies, and the company window open for an Editor.
struct Fixture {
    TestDatabase database;
    ScriptedMessages messages;
    // The frame owns the company window; window and d only point into it.
    std::unique_ptr<Menu> frame;
    FrmMSCust* window = nullptr;
    WindowDriver d;

    // Extra rows run before the standard ones, so a test can add users or companies that are
    // already there when the window fills its lists.
    explicit Fixture(const QStringList& moreRows = {}) {
        run(moreRows);
        run({"INSERT INTO IND(ID_IND,IND_NAME) VALUES(7,'Automotive')",
             "INSERT INTO IND(ID_IND,IND_NAME) VALUES(8,'Food-Beverage')",
             "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(2,7,'Motorcycles')",
             "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(1,7,'Passenger cars')",
             "INSERT INTO BRASEG(ID_BRA_SEG,ID_IND,SEG_NAME) VALUES(3,8,'Snacks')",
             "INSERT INTO COM(ID_COM,ID_IND,COM_NAME) VALUES(1,8,'Beta')",
             "INSERT INTO COM(ID_COM,ID_IND,COM_NAME) VALUES(2,7,'Gamma')",
             "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_SHORTNAME,COM_ADD,COM_CITY,COM_ZIP,"
             "COM_PHONE,COM_FAX,COM_WEBSITE,COM_MAIL,COM_NOTE,START_DATE,END_DATE,COM_STS) "
             "VALUES(7,7,'O''Brien-Smith','OBS','Jl. A 1','Jakarta','10220','555-1','555-2',"
             "'www.obs.id','a@obs.id','Weekly','2024-01-02','2025-12-31','NOT ACTIVE')",
             "INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME) VALUES(3,2,'Gamma HQ')",
             "INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME,DIV_PHONE,DIV_FAX,DIV_MAIL) "
             "VALUES(9,7,'Plant','555-1','555-2','plant@obs.id')",
             "INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME) VALUES(4,7,'Head office')",
             "INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) "
             "VALUES(2,7,7,1,'Jaya GT')",
             "INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) "
             "VALUES(6,2,7,2,'Gamma Moto')",
             "INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) "
             "VALUES(5,7,7,99,'Lost segment')",
             "INSERT INTO COMPRO(ID_COM_PRO,ID_COM,PRO_NAME) VALUES(8,2,'Gamma project')",
             "INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
             "VALUES(10,7,'client7','','Client','1')",
             "INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,ACT) "
             "VALUES(11,2,'client2','','Client','1')",
             "INSERT INTO FOC(ID_FOCUS,ID_COM,FOC_NAME,FOC_SORT) VALUES(1,7,'Corporate','1')",
             "INSERT INTO ORI(ID_ORIGINATION,ID_COM,DESCRIP) VALUES(1,7,'Press release')",
             "INSERT INTO KEYMSG(ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES(1,7,'Positive','Safe')"});
        // Bound values carry the dates in the text form the window reads.
        database.db().execute({"INSERT INTO COMPRO(ID_COM_PRO,ID_COM,PRO_NAME,PRO_NUMBER,"
                               "PRO_LEADER,PRO_START,PRO_END,PRO_NOTE) VALUES(4,7,'Launch','P-1',"
                               "'Ann',?,?,'First')",
                               {shortDateText(projectStart), shortDateText(projectEnd)}});
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Editor);
        window = qobject_cast<FrmMSCust*>(frame->openItemWindow("Company"));
        d.setWindow(window);
    }

    void run(const QStringList& statements) {
        for (const QString& statement : statements)
            database.db().execute({statement, {}});
    }

    // A failing choose is recorded as a test failure; the helper then returns with nothing picked.
    void pick(const QString& entry) { QVERIFY(d.choose("CmbCariCust", entry)); }
    QComboBox* search() const { return d.control<QComboBox>("CmbCariCust"); }
    QTabWidget* tabs() const { return d.control<QTabWidget>("SSTab1"); }
    DataGrid* grid(const QString& name) const { return d.control<DataGrid>(name); }
    // Column 0 of each row, in the grid's order, as text.
    QStringList keys(const QString& gridName) const {
        QStringList texts;
        for (int row = 0; row < grid(gridName)->rowCount(); ++row)
            texts << grid(gridName)->cell(row, 0).toString();
        return texts;
    }
    // Makes the last row with that key current; with no match the current row stays as it was.
    void selectRow(const QString& gridName, const QString& key) {
        DataGrid* g = grid(gridName);
        for (int row = 0; row < g->rowCount(); ++row)
            if (g->cell(row, 0).toString() == key)
                g->setCurrentRow(row);
    }
    void click(const QString& button) { d.control<QToolButton>(button)->click(); }
    // Null once the named window is closed, which the tests use to see a dialog gone.
    QWidget* dialog(const QString& name) const { return frame->windows().find(name); }
    static void click(QWidget* dialog, const QString& button) {
        WindowDriver(dialog).control<QToolButton>(button)->click();
    }

    // The company key is bound as a parameter; the table name goes into the text.
    int count(const QString& table, int company) {
        return database
            .query(QString("SELECT COUNT(*) FROM %1 WHERE ID_COM=?").arg(table), {company})
            .value(0, 0)
            .toInt();
    }
    QStringList log() { return WindowDriver::wholeLog(database.db()); }

    // Company 7 being changed, and the dialog a list button opens: its caption, client size and
    // place checked.
    QWidget* openDialog(const QString& button, const QString& name, const QString& caption,
                        double widthTwips, double heightTwips) {
        // The dialogs belong to a company being changed, so company 7 is picked and Edit pressed
        // first.
        pick("O'Brien-Smith - 7");
        d.press(ToolRole::Edit);
        click(button);
        QWidget* opened = dialog(name);
        if (!opened)
            return nullptr;
        // QCOMPARE returns on failure, which a function returning a pointer cannot do; the lambda
        // gives it a function without a value.
        [&] {
            QCOMPARE(opened->windowTitle(), caption);
            QCOMPARE(opened->size(), twipsToSize(widthTwips, heightTwips));
            // The dialog's sub-window sits at 6000 by 1000 twips within the workspace.
            QCOMPARE(subWindowOf(opened)->pos(), twipsToPoint(6000, 1000));
        }();
        return opened;
    }
};

QStringList captionsOf(const DataGrid* grid) {
    QStringList captions;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        captions << grid->model()->headerData(i, Qt::Horizontal).toString();
    return captions;
}

// The text of the label whose buddy is the box; empty when no label points at it.
QString labelOf(QWidget* window, QWidget* box) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == box)
            return label->text();
    return {};
}

// The control Tab moves to from this one.
QWidget* nextTabStop(QWidget* from) {
    // Widgets without Tab focus are skipped, and so are those with a focus proxy, since Tab lands
    // on the proxy; with no other stop the walk ends at from.
    QWidget* next = from->nextInFocusChain();
    while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy()))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

// Lets DialogClose serve as a data column in closedDialogBringsTheWindowBack.
Q_DECLARE_METATYPE(DialogClose)

class TestCompany : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void addCompany();
    void editCompany();
    void storedValuesKeptByAnEditOfTheName_data();
    void storedValuesKeptByAnEditOfTheName();
    void typedStatusAndLineBreaksStoredAsOthersReadThem();
    void editAndDeleteRefusedWithoutCompany();
    void deleteTakesDivisionsProjectsBrandsAndUsers_data();
    void deleteTakesDivisionsProjectsBrandsAndUsers();
    void deleteThatFailsHalfwayDeletesNothing();
    void deleteKeepsAnActiveSupervisor_data();
    void deleteKeepsAnActiveSupervisor();
    void companyGoneMeanwhile_data();
    void companyGoneMeanwhile();
    void companyWithUnknownIndustry();
    void enterMovesOn();
    void divisionDialog();
    void brandDialog();
    void brandDialogWithoutIndustry();
    void projectDialog();
    void listDeleteButtons();
    void cancelAfterAddLeavesNoAttachedRows();
    void closedDialogBringsTheWindowBack_data();
    void closedDialogBringsTheWindowBack();
};

void TestCompany::layout() {
    Fixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Master Company"));
    QCOMPARE(f.window->size(), twipsToSize(10320, 7200));
    QVERIFY(hasFixedSize(f.window));
    QCOMPARE(subWindowOf(f.window)->pos(), twipsToPoint(100, 100));
    QCOMPARE(f.d.enabledPositions(), idle);
    // Position 6 has no tooltip.
    const QStringList tips{"Add Record", "Edit Record", "Delete Record", "Save Record", "Cancel",
                           "",           "Close"};
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(f.d.toolbar()->button(i)->toolTip(), tips[i - 1]);
    QCOMPARE(f.d.control<QGroupBox>("Frame1")->title(), QStringLiteral("Search Company"));
    QCOMPARE(f.d.text("Label14"), QStringLiteral("Company Name "));
    QCOMPARE(f.d.control<QLabel>("Label14")->buddy(), f.search());
    // Each entry is the name, " - ", and the key, ordered by name.
    QCOMPARE(f.d.entries("CmbCariCust"),
             (QStringList{"Beta - 1", "Gamma - 2", "O'Brien-Smith - 7"}));
    QCOMPARE(f.d.entries("cmbIndustry"), (QStringList{"Automotive - 7", "Food-Beverage - 8"}));
    QCOMPARE(f.d.entries("cmbSts"), (QStringList{"ACTIVE", "NOT ACTIVE"}));

    QVERIFY(!f.tabs()->isEnabled());
    QCOMPARE(f.tabs()->currentIndex(), 0);
    const QStringList pages{"Company Detail", "Company Division", "Company Brands ",
                            "Company Project"};
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(f.tabs()->tabText(i), pages[i]);

    // The details in their tab order, each with its label and its limit.
    const QList<std::tuple<QString, QString, int>> details{{"TxtName", "Company Name ", 200},
                                                           {"txtShortName", "Sort Name ", 3},
                                                           {"TxtAddress", "Address ", 200},
                                                           {"txtCity", "City ", 50},
                                                           {"txtZip", "Zip ", 10},
                                                           {"TxtPhone", "Phone ", 25},
                                                           {"TxtFax", "Fax ", 25},
                                                           {"TxtWebsite", "Website ", 50},
                                                           {"TxtMail", "Mail ", 50},
                                                           {"cmbIndustry", "Industry ", 0},
                                                           {"cmbSts", "Status", 0},
                                                           {"dtpSDate", "Start Date ", 0},
                                                           {"dtpEDate", "End Date ", 0},
                                                           {"TxtNote", "Note ", 200}};
    QWidget* previous = nullptr;
    for (const auto& [name, caption, limit] : details) {
        QWidget* box = f.d.control<QWidget>(name);
        QCOMPARE(labelOf(f.window, box), caption);
        QCOMPARE(typingLimit(box), limit);
        if (previous)
            QCOMPARE(nextTabStop(previous), box);
        previous = box;
    }

    // The lists before a company is picked: their first captions, no rows.
    QCOMPARE(captionsOf(f.grid("Dat1")), (QStringList{"ID", "Division Name", "Phone", "E-Mail"}));
    QCOMPARE(captionsOf(f.grid("Dat2")), (QStringList{"ID", "Brand Name", "Segment Name"}));
    // Before a company is loaded the name column reads "N a m e"; loaded, it reads "Name".
    QCOMPARE(captionsOf(f.grid("Dat3")),
             (QStringList{"ID", "N a m e", "Number", "Leader", "Start", "End"}));
    QCOMPARE(f.grid("Dat3")->columnWidth(1), twipsToPixels(1514.83));
    for (const char* button : {"cmdAddComDiv", "cmdAddComBrand", "cmdAddComPro"})
        QCOMPARE(f.d.control<QToolButton>(button)->toolTip(), QStringLiteral("Add"));
}

void TestCompany::addCompany() {
    Fixture f;
    f.d.press(ToolRole::Add);
    QCOMPARE(f.d.enabledPositions(), entering);
    QVERIFY(f.tabs()->isEnabled());
    QVERIFY(isFieldReadOnly(f.search()));
    QCOMPARE(f.window->focusWidget(), f.d.control<QWidget>("TxtName"));
    // The keys in use are 1, 2 and 7, so the next company is 8.
    QCOMPARE(f.window->companyInHand(), std::optional<qint32>(8)); // keys 1, 2 and 7
    QCOMPARE(f.d.control<QDateEdit>("dtpSDate")->date(), QDate::currentDate());

    // Name and industry are needed; the short name takes three characters.
    f.d.type("TxtName", "Pt. Maju-Jaya");
    f.d.type("txtShortName", "MJMX");
    // The short name takes only three characters, so "MJMX" becomes "MJM".
    QCOMPARE(f.d.text("txtShortName"), QStringLiteral("MJM"));
    f.d.press(ToolRole::Save);
    QCOMPARE(f.messages.texts(), QStringList{"Company Name and Industry Not Empty Yet"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.d.enabledPositions(), entering);
    // The refused Save added no company.
    QCOMPARE(f.database.count("COM"), 3);

    QVERIFY(f.d.choose("cmbIndustry", "Automotive - 7"));
    QVERIFY(f.d.choose("cmbSts", "ACTIVE"));
    f.d.type("TxtAddress", "Jl. O'Neil 2");
    f.d.control<QDateEdit>("dtpSDate")->setDate(QDate(2024, 1, 2));
    f.d.control<QDateEdit>("dtpEDate")->setDate(QDate(2024, 12, 31));
    f.messages.clear();
    f.d.press(ToolRole::Save);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    const Rows row = f.database.query("SELECT * FROM COM WHERE ID_COM=8");
    QCOMPARE(row.text(0, "COM_NAME"), QStringLiteral("Pt. Maju-Jaya"));
    QCOMPARE(row.text(0, "ID_IND"), QStringLiteral("7"));
    QCOMPARE(row.text(0, "COM_SHORTNAME"), QStringLiteral("MJM"));
    QCOMPARE(row.text(0, "START_DATE"), QStringLiteral("2024-01-02"));
    // Every value goes to the log quoted as text, numbers included, with O'Neil's quote doubled.
    QCOMPARE(f.log(),
             QStringList{"INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_ADD,COM_CITY,COM_ZIP,"
                         "COM_PHONE,COM_FAX,COM_WEBSITE,COM_MAIL,COM_NOTE,START_DATE,END_DATE,"
                         "COM_SHORTNAME,COM_STS) VALUES('8','7','Pt. Maju-Jaya','Jl. O''Neil 2',"
                         "'','','','','','','','2024-01-02','2024-12-31','MJM','ACTIVE')"});

    // Idle again, the saved company still shown; picked anew to be changed.
    QCOMPARE(f.d.enabledPositions(), idle);
    QVERIFY(!f.tabs()->isEnabled());
    QVERIFY(!isFieldReadOnly(f.search()));
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Pt. Maju-Jaya"));
    // The search list is emptied while the saved company stays in the boxes.
    QCOMPARE(f.search()->currentText(), QString());
    QVERIFY(f.d.entries("CmbCariCust").contains("Pt. Maju-Jaya - 8"));

    // The next Add starts with the status shown.
    f.d.press(ToolRole::Add);
    // Add keeps the status from the last company and empties the other boxes.
    QCOMPARE(f.d.text("cmbSts"), QStringLiteral("ACTIVE"));
    QCOMPARE(f.d.text("TxtName"), QString());
}

void TestCompany::editCompany() {
    Fixture f;
    f.pick("O'Brien-Smith - 7");
    QCOMPARE(f.d.enabledPositions(), loaded);
    QVERIFY(!f.tabs()->isEnabled());
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("O'Brien-Smith"));
    QCOMPARE(f.d.text("txtShortName"), QStringLiteral("OBS"));
    QCOMPARE(f.d.text("TxtWebsite"), QStringLiteral("www.obs.id"));
    QCOMPARE(f.d.text("cmbIndustry"), QStringLiteral("Automotive - 7"));
    QCOMPARE(f.d.text("cmbSts"), QStringLiteral("NOT ACTIVE"));
    QCOMPARE(f.d.control<QDateEdit>("dtpEDate")->date(), QDate(2025, 12, 31));
    // Divisions are listed by key: 4 before 9.
    QCOMPARE(f.keys("Dat1"), (QStringList{"4", "9"}));
    QCOMPARE(captionsOf(f.grid("Dat1")), (QStringList{"ID", "Division Name", "Phone", "E-Mail"}));
    QCOMPARE(f.grid("Dat1")->columnWidth(1), twipsToPixels(3495.118));
    // A brand whose segment is gone is listed without one, to be changed or deleted.
    QCOMPARE(f.keys("Dat2"), (QStringList{"2", "5"}));
    QCOMPARE(f.grid("Dat2")->cell(0, 2).toString(), QStringLiteral("Passenger cars"));
    QCOMPARE(f.grid("Dat2")->cell(1, 1).toString(), QStringLiteral("Lost segment"));
    QVERIFY(f.grid("Dat2")->cell(1, 2).isNull());
    QCOMPARE(captionsOf(f.grid("Dat2")), (QStringList{"ID", "Brands Name", "Segment Name"}));
    QCOMPARE(f.keys("Dat3"), QStringList{"4"});
    QCOMPARE(captionsOf(f.grid("Dat3")),
             (QStringList{"ID", "Name", "Number", "Leader", "Start", "End"}));

    // A text typed over the search list that names no company loads nothing, and the company
    // shown is the one edited.
    f.d.type("CmbCariCust", "Zeta - 99");
    f.d.press(ToolRole::Edit);
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("O'Brien-Smith"));
    QCOMPARE(f.keys("Dat1"), (QStringList{"4", "9"}));
    QCOMPARE(f.d.enabledPositions(), entering);
    QVERIFY(f.tabs()->isEnabled());
    QVERIFY(isFieldReadOnly(f.search()));
    f.d.type("TxtName", "O'Brien-Smith & Sons");
    f.d.press(ToolRole::Save);
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QCOMPARE(f.database.query("SELECT COM_NAME FROM COM WHERE ID_COM=7").text(0, 0),
             QStringLiteral("O'Brien-Smith & Sons"));
    QCOMPARE(f.database.query("SELECT COM_NAME FROM COM WHERE ID_COM=1").text(0, 0),
             QStringLiteral("Beta"));
    // The update writes every column of the company, not only the changed name.
    QCOMPARE(f.log(),
             QStringList{"UPDATE COM SET ID_IND='7',COM_NAME='O''Brien-Smith & Sons',"
                         "COM_ADD='Jl. A 1',COM_CITY='Jakarta',COM_ZIP='10220',COM_PHONE='555-1',"
                         "COM_FAX='555-2',COM_WEBSITE='www.obs.id',COM_MAIL='a@obs.id',"
                         "COM_NOTE='Weekly',START_DATE='2024-01-02',END_DATE='2025-12-31',"
                         "COM_SHORTNAME='OBS',COM_STS='NOT ACTIVE' WHERE ID_COM='7'"});
    QCOMPARE(f.d.enabledPositions(), idle);
}

// What a company stores beyond what its boxes take from the user, and its missing dates, show
// as stored and go back unchanged with an Edit that changes only the name.
void TestCompany::storedValuesKeptByAnEditOfTheName_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    // Each stored value is longer than its box's typing limit from layout (50, 200, 25 and 3), and
    // must still go back whole.
    const QString city = QString("Kota Jakarta Selatan, D.K.I. ").repeated(2);
    const QString address = QString("Jl. Jend. Sudirman Kav. 52-53, ").repeated(8).left(230);
    const QString phone = QString("+62 21 555 0101 ext 7 ").repeated(2).left(40);
    QTest::newRow("city of 60") << "COM_CITY" << QVariant(city) << "txtCity" << city;
    QTest::newRow("address of 230") << "COM_ADD" << QVariant(address) << "TxtAddress" << address;
    QTest::newRow("phone of 40") << "COM_PHONE" << QVariant(phone) << "TxtPhone" << phone;
    QTest::newRow("short name of 5") << "COM_SHORTNAME" << QVariant("ABCDE") << "txtShortName"
                                     << "ABCDE";
    // A missing date shows as a single space in the picker.
    QTest::newRow("no start date") << "START_DATE" << QVariant() << "dtpSDate"
                                   << " ";
    QTest::newRow("no end date") << "END_DATE" << QVariant() << "dtpEDate"
                                 << " ";
    // An empty date shows like a missing one but goes back as an empty text, not NULL.
    QTest::newRow("empty end date") << "END_DATE" << QVariant("") << "dtpEDate"
                                    << " ";
}

// A status typed by hand is stored as typed; the lines of the note, stored and typed, end with
// CR LF as stored texts and what reads them do.
void TestCompany::typedStatusAndLineBreaksStoredAsOthersReadThem() {
    Fixture f;
    f.database.db().execute({"UPDATE COM SET COM_NOTE=? WHERE ID_COM=7", {"Weekly\r\nreview"}});
    f.pick("O'Brien-Smith - 7");
    QVERIFY(f.d.press(ToolRole::Edit));
    // The status list takes typed text, here a status that is not among its entries.
    f.d.type("cmbSts", "PENDING");
    f.d.click("TxtNote");
    // Ctrl+End puts the cursor after "review"; Return in the note adds a line break.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    WindowDriver::typeKeys(QApplication::focusWidget(), "done");
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    const Rows row = f.database.query("SELECT COM_STS,COM_NOTE FROM COM WHERE ID_COM=7");
    QCOMPARE(row.text(0, "COM_STS"), QStringLiteral("PENDING"));
    // The stored note ends each line with CR LF, the typed break included.
    QCOMPARE(row.text(0, "COM_NOTE"), QStringLiteral("Weekly\r\nreview\r\ndone"));
}

void TestCompany::storedValuesKeptByAnEditOfTheName() {
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    Fixture f;
    f.database.db().execute(
        {QStringLiteral("UPDATE COM SET %1=? WHERE ID_COM=7").arg(column), {stored}});
    f.pick("O'Brien-Smith - 7");
    QCOMPARE(f.d.text(box), shown);
    f.d.press(ToolRole::Edit);
    f.d.type("TxtName", "O'Brien-Smith Group");
    // The user goes through the box without changing it.
    f.d.click(box);
    WindowDriver::leave();
    f.d.press(ToolRole::Save);
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    const Rows row =
        f.database.query(QStringLiteral("SELECT COM_NAME,%1 FROM COM WHERE ID_COM=7").arg(column));
    QCOMPARE(row.text(0, "COM_NAME"), QStringLiteral("O'Brien-Smith Group"));
    // A NULL stays NULL and an empty text stays empty.
    QCOMPARE(row.value(0, column).isNull(), stored.isNull());
    QCOMPARE(row.text(0, column), stored.toString());
}

void TestCompany::editAndDeleteRefusedWithoutCompany() {
    Fixture f;
    f.pick("Beta - 1");
    // The company is still shown but the search text is gone, so Edit and Delete are refused.
    f.search()->setEditText("");
    f.d.press(ToolRole::Edit);
    QCOMPARE(f.messages.texts(), QStringList{"Please Select Company Name !"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    f.d.control<QLineEdit>("TxtName")->clear();
    f.d.press(ToolRole::Delete);
    // Delete is refused with the same box, so there are two boxes in all.
    QCOMPARE(f.messages.texts().size(), 2);
    QCOMPARE(f.messages.last().text, QStringLiteral("Please Select Company Name !"));
    QCOMPARE(f.d.enabledPositions(), loaded);
    QCOMPARE(f.database.count("COM"), 3);
}

void TestCompany::deleteTakesDivisionsProjectsBrandsAndUsers_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(Messages::AnswerYes);
    QTest::newRow("No") << int(Messages::AnswerNo);
}

void TestCompany::deleteTakesDivisionsProjectsBrandsAndUsers() {
    QFETCH(int, answer);
    const bool yes = answer == Messages::AnswerYes;
    Fixture f;
    f.pick("O'Brien-Smith - 7");
    // The window is moved so the check after the delete can see it put back at its place.
    subWindowOf(f.window)->move(40, 50);
    // The typed text names company 2, but the delete takes the company shown, 7.
    f.search()->setEditText("Typed - 2");
    f.messages.queueAnswer(answer);
    f.d.press(ToolRole::Delete);
    QCOMPARE(f.messages.texts(), QStringList{"Do you want to delete this data ?"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Delete"));
    QCOMPARE(f.messages.last().defaultAnswer, Messages::AnswerNo);

    for (const QString& table : QStringList{"COM", "COMDIV", "COMPRO", "COMBRA", "USERS"})
        QCOMPARE(f.count(table, 7), yes ? 0 : (table == "COMDIV" || table == "COMBRA" ? 2 : 1));
    // Other companies keep their rows; the company's headings, originations and key messages
    // stay where they are.
    for (const char* table : {"COM", "COMDIV", "COMPRO", "COMBRA", "USERS"})
        QCOMPARE(f.count(table, 2), 1);
    for (const char* table : {"FOC", "ORI", "KEYMSG"})
        QCOMPARE(f.count(table, 7), 1);
    const QStringList cascade{
        "DELETE FROM COM WHERE ID_COM='7'", "DELETE FROM COMDIV WHERE ID_COM='7'",
        "DELETE FROM COMPRO WHERE ID_COM='7'", "DELETE FROM COMBRA WHERE ID_COM='7'",
        "DELETE FROM USERS WHERE ID_COM='7'"};
    // The company row goes first, then divisions, projects, brands and users.
    QCOMPARE(f.log(), yes ? cascade : QStringList());

    // Either way the window starts over: idle, empty, at its place, the list refilled.
    QCOMPARE(f.d.enabledPositions(), idle);
    QCOMPARE(f.d.text("TxtName"), QString());
    QCOMPARE(f.d.text("cmbSts"), QString());
    QCOMPARE(f.search()->currentText(), QString());
    QCOMPARE(f.grid("Dat1")->rowCount(), 0);
    QCOMPARE(f.grid("Dat3")->rowCount(), 0);
    QCOMPARE(subWindowOf(f.window)->pos(), twipsToPoint(100, 100));
    // The search list loses the entry only when the company was deleted.
    QCOMPARE(f.d.entries("CmbCariCust").contains("O'Brien-Smith - 7"), !yes);
}

void TestCompany::deleteThatFailsHalfwayDeletesNothing() {
    Fixture f;
    // Something the database keeps that refers to the company's project: the project cannot go,
    // after the company row and its divisions have gone in the same transaction.
    f.run({"CREATE TABLE PROJECT_HOLD (ID_COM_PRO INTEGER NOT NULL REFERENCES COMPRO "
           "(ID_COM_PRO))"});
    f.run({"INSERT INTO PROJECT_HOLD(ID_COM_PRO) VALUES(4)"});
    f.pick("O'Brien-Smith - 7");
    f.messages.queueAnswer(Messages::AnswerYes);
    f.d.press(ToolRole::Delete);
    // Two boxes: the confirmation and the "Wrong" box with the database error.
    QCOMPARE(f.messages.boxes().size(), 2);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    // Every count is as before: the earlier deletes were rolled back and nothing was logged.
    QCOMPARE(f.count("COM", 7), 1);
    QCOMPARE(f.count("COMDIV", 7), 2);
    QCOMPARE(f.count("COMPRO", 7), 1);
    QCOMPARE(f.count("COMBRA", 7), 2);
    QCOMPARE(f.count("USERS", 7), 1);
    QVERIFY(f.log().isEmpty());
    // The window still shows the company.
    QCOMPARE(f.d.enabledPositions(), loaded);
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("O'Brien-Smith"));
}

void TestCompany::deleteKeepsAnActiveSupervisor_data() {
    QTest::addColumn<QStringList>("accounts"); // changed before the window opens
    QTest::addColumn<bool>("deleted");
    // User 12 is an active Supervisor tied to company 7.
    const QString companySupervisor = "INSERT INTO USERS(ID_USER,ID_COM,USERNAME,PASS,PRIVILEGE,"
                                      "ACT) VALUES(12,7,'boss7','','Supervisor','1')";
    // Deactivating 'admin' leaves user 12 as the only active Supervisor, so the delete is refused.
    QTest::newRow("the company's Supervisor is the last active one")
        << QStringList{companySupervisor, "UPDATE USERS SET ACT='0' WHERE USERNAME='admin'"}
        << false;
    QTest::newRow("another Supervisor stays active") << QStringList{companySupervisor} << true;
    QTest::newRow("an inactive Supervisor of the company")
        << QStringList{companySupervisor, "UPDATE USERS SET ACT='0' WHERE ID_USER=12"} << true;
}

// A company's accounts go with it, but never the last active Supervisor (older data may tie one
// to a company): nobody could manage the users afterwards.
void TestCompany::deleteKeepsAnActiveSupervisor() {
    QFETCH(QStringList, accounts);
    QFETCH(bool, deleted);
    Fixture f(accounts);
    f.pick("O'Brien-Smith - 7");
    f.messages.queueAnswer(Messages::AnswerYes);
    f.d.press(ToolRole::Delete);
    QCOMPARE(f.count("COM", 7), deleted ? 0 : 1);
    // Refused, company 7 keeps both its users, 10 and 12.
    QCOMPARE(f.count("USERS", 7), deleted ? 0 : 2);
    if (deleted)
        return;
    QCOMPARE(f.messages.texts(),
             (QStringList{"Do you want to delete this data ?",
                          "This is the last active Supervisor: it cannot be deleted, demoted or "
                          "deactivated, or nobody could manage the users."}));
    QCOMPARE(f.messages.last().title, QStringLiteral("Users"));
    QCOMPARE(f.count("COMDIV", 7), 2);
    QVERIFY(f.log().isEmpty());
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("O'Brien-Smith"));
}

void TestCompany::companyGoneMeanwhile_data() {
    QTest::addColumn<bool>("editing");
    QTest::newRow("edit") << true;
    QTest::newRow("delete") << false;
}

void TestCompany::companyGoneMeanwhile() {
    QFETCH(bool, editing);
    Fixture f;
    f.pick("O'Brien-Smith - 7");
    // The company row is removed under the window, after it was loaded.
    f.run({"DELETE FROM COM WHERE ID_COM=7"});
    if (editing) {
        f.d.press(ToolRole::Edit);
        f.d.press(ToolRole::Save);
    } else {
        f.messages.queueAnswer(Messages::AnswerYes);
        f.d.press(ToolRole::Delete);
    }
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY2(f.messages.last().text.contains("not found"), qPrintable(f.messages.last().text));
    QVERIFY(!f.messages.texts().contains("Data Updated"));
    // The edit stays open for another Save; the delete leaves the company shown.
    QCOMPARE(f.d.enabledPositions(), editing ? entering : loaded);
    // Nothing of the company's other rows went either.
    QCOMPARE(f.count("COMDIV", 7), 2);
    QVERIFY(f.log().isEmpty());
}

void TestCompany::companyWithUnknownIndustry() {
    // Industry 99 is not in IND, and the start date is stored empty.
    Fixture f({"INSERT INTO COM(ID_COM,ID_IND,COM_NAME,START_DATE) VALUES(12,99,'Orphan','')"});
    f.pick("Orphan - 12");
    QVERIFY(f.messages.texts().isEmpty());
    // With no matching entry the industry list shows the bare key.
    QCOMPARE(f.d.text("cmbIndustry"), QStringLiteral("99"));
    // An empty date shows no date.
    QVERIFY(!f.d.control<DatePicker>("dtpSDate")->hasDate());
    QCOMPARE(f.d.enabledPositions(), loaded);
    // Saved as it stands, the bare key is the company's industry, written back as it is; only an
    // industry chosen anew must exist.
    f.d.press(ToolRole::Edit);
    f.d.type("TxtPhone", "021-9");
    f.d.press(ToolRole::Save);
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    // The bare key goes back as the company's industry, without a check that it exists.
    QVERIFY(f.log().last().startsWith("UPDATE COM SET ID_IND='99',COM_NAME='Orphan'"));
    QCOMPARE(f.database.query("SELECT ID_IND,COM_PHONE FROM COM WHERE ID_COM=12").text(0, 1),
             QStringLiteral("021-9"));
}

void TestCompany::enterMovesOn() {
    Fixture f;
    f.d.press(ToolRole::Add);
    auto* address = f.d.control<LimitedTextEdit>("TxtAddress");
    address->setFocus();
    QTest::keyClicks(address, "Jl. A");
    // Return in the address moves on without adding a line break.
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(address->text(), QStringLiteral("Jl. A"));
    QVERIFY(f.d.control<QLineEdit>("txtCity")->hasFocus());
    auto* note = f.d.control<LimitedTextEdit>("TxtNote");
    note->setFocus();
    QTest::keyClicks(note, "a");
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "b");
    // Return in the note adds a line break; the box shows it as a bare "\n".
    QCOMPARE(note->text(), QStringLiteral("a\nb"));
}

void TestCompany::divisionDialog() {
    Fixture f;
    QWidget* dialog = f.openDialog("cmdAddComDiv", "FrmSubCustDiv", "Company Division", 4935, 4830);
    QVERIFY(dialog);
    // The division dialog's sub-window has no minimize button.
    QVERIFY(!(subWindowOf(dialog)->windowFlags() & Qt::WindowMinimizeButtonHint));
    WindowDriver d(dialog);
    const QList<QPair<QString, QString>> boxes{{"TxtName", "Division Name "},
                                               {"TxtContact", "Contact Person"},
                                               {"TxtAddress", "Address "},
                                               {"txtCity", "City "},
                                               {"txtZip", "Zip "},
                                               {"TxtPhone", "Phone "},
                                               {"TxtFax", "Fax "},
                                               {"TxtMail", "Mail "},
                                               {"TxtWebsite", "Website "}};
    QWidget* previous = nullptr;
    for (const auto& [name, caption] : boxes) {
        QWidget* box = d.control<QWidget>(name);
        QCOMPARE(labelOf(dialog, box), caption);
        QCOMPARE(d.text(name), QString());
        if (previous)
            QCOMPARE(nextTabStop(previous), box);
        previous = box;
    }
    // After the last box Tab goes to Save, then to Cancel.
    QCOMPARE(nextTabStop(previous), d.control<QWidget>("cmdButton(0)"));
    QCOMPARE(nextTabStop(d.control<QWidget>("cmdButton(0)")), d.control<QWidget>("cmdButton(1)"));
    QCOMPARE(d.control<QToolButton>("cmdButton(0)")->toolTip(), QStringLiteral("Save"));
    // Enter moves on: no line break in the address, and from the last box to Save.
    auto* address = d.control<LimitedTextEdit>("TxtAddress");
    address->setFocus();
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(address->text(), QString());
    QVERIFY(d.control<QWidget>("txtCity")->hasFocus());
    d.control<QWidget>("TxtWebsite")->setFocus();
    QTest::keyClick(d.control<QWidget>("TxtWebsite"), Qt::Key_Return);
    QVERIFY(d.control<QWidget>("cmdButton(0)")->hasFocus());

    d.type("TxtName", "O'Neil Relations");
    d.type("TxtContact", "Ann-Marie");
    d.type("TxtPhone", "555-3");
    Fixture::click(dialog, "cmdButton(0)");
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    // Save closes the dialog.
    QVERIFY(!f.dialog("FrmSubCustDiv"));
    // Keys count over the whole table (3, 9 and 4): the new division is 10, under company 7.
    QCOMPARE(f.count("COMDIV", 7), 3);
    QCOMPARE(f.log(), QStringList{"INSERT INTO COMDIV(ID_COM_DIV,ID_COM,DIV_NAME,DIV_CONT,DIV_ADD,"
                                  "DIV_CITY,DIV_ZIP,DIV_PHONE,DIV_FAX,DIV_MAIL,DIV_WEB) VALUES("
                                  "'10','7','O''Neil Relations','Ann-Marie','', '','', '555-3','',"
                                  "'','')"});
    // Divisions by key: 4, 9, then the new 10.
    QCOMPARE(f.keys("Dat1"), (QStringList{"4", "9", "10"}));

    // Edit the chosen division; a box left untouched keeps what it had, NULL included.
    f.selectRow("Dat1", "9");
    f.click("cmdEditComDiv");
    d.setWindow(f.dialog("FrmSubCustDiv"));
    QCOMPARE(d.text("TxtName"), QStringLiteral("Plant"));
    QCOMPARE(d.text("TxtFax"), QStringLiteral("555-2"));
    QCOMPARE(d.text("TxtContact"), QString());
    d.type("TxtName", "Plant 2");
    f.messages.clear();
    Fixture::click(d.window(), "cmdButton(0)");
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    // Boxes left untouched and empty go back as NULL, as they were stored.
    QCOMPARE(f.log().last(),
             QStringLiteral("UPDATE COMDIV SET DIV_NAME='Plant 2',DIV_CONT=NULL,DIV_ADD=NULL,"
                            "DIV_CITY=NULL,DIV_ZIP=NULL,DIV_PHONE='555-1',DIV_FAX='555-2',"
                            "DIV_MAIL='plant@obs.id',DIV_WEB=NULL WHERE ID_COM_DIV='9'"));
    // Row 1 is division 9, between 4 and 10.
    QCOMPARE(f.grid("Dat1")->cell(1, 1).toString(), QStringLiteral("Plant 2"));

    // The double-click edits too; Cancel writes nothing.
    emit f.grid("Dat1")->rowDoubleClicked(0);
    QVERIFY(f.dialog("FrmSubCustDiv"));
    Fixture::click(f.dialog("FrmSubCustDiv"), "cmdButton(1)");
    QVERIFY(!f.dialog("FrmSubCustDiv"));
    // Cancel added nothing: the log holds the insert and the update only.
    QCOMPARE(f.log().size(), 2);
}

void TestCompany::brandDialog() {
    Fixture f;
    QWidget* dialog = f.openDialog("cmdAddComBrand", "FrmSubCustBra", "Company Brand", 5535, 1785);
    QVERIFY(dialog);
    WindowDriver d(dialog);
    // Segments of industry 7 ordered by key: segment 1 before 2, though 2 was inserted first.
    QCOMPARE(d.entries("cbBrandSeg"), (QStringList{"Passenger cars - 1", "Motorcycles - 2"}));
    QCOMPARE(labelOf(dialog, d.control<QWidget>("cbBrandSeg")), QStringLiteral("Brands Segment "));
    QCOMPARE(labelOf(dialog, d.control<QWidget>("txtBrandsName")), QStringLiteral("Brands Name "));
    // Cancel comes first, with the focus, then Save, then the two fields.
    auto* cancel = d.control<QWidget>("cmdButton(1)");
    QCOMPARE(dialog->focusWidget(), cancel);
    QCOMPARE(nextTabStop(cancel), d.control<QWidget>("cmdButton(0)"));
    QCOMPARE(nextTabStop(d.control<QWidget>("cmdButton(0)")), d.control<QWidget>("cbBrandSeg"));

    // The industry written is the company's as the window shows it at the Save; another
    // industry picked there offers its own segments, and the one chosen before no longer.
    QVERIFY(d.choose("cbBrandSeg", "Motorcycles - 2"));
    d.type("txtBrandsName", "Ben's");
    // Changing the company's industry refills the segment list and clears the segment chosen.
    QVERIFY(f.d.choose("cmbIndustry", "Food-Beverage - 8"));
    QCOMPARE(d.entries("cbBrandSeg"), QStringList{"Snacks - 3"});
    QCOMPARE(d.text("cbBrandSeg"), QString());
    QVERIFY(d.choose("cbBrandSeg", "Snacks - 3"));
    Fixture::click(dialog, "cmdButton(0)");
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QVERIFY(!f.dialog("FrmSubCustBra"));
    // Brand key 7 comes after the largest, 6; the industry, 8, is the one the window shows at
    // Save.
    QCOMPARE(f.log(), QStringList{"INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,"
                                  "BRA_NAME) VALUES('7','7','8','3','Ben''s')"});
    QCOMPARE(f.keys("Dat2"), (QStringList{"2", "5", "7"}));

    // A change keeps the brand's company and industry, and the dialog open on the same brand:
    // it offers the segments of the brand's industry, whatever the company window shows now.
    QVERIFY(f.d.choose("cmbIndustry", "Automotive - 7"));
    f.selectRow("Dat2", "7");
    f.click("cmdEditComBrand");
    d.setWindow(f.dialog("FrmSubCustBra"));
    QCOMPARE(d.text("txtBrandsName"), QStringLiteral("Ben's"));
    QCOMPARE(d.text("cbBrandSeg"), QStringLiteral("Snacks - 3"));
    QCOMPARE(d.entries("cbBrandSeg"), QStringList{"Snacks - 3"});
    QVERIFY(d.choose("cbBrandSeg", "Snacks - 3"));
    d.type("txtBrandsName", "Ben's Chips");
    f.messages.clear();
    Fixture::click(d.window(), "cmdButton(0)");
    // In a change Save leaves the dialog open, so two Saves log two updates.
    Fixture::click(d.window(), "cmdButton(0)");
    QCOMPARE(f.messages.texts(), (QStringList{"Data Updated", "Data Updated"}));
    QVERIFY(f.dialog("FrmSubCustBra"));
    QCOMPARE(f.log().last(), QStringLiteral("UPDATE COMBRA SET ID_BRA_SEG='3',BRA_NAME='Ben''s "
                                            "Chips' WHERE ID_COM_BRA='7'"));
    // The insert and the two updates.
    QCOMPARE(f.log().size(), 3);
    // The brand keeps industry 8 though the window now shows 7.
    QCOMPARE(f.database.query("SELECT ID_COM,ID_IND FROM COMBRA WHERE ID_COM_BRA=7").text(0, 1),
             QStringLiteral("8"));
    QCOMPARE(f.grid("Dat2")->cell(2, 2).toString(), QStringLiteral("Snacks"));
    Fixture::click(d.window(), "cmdButton(1)");
    QVERIFY(!f.dialog("FrmSubCustBra"));

    // A brand stored with a segment of another industry shows that segment all the same.
    f.run({"UPDATE COMBRA SET ID_BRA_SEG=3 WHERE ID_COM_BRA=2"});
    f.selectRow("Dat2", "2");
    f.click("cmdEditComBrand");
    d.setWindow(f.dialog("FrmSubCustBra"));
    QCOMPARE(d.text("cbBrandSeg"), QStringLiteral("Snacks - 3"));
    // The segment from industry 8 is shown, while the list offers industry 7's segments.
    QCOMPARE(d.entries("cbBrandSeg"), (QStringList{"Passenger cars - 1", "Motorcycles - 2"}));
}

void TestCompany::brandDialogWithoutIndustry() {
    Fixture f;
    f.d.press(ToolRole::Add);
    f.click("cmdAddComBrand");
    // With no industry chosen the brand dialog opens with "Error List" and an empty segment list.
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    WindowDriver d(f.dialog("FrmSubCustBra"));
    QVERIFY(d.entries("cbBrandSeg").isEmpty());
    // Without a segment chosen nothing is saved.
    d.type("txtBrandsName", "Nameless");
    Fixture::click(d.window(), "cmdButton(0)");
    // A Save without a segment shows "Error List" again and inserts nothing.
    QCOMPARE(f.messages.texts(), (QStringList{"Error List", "Error List"}));
    QCOMPARE(f.database.count("COMBRA"), 3);
}

void TestCompany::projectDialog() {
    Fixture f;
    QWidget* dialog = f.openDialog("cmdAddComPro", "frmSubCustPro", "Company Project", 4965, 4200);
    QVERIFY(dialog);
    WindowDriver d(dialog);
    QCOMPARE(d.control<QDateEdit>("dtpSDate")->date(), QDate::currentDate());
    d.type("TxtName", "Jack's launch");
    d.type("txtProjectNum", "P-2");
    d.control<QWidget>("txtPLeader")->setFocus();
    // Return in the leader box moves on to the start date.
    QTest::keyClick(d.control<QWidget>("txtPLeader"), Qt::Key_Return);
    QVERIFY(d.control<QWidget>("dtpSDate")->hasFocus());
    d.control<QDateEdit>("dtpEDate")->setDate(QDate(2026, 2, 28));
    Fixture::click(dialog, "cmdPro(0)");
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QVERIFY(!f.dialog("frmSubCustPro"));
    const QString today = shortDateText(QDate::currentDate());
    const QString end = shortDateText(QDate(2026, 2, 28));
    // Project key 9 comes after the largest, 8; the start is today's date, as the picker was on
    // opening.
    QCOMPARE(f.log(), QStringList{QString("INSERT INTO COMPRO(ID_COM_PRO,ID_COM,PRO_NAME,"
                                          "PRO_NUMBER,PRO_LEADER,PRO_START,PRO_END,PRO_NOTE) "
                                          "VALUES('9','7','Jack''s launch','P-2','', '%1','%2', "
                                          "'')")
                                      .arg(today, end)});
    QCOMPARE(f.keys("Dat3"), (QStringList{"4", "9"}));
    // Column 5 is the end date, in shortDateText form.
    QCOMPARE(f.grid("Dat3")->cell(1, 5).toString(), end);

    // Changed without a change: the same texts go back.
    f.selectRow("Dat3", "4");
    f.click("cmdEditComPro");
    d.setWindow(f.dialog("frmSubCustPro"));
    QCOMPARE(d.text("TxtName"), QStringLiteral("Launch"));
    QCOMPARE(d.control<QDateEdit>("dtpSDate")->date(), projectStart);
    QCOMPARE(d.control<QDateEdit>("dtpEDate")->date(), projectEnd);
    f.messages.clear();
    Fixture::click(d.window(), "cmdPro(0)");
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    // An edit with nothing changed still writes every column, with the same texts.
    QCOMPARE(f.log().last(), QString("UPDATE COMPRO SET PRO_NAME='Launch',PRO_NUMBER='P-1',"
                                     "PRO_LEADER='Ann',PRO_START='%1',PRO_END='%2',"
                                     "PRO_NOTE='First' WHERE ID_COM_pro='4'")
                                 .arg(shortDateText(projectStart), shortDateText(projectEnd)));
    QVERIFY(!f.dialog("frmSubCustPro"));
}

void TestCompany::listDeleteButtons() {
    Fixture f;
    f.pick("O'Brien-Smith - 7");
    f.d.press(ToolRole::Edit);
    f.selectRow("Dat1", "9");
    f.click("cmdDelComDiv");
    // No answer is queued, so the box's default, No, is taken and nothing is deleted.
    QCOMPARE(f.messages.texts(), QStringList{"Do you want to delete this data ?"});
    QCOMPARE(f.count("COMDIV", 7), 2);
    f.messages.queueAnswer(Messages::AnswerYes);
    f.click("cmdDelComDiv");
    QCOMPARE(f.count("COMDIV", 7), 1);
    QCOMPARE(f.log(), QStringList{"DELETE FROM COMDIV WHERE ID_COM_DIV= '9'"});
    QCOMPARE(f.keys("Dat1"), QStringList{"4"});

    f.messages.queueAnswer(Messages::AnswerYes);
    // No row is chosen in the brand and project lists, so their current rows, brand 2 and project
    // 4, go.
    f.click("cmdDelComBrand");
    f.messages.queueAnswer(Messages::AnswerYes);
    f.click("cmdDelComPro");
    QCOMPARE(f.log().mid(1), (QStringList{"DELETE FROM COMBRA WHERE ID_COM_BRA= '2'",
                                          "DELETE FROM COMPRO WHERE ID_COM_PRO= '4'"}));
    // With nothing left to choose: "Please Select record", and nothing is asked.
    f.messages.clear();
    // Project 4 was the only one, so nothing is left to delete or edit.
    f.click("cmdDelComPro");
    QCOMPARE(f.messages.texts(), QStringList{"Please Select record"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    f.click("cmdEditComPro");
    QVERIFY(!f.dialog("frmSubCustPro"));
    // Neither button after that wrote anything: the log still holds the three deletes.
    QCOMPARE(f.log().size(), 3);
}

void TestCompany::cancelAfterAddLeavesNoAttachedRows() {
    Fixture f;
    f.d.press(ToolRole::Add);
    QVERIFY(f.d.choose("cmbIndustry", "Automotive - 7"));
    f.click("cmdAddComDiv");
    WindowDriver(f.dialog("FrmSubCustDiv")).type("TxtName", "Early division");
    Fixture::click(f.dialog("FrmSubCustDiv"), "cmdButton(0)");
    f.click("cmdAddComBrand");
    QVERIFY(WindowDriver(f.dialog("FrmSubCustBra")).choose("cbBrandSeg", "Passenger cars - 1"));
    Fixture::click(f.dialog("FrmSubCustBra"), "cmdButton(0)");
    f.click("cmdAddComPro");
    // The project dialog saves with its empty name and today's dates.
    Fixture::click(f.dialog("frmSubCustPro"), "cmdPro(0)");
    // Filed under the key reserved for the company being added.
    QCOMPARE(f.keys("Dat1"), QStringList{"10"});
    QCOMPARE(f.keys("Dat2"), QStringList{"7"});
    QCOMPARE(f.keys("Dat3"), QStringList{"9"});
    for (const char* table : {"COMDIV", "COMBRA", "COMPRO"})
        QCOMPARE(f.count(table, 8), 1);

    f.d.press(ToolRole::Cancel);
    for (const char* table : {"COMDIV", "COMBRA", "COMPRO"})
        QCOMPARE(f.count(table, 8), 0);
    // Cancel deletes by company key and by the keys added during this Add, one table at a time.
    QCOMPARE(f.log().mid(3),
             (QStringList{"DELETE FROM COMDIV WHERE ID_COM='8' AND ID_COM_DIV IN ('10')",
                          "DELETE FROM COMBRA WHERE ID_COM='8' AND ID_COM_BRA IN ('7')",
                          "DELETE FROM COMPRO WHERE ID_COM='8' AND ID_COM_PRO IN ('9')"}));
    QCOMPARE(f.d.enabledPositions(), idle);
    QCOMPARE(f.grid("Dat1")->rowCount(), 0);
    QVERIFY(f.search()->hasFocus());

    // The next company gets a key of its own and nothing under it: a key once reserved is not
    // handed out again.
    f.d.press(ToolRole::Add);
    // Key 8 stays used up even though the company was never saved.
    QCOMPARE(f.window->companyInHand(), std::optional<qint32>(9));
    QCOMPARE(f.grid("Dat1")->rowCount(), 0);
    QCOMPARE(f.grid("Dat2")->rowCount(), 0);
    QCOMPARE(f.grid("Dat3")->rowCount(), 0);
}

void TestCompany::closedDialogBringsTheWindowBack_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");   // typed into
    QTest::addColumn<QString>("entry"); // chosen in the dialog's list, if any
    QTest::addColumn<DialogClose>("how");
    QTest::addColumn<QString>("button");
    struct Dialog {
        const char *kind, *page, *add, *name, *box, *entry, *cancel, *save;
    };
    const QList<Dialog> dialogs{{"division", "Company Division", "cmdAddComDiv", "FrmSubCustDiv",
                                 "TxtName", "", "cmdButton(1)", "cmdButton(0)"},
                                {"brand", "Company Brands ", "cmdAddComBrand", "FrmSubCustBra",
                                 "txtBrandsName", "Motorcycles - 2", "cmdButton(1)",
                                 "cmdButton(0)"},
                                {"project", "Company Project", "cmdAddComPro", "frmSubCustPro",
                                 "TxtName", "", "cmdPro(1)", "cmdPro(0)"}};
    // Three rows per dialog: Cancel, the title bar's close button and Save.
    for (const Dialog& d : dialogs) {
        const auto row = [&](const char* way, DialogClose how, const char* button) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(d.kind, way)))
                << d.page << d.add << d.name << d.box << d.entry << how << QString(button);
        };
        row("Cancel", DialogClose::Button, d.cancel);
        row("title bar", DialogClose::TitleBar, "");
        // Save works for the brand row because a segment is chosen first.
        row("Save", DialogClose::Button, d.save);
    }
}

// Meanwhile the user has turned to another window, the one made last.
void TestCompany::closedDialogBringsTheWindowBack() {
    QFETCH(QString, page);
    QFETCH(QString, add);
    QFETCH(QString, name);
    QFETCH(QString, box);
    QFETCH(QString, entry);
    QFETCH(DialogClose, how);
    QFETCH(QString, button);
    Fixture f;
    f.pick("O'Brien-Smith - 7");
    QVERIFY(f.d.press(ToolRole::Edit));
    QVERIFY(f.d.showPage("SSTab1", page));
    auto* opener = f.d.control<QToolButton>(add);
    QTest::mouseClick(opener, Qt::LeftButton);
    QWidget* dialog = f.dialog(name);
    QVERIFY(dialog);
    // Opening another window and coming back to the dialog makes the other window the one made
    // last.
    turnAwayAndBack(f.frame->openItemWindow("Focus"), dialog);
    WindowDriver d(dialog);
    if (!entry.isEmpty())
        QVERIFY(d.choose("cbBrandSeg", entry));
    d.type(box, "Ben's");
    QVERIFY(closeDialog(dialog, how, button));
    // Whatever the way of closing, the company window is active again with the dialog's button
    // focused.
    QVERIFY(isBackIn(f.window, opener));
}

QTEST_MAIN(TestCompany)
#include "tst_company.moc"
