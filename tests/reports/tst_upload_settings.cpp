// The upload settings window driven as a Supervisor would: picking a setting, adding, changing
// and deleting settings, the toolbar states and locked fields, and what reaches REMREP.
#include "reports/frmOptUpload.h"
#include "tests/reports/ReportData.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/WindowDriver.h"

#include "app/Menu.h"
#include "platform/FieldLock.h"
#include "platform/RecordToolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// The eight entry fields, in the order that fieldTexts and lockedFields report them, so every list
// compared against FieldNames depends on this order; the search combos CmbCariCom and CmbCariRep
// are not part of it.
const QStringList FieldNames{"cmbCompany",      "CmbReport",     "TxtServerName", "TxtUserName",
                             "TxtUserPassword", "TxtRemotePath", "TxtLocalPath",  "TxtFileName"};

// Each test builds its own fixture, so every case starts with the ReportWorld data plus the same
// two REMREP rows for company 1, and with a fresh window over them.
struct SettingsFixture : ReportWorld {
    // window is declared before driver because members are built in declaration order, so driver
    // receives the address of a window that already exists.
    frmOptUpload window;
    WindowDriver driver{&window};

    // These inserts run after window and driver are built, since members are initialized before
    // the constructor body. Only what the window reads later sees them, such as the report list
    // filled when a company is picked. The two rows differ in password (pw1 and pw2) and paths,
    // which lets tests tell which row was written; the C++ literal "C:\\reports\\" reaches SQL as
    // C:\reports\.
    SettingsFixture() {
        db.execute({"INSERT INTO REMREP(REPORT,ID_COM,REMOTEUSER,REMOTEPASS,REMOTEPATH,"
                    "REMOTESERVER,LOCALPATH,LOCALFILE) VALUES('monthly',1,'acme','pw1',"
                    "'up','ftp.acme.example','C:\\reports\\','month.pdf')",
                    {}});
        db.execute({"INSERT INTO REMREP(REPORT,ID_COM,REMOTEUSER,REMOTEPASS,REMOTEPATH,"
                    "REMOTESERVER,LOCALPATH,LOCALFILE) VALUES('daily',1,'acme','pw2',"
                    "'daily','ftp.acme.example','/srv/out/','day.pdf')",
                    {}});
    }

    // Positions of the enabled toolbar buttons, compared as whole lists, so an extra or missing
    // enabled button fails the comparison.
    QList<int> enabled() { return driver.enabledPositions(); }
    // Reads the shown text of each entry field, combos included, in FieldNames order; emptied
    // fields come back as empty strings.
    QStringList fieldTexts() {
        QStringList texts;
        for (const QString& name : FieldNames)
            texts << driver.text(name);
        return texts;
    }
    // Collects only the fields the platform's isFieldReadOnly reports as read-only, in FieldNames
    // order. An idle window therefore equals FieldNames, and a fully open one equals an empty
    // list.
    QStringList lockedFields() {
        QStringList locked;
        for (const QString& name : FieldNames)
            if (isFieldReadOnly(driver.control<QWidget>(name)))
                locked << name;
        return locked;
    }
    // The company is chosen first because CmbCariRep only lists reports once a company is chosen.
    // A failed QVERIFY returns from this helper only, so the calling test carries on after the
    // failure is recorded.
    void pick(const QString& company, const QString& report) {
        QVERIFY(driver.choose("CmbCariCom", company));
        QVERIFY(driver.choose("CmbCariRep", report));
    }
    // Reads REMREP directly rather than through the window, so the tests see what was actually
    // stored; company and report are bound as parameters.
    Rows setting(qint32 company, const QString& report) {
        return database.query("SELECT * FROM REMREP WHERE ID_COM=? AND REPORT=?",
                              {company, report});
    }
};

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, and QFETCH in that
// slot reads one row per run.
class TestUploadSettings : public QObject {
    Q_OBJECT
private slots:
    void opensIdle();
    void isLaidOut();
    void menuOpensItForASupervisor();
    void pickLoadsTheSetting();
    void editSavesTheShownFields();
    void editActsOnThePairShown_data();
    void editActsOnThePairShown();
    void addAfterAPickStartsFromIt();
    void saveRefusesWhatWouldNotBeOneRowPerKind_data();
    void saveRefusesWhatWouldNotBeOneRowPerKind();
    void localFileNameIsAPlainName_data();
    void localFileNameIsAPlainName();
    void editLeavesAStoredNameAsItIs();
    void deleteAsksAndEmptiesTheFields_data();
    void deleteAsksAndEmptiesTheFields();
    void changesToAVanishedSettingSayNothingChanged_data();
    void changesToAVanishedSettingSayNothingChanged();
    void pickOfAVanishedSetting();
    void cancelAfterAddKeepsTheText();
    void tooLongPasswordIsNotShown();
};

