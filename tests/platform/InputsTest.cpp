/*
 * Tests the program's input widgets with QtTest: the keyed PickList combo box with its dependent
 * lists and save-time checks, the DatePicker, the length-limited text boxes, password boxes and
 * field labels. Each test builds its widgets directly, often in a throwaway window laid out with a
 * QGridLayout. It drives them with simulated keys and clicks or the WindowDriver helpers, then
 * compares texts, keys, focus and signals. Table-driven tests pair a _data slot, which declares
 * columns and rows, with the slot of the same name, which reads the current row with QFETCH. A
 * ScriptedMessages object records the messages that a refused read shows, and the refusal itself
 * surfaces as an ActionAbandoned exception.
 */
#include "db/DbError.h"
#include "platform/DatePicker.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PasswordBox.h"
#include "platform/PickList.h"
#include "platform/TextBoxes.h"
#include "tests/platform/MakeRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WindowDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Three media rows keyed 12, 13 and 14; the middle row's name is a null QString variant, so the
// tests can check how a list shows an entry without a name.
Rows media() {
    // The first list gives the column names, and each inner list gives one row's values in that
    // column order.
    return makeRows(
        {"ID_MEDIA", "MED_NAME"},
        {{12, "Star-Post"}, {13, QVariant(QMetaType(QMetaType::QString))}, {14, "Daily"}});
}

// Collects every item text of the combo box in index order, so one QCOMPARE can check a whole list
// after a fill.
QStringList entries(const QComboBox& combo) {
    QStringList result;
    for (int i = 0; i < combo.count(); ++i)
        result << combo.itemText(i);
    return result;
}

// An industry list (Banking - 1, Mining - 2) and the issue list that depends on it (Loans - 5),
// each with its label, in a window of their own.
struct IndustryIssues {
    // The window is declared before the two list pointers because their initializers use its
    // address; as the parent, it also deletes both lists when the fixture goes away.
    QWidget window;
    PickList* industry = new PickList(&window);
    PickList* issue = new PickList(&window);

    // The belongs check is passed straight to dependOn, so each test decides which issue keys
    // count as belonging to which industry key.
    explicit IndustryIssues(PickList::BelongsCheck belongs) {
        auto* layout = new QGridLayout(&window);
        layout->addWidget(makeFieldLabel("Industry ", industry, &window), 0, 0);
        layout->addWidget(industry, 0, 1);
        layout->addWidget(makeFieldLabel("Issue ", issue, &window), 1, 0);
        layout->addWidget(issue, 1, 1);
        // The issue list is tied to the industry list before either is filled, and the issue list
        // is filled last.
        issue->dependOn(industry, std::move(belongs));
        industry->fill(makeRows({"ID_IND", "IND_NAME"}, {{1, "Banking"}, {2, "Mining"}}),
                       "IND_NAME", "ID_IND");
        issue->fill(makeRows({"ID_ISSUE", "ISSUE_NAME"}, {{5, "Loans"}}), "ISSUE_NAME", "ID_ISSUE");
    }
};

} // namespace

// Each private slot is one test that QTEST_MAIN runs in declaration order; a slot followed by
// _data is run once per row that the _data slot adds.
class InputsTest : public QObject {
    Q_OBJECT

private slots:
    void fillReplacesEntriesAndText_data();
    void fillReplacesEntriesAndText();
    void enterAddsNoEntry();
    void showKey_data();
    void showKey();
    void pickedChoice_data();
    void pickedChoice();
    void emptyListIsZeroOrEmpty();
    void picks_data();
    void picks();
    void lockedListDropsTyping();
    void dependentChoiceBelongsToItsParent();
    void emptiedParentEmptiesItsDependent();

    void datePickerFormat();

    void limitedText_data();
    void limitedText();
    void undoAfterCut();
    void lineLimit_data();
    void lineLimit();
    void storedTextStaysWhole();
    void dates_data();
    void dates();
    void tabLeavesADateBox_data();
    void tabLeavesADateBox();
    void emptyDateBoxStartsAtToday();

    void passwordShowsStars();
    void fieldLabel_data();
    void fieldLabel();
    void fieldLabelFitsItsCaption();
};

// Runs the fill test once on an editable list and once on a drop-down list, so both kinds must end
// with no current entry.
void InputsTest::fillReplacesEntriesAndText_data() {
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable") << true;
    QTest::newRow("drop-down") << false;
}

