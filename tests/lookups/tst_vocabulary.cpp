// The eight vocabulary windows, opened from the Data Master menu and driven as a user would:
// what they show, what reaches the database and the change log, and where each one departs.
#include "app/Menu.h"
#include "app/WindowCatalog.h"
#include "lookups/Vocabularies.h"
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

// What a test needs to know of one vocabulary window: its own description, the menu item that
// opens it and the behaviour its flags stand for. The exact texts of a few windows are checked
// separately (exactTexts), so the description table is not copied here.
struct Member {
    QString item, window, caption, table, key, name, list, listTip, listLabelName, listLabel,
        nameLabel, refusal, question, title;
    bool nameFirst = true;
    int width = 0, height = 0;
    QString closeKey = "Close", closeTip = "Close";
    bool listLockedWhileEditing = false, clearedAfterSave = false, deleteReloads = true;
    bool keepsShownEntry = false; // search always usable, boxes kept on Cancel and Delete
};

QString menuItemOf(const QString& window) {
    for (const WindowEntry& entry : windowCatalog())
        if (entry.window == window)
            return entry.item;
    return {};
}

Member memberOf(const VocabularyDescription& d) {
    Member m;
    m.item = menuItemOf(d.windowName);
    m.window = d.windowName;
    m.caption = d.caption;
    m.table = d.table;
    m.key = d.keyColumn;
    m.name = d.nameColumn;
    m.list = d.searchListName;
    m.listTip = d.searchListToolTip;
    m.listLabelName = d.searchLabelName;
    m.listLabel = d.searchLabel;
    m.nameLabel = d.nameLabel;
    m.refusal = d.refusal;
    m.question = d.deleteQuestion;
    m.title = d.messageTitle;
    m.nameFirst = d.tabOrder == TabOrder::NameBoxFirst;
    m.width = d.clientWidthTwips;
    m.height = d.clientHeightTwips;
    if (d.closeKeyedWithAmpersand) {
        m.closeKey = "&Close";
        m.closeTip = "";
    }
    m.listLockedWhileEditing = d.listLockedWhileEditing;
    m.clearedAfterSave = d.clearedAfterSave;
    m.deleteReloads = d.afterDelete == AfterDelete::Reload;
    m.keepsShownEntry = d.searchAlwaysUsable;
    return m;
}

const Member& member(const QString& window) {
    static QMap<QString, Member> members;
    if (!members.contains(window))
        members.insert(window, memberOf(vocabulary(window)));
    return members[window];
}

const QList<int> idle{1, 7};
const QList<int> record{2, 3, 5, 7};
const QList<int> entering{4, 5};
const QList<int> editing{2, 4, 5, 7};

// A fresh database with the frame open for an Editor.
struct Fixture {
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;
    const Member& m;
    QWidget* window = nullptr;

    explicit Fixture(const Member& vocabulary)
        : m(vocabulary) {
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Editor);
    }

    void seed(int key, const QVariant& name) {
        database.db().execute(
            {QString("INSERT INTO %1(%2,%3) VALUES(?,?)").arg(m.table, m.key, m.name),
             {key, name}});
    }

    QWidget* open() {
        frame->item(m.item)->trigger();
        window = frame->windows().find(m.window);
        return window;
    }

    RecordToolbar* toolbar() const { return window->findChild<RecordToolbar*>("tlbr"); }
    QComboBox* list() const { return window->findChild<QComboBox*>(m.list); }
    QLineEdit* nameBox() const { return window->findChild<QLineEdit*>("TxtName"); }
    QGroupBox* searchFrame() const { return window->findChild<QGroupBox*>("Frame1"); }
    QMdiSubWindow* sub() const { return subWindowOf(window); }

    void press(int button) { QVERIFY(WindowDriver(window).pressAt(button)); }

    // Chooses an entry of the search list, as with the mouse.
    void pick(const QString& entry) {
        QVERIFY2(WindowDriver(window).choose(m.list, entry), qPrintable(entry));
    }

    QList<int> enabledButtons() const { return WindowDriver(window).enabledPositions(); }

    QStringList entries() const { return WindowDriver(window).entries(m.list); }

    QStringList log() { return WindowDriver::wholeLog(database.db()); }

    // The name stored under a key; a null variant when there is no such row.
    QVariant stored(int key) {
        const Rows rows = database.query(
            QString("SELECT %1 FROM %2 WHERE %3=?").arg(m.name, m.table, m.key), {key});
        return rows.isEmpty() ? QVariant() : QVariant(rows.text(0, 0));
    }
};

