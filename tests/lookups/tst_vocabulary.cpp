// The eight vocabulary windows, opened from the Data Master menu and driven as a user would:
// what they show, what reaches the database and the change log, and where each one departs.
#include "app/Menu.h"
#include "lookups/VocabularyWindow.h"
#include "platform/ChildWindow.h"
#include "platform/FieldLock.h"
#include "platform/RecordToolbar.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// What the user sees of one vocabulary window and where it departs from the others, written out
// here so that the program's own table is checked against it.
struct Member {
    // Each string is what one window must show or do: the menu item's key and text, the window's
    // object name and title, its table with key and name columns, the search list's object name,
    // tooltip, label name and label text, the name box's label, the message refusing Edit or
    // Delete, the Delete question, and the title of the Saved and Updated messages.
    QString item, itemCaption, window, caption, table, key, name, list, listTip, listLabelName,
        listLabel, nameLabel, refusal, question, title;
    QStringList tabOrder; // the first box has the focus when the window opens
    // Width and height are in twips; layout() turns them into pixels with twipsToSize and compares
    // them with the window's fixed size.
    int width, height;
    // Object name and tooltip of toolbar button 7; layout() appends them to toolKeys and toolTips.
    QString closeKey, closeTip;
    // addEditDelete() appends "'10','Daily')" to this text, so the spacing around VALUES must
    // match each window's logged insert exactly; MEDGEN, for example, has none before it.
    QString insertHead; // the insert up to its values
    // listLockedWhileEditing: Edit makes the search list read-only. clearedAfterSave: Save empties
    // the name box. deleteReloads: after a Delete the sub-window is back at 100,100 twips instead
    // of where the user moved it.
    bool listLockedWhileEditing = false, clearedAfterSave = false, deleteReloads = true;
    // These windows also go to the entering buttons, not the editing ones, on Edit.
    bool keepsShownEntry = false; // search always usable, boxes kept on Cancel and Delete
};

