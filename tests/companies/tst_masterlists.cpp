// The five master lists (file-under headings, originations, key messages, issues, brand
// segments), opened from the Data Master menu and driven as a user would: what they show, what
// reaches the database and the change log, and where each one departs from the others.
#include "app/Menu.h"
#include "companies/MasterListWindow.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/support/DialogReturn.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// What the user sees of one master list, written out here so that the program's table is
// checked against it.
struct Member {
    QString item, window, caption, table, key, parentColumn, parentList, parentLabel, grid;
    QStringList captions;
    // Widths are in twips and are compared only after twipsToPixels, so the fractional values
    // matter only as far as the conversion keeps them.
    QList<double> widths; // empty: equal widths until the first pick
    QString dialog, dialogCaption, parentBox, parentBoxLabel;
    QStringList boxes, boxLabels, columns;
    // The log entry must match this head exactly, spacing included (the Issue head has no space
    // before its parenthesis), followed by the quoted values joined by commas and a closing
    // parenthesis.
    QString insertHead; // up to the values
    // QString::arg fills the lowest placeholder left, so the box texts fill %1, %2 in order and
    // the key fills the last; e.g. Focus with O'Neil-Co and 7 gives UPDATE FOC SET FOC_NAME
    // ='O''Neil-Co', FOC_SORT ='7' WHERE ID_FOCUS = '3'.
    QString update;     // with %1.. for the boxes' texts and the key last
    // Sizes are twips, turned into pixels with twipsToSize before they are compared with the MDI
    // sub-window's size, frame included.
    int width, height, dialogWidth, dialogHeight;
    // The Placed flags choose whether the position is checked (100,100 twips for the list,
    // 6000,850 for the dialog); the Fixed flags are compared with hasFixedSize, and a fixed list
    // must also lack the maximize button.
    bool listPlaced = true, listFixed = true, dialogPlaced = true, dialogFixed = true;
    // The first name must hold the focus when the dialog opens; each later name must be the
    // control that nextTabStop reaches from the one before it.
    QStringList tabOrder;
    // industry switches the expected pick-list entries to the industry names; polarity adds the
    // CmbPosNeg choice, the POSNEG column when seeding, the TxtPosNeg box, and a third value in
    // the logged insert.
    bool industry = false, polarity = false;
};