// Starts with stale entries, a current index of 1 and typed edit text, so the checks show that
// fill and fillWords remove all three.
void InputsTest::fillReplacesEntriesAndText() {
    QFETCH(bool, editable);
    // The second constructor argument picks between an editable and a drop-down list, taken from
    // the row's editable column.
    PickList combo(nullptr, editable);
    combo.addItems({"Old - 1", "Older - 2"});
    combo.setCurrentIndex(1);
    combo.setEditText("typed");

    combo.fill(media(), "MED_NAME", "ID_MEDIA");
    // Each entry reads as name, " - ", key; the null name of key 13 leaves only " - 13".
    QCOMPARE(entries(combo), QStringList({"Star-Post - 12", " - 13", "Daily - 14"}));
    // Filling leaves no entry chosen, so the index is -1 and the text is empty, rather than the
    // first row being selected.
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.currentText(), QString());

    // fillWords shows bare words without keys, and it also clears the shown text.
    combo.fillWords({"Positive", "Negative"});
    QCOMPARE(entries(combo), QStringList({"Positive", "Negative"}));
    QCOMPARE(combo.currentText(), QString());

    combo.setEditText("typed");
    // An empty row set still clears the list and the typed text, so nothing stale remains to be
    // saved.
    combo.fill(makeRows({"ID_MEDIA", "MED_NAME"}, {}), "MED_NAME", "ID_MEDIA");
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.currentText(), QString());
}

// An editable QComboBox normally inserts typed text as a new item on Return; this checks that the
// list keeps only its two words after "weekly" and Enter.
void InputsTest::enterAddsNoEntry() {
    PickList combo;
    combo.fillWords({"daily", "monthly"});
    QTest::keyClicks(&combo, "weekly");
    QTest::keyClick(&combo, Qt::Key_Return);
    QCOMPARE(combo.count(), 2);
}

// Each row gives a key to show, whether showKey should report it as found, and the text the box
// must show afterwards.
void InputsTest::showKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");
    QTest::newRow("hyphen in name") << 12 << true << "Star-Post - 12";
    QTest::newRow("null name") << 13 << true << " - 13";
    // Key 14 is already the current entry, but its text was overwritten with "typed", so showKey
    // must write the entry's text back anyway.
    QTest::newRow("current entry again") << 14 << true << "Daily - 14";
    // For an unknown key, showKey returns false and leaves the typed text as it was.
    QTest::newRow("missing") << 99 << false << "typed";
}

// Sets index 2 and then types over it, so the box holds text that differs from its current entry
// before showKey runs.
void InputsTest::showKey() {
    QFETCH(int, key);
    QFETCH(bool, found);
    QFETCH(QString, text);
    PickList combo;
    combo.fill(media(), "MED_NAME", "ID_MEDIA");
    combo.setCurrentIndex(2);
    combo.setEditText("typed");

    QCOMPARE(combo.showKey(key), found);
    QCOMPARE(combo.currentText(), text);
}

// What a Save reads from a list: an entry, or the stored text the program showed; anything else
// the user typed is refused before anything is written: a key read from a text without one with
// the shared module's "Error List", any other text named with its box.
void InputsTest::pickedChoice_data() {
    // shown is text the program writes with showText; typed replaces it by selecting everything
    // and typing, and is skipped when empty.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    // The word column is empty when pickedWord must refuse.
    QTest::addColumn<int>("key"); // -1: refused
    QTest::addColumn<QString>("word");
    QTest::newRow("entry") << ""
                           << "Daily - 14" << 14 << "Daily - 14";
    QTest::newRow("hyphen in name") << ""
                                    << "Star-Post - 12" << 12 << "Star-Post - 12";
    QTest::newRow("null name") << ""
                               << " - 13" << 13 << " - 13";
    // Text in the entry format whose key is not in the list is refused, so a key alone does not
    // make a choice.
    QTest::newRow("key of no entry") << ""
                                     << "Ghost - 99999" << -1 << "";
    // The match is case-sensitive here: "daily - 14" differs from the entry "Daily - 14", so both
    // reads refuse it.
    QTest::newRow("entry in other case") << ""
                                         << "daily - 14" << -1 << "";
    QTest::newRow("no key") << ""
                            << "no key" << -1 << "";
    QTest::newRow("shown stored entry") << "Gone - 7"
                                        << "" << 7 << "Gone - 7";
    // A shown word without a key gives its word but no key; the key read is refused with "Error
    // List" because "Maybe" has no hyphen.
    QTest::newRow("shown stored word") << "Maybe"
                                       << "" << -1 << "Maybe";
    // Typing over a shown stored entry loses the exemption that shown text has, so "Gone - 8" is
    // refused by both reads.
    QTest::newRow("typed over shown") << "Gone - 7"
                                      << "Gone - 8" << -1 << "";
}

