// The journalist and person windows and the journalist's entry dialogs, driven as a user would:
// what they show, what reaches the database and the change log, and which journalist or person
// each action works on.
#include "app/Menu.h"
#include "common/ModVell.h"
#include "media/FrmMSPerson.h"
#include "media/JournalistEntryDialog.h"
#include "media/frmMSJournalist.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/LimitedTextEdit.h"
#include "platform/RecordToolbar.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPreview.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/support/DialogReturn.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Toolbar positions enabled while nothing is picked: 1, Add Record, and 7, Close Form.
const QList<int> idle{1, 7};
// While a new record is entered only 4, which saves it, and 5, which cancels, are enabled.
const QList<int> entering{4, 5};
// After a pick: 2 edits, 3 deletes, 5 cancels and 7 closes.
const QList<int> loaded{2, 3, 5, 7};

// A name with letters beyond ASCII and an apostrophe. It tests key-by-key typing, storage, and the
// doubled quote in the change log.
const QString awkwardName = QStringLiteral("Ñoño O'Brien-Šimić");

// The ten boxes of the journalist's personal data, their columns and limits.
struct Box {
    // Object name of the box in the window.
    QString name;
    // JOUR or PER column that the box fills.
    QString column;
    // The most characters the box takes. The person boxes carry 0, as no test here reads their
    // limit.
    int limit;
};
// The order matches the column order of the window's logged INSERT and UPDATE, which
// journalistRecordCycle relies on when it quotes the texts in this order.
const QList<Box> journalistBoxes{
    {"TxtName", "JOUR_NAME", 50},    {"TxtCode", "JOUR_CODE", 50},
    {"TxtAddress", "JOUR_ADD", 100}, {"TxtCity", "JOUR_CITY", 50},
    {"TxtZip", "JOUR_ZIP", 10},      {"TxtBirthday", "JOUR_BIRTHDAY", 20},
    {"TxtPhone", "JOUR_PHONE", 25},  {"TxtHp", "JOUR_HP", 25},
    {"TxtMail", "JOUR_MAIL", 50},    {"txtNote", "JOUR_NOTE", 100},
};
// The order matches the PER columns in the logged INSERT, so personRecordCycle can pair typed
// texts with boxes by index.
const QList<Box> personBoxes{
    {"TxtName", "PER_NAME", 0},   {"TxtTitle", "PER_TITLE", 0}, {"TxtOrganization", "PER_ORG", 0},
    {"TxtAddress", "PER_ADD", 0}, {"TxtCity", "PER_CITY", 0},   {"TxtZip", "PER_ZIP", 0},
    {"TxtPhone", "PER_PHONE", 0}, {"TxtHp", "PER_HP", 0},       {"TxtMail", "PER_MAIL", 0},
};

// The two lists of a journalist, as the user meets them.
struct ListCase {
    // table and key are the database table and its key column. grid, add, remove, refresh and
    // dialog are object names in the window, caption is the dialog title, and written is the table
    // name as the change log spells it.
    QString table, key, grid, add, remove, refresh, dialog, caption, written;
    // boxes are the dialog's entry boxes in the same order as columns; captions are the grid
    // headers, whose first is ID.
    QStringList boxes, columns, captions;
};
const ListCase histories{"JOURHIS",
                         "ID_JOUR_HIS",
                         "DGWork",
                         "CmdAddHis",
                         "CmdDeleteHis",
                         "CmdRefreshHis",
                         "FrmSubJourHis",
                         "Journalist Working History",
                         "Jourhis",
                         {"TxtOrg", "TxtTitle", "TxtStart", "TxtEnd"},
                         {"HIS_ORG", "HIS_TITLE", "HIS_START", "HIS_END"},
                         {"ID", "Organization", "Title", "Start", "End"}};
const ListCase works{"JOURSEL",
                     "ID_JOUR_SEL",
                     "DGSel",
                     "CmdAddSel",
                     "CmdDeleteSel",
                     "CmdRefreshSel",
                     "FrmSubJourSel",
                     "Journalist Selected Work",
                     "Joursel",
                     {"TxtName", "TxtMemo", "TxtDate", "TxtPath"},
                     {"SEL_NAME", "SEL_MEMO", "SEL_DATE", "SEL_PATH"},
                     {"ID", "Name", "Date"}};

// The journalist and the person window, for the cases they share.
struct WindowCase {
    // item is the menu item that opens the window, list is its search list, table, key and name
    // are the table, its key and its name column, and report is the title of the printed list.
    QString item, list, table, key, name, report;
};
const QList<WindowCase> windowCases{
    {"journalist", "CbCariJurnalist", "JOUR", "ID_JOUR", "JOUR_NAME", "Journalist List"},
    {"Person", "CbCariPerson", "PER", "ID_PER", "PER_NAME", "Person List"},
};

// Adds the index into windowCases that the shared window tests fetch.
void addWindowColumn() {
    QTest::addColumn<int>("window");
}

// One row per window, journalist first, matching the order of windowCases.
void addWindowRows() {
    addWindowColumn();
    QTest::newRow("journalist") << 0;
    QTest::newRow("person") << 1;
}

// Any table other than the histories' one yields the selected works.
const ListCase& listCase(const QString& table) {
    return table == histories.table ? histories : works;
}

// Quotes each text as a literal with single quotes doubled, the form the change log uses, so
// expected log lines can be built from the typed texts.
QStringList quoted(const QStringList& values) {
    QStringList texts;
    for (const QString& value : values)
        texts << "'" + QString(value).replace("'", "''") + "'";
    return texts;
}

// A fresh database and the frame open for an Editor.
struct Fixture {
    // A fresh database for each test, dropped with the fixture.
    TestDatabase database;
    // Captures each message box shown and answers questions from a queue. In these tests an
    // unqueued delete question is answered No.
    ScriptedMessages messages;
    // The main frame, owned by the fixture; every window and dialog opens inside it.
    std::unique_ptr<Menu> frame;
    // The window last opened through open, or null before the first.
    QWidget* window = nullptr;
    WindowDriver d;