// One entry per list, in menu order; each data-driven test runs once per entry. Issue and BraSeg
// are filed under an industry (ID_IND), the other three under a company (ID_COM).
const QList<Member> members{
    {.item = "Focus",
     .window = "FrmMSFocus",
     .caption = "Master Focus",
     .table = "FOC",
     .key = "ID_FOCUS",
     .parentColumn = "ID_COM",
     .parentList = "CmbCariCom",
     .parentLabel = "Choose Company ",
     .grid = "DGFoc",
     .captions = {"ID", "File Under", "Sort"},
     .widths = {1005.165, 2324.977, 794.835},
     .dialog = "FrmSubFoc",
     .dialogCaption = "Focus",
     .parentBox = "TxtComId",
     .parentBoxLabel = "Company ID ",
     .boxes = {"TxtName", "TxtSort"},
     .boxLabels = {"File Under ", "Sort (number) "},
     .columns = {"FOC_NAME", "FOC_SORT"},
     .insertHead = "INSERT INTO FOC (ID_FOCUS,ID_COM,FOC_NAME,FOC_SORT) VALUES (",
     .update = "UPDATE FOC SET FOC_NAME ='%1', FOC_SORT ='%2' WHERE ID_FOCUS = '%3'",
     .width = 5145,
     .height = 5850,
     .dialogWidth = 5475,
     .dialogHeight = 2445,
     .tabOrder = {"TxtName", "TxtSort", "CmdSave", "CmdCancel", "TxtComId"}},
    {.item = "Ori",
     .window = "FrmMSOri",
     .caption = "Master Origination",
     .table = "ORI",
     .key = "ID_ORIGINATION",
     .parentColumn = "ID_COM",
     .parentList = "CmbCariCom",
     .parentLabel = "Choose Company ",
     .grid = "DGOri",
     .captions = {"ID", "Origination"},
     .widths = {1005.165, 3000},
     .dialog = "FrmSubOri",
     .dialogCaption = "Origination",
     .parentBox = "TxtComId",
     .parentBoxLabel = "Company ID ",
     .boxes = {"TxtName"},
     .boxLabels = {"Origination"},
     .columns = {"DESCRIP"},
     .insertHead = "INSERT INTO ORI (ID_ORIGINATION,ID_COM,DESCRIP) VALUES (",
     .update = "UPDATE ORI SET DESCRIP ='%1' WHERE ID_ORIGINATION = '%2'",
     .width = 5145,
     .height = 5850,
     .dialogWidth = 5220,
     .dialogHeight = 2355,
     .listFixed = false,
     .dialogFixed = false,
     .tabOrder = {"TxtName", "TxtComId", "CmdCancel", "CmdSave"}},
    {.item = "Keymsg",
     .window = "FrmMSKeyMessage",
     .caption = "Master Key Message",
     .table = "KEYMSG",
     .key = "ID_KEYMSG",
     .parentColumn = "ID_COM",
     .parentList = "CmbCom",
     .parentLabel = "Choose Company ",
     .grid = "DGKeyMsg",
     .captions = {"ID", "Key Message"},
     .widths = {1005.165, 3000.189},
     .dialog = "FrmSubKeyMsg",
     .dialogCaption = "Key Message",
     .parentBox = "TxtComId",
     .parentBoxLabel = "Company ",
     .boxes = {"TxtKeyMsg"},
     .boxLabels = {"Key Message "},
     .columns = {"DESCRIP"},
     .insertHead = "INSERT INTO KEYMSG (ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES (",
     .update = "UPDATE KEYMSG SET DESCRIP ='%1' WHERE ID_KEYMSG = '%2'",
     .width = 5205,
     .height = 6225,
     .dialogWidth = 5475,
     .dialogHeight = 2445,
     .listPlaced = false,
     .listFixed = false,
     .dialogPlaced = false,
     .dialogFixed = false,
     .tabOrder = {"TxtKeyMsg", "CmdSave", "CmdCancel", "TxtComId", "TxtPosNeg"},
     .polarity = true},
    {.item = "Issue",
     .window = "frmMSIssue",
     .caption = "Master Issue",
     .table = "ISS",
     .key = "ID_ISSUE",
     .parentColumn = "ID_IND",
     .parentList = "CmbCariIndustri",
     .parentLabel = "Choose Industry ",
     .grid = "DGIssue",
     .captions = {"ID", "Issue"},
     .widths = {1005.165, 3000.189},
     .dialog = "FrmSubInpIssue",
     .dialogCaption = "Issue",
     .parentBox = "TxtIndId",
     .parentBoxLabel = "Industry ID ",
     .boxes = {"TxtName"},
     .boxLabels = {"Issue Name "},
     .columns = {"ISSUE_NAME"},
     .insertHead = "INSERT INTO ISS (ID_ISSUE,ID_IND,ISSUE_NAME) VALUES(",
     .update = "UPDATE ISS SET ISSUE_NAME ='%1' WHERE ID_ISSUE = '%2'",
     .width = 5175,
     .height = 5655,
     .dialogWidth = 5475,
     .dialogHeight = 2100,
     .tabOrder = {"TxtName", "CmdSave", "CmdCancel", "TxtIndId"},
     .industry = true},
    {.item = "BraSeg",
     .window = "frmMSBraSeg",
     .caption = "Master Brand Segment",
     .table = "BRASEG",
     .key = "ID_BRA_SEG",
     .parentColumn = "ID_IND",
     .parentList = "CmbCariIndustri",
     .parentLabel = "Choose Industry ",
     .grid = "DGBraSeg",
     .captions = {"ID", "Brand Segment"},
     .widths = {1005.165, 3000.189},
     .dialog = "FrmSubBraSeg",
     .dialogCaption = "Brand Segment",
     .parentBox = "TxtIndId",
     .parentBoxLabel = "Industry ID ",
     .boxes = {"TxtName"},
     .boxLabels = {"Segment Name "},
     .columns = {"SEG_NAME"},
     .insertHead = "INSERT INTO BRASEG (ID_BRA_SEG,ID_IND,SEG_NAME) VALUES (",
     .update = "UPDATE BRASEG SET SEG_NAME ='%1' WHERE ID_BRA_SEG = '%2'",
     .width = 5175,
     .height = 5655,
     .dialogWidth = 5475,
     .dialogHeight = 2100,
     .listPlaced = false,
     .dialogPlaced = false,
     .tabOrder = {"TxtName", "CmdSave", "CmdCancel", "TxtIndId"},
     .industry = true},
};

// The name must be one of the members' windows: there is no not-found result, and the end iterator
// would be dereferenced.
const Member& member(const QString& window) {
    return *std::find_if(members.begin(), members.end(),
                         [&](const Member& m) { return m.window == window; });
}

// Shared by the _data slots: a single window column and one row per member, each row named after
// its window so that a failure names the list.
void addMembers() {
    QTest::addColumn<QString>("window");
    for (const Member& m : members)
        QTest::newRow(qPrintable(m.window)) << m.window;
}

// Toolbar positions expected enabled. Before a pick only 5 (Close) is enabled; after a pick 1 to 3
// (Add, Edit, Delete) and 5 are. Position 4, whose tip is empty, is in neither list.
const QList<int> nothingPicked{5};
const QList<int> picked{1, 2, 3, 5};

// A fresh database with two companies and two industries (names with a quote and a hyphen),
// and the frame open for an Editor.
struct Fixture {
    TestDatabase database;
    // Captures the message boxes and answers them. In addEditDelete a Delete with no answer queued
    // leaves the row, and one with AnswerYes queued removes it.
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;
    // Refers into the global members list, which outlives every fixture.
    const Member& m;
    // Has no window until open() sets one, so the list helpers below need open() to have run
    // first.
    WindowDriver list;