// Eight members. A flag keeps its default unless the window departs from the rest. The Frequency
// and section type windows share the list name CmbCariFreq, and two tables use the column TP_NAME.
const QList<Member> members{
    {.item = "type",
     .itemCaption = "Media Type",
     .window = "FrmMSMedType",
     .caption = "Master Type",
     .table = "MEDTP",
     .key = "ID_MEDIA_TP",
     .name = "TP_NAME",
     .list = "CmbCariType",
     .listTip = "Chose Media Type",
     .listLabelName = "Label2",
     .listLabel = "Media Type ",
     .nameLabel = "Type ",
     .refusal = "Please Select Media Type : ..!",
     .question = "Delete Current Record ?",
     .title = "Information",
     .tabOrder = {"TxtName", "CmbCariType"},
     .width = 5295,
     .height = 2145,
     .closeKey = "Close",
     .closeTip = "Close",
     .insertHead = "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES("},
    {.item = "Genre",
     .itemCaption = "Media Genre",
     .window = "FrmMSMedGenre",
     .caption = "Master Genre",
     .table = "MEDGEN",
     .key = "ID_MEDIA_GEN",
     .name = "GEN_NAME",
     .list = "CmbCariGenre",
     .listTip = "",
     .listLabelName = "Label2",
     .listLabel = "Media Genre ",
     .nameLabel = "Genre ",
     .refusal = "Please Select Media Genre : ..!",
     .question = "Delete Current Record ?",
     .title = "Information",
     .tabOrder = {"TxtName", "CmbCariGenre"},
     .width = 5295,
     .height = 2280,
     .closeKey = "Close",
     .closeTip = "Close",
     .insertHead = "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME)VALUES("},
    {.item = "distribution",
     .itemCaption = "Media Distribution",
     .window = "FrmMSMedDist",
     .caption = "Media Distribution",
     .table = "MEDDIS",
     .key = "ID_MEDIA_DIS",
     .name = "DIS_NAME",
     .list = "CmbCariDist",
     .listTip = "",
     .listLabelName = "Label2",
     .listLabel = "Media Distribution ",
     .nameLabel = "Distribution ",
     .refusal = "Please Select Media Distribution : ..!",
     .question = "Delete Current Record ?",
     .title = "Infomation",
     .tabOrder = {"CmbCariDist", "TxtName"},
     .width = 5205,
     .height = 2205,
     .closeKey = "Close",
     .closeTip = "Close",
     .insertHead = "INSERT INTO MEDDIS(ID_MEDIA_DIS,DIS_NAME)VALUES(",
     .listLockedWhileEditing = true,
     .clearedAfterSave = true},
    {.item = "Frequency",
     .itemCaption = "Media Frequency",
     .window = "FrmMSMedFreq",
     .caption = "Master Frequency",
     .table = "MEDFRE",
     .key = "ID_MEDIA_FRE",
     .name = "FRE_NAME",
     .list = "CmbCariFreq",
     .listTip = "",
     .listLabelName = "Label2",
     .listLabel = "Media Frequency ",
     .nameLabel = "Frequency ",
     .refusal = "Please Select Media Frequency : ..!",
     .question = "Delete Current Record ?",
     .title = "Infomation",
     .tabOrder = {"CmbCariFreq", "TxtName"},
     .width = 5265,
     .height = 2205,
     .closeKey = "Close",
     .closeTip = "Close",
     .insertHead = "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME)VALUES(",
     .deleteReloads = false},
    {.item = "MediaSectionType",
     .itemCaption = "Media Section Type",
     .window = "frmMediaSecType",
     .caption = "Media Section Type",
     .table = "MEDSECTP",
     .key = "ID_MEDIA_SEC_TP",
     .name = "SEC_TP_NAME",
     .list = "CmbCariFreq",
     .listTip = "",
     .listLabelName = "Label2",
     .listLabel = "Media Section  Name ",
     .nameLabel = "Section Name ",
     .refusal = "Please Select Media Section Name : ..!",
     .question = "Delete Current Record ?",
     .title = "Infomation",
     .tabOrder = {"TxtName", "CmbCariFreq"},
     .width = 4965,
     .height = 2280,
     .closeKey = "Close",
     .closeTip = "Close",
     .insertHead = "INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES (",
     .deleteReloads = false,
     .keepsShownEntry = true},
    {.item = "tone",
     .itemCaption = "Article Tone",
     .window = "FrmMSTone",
     .caption = "Article Tone",
     .table = "TONE",
     .key = "ID_TONE",
     .name = "DESCRIP",
     .list = "CmbCariTone",
     .listTip = "",
     .listLabelName = "Label14",
     .listLabel = "Choose Tone ",
     .nameLabel = "Tone ",
     .refusal = "Please Select Tone : ..!",
     .question = "Do you want to delete this data ?",
     .title = "Infomation",
     .tabOrder = {"CmbCariTone", "TxtName"},
     .width = 5175,
     .height = 2460,
     .closeKey = "Close",
     .closeTip = "Close",
     .insertHead = "INSERT INTO TONE(ID_TONE,DESCRIP)VALUES("},
    {.item = "ArticleType",
     .itemCaption = "Article Type",
     .window = "frmArticleType",
     .caption = "Article Type",
     .table = "ARTTP",
     .key = "ID_ART_TP",
     .name = "TP_NAME",
     .list = "CmbCariType",
     .listTip = "",
     .listLabelName = "Label2",
     .listLabel = "Article Type",
     .nameLabel = "Type",
     .refusal = "Please Select Article Type : ..!",
     .question = "Delete Current Record ?",
     .title = "Infomation",
     .tabOrder = {"CmbCariType", "TxtName"},
     .width = 5265,
     .height = 2505,
     .closeKey = "&Close",
     .closeTip = "",
     .insertHead = "INSERT INTO ARTTP(ID_ART_TP,TP_NAME) VALUES("},
    {.item = "Industry",
     .itemCaption = "Industry",
     .window = "frmIndustry",
     .caption = "Industry",
     .table = "IND",
     .key = "ID_IND",
     .name = "IND_NAME",
     .list = "CmbCariIndustry",
     .listTip = "",
     .listLabelName = "Label2",
     .listLabel = "Industry ",
     .nameLabel = "Industry Name ",
     .refusal = "Please Select Industry : ..!",
     .question = "Delete Current Record ?",
     .title = "Infomation",
     .tabOrder = {"TxtName", "CmbCariIndustry"},
     .width = 5265,
     .height = 2310,
     .closeKey = "&Close",
     .closeTip = "",
     .insertHead = "INSERT INTO IND(ID_IND,IND_NAME) VALUES(",
     .clearedAfterSave = true},
};

// find_if's result is dereferenced unchecked, so callers must pass a window name that is in
// members.
const Member& member(const QString& window) {
    return *std::find_if(members.begin(), members.end(),
                         [&](const Member& m) { return m.window == window; });
}