    // The Editor menu set makes the journalist and Person items reachable for open.
    Fixture() {
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Editor);
    }

    Db& db() { return database.db(); }
    // Runs SQL outside the windows, to set up or remove rows behind their back; tests count on
    // such changes adding nothing to SQL_LOG.
    void run(const QString& sql) { db().execute({sql, {}}); }

    // Points the driver at the new window, so find, press and the other helpers act on it until
    // the next open.
    QWidget* open(const QString& item) {
        window = frame->openItemWindow(item);
        d.setWindow(window);
        return window;
    }

    template <class W> W* find(const QString& name) const { return d.control<W>(name); }
    QList<int> buttons() const { return d.enabledPositions(); }
    bool usable(const QString& name) const { return find<QWidget>(name)->isEnabled(); }
    // A failed QVERIFY here returns from press only; the test is still marked failed.
    void press(int position) { QVERIFY(d.pressAt(position)); }
    // The button must exist and be enabled, so clicking a disabled button fails the test instead
    // of doing nothing.
    void click(const QString& button) {
        auto* b = find<QToolButton>(button);
        QVERIFY2(b && b->isEnabled(), qPrintable(button));
        b->click();
    }
    bool pick(const QString& list, const QString& entry) { return d.choose(list, entry); }
    // The answer is queued before the press, so the question asked during the press receives it.
    void pressYes(int position) {
        messages.queueAnswer(Messages::AnswerYes);
        press(position);
    }
    // The last count statements written to the change log.
    QStringList log(int count) { return WindowDriver::lastLog(db(), count); }
    int logCount() { return database.count("SQL_LOG"); }

    // Looks a window up by object name among the frame's windows; it yields null once the window
    // has closed, which the QTRY_VERIFY checks rely on.
    QWidget* dialog(const QString& name) const { return frame->windows().find(name); }
    DataGrid* grid(const QString& name) const { return find<DataGrid>(name); }

    // The journalist window with journalist 5, Budi, picked.
    void openWithBudiPicked() {
        // The search list names each record as "name - key".
        seedJournalist(5, "Budi");
        open("journalist");
        QVERIFY(pick("CbCariJurnalist", "Budi - 5"));
    }
    // Binds its values, so a null QVariant stores a NULL name, as journalistWindowOpens needs for
    // key 3.
    void seedJournalist(int key, const QVariant& name) {
        db().execute({"INSERT INTO JOUR(ID_JOUR,JOUR_NAME) VALUES(?,?)", {key, name}});
    }
    // Fills only the key, the journalist and the first data column of the list's table.
    void seedRow(const ListCase& list, int key, int journalist, const QString& first) {
        db().execute({QString("INSERT INTO %1(%2,ID_JOUR,%3) VALUES(?,?,?)")
                          .arg(list.table, list.key, list.columns.first()),
                      {key, journalist, first}});
    }
    // Keys are sorted as text, so 10 comes before 3 and 9.
    QStringList gridKeys(const QString& name) const {
        QStringList keys;
        for (int row = 0; row < grid(name)->rowCount(); ++row)
            keys << grid(name)->cell(row, 0).toString();
        keys.sort();
        return keys;
    }
    QStringList gridCaptions(const QString& name) const {
        QStringList captions;
        QAbstractItemModel* model = grid(name)->model();
        for (int column = 0; column < model->columnCount(); ++column)
            captions << model->headerData(column, Qt::Horizontal).toString();
        return captions;
    }
    // Shows the grid's page and double-clicks the row.
    void doubleClickRow(const QString& name, int row) {
        DataGrid* g = grid(name);
        auto* tabs = find<QTabWidget>("SSTab");
        // Selects the tab that holds the grid, since a grid on a hidden page is not visible and
        // cannot be clicked.
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(g))
                tabs->setCurrentIndex(page);
        QVERIFY(g->isVisible() && row < g->rowCount());
        const QRect cell = g->visualRect(g->model()->index(row, 0));
        // A click at the centre of the row's first cell, then a double-click at the same point.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// A driver for a dialog or a window other than the one the fixture drives.
WindowDriver driverOf(QWidget* window) {
    return WindowDriver(window);
}