    // Rows go straight into the database before the frame is shown. The doubled quote in the SQL
    // is stored as a single quote, so the second entries read O'Brien-Smith - 5 and O'Hara
    // Food-Beverage - 5.
    explicit Fixture(const Member& listMember)
        : m(listMember) {
        for (const char* row :
             {"INSERT INTO COM(ID_COM,COM_NAME) VALUES(3,'Alpha')",
              "INSERT INTO COM(ID_COM,COM_NAME) VALUES(5,'O''Brien-Smith')",
              "INSERT INTO IND(ID_IND,IND_NAME) VALUES(3,'Automotive')",
              "INSERT INTO IND(ID_IND,IND_NAME) VALUES(5,'O''Hara Food-Beverage')"})
            database.db().execute({row, {}});
        // The frame is shown and given the Editor menu set before any item window is opened from
        // it.
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Editor);
    }

    // Entries read name, " - ", id. Both tables use ids 3 and 5, so the parent 3 or 5 passed to
    // seed matches alpha() or other() for every member.
    QString alpha() const { return m.industry ? "Automotive - 3" : "Alpha - 3"; }
    QString other() const { return m.industry ? "O'Hara Food-Beverage - 5" : "O'Brien-Smith - 5"; }

    // Tests that need rows in the grid call seed before this, or pick again afterwards.
    QWidget* open() {
        QWidget* window = frame->openItemWindow(m.item);
        list.setWindow(window);
        return window;
    }

    // A row of the member's table: its texts in the columns of the boxes.
    void seed(int key, int parent, const QStringList& texts, const QString& polarity = "Positive") {
        // Columns are key, parent, POSNEG (key messages only), then one per text; texts must not
        // outnumber m.columns. E.g. Focus seed(3, 3, {Corporate, 1}) inserts into
        // ID_FOCUS,ID_COM,FOC_NAME,FOC_SORT with four ? marks.
        QStringList columns{m.key, m.parentColumn};
        QVariantList values{key, parent};
        if (m.polarity) {
            columns << "POSNEG";
            values << polarity;
        }
        for (int i = 0; i < texts.size(); ++i) {
            columns << m.columns[i];
            values << texts[i];
        }
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << "?";
        // Values are bound through the ? marks, so quotes in texts need no doubling. Rows written
        // here do not appear in log(): addEditDelete expects the dialog's insert as the log's only
        // entry.
        database.db().execute({QString("INSERT INTO %1(%2) VALUES(%3)")
                                   .arg(m.table, columns.join(','), marks.join(',')),
                               values});
    }

    // Shows the rows of a company (or industry) as a user does: the entry, then the polarity.
    void pick(const QString& entry, const QString& polarity = "Positive") {
        // QVERIFY returns only from this helper, so a failed choice is recorded but the calling
        // test carries on. The key-message polarity is chosen after the company, because a company
        // alone lists nothing.
        QVERIFY(list.choose(m.parentList, entry));
        if (m.polarity)
            QVERIFY(list.choose("CmbPosNeg", polarity));
    }

    DataGrid* grid() const { return list.control<DataGrid>(m.grid); }
    // Reads the header texts from the grid's model, so they can be checked on an empty grid as
    // well as on a filled one.
    QStringList captions() const {
        QStringList texts;
        for (int i = 0; i < grid()->model()->columnCount(); ++i)
            texts << grid()->model()->headerData(i, Qt::Horizontal).toString();
        return texts;
    }
    // Column 0 holds the key, returned as text in grid order.
    QStringList gridKeys() const {
        QStringList keys;
        for (int row = 0; row < grid()->rowCount(); ++row)
            keys << grid()->cell(row, 0).toString();
        return keys;
    }
    // A key that is not in the grid leaves the current row as it was; if a key appears twice, the
    // last match wins.
    void selectRow(const QString& key) {
        for (int row = 0; row < grid()->rowCount(); ++row)
            if (grid()->cell(row, 0).toString() == key)
                grid()->setCurrentRow(row);
    }

    // Null while the dialog is closed; tests use this to see that Save or Cancel closed it, or
    // that a refused save left it open.
    QWidget* dialog() const { return frame->windows().find(m.dialog); }
    // Box i receives texts[i], so the texts follow the order of m.boxes.
    void fill(WindowDriver& d, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            d.type(m.boxes[i], texts[i]);
    }
    // A temporary driver is built for each click, so this works on any window, list or dialog.
    void click(QWidget* window, const QString& button) {
        WindowDriver(window).control<QToolButton>(button)->click();
    }

    // Returns the member's text columns for one key, in the order of m.columns, or an empty list
    // when no such row exists; e.g. after the add, Focus stored(10) is {Men's Health, 2}.
    QStringList stored(int key) {
        const Rows rows = database.query(
            QString("SELECT %1 FROM %2 WHERE %3=?").arg(m.columns.join(','), m.table, m.key),
            {key});
        QStringList texts;
        for (int i = 0; !rows.isEmpty() && i < rows.columnCount(); ++i)
            texts << rows.text(0, i);
        return texts;
    }
    // The whole change log, read from the database each call, so each comparison sees every write
    // made so far.
    QStringList log() { return WindowDriver::wholeLog(database.db()); }
};