// Keys and tooltips of the record toolbar's buttons 1 (Add) to 6 (a separator); those of button
// 7, Close, are the member's.
const QStringList toolKeys{"Add", "Edit", "Delete", "Save", "Cancel", ""};
// Compared in layout() with the member's closeTip appended, giving seven tooltips for seven
// buttons.
const QStringList toolTips{"Add Record",  "Edit Record", "Delete Record",
                           "Save Record", "Cancel",      ""};

// Positions of the enabled toolbar buttons in each state. idle: Add and Close, with nothing
// picked. record: Edit, Delete, Cancel and Close, once an entry is picked. entering: Save and
// Cancel only, after Add. editing: Edit, Save, Cancel and Close, after Edit.
const QList<int> idle{1, 7};
const QList<int> record{2, 3, 5, 7};
const QList<int> entering{4, 5};
const QList<int> editing{2, 4, 5, 7};

// A fresh database with the frame open for an Editor.
struct Fixture {
    // A fresh database per Fixture, so each test starts with empty tables and an empty change log.
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;
    // Refers into members, which outlives every Fixture.
    const Member& m;
    // Stays null until open() finds the window; every accessor below dereferences it, so open()
    // must come first.
    QWidget* window = nullptr;

    // The Editor menu set is applied before any window opens, so the vocabulary items are
    // reachable when open() triggers them.
    explicit Fixture(const Member& vocabulary)
        : m(vocabulary) {
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Editor);
    }

    // Writes straight to the table, behind the window's back, so nothing reaches the change log. A
    // null QVariant stores a row without a name, which the list shows as " - 4".
    void seed(int key, const QVariant& name) {
        database.db().execute(
            {QString("INSERT INTO %1(%2,%3) VALUES(?,?)").arg(m.table, m.key, m.name),
             {key, name}});
    }

    // Triggers the menu item and then looks the window up by its object name. The result is null
    // if no such window is open; oneWindowPerMenuItem() relies on a second call returning the same
    // window.
    QWidget* open() {
        frame->item(m.item)->trigger();
        window = frame->windows().find(m.window);
        return window;
    }

    // The toolbar and boxes are found by object name, so a renamed widget gives null here and a
    // crash in the check that uses it.
    RecordToolbar* toolbar() const { return window->findChild<RecordToolbar*>("tlbr"); }
    QComboBox* list() const { return window->findChild<QComboBox*>(m.list); }
    QLineEdit* nameBox() const { return window->findChild<QLineEdit*>("TxtName"); }
    QGroupBox* searchFrame() const { return window->findChild<QGroupBox*>("Frame1"); }
    QMdiSubWindow* sub() const { return subWindowOf(window); }

    // Buttons are numbered 1 to 7 as in toolKeys. A failed QVERIFY returns from this helper only;
    // the failure is recorded, but the calling test runs on.
    void press(int button) { QVERIFY(WindowDriver(window).pressAt(button)); }

    // Chooses an entry of the search list, as with the mouse.
    void pick(const QString& entry) {
        // An entry's text is "name - key", as entries() returns it; the entry's text is printed if
        // the choice fails.
        QVERIFY2(WindowDriver(window).choose(m.list, entry), qPrintable(entry));
    }

    // Types over the name box, or over the search list's text, key by key.
    void typeName(const QString& text) { WindowDriver(window).type("TxtName", text); }
    // Types into the combo's edit text, not a choice from its items.
    void typeInList(const QString& text) { WindowDriver::type(list(), text); }

    // Compared with idle, record, entering and editing.
    QList<int> enabledButtons() const { return WindowDriver(window).enabledPositions(); }

    QStringList entries() const { return WindowDriver(window).entries(m.list); }

    // One string per logged statement, oldest first, so last() is the latest action.
    QStringList log() { return WindowDriver::wholeLog(database.db()); }

    // The name stored under a key; a null variant when there is no such row.
    QVariant stored(int key) {
        // Parameterised, so names seeded with quotes need no escaping here.
        const Rows rows = database.query(
            QString("SELECT %1 FROM %2 WHERE %3=?").arg(m.name, m.table, m.key), {key});
        return rows.isEmpty() ? QVariant() : QVariant(rows.text(0, 0));
    }
};

// One data row per member, named by the window's object name, which each test maps back with
// member().
void addMembers() {
    QTest::addColumn<QString>("window");
    for (const Member& m : members)
        QTest::newRow(qPrintable(m.window)) << m.window;
}

} // namespace