// Types text that may hold letters beyond ASCII, key by key, into a cleared box.
void typeText(QWidget* box, const QString& text) {
    // Typing an empty text clears the box before the keys are sent.
    WindowDriver::type(box, QString());
    // Keys for a combo box go to its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(box))
        box = combo->lineEdit();
    for (const QChar c : text) {
        // ASCII characters go as key clicks; any other character goes as an unknown key that
        // carries the character as its text.
        if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Registered for the closing-way column of closedDialogBringsTheWindowBack_data.
Q_DECLARE_METATYPE(DialogClose)

class TestJournalists : public QObject {
    Q_OBJECT
private slots:
    void journalistWindowOpens();
    void journalistRecordCycle_data();
    void journalistRecordCycle();
    void editActsOnThePickedJournalistOnly();
    void changesOfAPickedRecordAreDroppedByCancelOrAnotherPick();
    void updateOrDeleteOfARecordGoneMeanwhile_data();
    void updateOrDeleteOfARecordGoneMeanwhile();
    void pickOfARecordGoneMeanwhileChangesNothing_data();
    void pickOfARecordGoneMeanwhileChangesNothing();
    void deleteTakesTheListsAlong();
    void dependentDeleteIsAllOrNothing();

    void listRowCycle_data();
    void listRowCycle();
    void listKeysFollowTheHighest_data();
    void listKeysFollowTheHighest();
    void listsBelongToThePickedJournalistOnly();
    void dialogOfADeletedJournalistSavesNothing();
    void dialogKeepsItsJournalistAndModeWhileOpen();
    void dialogEditOfARowGoneMeanwhile();
    void closedDialogBringsTheWindowBack_data();
    void closedDialogBringsTheWindowBack();
    void dialogLayoutAndKeys_data();
    void dialogLayoutAndKeys();

    void journalistBoxesAreLimited_data();
    void journalistBoxesAreLimited();
    void storedTextLongerThanItsBoxStaysWhole();
    void personTextTooLongForItsColumn();
    void awkwardNames_data();
    void awkwardNames();

    void personWindowOpens();
    void personRecordCycle();
    void personWindowReturnsToItsPlace();
    void personWindowKeepsItsSizeWithALongName_data();
    void personWindowKeepsItsSizeWithALongName();

    void printOpensTheList_data();
    void printOpensTheList();
    void trackerOpensJournalistAndPerson();
};

void TestJournalists::journalistWindowOpens() {
    Fixture f;
    // Seeded in reverse key order with one null name, so the check below shows that the list sorts
    // by name and shows a null name as empty: " - 3" comes first.
    f.seedJournalist(3, QVariant());
    f.seedJournalist(2, "Zeta");
    f.seedJournalist(1, "Alpha");
    f.open("journalist");
    QVERIFY(f.window);
    QCOMPARE(f.window->objectName(), QStringLiteral("frmMSJournalist"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Master Journalist"));
    QCOMPARE(f.window->size(), twipsToSize(8055, 7050));
    QVERIFY(hasFixedSize(f.window));
    // Only Add and Close are enabled, out of seven buttons, and the fifth carries no tooltip.
    QCOMPARE(f.buttons(), idle);
    QCOMPARE(f.d.toolbar()->buttonCount(), 7);
    QCOMPARE(f.d.toolbar()->button(1)->toolTip(), QStringLiteral("Add Record"));
    QCOMPARE(f.d.toolbar()->button(5)->toolTip(), QString());
    QCOMPARE(f.d.toolbar()->button(7)->toolTip(), QStringLiteral("Close Form"));
    // The tabs stay disabled until Add or a pick, while searching stays possible.
    QVERIFY(!f.usable("SSTab"));
    QVERIFY(f.usable("FrCari"));
    QCOMPARE(f.find<QGroupBox>("FrCari")->title(), QStringLiteral("Search Data"));
    QCOMPARE(f.find<QToolButton>("CmdPrint")->toolTip(), QStringLiteral("Print Journalist List"));
    QCOMPARE(f.d.entries("CbCariJurnalist"), QStringList({" - 3", "Alpha - 1", "Zeta - 2"}));

    auto* tabs = f.find<QTabWidget>("SSTab");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Personal Data"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Working Histories"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Selected Work"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(f.gridCaptions("DGWork"), histories.captions);
    QCOMPARE(f.gridCaptions("DGSel"), works.captions);
    // Column widths are given in twips and converted to pixels.
    QCOMPARE(f.grid("DGWork")->columnWidth(1), twipsToPixels(1995.024));
    QCOMPARE(f.grid("DGSel")->columnWidth(1), twipsToPixels(3000.189));
    QCOMPARE(f.grid("DGWork")->rowCount(), 0);

    // The label texts, trailing blanks included, are compared exactly. Each label is found through
    // its buddy, the box it belongs to.
    const QStringList labels{"Name  ",    "Code Name  ", "Address  ", "City ",  "Zip Code ",
                             "Birthday ", "Phone  ",     "HP ",       "Mail  ", "Note  "};
    for (int i = 0; i < journalistBoxes.size(); ++i) {
        QWidget* box = f.find<QWidget>(journalistBoxes[i].name);
        const QList<QLabel*> all = f.window->findChildren<QLabel*>();
        const auto label =
            std::find_if(all.begin(), all.end(), [box](QLabel* l) { return l->buddy() == box; });
        QVERIFY2(label != all.end(), qPrintable(journalistBoxes[i].name));
        QCOMPARE((*label)->text(), labels[i]);
    }
    // The address box is a LimitedTextEdit rather than a line edit.
    QVERIFY(qobject_cast<LimitedTextEdit*>(f.find<QWidget>("TxtAddress")));
}

void TestJournalists::journalistRecordCycle_data() {
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("key");
    // The new key is the highest present plus one: 1 on an empty table, and 8 for keys 1, 2 and 7,
    // where the gap at 3 is not reused.
    QTest::newRow("empty table") << QList<int>{} << 1;
    QTest::newRow("keys 1, 2 and 7") << QList<int>{1, 2, 7} << 8;
}

void TestJournalists::journalistRecordCycle() {
    QFETCH(QList<int>, present);
    QFETCH(int, key);
    Fixture f;
    for (int k : present)
        f.seedJournalist(k, QString("J%1").arg(k));
    f.open("journalist");

    // Add enables the tabs, disables the search frame and puts focus on the name box.
    f.press(1);
    QCOMPARE(f.buttons(), entering);
    QVERIFY(f.usable("SSTab"));
    QVERIFY(!f.usable("FrCari"));
    QCOMPARE(QApplication::focusWidget(), f.find<QWidget>("TxtName"));
    const QStringList texts{"Budi",       "BDS",     "Jl. Merdeka 1", "Jakarta", "10110",
                            "1 Jan 1970", "021-555", "0812",          "b@x.id",  "senior"};
    // Types the texts into the boxes in journalistBoxes order.
    for (int i = 0; i < texts.size(); ++i)
        f.d.type(journalistBoxes[i].name, texts[i]);
    // Save shows a single message and leaves the window idle, with the texts still in the boxes.
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QCOMPARE(f.buttons(), idle);
    QVERIFY(!f.usable("SSTab"));
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Budi")); // the boxes keep their texts
    // Each column holds exactly the text typed into its box.
    const Rows row = f.database.query("SELECT * FROM JOUR WHERE ID_JOUR=?", {key});
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(row.text(0, journalistBoxes[i].column), texts[i]);
    // The log writes the table and its columns in lower case, except ID_JOUR, then the new key and
    // the ten texts, each quoted.
    QCOMPARE(f.log(1).first(),
             QString("INSERT INTO Jour(ID_JOUR,jour_name,jour_code,jour_add,jour_city,jour_zip,"
                     "jour_birthday,jour_phone,jour_hp,jour_mail,jour_note) VALUES(%1)")
                 .arg((quoted({QString::number(key)}) + quoted(texts)).join(",")));
    QVERIFY(f.d.entries("CbCariJurnalist").contains(QString("Budi - %1").arg(key)));

    // Picking the new entry loads it and enables both the tabs and the search frame.
    QVERIFY(f.pick("CbCariJurnalist", QString("Budi - %1").arg(key)));
    QCOMPARE(f.buttons(), loaded);
    QVERIFY(f.usable("SSTab") && f.usable("FrCari"));
    f.d.type("TxtName", "Budi Santoso");
    // The cleared zip box stores an empty text, not NULL, as the row check shows.
    f.d.type("TxtZip", "");
    f.messages.clear();
    f.press(2);
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QCOMPARE(f.buttons(), idle);
    QVERIFY(!f.usable("SSTab"));
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Budi Santoso"));
    QCOMPARE(f.database.query("SELECT JOUR_NAME, JOUR_ZIP FROM JOUR WHERE ID_JOUR=?", {key}).row(0),
             (QVariantList{"Budi Santoso", ""}));
    // The update writes all ten columns, not only the two changed ones, and names the key as
    // id_jour.
    QCOMPARE(f.log(1).first(),
             QString("UPDATE Jour SET jour_name='Budi Santoso',jour_code='BDS',"
                     "jour_add='Jl. Merdeka 1',jour_city='Jakarta',jour_zip='',"
                     "jour_birthday='1 Jan 1970',jour_phone='021-555',jour_hp='0812',"
                     "jour_mail='b@x.id',jour_note='senior' WHERE id_jour='%1'")
                 .arg(key));

    // An empty entry stores ten empty texts.
    f.press(1);
    // Saved with every box left empty, the next record takes key + 1.
    f.press(4);
    const Rows empty = f.database.query("SELECT * FROM JOUR WHERE ID_JOUR=?", {key + 1});
    for (const Box& box : journalistBoxes)
        QCOMPARE(empty.value(0, box.column), QVariant(QString()));
}

void TestJournalists::editActsOnThePickedJournalistOnly() {
    Fixture f;
    f.seedJournalist(1, "Alpha");
    f.seedJournalist(2, "Beta");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Alpha - 1"));
    // Typed text in the list that names no journalist changes nothing here.
    f.d.type("CbCariJurnalist", "Gamma - 9");
    f.d.type("TxtName", "Alpha Two");
    f.press(2);
    QCOMPARE(f.database.query("SELECT JOUR_NAME FROM JOUR ORDER BY ID_JOUR").text(0, 0),
             QStringLiteral("Alpha Two"));
    QCOMPARE(f.database.query("SELECT JOUR_NAME FROM JOUR ORDER BY ID_JOUR").text(1, 0),
             QStringLiteral("Beta"));
    // After Edit nothing is picked: Edit and Delete wait for the next pick.
    QCOMPARE(f.buttons(), idle);
    // The window then holds no current journalist.
    QCOMPARE(qobject_cast<frmMSJournalist*>(f.window)->currentJournalist(), std::nullopt);
}

void TestJournalists::changesOfAPickedRecordAreDroppedByCancelOrAnotherPick() {
    Fixture f;
    f.seedJournalist(1, "Alpha");
    f.seedJournalist(2, "Beta");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Alpha - 1"));
    f.d.type("TxtName", "changed");
    // Picking another record drops the text typed for the first and loads the new one.
    QVERIFY(f.pick("CbCariJurnalist", "Beta - 2"));
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Beta"));
    f.d.type("TxtName", "changed");
    // Cancel empties the boxes and the search text and writes nothing, so no name 'changed' is
    // stored and the log stays empty.
    f.press(5);
    QCOMPARE(f.buttons(), idle);
    QCOMPARE(f.d.text("TxtName"), QString());
    QCOMPARE(f.d.text("CbCariJurnalist"), QString());
    QCOMPARE(f.database.query("SELECT COUNT(*) FROM JOUR WHERE JOUR_NAME='changed'").value(0, 0),
             QVariant(0));
    QCOMPARE(f.logCount(), 0);
}

void TestJournalists::updateOrDeleteOfARecordGoneMeanwhile_data() {
    addWindowColumn();
    QTest::addColumn<int>("button");
    // Button 2 is Edit and 3 is Delete, tried in each window.
    QTest::newRow("journalist edit") << 0 << 2;
    QTest::newRow("journalist delete") << 0 << 3;
    QTest::newRow("person edit") << 1 << 2;
    QTest::newRow("person delete") << 1 << 3;
}

void TestJournalists::updateOrDeleteOfARecordGoneMeanwhile() {
    QFETCH(int, window);
    QFETCH(int, button);
    const auto& [item, list, table, key, name, report] = windowCases[window];
    Fixture f;
    f.run(QString("INSERT INTO %1(%2,%3) VALUES(4,'Gone')").arg(table, key, name));
    f.open(item);
    QVERIFY(f.pick(list, "Gone - 4"));
    // The record is deleted behind the window after it was picked.
    f.run(QString("DELETE FROM %1").arg(table));
    // Yes answers a delete question if one is asked.
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(button);
    // Either action reports the record as not found, keeps the loaded buttons and logs nothing.
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("not found"));
    QCOMPARE(f.buttons(), loaded);
    QCOMPARE(f.logCount(), 0);
}

void TestJournalists::pickOfARecordGoneMeanwhileChangesNothing_data() {
    addWindowRows();
}

void TestJournalists::pickOfARecordGoneMeanwhileChangesNothing() {
    QFETCH(int, window);
    const auto& [item, list, table, key, name, report] = windowCases[window];
    Fixture f;
    f.run(QString("INSERT INTO %1(%2,%3) VALUES(1,'Alpha')").arg(table, key, name));
    f.run(QString("INSERT INTO %1(%2,%3) VALUES(2,'Beta')").arg(table, key, name));
    f.open(item);
    QVERIFY(f.pick(list, "Alpha - 1"));
    // Record 2 is deleted behind the window while record 1 is shown.
    f.run(QString("DELETE FROM %1 WHERE %2=2").arg(table, key));
    QVERIFY(f.pick(list, "Beta - 2"));
    // The failed pick shows an error and leaves record 1 loaded with its name in the box.
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.buttons(), loaded);
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Alpha"));
    // Edit still writes the record shown.
    f.d.type("TxtName", "Alpha Two");
    f.press(2);
    QCOMPARE(f.database.query(QString("SELECT %1 FROM %2").arg(name, table)).text(0, 0),
             QStringLiteral("Alpha Two"));
}

void TestJournalists::deleteTakesTheListsAlong() {
    Fixture f;
    // Journalist 5 has two histories, a selected work and one row each in MEDJOUR and JOURMEN;
    // journalist 6 has rows of its own.
    f.seedJournalist(5, "Gone");
    f.seedJournalist(6, "Stays");
    f.seedRow(histories, 1, 5, "Daily");
    f.seedRow(histories, 2, 5, "Weekly");
    f.seedRow(histories, 3, 6, "Other");
    f.seedRow(works, 1, 5, "Scoop");
    f.seedRow(works, 2, 6, "Other");
    f.run("INSERT INTO MEDJOUR(ID_MEDIA_JOUR,ID_JOUR,ID_MEDIA_SEC,ID_MEDIA) VALUES(1,5,1,1)");
    f.run("INSERT INTO JOURMEN(ID_JOUR_MEN,ID_ART,ID_JOUR) VALUES(1,1,5)");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Gone - 5"));
    QCOMPARE(f.gridKeys("DGWork"), QStringList({"1", "2"}));

    f.press(3); // answered No
    QCOMPARE(f.messages.last().text, QStringLiteral("Do you want to delete this data ?"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Delete"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    QCOMPARE(f.messages.last().defaultAnswer, Messages::AnswerNo);
    QCOMPARE(f.buttons(), loaded);
    // The unanswered question gives No, so both journalists remain.
    QCOMPARE(f.database.count("JOUR"), 2);

    // Yes deletes, clears the boxes and the grid, and drops the entry from the search list.
    f.pressYes(3);
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Deleted !"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.buttons(), idle);
    QCOMPARE(f.d.text("TxtName"), QString());
    QCOMPARE(f.d.entries("CbCariJurnalist"), QStringList{"Stays - 6"});
    QCOMPARE(f.grid("DGWork")->rowCount(), 0);
    QCOMPARE(f.database.query("SELECT ID_JOUR FROM JOUR").text(0, 0), QStringLiteral("6"));
    // Only journalist 6's history, key 3, remains.
    QCOMPARE(f.database.query("SELECT ID_JOUR_HIS FROM JOURHIS").text(0, 0), QStringLiteral("3"));
    QCOMPARE(f.database.count("JOURHIS"), 1);
    QCOMPARE(f.database.count("JOURSEL"), 1);
    // The MEDJOUR and JOURMEN rows of journalist 5 remain: the delete does not touch those tables.
    QCOMPARE(f.database.count("MEDJOUR"), 1);
    QCOMPARE(f.database.count("JOURMEN"), 1);
    // The histories, the selected works, then the journalist.
    QCOMPARE(f.log(3), QStringList({"DELETE FROM Jourhis WHERE id_jour='5'",
                                    "DELETE FROM Joursel WHERE id_jour='5'",
                                    "DELETE FROM Jour WHERE id_jour='5'"}));
}

void TestJournalists::dependentDeleteIsAllOrNothing() {
    Fixture f;
    f.seedJournalist(5, "Kept");
    f.seedRow(histories, 1, 5, "Daily");
    f.seedRow(works, 1, 5, "Scoop");
    // The trigger makes every delete on JOURSEL fail.
    f.run("CREATE EXCEPTION E_KEEP_WORKS 'selected works are locked'");
    f.run("CREATE TRIGGER T_KEEP_WORKS FOR JOURSEL BEFORE DELETE AS BEGIN "
          "EXCEPTION E_KEEP_WORKS; END");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Kept - 5"));
    // The histories are deleted before the selected works, yet all three tables keep their rows
    // afterwards, so the three deletes succeed or fail together and nothing is logged.
    f.pressYes(3);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.database.count("JOUR"), 1);
    QCOMPARE(f.database.count("JOURHIS"), 1);
    QCOMPARE(f.database.count("JOURSEL"), 1);
    QCOMPARE(f.logCount(), 0);
    QCOMPARE(f.buttons(), loaded);
}

void TestJournalists::listRowCycle_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("working history") << histories.table;
    QTest::newRow("selected work") << works.table;
}

void TestJournalists::listRowCycle() {
    QFETCH(QString, table);
    const ListCase& list = listCase(table);
    Fixture f;
    f.seedJournalist(5, "Budi");
    f.seedJournalist(6, "Other");
    // A row of journalist 6 that the grid of journalist 5 must not show.
    f.seedRow(list, 1, 6, "not this one");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Budi - 5"));
    QCOMPARE(f.grid(list.grid)->rowCount(), 0);

    f.click(list.add);
    auto* dialog = qobject_cast<JournalistEntryDialog*>(f.dialog(list.dialog));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), list.caption);
    const WindowDriver dd = driverOf(dialog);
    // The dialog shows the journalist's key in a read-only box.
    QCOMPARE(dd.text("TxtJourId"), QStringLiteral("5"));
    QVERIFY(dd.control<QLineEdit>("TxtJourId")->isReadOnly());
    // The apostrophe in the first text checks the doubled quote in the log.
    const QStringList texts{"Kompas'", "Redaktur", "2001", "2010-05"};
    for (int i = 0; i < texts.size(); ++i)
        dd.type(list.boxes[i], texts[i]);
    dd.control<QToolButton>("CmdSave")->click();
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Saved"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QTRY_VERIFY(!f.dialog(list.dialog));
    // The new row takes key 2, the highest key in the table plus one, even though key 1 belongs to
    // another journalist.
    QCOMPARE(f.gridKeys(list.grid), QStringList{"2"});
    const Rows row =
        f.database.query(QString("SELECT * FROM %1 WHERE %2=2").arg(list.table, list.key));
    QCOMPARE(row.text(0, "ID_JOUR"), QStringLiteral("5"));
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(row.text(0, list.columns[i]), texts[i]);
    // The log names the table as written, then the row key, ID_JOUR and the four columns, all
    // values quoted.
    QCOMPARE(f.log(1).first(), QString("INSERT INTO %1(%2,ID_JOUR,%3) VALUES(%4)")
                                   .arg(list.written, list.key, list.columns.join(","),
                                        (quoted({"2", "5"}) + quoted(texts)).join(",")));

    // A double-click opens the row; Save changes that row only.
    f.doubleClickRow(list.grid, 0);
    dialog = qobject_cast<JournalistEntryDialog*>(f.dialog(list.dialog));
    QVERIFY(dialog);
    // A double-click opens the dialog in Edit mode with the row's texts.
    QCOMPARE(dialog->handOver().mode, EntryMode::Edit);
    const WindowDriver edit = driverOf(dialog);
    QCOMPARE(edit.text(list.boxes[0]), texts[0]);
    QCOMPARE(edit.text(list.boxes[3]), texts[3]);
    QCOMPARE(edit.text("TxtJourId"), QStringLiteral("5"));
    edit.type(list.boxes[1], "Editor");
    edit.control<QToolButton>("CmdSave")->click();
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Updated"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QTRY_VERIFY(!f.dialog(list.dialog));
    QCOMPARE(
        f.database
            .query(
                QString("SELECT %1 FROM %2 WHERE %3=2").arg(list.columns[1], list.table, list.key))
            .text(0, 0),
        QStringLiteral("Editor"));
    // The other journalist's row keeps its text.
    QCOMPARE(
        f.database
            .query(
                QString("SELECT %1 FROM %2 WHERE %3=1").arg(list.columns[0], list.table, list.key))
            .text(0, 0),
        QStringLiteral("not this one"));
    QStringList updated = texts;
    updated[1] = "Editor";
    // The logged update also sets ID_JOUR, ahead of all four columns, not only the changed one.
    QStringList assignments{"ID_JOUR='5'"};
    for (int i = 0; i < updated.size(); ++i)
        assignments << list.columns[i] + "=" + quoted({updated[i]}).first();
    QCOMPARE(f.log(1).first(), QString("UPDATE %1 SET %2 WHERE %3='2'")
                                   .arg(list.written, assignments.join(","), list.key));

    // Delete asks first; Yes removes the current row and shows the list again.
    const int logged = f.logCount();
    // With nothing queued the question gets No, and the row remains.
    f.click(list.remove);
    QCOMPARE(f.messages.last().text, QStringLiteral("Do you want to delete this data ?"));
    QCOMPARE(f.gridKeys(list.grid), QStringList{"2"});
    QCOMPARE(f.logCount(), logged);
    f.messages.queueAnswer(Messages::AnswerYes);
    f.click(list.remove);
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Deleted !"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.grid(list.grid)->rowCount(), 0);
    // Only the other journalist's row remains in the table.
    QCOMPARE(f.database.count(list.table), 1);
    QCOMPARE(f.log(1).first(), QString("DELETE FROM %1 WHERE %2='2'").arg(list.written, list.key));

    // An empty list: Delete asks nothing and says so.
    f.messages.clear();
    // An empty grid gives a message and asks nothing.
    f.click(list.remove);
    QCOMPARE(f.messages.texts(), QStringList{"No row is chosen in the list."});

    // A row deleted at another desk: the delete says so.
    f.seedRow(list, 7, 5, "elsewhere");
    f.click(list.refresh);
    QCOMPARE(f.gridKeys(list.grid), QStringList{"7"});
    f.run(QString("DELETE FROM %1 WHERE %2=7").arg(list.table, list.key));
    f.messages.queueAnswer(Messages::AnswerYes);
    f.click(list.remove);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("not found"));
}

