// The dialogs of the article window driven as a clerk would: assessments with their key messages
// and reference numbers, company and brand mentions, the journalist and person pickers, and the
// default values that pre-fill a new article.
#include "tests/articles/ArticleFixture.h"
#include "tests/support/LayoutCheck.h"

#include "app/Menu.h"
#include "articles/AssessmentStore.h"
#include "articles/ReferenceNumber.h"
#include "articles/frmMSDefault.h"
#include "common/ModVell.h"
#include "db/DbError.h"
#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/Twips.h"
#include "tests/support/DialogReturn.h"
#include "tests/support/FrameDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

// Message expected when a pick or Save reaches a dialog whose article window has been closed; it
// is compared word for word, so a change to the program's text must be made here too.
const QString closedOwner =
    QStringLiteral("The window this entry belongs to has been closed; nothing was saved.");
// Message expected when a pick reaches a dialog whose article was cancelled after the dialog
// opened; it is also compared word for word.
const QString endedEntry =
    QStringLiteral("The record this entry belongs to is no longer being added or changed (it was "
                   "saved or cancelled); nothing was saved.");

// The article window after Add (article 8, keyed in on 2024-03-07 for a media date 2024-03-05),
// with article 5 and its rows beside it.
struct DialogFixture : ArticleFixture {
    // The seed gives each test a known set of keys. Article 5 has industry 1 and one assessment
    // (11) for company 1: focus 1, origination 1, red flag Yes, tone 2, number ABC03240001, hot
    // topic 1. That assessment has key messages 21 and 22. Article 5 also has company mention 31.
    // Article 7 carries only its ID, so it has no dates. The next keys the tests expect are
    // therefore 12, 23 and 32.
    DialogFixture()
        : ArticleFixture([](Db& db) {
            seedDefaults(db);
            db.execute({"INSERT INTO ART(ID_ART,ID_IND,STATUS) VALUES(5,1,'1')", {}});
            db.execute({"INSERT INTO ART(ID_ART) VALUES(7)", {}});
            db.execute({"INSERT INTO CLIENTSPEC VALUES(11,5,1,1,1,'Yes',2,'ABC03240001',1)", {}});
            db.execute({"INSERT INTO CLIENTKEYMSG VALUES(21,11,5,1)", {}});
            db.execute({"INSERT INTO CLIENTKEYMSG VALUES(22,11,5,3)", {}});
            db.execute({"INSERT INTO MENCLIENT VALUES(31,5,2,'Yes','No')", {}});
        }) {
        // Add creates article 8 and leaves it in add mode; the two dates typed next are what new
        // assessments build their reference numbers from.
        d.press(ToolRole::Add);
        d.typeDate("DPKeyInDate", QDate(2024, 3, 7));
        d.typeDate("DPMediaDate", QDate(2024, 3, 5));
    }

    // The open dialog of that name, for a driver of its own.
    QWidget* dialog(const QString& name) const { return windows.find(name); }
    // Tests hold the returned driver across clicks, so a dialog that is closed and opened again
    // needs a new driver or setWindow.
    WindowDriver driver(const QString& name) const { return WindowDriver(dialog(name)); }
    void click(const QString& button) { d.control<QToolButton>(button)->click(); }
    static void click(const WindowDriver& driver, const QString& button) {
        driver.control<QToolButton>(button)->click();
    }
    // Emits the grid's signal directly rather than clicking the mouse, so a row that is not on
    // screen can still be picked.
    static void doubleClick(const WindowDriver& driver, const QString& grid, int row) {
        emit driver.control<DataGrid>(grid)->rowDoubleClicked(row);
    }
    // Reads only the first column of the first row, so the SQL must return a single value such as
    // a COUNT(*).
    int count(const QString& sql, const QVariantList& values = {}) {
        return database.query(sql, values).value(0, 0).toInt();
    }

    // Opens the assessment dialog for a new assessment of Delmara (heading Competitor,
    // origination Interview).
    WindowDriver newDelmaraAssessment() {
        // The choices below are the only focus and origination that Delmara offers, so a Save from
        // here passes the dialog's checks; the dialog is left open and nothing is saved.
        click("CmdAddComSp");
        WindowDriver assessment = driver("FrmTblClientSpec");
        assessment.choose("CmbCom", "Delmara - 2");
        assessment.choose("CmbFoc", "Competitor - 3");
        assessment.choose("CmbOri", "Interview - 2");
        return assessment;
    }
    // Attaches the company's first key message of the polarity through the picker.
    void attachKeyMessage(const WindowDriver& assessment, const QString& addButton) {
        // Only row 0 is picked, so the company must have at least one message of that polarity;
        // settle() runs so the picker's close has taken effect before the caller goes on.
        click(assessment, addButton);
        doubleClick(driver("FrmTblKeyMsg"), "DGKeyMsg", 0);
        settle();
    }
};

// Another window of the workspace, for the user to turn to.
QWidget* showOtherWindow(WindowRegistry& windows) {
    // Shows the window through the registry's factory. The line edit gives it a control of its
    // own, apart from the article's.
    return windows.show(QStringLiteral("frmOther"), [] {
        auto* other = new QWidget;
        (new QLineEdit(other))->setObjectName(QStringLiteral("TxtOther"));
        return other;
    });
}

// Closes a dialog, or picks with a double-click on the first row of its list (`grid`).
bool closeOrPick(QWidget* dialog, DialogClose how, const QString& button, const QString& grid) {
    // With no grid, the dialog is closed by its button or title bar, and the helper's own result
    // is returned.
    if (grid.isEmpty())
        return closeDialog(dialog, how, button);
    // The QPointer becomes null once the widget is deleted. After the pick and settle(), a null
    // pointer is the proof that the picker closed itself.
    const QPointer<QWidget> picker = dialog;
    // The last argument makes the click a double-click, which is how a row is picked.
    WindowDriver::clickRow(WindowDriver(dialog).control<DataGrid>(grid), 0, true);
    ArticleFixture::settle();
    return !picker;
}

// Shared by two data functions; each newRow must stream how, button and grid in exactly this
// order.
void addCloseColumns() {
    QTest::addColumn<DialogClose>("how");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("grid"); // a pick closes it
}

} // namespace

// Lets QTest columns and QFETCH carry the DialogClose enum, which they can only hold once Qt's
// meta-type system knows the type.
Q_DECLARE_METATYPE(DialogClose)

class TestArticleDialogs : public QObject {
    Q_OBJECT
private slots:
    // Each private slot runs as one test. A slot ending in _data supplies the rows that the slot
    // of the same name without the suffix runs once each.
    void referenceNumbers_data();
    void referenceNumbers();
    void referenceNumbersAllInUse();
    void referenceNumberCountsPerCompanyAcrossArticles();
    void newAssessmentWithKeyMessages();
    void referenceNumberTakesTheKeyInDateShownAtSave();
    void newAssessmentNeedsTheArticlesDates();
    void editAssessment();
    void editAssessmentWithoutAChoice_data();
    void editAssessmentWithoutAChoice();
    void unsavedAssessmentLeavesNoKeyMessages_data();
    void unsavedAssessmentLeavesNoKeyMessages();
    void failedSaveKeepsTheAssessmentDialog();
    void pickerAttachesNothingOnceItsDialogClosed();
    void mentions_data();
    void mentions();
    void mentionOfAClosedArticleWindow();
    void pickerSearches_data();
    void pickerSearches();
    void searchLongerThanItsColumnFindsNone_data();
    void searchLongerThanItsColumnFindsNone();
    void pickerAttachesAndMayRepeat_data();
    void pickerAttachesAndMayRepeat();
    void pickOfACancelledArticle();
    void defaultValuesReadBackByANewArticle();
    void defaultValuesWithoutTheirRow();
    void defaultIndustryBeyondSixteenBits();
    void defaultValuesFromTheMenu();
    void dialogsAreLaidOut();
    void closedDialogBringsTheArticleBack_data();
    void closedDialogBringsTheArticleBack();
    void closedKeyMessagePickerBringsTheAssessmentBack_data();
    void closedKeyMessagePickerBringsTheAssessmentBack();
};