void InputsTest::pickedChoice() {
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, word);
    ScriptedMessages messages;
    QWidget window;
    auto* combo = new PickList(&window);
    // The label gives the box the name "Media" that the refusal messages start with.
    makeFieldLabel("Media ", combo, &window);
    combo->fill(media(), "MED_NAME", "ID_MEDIA");
    combo->showText(shown);
    if (!typed.isEmpty()) {
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
    }
    const QString text = combo->currentText();
    // The message expected when a refused text is named with its box, built from whatever the box
    // shows at this point.
    const QString named =
        QString("Media: \"%1\" is not in the list. Please choose an entry from the list.")
            .arg(text);
    // When a key is expected, keyOrZero must agree with pickedKey, so the two reads cannot drift
    // apart on valid input.
    if (key >= 0) {
        QCOMPARE(combo->pickedKey(), key);
        QCOMPARE(combo->keyOrZero(), key);
    } else {
        QVERIFY_THROWS_EXCEPTION(ActionAbandoned, combo->pickedKey());
        // For example, "no key" has no hyphen, so a refused key read shows "Error List", while
        // "Ghost - 99999" has one and gets the named message.
        QCOMPARE(messages.texts().last(),
                 text.contains('-') ? named : QStringLiteral("Error List"));
    }
    if (!word.isEmpty()) {
        QCOMPARE(combo->pickedWord(), word);
    } else {
        QVERIFY_THROWS_EXCEPTION(ActionAbandoned, combo->pickedWord());
        // A refused word read always names the box, whatever the text holds, and shows it with the
        // information icon.
        QCOMPARE(messages.texts().last(), named);
        QCOMPARE(messages.last().icon, Messages::Icon::Information);
    }
}