void TestJournalists::listKeysFollowTheHighest_data() {
    listRowCycle_data();
}

void TestJournalists::listKeysFollowTheHighest() {
    QFETCH(QString, table);
    const ListCase& list = listCase(table);
    Fixture f;
    f.seedJournalist(5, "Budi");
    // Rows 9 and 3 exist, so the new key is 10, the highest plus one, not the row count plus one.
    f.seedRow(list, 9, 5, "nine");
    f.seedRow(list, 3, 5, "three");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Budi - 5"));
    f.click(list.add);
    // All boxes empty: a row of empty texts for the journalist.
    driverOf(f.dialog(list.dialog)).control<QToolButton>("CmdSave")->click();
    // Saving with empty boxes adds row 10 for journalist 5.
    QCOMPARE(f.gridKeys(list.grid), QStringList({"10", "3", "9"}));
    const Rows row =
        f.database.query(QString("SELECT * FROM %1 WHERE %2=10").arg(list.table, list.key));
    QCOMPARE(row.text(0, "ID_JOUR"), QStringLiteral("5"));
    // Empty boxes store empty texts, not NULL.
    for (const QString& column : list.columns)
        QCOMPARE(row.value(0, column).isNull(), false);
}

void TestJournalists::listsBelongToThePickedJournalistOnly() {
    Fixture f;
    f.seedJournalist(5, "Budi");
    f.seedRow(histories, 1, 5, "Daily");
    f.open("journalist");
    auto* addHistory = f.find<QToolButton>("CmdAddHis");
    auto* addWork = f.find<QToolButton>("CmdAddSel");
    // Before any pick.
    QVERIFY(!addHistory->isEnabled() && !addWork->isEnabled());

    QVERIFY(f.pick("CbCariJurnalist", "Budi - 5"));
    QVERIFY(addHistory->isEnabled() && addWork->isEnabled());
    QCOMPARE(f.gridKeys("DGWork"), QStringList{"1"});

    // While adding a journalist, the lists are empty and take no rows.
    f.press(5);
    f.press(1);
    QVERIFY(f.usable("SSTab"));
    QVERIFY(!addHistory->isEnabled() && !addWork->isEnabled());
    QVERIFY(!f.find<QToolButton>("CmdDeleteHis")->isEnabled());
    QCOMPARE(f.grid("DGWork")->rowCount(), 0);
    QCOMPARE(f.gridCaptions("DGWork"), histories.captions);
    f.press(5);

    // After a delete.
    QVERIFY(f.pick("CbCariJurnalist", "Budi - 5"));
    // After a delete and a new Add, no history can be added and no dialog opens.
    f.pressYes(3);
    QCOMPARE(f.grid("DGWork")->rowCount(), 0);
    f.press(1);
    QVERIFY(!addHistory->isEnabled());
    QVERIFY(!f.dialog("FrmSubJourHis"));
}