// Slots with a _data partner run once per row of it; the rest use one fixed window.
class TestVocabulary : public QObject {
    Q_OBJECT
private slots:
    void overlongNameNamesItsField();
    void layout_data() { addMembers(); }
    void layout();
    void addEditDelete_data() { addMembers(); }
    void addEditDelete();
    void cancelAndRefusals_data() { addMembers(); }
    void cancelAndRefusals();
    void typingOverTheListChangesTheLoadedEntry_data();
    void typingOverTheListChangesTheLoadedEntry();
    void entryDeletedMeanwhile_data();
    void entryDeletedMeanwhile();
    void nameWithApostropheAndHyphen();
    void emptyTableAndEmptyName();
    void keyTakenAtAddOrAtSave_data();
    void keyTakenAtAddOrAtSave();
    void pickEndsAnEntry_data();
    void pickEndsAnEntry();
    void oneWindowPerMenuItem();
    void unreachableDatabase();
};

// The keys are seeded out of order and one row has no name, to check the list's order and how an
// empty name is shown.
void TestVocabulary::layout() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.seed(3, "Alpha");
    f.seed(9, "Beta");
    f.seed(4, QVariant());
    QVERIFY(f.frame->isReachable(f.m.item));
    QVERIFY(f.frame->item(f.m.item)->isEnabled());
    QCOMPARE(f.frame->item(f.m.item)->text(), f.m.itemCaption);
    // Also checks that the item opens the shared VocabularyWindow class, not some other widget.
    QVERIFY(qobject_cast<VocabularyWindow*>(f.open()));
    QCOMPARE(f.window->objectName(), f.m.window);
    QCOMPARE(f.window->windowTitle(), f.m.caption);
    QCOMPARE(f.window->size(), twipsToSize(f.m.width, f.m.height));
    QVERIFY(hasFixedSize(f.window));
    QVERIFY(!(f.sub()->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The sub-window opens at 100,100 twips; addEditDelete() compares later positions with this
    // one.
    QCOMPARE(f.sub()->pos(), twipsToPoint(100, 100));

    // The toolbar spans the whole window width at 870 twips high.
    QCOMPARE(f.toolbar()->geometry(), twipsToRect(0, 0, f.m.width, 870));
    // The narrowest window keeps its search frame and list inside (the frame test's layout
    // check looks at what is inside).
    const double frameWidth = std::min(5025.0, f.m.width - 150.0);
    // For width 5295 this gives min(5025, 5145) = 5025, and the list's exact geometry is checked.
    // Tone gives 5175 - 150 = 5025, also exact. Section type gives 4965 - 150 = 4815, so only
    // containment is checked.
    QCOMPARE(f.searchFrame()->geometry(), twipsToRect(120, 930, frameWidth, 645));
    if (frameWidth == 5025.0)
        QCOMPARE(f.list()->geometry(), twipsToRect(1500, 210, 3345, 315));
    else
        QVERIFY(f.searchFrame()->rect().contains(f.list()->geometry()));
    // The name box has the same geometry in every window.
    QCOMPARE(f.nameBox()->geometry(), twipsToRect(1650, 1680, 3285, 315));
    QCOMPARE(f.searchFrame()->title(), QStringLiteral("Search Data"));
    QCOMPARE(f.list()->parentWidget(), f.searchFrame());
    QCOMPARE(f.list()->toolTip(), f.m.listTip);
    auto* listLabel = f.window->findChild<QLabel*>(f.m.listLabelName);
    QVERIFY(listLabel);
    QCOMPARE(listLabel->text(), f.m.listLabel);
    // The label's buddy ties its mnemonic to the list.
    QCOMPARE(listLabel->buddy(), f.list());
    auto* nameLabel = f.window->findChild<QLabel*>("Label1");
    QVERIFY(nameLabel);
    QCOMPARE(nameLabel->text(), f.m.nameLabel);
    QCOMPARE(nameLabel->buddy(), f.nameBox());
    QStringList keys, tips;
    // Positions are 1-based, matching press().
    for (int position = 1; position <= f.toolbar()->buttonCount(); ++position) {
        keys << f.toolbar()->button(position)->objectName();
        tips << f.toolbar()->button(position)->toolTip();
    }
    QCOMPARE(keys, toolKeys + QStringList{f.m.closeKey});
    QCOMPARE(tips, toolTips + QStringList{f.m.closeTip});
    // Button 6 has an empty key and tooltip because it is a separator.
    QVERIFY(f.toolbar()->button(6)->isSeparator());

    // Ordered by key (3, 4, 9), not by name. The nameless row shows an empty name before " - ".
    QCOMPARE(f.entries(), (QStringList{"Alpha - 3", " - 4", "Beta - 9"}));
    QCOMPARE(f.list()->currentText(), QString());
    QCOMPARE(f.enabledButtons(), idle);
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.nameBox()->text(), QString());

    // Each box in tabOrder must hold focus in turn, and Tab moves on to the next; the first must
    // have focus on opening.
    for (const QString& box : f.m.tabOrder) {
        QVERIFY2(f.window->findChild<QWidget*>(box)->hasFocus(), qPrintable(box));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void TestVocabulary::addEditDelete() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.seed(3, "Alpha");
    f.seed(9, "Beta");
    f.seed(4, "Gamma");
    f.open();

    // Add reserves the highest key plus one; Save writes it.
    f.press(1);
    // Add leaves only Save and Cancel, so Close cannot drop a half-typed entry.
    QCOMPARE(f.enabledButtons(), entering);
    // The search frame is disabled during Add except in windows that keep the shown entry.
    QCOMPARE(f.searchFrame()->isEnabled(), f.m.keepsShownEntry);
    QVERIFY(!f.nameBox()->isReadOnly());
    QCOMPARE(f.window->focusWidget(), f.nameBox());
    f.typeName("Daily");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, f.m.title);
    QCOMPARE(f.messages.last().icon, Messages::Icon::Information);
    // The seeded keys are 3, 9 and 4; the highest is 9, so the new key is 10.
    QCOMPARE(f.stored(10), QVariant("Daily"));
    // The logged insert quotes both the key and the name as strings.
    QCOMPARE(f.log(), QStringList{f.m.insertHead + "'10','Daily')"});
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.clearedAfterSave ? "" : "Daily"));
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.list()->currentText(), QString());
    // The new entry goes last because 10 is the highest key.
    QCOMPARE(f.entries().last(), QStringLiteral("Daily - 10"));

    // A pick shows the entry; Edit and Save rename it.
    f.pick("Daily - 10");
    QCOMPARE(f.enabledButtons(), record);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Daily"));
    QVERIFY(f.nameBox()->isReadOnly());
    f.press(2);
    // In keepsShownEntry windows Edit leaves only Save and Cancel, as Add does.
    QCOMPARE(f.enabledButtons(), f.m.keepsShownEntry ? entering : editing);
    QVERIFY(!f.nameBox()->isReadOnly());
    QCOMPARE(isFieldReadOnly(f.list()), f.m.listLockedWhileEditing);
    if (f.m.listLockedWhileEditing) {
        // Neither a choice from the list nor typing reaches the locked list.
        QVERIFY(!WindowDriver::choose(f.list(), f.entries().first()));
        WindowDriver::type(f.list(), "typed");
        QCOMPARE(f.list()->currentText(), QStringLiteral("Daily - 10"));
        QCOMPARE(f.enabledButtons(), editing);
    }
    // The apostrophe checks quoting: the log below shows it doubled.
    f.typeName("O'Hara");
    // Cleared so that texts() holds only this save's message.
    f.messages.clear();
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    QCOMPARE(f.messages.last().title, f.m.title);
    QCOMPARE(f.messages.last().icon, Messages::Icon::Information);
    QCOMPARE(f.stored(10), QVariant("O'Hara"));
    QCOMPARE(f.log().last(),
             QString("UPDATE %1 SET %2='O''Hara' WHERE %3='10'").arg(f.m.table, f.m.name, f.m.key));
    QCOMPARE(f.enabledButtons(), idle);
    QVERIFY(f.list()->isEnabled());
    QCOMPARE(f.nameBox()->text(), QString(f.m.clearedAfterSave ? "" : "O'Hara"));

    // Delete answered No writes nothing.
    f.sub()->move(40, 50);
    f.pick("O'Hara - 10");
    f.messages.clear();
    f.press(3);
    // Only the question appears; nothing else is shown after No.
    QCOMPARE(f.messages.boxes().size(), 1);
    const Messages::Box question = f.messages.last();
    QCOMPARE(question.text, f.m.question);
    QCOMPARE(question.title, QStringLiteral("Delete"));
    QCOMPARE(question.icon, Messages::Icon::Stop);
    QCOMPARE(question.buttons, Messages::Buttons::YesNo);
    // No answer is queued here, so the question ends with No, and the row and the two logged
    // statements stay.
    QCOMPARE(question.defaultAnswer, Messages::AnswerNo);
    QCOMPARE(f.stored(10), QVariant("O'Hara"));
    // The two entries are the insert and the update.
    QCOMPARE(f.log().size(), 2);
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.keepsShownEntry ? "O'Hara" : ""));
    QCOMPARE(f.list()->currentText(), QString(f.m.keepsShownEntry ? "O'Hara - 10" : ""));
    QCOMPARE(f.sub()->pos(), f.m.deleteReloads ? twipsToPoint(100, 100) : QPoint(40, 50));

    // Delete answered Yes deletes and logs, and says nothing more.
    f.pick("O'Hara - 10");
    f.messages.clear();
    // Queued before the press so the Delete question takes Yes.
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(3);
    // Only the question appears: a Delete confirmed with Yes shows no message afterwards.
    QCOMPARE(f.messages.texts(), QStringList{f.m.question});
    QVERIFY(f.stored(10).isNull());
    QCOMPARE(f.log().last(), QString("DELETE FROM %1 WHERE %2='10'").arg(f.m.table, f.m.key));
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.keepsShownEntry ? "O'Hara" : ""));
    QCOMPARE(f.list()->currentText(), QString());
    // The seeded rows are back to what they were before the Add.
    QCOMPARE(f.entries(), (QStringList{"Alpha - 3", "Gamma - 4", "Beta - 9"}));

    // The deleted highest key comes back; a cancelled Add gives its key up.
    f.press(1);
    f.press(5);
    f.press(1);
    f.typeName("Weekly");
    f.press(4);
    QCOMPARE(f.stored(10), QVariant("Weekly"));
    QCOMPARE(f.log().size(), 4);
}