void addMembers() {
    QTest::addColumn<QString>("window");
    for (const VocabularyDescription& d : vocabularies())
        QTest::newRow(qPrintable(d.windowName)) << d.windowName;
}

} // namespace

class TestVocabulary : public QObject {
    Q_OBJECT
private slots:
    void exactTexts_data();
    void exactTexts();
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

void TestVocabulary::layout() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.seed(3, "Alpha");
    f.seed(9, "Beta");
    f.seed(4, QVariant());
    QVERIFY(f.frame->isReachable(f.m.item));
    QVERIFY(f.frame->item(f.m.item)->isEnabled());
    QVERIFY(qobject_cast<VocabularyWindow*>(f.open()));
    QCOMPARE(f.window->objectName(), f.m.window);
    QCOMPARE(f.window->windowTitle(), f.m.caption);
    QCOMPARE(f.window->size(), twipsToSize(f.m.width, f.m.height));
    QVERIFY(hasFixedSize(f.window));
    QVERIFY(!(f.sub()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.sub()->pos(), twipsToPoint(100, 100));

    QCOMPARE(f.toolbar()->geometry(), twipsToRect(0, 0, f.m.width, 870));
    // The narrowest window keeps its search frame and list inside (the frame test's layout
    // check looks at what is inside).
    const double frameWidth = std::min(5025.0, f.m.width - 150.0);
    QCOMPARE(f.searchFrame()->geometry(), twipsToRect(120, 930, frameWidth, 645));
    if (frameWidth == 5025.0)
        QCOMPARE(f.list()->geometry(), twipsToRect(1500, 210, 3345, 315));
    else
        QVERIFY(f.searchFrame()->rect().contains(f.list()->geometry()));
    QCOMPARE(f.nameBox()->geometry(), twipsToRect(1650, 1680, 3285, 315));
    QCOMPARE(f.searchFrame()->title(), QStringLiteral("Search Data"));
    QCOMPARE(f.list()->parentWidget(), f.searchFrame());
    QCOMPARE(f.list()->toolTip(), f.m.listTip);
    auto* listLabel = f.window->findChild<QLabel*>(f.m.listLabelName);
    QVERIFY(listLabel);
    QCOMPARE(listLabel->text(), f.m.listLabel);
    QCOMPARE(listLabel->buddy(), f.list());
    auto* nameLabel = f.window->findChild<QLabel*>("Label1");
    QVERIFY(nameLabel);
    QCOMPARE(nameLabel->text(), f.m.nameLabel);
    QCOMPARE(nameLabel->buddy(), f.nameBox());
    QCOMPARE(f.toolbar()->button(7)->objectName(), f.m.closeKey);
    QCOMPARE(f.toolbar()->button(7)->toolTip(), f.m.closeTip);

    QCOMPARE(f.entries(), (QStringList{"Alpha - 3", " - 4", "Beta - 9"}));
    QCOMPARE(f.list()->currentText(), QString());
    QCOMPARE(f.enabledButtons(), idle);
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.nameBox()->text(), QString());

