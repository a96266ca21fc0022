// The shared record cycle on a small window of one box: keys, modes, toolbar states, one
// transaction per action, Cancel after Add, key clashes and a window whose load found no
// database.
#include "platform/RecordController.h"
#include "db/DbError.h"
#include "platform/FieldLock.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QLineEdit>
#include <QSettings>
#include <QTest>

namespace {

// A media-type window cut to the bone, with a dependent row filed under the key at hand.
class TypeWindow : public QWidget {
public:
    // Builds one name box and a record toolbar, hands the controller its hooks, and then opens the
    // database through guard. A failed open is therefore reported, not thrown, and the window is
    // still built. The window then starts Idle.
    explicit TypeWindow(bool withDependents) {
        name = new QLineEdit(this);
        name->setObjectName("TxtName");
        toolbar = new RecordToolbar(ToolbarLayout::record(), this);
        toolbar->setObjectName("tlbr");
        RecordHooks hooks;
        hooks.clearFields = [this] { name->clear(); };
        hooks.lockFields = [this](bool locked) { setFieldReadOnly(name, locked); };
        // An empty row throws DbError. A pick of a key with no row
        // (pickThatFailsLeavesNothingLoaded picks 9) fails inside guard, and nothing is loaded.
        hooks.loadRecord = [this](qint32, const Rows& row) {
            if (row.isEmpty())
                throw DbError("gone");
            name->setText(row.text(0, "TP_NAME"));
            // Runs after the name box is filled. A change made here comes after the window's one
            // read of the row.
            if (whileShowing)
                whileShowing();
        };
        // Values are bound to the '?' marks. addSaveEditDelete expects the log to show the text
        // with its quote doubled: O'Tabloid is logged as 'O''Tabloid'.
        hooks.insertStatements = [this](qint32 key) {
            return QList<Statement>{
                {"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('?','?')", {key, name->text()}}};
        };
        hooks.updateStatements = [this](qint32 key) {
            return QList<Statement>{
                {"UPDATE MEDTP SET TP_NAME='?' WHERE ID_MEDIA_TP='?'", {name->text(), key}}};
        };
        // Deleting a type also deletes the MEDSEC rows filed under it. Both statements appear in
        // the log in this order.
        hooks.deleteStatements = [](qint32 key) {
            return QList<Statement>{{"DELETE FROM MEDTP WHERE ID_MEDIA_TP='?'", {key}},
                                    {"DELETE FROM MEDSEC WHERE ID_MEDIA='?'", {key}}};
        };
        // Only here does Add write a bare row and reserve its key at once. Cancel then removes
        // that row and its MEDSEC rows, as cancelAfterAddRemovesAttachedRows shows.
        if (withDependents) {
            // The row exists from Add on, so that dialogs can file rows under it.
            hooks.addStatements = [](qint32 key) {
                return QList<Statement>{{"INSERT INTO MEDTP(ID_MEDIA_TP) VALUES('?')", {key}}};
            };
            hooks.discardStatements = [](qint32 key) {
                return QList<Statement>{{"DELETE FROM MEDTP WHERE ID_MEDIA_TP='?'", {key}},
                                        {"DELETE FROM MEDSEC WHERE ID_MEDIA='?'", {key}}};
            };
        }
        record = new RecordController(this, db, toolbar, "MEDTP", {.title = "Information"}, hooks);
        connect(toolbar, &RecordToolbar::buttonClicked, record, &RecordController::buttonClicked);
        // guard returns false and shows a box titled "Wrong" when the call throws.
        // loadWithoutDatabaseRetriesOnTheNextAction relies on this when the database file is gone.
        record->guard([this] { db.open(); });
        // In Idle only Add and Close are enabled, and the field is read-only.
        record->setMode(RecordMode::Idle);
    }

    Db db;
    // Runs while the window fills in the record picked.
    std::function<void()> whileShowing;
    QLineEdit* name;
    RecordToolbar* toolbar;
    RecordController* record;
};

using enum ToolRole;

} // namespace