void TestVocabulary::cancelAndRefusals() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.seed(3, "Alpha");
    // A row without a name, used for the Delete refusal below.
    f.seed(4, QVariant());
    f.open();

    // Cancel from the record state and from the editing state writes nothing.
    f.pick("Alpha - 3");
    // Cancel from the record state: only keepsShownEntry windows keep the picked entry shown.
    f.press(5);
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.keepsShownEntry ? "Alpha" : ""));
    QCOMPARE(f.list()->currentText(), QString(f.m.keepsShownEntry ? "Alpha - 3" : ""));
    f.pick("Alpha - 3");
    f.press(2);
    f.typeName("Changed");
    f.press(5);
    QCOMPARE(f.enabledButtons(), idle);
    QVERIFY(f.list()->isEnabled());
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.stored(3), QVariant("Alpha"));

    // Edit with the list's text erased, Delete of an entry without a name: refused.
    f.pick("Alpha - 3");
    // Erasing the list's text leaves no entry chosen, so the following Edit is refused.
    f.typeInList("");
    f.press(2);
    // Picking the nameless entry leaves the name box empty, and the following Delete is refused.
    f.pick(" - 4");
    QCOMPARE(f.nameBox()->text(), QString());
    f.press(3);
    // Both refusals show the member's text but the title "Information", even for members whose
    // save title reads differently.
    QCOMPARE(f.messages.texts(), (QStringList{f.m.refusal, f.m.refusal}));
    for (const Messages::Box& box : f.messages.boxes()) {
        QCOMPARE(box.title, QStringLiteral("Information"));
        QCOMPARE(box.icon, Messages::Icon::Information);
    }
    // Picking " - 4" left the window in the record state, and the refusal does not change it.
    QCOMPARE(f.enabledButtons(), record);
    // The database is untouched: both rows remain and the log is empty.
    QCOMPARE(f.database.count(f.m.table), 2);
    QVERIFY(f.log().isEmpty());
}