// A fresh window shows only the idle toolbar state with every field locked. Both company combos
// list the same companies with their id after " - ", and no message box appears at open.
void TestUploadSettings::opensIdle() {
    SettingsFixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Upload Report Option"));
    QCOMPARE(f.enabled(), (QList<int>{1, 7}));
    QCOMPARE(f.lockedFields(), FieldNames);
    QCOMPARE(f.driver.entries("CmbCariCom"),
             (QStringList{"Acme - 1", "Rival Corp - 2", WideText + " - 4"}));
    QCOMPARE(f.driver.entries("cmbCompany"),
             (QStringList{"Acme - 1", "Rival Corp - 2", WideText + " - 4"}));
    QCOMPARE(f.driver.entries("CmbReport"), (QStringList{"daily", "monthly"}));
    QVERIFY(f.driver.entries("CmbCariRep").isEmpty());
    QCOMPARE(f.driver.control<QLineEdit>("TxtUserPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(f.driver.control<QComboBox>("CmbCariCom")->toolTip(),
             QStringLiteral("Chose Media Type"));
    QVERIFY(f.messages.boxes().isEmpty());
}

// The ProgramLook object is created first so the screenshot and the check run under it. The
// problems found are joined with "; " so that a failure prints all of them, and an empty string
// means there are none.
void TestUploadSettings::isLaidOut() {
    LayoutCheck::ProgramLook look;
    SettingsFixture f;
    f.pick("Acme - 1", "monthly");
    LayoutCheck::saveShot(&f.window, "upload-settings");
    QCOMPARE(LayoutCheck::faults(&f.window).join("; "), QString());
}

// This goes through the real sign-in with the admin credentials and the menu item; qobject_cast
// yields null unless the opened window is a frmOptUpload.
void TestUploadSettings::menuOpensItForASupervisor() {
    ReportWorld world;
    const std::unique_ptr<Menu> frame = showActiveFrame();
    typeSignIn(*frame, TestDatabase::adminName(), TestDatabase::adminPassword());
    QVERIFY(qobject_cast<frmOptUpload*>(frame->openItemWindow("mnuUploadSetting")));
}

// Rival Corp has no REMREP rows, so choosing it leaves the report list empty. Choosing Acme lists
// its two reports.
void TestUploadSettings::pickLoadsTheSetting() {
    SettingsFixture f;
    QVERIFY(f.driver.choose("CmbCariCom", "Acme - 1"));
    QCOMPARE(f.driver.entries("CmbCariRep"), (QStringList{"daily", "monthly"}));
    QVERIFY(f.driver.choose("CmbCariCom", "Rival Corp - 2"));
    QVERIFY(f.driver.entries("CmbCariRep").isEmpty());

    f.pick("Acme - 1", "monthly");
    QCOMPARE(f.fieldTexts(), (QStringList{"Acme - 1", "monthly", "ftp.acme.example", "acme", "pw1",
                                          "up", "C:\\reports\\", "month.pdf"}));
    QCOMPARE(f.enabled(), (QList<int>{2, 3, 5, 7}));
    // Every field can be changed at once; Edit acts on the company and report they show.
    QCOMPARE(f.lockedFields(), QStringList{});
}

// Only three fields are retyped. LOCALFILE keeps day.pdf, and the monthly row keeps pw1, showing
// that Edit writes just the picked pair. The apostrophe in "it's new" checks that quoting survives
// the write. Afterwards the toolbar and locks return to the idle state.
void TestUploadSettings::editSavesTheShownFields() {
    SettingsFixture f;
    f.pick("Acme - 1", "daily");
    f.driver.type("TxtServerName", "ftp.new.example:2121");
    f.driver.type("TxtUserPassword", "it's new");
    f.driver.type("TxtLocalPath", "/srv/reports");
    QVERIFY(f.driver.press(ToolRole::Edit));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated !"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.enabled(), (QList<int>{1, 7}));
    QCOMPARE(f.lockedFields(), FieldNames);

    const Rows daily = f.setting(1, "daily");
    QCOMPARE(daily.text(0, "REMOTESERVER"), QStringLiteral("ftp.new.example:2121"));
    QCOMPARE(daily.text(0, "REMOTEPASS"), QStringLiteral("it's new"));
    QCOMPARE(daily.text(0, "LOCALPATH"), QStringLiteral("/srv/reports"));
    QCOMPARE(daily.text(0, "LOCALFILE"), QStringLiteral("day.pdf"));
    QCOMPARE(f.setting(1, "monthly").text(0, "REMOTEPASS"), QStringLiteral("pw1"));
    // Upload settings stay out of the change log.
    QCOMPARE(f.database.count("SQL_LOG"), 0);
}

// An empty company or report leaves the choice made by pick in place.
void TestUploadSettings::editActsOnThePairShown_data() {
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("updated"); // else: no such row, nothing changes
    // With daily picked and the report switched to monthly, Edit writes the shown fields into the
    // monthly row.
    QTest::newRow("the report changed to another of the company's") << ""
                                                                    << "monthly" << true;
    QTest::newRow("a company without settings") << "Rival Corp - 2"
                                                << "" << false;
}

// Edit writes the fields into the row of the company and report they show, which need not be
// the row picked; a pair without a row changes nothing and says so.
void TestUploadSettings::editActsOnThePairShown() {
    // The daily row is checked in both cases. In the first the write goes to monthly, in the
    // second to no row at all.
    QFETCH(QString, company);
    QFETCH(QString, report);
    QFETCH(bool, updated);
    SettingsFixture f;
    f.pick("Acme - 1", "daily");
    if (!company.isEmpty())
        QVERIFY(f.driver.choose("cmbCompany", company));
    if (!report.isEmpty())
        QVERIFY(f.driver.choose("CmbReport", report));
    f.driver.type("TxtUserName", "shown");
    QVERIFY(f.driver.press(ToolRole::Edit));
    QCOMPARE(f.setting(1, "daily").text(0, "REMOTEUSER"), QStringLiteral("acme"));
    if (updated) {
        QCOMPARE(f.messages.texts(), QStringList{"Data Updated !"});
        // The monthly row receives day.pdf because Edit writes every shown field, and the file
        // name still holds the value loaded from the daily pick.
        QCOMPARE(f.setting(1, report).text(0, "REMOTEUSER"), QStringLiteral("shown"));
        QCOMPARE(f.setting(1, report).text(0, "LOCALFILE"), QStringLiteral("day.pdf"));
    } else {
        QCOMPARE(f.messages.texts(),
                 QStringList{"There is no upload setting for this company and report; nothing "
                             "was changed. Use Add to make one."});
        QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
        // Edit never inserts: with no Rival row the count stays 2 and the toolbar stays as it was
        // after the pick.
        QCOMPARE(f.database.count("REMREP"), 2);
        QCOMPARE(f.enabled(), (QList<int>{2, 3, 5, 7}));
    }
}

// After Cancel the fields still hold daily's values, so the new Rival row gets pw2 and /srv/out/
// from them and only REMOTEUSER is typed. The table grows from 2 to 3 rows.
void TestUploadSettings::addAfterAPickStartsFromIt() {
    SettingsFixture f;
    f.pick("Acme - 1", "daily");
    // Cancel leaves the picked values in the fields for Add.
    QVERIFY(f.driver.press(ToolRole::Cancel));
    QVERIFY(f.driver.press(ToolRole::Add));
    QCOMPARE(f.enabled(), (QList<int>{4, 5, 7}));
    QVERIFY(f.lockedFields().isEmpty());
    QCOMPARE(f.driver.text("TxtFileName"), QStringLiteral("day.pdf"));
    QVERIFY(f.driver.choose("cmbCompany", "Rival Corp - 2"));
    f.driver.type("TxtUserName", "rival");
    QVERIFY(f.driver.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved !"});
    QCOMPARE(f.enabled(), (QList<int>{1, 7}));

    const Rows rival = f.setting(2, "daily");
    QCOMPARE(rival.size(), 1);
    QCOMPARE(rival.text(0, "REMOTEUSER"), QStringLiteral("rival"));
    QCOMPARE(rival.text(0, "REMOTEPASS"), QStringLiteral("pw2"));
    QCOMPARE(rival.text(0, "LOCALPATH"), QStringLiteral("/srv/out/"));
    QCOMPARE(f.database.count("REMREP"), 3);
    QCOMPARE(f.database.count("SQL_LOG"), 0);
}

// The three refusals are: the pair already has a row; the report text is not in the combo's list;
// the company text has no " - id" part to take a key from.
void TestUploadSettings::saveRefusesWhatWouldNotBeOneRowPerKind_data() {
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    QTest::newRow("pair that has its row")
        << "Acme - 1"
        << "daily"
        << "This company has its daily upload setting already; pick it under Search Data to "
           "change it.";
    QTest::newRow("report kind not in the list") << "Rival Corp - 2"
                                                 << "weekly"
                                                 << "Please choose the report from the list.";
    QTest::newRow("company without key") << "Rival Ltd"
                                         << "daily"
                                         << "Error List";
}

// Text is typed into the combos rather than chosen, so values outside their lists reach Save.
void TestUploadSettings::saveRefusesWhatWouldNotBeOneRowPerKind() {
    QFETCH(QString, company);
    QFETCH(QString, report);
    QFETCH(QString, message);
    SettingsFixture f;
    QVERIFY(f.driver.press(ToolRole::Add));
    f.driver.type("cmbCompany", company);
    f.driver.type("CmbReport", report);
    f.driver.type("TxtServerName", "ftp.other.example");
    QVERIFY(f.driver.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{message});
    // Nothing written; the entry stays open to be corrected.
    QCOMPARE(f.database.count("REMREP"), 2);
    // Daily's server stays ftp.acme.example, so a refused Save did not write over the existing row
    // either.
    QCOMPARE(f.setting(1, "daily").text(0, "REMOTESERVER"), QStringLiteral("ftp.acme.example"));
    QCOMPARE(f.enabled(), (QList<int>{4, 5, 7}));
    QCOMPARE(f.driver.text("TxtServerName"), QStringLiteral("ftp.other.example"));
}

// The role is stored as an int and cast back with ToolRole(role). This builds 7 rows per role: six
// refused names plus "day..v2.pdf", which is accepted because ".." inside a name is no path step.
// The expected wording comes from localFileNameRefusal rather than being written out here.
void TestUploadSettings::localFileNameIsAPlainName_data() {
    QTest::addColumn<int>("role"); // Save after Add, or Edit
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem"); // empty: the name is taken
    const QStringList refused{
        "../../etc/hostname", "reports/day.pdf", "reports\\day.pdf", "..", ".", ""};
    for (const ToolRole role : {ToolRole::Save, ToolRole::Edit}) {
        const QString action = role == ToolRole::Save ? "Save, " : "Edit, ";
        for (const QString& name : refused)
            QTest::newRow(qPrintable(action + (name.isEmpty() ? "empty" : name)))
                << int(role) << name << localFileNameRefusal(name);
        QTest::newRow(qPrintable(action + "dots inside")) << int(role) << "day..v2.pdf"
                                                          << "";
    }
}

// The Local File Name names the file that Upload sends and then deletes in the Local Path's
// folder: a name that leads elsewhere or names nothing is refused, with the entry left open and
// the focus on the name.
void TestUploadSettings::localFileNameIsAPlainName() {
    // On the Save path the test switches to Rival Corp after Add, so the pair is new and Save
    // reaches the name check instead of being refused as an existing pair.
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, problem);
    SettingsFixture f;
    f.pick("Acme - 1", "daily");
    if (ToolRole(role) == ToolRole::Save) {
        QVERIFY(f.driver.press(ToolRole::Cancel));
        QVERIFY(f.driver.press(ToolRole::Add));
        QVERIFY(f.driver.choose("cmbCompany", "Rival Corp - 2"));
    }
    f.driver.type("TxtFileName", name);
    QVERIFY(f.driver.press(ToolRole(role)));

    // A Save creates Rival's row (company 2), while an Edit writes Acme's daily row (company 1).
    const qint32 company = ToolRole(role) == ToolRole::Save ? 2 : 1;
    if (problem.isEmpty()) {
        QCOMPARE(f.messages.texts(),
                 QStringList{ToolRole(role) == ToolRole::Save ? "Data Saved !" : "Data Updated !"});
        QCOMPARE(f.setting(company, "daily").text(0, "LOCALFILE"), name);
        return;
    }
    QCOMPARE(f.messages.texts(), QStringList{problem});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    // A refusal leaves both rows as they were, keeps the toolbar as it was before the press ({4,
    // 5, 7} for an Add entry, {2, 3, 5, 7} after a pick), keeps the typed name and puts the focus
    // on it.
    QCOMPARE(f.database.count("REMREP"), 2);
    QCOMPARE(f.setting(1, "daily").text(0, "LOCALFILE"), QStringLiteral("day.pdf"));
    const QList<int> open =
        ToolRole(role) == ToolRole::Save ? QList<int>{4, 5, 7} : QList<int>{2, 3, 5, 7};
    QCOMPARE(f.enabled(), open);
    QCOMPARE(f.driver.text("TxtFileName"), name);
    QCOMPARE(QApplication::focusWidget(), f.driver.control<QWidget>("TxtFileName"));
}

// A name stored earlier that is no plain file name goes back as it stands when an Edit leaves it
// (Upload refuses it); typed anew, it must be a plain name.
void TestUploadSettings::editLeavesAStoredNameAsItIs() {
    // The UPDATE plants '../day.pdf' without going through the window. An Edit that only retypes
    // the server leaves it as stored.
    SettingsFixture f;
    f.db.execute(
        {"UPDATE REMREP SET LOCALFILE='../day.pdf' WHERE ID_COM=1 AND REPORT='daily'", {}});
    f.pick("Acme - 1", "daily");
    f.driver.type("TxtServerName", "ftp.new.example");
    QVERIFY(f.driver.press(ToolRole::Edit));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated !"});
    QCOMPARE(f.setting(1, "daily").text(0, "REMOTESERVER"), QStringLiteral("ftp.new.example"));
    QCOMPARE(f.setting(1, "daily").text(0, "LOCALFILE"), QStringLiteral("../day.pdf"));

    // Clearing the messages lets the next comparison see only the boxes from the second Edit. The
    // pick reloads the stored name before a new one is typed.
    f.messages.clear();
    f.pick("Acme - 1", "daily");
    f.driver.type("TxtFileName", "../other.pdf");
    QVERIFY(f.driver.press(ToolRole::Edit));
    QCOMPARE(f.messages.texts(), QStringList{localFileNameRefusal("../other.pdf")});
    QCOMPARE(f.setting(1, "daily").text(0, "LOCALFILE"), QStringLiteral("../day.pdf"));
}

// left is the REMREP count afterwards: Yes removes monthly, leaving 1, and No keeps 2.
void TestUploadSettings::deleteAsksAndEmptiesTheFields_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("Yes") << Messages::AnswerYes << 1;
    QTest::newRow("No") << Messages::AnswerNo << 2;
}