void TestJournalists::dialogOfADeletedJournalistSavesNothing() {
    Fixture f;
    f.openWithBudiPicked();
    f.click("CmdAddHis");
    // The dialog is opened for journalist 5, which is then deleted from the window while the
    // dialog is still open.
    QWidget* dialog = f.dialog("FrmSubJourHis");
    driverOf(dialog).type("TxtOrg", "Kompas");
    f.pressYes(3);
    f.messages.clear();
    // Save finds the journalist gone, saves nothing and keeps the typed text in the dialog.
    driverOf(dialog).control<QToolButton>("CmdSave")->click();
    QCOMPARE(f.messages.texts(),
             QStringList{"The record this entry belongs to was not found (another desk may have "
                         "deleted it meanwhile); nothing was saved."});
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.database.count("JOURHIS"), 0);
    QCOMPARE(driverOf(dialog).text("TxtOrg"), QStringLiteral("Kompas"));
}

void TestJournalists::dialogKeepsItsJournalistAndModeWhileOpen() {
    Fixture f;
    f.seedJournalist(5, "Budi");
    f.seedJournalist(6, "Sari");
    // Journalist 6 owns history row 1.
    f.seedRow(histories, 1, 6, "Sari's");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Budi - 5"));
    f.click("CmdAddHis");
    QWidget* dialog = f.dialog("FrmSubJourHis");
    driverOf(dialog).type("TxtOrg", "Tempo");

    // Another pick, and a double-click that would open a row: the open dialog stays as it was.
    QVERIFY(f.pick("CbCariJurnalist", "Sari - 6"));
    // The double-click would open journalist 6's row, but the open Add dialog stays as it was.
    f.doubleClickRow("DGWork", 0);
    QCOMPARE(f.dialog("FrmSubJourHis"), dialog);
    QCOMPARE(qobject_cast<JournalistEntryDialog*>(dialog)->handOver().mode, EntryMode::Add);
    QCOMPARE(driverOf(dialog).text("TxtJourId"), QStringLiteral("5"));
    QCOMPARE(driverOf(dialog).text("TxtOrg"), QStringLiteral("Tempo"));

    // The row goes to the journalist the dialog was opened for; the window keeps showing the
    // lists of the journalist it shows.
    driverOf(dialog).control<QToolButton>("CmdSave")->click();
    // The new row belongs to journalist 5, while the grid still shows only journalist 6's row.
    QCOMPARE(f.database.query("SELECT ID_JOUR FROM JOURHIS WHERE HIS_ORG='Tempo'").text(0, 0),
             QStringLiteral("5"));
    QCOMPARE(f.gridKeys("DGWork"), QStringList{"1"});
}