// The logged row says which key was changed: always key 1, the picked entry, never the key 2 named
// in the typed text.
void TestVocabulary::typingOverTheListChangesTheLoadedEntry_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("logged");
    QTest::newRow("edit") << "FrmMSMedType" << 2
                          << "UPDATE MEDTP SET TP_NAME='Gamma' WHERE "
                             "ID_MEDIA_TP='1'";
    QTest::newRow("delete") << "FrmMSMedType" << 3 << "DELETE FROM MEDTP WHERE ID_MEDIA_TP='1'";
    QTest::newRow("delete, section types")
        << "frmMediaSecType" << 3 << "DELETE FROM MEDSECTP WHERE ID_MEDIA_SEC_TP='1'";
}

// Edit or Delete after typing over the list acts on the entry loaded by the last pick, not on the
// typed text.
void TestVocabulary::typingOverTheListChangesTheLoadedEntry() {
    QFETCH(QString, window);
    QFETCH(int, button);
    QFETCH(QString, logged);
    Fixture f(member(window));
    f.seed(1, "Alpha");
    f.seed(2, "Beta");
    f.open();
    f.pick("Alpha - 1");
    // A text naming another key, but no entry of the list (an entry's exact text typed and left
    // counts as choosing that entry).
    f.typeInList("Typed - 2");
    // The Yes answers the Delete question in the delete rows.
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(button);
    if (button == 2) {
        f.typeName("Gamma");
        f.press(4);
        QCOMPARE(f.stored(1), QVariant("Gamma"));
    } else {
        QVERIFY(f.stored(1).isNull());
    }
    // Key 2, named only in the typed text, is never touched.
    QCOMPARE(f.stored(2), QVariant("Beta"));
    QCOMPARE(f.log(), QStringList{logged});
}