// A freshly filled list has no current entry: the lenient reads return 0, an empty string or no
// value, while the strict pickedKey refuses.
void InputsTest::emptyListIsZeroOrEmpty() {
    ScriptedMessages messages;
    PickList combo;
    combo.fill(media(), "MED_NAME", "ID_MEDIA");
    QCOMPARE(combo.keyOrZero(), 0);
    QCOMPARE(combo.wordOrEmpty(), QString());
    QCOMPARE(combo.keyIfAny(), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(ActionAbandoned, combo.pickedKey());
}

// A pick is an entry chosen from the list (the one shown too: the lists depending on it are
// filled anew), or another entry stepped to with the keys or typed (whole or its first letters,
// which the box completes) and accepted with Enter, Tab or a click elsewhere. Leaving what the
// box showed, or the program writing into it, is none, whatever Qt makes of it; leaving a text
// that names no entry keeps it as typed.
void InputsTest::picks_data() {
    // shownBefore is written with showText before the user acts; picked lists the entry texts that
    // the picked signal reported, in order; textAfter is the final text.
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<QString>("textAfter");
    // Each action is a comma-separated list of steps, each written as a verb with an optional
    // colon and text, for example "type:Dai,leave".
    QTest::newRow("pick another from the list")
        << "Star-Post - 12"
        << "list:Daily - 14" << QStringList{"Daily - 14"} << "Daily - 14";
    QTest::newRow("pick the shown one from the list")
        << "Star-Post - 12"
        << "list:Star-Post - 12" << QStringList{"Star-Post - 12"} << "Star-Post - 12";
    QTest::newRow("leave a shown entry") << "Star-Post - 12"
                                         << "leave" << QStringList{} << "Star-Post - 12";
    QTest::newRow("leave a typed entry")
        << "Star-Post - 12"
        << "type:Daily - 14,leave" << QStringList{"Daily - 14"} << "Daily - 14";
    QTest::newRow("leave a typed entry in another case")
        << "Star-Post - 12"
        << "type:daily - 14,leave" << QStringList{"Daily - 14"} << "Daily - 14";
    // "Dai" is completed by the box to "Daily - 14"; leaving then reports that entry as a pick.
    QTest::newRow("leave first letters")
        << "Star-Post - 12"
        << "type:Dai,leave" << QStringList{"Daily - 14"} << "Daily - 14";
    QTest::newRow("first letters in another case, click elsewhere")
        << "Star-Post - 12"
        << "type:dai,click" << QStringList{"Daily - 14"} << "Daily - 14";
    QTest::newRow("leave a text of no entry")
        << "Star-Post - 12"
        << "type:Weekly - 15,leave" << QStringList{} << "Weekly - 15";
    // "Sta" completes to the entry that was already shown, so leaving it is not a pick.
    QTest::newRow("first letters of the shown entry")
        << "Star-Post - 12"
        << "type:Sta,leave" << QStringList{} << "Star-Post - 12";
    // Stored text shown by the program in another case is left as it is and not matched to "Daily
    // - 14".
    QTest::newRow("leave a stored text in another case")
        << "daily - 14"
        << "leave" << QStringList{} << "daily - 14";
    QTest::newRow("Enter on a typed entry")
        << "Star-Post - 12"
        << "type:Daily - 14,enter" << QStringList{"Daily - 14"} << "Daily - 14";
    QTest::newRow("Enter on the shown entry") << "Star-Post - 12"
                                              << "enter" << QStringList{} << "Star-Post - 12";
    // Down steps from the shown first entry to the second, which is the null-named " - 13", and
    // that counts as a pick.
    QTest::newRow("arrow key") << "Star-Post - 12"
                               << "down" << QStringList{" - 13"} << " - 13";
    QTest::newRow("program shows another")
        << "Star-Post - 12"
        << "show:Daily - 14,leave" << QStringList{} << "Daily - 14";
    // Showing an entry and then choosing the same one from the list still counts as a pick,
    // because the choice is the user's.
    QTest::newRow("pick after the program showed")
        << ""
        << "show:Daily - 14,list:Daily - 14" << QStringList{"Daily - 14"} << "Daily - 14";
    // After searchList, choosing the shown entry again and leaving typed text must both still
    // report picks.
    QTest::newRow("search list: pick the shown one again")
        << "Star-Post - 12"
        << "search,list:Star-Post - 12" << QStringList{"Star-Post - 12"} << "Star-Post - 12";
    QTest::newRow("search list: leave a typed entry")
        << "Star-Post - 12"
        << "search,type:Daily - 14,leave" << QStringList{"Daily - 14"} << "Daily - 14";
}

void InputsTest::picks() {
    QFETCH(QString, shownBefore);
    QFETCH(QString, action);
    QFETCH(QStringList, picked);
    QFETCH(QString, textAfter);
    // The line edit below the list gives the "click" step a place to move the focus to.
    QWidget window;
    auto* layout = new QGridLayout(&window);
    auto* combo = new PickList(&window);
    auto* next = new QLineEdit(&window);
    layout->addWidget(combo, 0, 0);
    layout->addWidget(next, 1, 0);
    combo->fill(media(), "MED_NAME", "ID_MEDIA");
    combo->showText(shownBefore);
    QStringList seen;
    // picked carries an index, so its item text is recorded to compare with the expected list by
    // name.
    connect(combo, &PickList::picked, &window, [&](int index) { seen << combo->itemText(index); });
    WindowDriver::activate(&window);
    // Clicking the list first gives it the focus, which the type, enter, down and leave steps act
    // on.
    WindowDriver::click(combo);

    for (const QString& step : action.split(QLatin1Char(','))) {
        // section splits at the first colon only: the verb comes before it, and everything after
        // it, colons included, is the step's text.
        const QString word = step.section(QLatin1Char(':'), 0, 0);
        const QString text = step.section(QLatin1Char(':'), 1);
        if (word == "list")
            QVERIFY(WindowDriver::choose(combo, text));
        else if (word == "type")
            WindowDriver::type(combo, text);
        else if (word == "leave")
            WindowDriver::leave();
        else if (word == "click")
            WindowDriver::click(next);
        else if (word == "enter")
            QTest::keyClick(combo, Qt::Key_Return);
        else if (word == "down")
            QTest::keyClick(combo, Qt::Key_Down);
        else if (word == "show")
            combo->showText(text);
        else if (word == "search")
            combo->searchList();
    }
    QCOMPARE(seen, picked);
    QCOMPARE(combo->currentText(), textAfter);
}

// A list that depends on another gives its choice only while it belongs to the entry the other
// shows, as the stored rows say: an industry typed over and not left (a Save clicked at once)
// refuses the issue of the industry before, naming the issue's box, which takes the focus.
void InputsTest::dependentChoiceBelongsToItsParent() {
    ScriptedMessages messages;
    // Issue 5 belongs to industry 1 and issue 6 to industry 2; QHash::value returns 0 for any
    // other issue, which matches no industry.
    const QHash<qint32, qint32> industryOfIssue{{5, 1}, {6, 2}};
    IndustryIssues lists(
        [&](qint32 key, qint32 parentKey) { return industryOfIssue.value(key) == parentKey; });
    PickList* industry = lists.industry;
    PickList* issue = lists.issue;
    // With Banking shown, issue 5 belongs, so its key is given.
    industry->showText("Banking - 1");
    issue->showText("Loans - 5");
    QCOMPARE(issue->pickedKey(), 5);

    WindowDriver::activate(&lists.window);
    // "Min" completes to "Mining - 2" but the industry box is not left, as when Save is clicked at
    // once; the issue box still holds Loans of Banking.
    WindowDriver::type(industry, "Min");
    QCOMPARE(industry->currentText(), QStringLiteral("Mining - 2"));
    // industryOfIssue gives 1 for issue 5 while Mining's key is 2, so the check fails and the read
    // is refused.
    QVERIFY_THROWS_EXCEPTION(ActionAbandoned, issue->pickedKey());
    QCOMPARE(
        messages.texts(),
        QStringList{"Issue: \"Loans - 5\" does not belong to the Industry shown. Please choose "
                    "it again."});
    QVERIFY(issue->hasFocus());
    // Refilled for the industry now shown, the issue list gives its choice again; an empty one
    // belongs to any industry.
    issue->fill(makeRows({"ID_ISSUE", "ISSUE_NAME"}, {{6, "Coal"}}), "ISSUE_NAME", "ID_ISSUE");
    // Filling cleared the choice, so the list gives 0 without a refusal.
    QCOMPARE(issue->keyOrZero(), 0);
    issue->showText("Coal - 6");
    // Issue 6 maps to industry 2, which matches Mining, so its key is accepted.
    QCOMPARE(issue->pickedKey(), 6);
}

// A list emptied by keys and not left yet (a Save clicked in another window) refuses the stored
// choice of the list that depends on it, naming that box, which takes the focus; once left, the
// parent has chosen nothing and the dependent list is empty too: neither writes its stored key.
void InputsTest::emptiedParentEmptiesItsDependent() {
    ScriptedMessages messages;
    // Every issue belongs to every industry here, so only the emptiness of the industry box
    // decides.
    IndustryIssues lists([](qint32, qint32) { return true; });
    PickList* industry = lists.industry;
    PickList* issue = lists.issue;
    // showStoredKey gives each box a stored key together with its text, which keyToSave is
    // expected to write unless a check refuses it.
    industry->showStoredKey(1, "Banking - 1");
    issue->showStoredKey(5, "Loans - 5");
    QSignalSpy emptied(industry, &PickList::emptied);

    WindowDriver::activate(&lists.window);
    // Typing an empty string clears the industry text while the box keeps the focus, so it has not
    // been left yet.
    WindowDriver::type(industry, QString());
    // emptied has not fired yet because the industry box has not been left.
    QCOMPARE(emptied.count(), 0);
    QVERIFY_THROWS_EXCEPTION(ActionAbandoned, issue->keyToSave());
    QCOMPARE(messages.texts(),
             QStringList{"Issue: \"Loans - 5\" cannot be saved while Industry is empty. Please "
                         "choose Industry again, or empty Issue."});
    // The refusal moves the focus to the issue box.
    QVERIFY(issue->hasFocus());

    // Nothing runs between the focus check and this count, so emptied fired during the refused
    // read, when the focus left the industry box.
    QCOMPARE(emptied.count(), 1);
    // With its text emptied, the industry list saves 0 instead of its stored key 1.
    QCOMPARE(industry->keyToSave(), QVariant(0));
    // The emptied signal cleared the issue list too, entries and text, so it saves 0 rather than
    // the stored 5.
    QCOMPARE(issue->count(), 0);
    QCOMPARE(issue->currentText(), QString());
    QCOMPARE(issue->keyToSave(), QVariant(0));
}

void InputsTest::lockedListDropsTyping() {
    PickList combo;
    combo.fill(media(), "MED_NAME", "ID_MEDIA");
    combo.showText("Daily - 14");
    // Typing puts text into the box that is neither the shown entry nor any other entry.
    QTest::keyClicks(combo.lineEdit(), "half");
    // Making the box read-only drops the typed text and puts back the shown "Daily - 14", so a
    // locked box never keeps unsaved typing.
    setFieldReadOnly(&combo, true);
    QCOMPARE(combo.currentText(), QStringLiteral("Daily - 14"));
}

// A new DatePicker shows today's date and opens a calendar popup; its text uses year, month and
// day with zero-padded parts, as "2004-09-09" shows.
void InputsTest::datePickerFormat() {
    DatePicker picker;
    QCOMPARE(picker.date(), QDate::currentDate());
    QVERIFY(picker.calendarPopup());
    picker.setDate(QDate(2004, 9, 9));
    QCOMPARE(picker.dateText(), QStringLiteral("2004-09-09"));
    QCOMPARE(picker.text(), QStringLiteral("2004-09-09"));
}

void InputsTest::limitedText_data() {
    // Each row gives the starting text, the cursor position, how the input arrives, the input
    // itself, and the expected text and cursor, all with a limit of 10.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("typing within") << "abc" << 3 << "type"
                                   << "de"
                                   << "abcde" << 5;
    // At the limit, a typed character is dropped and the cursor stays where it was.
    QTest::newRow("typing at limit") << "abcdefghij" << 10 << "type"
                                     << "k"
                                     << "abcdefghij" << 10;
    QTest::newRow("typing inside at limit") << "abcdefghij" << 2 << "type"
                                            << "X"
                                            << "abcdefghij" << 2;
    // Only four of the six pasted characters fit after "abcdef": "XYZW" goes in at position 3 and
    // the cursor ends at 3 + 4 = 7.
    QTest::newRow("paste inside") << "abcdef" << 3 << "paste"
                                  << "XYZWVU"
                                  << "abcXYZWdef" << 7;
    QTest::newRow("paste at end") << "abcdef" << 6 << "paste"
                                  << "123456"
                                  << "abcdef1234" << 10;
    // insertPlainText from code is held to the same limit as a paste.
    QTest::newRow("code inserts inside") << "abcdef" << 3 << "insert"
                                         << "XYZWVU"
                                         << "abcXYZWdef" << 7;
    // A stored text shows whole.
    QTest::newRow("code sets long text") << "" << 0 << "set"
                                         << "abcdefghijklmn"
                                         << "abcdefghijklmn" << 0;
    // A character outside the Basic Multilingual Plane counts once.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Ten smiles fill the limit of 10, while the text cursor counts two positions per smile, so it
    // ends at 20.
    QTest::newRow("emoji within") << "" << 0 << "paste" << smile.repeated(10) << smile.repeated(10)
                                  << 20;
    QTest::newRow("emoji at limit") << smile.repeated(10) << 20 << "paste"
                                    << "x" << smile.repeated(10) << 20;
    // After "abcdefgh", only two of the three smiles fit: 8 + 2 = 10 characters, and the cursor
    // ends at 8 + 2 × 2 = 12.
    QTest::newRow("emoji pasted past limit")
        << "abcdefgh" << 8 << "paste" << smile.repeated(3) << "abcdefgh" + smile.repeated(2) << 12;
}

void InputsTest::limitedText() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    LimitedTextEdit box;
    box.setMaxLength(10);
    // Sets the starting text after the limit, so the rows start from text that already respects
    // it.
    box.setText(before);
    QTextCursor position = box.textCursor();
    position.setPosition(cursor);
    box.setTextCursor(position);

    if (how == "type") {
        QTest::keyClicks(&box, input);
    } else if (how == "paste") {
        QApplication::clipboard()->setText(input);
        box.paste();
    } else if (how == "insert") {
        box.insertPlainText(input);
    } else {
        // The "set" case: setText from code is not cut, as the long-text row shows.
        box.setText(input);
    }
    QCOMPARE(box.text(), after);
    QCOMPARE(box.textCursor().position(), cursorAfter);
}