void TestJournalists::dialogEditOfARowGoneMeanwhile() {
    Fixture f;
    f.seedJournalist(5, "Budi");
    f.seedRow(works, 4, 5, "Scoop");
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", "Budi - 5"));
    f.doubleClickRow("DGSel", 0);
    QWidget* dialog = f.dialog("FrmSubJourSel");
    QCOMPARE(driverOf(dialog).text("TxtName"), QStringLiteral("Scoop"));
    // The row is removed behind the open edit dialog.
    f.run("DELETE FROM JOURSEL");
    driverOf(dialog).type("TxtName", "Scoop 2");
    driverOf(dialog).control<QToolButton>("CmdSave")->click();
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("not found"));
    // The dialog stays open after the error and nothing is logged; Cancel then closes it.
    QCOMPARE(f.dialog("FrmSubJourSel"), dialog);
    QCOMPARE(f.logCount(), 0);
    driverOf(dialog).control<QToolButton>("CmdCancel")->click();
    QTRY_VERIFY(!f.dialog("FrmSubJourSel"));

    // Opened for a row that is gone: the error box, and empty boxes.
    f.seedRow(works, 8, 5, "Later");
    f.click("CmdRefreshSel");
    f.run("DELETE FROM JOURSEL");
    f.messages.clear();
    f.doubleClickRow("DGSel", 0);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    // The dialog still opens, with empty boxes.
    QCOMPARE(driverOf(f.dialog("FrmSubJourSel")).text("TxtName"), QString());
}

void TestJournalists::closedDialogBringsTheWindowBack_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("page");
    QTest::addColumn<DialogClose>("how");
    QTest::addColumn<QString>("button");
    for (const auto& [table, page] : {std::pair{histories.table, "Working Histories"},
                                      std::pair{works.table, "Selected Work"}}) {
        const auto row = [&](const char* way, DialogClose how, const char* button) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(page, way)))
                << table << QString(page) << how << QString(button);
        };
        row("Cancel", DialogClose::Button, "CmdCancel");
        row("title bar", DialogClose::TitleBar, "");
        row("Save", DialogClose::Button, "CmdSave");
    }
}

// Meanwhile the user has turned to another window, the one made last.
void TestJournalists::closedDialogBringsTheWindowBack() {
    QFETCH(QString, table);
    QFETCH(QString, page);
    QFETCH(DialogClose, how);
    QFETCH(QString, button);
    const ListCase& list = listCase(table);
    Fixture f;
    f.openWithBudiPicked();
    // The page is shown so the Add button is visible to the mouse click.
    QVERIFY(f.d.showPage("SSTab", page));
    auto* add = f.find<QToolButton>(list.add);
    QTest::mouseClick(add, Qt::LeftButton);
    QWidget* dialog = f.dialog(list.dialog);
    QVERIFY(dialog);
    // Opening the Person window makes another window active, then the dialog is turned back to.
    turnAwayAndBack(f.frame->openItemWindow("Person"), dialog);
    driverOf(dialog).type(list.boxes[0], "Kompas");
    // However the dialog closes, focus must return to the journalist window, at the Add button.
    QVERIFY(closeDialog(dialog, how, button));
    QVERIFY(isBackIn(f.window, add));
}

void TestJournalists::dialogLayoutAndKeys_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::newRow("working history")
        << histories.table << twipsToSize(5235, 3885)
        << QStringList{"Organitation ", "Title ", "Start ", "End ", "Journalist ID "}
        << QStringList{"TxtOrg",    "TxtTitle", "TxtStart", "TxtEnd",
                       "TxtJourId", "CmdSave",  "CmdCancel"};
    QTest::newRow("selected work")
        << works.table << twipsToSize(6285, 4365)
        << QStringList{"Selected Name ", "Memo ", "Date ", "Path ", "Journalist ID "}
        << QStringList{"TxtName", "TxtMemo",   "TxtDate",  "TxtPath",
                       "CmdSave", "CmdCancel", "TxtJourId"};
}

void TestJournalists::dialogLayoutAndKeys() {
    QFETCH(QString, table);
    QFETCH(QSize, size);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, tabOrder);
    const ListCase& list = listCase(table);
    Fixture f;
    f.openWithBudiPicked();
    f.click(list.add);
    QWidget* dialog = f.dialog(list.dialog);
    QMdiSubWindow* sub = subWindowOf(dialog);
    QCOMPARE(sub->size(), size);
    // The dialog is resizable, but its frame has no minimise or maximise button.
    QVERIFY(!hasFixedSize(dialog));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(dialog->objectName(), list.dialog);

    const WindowDriver dd = driverOf(dialog);
    for (int i = 0; i < labels.size(); ++i) {
        // The first four labels belong to the list's boxes and the fifth to the journalist key
        // box.
        QWidget* box = dd.control<QWidget>(i < 4 ? list.boxes[i] : QString("TxtJourId"));
        const QList<QLabel*> all = dialog->findChildren<QLabel*>();
        QVERIFY(std::any_of(all.begin(), all.end(), [&](QLabel* l) {
            return l->buddy() == box && l->text() == labels[i];
        }));
    }
    QCOMPARE(dd.control<QToolButton>("CmdSave")->toolTip(), QStringLiteral("Save"));
    QCOMPARE(dd.control<QToolButton>("CmdCancel")->toolTip(), QStringLiteral("Cancel"));

    // The tab order, and Enter moving on as Tab does in the four boxes (the memo too).
    QWidget* current = dd.control<QWidget>(tabOrder.first());
    for (int i = 1; i < tabOrder.size(); ++i) {
        current = current->nextInFocusChain();
        // Controls that take no focus or are hidden are skipped, as Tab would skip them.
        while (current->focusPolicy() == Qt::NoFocus || !current->isVisibleTo(dialog))
            current = current->nextInFocusChain();
        QCOMPARE(current->objectName(), tabOrder[i]);
    }
    // Enter moves focus to the next control in the tab order without adding a line, so even the
    // memo holds just "a".
    for (int i = 0; i < 4; ++i) {
        QWidget* box = dd.control<QWidget>(list.boxes[i]);
        box->setFocus();
        QTest::keyClicks(box, "a");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), tabOrder[i + 1]);
        QCOMPARE(dd.text(list.boxes[i]), QStringLiteral("a"));
    }
}

void TestJournalists::journalistBoxesAreLimited_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("limit");
    for (const Box& box : journalistBoxes)
        QTest::newRow(qPrintable(box.name)) << box.name << box.column << box.limit;
}

void TestJournalists::journalistBoxesAreLimited() {
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(int, limit);
    Fixture f;
    f.open("journalist");
    f.press(1);
    // Five characters past the limit are typed, and only limit of them are kept. A non-ASCII
    // letter shows that the limit counts characters.
    typeText(f.find<QWidget>(box), QString(limit + 5, QChar(u'é')));
    QCOMPARE(f.d.text(box), QString(limit, QChar(u'é')));
    f.press(4);
    QCOMPARE(f.database.query(QString("SELECT %1 FROM JOUR").arg(column)).text(0, 0),
             QString(limit, QChar(u'é')));
}