// ---------------------------------------------------------------------------------------------

void TestArticleDialogs::referenceNumbers_data() {
    // Each row gives a short name, the numbers already in use and two dates; the slot checks the
    // single number ReferenceNumber::make returns.
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QStringList>("numbers"); // the company's numbers of the key-in month
    QTest::addColumn<QDate>("keyIn");
    QTest::addColumn<QDate>("media");
    QTest::addColumn<QString>("number");
    const QDate march7(2005, 3, 7);
    // Worked example: short name ABC, key-in month 03, two-digit media year 05 and the first
    // counter 0001 give ABC03050001.
    QTest::newRow("first of the company")
        << "ABC" << QStringList() << march7 << QDate(2005, 3, 5) << "ABC03050001";
    // The media year becomes 04, but the counter still follows ABC03050001 of the same key-in
    // month, giving 0002.
    QTest::newRow("next in the same month, media year 2004")
        << "ABC" << QStringList{"ABC03050001"} << QDate(2005, 3, 20) << QDate(2004, 12, 30)
        << "ABC03040002";
    // A number from the March key-in month does not count for April, so April starts again at
    // 0001.
    QTest::newRow("a new key-in month") << "ABC" << QStringList{"ABC03040002"} << QDate(2005, 4, 2)
                                        << QDate(2005, 4, 1) << "ABC04050001";
    // A March number of media year 05 still counts for a March key-in of 2006: 0007 becomes 0008
    // under year 06.
    QTest::newRow("only the month counts, not the year")
        << "ABC" << QStringList{"ABC03050007"} << QDate(2006, 3, 10) << QDate(2006, 3, 9)
        << "ABC03060008";
    // Keys are reserved at Add: a later key may be saved first.
    QTest::newRow("the highest counter, whatever the order")
        << "ABC" << QStringList{"ABC03050013", "ABC03050012"} << march7 << QDate(2005, 3, 5)
        << "ABC03050014";
    // The four-digit counter wraps: 9999 is followed by 0000.
    QTest::newRow("after 9999") << "ABC" << QStringList{"ABC04059999"} << QDate(2005, 4, 20)
                                << QDate(2005, 4, 19) << "ABC04050000";
    // 0000 is the only counter in use here, so the next is 0001.
    QTest::newRow("after 0000") << "ABC" << QStringList{"ABC04050000"} << QDate(2005, 4, 21)
                                << QDate(2005, 4, 19) << "ABC04050001";
    // A number is never given twice: once the counter has come round, the next one not in use.
    QTest::newRow("after 9999 and 0000")
        << "ABC" << QStringList{"ABC04059999", "ABC04050000"} << QDate(2005, 4, 20)
        << QDate(2005, 4, 19) << "ABC04050001";
    // After the wrap, 0000, 0001 and 0002 are all in use, so 0003 is given, whatever the list
    // order.
    QTest::newRow("after 9999, past the numbers in use")
        << "ABC" << QStringList{"ABC04050002", "ABC04059999", "ABC04050000", "ABC04050001"}
        << QDate(2005, 4, 20) << QDate(2005, 4, 19) << "ABC04050003";
    // The highest counter is taken across media years, so 9999 of year 04 wraps to 0000. Only the
    // full string ABC04040000 is in use, though, so ABC04050000 of year 05 is still free.
    QTest::newRow("after 9999, a number of another year is no obstacle")
        << "ABC" << QStringList{"ABC04049999", "ABC04040000"} << QDate(2005, 4, 20)
        << QDate(2005, 4, 19) << "ABC04050000";
    // Blanks around the short name are dropped before it leads the number.
    QTest::newRow("short name with blanks")
        << " AB " << QStringList() << march7 << QDate(2005, 3, 5) << "AB03050001";
    // Characters 4 and 5 of a two-letter prefix hold "30": the counter starts again.
    QTest::newRow("two-letter name, same month")
        << "AB" << QStringList{"AB03050004"} << march7 << QDate(2005, 3, 5) << "AB03050001";
    // Both two-letter numbers in use are passed by, giving 0003.
    QTest::newRow("two-letter name, numbers in use")
        << "AB" << QStringList{"AB03050001", "AB03050002"} << march7 << QDate(2005, 3, 5)
        << "AB03050003";
    // With no short name, the number is the eight digits alone.
    QTest::newRow("empty short name")
        << "" << QStringList() << march7 << QDate(2005, 3, 5) << "03050001";
    // A stored number whose last four characters are not all digits; the expected result is
    // ABC03050013.
    QTest::newRow("last four no number")
        << "ABC" << QStringList{"ABC030512x4"} << march7 << QDate(2005, 3, 5) << "ABC03050013";
}

void TestArticleDialogs::referenceNumbers() {
    QFETCH(QString, shortName);
    QFETCH(QStringList, numbers);
    QFETCH(QDate, keyIn);
    QFETCH(QDate, media);
    QFETCH(QString, number);
    // make is a pure function of its four arguments, so no database or window is needed here.
    QCOMPARE(ReferenceNumber::make(shortName, numbers, keyIn, media), number);
}

// Every counter 0000 to 9999 of ABC, April, media year 05 is in use. make must throw DbError
// rather than return a number already given.
void TestArticleDialogs::referenceNumbersAllInUse() {
    QStringList numbers;
    for (int counter = 0; counter < 10000; ++counter)
        numbers << QStringLiteral("ABC0405%1").arg(counter, 4, 10, QLatin1Char('0'));
    QVERIFY_THROWS_EXCEPTION(
        DbError, ReferenceNumber::make("ABC", numbers, QDate(2005, 4, 20), QDate(2005, 4, 19)));
}