// The control Tab moves to from this one.
QWidget* nextTabStop(QWidget* from) {
    // Follows the focus chain, skipping widgets that take no Tab focus and widgets that pass their
    // focus to a proxy. If it comes back round to from, it returns from itself.
    QWidget* next = from->nextInFocusChain();
    while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy()))
        next = next->nextInFocusChain();
    return next;
}

// Matches how values appear in the log: each text is wrapped in single quotes with inner quotes
// doubled, e.g. Men's Health becomes 'Men''s Health'.
QStringList quoted(const QStringList& texts) {
    QStringList result;
    for (const QString& text : texts)
        result << "'" + QString(text).replace("'", "''") + "'";
    return result;
}

} // namespace

// Registering DialogClose lets it serve as a column type in closedDialogBringsTheListBack_data.
Q_DECLARE_METATYPE(DialogClose)

class TestMasterLists : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot runs its test once per member; the slots without one use a single member
    // each.
    void layout_data() { addMembers(); }
    void layout();
    void addEditDelete_data() { addMembers(); }
    void addEditDelete();
    void refusals_data() { addMembers(); }
    void refusals();
    void typingOverThePickListFilesUnderTheShownParent_data() { addMembers(); }
    void typingOverThePickListFilesUnderTheShownParent();
    void rowDeletedMeanwhile();
    void deleteOfARowGoneMeanwhile();
    void keysBeyondSixteenBits();
    void openDialogComesBackUnchanged();
    void keyMessagesFollowTheCompany();
    void keyMessagePolarityWithoutCompany();
    void textTooLongNamesTheBox();
    void issueListReturnsToItsPlace();
    void closedDialogBringsTheListBack_data();
    void closedDialogBringsTheListBack();
};

// Checks one list without seeding rows: names, title, size, placement, the pick list and its
// label, toolbar tips, grid captions and widths. It then picks and opens the Add dialog to check
// its caption, size, place, locked parent box, labelled boxes, tab order and button tips.
void TestMasterLists::layout() {
    QFETCH(QString, window);
    Fixture f(member(window));
    // The item window must be a MasterListWindow for all five lists.
    QVERIFY(qobject_cast<MasterListWindow*>(f.open()));
    QWidget* list = f.list.window();
    QCOMPARE(list->objectName(), f.m.window);
    QCOMPARE(list->windowTitle(), f.m.caption);
    QMdiSubWindow* sub = subWindowOf(list);
    QCOMPARE(sub->size(), twipsToSize(f.m.width, f.m.height));
    QCOMPARE(hasFixedSize(list), f.m.listFixed);
    if (f.m.listFixed)
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
    if (f.m.listPlaced)
        QCOMPARE(sub->pos(), twipsToPoint(100, 100));

    auto* frame1 = f.list.control<QGroupBox>("Frame1");
    QCOMPARE(frame1->title(), QStringLiteral("Search Data"));
    auto* parentList = f.list.control<QComboBox>(f.m.parentList);
    QCOMPARE(parentList->parentWidget(), frame1);
    QVERIFY(parentList->isEditable());
    // Entries appear in the fixture's insertion order, alpha then other, and none is chosen when
    // the list opens.
    QCOMPARE(f.list.entries(f.m.parentList), (QStringList{f.alpha(), f.other()}));
    QCOMPARE(parentList->currentText(), QString());
    // A label counts only if it is the pick list's buddy and its text matches exactly, trailing
    // space included.
    bool labelled = false;
    for (QLabel* label : list->findChildren<QLabel*>())
        labelled |= label->buddy() == parentList && label->text() == f.m.parentLabel;
    QVERIFY(labelled);
    if (f.m.polarity) {
        QCOMPARE(f.list.entries("CmbPosNeg"), (QStringList{"Positive", "Negative"}));
        QVERIFY(!f.list.control<QComboBox>("CmbPosNeg")->isEditable());
    }

    // Nothing picked: only Close; the empty grid shows its captions.
    QCOMPARE(f.list.enabledPositions(), nothingPicked);
    // Buttons are numbered from 1, so tips[i - 1] belongs to button i.
    const QStringList tips{"Add Record", "Edit Record", "Delete Record", "", "Close"};
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(f.list.toolbar()->button(i)->toolTip(), tips[i - 1]);
    QCOMPARE(f.grid()->rowCount(), 0);
    QCOMPARE(f.captions(), f.m.captions);
    // Before any pick, the key-message and issue grids must have all their columns as wide as
    // column 0, and the other grids their twips widths; after a pick, addEditDelete expects the
    // twips widths for all five.
    const bool equal = f.m.window == "FrmMSKeyMessage" || f.m.window == "frmMSIssue";
    for (int i = 0; i < f.m.captions.size(); ++i)
        QCOMPARE(f.grid()->columnWidth(i),
                 equal ? f.grid()->columnWidth(0) : twipsToPixels(f.m.widths[i]));

    // The dialog: caption, size, place, labels, locked boxes and tab order.
    f.pick(f.alpha());
    f.list.press(ToolRole::Add);
    QWidget* dialog = f.dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), f.m.dialogCaption);
    QMdiSubWindow* dialogSub = subWindowOf(dialog);
    QCOMPARE(dialogSub->size(), twipsToSize(f.m.dialogWidth, f.m.dialogHeight));
    QCOMPARE(hasFixedSize(dialog), f.m.dialogFixed);
    if (f.m.dialogPlaced)
        QCOMPARE(dialogSub->pos(), twipsToPoint(6000, 850));
    WindowDriver d(dialog);
    // The parent box shows the picked entry and must be read-only; only the member's text boxes
    // may be edited.
    QVERIFY(d.control<QLineEdit>(f.m.parentBox)->isReadOnly());
    for (int i = 0; i < f.m.boxes.size(); ++i) {
        auto* box = d.control<QLineEdit>(f.m.boxes[i]);
        QVERIFY(!box->isReadOnly());
        bool found = false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            found |= label->buddy() == box && label->text() == f.m.boxLabels[i];
        QVERIFY2(found, qPrintable(f.m.boxes[i]));
    }
    QWidget* focus = d.control<QWidget>(f.m.tabOrder.first());
    // The first tab stop must already hold the focus as the dialog opens, before any key is
    // pressed.
    QCOMPARE(dialog->focusWidget(), focus);
    for (const QString& next : f.m.tabOrder.mid(1)) {
        focus = nextTabStop(focus);
        QCOMPARE(focus, d.control<QWidget>(next));
    }
    QCOMPARE(d.control<QToolButton>("CmdSave")->toolTip(), QStringLiteral("Save"));
    QCOMPARE(d.control<QToolButton>("CmdCancel")->toolTip(), QStringLiteral("Cancel"));
}