void TestJournalists::storedTextLongerThanItsBoxStaysWhole() {
    Fixture f;
    // 120 characters, more than the name box's limit of 50.
    const QString longName(120, QChar('n'));
    f.seedJournalist(1, longName);
    f.open("journalist");
    QVERIFY(f.pick("CbCariJurnalist", longName + " - 1"));
    QCOMPARE(f.d.text("TxtName"), longName);
    f.d.type("TxtCity", "Bandung");
    // Editing another box writes the long name back whole.
    f.press(2);
    QCOMPARE(f.database.query("SELECT JOUR_NAME FROM JOUR").text(0, 0), longName);
    // The next entry is limited again.
    f.press(1);
    f.d.type("TxtName", QString(60, QChar('x')));
    QCOMPARE(f.d.text("TxtName").size(), 50);
}

void TestJournalists::personTextTooLongForItsColumn() {
    Fixture f;
    f.open("Person");
    f.press(1);
    // The person boxes take any length, so all 151 characters go in; the check comes at save,
    // against the column's 150.
    f.d.type("TxtName", QString(151, QChar('p')));
    f.d.type("TxtCity", "Medan");
    f.press(4);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.messages.last().text, QStringLiteral("\"Name\" is too long: at most 150 characters "
                                                    "are allowed (151 were typed). Nothing was "
                                                    "saved."));
    QCOMPARE(f.database.count("PER"), 0);
    // After the refusal the window stays in entering mode with the typed texts kept, so a shorter
    // name can be saved at once.
    QCOMPARE(f.buttons(), entering);
    QCOMPARE(f.d.text("TxtCity"), QStringLiteral("Medan"));
    f.d.type("TxtName", QString(150, QChar('p')));
    f.press(4);
    QCOMPARE(f.database.count("PER"), 1);
    // Characters are counted as the column counts them: 150 emoji fit.
    const QString smiles = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(150);
    f.press(1);
    f.d.type("TxtName", smiles);
    f.press(4);
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Saved"));
    // The first person took key 1, so this one takes key 2.
    QCOMPARE(f.database.query("SELECT PER_NAME FROM PER WHERE ID_PER=2").text(0, 0), smiles);
}

void TestJournalists::awkwardNames_data() {
    addWindowRows();
}

void TestJournalists::awkwardNames() {
    QFETCH(int, window);
    const auto& [item, list, table, key, nameColumn, report] = windowCases[window];
    Fixture f;
    f.open(item);
    f.press(1);
    // Typed key by key, since the name has letters beyond ASCII.
    typeText(f.find<QWidget>("TxtName"), awkwardName);
    f.press(4);
    QCOMPARE(f.database.query(QString("SELECT %1 FROM %2").arg(nameColumn, table)).text(0, 0),
             awkwardName);
    QVERIFY(f.log(1).first().contains("'Ñoño O''Brien-Šimić'"));
    QCOMPARE(f.d.entries(list), QStringList{awkwardName + " - 1"});
    // The box is cleared so that the pick must reload the name.
    f.d.control<QLineEdit>("TxtName")->clear();
    QVERIFY(f.pick(list, awkwardName + " - 1"));
    // The last message is still the save's, so the pick showed none.
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Saved"));
    QCOMPARE(f.buttons(), loaded);
    QCOMPARE(f.d.text("TxtName"), awkwardName);
    f.press(2);
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Updated"));
    QCOMPARE(f.database.query(QString("SELECT %1 FROM %2").arg(nameColumn, table)).text(0, 0),
             awkwardName);
}