    QWidget* first = f.m.nameFirst ? static_cast<QWidget*>(f.nameBox()) : f.list();
    QWidget* second = f.m.nameFirst ? static_cast<QWidget*>(f.list()) : f.nameBox();
    QVERIFY(first->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(second->hasFocus());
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
    QCOMPARE(f.enabledButtons(), entering);
    QCOMPARE(f.searchFrame()->isEnabled(), f.m.keepsShownEntry);
    QVERIFY(!f.nameBox()->isReadOnly());
    QCOMPARE(f.window->focusWidget(), f.nameBox());
    f.nameBox()->setText("Daily");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, f.m.title);
    QCOMPARE(f.messages.last().icon, Messages::Icon::Information);
    QCOMPARE(f.stored(10), QVariant("Daily"));
    QCOMPARE(f.log().size(), 1);
    QVERIFY(f.log().first().startsWith(
        QString("INSERT INTO %1(%2,%3)").arg(f.m.table, f.m.key, f.m.name)));
    QVERIFY(f.log().first().endsWith("'10','Daily')"));
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.clearedAfterSave ? "" : "Daily"));
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.list()->currentText(), QString());
    QCOMPARE(f.entries().last(), QStringLiteral("Daily - 10"));

    // A pick shows the entry; Edit and Save rename it.
    f.pick("Daily - 10");
    QCOMPARE(f.enabledButtons(), record);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Daily"));
    QVERIFY(f.nameBox()->isReadOnly());
    f.press(2);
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
    f.nameBox()->setText("O'Hara");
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
    QCOMPARE(f.messages.boxes().size(), 1);
    const Messages::Box question = f.messages.last();
    QCOMPARE(question.text, f.m.question);
    QCOMPARE(question.title, QStringLiteral("Delete"));
    QCOMPARE(question.icon, Messages::Icon::Stop);
    QCOMPARE(question.buttons, Messages::Buttons::YesNo);
    QCOMPARE(question.defaultAnswer, Messages::AnswerNo);
    QCOMPARE(f.stored(10), QVariant("O'Hara"));
    QCOMPARE(f.log().size(), 2);
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.keepsShownEntry ? "O'Hara" : ""));
    QCOMPARE(f.list()->currentText(), QString(f.m.keepsShownEntry ? "O'Hara - 10" : ""));
    QCOMPARE(f.sub()->pos(), f.m.deleteReloads ? twipsToPoint(100, 100) : QPoint(40, 50));

    // Delete answered Yes deletes and logs, and says nothing more.
    f.pick("O'Hara - 10");
    f.messages.clear();
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(3);
    QCOMPARE(f.messages.texts(), QStringList{f.m.question});
    QVERIFY(f.stored(10).isNull());
    QCOMPARE(f.log().last(), QString("DELETE FROM %1 WHERE %2='10'").arg(f.m.table, f.m.key));
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.keepsShownEntry ? "O'Hara" : ""));
    QCOMPARE(f.list()->currentText(), QString());
    QCOMPARE(f.entries(), (QStringList{"Alpha - 3", "Gamma - 4", "Beta - 9"}));

    // The deleted highest key comes back; a cancelled Add gives its key up.
    f.press(1);
    f.press(5);
    f.press(1);
    f.nameBox()->setText("Weekly");
    f.press(4);
    QCOMPARE(f.stored(10), QVariant("Weekly"));
    QCOMPARE(f.log().size(), 4);
}

void TestVocabulary::cancelAndRefusals() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.seed(3, "Alpha");
    f.seed(4, QVariant());
    f.open();

    // Cancel from the record state and from the editing state writes nothing.
    f.pick("Alpha - 3");
    f.press(5);
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.nameBox()->text(), QString(f.m.keepsShownEntry ? "Alpha" : ""));
    QCOMPARE(f.list()->currentText(), QString(f.m.keepsShownEntry ? "Alpha - 3" : ""));
    f.pick("Alpha - 3");
    f.press(2);
    f.nameBox()->setText("Changed");
    f.press(5);
    QCOMPARE(f.enabledButtons(), idle);
    QVERIFY(f.list()->isEnabled());
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.stored(3), QVariant("Alpha"));

    // Edit with the list's text erased, Delete of an entry without a name: refused.
    f.pick("Alpha - 3");
    f.list()->setEditText("");
    f.press(2);
    f.pick(" - 4");
    QCOMPARE(f.nameBox()->text(), QString());
    f.press(3);
    QCOMPARE(f.messages.texts(), (QStringList{f.m.refusal, f.m.refusal}));
    for (const Messages::Box& box : f.messages.boxes()) {
        QCOMPARE(box.title, QStringLiteral("Information"));
        QCOMPARE(box.icon, Messages::Icon::Information);
    }
    QCOMPARE(f.enabledButtons(), record);
    QCOMPARE(f.database.count(f.m.table), 2);
    QVERIFY(f.log().isEmpty());
}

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
    f.list()->setFocus();
    f.list()->setEditText("Typed - 2");
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(button);
    if (button == 2) {
        f.nameBox()->setText("Gamma");
        f.press(4);
        QCOMPARE(f.stored(1), QVariant("Gamma"));
    } else {
        QVERIFY(f.stored(1).isNull());
    }
    QCOMPARE(f.stored(2), QVariant("Beta"));
    QCOMPARE(f.log(), QStringList{logged});
}