void TestUploadSettings::deleteAsksAndEmptiesTheFields() {
    QFETCH(int, answer);
    QFETCH(int, left);
    SettingsFixture f;
    f.pick("Acme - 1", "monthly");
    // The answer is queued before the press so the question box takes it and does not wait for
    // input.
    f.messages.queueAnswer(answer);
    QVERIFY(f.driver.press(ToolRole::Delete));
    // The first box is the question; mid(1) keeps only the boxes that follow it.
    const Messages::Box question = f.messages.boxes().first();
    QCOMPARE(question.text, QStringLiteral("Do you want to delete this data ?"));
    QCOMPARE(question.title, QStringLiteral("Delete"));
    QCOMPARE(question.defaultAnswer, Messages::AnswerNo);
    QCOMPARE(f.messages.texts().mid(1),
             answer == Messages::AnswerYes ? QStringList{"Data Deleted !"} : QStringList{});
    QCOMPARE(f.database.count("REMREP"), left);
    // The daily row survives either way, because Delete acts only on the picked pair.
    QCOMPARE(f.setting(1, "daily").size(), 1);
    // Whatever the answer the fields are emptied; the buttons stay.
    QCOMPARE(f.fieldTexts(), QStringList(FieldNames.size(), QString()));
    QCOMPARE(f.enabled(), (QList<int>{2, 3, 5, 7}));

    // Nothing writes over the row the fields showed, not even what is typed into them now.
    const Rows kept = f.setting(1, "monthly");
    f.driver.type("TxtServerName", "ftp.typed.example");
    const QList<std::pair<ToolRole, QString>> refusals{{ToolRole::Edit, "nothing was changed"},
                                                       {ToolRole::Delete, "nothing was deleted"}};
    // Messages are cleared before each press so that each refusal is compared on its own; with the
    // fields emptied, Edit and Delete both ask for a pick first.
    for (const auto& [role, nothingDone] : refusals) {
        f.messages.clear();
        QVERIFY(f.driver.press(role));
        QCOMPARE(
            f.messages.texts(),
            QStringList{"Please pick the setting under Search Data first; " + nothingDone + "."});
    }
    QCOMPARE(f.database.count("REMREP"), left);
    QCOMPARE(f.setting(1, "monthly").size(), kept.size());
    if (!kept.isEmpty())
        QCOMPARE(f.setting(1, "monthly").text(0, "REMOTESERVER"), kept.text(0, "REMOTESERVER"));
}