// Follows rows through a whole session: list after a pick, add, edit, double-click with Cancel,
// Delete refused and then accepted, and an add that reuses the deleted key. Each step checks the
// messages, the stored row, the log and the grid.
void TestMasterLists::addEditDelete() {
    QFETCH(QString, window);
    Fixture f(member(window));
    // Focus has two boxes (a name and a sort number); the other lists have one.
    const QStringList first =
        f.m.boxes.size() == 2 ? QStringList{"Corporate", "1"} : QStringList{"Corporate"};
    // Keys 3 and 4 are under parent 3 and key 9 under parent 5, so the table's highest key is 9
    // and the new row gets 10, although the shown parent's highest is 4. Key 4 is Negative, so key
    // messages list only key 3 under Positive.
    f.seed(3, 3, first);
    f.seed(9, 5, first);
    f.seed(4, 3, first, "Negative");
    f.open();

    f.pick(f.alpha());
    QCOMPARE(f.list.enabledPositions(), picked);
    QCOMPARE(f.gridKeys(), (f.m.polarity ? QStringList{"3"} : QStringList{"3", "4"}));
    QCOMPARE(f.captions(), f.m.captions);
    for (int i = 0; i < f.m.captions.size(); ++i)
        QCOMPARE(f.grid()->columnWidth(i), twipsToPixels(f.m.widths[i]));

    // Add: the highest key of the whole table plus one, under the company shown.
    f.list.press(ToolRole::Add);
    WindowDriver d(f.dialog());
    QCOMPARE(d.text(f.m.parentBox), f.alpha());
    if (f.m.polarity)
        QCOMPARE(d.text("TxtPosNeg"), QStringLiteral("Positive"));
    for (const QString& box : f.m.boxes)
        QCOMPARE(d.text(box), QString());
    const QStringList added =
        f.m.boxes.size() == 2 ? QStringList{"Men's Health", "2"} : QStringList{"Men's Health"};
    f.fill(d, added);
    f.click(f.dialog(), "CmdSave");
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Information);
    // A successful save closes the dialog.
    QVERIFY(!f.dialog());
    QCOMPARE(f.stored(10), added);
    QCOMPARE(
        f.database
            .query(
                QString("SELECT %1 FROM %2 WHERE %3=10").arg(f.m.parentColumn, f.m.table, f.m.key))
            .value(0, 0)
            .toInt(),
        3);
    // Every value is quoted, numbers included, in the order key, parent, polarity, texts; e.g.
    // Issue logs INSERT INTO ISS (ID_ISSUE,ID_IND,ISSUE_NAME) VALUES('10','3','Men''s Health').
    QStringList values{"'10'", "'3'"};
    if (f.m.polarity)
        values << "'Positive'";
    values << quoted(added);
    QCOMPARE(f.log(), QStringList{f.m.insertHead + values.join(',') + ")"});
    // The new row is listed last, so the grid was reloaded under the same parent after the save.
    QCOMPARE(f.gridKeys().last(), QStringLiteral("10"));

    // Edit the chosen row: the dialog shows it; Save updates only that row.
    f.selectRow("3");
    f.list.press(ToolRole::Edit);
    d.setWindow(f.dialog());
    QCOMPARE(d.text(f.m.parentBox), f.alpha());
    QCOMPARE(d.text(f.m.boxes.first()), QStringLiteral("Corporate"));
    const QStringList changed =
        f.m.boxes.size() == 2 ? QStringList{"O'Neil-Co", "7"} : QStringList{"O'Neil-Co"};
    f.fill(d, changed);
    // Cleared so that texts() holds only the boxes raised by this save.
    f.messages.clear();
    f.click(f.dialog(), "CmdSave");
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    QVERIFY(!f.dialog());
    QCOMPARE(f.stored(3), changed);
    // Key 9 had the same text as key 3 and stays unchanged, so the update matched on the key
    // alone.
    QCOMPARE(f.stored(9), first);
    QString update = f.m.update;
    for (const QString& text : changed)
        update = update.arg(QString(text).replace("'", "''"));
    QCOMPARE(f.log().last(), update.arg("3"));

    // The double-click edits as Edit does; Cancel writes nothing.
    emit f.grid()->rowDoubleClicked(0);
    QVERIFY(f.dialog());
    f.click(f.dialog(), "CmdCancel");
    QVERIFY(!f.dialog());
    QCOMPARE(f.log().size(), 2);

    // Delete answered No writes nothing; Yes deletes the chosen row only.
    f.selectRow("10");
    f.messages.clear();
    f.list.press(ToolRole::Delete);
    QCOMPARE(f.messages.texts(), QStringList{"Do you want to delete this data ?"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Delete"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    // The question defaults to No, and with no answer queued the row stays stored.
    QCOMPARE(f.messages.last().defaultAnswer, Messages::AnswerNo);
    QCOMPARE(f.stored(10), added);
    // Selected again so that the second Delete acts on key 10, whatever the refused one left
    // selected.
    f.selectRow("10");
    f.messages.clear();
    f.messages.queueAnswer(Messages::AnswerYes);
    f.list.press(ToolRole::Delete);
    QCOMPARE(f.messages.texts(),
             (QStringList{"Do you want to delete this data ?", "Data Deleted !"}));
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QVERIFY(f.stored(10).isEmpty());
    // The key is logged quoted, as in the insert.
    QCOMPARE(f.log().last(), QString("DELETE FROM %1 WHERE %2='10'").arg(f.m.table, f.m.key));
    QVERIFY(!f.gridKeys().contains("10"));
    // Add, Edit and Delete stay enabled after the delete, since the parent is still shown.
    QCOMPARE(f.list.enabledPositions(), picked);

    // The deleted highest key is given again.
    f.list.press(ToolRole::Add);
    // d is pointed at the new dialog. With 10 gone, the highest key is 9 again, so the next key is
    // 9 + 1 = 10.
    f.fill(d = WindowDriver(f.dialog()), added);
    f.click(f.dialog(), "CmdSave");
    QCOMPARE(f.stored(10), added);
}

// Covers actions that must write nothing: Edit and Delete on an empty grid, and a typed text that
// matches no entry.
void TestMasterLists::refusals() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.open();
    // The other company (or industry) has no rows: Edit and Delete have no row to act on.
    f.pick(f.other());
    QCOMPARE(f.grid()->rowCount(), 0);
    // Each press on the empty grid raises one "Please Select record" box and opens no dialog.
    f.list.press(ToolRole::Edit);
    f.list.press(ToolRole::Delete);
    QCOMPARE(f.messages.texts(), (QStringList{"Please Select record", "Please Select record"}));
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QVERIFY(!f.dialog());

    // A typed text that is no entry picks nothing, with Enter or by leaving: the grid stays.
    f.seed(1, 5, f.m.boxes.size() == 2 ? QStringList{"x", "1"} : QStringList{"x"});
    // Picking the same entry again lists the row seeded after the first pick.
    f.pick(f.other());
    QCOMPARE(f.gridKeys(), QStringList{"1"});
    f.messages.clear();
    // Neither Enter nor leaving the box raises a message or changes the grid, and nothing is
    // logged.
    f.list.type(f.m.parentList, "typed by hand");
    QTest::keyClick(f.list.control<QComboBox>(f.m.parentList), Qt::Key_Return);
    WindowDriver::leave();
    QVERIFY(f.messages.texts().isEmpty());
    QCOMPARE(f.gridKeys(), QStringList{"1"});
    QVERIFY(f.log().isEmpty());
}