class RecordControllerTest : public QObject {
    Q_OBJECT
private slots:
    void addSaveEditDelete();
    void updateOfARowGoneMeanwhileSaysSo();
    void cancelAfterAddRemovesAttachedRows();
    void keyTakenMeanwhileGetsAFreshKey();
    void pickThatFailsLeavesNothingLoaded();
    void changeWhileTheRecordIsShownIsNotOverwritten();
    void loadWithoutDatabaseRetriesOnTheNextAction();
};

void RecordControllerTest::addSaveEditDelete() {
    TestDatabase test;
    ScriptedMessages messages;
    // Plain execute, not executeLogged: this row is set up by the test and never shows in the log
    // checked at the end.
    test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(4,'Radio')", {}});
    TypeWindow window(false);
    WindowDriver d(&window);
    QCOMPARE(d.enabledButtons(), (QList<ToolRole>{Add, Close}));
    QVERIFY(isFieldReadOnly(window.name));

    QVERIFY(d.press(Add));
    QCOMPARE(window.record->mode(), RecordMode::Adding);
    // A plain record takes its key at Save.
    QVERIFY(!window.record->reservedKey());
    QVERIFY(!isFieldReadOnly(window.name));
    d.type("TxtName", "O'Tabloid");
    QVERIFY(d.press(Save));
    QCOMPARE(messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(window.record->mode(), RecordMode::Idle);
    // The table already holds key 4, so the test expects Save to file the new row under 5.
    QCOMPARE(window.record->savedKey(), std::optional<qint32>(5));
    // Save goes back to Idle without loading what it saved, so a pick is needed before Edit.
    QVERIFY(!window.record->loadedKey());

    window.record->guard([&] { window.record->pick(5); });
    QCOMPARE(d.enabledButtons(), (QList<ToolRole>{Edit, Delete, Cancel, Close}));
    QVERIFY(d.press(Edit));
    d.type("TxtName", "Daily");
    QVERIFY(d.press(Save));
    window.record->guard([&] { window.record->pick(5); });
    // The scripted Yes answers the confirmation that Delete asks for.
    messages.queueAnswer(Messages::AnswerYes);
    QVERIFY(d.press(Delete));
    // Only the row with key 4 is left.
    QCOMPARE(test.count("MEDTP"), 1);
    QCOMPARE(WindowDriver::wholeLog(test.db()),
             (QStringList{"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES('5','O''Tabloid')",
                          "UPDATE MEDTP SET TP_NAME='Daily' WHERE ID_MEDIA_TP='5'",
                          "DELETE FROM MEDTP WHERE ID_MEDIA_TP='5'",
                          "DELETE FROM MEDSEC WHERE ID_MEDIA='5'"}));
}

void RecordControllerTest::updateOfARowGoneMeanwhileSaysSo() {
    TestDatabase test;
    ScriptedMessages messages;
    test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(4,'Radio')", {}});
    TypeWindow window(false);
    WindowDriver d(&window);
    window.record->guard([&] { window.record->pick(4); });
    d.press(Edit);
    // Deletes the row behind the window while it is being edited.
    test.db().execute({"DELETE FROM MEDTP", {}});
    d.type("TxtName", "Changed");
    d.press(Save);
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(messages.last().text.startsWith("The record was not found"));
    // The entry stays on screen, still being edited.
    QCOMPARE(window.record->mode(), RecordMode::Editing);
    QCOMPARE(window.name->text(), QStringLiteral("Changed"));
    // The failed Save wrote nothing to SQL_LOG.
    QCOMPARE(test.count("SQL_LOG"), 0);
}

void RecordControllerTest::cancelAfterAddRemovesAttachedRows() {
    TestDatabase test;
    ScriptedMessages messages;
    TypeWindow window(true);
    WindowDriver d(&window);
    d.press(Add);
    // The table is empty, so the key reserved at Add is 1. The bare MEDTP row already exists.
    QCOMPARE(window.record->reservedKey(), std::optional<qint32>(1));
    QCOMPARE(test.count("MEDTP"), 1);
    // A dialog filed a section under the new row.
    test.db().executeLogged(
        {"INSERT INTO MEDSEC(ID_MEDIA_SEC,ID_MEDIA,SEC_NAME) VALUES('?','?','?')", {1, 1, "x"}});
    d.press(Cancel);
    QCOMPARE(test.count("MEDTP"), 0);
    QCOMPARE(test.count("MEDSEC"), 0);
    // Cancel runs the two discard statements, in their order, as the last two entries of the log.
    QCOMPARE(WindowDriver::lastLog(test.db(), 2),
             (QStringList{"DELETE FROM MEDTP WHERE ID_MEDIA_TP='1'",
                          "DELETE FROM MEDSEC WHERE ID_MEDIA='1'"}));
    QCOMPARE(window.record->mode(), RecordMode::Idle);
    // Cancel after Add asks and reports nothing.
    QVERIFY(messages.boxes().isEmpty());
}

void RecordControllerTest::keyTakenMeanwhileGetsAFreshKey() {
    TestDatabase test;
    ScriptedMessages messages;
    TypeWindow window(false);
    WindowDriver d(&window);
    d.press(Add);
    d.type("TxtName", "Mine");
    // Another writer takes key 1 between Add and Save, so Save must not reuse it.
    test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(1,'Elsewhere')", {}});
    d.press(Save);
    QCOMPARE(messages.texts(), QStringList{"Data Saved"});
    // The expected key is 2, one past the row that took 1.
    QCOMPARE(window.record->savedKey(), std::optional<qint32>(2));
    QCOMPARE(test.query("SELECT TP_NAME FROM MEDTP WHERE ID_MEDIA_TP=2").text(0, 0),
             QStringLiteral("Mine"));
}

void RecordControllerTest::pickThatFailsLeavesNothingLoaded() {
    TestDatabase test;
    ScriptedMessages messages;
    test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(4,'Radio')", {}});
    TypeWindow window(false);
    window.record->guard([&] { window.record->pick(4); });
    // The failed pick of 9 comes after a good pick of 4. It must also clear what that first pick
    // showed.
    QVERIFY(!window.record->guard([&] { window.record->pick(9); }));
    QVERIFY(!window.record->loadedKey());
    QCOMPARE(window.record->mode(), RecordMode::Idle);
    QCOMPARE(window.name->text(), QString());
}

// Another desk commits a change while the window is still filling in the record it picked:
// the Edit is checked against the one read the window shows, so that change is never lost.
void RecordControllerTest::changeWhileTheRecordIsShownIsNotOverwritten() {
    TestDatabase test;
    ScriptedMessages messages;
    test.db().execute({"INSERT INTO MEDTP(ID_MEDIA_TP,TP_NAME) VALUES(4,'Radio')", {}});
    TypeWindow window(false);
    // The change lands after the name box shows Radio, and before Edit. The Save of "Mine" must
    // therefore be refused.
    window.whileShowing = [&] {
        test.db().execute({"UPDATE MEDTP SET TP_NAME='Elsewhere' WHERE ID_MEDIA_TP=4", {}});
    };
    WindowDriver d(&window);
    window.record->guard([&] { window.record->pick(4); });
    QCOMPARE(window.name->text(), QStringLiteral("Radio"));
    QVERIFY(d.press(Edit));
    d.type("TxtName", "Mine");
    QVERIFY(d.press(Save));
    QVERIFY(messages.last().text.startsWith("Another desk changed this record"));
    QCOMPARE(test.query("SELECT TP_NAME FROM MEDTP WHERE ID_MEDIA_TP=4").text(0, 0),
             QStringLiteral("Elsewhere"));
}

void RecordControllerTest::loadWithoutDatabaseRetriesOnTheNextAction() {
    TestDatabase test;
    ScriptedMessages messages;
    // Moving the file away and closing the test's connection makes the window's open fail.
    const QString kept = test.path() + ".kept";
    QVERIFY(QFile::rename(test.path(), kept));
    test.db().close();
    TypeWindow window(false);
    // The failed open is reported once, under the title "Wrong".
    QCOMPARE(messages.boxes().size(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(QFile::rename(kept, test.path()));
    WindowDriver d(&window);
    // Add retries the open, which now succeeds without a further box.
    QVERIFY(d.press(Add));
    QCOMPARE(messages.boxes().size(), 1);
    QVERIFY(window.db.isOpen());
    QCOMPARE(window.record->mode(), RecordMode::Adding);
}

QTEST_MAIN(RecordControllerTest)
#include "RecordControllerTest.moc"
