// The shared module's procedures that need no database: pick-list keys,
// statement rendering for the change log, and password hashing.
#include "common/ModVell.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "platform/ActionGuard.h"
#include "platform/EnterToTab.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Checks, with Qt Test, the shared helpers that run without a database. It covers how a pick-list
// entry "Name - key" yields its key length and key, and how a bad entry raises the "Error List"
// box and stops a guarded action. It also checks that a programming error gets a box of its own,
// that passwords hash and verify, and that EnterToTab turns Return into a move to the next box.
// Each data-driven slot reads the rows of the _data function of the same name. ScriptedMessages
// records the boxes raised during a row so the slot can count them.
class TestModVell : public QObject {
    Q_OBJECT
private slots:
    void getIdLength_data();
    void getIdLength();
    void entryKey_data();
    void entryKey();
    void passwordHashing();
    void enterToTab();
    void programmingErrorIsNoUserMessage();
};

// A mistake in the program stops the action with a box of its own, not the user's "Wrong" (and
// fails any test that meets it: ScriptedMessages, not installed here, does so).
void TestModVell::programmingErrorIsNoUserMessage() {
    QList<Messages::Box> boxes;
    // Each box is kept and answered with its own default, so the guarded action runs to its end.
    Messages::setResponder([&](const Messages::Box& box) {
        boxes << box;
        return box.defaultAnswer;
    });
    // The guard also logs the error as a critical message; ignoreMessage expects it and keeps it
    // out of the output.
    QTest::ignoreMessage(QtCriticalMsg, "Program error: The update of MEDTP names no row.");
    // once returns false when the action throws.
    QVERIFY(
        !ActionGuard::once([] { throw ProgrammingError("The update of MEDTP names no row."); }));
    // Reset before the function returns, since the responder captures the local list by reference.
    Messages::setResponder({});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.last().title, Messages::ProgramErrorTitle);
    // endsWith, because the box text may carry more before the error's own words.
    QVERIFY(boxes.last().text.endsWith("The update of MEDTP names no row."));
}

void TestModVell::getIdLength_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("idLength");
    QTest::addColumn<bool>("errorShown");
    // The expected lengths count from the first hyphen: "Star-Post - 12" is 14 characters with its
    // first hyphen at index 4, so 14 − 4 − 2 = 8.
    QTest::newRow("two-digit key") << "Daily - 12" << 2 << false;
    QTest::newRow("one-digit key") << "Metro - 7" << 1 << false;
    QTest::newRow("ten characters") << "Pagis - 42" << 2 << false;
    QTest::newRow("hyphen in name") << "Star-Post - 12" << 8 << false;
    QTest::newRow("six-hyphen-four") << "Abcdef-ghij - 5" << 7 << false;
    QTest::newRow("starts with hyphen") << "- 5" << 1 << false;
    // "Name-7" gives 6 − 4 − 2 = 0 and no box: any hyphen avoids the error, only its absence
    // raises it.
    QTest::newRow("bare hyphen") << "Name-7" << 0 << false;
    QTest::newRow("no hyphen") << "Daily" << 0 << true;
    QTest::newRow("empty") << "" << 0 << true;
}

void TestModVell::getIdLength() {
    QFETCH(QString, entry);
    QFETCH(int, idLength);
    QFETCH(bool, errorShown);
    ScriptedMessages messages;
    QCOMPARE(int(ModVell::GetIdLength(entry)), idLength);
    QCOMPARE(messages.boxes().size(), errorShown ? 1 : 0);
    if (errorShown) {
        QCOMPARE(messages.last().text, QStringLiteral("Error List"));
        QCOMPARE(messages.last().icon, Messages::Icon::Information);
    }
}

void TestModVell::entryKey_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("key"); // -1: no key
    QTest::newRow("plain") << "Daily - 12" << 12;
    QTest::newRow("hyphen in name") << "Star-Post - 12" << 12;
    // The key is read after the last " - ", so "A - B - 3" gives 3.
    QTest::newRow("separator in name") << "A - B - 3" << 3;
    QTest::newRow("empty name") << " - 4" << 4;
    QTest::newRow("no separator") << "Daily" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("key not a number") << "Daily - x1" << -1;
    QTest::newRow("no key after separator") << "Daily - " << -1;
    // A key beyond the int range, like a negative one, yields no key.
    QTest::newRow("too large") << "Daily - 99999999999" << -1;
    QTest::newRow("negative") << "Daily - -3" << -1;
}

void TestModVell::entryKey() {
    QFETCH(QString, entry);
    QFETCH(int, key);
    ScriptedMessages messages;
    const auto parsed = ModVell::ParseEntryKey(entry);
    QCOMPARE(parsed.has_value(), key >= 0);
    if (key >= 0) {
        QCOMPARE(*parsed, key);
        // On a valid entry ParseEntryKey and EntryKey agree and neither raises a box.
        QCOMPARE(ModVell::EntryKey(entry), key);
        QVERIFY(messages.boxes().isEmpty());
    } else {
        // EntryKey shows "Error List" first and then throws.
        QVERIFY_THROWS_EXCEPTION(ActionAbandoned, ModVell::EntryKey(entry));
        QCOMPARE(messages.texts(), QStringList{"Error List"});
        // A guarded action stops quietly after "Error List".
        messages.clear();
        // The guard swallows ActionAbandoned without a second box.
        QVERIFY(!ActionGuard::once([&] { ModVell::EntryKey(entry); }));
        QCOMPARE(messages.texts(), QStringList{"Error List"});
    }
}

void TestModVell::passwordHashing() {
    const QString stored = Password::hash(QStringLiteral("Secret'1"));
    QVERIFY(stored.startsWith(QStringLiteral("$argon2")));
    QVERIFY(!stored.contains(QStringLiteral("secret'1"), Qt::CaseInsensitive));
    QVERIFY(stored.size() < 128);
    // Verification ignores case: the hash was made from "Secret'1".
    QVERIFY(Password::verify(stored, QStringLiteral("secret'1")));
    QVERIFY(Password::verify(stored, QStringLiteral("SECRET'1")));
    QVERIFY(!Password::verify(stored, QStringLiteral("secret'2")));
    QVERIFY(!Password::verify(stored, QString()));
    QVERIFY(!Password::verify(QString(), QStringLiteral("secret'1")));
    // A plain password in the stored place does not verify as itself.
    QVERIFY(!Password::verify(QStringLiteral("secret'1"), QStringLiteral("secret'1")));
    // Two hashes of one text differ, so stored values can only be matched through verify.
    QVERIFY(Password::hash(QStringLiteral("x")) != Password::hash(QStringLiteral("x")));
}

void TestModVell::enterToTab() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    EnterToTab(first);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    // Focus arrives only after the window is activated, so the test waits for it.
    QVERIFY(QTest::qWaitFor([&] { return first->hasFocus(); }));
    QTest::keyClick(first, Qt::Key_A);
    QCOMPARE(first->text(), QStringLiteral("a"));
    QSignalSpy returnPressed(first, &QLineEdit::returnPressed);
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(second->hasFocus());
    // Return is consumed: the line edit emits no returnPressed and keeps its text.
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(first->text(), QStringLiteral("a"));
}

QTEST_MAIN(TestModVell)
#include "tst_modvell.moc"