// Lowering the limit cuts text already held, and an undo steps back over the cut paste as a whole.
void InputsTest::undoAfterCut() {
    LimitedTextEdit box;
    box.setText("abcdefghijklmn");
    // The limit is set after the 14-character text, and the text is cut to its first 10
    // characters.
    box.setMaxLength(10);
    QCOMPARE(box.text(), QStringLiteral("abcdefghij"));

    box.setText("abc");
    box.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("0123456789");
    box.paste();
    // The text is already full, so "xyz" is dropped.
    QTest::keyClicks(&box, "xyz");
    QCOMPARE(box.text(), QStringLiteral("abc0123456"));
    // A single undo goes from "abc0123456" straight to "abc": the trimmed paste is one undo step,
    // and the dropped typing added none.
    box.undo();
    QCOMPARE(box.text(), QStringLiteral("abc"));
    box.redo();
    QCOMPARE(box.text(), QStringLiteral("abc0123456"));
}

// A line box takes what the user types up to its limit, counted as the database counts; what
// the program shows is never cut.
void InputsTest::lineLimit_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("typing within") << "abc"
                                   << "type"
                                   << "de"
                                   << "abcde";
    // Two of the three typed letters fit in "abcdefgh"; "z" is dropped.
    QTest::newRow("typing past the limit") << "abcdefgh"
                                           << "type"
                                           << "xyz"
                                           << "abcdefghxy";
    QTest::newRow("paste past the limit") << "abc"
                                          << "paste"
                                          << "0123456789"
                                          << "abc0123456";
    // Twelve smiles pasted keep ten, because each counts as one character toward the limit.
    QTest::newRow("emoji count once") << ""
                                      << "paste" << smile.repeated(12) << smile.repeated(10);
    QTest::newRow("program shows long text") << ""
                                             << "show"
                                             << "abcdefghijklmn"
                                             << "abcdefghijklmn";
    // Stored text already past the limit takes no more typing, but it is not cut either.
    QTest::newRow("typing into long stored text") << "abcdefghijklmn"
                                                  << "type"
                                                  << "xyz"
                                                  << "abcdefghijklmn";
    // Backspace still works on a text past the limit, so the user can shorten it.
    QTest::newRow("a long stored text shortened") << "abcdefghijklmn"
                                                  << "backspace"
                                                  << ""
                                                  << "abcdefghijklm";
    // Ctrl+A is a command at the limit too: it selects what the box holds, to type it over.
    QTest::newRow("a full text selected and typed over") << "abcdefghij"
                                                         << "select all, type"
                                                         << "xy"
                                                         << "xy";
}