// Runs AssessmentStore against its own seeded database with no window. It shows that the store
// finds the numbers in use across all articles of a company.
void TestArticleDialogs::referenceNumberCountsPerCompanyAcrossArticles() {
    TestDatabase database;
    seedMasterData(database.db());
    Db& db = database.db();
    const AssessmentStore store(db);
    const QDate keyIn(2024, 3, 7);
    // With no CLIENTSPEC rows for company 1, its first March number is ABC + 03 + 24 + 0001.
    QCOMPARE(store.nextReferenceNumber(1, keyIn, QDate(2024, 3, 5)), QStringLiteral("ABC03240001"));
    for (const char* row : {"INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                            "VALUES(3,9,1,'ABC03240041')",
                            "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                            "VALUES(2,8,1,'ABC03249000')",
                            "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                            "VALUES(5,9,1,'ABC04249500')",
                            "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                            "VALUES(6,9,1,NULL)",
                            "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                            "VALUES(4,9,2,'DLM03240077')"})
        db.execute({QString::fromLatin1(row), {}});
    // The company's highest counter of the key-in month counts, whatever the article and the
    // key; other months and NULL numbers do not.
    QCOMPARE(store.nextReferenceNumber(1, keyIn, QDate(2023, 1, 1)), QStringLiteral("ABC03239001"));
    // Only company 2's own number DLM03240077 counts, so the next is 0078. Company 1's rows have
    // no effect on it.
    QCOMPARE(store.nextReferenceNumber(2, keyIn, QDate(2024, 3, 5)), QStringLiteral("DLM03240078"));
    // Once the counter has come round, the numbers in use are passed by.
    for (const char* row : {"INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                            "VALUES(7,9,2,'DLM03249999')",
                            "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                            "VALUES(8,9,2,'DLM03240000')"})
        db.execute({QString::fromLatin1(row), {}});
    // Company 2 now holds 9999 and 0000 for March, year 24. The wrap from 9999 lands on 0000,
    // which is in use, so 0001 is given.
    QCOMPARE(store.nextReferenceNumber(2, keyIn, QDate(2024, 3, 5)), QStringLiteral("DLM03240001"));
}

// ---------------------------------------------------------------------------------------------

void TestArticleDialogs::newAssessmentWithKeyMessages() {
    DialogFixture f;
    // Selects the article's third tab page before the Add button is clicked.
    f.d.control<QTabWidget>("SSTArticle")->setCurrentIndex(2);
    f.click("CmdAddComSp");
    WindowDriver assessment = f.driver("FrmTblClientSpec");
    QVERIFY(assessment.window());
    QCOMPARE(assessment.window()->windowTitle(), QStringLiteral("Client Specific"));
    // Active companies of the article's industry; the defaults of a new assessment.
    QCOMPARE(assessment.entries("CmbCom"), (QStringList{"Bank Alpha - 1", "Delmara - 2"}));
    QCOMPARE(assessment.entries("CmbTone"), (QStringList{"Positive - 1", "Neutral - 2"}));
    QCOMPARE(assessment.text("CmbTone"), QStringLiteral("Neutral - 2"));
    QCOMPARE(assessment.text("CmbFlag"), QStringLiteral("No"));
    QCOMPARE(assessment.text("CmbCom"), QString());
    auto* hotTopic = assessment.control<QCheckBox>("chkHotTopic");
    // With no company chosen, the hot-topic box is hidden; below, it appears for Delmara and hides
    // again for Bank Alpha.
    QVERIFY(hotTopic->isHidden());
    // Opening the dialog writes no CLIENTSPEC row; only the seeded assessment 11 exists.
    QCOMPARE(f.database.count("CLIENTSPEC"), 1);

    assessment.choose("CmbCom", "Delmara - 2");
    QVERIFY(!hotTopic->isHidden());
    // The focus and origination lists depend on the company: Delmara offers one of each.
    QCOMPARE(assessment.entries("CmbFoc"), QStringList{"Competitor - 3"});
    QCOMPARE(assessment.entries("CmbOri"), QStringList{"Interview - 2"});
    assessment.choose("CmbCom", "Bank Alpha - 1");
    QVERIFY(hotTopic->isHidden());
    assessment.choose("CmbCom", "Delmara - 2");
    hotTopic->setChecked(true);
    assessment.choose("CmbFoc", "Competitor - 3");
    assessment.choose("CmbOri", "Interview - 2");

    // A key message attached at once under the reserved key; the picker lists the company's
    // positive messages and closes after the pick.
    f.click(assessment, "CmdAddKeyPos");
    WindowDriver picker = f.driver("FrmTblKeyMsg");
    QCOMPARE(picker.window()->windowTitle(), QStringLiteral("View Key Messages"));
    QCOMPARE(ArticleFixture::captions(picker.control<DataGrid>("DGKeyMsg")),
             (QStringList{"ID", "Key Messages"}));
    // Delmara has exactly one positive key message.
    QCOMPARE(picker.control<DataGrid>("DGKeyMsg")->rowCount(), 1);
    f.doubleClick(picker, "DGKeyMsg", 0);
    ArticleFixture::settle();
    QVERIFY(!f.dialog("FrmTblKeyMsg"));
    // The message row is written before the assessment itself, under the reserved assessment key
    // 12, for article 8. Message 4 is the one picked, and 23 is the row's key after the seeded 21
    // and 22.
    QCOMPARE(f.log().last(), QStringLiteral("INSERT INTO CLIENTKEYMSG (ID_CLIENTKEYMSG,"
                                            "ID_CLIENTSPEC,ID_ART,ID_KEYMSG) "
                                            "VALUES ('23','12','8','4')"));
    QCOMPARE(assessment.control<DataGrid>("DGKeyPos")->rowCount(), 1);
    QCOMPARE(assessment.control<DataGrid>("DGKeyPos")->cell(0, 1).toString(),
             QStringLiteral("Fast growth"));
    // The same message again gives a second row.
    f.attachKeyMessage(assessment, "CmdAddKeyPos");
    QCOMPARE(assessment.control<DataGrid>("DGKeyPos")->rowCount(), 2);

    // Cleared so that the next check sees only the messages of the Save.
    f.messages.clear();
    f.click(assessment, "CmdClientSp");
    QCOMPARE(f.messages.texts(), QStringList{"Data Saved"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    ArticleFixture::settle();
    QVERIFY(!f.dialog("FrmTblClientSpec"));
    // The assessment goes in under the key 12 reserved at Add. DLM03240001 is Delmara's short
    // name, key-in month 03, media year 24 and its first March counter. The trailing 1 is the
    // checked hot-topic box.
    QCOMPARE(f.log().last(), QStringLiteral("INSERT INTO CLIENTSPEC (ID_CLIENTSPEC,ID_ART,ID_COM,"
                                            "ID_FOCUS,ID_ORIGINATION,RED_FLAG,ID_TONE,REGNO,"
                                            "IS_HOT_TOPIC) VALUES ('12','8','2','3','2','No','2',"
                                            "'DLM03240001',1)"));
    QCOMPARE(f.d.text("lblNoRef"), QStringLiteral("No Ref Article: DLM03240001"));
    DataGrid* list = f.grid("DGClient");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->cell(0, 1).toString(), QStringLiteral("Delmara"));
    // Column 4 of the article's assessment list shows the hot-topic flag.
    QCOMPARE(list->cell(0, 4).toInt(), 1);
    QCOMPARE(ArticleFixture::captions(list),
             (QStringList{"ID", "Company Name", "File Under", "Red Flag", "HotTopic"}));
    // Both key messages attached before the Save stay under assessment 12.
    QCOMPARE(f.count("SELECT COUNT(*) FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC=12"), 2);
}

void TestArticleDialogs::referenceNumberTakesTheKeyInDateShownAtSave() {
    DialogFixture f;
    WindowDriver assessment = f.newDelmaraAssessment();
    // The clerk corrects the article's key-in date while the dialog is open.
    f.d.typeDate("DPKeyInDate", QDate(2024, 4, 7));
    QCOMPARE(f.d.text("DPKeyInDate"), QStringLiteral("2024-04-07"));
    f.click(assessment, "CmdClientSp");
    QCOMPARE(f.d.text("lblNoRef"), QStringLiteral("No Ref Article: DLM04240001"));
    QCOMPARE(f.database.query("SELECT REGNO FROM CLIENTSPEC WHERE ID_ART=8").text(0, 0),
             QStringLiteral("DLM04240001"));
}

// An article whose dates are missing gets no reference number made of a date it does not have.
void TestArticleDialogs::newAssessmentNeedsTheArticlesDates() {
    DialogFixture f;
    // Cancel drops the added article 8, so article 7, which has neither date, can be shown and
    // edited.
    QVERIFY(f.d.press(ToolRole::Cancel));
    f.window->showFoundArticle(7);
    QCOMPARE(f.d.text("DPKeyInDate").trimmed(), QString());
    QVERIFY(f.d.press(ToolRole::Edit));
    WindowDriver assessment = f.newDelmaraAssessment();
    f.click(assessment, "CmdClientSp");
    // The Save is refused with this message: no CLIENTSPEC row is written and the dialog stays
    // open for another try.
    QCOMPARE(f.messages.texts(),
             QStringList{"The article has no key-in date or no media date, which its reference "
                         "number is made of: please enter both in the article window first."});
    QCOMPARE(f.count("SELECT COUNT(*) FROM CLIENTSPEC WHERE ID_ART=7"), 0);
    QVERIFY(f.dialog("FrmTblClientSpec"));
}

void TestArticleDialogs::editAssessment() {
    DialogFixture f;
    // Article 5 holds assessment 11, so Edit then the edit button load it into the dialog.
    f.window->showFoundArticle(5);
    f.d.press(ToolRole::Edit);
    f.click("CmdEdComSp");
    WindowDriver assessment = f.driver("FrmTblClientSpec");
    QCOMPARE(assessment.text("CmbCom"), QStringLiteral("Bank Alpha - 1"));
    QCOMPARE(assessment.text("CmbFoc"), QStringLiteral("Corporate - 1"));
    QCOMPARE(assessment.text("CmbOri"), QStringLiteral("Press release - 1"));
    QCOMPARE(assessment.text("CmbTone"), QStringLiteral("Neutral - 2"));
    QCOMPARE(assessment.text("CmbFlag"), QStringLiteral("Yes"));
    // Bank Alpha's focus list shows Brands before Corporate, not in key order.
    QCOMPARE(assessment.entries("CmbFoc"), (QStringList{"Brands - 2", "Corporate - 1"}));
    auto* hotTopic = assessment.control<QCheckBox>("chkHotTopic");
    // The box is hidden for Bank Alpha yet still checked from the stored 1, and the update below
    // writes IS_HOT_TOPIC = 1 back.
    QVERIFY(hotTopic->isHidden());
    QVERIFY(hotTopic->isChecked());
    QCOMPARE(assessment.control<DataGrid>("DGKeyPos")->rowCount(), 1);
    QCOMPARE(assessment.control<DataGrid>("DGKeyNeg")->cell(0, 1).toString(),
             QStringLiteral("High fees"));

    // A key message detached in edit mode goes at once.
    f.messages.queueAnswer(Messages::AnswerYes);
    f.click(assessment, "CmdDelKeyNeg");
    QCOMPARE(f.messages.texts(),
             (QStringList{"Do you want to delete this data ?", "Data Deleted !"}));
    // In edit mode the message row is deleted at once by its own key, 22, not at the assessment's
    // Save.
    QCOMPARE(f.log().last(), QStringLiteral("DELETE FROM CLIENTKEYMSG WHERE ID_CLIENTKEYMSG='22'"));
    QCOMPARE(assessment.control<DataGrid>("DGKeyNeg")->rowCount(), 0);

    assessment.choose("CmbCom", "Delmara - 2");
    assessment.choose("CmbFoc", "Competitor - 3");
    assessment.choose("CmbOri", "Interview - 2");
    assessment.choose("CmbFlag", "No");
    f.messages.clear();
    f.click(assessment, "CmdClientSp");
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    // The update writes every choice back under key 11. REGNO is not part of it.
    QCOMPARE(f.log().last(), QStringLiteral("UPDATE CLIENTSPEC SET ID_COM = '2', ID_FOCUS = '3', "
                                            "RED_FLAG = 'No', ID_TONE = '2', ID_ORIGINATION = "
                                            "'2', IS_HOT_TOPIC = 1 WHERE ID_CLIENTSPEC = '11'"));
    // The reference number stays, with the first company's short name.
    QCOMPARE(f.database.query("SELECT REGNO FROM CLIENTSPEC WHERE ID_CLIENTSPEC=11").text(0, 0),
             QStringLiteral("ABC03240001"));
    // Column 2 of the article's list shows the new focus name, so the list is rebound after the
    // update.
    QCOMPARE(f.grid("DGClient")->cell(0, 2).toString(), QStringLiteral("Competitor"));
    ArticleFixture::settle();
    QVERIFY(!f.dialog("FrmTblClientSpec"));
    // Only message 21 remains after message 22 was detached.
    QCOMPARE(f.count("SELECT COUNT(*) FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC=11"), 1);
}

void TestArticleDialogs::editAssessmentWithoutAChoice_data() {
    // Each row changes the seeded data before the dialog opens: the column is set to NULL or 0, or
    // the lookup row it points to is deleted.
    QTest::addColumn<QString>("stored"); // how the assessment (ID 11) is stored
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("kept");
    // A NULL origination must still be NULL after the Save.
    QTest::newRow("no origination") << "UPDATE CLIENTSPEC SET ID_ORIGINATION=NULL"
                                    << "ID_ORIGINATION" << QVariant();
    QTest::newRow("no tone") << "UPDATE CLIENTSPEC SET ID_TONE=NULL"
                             << "ID_TONE" << QVariant();
    // A stored 0 must come back as 0, not as NULL.
    QTest::newRow("origination 0") << "UPDATE CLIENTSPEC SET ID_ORIGINATION=0"
                                   << "ID_ORIGINATION" << QVariant(0);
    // Origination 1 is deleted, so the box shows empty, yet the Save keeps the ID 1.
    QTest::newRow("origination gone") << "DELETE FROM ORI WHERE ID_ORIGINATION=1"
                                      << "ID_ORIGINATION" << QVariant(1);
    QTest::newRow("tone gone") << "DELETE FROM TONE WHERE ID_TONE=2"
                               << "ID_TONE" << QVariant(2);
}

// An assessment stored without one of its choices, or with one whose row is gone, shows an
// empty box; a Save that changes something else writes back what is stored.
void TestArticleDialogs::editAssessmentWithoutAChoice() {
    QFETCH(QString, stored);
    QFETCH(QString, column);
    QFETCH(QVariant, kept);
    DialogFixture f;
    f.database.db().execute({stored, {}});
    f.window->showFoundArticle(5);
    QVERIFY(f.d.press(ToolRole::Edit));
    f.click("CmdEdComSp");
    WindowDriver assessment = f.driver("FrmTblClientSpec");
    // Changing only the red flag makes the Save an update while the box in question stays empty.
    QVERIFY(assessment.choose("CmbFlag", "No"));
    f.messages.clear();
    f.click(assessment, "CmdClientSp");
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    const Rows row = f.database.query(
        QString("SELECT RED_FLAG,%1 FROM CLIENTSPEC WHERE ID_CLIENTSPEC=11").arg(column));
    QCOMPARE(row.text(0, "RED_FLAG"), QStringLiteral("No"));
    // Both checks are needed: QVariant() and QVariant(0) both give toInt() 0, so only isNull tells
    // NULL apart from 0.
    QCOMPARE(row.value(0, column).isNull(), kept.isNull());
    QCOMPARE(row.value(0, column).toInt(), kept.toInt());
}

void TestArticleDialogs::unsavedAssessmentLeavesNoKeyMessages_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("title bar") << "title bar";
    QTest::newRow("after a failed save") << "failed save";
}

void TestArticleDialogs::unsavedAssessmentLeavesNoKeyMessages() {
    // Three ways the new assessment is left unsaved: Cancel, the title bar, or Cancel after a
    // refused Save.
    QFETCH(QString, how);
    DialogFixture f;
    WindowDriver assessment = f.newDelmaraAssessment();
    f.attachKeyMessage(assessment, "CmdAddKeyPos");
    // The message is in the database before any Save, under the reserved key 12.
    QCOMPARE(f.count("SELECT COUNT(*) FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC=12"), 1);
    const QString attached =
        f.database.query("SELECT ID_CLIENTKEYMSG FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC=12")
            .text(0, 0);
    if (how == "failed save") {
        // An empty origination makes the Save fail; the dialog stays open, so the Cancel below
        // still has a dialog to close.
        assessment.type("CmbOri", "");
        f.click(assessment, "CmdClientSp");
        // The box that must be filled is named and takes the focus.
        QCOMPARE(f.messages.texts(),
                 (QStringList{"Error List", "Origination: please choose an entry from the list."}));
        QCOMPARE(assessment.window()->focusWidget(), assessment.control<QWidget>("CmbOri"));
    }
    if (how == "title bar")
        subWindowOf(assessment.window())->close();
    else
        f.click(assessment, "CmdCancel");
    ArticleFixture::settle();
    QVERIFY(!f.dialog("FrmTblClientSpec"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC=12"), 0);
    // Key 12 was only reserved: CLIENTSPEC still holds just the seeded assessment 11.
    QCOMPARE(f.database.count("CLIENTSPEC"), 1);
    // Exactly the key message this dialog attached, by its own key.
    QCOMPARE(f.log().last(), QString("DELETE FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC='12' AND "
                                     "ID_CLIENTKEYMSG IN ('%1')")
                                 .arg(attached));

    // The next new assessment reserves a key of its own and starts without key messages.
    f.click("CmdAddComSp");
    QCOMPARE(f.driver("FrmTblClientSpec").control<DataGrid>("DGKeyPos")->rowCount(), 0);
}

void TestArticleDialogs::failedSaveKeepsTheAssessmentDialog() {
    DialogFixture f;
    WindowDriver assessment = f.newDelmaraAssessment();
    // Any word is taken as typed, but not one longer than the column.
    assessment.type("CmbFlag", "Definitely yes");
    // The log size is kept so the check below proves the refused Save ran no statement at all.
    const int logged = f.logSize();
    f.click(assessment, "CmdClientSp");
    QCOMPARE(f.messages.last().text,
             QStringLiteral("\"Red Flag\" is too long: at most 10 characters are allowed (14 were "
                            "typed). Nothing was saved."));
    ArticleFixture::settle();
    QVERIFY(f.dialog("FrmTblClientSpec"));
    QCOMPARE(assessment.text("CmbFlag"), QStringLiteral("Definitely yes"));
    QCOMPARE(assessment.text("CmbCom"), QStringLiteral("Delmara - 2"));
    QCOMPARE(f.logSize(), logged);
    QCOMPARE(f.database.count("CLIENTSPEC"), 1);
    // The label keeps its empty form, showing that no reference number was given.
    QCOMPARE(f.d.text("lblNoRef"), QStringLiteral("No Ref Article :"));

    // Corrected, the same dialog saves.
    assessment.choose("CmbFlag", "Yes");
    f.click(assessment, "CmdClientSp");
    QCOMPARE(f.messages.last().text, QStringLiteral("Data Saved"));
    QCOMPARE(f.database.count("CLIENTSPEC"), 2);
}

void TestArticleDialogs::pickerAttachesNothingOnceItsDialogClosed() {
    DialogFixture f;
    WindowDriver assessment = f.newDelmaraAssessment();
    // The picker opens for negative messages.
    f.click(assessment, "CmdAddKeyNeg");
    WindowDriver picker = f.driver("FrmTblKeyMsg");
    QCOMPARE(picker.control<DataGrid>("DGKeyMsg")->rowCount(), 0); // Delmara has none
    // The positive Add brings back the same picker, still negative.
    f.click(assessment, "CmdAddKeyPos");
    QCOMPARE(f.driver("FrmTblKeyMsg").window(), picker.window());
    QCOMPARE(picker.control<DataGrid>("DGKeyMsg")->rowCount(), 0);
    // Cancelling the assessment leaves its picker open, as the check below shows.
    f.click(assessment, "CmdCancel");
    ArticleFixture::settle();
    QVERIFY(f.dialog("FrmTblKeyMsg"));
    // A click on a row that is not there does nothing; a row of another company neither.
    picker.control<DataGrid>("DGKeyMsg")
        ->bind(f.database.query("SELECT ID_KEYMSG,DESCRIP FROM KEYMSG"));
    const int logged = f.logSize();
    f.doubleClick(picker, "DGKeyMsg", 0);
    // The pick only shows the closed-owner message. It logs nothing, adds no row beyond the two
    // seeded ones, and leaves the picker open.
    QCOMPARE(f.messages.last().text, closedOwner);
    QCOMPARE(f.logSize(), logged);
    QCOMPARE(f.database.count("CLIENTKEYMSG"), 2);
    QVERIFY(f.dialog("FrmTblKeyMsg"));
}

// ---------------------------------------------------------------------------------------------

void TestArticleDialogs::mentions_data() {
    // opener is a button for Add or a grid for Edit; word selects which of the two paths
    // mentions() takes.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("shown"); // pick box, mentioned, quoted
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("list");
    // A new company mention shows an empty company, Mentioned No and Quoted Yes. The list also
    // offers Old Bank, which the assessment list does not. The key 32 follows the seeded 31.
    QTest::newRow("company, Add")
        << "CmdAddComMen"
        << "FrmTblMenCom"
        << "Add" << QStringList{"Bank Alpha - 1", "Delmara - 2", "Old Bank - 3"}
        << QStringList{"", "No", "Yes"} << "Old Bank - 3"
        << "No"
        << "INSERT INTO MENCLIENT (ID_MENCLIENT,ID_ART,ID_COM,MENTIONED,QUOTED) "
           "VALUES ('32','8','3','No','No')"
        << "DGClientMen";
    // Editing seeded mention 31 shows its stored Delmara, Yes, No. The update writes all three
    // fields back under key 31.
    QTest::newRow("company, Edit")
        << "DGClientMen"
        << "FrmTblMenCom"
        << "Edit" << QStringList{"Bank Alpha - 1", "Delmara - 2", "Old Bank - 3"}
        << QStringList{"Delmara - 2", "Yes", "No"} << "Bank Alpha - 1"
        << "Yes"
        << "UPDATE MENCLIENT SET ID_COM = '1', MENTIONED = 'Yes', QUOTED = 'Yes' "
           "WHERE ID_MENCLIENT = '31'"
        << "DGClientMen";
    // No brand mention is seeded, so the first one gets key 1. ID_COM_BRA 2 is the number after
    // the chosen brand name.
    QTest::newRow("brand, Add")
        << "CmdAddBraMen"
        << "FrmTblMenBrand"
        << "Add" << QStringList{"Alpha Card - 1", "Delmara Saver - 2"}
        << QStringList{"", "No", "Yes"} << "Delmara Saver - 2"
        << "No"
        << "INSERT INTO MENBRAND (ID_MENBRAND,ID_ART,ID_COM_BRA,MENTIONED,QUOTED) "
           "VALUES ('1','8','2','No','No')"
        << "DGBrandMen";
}

void TestArticleDialogs::mentions() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, word);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, shown);
    QFETCH(QString, choice);
    QFETCH(QString, quoted);
    QFETCH(QString, logged);
    QFETCH(QString, list);
    DialogFixture f;
    // Edit mode on article 5 is needed before the row of mention 31 can be opened by a
    // double-click.
    if (word == "Edit") {
        f.window->showFoundArticle(5);
        f.d.press(ToolRole::Edit);
        emit f.grid(opener)->rowDoubleClicked(0);
    } else {
        f.click(opener);
    }
    WindowDriver mention = f.driver(window);
    QVERIFY(mention.window());
    // The company dialog and the brand dialog name their pick box differently.
    const QString box = window == "FrmTblMenCom" ? "CmbCom" : "CmbComBra";
    QCOMPARE(mention.entries(box), entries);
    QCOMPARE(
        (QStringList{mention.text(box), mention.text("CmbMentioned"), mention.text("CmbQuoted")}),
        shown);
    QCOMPARE(mention.entries("CmbQuoted"), (QStringList{"Yes", "No"}));

    mention.choose(box, choice);
    mention.choose("CmbQuoted", quoted);
    f.click(mention, "CmdClientSp");
    // Unlike the assessment dialog, a mention's Save shows no message.
    QVERIFY(f.messages.texts().isEmpty());
    QCOMPARE(f.log().last(), logged);
    ArticleFixture::settle();
    QVERIFY(!f.dialog(window));
    const DataGrid* rebound = f.grid(list);
    QCOMPARE(rebound->rowCount(), 1);
    // Column 1 of the rebound list holds the name part of the choice, the text before " - ".
    QCOMPARE(rebound->cell(0, 1).toString(), choice.section(" - ", 0, 0));
    QCOMPARE(rebound->cell(0, 3).toString(), quoted);
}

void TestArticleDialogs::mentionOfAClosedArticleWindow() {
    DialogFixture f;
    f.click("CmdAddComMen");
    WindowDriver mention = f.driver("FrmTblMenCom");
    // An empty pick box is no error: the key 0.
    f.click(mention, "CmdClientSp");
    QCOMPARE(f.log().last(), QStringLiteral("INSERT INTO MENCLIENT (ID_MENCLIENT,ID_ART,ID_COM,"
                                            "MENTIONED,QUOTED) VALUES ('32','8','0','No','Yes')"));
    // Listed, with no company name.
    QCOMPARE(f.grid("DGClientMen")->rowCount(), 1);
    // No company has key 0, so the list shows a null name for that row.
    QVERIFY(f.grid("DGClientMen")->cell(0, 1).isNull());
    ArticleFixture::settle();

    f.click("CmdAddComMen");
    // The first dialog closed after its Save, so the driver is pointed at the newly opened one.
    mention.setWindow(f.dialog("FrmTblMenCom"));
    // Closes the article window while its mention dialog stays open.
    closeChild(f.window);
    ArticleFixture::settle();
    const int logged = f.logSize();
    f.click(mention, "CmdClientSp");
    // The Save only shows the closed-owner message under the title Information; nothing is logged
    // and the dialog stays open.
    QCOMPARE(f.messages.last().text, closedOwner);
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.logSize(), logged);
    QVERIFY(f.dialog("FrmTblMenCom"));
}

// ---------------------------------------------------------------------------------------------

void TestArticleDialogs::pickerSearches_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("names");
    // In this order "budiman" comes after "O'Brien", so lowercase names sort after uppercase ones.
    const QStringList everyJournalist{"Ani", "Budi", "O'Brien", "budiman"};
    QTest::newRow("journalists at load") << "CmdAddJourMen"
                                         << "frmTblJour"
                                         << ""
                                         << "" << everyJournalist;
    // The prefix search matches case: "Bu" finds Budi but not budiman.
    QTest::newRow("name, case counts") << "CmdAddJourMen"
                                       << "frmTblJour"
                                       << "TxtJourName"
                                       << "Bu" << QStringList{"Budi"};
    // A quote in the prefix is searched as a literal character.
    QTest::newRow("name with a quote") << "CmdAddJourMen"
                                       << "frmTblJour"
                                       << "TxtJourName"
                                       << "O'" << QStringList{"O'Brien"};
    // An empty code box lists everyone, ordered by code; here that matches the name order.
    QTest::newRow("code, ordered by code")
        << "CmdAddJourMen"
        << "frmTblJour"
        << "TxtJourCode"
        << "" << QStringList{"Ani", "Budi", "O'Brien", "budiman"};
    QTest::newRow("code") << "CmdAddJourMen"
                          << "frmTblJour"
                          << "TxtJourCode"
                          << "X" << QStringList{"budiman"};
    QTest::newRow("persons at load") << "CmdAddPerMen"
                                     << "FrmTblPerson"
                                     << ""
                                     << "" << QStringList{"D'Arcy", "Joko", "Sri"};
    QTest::newRow("person with a quote") << "CmdAddPerMen"
                                         << "FrmTblPerson"
                                         << "TxtPerName"
                                         << "D'" << QStringList{"D'Arcy"};
    // A lowercase "s" does not find Sri, so no row is listed.
    QTest::newRow("person, nothing found") << "CmdAddPerMen"
                                           << "FrmTblPerson"
                                           << "TxtPerName"
                                           << "s" << QStringList{};
}

void TestArticleDialogs::pickerSearches() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, prefix);
    QFETCH(QStringList, names);
    DialogFixture f;
    f.click(opener);
    WindowDriver picker = f.driver(window);
    QVERIFY(picker.window());
    // The journalist picker and the person picker name their grids differently.
    const QString gridName = window == "frmTblJour" ? "DGJour" : "DGPerson";
    if (!box.isEmpty()) {
        // Typing then emptying the box: every keystroke searches.
        picker.type(box, "zz");
        picker.control<QLineEdit>(box)->clear();
        picker.type(box, prefix);
    }
    const DataGrid* grid = picker.control<DataGrid>(gridName);
    QStringList found;
    // Column 1 of each grid row holds the name that is compared.
    for (int row = 0; row < grid->rowCount(); ++row)
        found << grid->cell(row, 1).toString();
    QCOMPARE(found, names);
    QCOMPARE(ArticleFixture::captions(grid).first(), QStringLiteral("ID"));
    QCOMPARE(ArticleFixture::captions(grid).at(1), QStringLiteral("Name"));
}