void TestVocabulary::entryDeletedMeanwhile_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("stateAfter");
    QTest::newRow("edit") << 2 << editing;
    QTest::newRow("delete") << 3 << record;
}

void TestVocabulary::entryDeletedMeanwhile() {
    QFETCH(int, button);
    QFETCH(QList<int>, stateAfter);
    Fixture f(member("FrmMSMedType"));
    f.seed(1, "Alpha");
    f.seed(2, "Beta");
    f.open();
    f.pick("Alpha - 1");
    f.database.db().execute({"DELETE FROM MEDTP", {}});

    // Chosen from the list not yet refilled: the name shown stays, the entry counts as loaded.
    f.pick("Beta - 2");
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Alpha"));
    QCOMPARE(f.enabledButtons(), record);
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(button);
    if (button == 2)
        f.press(4);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    QVERIFY(!f.messages.texts().contains("Data Updated"));
    QCOMPARE(f.enabledButtons(), stateAfter);
    QCOMPARE(f.database.count("MEDTP"), 0);
    QVERIFY(f.log().isEmpty());
}

void TestVocabulary::nameWithApostropheAndHyphen() {
    Fixture f(member("FrmMSMedGenre"));
    f.open();
    f.press(1);
    f.nameBox()->setText("Star-Post - O'Neil");
    f.press(4);
    f.pick("Star-Post - O'Neil - 1");
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Star-Post - O'Neil"));
    f.press(2);
    f.nameBox()->setText("Star-Post - O'Neil's");
    f.press(4);
    QCOMPARE(f.stored(1), QVariant("Star-Post - O'Neil's"));
    f.pick("Star-Post - O'Neil's - 1");
    f.messages.queueAnswer(Messages::AnswerYes);
    f.press(3);
    QCOMPARE(f.database.count("MEDGEN"), 0);
    QCOMPARE(f.messages.texts(), (QStringList{"Data Saved", "Data Updated", f.m.question}));
    QCOMPARE(f.log(),
             (QStringList{"INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME)VALUES('1','Star-Post - "
                          "O''Neil')",
                          "UPDATE MEDGEN SET GEN_NAME='Star-Post - O''Neil''s' WHERE "
                          "ID_MEDIA_GEN='1'",
                          "DELETE FROM MEDGEN WHERE ID_MEDIA_GEN='1'"}));
}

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
    QTest::newRow("reserved at Add") << "FrmMSMedType";
    QTest::newRow("read at Save") << "frmMediaSecType";
}

void TestVocabulary::keyTakenAtAddOrAtSave() {
    QFETCH(QString, window);
    Fixture f(member(window));
    f.open();
    f.press(1);
    f.seed(1, "Elsewhere");
    WindowDriver(f.window).type("TxtName", "Mine");
    f.press(4);
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.stored(1), QVariant("Elsewhere"));
    QCOMPARE(f.stored(2), QVariant("Mine"));
    QCOMPARE(f.enabledButtons(), idle);
    QCOMPARE(f.log().size(), 1);
}

void TestVocabulary::pickEndsAnEntry_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("button");
    QTest::newRow("edit") << "FrmMSMedType" << 2;
    QTest::newRow("edit, section types") << "frmMediaSecType" << 2;
    QTest::newRow("add, section types") << "frmMediaSecType" << 1;
}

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
    f.nameBox()->setText("Unsaved");
    f.pick("Beta - 2");
    QCOMPARE(f.enabledButtons(), record);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Beta"));
    QVERIFY(f.nameBox()->isReadOnly());
    QCOMPARE(f.database.count(f.m.table), 2);
    QVERIFY(f.log().isEmpty());
}