// Edit is followed by Save and fails there, leaving the editing buttons. Delete fails at once and
// stays in record.
void TestVocabulary::entryDeletedMeanwhile_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("stateAfter");
    QTest::newRow("edit") << 2 << editing;
    QTest::newRow("delete") << 3 << record;
}

// Deletes every row behind the window's back. The list still holds the old entries, so the window
// believes Beta exists.
void TestVocabulary::entryDeletedMeanwhile() {
    QFETCH(int, button);
    QFETCH(QList<int>, stateAfter);
    Fixture f(member("FrmMSMedType"));
    f.seed(1, "Alpha");
    f.seed(2, "Beta");
    f.open();
    f.pick("Alpha - 1");
    // Executed directly, so the log stays empty, and the check below proves the window logged
    // nothing either.
    f.database.db().execute({"DELETE FROM MEDTP", {}});

    // Chosen from the list not yet refilled: the name shown stays, the entry counts as loaded.
    f.pick("Beta - 2");
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Alpha"));
    QCOMPARE(f.enabledButtons(), record);
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(button);
    if (button == 2)
        f.press(4);
    // The failure is reported under the title "Wrong" with a Stop icon, and no "Data Updated" is
    // shown.
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    QVERIFY(!f.messages.texts().contains("Data Updated"));
    QCOMPARE(f.enabledButtons(), stateAfter);
    QCOMPARE(f.database.count("MEDTP"), 0);
    QVERIFY(f.log().isEmpty());
}

// The name itself holds " - ", the list's separator. Picking its entry must still show the whole
// name, so the name is not cut at the first separator.
void TestVocabulary::nameWithApostropheAndHyphen() {
    Fixture f(member("FrmMSMedGenre"));
    f.open();
    f.press(1);
    f.typeName("Star-Post - O'Neil");
    f.press(4);
    f.pick("Star-Post - O'Neil - 1");
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Star-Post - O'Neil"));
    f.press(2);
    f.typeName("Star-Post - O'Neil's");
    f.press(4);
    QCOMPARE(f.stored(1), QVariant("Star-Post - O'Neil's"));
    f.pick("Star-Post - O'Neil's - 1");
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(3);
    QCOMPARE(f.database.count("MEDGEN"), 0);
    // The three messages are those of Add+Save, Edit+Save and Delete, in that order.
    QCOMPARE(f.messages.texts(), (QStringList{"Data Saved", "Data Updated", f.m.question}));
    QCOMPARE(f.log(),
             (QStringList{"INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME)VALUES('1','Star-Post - "
                          "O''Neil')",
                          "UPDATE MEDGEN SET GEN_NAME='Star-Post - O''Neil''s' WHERE "
                          "ID_MEDIA_GEN='1'",
                          "DELETE FROM MEDGEN WHERE ID_MEDIA_GEN='1'"}));
}

// In an empty table the first key is 1, and a Save with nothing typed stores an empty string, not
// NULL.
void TestVocabulary::emptyTableAndEmptyName() {
    Fixture f(member("frmIndustry"));
    f.open();
    QVERIFY(f.entries().isEmpty());
    f.press(1);
    f.press(4);
    const Rows rows = f.database.query("SELECT IND_NAME FROM IND WHERE ID_IND=1");
    QCOMPARE(rows.size(), 1);
    QVERIFY(!rows.value(0, 0).isNull());
    QCOMPARE(rows.text(0, 0), QString());
    QCOMPARE(f.entries(), QStringList{" - 1"});
    QCOMPARE(f.log(), QStringList{"INSERT INTO IND(ID_IND,IND_NAME) VALUES('1','')"});
}