void InputsTest::lineLimit() {
    QFETCH(QString, shown);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QLineEdit box;
    // setTypingLimit and showStoredText are used instead of QLineEdit's own maximum length,
    // because the program's shown text must not be cut.
    setTypingLimit(&box, 10);
    showStoredText(&box, shown);
    // Moves the cursor to the end without selecting, so typing and pasting append to the shown
    // text.
    box.end(false);
    if (how == "type") {
        QTest::keyClicks(&box, input);
    } else if (how == "paste") {
        QApplication::clipboard()->setText(input);
        box.paste();
    } else if (how == "select all, type") {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, input);
    } else if (how == "backspace") {
        QTest::keyClick(&box, Qt::Key_Backspace);
    } else {
        showStoredText(&box, input);
    }
    // boxText reads the box's text; it is used for the plain QLineEdit here and for both box kinds
    // in the next test.
    QCOMPARE(boxText(&box), after);
}

// A stored text longer than the box's limit shows whole in every kind of box, and an emptied box
// is back to its limit.
void InputsTest::storedTextStaysWhole() {
    QLineEdit line;
    LimitedTextEdit lines;
    // The same helpers accept both a QLineEdit and a LimitedTextEdit through QWidget, and each
    // must behave the same.
    for (QWidget* box : QList<QWidget*>{&line, &lines}) {
        setTypingLimit(box, 5);
        showStoredText(box, "a stored text");
        QCOMPARE(boxText(box), QStringLiteral("a stored text"));
        // Clearing the stored text brings back the typing limit: eight typed letters keep only
        // five.
        showStoredText(box, QString());
        QTest::keyClicks(box, "abcdefgh");
        QCOMPARE(boxText(box), QStringLiteral("abcde"));
    }
}