void TestVocabulary::oneWindowPerMenuItem() {
    Fixture f(member("frmIndustry"));
    QWidget* first = f.open();
    f.press(1);
    f.nameBox()->setText("typed");
    QCOMPARE(f.open(), first);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("typed"));
    QCOMPARE(f.frame->workspace()->subWindowList().size(), 1);

    f.press(5);
    f.press(7);
    QVERIFY(!f.frame->windows().find("frmIndustry"));
    QVERIFY(f.open() != nullptr);
    QCOMPARE(f.nameBox()->text(), QString());
    QCOMPARE(f.enabledButtons(), idle);
}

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

void TestVocabulary::exactTexts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts"); // caption, list label, name label, refusal, title
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<QString>("logged");
    QTest::newRow("media type") << "type"
                                << "FrmMSMedType"
                                << QStringList{"Master Type", "Media Type ", "Type ",
                                               "Please Select Media Type : ..!", "Information"}
                                << QSize(5295, 2145)
                                << "INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('1','Daily')";
    QTest::newRow("media section type")
        << "MediaSectionType"
        << "frmMediaSecType"
        << QStringList{"Media Section Type", "Media Section  Name ", "Section Name ",
                       "Please Select Media Section Name : ..!", "Infomation"}
        << QSize(4965, 2280)
        << "INSERT INTO MEDSECTP(ID_MEDIA_SEC_TP,SEC_TP_NAME) VALUES ('1','Daily')";
    QTest::newRow("article type") << "ArticleType"
                                  << "frmArticleType"
                                  << QStringList{"Article Type", "Article Type", "Type",
                                                 "Please Select Article Type : ..!", "Infomation"}
                                  << QSize(5265, 2505)
                                  << "INSERT INTO ARTTP(ID_ART_TP,TP_NAME) VALUES('1','Daily')";
}

void TestVocabulary::exactTexts() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(QSize, clientTwips);
    QFETCH(QString, logged);
    Fixture f(member(window));
    QCOMPARE(f.m.item, item);
    f.open();
    WindowDriver d(f.window);
    QCOMPARE(f.window->windowTitle(), texts[0]);
    QCOMPARE(d.text(f.m.listLabelName), texts[1]);
    QCOMPARE(d.text("Label1"), texts[2]);
    QCOMPARE(f.window->size(), twipsToSize(clientTwips.width(), clientTwips.height()));
    d.press(ToolRole::Add);
    d.type("TxtName", "Daily");
    d.press(ToolRole::Save);
    QCOMPARE(f.messages.last().title, texts[4]);
    QCOMPARE(WindowDriver::lastLog(f.database.db()), QStringList{logged});
    d.choose(f.m.list, "Daily - 1");
    f.list()->setEditText("");
    d.press(ToolRole::Edit);
    QCOMPARE(f.messages.last().text, texts[3]);
}

void TestVocabulary::overlongNameNamesItsField() {
    Fixture f(member("FrmMSMedType"));
    f.open();
    WindowDriver d(f.window);
    d.press(ToolRole::Add);
    f.nameBox()->setText(QString(325, QLatin1Char('n')));
    d.press(ToolRole::Save);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.messages.last().text,
             QStringLiteral("\"Type\" is too long: at most 100 characters are allowed (325 were "
                            "typed). Nothing was saved."));
    QCOMPARE(f.database.count("MEDTP"), 0);
    QCOMPARE(f.database.count("SQL_LOG"), 0);
    // The entry stays to be shortened and saved.
    QCOMPARE(f.nameBox()->text().size(), 325);
    QCOMPARE(d.enabledButtons(), (QList<ToolRole>{ToolRole::Save, ToolRole::Cancel}));
    f.nameBox()->setText("Tabloid");
    d.press(ToolRole::Save);
    QCOMPARE(f.database.count("MEDTP"), 1);
}

QTEST_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