void TestArticleDialogs::searchLongerThanItsColumnFindsNone_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("columnLength");
    // The length is that of the column the box searches: 150 for names, 50 for journalist codes.
    QTest::newRow("journalist name") << "CmdAddJourMen"
                                     << "frmTblJour"
                                     << "TxtJourName" << 150;
    QTest::newRow("journalist code") << "CmdAddJourMen"
                                     << "frmTblJour"
                                     << "TxtJourCode" << 50;
    QTest::newRow("person name") << "CmdAddPerMen"
                                 << "FrmTblPerson"
                                 << "TxtPerName" << 150;
}

// A text set by an assistive tool passes the typing limit: one longer than the column it
// searches starts no stored value, and the list shows none instead of the engine's error.
void TestArticleDialogs::searchLongerThanItsColumnFindsNone() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, columnLength);
    DialogFixture f;
    f.click(opener);
    WindowDriver picker = f.driver(window);
    QVERIFY(picker.window());
    const DataGrid* grid = picker.control<DataGrid>(window == "frmTblJour" ? "DGJour" : "DGPerson");
    // The list must have rows to begin with, so the empty results below come from the search.
    QVERIFY(grid->rowCount() > 0);
    // As long as the column (in characters beyond ASCII), it is searched for.
    WindowDriver::replaceAccessibly(picker.control<QLineEdit>(box),
                                    QString(columnLength, QChar(0x00C4)));
    QCOMPARE(grid->rowCount(), 0);
    // One character longer than the column: the list is empty and no message box appears.
    WindowDriver::replaceAccessibly(picker.control<QLineEdit>(box),
                                    QStringLiteral("B") + QString(columnLength, QLatin1Char('u')));
    QCOMPARE(grid->rowCount(), 0);
    // On failure, QVERIFY2 prints the texts of any message box that appeared.
    QVERIFY2(f.messages.boxes().isEmpty(), qPrintable(f.messages.texts().join('\n')));
    QCOMPARE(ArticleFixture::captions(grid).first(), QStringLiteral("ID"));
}