// A date box that may be empty: a missing date stays missing, and an untouched stored value is
// written back as it was stored.
void InputsTest::dates_data() {
    // stored is the raw value from the database, reads is the date it reads as, and saved is what
    // valueToSave must return.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDate>("reads");
    QTest::addColumn<int>("daysAdded"); // by the user, with the arrow key; 0: untouched
    QTest::addColumn<QVariant>("saved");
    // A NULL stored value reads as no date and saves as an invalid QVariant, not as a date.
    QTest::newRow("NULL untouched") << QVariant() << QDate() << 0 << QVariant();
    // "6/30/35" reads as 2035-06-30 but is saved back as the same text when untouched, not
    // reformatted.
    QTest::newRow("stored text untouched")
        << QVariant("6/30/35") << QDate(2035, 6, 30) << 0 << QVariant("6/30/35");
    // One Up on the day section moves 29 to 30, and the changed date is saved through the
    // formatter as "2035-06-30".
    QTest::newRow("changed") << QVariant("2035-06-29") << QDate(2035, 6, 29) << 1
                             << QVariant("2035-06-30");
}

void InputsTest::dates() {
    QFETCH(QVariant, stored);
    QFETCH(QDate, reads);
    QFETCH(int, daysAdded);
    QFETCH(QVariant, saved);
    DatePicker box;
    // Without allowNoDate, the box would show today for a missing date; the NULL row depends on it
    // staying empty.
    box.allowNoDate();
    box.showStored(stored, reads);
    QCOMPARE(box.hasDate(), reads.isValid());
    if (daysAdded > 0) {
        box.setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(&box, Qt::Key_Up);
    }
    const QVariant value =
        box.valueToSave([](const QDate& date) { return date.toString(DatePicker::DateFormat); });
    QCOMPARE(value.isValid(), saved.isValid());
    QCOMPARE(value.toString(), saved.toString());
}

// One Tab leaves a date box for the next box, as in every other box, also a box that shows no
// date; the arrow keys move between the parts of the date.
void InputsTest::tabLeavesADateBox_data() {
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<bool>("forward");
    // Every row uses a single Tab, so the test fails if the date box swallows a Tab to move
    // between its parts.
    QTest::addColumn<int>("tabs");
    QTest::newRow("a date, Tab") << QDate(2024, 3, 7) << true << 1;
    QTest::newRow("a date, Shift+Tab") << QDate(2024, 3, 7) << false << 1;
    QTest::newRow("no date, Tab") << QDate() << true << 1;
    QTest::newRow("no date, Shift+Tab") << QDate() << false << 1;
}

void InputsTest::tabLeavesADateBox() {
    QFETCH(QDate, shown);
    QFETCH(bool, forward);
    QFETCH(int, tabs);
    QWidget window;
    auto* layout = new QGridLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* box = new DatePicker(&window);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before, 0, 0);
    layout->addWidget(box, 1, 0);
    layout->addWidget(after, 2, 0);
    box->allowNoDate();
    // A NULL stored value with a valid read date still shows that date, so the rows with no date
    // pass an invalid QDate instead.
    box->showStored(QVariant(), shown);
    WindowDriver::activate(&window);
    // Starts in the box before the date box for Tab, or after it for Shift+Tab, so one key press
    // must land on the date box.
    WindowDriver::click(forward ? before : after);
    forward ? WindowDriver::tab() : WindowDriver::backtab();
    QVERIFY(box->hasFocus());
    if (shown.isValid()) {
        // From the year to the month with the arrow key: Up then changes the month.
        box->setCurrentSection(QDateTimeEdit::YearSection);
        // Five presses of Right carry the cursor out of the year into the month section, as the
        // next comparison checks.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(box, Qt::Key_Right);
        QCOMPARE(box->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClick(box, Qt::Key_Up);
        // For 2024-03-07, Up on the month gives 2024-04-07.
        QCOMPARE(box->date(), shown.addMonths(1));
    }
    forward ? WindowDriver::tab(tabs) : WindowDriver::backtab(tabs);
    QVERIFY((forward ? after : before)->hasFocus());
    // Moving through the box and leaving it must not give an empty box a date.
    QCOMPARE(box->hasDate(), shown.isValid());
}