// Whether the key was read at Add or is read at Save, a key another desk took meanwhile gives
// way to the next free one: the Save goes through.
void TestVocabulary::keyTakenAtAddOrAtSave_data() {
    QTest::addColumn<QString>("window");
    // The two windows differ in when they read the next key: type reserves it at Add, section type
    // reads it at Save.
    QTest::newRow("reserved at Add") << "FrmMSMedType";
    QTest::newRow("read at Save") << "frmMediaSecType";
}

void TestVocabulary::keyTakenAtAddOrAtSave() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.open();
    f.press(1);
    // Seeded after Add, as if another desk had saved key 1 while this entry was being typed.
    f.seed(1, "Elsewhere");
    f.typeName("Mine");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.stored(1), QVariant("Elsewhere"));
    // The window's entry moves to the next free key, 2, and the other desk's row is left as it
    // was.
    QCOMPARE(f.stored(2), QVariant("Mine"));
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.log().size(), 1);
}

void TestVocabulary::pickEndsAnEntry_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("button");
    QTest::newRow("edit") << "FrmMSMedType" << 2;
    QTest::newRow("edit, section types") << "frmMediaSecType" << 2;
    // Add is tried only for section types, since the other windows disable the search frame during
    // Add.
    QTest::newRow("add, section types") << "frmMediaSecType" << 1;
}

// A pick during Add or Edit drops the unsaved typing and shows the picked entry read-only, writing
// nothing.
void TestVocabulary::pickEndsAnEntry() {
    QFETCH(QString, window);
    QFETCH(int, button);
    Fixture f(member(window));
    f.seed(1, "Alpha");
    f.seed(2, "Beta");
    f.open();
    if (button == 2)
        f.pick("Alpha - 1");
    f.press(button);
    f.typeName("Unsaved");
    f.pick("Beta - 2");
    QCOMPARE(f.enabledButtons(), record);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Beta"));
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.database.count(f.m.table), 2);
    QVERIFY(f.log().isEmpty());
}

// A second trigger of the same item brings back the open window with its typing intact, not a new
// one.
void TestVocabulary::oneWindowPerMenuItem() {
    Fixture f(member("frmIndustry"));
    QWidget* first = f.open();
    f.press(1);
    f.typeName("typed");
    QCOMPARE(f.open(), first);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("typed"));
    QCOMPARE(f.frame->workspace()->subWindowList().size(), 1);

    // Cancel first, because in the entering state Close (button 7) is disabled; Close then removes
    // the window, so the next open builds a fresh one.
    f.press(5);
    f.press(7);
    QVERIFY(!f.frame->windows().find("frmIndustry"));
    QVERIFY(f.open() != nullptr);
    QCOMPARE(f.nameBox()->text(), QString());
    QCOMPARE(f.enabledButtons(), idle);
}

// Points the data source at a file that does not exist. The block ends QSettings' life so the
// value is written before open() reads it.
void TestVocabulary::unreachableDatabase() {
    Fixture f(member("FrmMSTone"));
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Kavolta", "Kavolta");
        settings.setValue("DataSources/Tarnwell", f.database.path() + ".gone");
    }
    f.open();
    QCOMPARE(f.messages.boxes().size(), 1);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    // The controls keep their designed state; every action then fails the same way.
    QCOMPARE(f.enabledButtons(), (QList<int>{1, 2, 3, 4, 5, 7}));
    QVERIFY(!f.nameBox()->isReadOnly());
    f.press(1);
    QCOMPARE(f.messages.boxes().size(), 2);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
}

// 325 characters against a limit of 100. The message names the field by the member's name label,
// "Type", without its trailing space.
void TestVocabulary::overlongNameNamesItsField() {
    Fixture f(member("FrmMSMedType"));
    f.open();
    WindowDriver d(f.window);
    d.press(ToolRole::Add);
    f.typeName(QString(325, QLatin1Char('n')));
    d.press(ToolRole::Save);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.messages.last().text,
             QStringLiteral("\"Type\" is too long: at most 100 characters are allowed (325 were "
                            "typed). Nothing was saved."));
    QCOMPARE(f.database.count("MEDTP"), 0);
    QCOMPARE(f.database.count("SQL_LOG"), 0);
    // The entry stays to be shortened and saved.
    QCOMPARE(f.nameBox()->text().size(), 325);
    // The window stays in the entering state, so the entry can be shortened and saved again.
    QCOMPARE(d.enabledButtons(), (QList<ToolRole>{ToolRole::Save, ToolRole::Cancel}));
    f.typeName("Tabloid");
    d.press(ToolRole::Save);
    // Only the shortened entry is written; the refused one left no row.
    QCOMPARE(f.database.count("MEDTP"), 1);
}

QTEST_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