// The grid and the new row stay with the entry picked before the typing, even though the typed
// text has the same form as a real entry for id 5.
void TestMasterLists::typingOverThePickListFilesUnderTheShownParent() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.open();
    f.pick(f.alpha());
    // Typing over the list picks nothing, an entry's exact text neither.
    f.list.type(f.m.parentList, "Typed - 5");
    WindowDriver::leave();
    f.list.press(ToolRole::Add);
    WindowDriver d(f.dialog());
    QCOMPARE(d.text(f.m.parentBox), f.alpha());
    f.fill(d, f.m.boxes.size() == 2 ? QStringList{"Mine", "1"} : QStringList{"Mine"});
    f.click(f.dialog(), "CmdSave");
    // The table starts empty, so the first key given is 1, and it is filed under parent 3.
    QCOMPARE(
        f.database
            .query(
                QString("SELECT %1 FROM %2 WHERE %3=1").arg(f.m.parentColumn, f.m.table, f.m.key))
            .value(0, 0)
            .toInt(),
        3);
    QCOMPARE(f.gridKeys(), QStringList{"1"});
}

// The row is removed behind the list's back after the pick.
void TestMasterLists::rowDeletedMeanwhile() {
    Fixture f(member("frmMSIssue"));
    f.seed(2, 3, {"Fuel prices"});
    f.open();
    f.pick("Automotive - 3");
    f.database.db().execute({"DELETE FROM ISS", {}});
    // Edit reports "not found" under the title Wrong, yet still opens the dialog showing the
    // industry.
    f.list.press(ToolRole::Edit);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("not found"));
    WindowDriver d(f.dialog());
    QCOMPARE(d.text("TxtIndId"), QStringLiteral("Automotive - 3"));
    d.type("TxtName", "Toll roads");
    f.messages.clear();
    // Saving that dialog raises a single Wrong box, keeps the dialog open, and neither updates nor
    // inserts a row.
    f.click(f.dialog(), "CmdSave");
    QCOMPARE(f.messages.boxes().size(), 1);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(!f.messages.texts().contains("Data Updated"));
    QVERIFY(f.dialog());
    QCOMPARE(f.database.count("ISS"), 0);
    QVERIFY(f.log().isEmpty());
}