void TestArticleDialogs::pickerAttachesAndMayRepeat_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("nameWidth");
    // The picker's first row is journalist 2, and the article's list captions are compared letter
    // for letter as the grid shows them.
    QTest::newRow("journalist") << "CmdAddJourMen"
                                << "frmTblJour"
                                << "DGJour"
                                << "INSERT INTO JOURMEN (ID_JOUR_MEN,ID_ART,ID_JOUR) "
                                   "VALUES ('%1','8','2')"
                                << QStringList{"ID", "Journalis Name", "Journalist Code"} << 180;
    // The first person row is person 3; the name column is 167 pixels wide.
    QTest::newRow("person") << "CmdAddPerMen"
                            << "FrmTblPerson"
                            << "DGPerMen"
                            << "INSERT INTO PERMEN (ID_PER_MEN,ID_ART,ID_PER) "
                               "VALUES ('%1','8','3')"
                            << QStringList{"ID", "Person Name", "Title", "Organization"}
                            << 167; // 2505.26 twips
}

void TestArticleDialogs::pickerAttachesAndMayRepeat() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(QString, insert);
    QFETCH(QStringList, captions);
    QFETCH(int, nameWidth);
    DialogFixture f;
    // The same first row is picked twice. With JOURMEN and PERMEN empty at the start, the two
    // inserts get keys 1 and 2.
    for (int key = 1; key <= 2; ++key) {
        f.click(opener);
        f.doubleClick(f.driver(window), window == "frmTblJour" ? "DGJour" : "DGPerson", 0);
        ArticleFixture::settle();
        // Each pick closes the picker, so the next turn of the loop opens a new one with the
        // opener.
        QVERIFY(!f.dialog(window));
        QCOMPARE(f.log().last(), insert.arg(key));
    }
    QVERIFY(f.messages.texts().isEmpty());
    DataGrid* attached = f.grid(list);
    QCOMPARE(attached->rowCount(), 2);
    QCOMPARE(ArticleFixture::captions(attached), captions);
    // Column 1 of the article's list is the name column whose width is checked.
    QCOMPARE(attached->columnWidth(1), nameWidth);
}

