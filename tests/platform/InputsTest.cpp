#include "db/DbError.h"
#include "platform/DatePicker.h"
#include "platform/FieldLabel.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PasswordBox.h"
#include "platform/PickList.h"
#include "tests/platform/MakeRows.h"
#include "tests/support/ScriptedMessages.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

Rows media() {
    return makeRows(
        {"ID_MEDIA", "MED_NAME"},
        {{12, "Star-Post"}, {13, QVariant(QMetaType(QMetaType::QString))}, {14, "Daily"}});
}

QStringList entries(const QComboBox& combo) {
    QStringList result;
    for (int i = 0; i < combo.count(); ++i)
        result << combo.itemText(i);
    return result;
}

} // namespace

class InputsTest : public QObject {
    Q_OBJECT

private slots:
    void fillReplacesEntriesAndText_data();
    void fillReplacesEntriesAndText();
    void enterAddsNoEntry();
    void selectEntryByKey_data();
    void selectEntryByKey();
    void pickedKey_data();
    void pickedKey();
    void pickedKeyWithoutKeyAbandons();

    void datePickerFormat();

    void limitedText_data();
    void limitedText();
    void undoAfterCut();

    void passwordShowsStars();
    void fieldLabel_data();
    void fieldLabel();
    void fieldLabelFitsItsCaption();
};

void InputsTest::fillReplacesEntriesAndText_data() {
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable") << true;
    QTest::newRow("drop-down") << false;
}

void InputsTest::fillReplacesEntriesAndText() {
    QFETCH(bool, editable);
    QComboBox combo;
    preparePickList(&combo, editable);
    combo.addItems({"Old - 1", "Older - 2"});
    combo.setCurrentIndex(1);
    combo.setEditText("typed");

    fillPickList(&combo, media(), "MED_NAME", "ID_MEDIA");
    QCOMPARE(entries(combo), QStringList({"Star-Post - 12", " - 13", "Daily - 14"}));
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.currentText(), QString());

    fillPlainList(&combo, {"Positive", "Negative"});
    QCOMPARE(entries(combo), QStringList({"Positive", "Negative"}));
    QCOMPARE(combo.currentText(), QString());

    combo.setEditText("typed");
    fillPickList(&combo, makeRows({"ID_MEDIA", "MED_NAME"}, {}), "MED_NAME", "ID_MEDIA");
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.currentText(), QString());
}

void InputsTest::enterAddsNoEntry() {
    QComboBox combo;
    preparePickList(&combo);
    fillPlainList(&combo, {"daily", "monthly"});
    QTest::keyClicks(&combo, "weekly");
    QTest::keyClick(&combo, Qt::Key_Return);
    QCOMPARE(combo.count(), 2);
}

void InputsTest::selectEntryByKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");
    QTest::newRow("hyphen in name") << 12 << true << "Star-Post - 12";
    QTest::newRow("null name") << 13 << true << " - 13";
    QTest::newRow("current entry again") << 14 << true << "Daily - 14";
    QTest::newRow("missing") << 99 << false << "typed";
}

void InputsTest::selectEntryByKey() {
    QFETCH(int, key);
    QFETCH(bool, found);
    QFETCH(QString, text);
    QComboBox combo;
    preparePickList(&combo);
    fillPickList(&combo, media(), "MED_NAME", "ID_MEDIA");
    combo.setCurrentIndex(2);
    combo.setEditText("typed");

    QCOMPARE(::selectEntryByKey(&combo, key), found);
    QCOMPARE(combo.currentText(), text);
}

void InputsTest::pickedKey_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("key");
    QTest::newRow("plain") << "Daily - 14" << 14;
    QTest::newRow("hyphen in name") << "Star-Post - 12" << 12;
    QTest::newRow("null name") << " - 13" << 13;
}

void InputsTest::pickedKey() {
    QFETCH(QString, entry);
    QFETCH(int, key);
    ScriptedMessages messages;
    QComboBox combo;
    preparePickList(&combo);
    combo.setEditText(entry);
    QCOMPARE(::pickedKey(&combo), key);
    QCOMPARE(pickedKeyIfAny(&combo), std::optional<qint32>(key));
    QVERIFY(messages.boxes().isEmpty());
}