// A confirmed Delete of a row that is already gone raises two boxes, the question and then a Wrong
// "not found", and logs nothing.
void TestMasterLists::deleteOfARowGoneMeanwhile() {
    Fixture f(member("FrmMSOri"));
    f.seed(2, 3, {"Press release"});
    f.open();
    f.pick("Alpha - 3");
    f.database.db().execute({"DELETE FROM ORI", {}});
    f.messages.queueAnswer(Messages::AnswerYes);
    f.list.press(ToolRole::Delete);
    QCOMPARE(f.messages.boxes().size(), 2);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("not found"));
    QVERIFY(!f.messages.texts().contains("Data Deleted !"));
    QVERIFY(f.log().isEmpty());
    // The grid is not reloaded after a failed delete.
    QCOMPARE(f.gridKeys(), QStringList{"2"});
}

// Key 70000 is above 65535: the edit must log it in full, and the next key given is 70001.
void TestMasterLists::keysBeyondSixteenBits() {
    Fixture f(member("frmMSBraSeg"));
    f.seed(70000, 3, {"Trucks"});
    f.open();
    f.pick("Automotive - 3");
    f.list.press(ToolRole::Edit);
    WindowDriver d(f.dialog());
    QCOMPARE(d.text("TxtName"), QStringLiteral("Trucks"));
    d.type("TxtName", "Heavy trucks");
    f.click(f.dialog(), "CmdSave");
    f.list.press(ToolRole::Add);
    f.fill(d = WindowDriver(f.dialog()), {"Vans"});
    f.click(f.dialog(), "CmdSave");
    QCOMPARE(f.log(),
             (QStringList{"UPDATE BRASEG SET SEG_NAME ='Heavy trucks' WHERE ID_BRA_SEG = '70000'",
                          "INSERT INTO BRASEG (ID_BRA_SEG,ID_IND,SEG_NAME) VALUES "
                          "('70001','3','Vans')"}));
}

// Pressing Add while the edit dialog is open brings back the same dialog with its typed text, so
// Save updates key 2 instead of adding a row.
void TestMasterLists::openDialogComesBackUnchanged() {
    Fixture f(member("FrmMSOri"));
    f.seed(2, 3, {"Press release"});
    f.open();
    f.pick("Alpha - 3");
    f.list.press(ToolRole::Edit);
    QWidget* dialog = f.dialog();
    WindowDriver(dialog).type("TxtName", "Interview");
    f.list.press(ToolRole::Add);
    QCOMPARE(f.dialog(), dialog);
    QCOMPARE(WindowDriver(dialog).text("TxtName"), QStringLiteral("Interview"));
    f.click(dialog, "CmdSave");
    QCOMPARE(f.database.count("ORI"), 1);
    QCOMPARE(f.stored(2), QStringList{"Interview"});
}

// Key messages need both a company and a polarity before any row is listed; after that, each
// change of either relists the grid at once.
void TestMasterLists::keyMessagesFollowTheCompany() {
    Fixture f(member("FrmMSKeyMessage"));
    f.seed(1, 3, {"Safe cars"});
    f.seed(2, 5, {"Cheap cars"});
    f.seed(3, 5, {"Slow cars"}, "Negative");
    f.open();
    // A company alone lists nothing: the polarity comes first.
    QVERIFY(f.list.choose("CmbCom", "Alpha - 3"));
    QCOMPARE(f.grid()->rowCount(), 0);
    QCOMPARE(f.list.enabledPositions(), nothingPicked);
    QVERIFY(f.list.choose("CmbPosNeg", "Positive"));
    // The Positive rows of company 3: key 1 only.
    QCOMPARE(f.gridKeys(), QStringList{"1"});
    // Another company is listed at once, with the polarity chosen.
    QVERIFY(f.list.choose("CmbCom", "O'Brien-Smith - 5"));
    QCOMPARE(f.gridKeys(), QStringList{"2"});
    QVERIFY(f.list.choose("CmbPosNeg", "Negative"));
    QCOMPARE(f.gridKeys(), QStringList{"3"});
    // The dialog takes the company and the polarity shown; the new key is the highest of 1, 2 and
    // 3 plus one, i.e. 4.
    f.list.press(ToolRole::Add);
    WindowDriver d(f.dialog());
    QCOMPARE(d.text("TxtComId"), QStringLiteral("O'Brien-Smith - 5"));
    QCOMPARE(d.text("TxtPosNeg"), QStringLiteral("Negative"));
    d.type("TxtKeyMsg", "Loud cars");
    f.click(f.dialog(), "CmdSave");
    QCOMPARE(f.log(), QStringList{"INSERT INTO KEYMSG (ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES "
                                  "('4','5','Negative','Loud cars')"});
    QCOMPARE(f.gridKeys(), (QStringList{"3", "4"}));
}