void TestArticleDialogs::pickOfACancelledArticle() {
    DialogFixture f;
    f.click("CmdAddPerMen");
    WindowDriver picker = f.driver("FrmTblPerson");
    // The size before any search is kept to measure how much the search changes it.
    const QSize before = subWindowOf(picker.window())->size();
    picker.type("TxtPerName", "S");
    // Every search places and sizes the window again.
    QCOMPARE(subWindowOf(picker.window())->pos(), twipsToPoint(5000, 850));
    QCOMPARE(subWindowOf(picker.window())->size() - before,
             twipsToSize(9495, 6675) - twipsToSize(9465, 6660));
    f.d.press(ToolRole::Cancel); // the article goes
    const int logged = f.logSize();
    // The picker outlived the cancelled article; the pick only shows the ended-entry message, logs
    // nothing and writes no PERMEN row.
    f.doubleClick(picker, "DGPerson", 0);
    QCOMPARE(f.messages.last().text, endedEntry);
    QCOMPARE(f.logSize(), logged);
    QCOMPARE(f.database.count("PERMEN"), 0);
    QVERIFY(f.dialog("FrmTblPerson"));
}

// ---------------------------------------------------------------------------------------------

void TestArticleDialogs::defaultValuesReadBackByANewArticle() {
    ArticleFixture f;
    auto* defaults = static_cast<frmMSDefault*>(
        f.windows.show(frmMSDefault::WindowName, [] { return new frmMSDefault; }));
    WindowDriver d(defaults);
    QCOMPARE(defaults->windowTitle(), QStringLiteral("Default Data Option"));
    QCOMPARE(d.text("CmbInd"), QStringLiteral("Banking - 1"));
    QCOMPARE(d.text("CmbIss"), QStringLiteral("Loans - 1"));
    // The issues of the industry shown are offered at once.
    QCOMPARE(d.entries("CmbIss"), (QStringList{"Loans - 1", "Deposits - 2"}));
    QCOMPARE(d.text("CmbQuoted"), QStringLiteral("Yes"));
    // Frame1 is disabled and the company list is empty in the default values window.
    QVERIFY(!d.control<QGroupBox>("Frame1")->isEnabled());
    QVERIFY(d.entries("CmbCom").isEmpty());
    QCOMPARE(d.enabledPositions(), (QList<int>{1, 3}));

    // The industry shown, chosen again, fills the issues anew; an issue moved to another
    // industry meanwhile is refused at Save.
    QVERIFY(d.choose("CmbInd", "Banking - 1"));
    QCOMPARE(d.text("CmbIss"), QString());
    QVERIFY(d.choose("CmbIss", "Deposits - 2"));
    // The chosen issue is moved to another industry behind the window's back. Save must check it
    // again, and ASAL keeps Loans.
    f.db().execute({"UPDATE ISS SET ID_IND=2 WHERE ID_ISSUE=2", {}});
    QVERIFY(d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Issue: \"Deposits - 2\" does not belong to the "
                                             "Industry shown. Please choose it again."});
    QCOMPARE(f.database.query("SELECT ISSUE FROM ASAL").text(0, 0), QStringLiteral("Loans - 1"));
    // Puts the issue back so that later tests in this slot see the seeded data.
    f.db().execute({"UPDATE ISS SET ID_IND=1 WHERE ID_ISSUE=2", {}});
    f.messages.clear();

    d.choose("CmbInd", "Automotive - 2");
    QCOMPARE(d.text("CmbIss"), QString());
    QCOMPARE(d.entries("CmbIss"), QStringList{"Electric cars - 3"});
    d.choose("CmbIss", "Electric cars - 3");
    d.choose("CmbTipe", "Opinion - 1");
    d.choose("CmbTone", "Positive - 1");
    d.choose("CmbLogo", "No");
    d.choose("CmbPhoto", "Yes");
    d.choose("CmbFlag", "Yes");
    d.choose("CmbMention", "Yes");
    // A word of no list is refused before anything is written.
    d.type("CmbQuoted", "N'o");
    d.press(ToolRole::Save);
    QCOMPARE(f.messages.texts(), QStringList{"Quoted: \"N'o\" is not in the list. Please choose "
                                             "an entry from the list."});
    QCOMPARE(f.database.query("SELECT QUOTED FROM ASAL").text(0, 0), QStringLiteral("Yes"));
    f.messages.clear();
    d.choose("CmbQuoted", "No");
    d.press(ToolRole::Save);
    // The default Save writes ASAL without adding to the statement log, as the check of 0 below
    // shows.
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated !"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.logSize(), 0);
    const Rows stored = f.database.query("SELECT * FROM ASAL");
    QCOMPARE(stored.text(0, "TIPE"), QStringLiteral("Opinion - 1"));
    QCOMPARE(stored.text(0, "QUOTED"), QStringLiteral("No"));

    // A new article is pre-filled from the row just saved.
    f.d.press(ToolRole::Add);
    QCOMPARE(f.d.text("CmbInd"), QStringLiteral("Automotive - 2"));
    QCOMPARE(f.d.text("cmdIssue"), QStringLiteral("Electric cars - 3"));
    QCOMPARE(f.d.text("cmbType"), QStringLiteral("Opinion - 1"));
    QCOMPARE(f.d.text("CmbLogo"), QStringLiteral("No"));
    QCOMPARE(f.d.text("cmbPicture"), QStringLiteral("Yes"));
    // The new article's assessment takes its tone and red flag from the defaults. Only Motor Co,
    // of the default industry Automotive, is offered.
    f.d.control<QToolButton>("CmdAddComSp")->click();
    WindowDriver assessment(f.windows.find("FrmTblClientSpec"));
    QCOMPARE(assessment.text("CmbTone"), QStringLiteral("Positive - 1"));
    QCOMPARE(assessment.text("CmbFlag"), QStringLiteral("Yes"));
    QCOMPARE(assessment.entries("CmbCom"), QStringList{"Motor Co - 4"});
    // The company mention dialog takes Mentioned and Quoted from the defaults.
    f.d.control<QToolButton>("CmdAddComMen")->click();
    WindowDriver mention(f.windows.find("FrmTblMenCom"));
    QCOMPARE(mention.text("CmbMentioned"), QStringLiteral("Yes"));
    QCOMPARE(mention.text("CmbQuoted"), QStringLiteral("No"));
}