void TestJournalists::personWindowOpens() {
    Fixture f;
    f.run("INSERT INTO PER(ID_PER,PER_NAME) VALUES(2,'Zaki')");
    // A person without a name is listed as " - 3", ahead of "Zaki - 2".
    f.run("INSERT INTO PER(ID_PER) VALUES(3)");
    f.open("Person");
    QCOMPARE(f.window->objectName(), QStringLiteral("FrmMSPerson"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Master Person"));
    QMdiSubWindow* sub = subWindowOf(f.window);
    QCOMPARE(sub->size(), twipsToSize(6300, 6780));
    // The Person window opens at 100 by 100 twips and can be resized.
    QCOMPARE(sub->pos(), twipsToPoint(100, 100));
    QVERIFY(!hasFixedSize(f.window));
    QCOMPARE(f.buttons(), idle);
    QVERIFY(!f.usable("FrData"));
    QVERIFY(f.usable("FrCari"));
    QCOMPARE(f.find<QGroupBox>("FrData")->title(), QStringLiteral("Detail Data"));
    QCOMPARE(f.d.entries("CbCariPerson"), QStringList({" - 3", "Zaki - 2"}));
    const QStringList labels{"Name ",     "Title ",  "Organization ", "Address ", "City ",
                             "Zip Code ", "Phone  ", "HP ",           "Email "};
    const QList<QLabel*> all = f.window->findChildren<QLabel*>();
    for (int i = 0; i < personBoxes.size(); ++i) {
        QWidget* box = f.find<QWidget>(personBoxes[i].name);
        QVERIFY2(
            std::any_of(all.begin(), all.end(),
                        [&](QLabel* l) { return l->buddy() == box && l->text() == labels[i]; }),
            qPrintable(personBoxes[i].name));
    }
    // Picking the unnamed person loads it with an empty name box.
    QVERIFY(f.pick("CbCariPerson", " - 3"));
    QCOMPARE(f.buttons(), loaded);
    QCOMPARE(f.d.text("TxtName"), QString());
}

void TestJournalists::personRecordCycle() {
    Fixture f;
    for (int key : {1, 2, 7})
        f.run(QString("INSERT INTO PER(ID_PER,PER_NAME) VALUES(%1,'P%1')").arg(key));
    f.open("Person");
    f.press(1);
    QCOMPARE(f.buttons(), entering);
    QVERIFY(f.usable("FrData") && !f.usable("FrCari"));
    QCOMPARE(QApplication::focusWidget(), f.find<QWidget>("TxtName"));
    const QStringList texts{"Sri", "Dr.", "UI", "Depok", "Depok", "16424", "021", "0813", "s@ui"};
    for (int i = 0; i < texts.size(); ++i)
        f.d.type(personBoxes[i].name, texts[i]);
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    // The logged insert takes key 8, after the highest of 1, 2 and 7, with its blanks exactly
    // where the window puts them.
    QCOMPARE(f.log(1).first(),
             QString("INSERT INTO PER (ID_PER,PER_NAME, PER_TITLE,PER_ORG,PER_ADD,PER_CITY,"
                     "PER_ZIP, PER_PHONE,PER_HP,PER_MAIL) VALUES (%1)")
                 .arg((quoted({"8"}) + quoted(texts)).join(",")));
    QCOMPARE(f.buttons(), idle);
    QVERIFY(!f.usable("FrData"));
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Sri"));
    QVERIFY(f.d.entries("CbCariPerson").contains("Sri - 8"));

    QVERIFY(f.pick("CbCariPerson", "Sri - 8"));
    QCOMPARE(f.buttons(), loaded);
    QVERIFY(f.usable("FrData") && f.usable("FrCari"));
    f.d.type("TxtTitle", "Prof.");
    f.press(2);
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Updated"));
    // The update writes all nine columns, keyed by ID_PER.
    QCOMPARE(f.log(1).first(),
             QString("UPDATE PER SET PER_NAME='Sri',PER_TITLE='Prof.',PER_ORG='UI',"
                     "PER_ADD='Depok',PER_CITY='Depok',PER_ZIP='16424',PER_PHONE='021',"
                     "PER_HP='0813',PER_MAIL='s@ui' WHERE ID_PER='8'"));
    QCOMPARE(f.buttons(), idle);
    QCOMPARE(f.d.text("TxtTitle"), QStringLiteral("Prof."));
    // Person 2's title stays empty.
    QCOMPARE(f.database.query("SELECT PER_TITLE FROM PER WHERE ID_PER=2").text(0, 0), QString());

    // Cancel empties the boxes but leaves the list's text.
    QVERIFY(f.pick("CbCariPerson", "P7 - 7"));
    f.press(5);
    QCOMPARE(f.buttons(), idle);
    QCOMPARE(f.d.text("TxtName"), QString());
    // Unlike the journalist window, Cancel leaves the search text.
    QCOMPARE(f.d.text("CbCariPerson"), QStringLiteral("P7 - 7"));

    QVERIFY(f.pick("CbCariPerson", "P7 - 7"));
    // An unanswered delete gives No and leaves the record loaded; Yes then deletes it.
    f.press(3);
    QCOMPARE(f.buttons(), loaded);
    f.pressYes(3);
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Deleted !"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.log(1).first(), QStringLiteral("DELETE FROM PER WHERE ID_PER='7'"));
    QCOMPARE(f.buttons(), idle);
    QCOMPARE(f.d.text("TxtName"), QString());
    QVERIFY(!f.d.entries("CbCariPerson").contains("P7 - 7"));
}

void TestJournalists::personWindowReturnsToItsPlace() {
    Fixture f;
    f.open("Person");
    QMdiSubWindow* person = subWindowOf(f.window);
    QWidget* journalist = f.frame->openItemWindow("journalist");
    QCOMPARE(f.frame->workspace()->activeSubWindow(), subWindowOf(journalist));
    // Moving the Person window and activating it again puts it back at 100 by 100 twips.
    person->move(300, 200);
    f.frame->workspace()->setActiveSubWindow(person);
    QCOMPARE(person->pos(), twipsToPoint(100, 100));
    // The journalist window does not place itself.
    subWindowOf(journalist)->move(250, 150);
    f.frame->workspace()->setActiveSubWindow(subWindowOf(journalist));
    QCOMPARE(subWindowOf(journalist)->pos(), QPoint(250, 150));
}

void TestJournalists::personWindowKeepsItsSizeWithALongName_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("dragged"); // else moved back to its place as it becomes active
    // The name is cut or padded to exactly 62 or 140 characters, each tried after a drag and after
    // a reactivation.
    for (const int length : {62, 140}) {
        QTest::newRow(qPrintable(QString("%1 characters, dragged").arg(length))) << length << true;
        QTest::newRow(qPrintable(QString("%1 characters, activated").arg(length)))
            << length << false;
    }
}

// The list's own entries may be wider than the window; its open list shows them whole.
void TestJournalists::personWindowKeepsItsSizeWithALongName() {
    QFETCH(int, length);
    QFETCH(bool, dragged);
    Fixture f;
    const QString name = QString("Raden Mas Bagus Hadiningrat Soerjosoemarno Koesoemowardhani "
                                 "Poerbonegoro Tjokrodiningrat Mangkunegoro Hamengkubuwono")
                             .left(length)
                             .leftJustified(length, QChar('i'));
    f.db().execute({"INSERT INTO PER(ID_PER,PER_NAME) VALUES(4,?)", {name}});
    f.open("Person");
    QMdiSubWindow* person = subWindowOf(f.window);
    const QSize size = person->size();
    QVERIFY(f.pick("CbCariPerson", name + " - 4"));
    QCOMPARE(f.d.text("TxtName"), name);
    if (dragged) {
        // The mouse comes over the title bar, then is pressed there and moved.
        const QPoint title(person->width() / 3, person->widget()->y() / 2);
        QTest::mouseMove(person, person->rect().center());
        QTest::mouseMove(person, title);
        QTest::mousePress(person, Qt::LeftButton, {}, title);
        QTest::mouseMove(person, title + QPoint(60, 40));
        QTest::mouseRelease(person, Qt::LeftButton, {}, title + QPoint(60, 40));
        // A drag keeps the new place, 60 by 40 away from where the window opens.
        QCOMPARE(person->pos(), twipsToPoint(100, 100) + QPoint(60, 40));
    } else {
        f.frame->openItemWindow("journalist");
        f.frame->workspace()->setActiveSubWindow(person);
        QCOMPARE(person->pos(), twipsToPoint(100, 100));
    }
    // Lets pending events run before the size is compared.
    QCoreApplication::processEvents();
    QCOMPARE(person->size(), size);

    auto* list = f.find<QComboBox>("CbCariPerson");
    WindowDriver::click(list);
    // Alt+Down opens the list. Its popup must fill the screen's width or be wide enough for the
    // whole entry.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(list->view()->isVisible());
    const int screen = list->screen()->availableGeometry().width();
    QVERIFY(list->view()->window()->width() == screen ||
            list->view()->viewport()->width() >=
                list->view()->fontMetrics().horizontalAdvance(name + " - 4"));
    QTest::keyClick(list->view(), Qt::Key_Escape);
}

void TestJournalists::printOpensTheList_data() {
    addWindowRows();
}

void TestJournalists::printOpensTheList() {
    QFETCH(int, window);
    // Both tables are seeded below, so the same data serves either window.
    const auto& [item, list, table, key, name, title] = windowCases[window];
    Fixture f;
    f.run("INSERT INTO JOUR(ID_JOUR,JOUR_NAME) VALUES(1,'Ñoño O''Brien-Šimić')");
    f.run("INSERT INTO JOUR(ID_JOUR,JOUR_NAME) VALUES(2,'Budi')");
    f.run("INSERT INTO PER(ID_PER,PER_NAME) VALUES(1,'Ñoño O''Brien-Šimić')");
    f.run("INSERT INTO PER(ID_PER,PER_NAME) VALUES(2,'Budi')");
    f.open(item);
    QVERIFY(f.pick(list, "Budi - 2"));
    // The widget focused before printing, which must get focus back afterwards.
    QWidget* focused = f.window->focusWidget();
    QVERIFY(focused);
    f.click("CmdPrint");
    auto* preview =
        qobject_cast<ReportPreview*>(f.frame->windows().find(ReportPreview::windowName(title)));
    // On failure the messages shown are printed, which tells why no preview opened.
    QVERIFY2(preview, qPrintable(f.messages.texts().join('\n')));
    QCOMPARE(preview->windowTitle(), title);
    QCOMPARE(preview->document().title(), title);
    const QString printed = preview->document().textDocument().toPlainText();
    QVERIFY(printed.contains(awkwardName));
    QVERIFY(printed.contains("Budi"));
    QCOMPARE(f.messages.texts(), QStringList());
    // The print changes nothing in the window or the database.
    QCOMPARE(f.buttons(), loaded);
    QCOMPARE(f.d.text("TxtName"), QStringLiteral("Budi"));
    QCOMPARE(f.logCount(), 0);
    // Closing the preview brings the window that printed it back, after another was in front.
    turnAwayAndBack(f.frame->openItemWindow("Media"), preview);
    QVERIFY(closeDialog(preview, DialogClose::TitleBar, {}));
    QVERIFY(isBackIn(f.window, focused));
    // While adding, the search frame and its Print button cannot be used.
    f.press(5);
    f.press(1);
    QVERIFY(!f.find<QToolButton>("CmdPrint")->isEnabled());
}

void TestJournalists::trackerOpensJournalistAndPerson() {
    Fixture f;
    // The Tracker menu set also reaches both windows.
    f.frame->applyMenuSet(Menu::MenuSet::Tracker);
    QVERIFY(f.frame->isReachable("journalist"));
    QVERIFY(f.frame->isReachable("Person"));
    // Triggering Person twice opens it only once, so with the journalist window there are two
    // sub-windows.
    f.frame->item("Person")->trigger();
    f.frame->item("Person")->trigger();
    f.frame->item("journalist")->trigger();
    QCOMPARE(f.frame->workspace()->subWindowList().size(), 2);
    QVERIFY(qobject_cast<FrmMSPerson*>(f.frame->windows().find("FrmMSPerson")));
    QVERIFY(qobject_cast<frmMSJournalist*>(f.frame->windows().find("frmMSJournalist")));
}

// A full application is needed, since the tests drive widgets.
QTEST_MAIN(TestJournalists)
#include "tst_journalists.moc"