// An empty date box opens its calendar at today's month, and a day typed into it is a day of
// the current month.
void InputsTest::emptyDateBoxStartsAtToday() {
    QWidget window;
    auto* layout = new QGridLayout(&window);
    auto* box = new DatePicker(&window);
    layout->addWidget(box, 0, 0);
    box->allowNoDate();
    // An invalid read date leaves the box empty.
    box->showStored(QVariant(), QDate());
    WindowDriver::activate(&window);
    WindowDriver::click(box);
    // The calendar's button at the box's right edge, as the mouse opens it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QCalendarWidget* calendar = box->calendarWidget();
    // QTRY_VERIFY waits until the popup is shown.
    QTRY_VERIFY(calendar->isVisible());
    const QDate today = QDate::currentDate();
    QCOMPARE(calendar->yearShown(), today.year());
    QCOMPARE(calendar->monthShown(), today.month());
    // Escape closes the calendar without choosing a day, so the box stays empty.
    QTest::keyClick(calendar, Qt::Key_Escape);
    QVERIFY(!box->hasDate());

    WindowDriver::click(box);
    // Only the day is typed, so the year and month come from today.
    QTest::keyClicks(box, "15");
    QCOMPARE(box->date(), QDate(today.year(), today.month(), 15));
}

// makePasswordBox puts the box in Password echo mode and gives it a style of its own, different
// from a plain line edit's.
void InputsTest::passwordShowsStars() {
    QLineEdit box;
    QLineEdit other;
    makePasswordBox(&box);
    box.setText("secret");
    QCOMPARE(box.echoMode(), QLineEdit::Password);
    // Six characters of "secret" show as six stars.
    QCOMPARE(box.displayText(), QStringLiteral("******"));
    QVERIFY(other.style() != box.style());
}

void InputsTest::fieldLabel_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");
    // A trailing blank in the caption is kept in the box's accessible name.
    QTest::newRow("trailing blank") << "Media Date "
                                    << "Media Date ";
    // The ampersand that marks the access key is not part of the accessible name: "&Name" gives
    // "Name".
    QTest::newRow("access key") << "&Name"
                                << "Name";
}

void InputsTest::fieldLabel() {
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);
    QWidget window;
    auto* box = new QLineEdit(&window);
    QLabel* label = makeFieldLabel(caption, box, &window);
    QCOMPARE(label->parentWidget(), &window);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->buddy(), box);
    // The box's accessible name comes from its label, since the label is its buddy.
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), accessibleName);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(label->font().bold());
    QVERIFY(label->autoFillBackground());
    // The label fills its background with RGB 0, 153, 255 and draws its text in white.
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 153, 255));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// In a layout a label gets room for its caption; a label placed with a fixed size too small for
// the caption draws it smaller instead of cutting it.
void InputsTest::fieldLabelFitsItsCaption() {
    QWidget window;
    auto* layout = new QGridLayout(&window);
    auto* box = new QLineEdit(&window);
    // This label gets its size from the grid layout, so it should keep the window's font size.
    QLabel* inLayout = makeFieldLabel("Username ", box, &window);
    layout->addWidget(inLayout, 0, 0);
    layout->addWidget(box, 0, 1);
    // This label is placed by hand at 40 × 21 pixels, too narrow for its caption, so it has to
    // shrink its font.
    QLabel* placed = makeFieldLabel("Media Section  Name ", box, &window);
    placed->setGeometry(0, 0, 40, 21);
    window.show();
    // The fonts are checked only after the window is exposed, since both labels settle their size
    // when shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(inLayout->font().pointSizeF(), window.font().pointSizeF());
    // The caption's width in the label's font fits within the label's contents, so nothing is cut.
    QVERIFY(QFontMetrics(inLayout->font()).horizontalAdvance(inLayout->text()) <=
            inLayout->contentsRect().width());
    // The smaller font keeps its bold weight.
    QVERIFY(placed->font().pointSizeF() < window.font().pointSizeF());
    QVERIFY(placed->font().bold());
}

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(InputsTest)
#include "InputsTest.moc"