void TestArticleDialogs::defaultValuesWithoutTheirRow() {
    ArticleFixture f;
    // With the single ASAL row gone, opening the window shows a message titled Wrong, but the
    // industry list still loads.
    f.db().execute({"DELETE FROM ASAL", {}});
    WindowDriver d(f.windows.show(frmMSDefault::WindowName, [] { return new frmMSDefault; }));
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(d.entries("CmbInd").size(), 3);
    f.messages.clear();
    d.choose("CmbLogo", "Yes");
    // The Save reports that the record was not found and creates no ASAL row.
    d.press(ToolRole::Save);
    QCOMPARE(f.messages.texts().size(), 1);
    QVERIFY(f.messages.last().text.startsWith("The record was not found"));
    QCOMPARE(f.database.count("ASAL"), 0);
}

void TestArticleDialogs::defaultIndustryBeyondSixteenBits() {
    ArticleFixture f([](Db& db) {
        // 40000 is above 32767, the largest signed 16-bit value. Choosing the industry raises no
        // message and loads its issue.
        db.execute({"INSERT INTO IND VALUES(40000,'Mining')", {}});
        db.execute({"INSERT INTO ISS VALUES(9,40000,'Coal')", {}});
    });
    WindowDriver d(f.windows.show(frmMSDefault::WindowName, [] { return new frmMSDefault; }));
    d.choose("CmbInd", "Mining - 40000");
    QVERIFY(f.messages.texts().isEmpty());
    QCOMPARE(d.entries("CmbIss"), QStringList{"Coal - 9"});
}