// Choosing a polarity before a company raises "Error List" and leaves only Close enabled.
void TestMasterLists::keyMessagePolarityWithoutCompany() {
    Fixture f(member("FrmMSKeyMessage"));
    f.open();
    QVERIFY(f.list.choose("CmbPosNeg", "Positive"));
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    QCOMPARE(f.list.enabledPositions(), nothingPicked);
}

// A key message of 501 characters is refused. The message names the box's label in quotes, nothing
// is stored, and the dialog stays open with the full text.
void TestMasterLists::textTooLongNamesTheBox() {
    Fixture f(member("FrmMSKeyMessage"));
    f.open();
    f.pick("Alpha - 3");
    f.list.press(ToolRole::Add);
    WindowDriver d(f.dialog());
    // setText places all 501 characters in the box in a single step.
    d.control<QLineEdit>("TxtKeyMsg")->setText(QString(501, 'k'));
    f.click(f.dialog(), "CmdSave");
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY2(f.messages.last().text.contains("\"Key Message\""),
             qPrintable(f.messages.last().text));
    QCOMPARE(f.database.count("KEYMSG"), 0);
    QVERIFY(f.dialog());
    QCOMPARE(d.text("TxtKeyMsg").size(), 501);
}

// The issue list goes back to 100,100 twips whenever it is activated again; the brand segments
// list keeps the place it was moved to.
void TestMasterLists::issueListReturnsToItsPlace() {
    Fixture f(member("frmMSIssue"));
    QWidget* issues = f.open();
    QMdiSubWindow* sub = subWindowOf(issues);
    QCOMPARE(sub->pos(), twipsToPoint(100, 100));
    sub->move(300, 200);
    // Opening Focus makes another sub-window active, so the next setActiveSubWindow is a real
    // change of activation.
    f.frame->openItemWindow("Focus");
    QVERIFY(f.frame->workspace()->activeSubWindow() != sub);
    f.frame->workspace()->setActiveSubWindow(sub);
    QCOMPARE(sub->pos(), twipsToPoint(100, 100));
    // The brand segments stay where the user puts them.
    QWidget* segments = f.frame->openItemWindow("BraSeg");
    subWindowOf(segments)->move(300, 200);
    f.frame->workspace()->setActiveSubWindow(sub);
    f.frame->workspace()->setActiveSubWindow(subWindowOf(segments));
    QCOMPARE(subWindowOf(segments)->pos(), QPoint(300, 200));
}

// Three ways to close the dialog for each member: the Cancel button, the title bar (with no button
// name) and the Save button.
void TestMasterLists::closedDialogBringsTheListBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<DialogClose>("how");
    QTest::addColumn<QString>("button");
    for (const Member& m : members) {
        QTest::newRow(qPrintable(m.window + ", Cancel"))
            << m.window << DialogClose::Button << "CmdCancel";
        QTest::newRow(qPrintable(m.window + ", title bar"))
            << m.window << DialogClose::TitleBar << "";
        QTest::newRow(qPrintable(m.window + ", Save"))
            << m.window << DialogClose::Button << "CmdSave";
    }
}

// Meanwhile the user has turned to another window, the one made last. The focus goes back to
// the list the user last chose in (the toolbar takes none).
void TestMasterLists::closedDialogBringsTheListBack() {
    QFETCH(QString, window);
    QFETCH(DialogClose, how);
    QFETCH(QString, button);
    Fixture f(member(window));
    QWidget* list = f.open();
    f.pick(f.alpha());
    // The focus is recorded after the pick, when it lies inside the list; isBackIn later checks
    // that this same widget has it again.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(list->isAncestorOf(focused));
    QVERIFY(f.list.press(ToolRole::Add));
    QWidget* dialog = f.dialog();
    QVERIFY(dialog);
    // The Media window is opened while the dialog is open, and the dialog is then returned to
    // before it is filled.
    turnAwayAndBack(f.frame->openItemWindow("Media"), dialog);
    WindowDriver d(dialog);
    // Texts are filled in for every way of closing, so that the Save rows have something to save.
    f.fill(d,
           f.m.boxes.size() == 2 ? QStringList{"Men's Health", "2"} : QStringList{"Men's Health"});
    QVERIFY(closeDialog(dialog, how, button));
    QVERIFY(isBackIn(list, focused));
}

// QTEST_MAIN provides the QApplication that the widgets need and runs every private slot in
// declaration order.
QTEST_MAIN(TestMasterLists)
#include "tst_masterlists.moc"