void TestUploadSettings::changesToAVanishedSettingSayNothingChanged_data() {
    QTest::addColumn<int>("role");
    QTest::newRow("Edit") << int(ToolRole::Edit);
    QTest::newRow("Delete") << int(ToolRole::Delete);
}

// The row is removed behind the window after the pick. The queued Yes answers Delete's question.
// For both roles the reply is titled Wrong and says nothing was changed, and the count of 1 is the
// monthly row.
void TestUploadSettings::changesToAVanishedSettingSayNothingChanged() {
    QFETCH(int, role);
    SettingsFixture f;
    f.pick("Acme - 1", "daily");
    f.db.execute({"DELETE FROM REMREP WHERE ID_COM=1 AND REPORT='daily'", {}});
    f.messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(f.driver.press(ToolRole(role)));
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY2(f.messages.last().text.contains("nothing was changed"),
             qPrintable(f.messages.last().text));
    QVERIFY(!f.messages.texts().contains("Data Updated !"));
    QVERIFY(!f.messages.texts().contains("Data Deleted !"));
    QCOMPARE(f.database.count("REMREP"), 1);
}

// The company is chosen before the DELETE, so monthly is still listed. Choosing it then finds no
// row: a Wrong box appears, the fields are empty and the toolbar is idle.
void TestUploadSettings::pickOfAVanishedSetting() {
    SettingsFixture f;
    QVERIFY(f.driver.choose("CmbCariCom", "Acme - 1"));
    f.db.execute({"DELETE FROM REMREP WHERE ID_COM=1 AND REPORT='monthly'", {}});
    QVERIFY(f.driver.choose("CmbCariRep", "monthly"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.enabled(), (QList<int>{1, 7}));
    QCOMPARE(f.fieldTexts(), QStringList(FieldNames.size(), QString()));
}

// Cancel locks the fields and restores the idle toolbar, yet the typed text stays and nothing is
// written.
void TestUploadSettings::cancelAfterAddKeepsTheText() {
    SettingsFixture f;
    QVERIFY(f.driver.press(ToolRole::Add));
    f.driver.type("TxtRemotePath", "drafts");
    QVERIFY(f.driver.press(ToolRole::Cancel));
    QCOMPARE(f.enabled(), (QList<int>{1, 7}));
    QCOMPARE(f.lockedFields(), FieldNames);
    QCOMPARE(f.driver.text("TxtRemotePath"), QStringLiteral("drafts"));
    QCOMPARE(f.database.count("REMREP"), 2);
}

// The password is "Zq" followed by 120 x's, set directly on the line edit. The single box names
// the field but not its value, which the missing "Zqxx" shows, and the stored password stays pw2.
void TestUploadSettings::tooLongPasswordIsNotShown() {
    SettingsFixture f;
    f.pick("Acme - 1", "daily");
    const QString password = QStringLiteral("Zq") + QString(120, QLatin1Char('x'));
    f.driver.control<QLineEdit>("TxtUserPassword")->setText(password);
    QVERIFY(f.driver.press(ToolRole::Edit));
    QCOMPARE(f.messages.boxes().size(), 1);
    const QString text = f.messages.last().text;
    QVERIFY2(text.contains("\"Remote Password\" is too long"), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Zqxx")));
    QCOMPARE(f.setting(1, "daily").text(0, "REMOTEPASS"), QStringLiteral("pw2"));
}

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestUploadSettings)
#include "tst_upload_settings.moc"