void InputsTest::pickedKeyWithoutKeyAbandons() {
    ScriptedMessages messages;
    QComboBox combo;
    preparePickList(&combo);
    combo.setEditText("no key");
    QCOMPARE(pickedKeyIfAny(&combo), std::nullopt);
    QVERIFY(messages.boxes().isEmpty());
    QVERIFY_THROWS_EXCEPTION(ActionAbandoned, ::pickedKey(&combo));
    QCOMPARE(messages.texts(), QStringList{"Error List"});
    QCOMPARE(messages.last().icon, Messages::Icon::Information);
}

void InputsTest::datePickerFormat() {
    DatePicker picker;
    QCOMPARE(picker.date(), QDate::currentDate());
    QVERIFY(picker.calendarPopup());
    picker.setDate(QDate(2004, 9, 9));
    QCOMPARE(picker.dateText(), QStringLiteral("2004-09-09"));
    QCOMPARE(picker.text(), QStringLiteral("2004-09-09"));
}

void InputsTest::limitedText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("typing within") << "abc" << 3 << "type"
                                   << "de"
                                   << "abcde" << 5;
    QTest::newRow("typing at limit") << "abcdefghij" << 10 << "type"
                                     << "k"
                                     << "abcdefghij" << 10;
    QTest::newRow("typing inside at limit") << "abcdefghij" << 2 << "type"
                                            << "X"
                                            << "abcdefghij" << 2;
    QTest::newRow("paste inside") << "abcdef" << 3 << "paste"
                                  << "XYZWVU"
                                  << "abcXYZWdef" << 7;
    QTest::newRow("paste at end") << "abcdef" << 6 << "paste"
                                  << "123456"
                                  << "abcdef1234" << 10;
    QTest::newRow("code inserts inside") << "abcdef" << 3 << "insert"
                                         << "XYZWVU"
                                         << "abcXYZWdef" << 7;
    QTest::newRow("code sets long text") << "" << 0 << "set"
                                         << "abcdefghijklmn"
                                         << "abcdefghij" << 10;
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
        box.setText(input);
    }
    QCOMPARE(box.text(), after);
    QCOMPARE(box.textCursor().position(), cursorAfter);
}

void InputsTest::undoAfterCut() {
    LimitedTextEdit box;
    box.setText("abcdefghijklmn");
    box.setMaxLength(10);
    QCOMPARE(box.text(), QStringLiteral("abcdefghij"));

    box.setText("abc");
    box.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("0123456789");
    box.paste();
    QTest::keyClicks(&box, "xyz");
    QCOMPARE(box.text(), QStringLiteral("abc0123456"));
    box.undo();
    QCOMPARE(box.text(), QStringLiteral("abc"));
    box.redo();
    QCOMPARE(box.text(), QStringLiteral("abc0123456"));
}

void InputsTest::passwordShowsStars() {
    QLineEdit box;
    QLineEdit other;
    makePasswordBox(&box);
    box.setText("secret");
    QCOMPARE(box.echoMode(), QLineEdit::Password);
    QCOMPARE(box.displayText(), QStringLiteral("******"));
    QVERIFY(other.style() != box.style());
}

void InputsTest::fieldLabel_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("trailing blank") << "Media Date "
                                    << "Media Date ";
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
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), accessibleName);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(label->font().bold());
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 153, 255));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// In a layout a label gets room for its caption; a label placed with a fixed size too small for
// the caption draws it smaller instead of cutting it.
void InputsTest::fieldLabelFitsItsCaption() {
    QWidget window;
    auto* layout = new QGridLayout(&window);
    auto* box = new QLineEdit(&window);
    QLabel* inLayout = makeFieldLabel("Username ", box, &window);
    layout->addWidget(inLayout, 0, 0);
    layout->addWidget(box, 0, 1);
    QLabel* placed = makeFieldLabel("Media Section  Name ", box, &window);
    placed->setGeometry(0, 0, 40, 21);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(inLayout->font().pointSizeF(), window.font().pointSizeF());
    QVERIFY(QFontMetrics(inLayout->font()).horizontalAdvance(inLayout->text()) <=
            inLayout->contentsRect().width());
    QVERIFY(placed->font().pointSizeF() < window.font().pointSizeF());
    QVERIFY(placed->font().bold());
}

QTEST_MAIN(InputsTest)
#include "InputsTest.moc"