void TestArticleDialogs::defaultValuesFromTheMenu() {
    // Starts from the program's frame and a database of its own, rather than a fixture.
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame = showActiveFrame();
    // The default values item is checked and triggered after an admin sign-in.
    typeSignIn(*frame, TestDatabase::adminName(), TestDatabase::adminPassword());
    QVERIFY(frame->isReachable("mnuDefaultValue"));
    frame->item("mnuDefaultValue")->trigger();
    // The menu item opens the window under its registry name; no message appears.
    auto* window = frame->windows().instance<frmMSDefault>(frmMSDefault::WindowName);
    QVERIFY(window);
    QVERIFY(messages.texts().isEmpty());
    // Sizable, at 100, 100.
    QCOMPARE(subWindowOf(window)->pos(), twipsToPoint(100, 100));
    QVERIFY(!hasFixedSize(window));
}

// ---------------------------------------------------------------------------------------------

void TestArticleDialogs::dialogsAreLaidOut() {
    // The look the layout check compares against is set up before any dialog opens.
    LayoutCheck::ProgramLook look;
    DialogFixture f;
    f.window->showFoundArticle(5);
    f.d.press(ToolRole::Edit);
    f.click("CmdEdComSp");
    // Opens the company mention dialog for mention 31.
    emit f.grid("DGClientMen")->rowDoubleClicked(0);
    f.click("CmdAddBraMen");
    f.click("CmdAddJourMen");
    f.click("CmdAddPerMen");
    // Bank Alpha hides the hot-topic box, so it is shown here to let its placement be checked too.
    f.driver("FrmTblClientSpec").control<QCheckBox>("chkHotTopic")->show();
    // The key-message picker is opened from the assessment dialog, so all seven dialogs are open
    // together.
    f.click(f.driver("FrmTblClientSpec"), "CmdAddKeyPos");
    f.windows.show(frmMSDefault::WindowName, [] { return new frmMSDefault; });
    for (const char* name : {"FrmTblClientSpec", "FrmTblKeyMsg", "FrmTblMenCom", "FrmTblMenBrand",
                             "frmTblJour", "FrmTblPerson", "frmMSDefault"}) {
        QWidget* dialog = f.dialog(name);
        QVERIFY2(dialog, name);
        LayoutCheck::saveShot(dialog, name);
        // Any layout faults found are joined into one string, so a failure lists them all.
        QCOMPARE(LayoutCheck::faults(dialog).join("; "), QString());
        // The dialogs and pickers of an article can be neither minimised nor maximised; the
        // default values window is an ordinary sizable window.
        const bool ordinary = QByteArray(name) == "frmMSDefault";
        const Qt::WindowFlags flags = subWindowOf(dialog)->windowFlags();
        QVERIFY2(bool(flags & Qt::WindowMinimizeButtonHint) == ordinary, name);
        QVERIFY2(bool(flags & Qt::WindowMaximizeButtonHint) == ordinary, name);
    }
}

void TestArticleDialogs::closedDialogBringsTheArticleBack_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("name");
    // Pairs of box name and entry, chosen before a Save so that it passes the dialog's checks.
    QTest::addColumn<QStringList>("choices"); // list, entry, list, entry, ...
    addCloseColumns();
    // A dialog has either a Save button (save) or a grid to pick from (grid); the empty string
    // marks the one it lacks.
    struct Dialog {
        const char *kind, *page, *opener, *name;
        QStringList choices;
        const char *close, *save, *grid;
    };
    const QList<Dialog> dialogs{
        {"assessment",
         "Client Specific",
         "CmdAddComSp",
         "FrmTblClientSpec",
         {"CmbCom", "Delmara - 2", "CmbFoc", "Competitor - 3", "CmbOri", "Interview - 2"},
         "CmdCancel",
         "CmdClientSp",
         ""},
        {"company mention", "Company and Brand Mentioned", "CmdAddComMen", "FrmTblMenCom",
         QStringList{"CmbCom", "Delmara - 2"}, "CmdCancel", "CmdClientSp", ""},
        {"brand mention", "Company and Brand Mentioned", "CmdAddBraMen", "FrmTblMenBrand",
         QStringList{"CmbComBra", "Alpha Card - 1"}, "CmdCancel", "CmdClientSp", ""},
        {"journalist picker",
         "Journalist",
         "CmdAddJourMen",
         "frmTblJour",
         {},
         "cmdClose",
         "",
         "DGJour"},
        {"person picker",
         "General Articles",
         "CmdAddPerMen",
         "FrmTblPerson",
         {},
         "cmdClose",
         "",
         "DGPerson"}};
    // Each of the five dialogs gives three rows: its close button, the title bar, and either a
    // pick or a Save.
    for (const Dialog& d : dialogs) {
        const auto row = [&](const char* way, DialogClose how, const char* button,
                             const char* grid) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(d.kind, way)))
                << d.page << d.opener << d.name << d.choices << how << QString(button)
                << QString(grid);
        };
        // Pickers label their button Close; dialogs that save label theirs Cancel.
        row(*d.grid ? "Close" : "Cancel", DialogClose::Button, d.close, "");
        row("title bar", DialogClose::TitleBar, "", "");
        if (*d.grid)
            row("a pick", DialogClose::Button, "", d.grid);
        else
            row("Save", DialogClose::Button, d.save, "");
    }
}

// Meanwhile the user has turned to another window, the one made last.
void TestArticleDialogs::closedDialogBringsTheArticleBack() {
    QFETCH(QString, page);
    QFETCH(QString, opener);
    QFETCH(QString, name);
    QFETCH(QStringList, choices);
    QFETCH(DialogClose, how);
    QFETCH(QString, button);
    QFETCH(QString, grid);
    DialogFixture f;
    // The page holding the opener is shown first, so the button can be clicked.
    QVERIFY(f.d.showPage("SSTArticle", page));
    auto* add = f.d.control<QToolButton>(opener);
    // A real mouse click, so the button gets focus as a user's click would give it.
    QTest::mouseClick(add, Qt::LeftButton);
    QWidget* dialog = f.dialog(name);
    QVERIFY(dialog);
    // Another window is made and visited before returning to the dialog.
    turnAwayAndBack(showOtherWindow(f.windows), dialog);
    WindowDriver d(dialog);
    // The choices are applied in pairs; a picker has none.
    for (qsizetype i = 0; i + 1 < choices.size(); i += 2)
        QVERIFY(d.choose(choices[i], choices[i + 1]));
    // The dialog must close this way, and focus must then return to the article window and its
    // opener button.
    QVERIFY(closeOrPick(dialog, how, button, grid));
    QVERIFY(isBackIn(f.window, add));
}

void TestArticleDialogs::closedKeyMessagePickerBringsTheAssessmentBack_data() {
    addCloseColumns();
    QTest::newRow("Close") << DialogClose::Button << "cmdClose"
                           << "";
    QTest::newRow("title bar") << DialogClose::TitleBar << ""
                               << "";
    QTest::newRow("a pick") << DialogClose::Button << ""
                            << "DGKeyMsg";
}

// The picker's opener is the assessment dialog, not the article window.
void TestArticleDialogs::closedKeyMessagePickerBringsTheAssessmentBack() {
    QFETCH(DialogClose, how);
    QFETCH(QString, button);
    QFETCH(QString, grid);
    DialogFixture f;
    // The opener of the assessment dialog is on this page.
    QVERIFY(f.d.showPage("SSTArticle", "Client Specific"));
    const WindowDriver assessment = f.newDelmaraAssessment();
    auto* add = assessment.control<QToolButton>("CmdAddKeyPos");
    // The assessment dialog is made active before the picker opens from it.
    WindowDriver::activate(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QWidget* picker = f.dialog("FrmTblKeyMsg");
    QVERIFY(picker);
    // The user turns to the article window and then back to the picker. The assessment dialog, not
    // the article window, must get focus when the picker closes.
    turnAwayAndBack(f.window, picker);
    QVERIFY(closeOrPick(picker, how, button, grid));
    QVERIFY(isBackIn(assessment.window(), add));
}

// Builds the application object that the widgets need and runs every private slot of the class.
QTEST_MAIN(TestArticleDialogs)
#include "tst_article_dialogs.moc"
