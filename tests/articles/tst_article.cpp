// The article window driven as a clerk would: what a fresh window shows, the record cycle with
// its statements and change log, the five attached lists, and an article opened from the search.
#include "tests/articles/ArticleFixture.h"
#include "tests/support/LayoutCheck.h"

#include "app/Menu.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DatePicker.h"
#include "platform/FieldLock.h"
#include "platform/LimitedTextEdit.h"
#include "platform/RecordToolbar.h"
#include "tests/support/FrameDriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using Check = std::function<void(ArticleFixture&)>;
// Registers the std::function type with Qt's meta-type system, which QTest::addColumn<Check> needs
// so a data row can carry a lambda that its test slot fetches and runs.
Q_DECLARE_METATYPE(Check)

namespace {

// The seven list boxes of the window. A fresh window shows each one empty and read-only, and the
// tests look them up by these exact object names.
const QStringList comboNames{"CmbInd",     "cmdIssue",     "cmbType",        "CmbLogo",
                             "cmbPicture", "cmbMediaName", "cmdMediaSection"};
// The seven free-text boxes. Like the list boxes, they are empty and read-only until Add or Edit.
const QStringList textNames{"txtMediaPage", "txtMediaColumn", "TxtSize",  "TxtTitle",
                            "TxtSummary",   "TxtComment",     "txtQuotes"};
// The frames that hold the attached lists and their buttons. They stay disabled while no article
// is being added or edited.
const QStringList frameNames{"FrStatus", "FrJourMen", "FrPerMen",
                             "FrComSp",  "FrComMen",  "FrBraMen"};
// Today's date in the same yyyy-MM-dd form that the date pickers show and that the logged UPDATE
// writes, so both can be compared to it as text.
const QString today = QDate::currentDate().toString("yyyy-MM-dd");

// The seven statements the window logs, in this order, when article 8 is removed: the article row
// first, then each attached table. Whole logs are compared against this list, so its order
// matters.
const QStringList removeArticle8{
    "DELETE FROM ART WHERE ID_ART='8'",          "DELETE FROM PERMEN WHERE ID_ART='8'",
    "DELETE FROM JOURMEN WHERE ID_ART='8'",      "DELETE FROM CLIENTSPEC WHERE ID_ART='8'",
    "DELETE FROM CLIENTKEYMSG WHERE ID_ART='8'", "DELETE FROM MENCLIENT WHERE ID_ART='8'",
    "DELETE FROM MENBRAND WHERE ID_ART='8'"};

// Inserts bare articles holding only a key, to set the highest key that Add counts from. For
// example, keys {1, 2, 7} make Add take 8.
void storeArticles(Db& db, const QList<int>& keys) {
    for (int key : keys)
        db.execute({"INSERT INTO ART(ID_ART) VALUES(?)", {key}});
}

// Article 5, with one row in each attached table (and rows of article 6 beside them).
void storeArticleWithLists(Db& db) {
    // The desk defaults go in first, so a window opened on this data behaves like a configured
    // one.
    seedDefaults(db);
    // Article 5 points at industry 1 (Banking), outlet 1 (Tempo), section 2 (Business), issue 2
    // (Deposits) and type 3 (Advertorial), with STATUS '2'. Each attached row of article 6 mirrors
    // one of article 5, so a test sees whether only article 5's rows are read or removed.
    // Key-message row 21 hangs on assessment row 11.
    const QStringList rows{
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,ID_MEDIA_SEC,ID_ISSUE,ID_ART_TP,KEY_IN_DATE,"
        "MEDIA_DATE,PUBLISH_DATE,MEDIA_PAGE,TITLE,SUMMARY,SIZES,COMMENT,QUOTES,LOGO,PICTURE,STATUS,"
        "MEDIA_COLUMN) VALUES(5,1,1,2,2,3,'2024-03-07','2024-03-05','2024-03-08','A3',"
        "'Rates ''rise''','Long story','120','Seen','Said','No','Yes','2','4')",
        "INSERT INTO ART(ID_ART,STATUS) VALUES(6,'1')",
        "INSERT INTO CLIENTSPEC VALUES(11,5,1,1,1,'Yes',2,'ABC03240001',1)",
        "INSERT INTO CLIENTSPEC VALUES(12,6,1,1,1,'No',2,'ABC03240002',0)",
        "INSERT INTO CLIENTKEYMSG VALUES(21,11,5,1)",
        "INSERT INTO CLIENTKEYMSG VALUES(22,12,6,1)",
        "INSERT INTO MENCLIENT VALUES(31,5,2,'Yes','No')",
        "INSERT INTO MENCLIENT VALUES(32,6,2,'Yes','No')",
        "INSERT INTO MENBRAND VALUES(41,5,1,'No','Yes')",
        "INSERT INTO MENBRAND VALUES(42,6,1,'No','Yes')",
        "INSERT INTO JOURMEN VALUES(51,5,2)",
        "INSERT INTO JOURMEN VALUES(52,6,2)",
        "INSERT INTO PERMEN VALUES(61,5,1)",
        "INSERT INTO PERMEN VALUES(62,6,1)",
    };
    // Each row runs with no bound values; the literals carry everything, with quotes doubled
    // inside them.
    for (const QString& row : rows)
        db.execute({row, {}});
}

// Wraps a brace list in a call, so its commas sit inside parentheses and QCOMPARE takes it as one
// macro argument of type QList<ToolRole>.
QList<ToolRole> roles(std::initializer_list<ToolRole> list) {
    return QList<ToolRole>(list);
}

} // namespace

// A QTest class in which each private slot is one test. A slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row.
class TestArticle : public QObject {
    Q_OBJECT
private slots:
    void freshWindow_data();
    void freshWindow();
    void defaultIndustryThatNamesNoEntry_data();
    void defaultIndustryThatNamesNoEntry();
    void dependentLists_data();
    void dependentLists();
    void foundArticleListsItsOwnEntries_data();
    void foundArticleListsItsOwnEntries();
    void saveChecksTheStoredPair_data();
    void saveChecksTheStoredPair();
    void addTakesTheNextKey_data();
    void addTakesTheNextKey();
    void saveStatusAndPublishDate_data();
    void saveStatusAndPublishDate();
    void saveWritesEveryFieldAndLogsInOrder();
    void saveRefusesATextThatIsNoEntry_data();
    void saveRefusesATextThatIsNoEntry();
    void saveOfAnArticleDeletedMeanwhile();
    void longSummaryWithQuotes();
    void cancelAfterAddRemovesEveryAttachedRow_data();
    void cancelAfterAddRemovesEveryAttachedRow();
    void cancelAfterEditWritesNothing();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void removalIsAllOrNothing_data();
    void removalIsAllOrNothing();
    void foundArticleIsShown();
    void missingFoundArticleChangesNothing();
    void listBindings_data();
    void listBindings();
    void listRowDeletes_data();
    void listRowDeletes();
    void searchOpensTheSearchWindow();
    void everyPageIsLaidOut();
    void openedFromTheMenu();
};

// ---------------------------------------------------------------------------------------------

void TestArticle::freshWindow_data() {
    // Each row carries a check run by freshWindow against a fixture of its own, so no row sees
    // what another changed.
    QTest::addColumn<Check>("check");
    QTest::newRow("caption and first page") << Check([](ArticleFixture& f) {
        // The caption, spelled as the window sets it.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Article's Transaction."));
        auto* tabs = f.d.control<QTabWidget>("SSTArticle");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("General Articles"));
        // Five pages, and the window opens on the first one.
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(f.d.text("lblNoRef"), QStringLiteral("No Ref Article :"));
    });
    // Although seedDefaults names an industry, type and the rest, nothing is filled in yet; the
    // defaults reach the boxes only on Add, as addTakesTheNextKey shows.
    QTest::newRow("every box empty") << Check([](ArticleFixture& f) {
        for (const QString& name : comboNames + textNames)
            QVERIFY2(f.d.text(name).isEmpty(), qPrintable(name));
    });
    // Both date pickers start at today's date and show it in the yyyy-MM-dd form.
    QTest::newRow("both dates today") << Check([](ArticleFixture& f) {
        QCOMPARE(f.d.text("DPKeyInDate"), today);
        QCOMPARE(f.d.text("DPMediaDate"), today);
    });
    // Until Add or Edit, every box and the key-in date are read-only and the frames with their
    // buttons and grids are disabled. The pages themselves still switch.
    QTest::newRow("fields read-only, frames disabled") << Check([](ArticleFixture& f) {
        for (const QString& name : comboNames + textNames + QStringList{"DPKeyInDate"})
            QVERIFY2(isFieldReadOnly(f.d.control<QWidget>(name)), qPrintable(name));
        for (const QString& name : frameNames)
            QVERIFY2(!f.d.control<QGroupBox>(name)->isEnabled(), qPrintable(name));
        QVERIFY(!f.d.control<QToolButton>("CmdAddComSp")->isEnabled());
        QVERIFY(!f.grid("DGClient")->isEnabled());
        // The pages stay selectable.
        QVERIFY(f.d.control<QTabWidget>("SSTArticle")->isTabEnabled(3));
    });
    // The idle toolbar enables only two positions. Without a search-window factory, position 7
    // stays off; searchOpensTheSearchWindow shows it enabled once a factory is given.
    QTest::newRow("toolbar idle; Search waits for the search window")
        << Check([](ArticleFixture& f) {
               QCOMPARE(f.d.enabledPositions(), (QList<int>{1, 9}));
           });
    // The issue list already holds the default industry's issues, sorted by name, while the
    // industry box itself shows nothing.
    QTest::newRow("issues of the default industry, box empty") << Check([](ArticleFixture& f) {
        QCOMPARE(f.d.entries("cmdIssue"), (QStringList{"Deposits - 2", "Loans - 1"}));
        QCOMPARE(f.d.text("CmbInd"), QString());
    });
    // Industries and outlets are sorted by name. Types come out as Opinion, News, Advertorial,
    // that is by key, although they were inserted as 2, 1, 3. The section list stays empty until
    // an outlet is picked.
    QTest::newRow("orders of the lists") << Check([](ArticleFixture& f) {
        QCOMPARE(f.d.entries("CmbInd"),
                 (QStringList{"Automotive - 2", "Aviation - 3", "Banking - 1"}));
        QCOMPARE(f.d.entries("cmbType"),
                 (QStringList{"Opinion - 1", "News - 2", "Advertorial - 3"}));
        QCOMPARE(f.d.entries("cmbMediaName"), (QStringList{"Kompas - 2", "Tempo - 1"}));
        QCOMPARE(f.d.entries("CmbLogo"), (QStringList{"Yes", "No"}));
        QCOMPARE(f.d.entries("cmbPicture"), (QStringList{"Yes", "No"}));
        QVERIFY(f.d.entries("cmdMediaSection").isEmpty());
    });
    // Every grid shows its captions even with no rows. Tests must use the caption texts exactly as
    // the window writes them.
    QTest::newRow("lists captioned, no rows") << Check([](ArticleFixture& f) {
        QCOMPARE(ArticleFixture::captions(f.grid("DGJour")),
                 (QStringList{"ID", "Journalis Name", "Journalist Code"}));
        QCOMPARE(ArticleFixture::captions(f.grid("DGPerMen")),
                 (QStringList{"ID", "Person Name", "Title", "Organization"}));
        QCOMPARE(ArticleFixture::captions(f.grid("DGClient")),
                 (QStringList{"ID", "Company Name", "File Under", "Red Flag", "HotTopic"}));
        QCOMPARE(ArticleFixture::captions(f.grid("DGClientMen")),
                 (QStringList{"ID", "Company Name", "Mentioned", "Quoted"}));
        QCOMPARE(ArticleFixture::captions(f.grid("DGBrandMen")),
                 (QStringList{"ID", "Brand Name", "Mentioned", "Quoted"}));
        for (const char* name : {"DGJour", "DGPerMen", "DGClient", "DGClientMen", "DGBrandMen"})
            QCOMPARE(f.grid(name)->rowCount(), 0);
    });
    // The title and summary limits are fixed here. The page box takes the largest length a
    // QLineEdit allows by default.
    QTest::newRow("text limits") << Check([](ArticleFixture& f) {
        QCOMPARE(f.d.control<LimitedTextEdit>("TxtTitle")->maxLength(), 250);
        QCOMPARE(f.d.control<LimitedTextEdit>("TxtSummary")->maxLength(), 10000);
        QCOMPARE(f.d.control<LimitedTextEdit>("TxtComment")->maxLength(), 0);
        QCOMPARE(f.d.control<QLineEdit>("txtMediaPage")->maxLength(), 32767);
    });
    // Opening the window shows no message and writes nothing to SQL_LOG.
    QTest::newRow("no box shown, nothing logged") << Check([](ArticleFixture& f) {
        QVERIFY(f.messages.texts().isEmpty());
        QCOMPARE(f.logSize(), 0);
    });
}

// Builds a new fixture for every row, then runs that row's check on it.
void TestArticle::freshWindow() {
    QFETCH(Check, check);
    ArticleFixture f;
    check(f);
}

// Default industries that name no "Name - key" entry: an empty value, a name with no key part, and
// a key part that is not a number.
void TestArticle::defaultIndustryThatNamesNoEntry_data() {
    QTest::addColumn<QString>("industry");
    QTest::newRow("empty (a new database)") << "";
    QTest::newRow("a name without key") << "Banking";
    QTest::newRow("a key that is no number") << "Banking - x";
}

// The window must still open silently. It lists no issues because no industry key can be read,
// still lists both outlets, and leaves the industry box empty and read-only.
void TestArticle::defaultIndustryThatNamesNoEntry() {
    QFETCH(QString, industry);
    // This replaces seedDefaults, so only INDUSTRY is written; the other default columns keep what
    // the test database holds.
    ArticleFixture f([&](Db& db) {
        db.execute({"UPDATE ASAL SET INDUSTRY=? WHERE ID_ASAL=1", {industry}});
    });
    QVERIFY(f.messages.texts().isEmpty());
    QVERIFY(f.d.entries("cmdIssue").isEmpty());
    QCOMPARE(f.d.entries("cmbMediaName").size(), 2);
    QVERIFY(isFieldReadOnly(f.d.control<QWidget>("CmbInd")));
    QCOMPARE(f.d.text("CmbInd"), QString());
}

// ---------------------------------------------------------------------------------------------

// A pick of another entry refills the list that depends on it; the shown entry picked again
// keeps what was chosen there.
void TestArticle::dependentLists_data() {
    // The list to pick in, an entry picked in it first (empty means none), the entry picked then,
    // the list that depends on it, and the entries and text that dependent list must end with.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("dependent");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    // Tempo's two sections, sorted by name.
    const QStringList tempo{"Business - 2", "Economy - 1"};
    // Automotive's single issue fills the list, and the issue chosen before (Loans - 1) is
    // cleared.
    QTest::newRow("industry with issues") << "CmbInd"
                                          << ""
                                          << "Automotive - 2"
                                          << "cmdIssue" << QStringList{"Electric cars - 3"} << "";
    // Aviation has no issues, so the list ends empty and so does the box.
    QTest::newRow("industry without issues") << "CmbInd"
                                             << ""
                                             << "Aviation - 3"
                                             << "cmdIssue" << QStringList{} << "";
    // The entry shown, chosen again from the list, fills its dependent list anew.
    QTest::newRow("same industry again")
        << "CmbInd"
        << ""
        << "Banking - 1"
        << "cmdIssue" << QStringList{"Deposits - 2", "Loans - 1"} << "";
    // Kompas is picked first and empties the section list; picking Tempo must fill it again with
    // both sections and leave none chosen.
    QTest::newRow("outlet with sections") << "cmbMediaName"
                                          << "Kompas - 2"
                                          << "Tempo - 1"
                                          << "cmdMediaSection" << tempo << "";
    // Kompas has no sections, so the section list and box both end empty.
    QTest::newRow("outlet without sections") << "cmbMediaName"
                                             << ""
                                             << "Kompas - 2"
                                             << "cmdMediaSection" << QStringList{} << "";
    // Picking Tempo again refills its sections and drops Economy - 1, which was chosen earlier in
    // the test.
    QTest::newRow("same outlet again") << "cmbMediaName"
                                       << ""
                                       << "Tempo - 1"
                                       << "cmdMediaSection" << tempo << "";
}

// A found article's dependent lists hold the entries of its own industry and outlet, whatever
// the window listed before.
void TestArticle::foundArticleListsItsOwnEntries_data() {
    QTest::addColumn<QString>("pickedBefore"); // in a new article, cancelled
    QTest::addColumn<QString>("entry");
    // No pick before the search: the dependent lists are still as the window loaded them.
    QTest::newRow("fresh window") << QString() << QString();
    QTest::newRow("after another outlet") << "cmbMediaName"
                                          << "Kompas - 2";
    QTest::newRow("after another industry") << "CmbInd"
                                            << "Automotive - 2";
}

// When a box is given, Add fills the lists for another industry or outlet and Cancel then discards
// the draft. Showing article 5 must still list Banking's issues and Tempo's sections and select
// the article's own entries.
void TestArticle::foundArticleListsItsOwnEntries() {
    QFETCH(QString, pickedBefore);
    QFETCH(QString, entry);
    ArticleFixture f(storeArticleWithLists);
    if (!pickedBefore.isEmpty()) {
        QVERIFY(f.d.press(ToolRole::Add));
        QVERIFY(f.d.choose(pickedBefore, entry));
        QVERIFY(f.d.press(ToolRole::Cancel));
    }
    // Article 5 has section 2 and issue 2, so Business - 2 and Deposits - 2 must end up shown.
    f.window->showFoundArticle(5);
    QCOMPARE(f.d.entries("cmdMediaSection"), (QStringList{"Business - 2", "Economy - 1"}));
    QCOMPARE(f.d.text("cmdMediaSection"), QStringLiteral("Business - 2"));
    QCOMPARE(f.d.entries("cmdIssue"), (QStringList{"Deposits - 2", "Loans - 1"}));
    QCOMPARE(f.d.text("cmdIssue"), QStringLiteral("Deposits - 2"));
    // The label keeps the last reference number given here, not the found article's.
    QCOMPARE(f.d.text("lblNoRef"), QStringLiteral("No Ref Article :"));
}

// A section or issue chosen is saved only while the database files it under the outlet or
// industry shown: one another desk moved meanwhile is refused, naming the box; one deleted
// meanwhile is said gone.
void TestArticle::saveChecksTheStoredPair_data() {
    // The box to pick in, the entry picked, a statement run straight on the database after the
    // pick, and the one message that Save must show.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("message");
    // Economy is moved to Kompas while Tempo is still shown, so the pair the window holds no
    // longer matches the database.
    QTest::newRow("section of another outlet")
        << "cmdMediaSection"
        << "Economy - 1"
        << "UPDATE MEDSEC SET ID_MEDIA=2 WHERE ID_MEDIA_SEC=1"
        << "Media Section: \"Economy - 1\" does not belong to the Media Name shown. Please "
           "choose it again.";
    // Loans is moved to Automotive while Banking is shown.
    QTest::newRow("issue of another industry")
        << "cmdIssue"
        << "Loans - 1"
        << "UPDATE ISS SET ID_IND=2 WHERE ID_ISSUE=1"
        << "Issue: \"Loans - 1\" does not belong to the Industry shown. Please choose it again.";
    // The section row disappears, so Save cannot find it at all and gives the generic message
    // instead of naming the box.
    QTest::newRow("section deleted meanwhile")
        << "cmdMediaSection"
        << "Economy - 1"
        << "DELETE FROM MEDSEC WHERE ID_MEDIA_SEC=1"
        << "The chosen media section was not found (another desk may have deleted it "
           "meanwhile); nothing was saved.";
}

// Edits article 5, picks an entry, changes the database behind the window, then saves. The save
// must be refused and must change nothing.
void TestArticle::saveChecksTheStoredPair() {
    QFETCH(QString, box);
    QFETCH(QString, entry);
    QFETCH(QString, moved);
    QFETCH(QString, message);
    ArticleFixture f(storeArticleWithLists);
    f.window->showFoundArticle(5);
    QVERIFY(f.d.press(ToolRole::Edit));
    QVERIFY(f.d.choose(box, entry));
    // Runs outside the window, so the window's lists still show the old pairing when Save checks
    // it.
    f.db().execute({moved, {}});
    // The log size before Save; a refused save must not add a statement.
    const int logged = f.logSize();
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{message});
    // A box named in the message takes the focus to be put right.
    if (!message.startsWith("The chosen"))
        QVERIFY(f.d.control<QWidget>(box)->hasFocus());
    QCOMPARE(f.logSize(), logged);
    // A refused save leaves the window in edit mode, with only Save and Cancel enabled.
    QCOMPARE(f.d.enabledButtons(), roles({ToolRole::Save, ToolRole::Cancel}));
}

// Add applies the defaults, and Tempo/Economy are then picked, so each row starts with a chosen
// issue and a chosen section that a new parent pick must clear.
void TestArticle::dependentLists() {
    QFETCH(QString, list);
    QFETCH(QString, before);
    QFETCH(QString, entry);
    QFETCH(QString, dependent);
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    ArticleFixture f;
    f.d.press(ToolRole::Add);
    QVERIFY(f.d.choose("cmbMediaName", "Tempo - 1"));
    QVERIFY(f.d.choose("cmdMediaSection", "Economy - 1"));
    // Loans - 1 comes from the default issue, which confirms that Add filled the issue box before
    // the picks begin.
    QCOMPARE(f.d.text("cmdIssue"), QStringLiteral("Loans - 1"));
    if (!before.isEmpty())
        QVERIFY(f.d.choose(list, before));
    QVERIFY(f.d.choose(list, entry));
    QCOMPARE(f.d.entries(dependent), entries);
    QCOMPARE(f.d.text(dependent), text);
}

// ---------------------------------------------------------------------------------------------

void TestArticle::addTakesTheNextKey_data() {
    // The article keys stored beforehand, and the key Add must take.
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("key");
    // With no articles, the first key is 1.
    QTest::newRow("empty table") << QList<int>{} << 1;
    // The next key is the highest plus one: the gap at 3 is skipped, and the row count plus one
    // (4) is not used.
    QTest::newRow("after 1, 2 and 7") << QList<int>{1, 2, 7} << 8;
}

// Add writes a row holding only the key at once, logs that insert with the key quoted, and makes
// it the window's current article.
void TestArticle::addTakesTheNextKey() {
    QFETCH(QList<int>, stored);
    QFETCH(int, key);
    ArticleFixture f([&](Db& db) {
        seedDefaults(db);
        storeArticles(db, stored);
    });
    QVERIFY(f.d.press(ToolRole::Add));

    // The stored row has no industry yet; the defaults sit only in the boxes until Save writes
    // them.
    const Rows row = f.database.query("SELECT * FROM ART WHERE ID_ART=?", {key});
    QCOMPARE(row.size(), 1);
    QVERIFY(row.value(0, "ID_IND").isNull());
    QCOMPARE(f.log(),
             QStringList{QStringLiteral("INSERT INTO ART (ID_ART) VALUES ('%1')").arg(key)});
    QCOMPARE(f.window->articleKey(), key);

    // While adding, only Save and Cancel are enabled, the fields become editable and the frames
    // are enabled.
    QCOMPARE(f.d.enabledButtons(), roles({ToolRole::Save, ToolRole::Cancel}));
    QVERIFY(!isFieldReadOnly(f.d.control<QWidget>("TxtTitle")));
    QVERIFY(f.d.control<QGroupBox>("FrComSp")->isEnabled());
    // A new article starts as ready.
    QVERIFY(f.d.control<QRadioButton>("OptReady")->isChecked());
    // The defaults, and the issues of the default industry.
    QCOMPARE(f.d.text("CmbInd"), QStringLiteral("Banking - 1"));
    QCOMPARE(f.d.text("cmdIssue"), QStringLiteral("Loans - 1"));
    QCOMPARE(f.d.text("cmbType"), QStringLiteral("News - 2"));
    QCOMPARE(f.d.text("CmbLogo"), QStringLiteral("Yes"));
    QCOMPARE(f.d.text("cmbPicture"), QStringLiteral("No"));
    QCOMPARE(f.d.entries("cmdIssue"), (QStringList{"Deposits - 2", "Loans - 1"}));
    // The focus goes to the industry box, ready for the first entry.
    QCOMPARE(f.window->focusWidget(), f.d.control<QWidget>("CmbInd"));
    // The lists of a new article: the journalist list in its four-column form.
    QCOMPARE(ArticleFixture::captions(f.grid("DGJour")),
             (QStringList{"ID", "ID Journalist", "Journalis Name", "Journalist Code"}));
    // The person grid keeps the same captions whether an article is added or found.
    QCOMPARE(ArticleFixture::captions(f.grid("DGPerMen")),
             (QStringList{"ID", "Person Name", "Title", "Organization"}));
    QCOMPARE(f.grid("DGClient")->rowCount(), 0);
    QVERIFY(f.messages.texts().isEmpty());
}

// ---------------------------------------------------------------------------------------------

void TestArticle::saveStatusAndPublishDate_data() {
    // The STATUS stored for article 8, the radio button clicked, and the STATUS and PUBLISH_DATE
    // expected after Save.
    QTest::addColumn<QVariant>("storedStatus");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("publishDate");
    // The publish date stored for article 8 before each save.
    const QString old = "2020-01-01";
    // Ready is stored as '1' and published as '2'. The publish date becomes today only when the
    // status moves to published from anything else: '1', NULL or an empty string. A published
    // article keeps its date, and so does one set back to ready.
    QTest::newRow("ready stays ready") << QVariant("1") << "OptReady"
                                       << "1" << old;
    QTest::newRow("ready published") << QVariant("1") << "OptPublish"
                                     << "2" << today;
    QTest::newRow("no status published") << QVariant() << "OptPublish"
                                         << "2" << today;
    QTest::newRow("empty status published") << QVariant("") << "OptPublish"
                                            << "2" << today;
    QTest::newRow("published stays published") << QVariant("2") << "OptPublish"
                                               << "2" << old;
    QTest::newRow("published set back to ready") << QVariant("2") << "OptReady"
                                                 << "1" << old;
}

// Finds article 8, edits it, clicks one status option and saves, then checks the stored row, the
// logged UPDATE and the window's state.
void TestArticle::saveStatusAndPublishDate() {
    QFETCH(QVariant, storedStatus);
    QFETCH(QString, option);
    QFETCH(QString, status);
    QFETCH(QString, publishDate);
    // No seedDefaults here: only article 8 is added to the master data.
    ArticleFixture f([&](Db& db) {
        db.execute({"INSERT INTO ART(ID_ART,STATUS,PUBLISH_DATE) VALUES(8,?,'2020-01-01')",
                    {storedStatus}});
    });
    f.window->showFoundArticle(8);
    QVERIFY(f.d.press(ToolRole::Edit));
    f.d.control<QRadioButton>(option)->click();
    QVERIFY(f.d.press(ToolRole::Save));

    // A successful update shows one message, titled with the spelling checked here.
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Infomation"));
    const Rows row = f.database.query("SELECT STATUS,PUBLISH_DATE FROM ART WHERE ID_ART=8");
    QCOMPARE(row.text(0, "STATUS"), status);
    QCOMPARE(row.text(0, "PUBLISH_DATE"), publishDate);
    // The UPDATE is the only logged statement; the PUBLISH_DATE clause appears in it only when the
    // date changes to today.
    const QString logged = f.log().value(0);
    QCOMPARE(logged.contains("PUBLISH_DATE = '" + today + "', "), publishDate == today);
    // The STATUS clause has no space after the equals sign, so the expected text must match it
    // exactly.
    QVERIFY(logged.contains(QStringLiteral("STATUS ='%1', ").arg(status)));
    // Save reads the stored status before writing, but only the UPDATE reaches SQL_LOG.
    QCOMPARE(f.logSize(), 1); // the status read is not logged
    // After a save the window returns to the idle toolbar and the fields lock again.
    QCOMPARE(f.d.enabledPositions(), (QList<int>{1, 9}));
    QVERIFY(isFieldReadOnly(f.d.control<QWidget>("TxtTitle")));
}

// Fills every field of a new article, saves it, then deletes it, and compares the whole log: the
// Add insert, one UPDATE with the columns in fixed order, and the seven deletes.
void TestArticle::saveWritesEveryFieldAndLogsInOrder() {
    ArticleFixture f([](Db& db) {
        seedDefaults(db);
        // Article 7 makes Add take key 8, matching removeArticle8.
        storeArticles(db, {7});
    });
    f.d.press(ToolRole::Add);
    f.d.choose("CmbInd", "Automotive - 2");
    f.d.choose("cmdIssue", "Electric cars - 3");
    f.d.choose("cmbType", "Advertorial - 3");
    f.d.choose("CmbLogo", "No");
    f.d.choose("cmbPicture", "Yes");
    f.d.choose("cmbMediaName", "Tempo - 1");
    f.d.choose("cmdMediaSection", "Business - 2");
    // The dates are typed in rather than picked, and they are stored and logged in yyyy-MM-dd
    // form.
    f.d.typeDate("DPKeyInDate", QDate(2024, 3, 7));
    f.d.typeDate("DPMediaDate", QDate(2023, 12, 30));
    f.d.type("txtMediaPage", "A3");
    f.d.type("txtMediaColumn", "4");
    f.d.type("TxtSize", "120");
    // The single quotes in the title and quotes must be doubled in the logged SQL, as in 'Rates
    // ''rise'''.
    f.d.type("TxtTitle", "Rates 'rise'");
    f.d.type("TxtComment", "Seen");
    f.d.type("txtQuotes", "He said 'no'");
    // Publishing a new article with no status sets PUBLISH_DATE to today.
    f.d.control<QRadioButton>("OptPublish")->click();
    QVERIFY(f.d.press(ToolRole::Save));

    // The stored values are read back by key 8.
    const Rows row = f.database.query("SELECT * FROM ART WHERE ID_ART=8");
    QCOMPARE(row.value(0, "ID_IND").toInt(), 2);
    QCOMPARE(row.value(0, "ID_MEDIA_SEC").toInt(), 2);
    QCOMPARE(row.value(0, "MEDIA_DATE").toDate(), QDate(2023, 12, 30));
    QCOMPARE(row.text(0, "KEY_IN_DATE"), QStringLiteral("2024-03-07"));
    QCOMPARE(row.text(0, "TITLE"), QStringLiteral("Rates 'rise'"));
    QCOMPARE(row.text(0, "SUMMARY"), QString()); // an empty summary is saved empty
    QCOMPARE(f.d.text("TxtTitle"), QStringLiteral("Rates 'rise'"));
    // After Save the fields keep what was typed and picked; they are not cleared.
    QCOMPARE(f.d.text("cmdMediaSection"), QStringLiteral("Business - 2")); // fields keep it

    // Showing the saved article moves the window from idle to a found article, which enables
    // Delete. The queued Yes answers its question.
    f.window->showFoundArticle(8);
    f.messages.queueAnswer(Messages::AnswerYes);
    f.d.press(ToolRole::Delete);
    // Keys inside SET are shown as their numbers: industry 2, outlet 1, section 2, issue 3, type
    // 3.
    const QStringList expected =
        QStringList{"INSERT INTO ART (ID_ART) VALUES ('8')",
                    "UPDATE ART SET ID_IND = '2', ID_MEDIA = '1', ID_MEDIA_SEC = '2', "
                    "ID_ISSUE = '3', ID_ART_TP = '3', KEY_IN_DATE = '2024-03-07', "
                    "MEDIA_DATE = '2023-12-30', PUBLISH_DATE = '" +
                        today +
                        "', TITLE = 'Rates ''rise''', SUMMARY = '', SIZES = '120', "
                        "COMMENT = 'Seen', QUOTES = 'He said ''no''', LOGO = 'No', "
                        "PICTURE = 'Yes', MEDIA_PAGE = 'A3', STATUS ='2', MEDIA_COLUMN = '4' "
                        "WHERE ID_ART ='8'"} +
        removeArticle8;
    QCOMPARE(f.log(), expected);
}

// One row for each list box whose text must match one of its entries.
void TestArticle::saveRefusesATextThatIsNoEntry_data() {
    QTest::addColumn<QString>("list");
    for (const char* name : {"CmbInd", "cmbMediaName", "cmdMediaSection", "cmdIssue", "cmbType"})
        QTest::newRow(name) << name;
}

// While adding on an empty table, key 1 is created. A list box holding free text is refused with
// "Error List", and nothing is written.
void TestArticle::saveRefusesATextThatIsNoEntry() {
    QFETCH(QString, list);
    ArticleFixture f;
    f.d.press(ToolRole::Add);
    // Past what the list completes it to, the text is no entry.
    f.d.type(list, "Banking sector");
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Error List"});
    // Only Add's insert is logged, and article 1's industry stays NULL.
    QCOMPARE(f.logSize(), 1); // the insert of Add only
    QVERIFY(f.database.query("SELECT ID_IND FROM ART WHERE ID_ART=1").value(0, 0).isNull());
    // The window stays in edit mode and keeps the text that was typed.
    QCOMPARE(f.d.enabledButtons(), roles({ToolRole::Save, ToolRole::Cancel}));
    QCOMPARE(f.d.text(list), QStringLiteral("Banking sector"));
}

// Deletes the new article under the window, then saves. Save reports that the record is gone under
// the title Wrong, logs nothing past Add's insert, and keeps the edit and the typed title.
void TestArticle::saveOfAnArticleDeletedMeanwhile() {
    ArticleFixture f;
    f.d.press(ToolRole::Add);
    f.d.type("TxtTitle", "Lost");
    f.db().execute({"DELETE FROM ART", {}});
    f.d.control<QRadioButton>("OptPublish")->click();
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts().size(), 1);
    QVERIFY(f.messages.last().text.startsWith("The record was not found"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.logSize(), 1);
    QCOMPARE(f.d.enabledButtons(), roles({ToolRole::Save, ToolRole::Cancel}));
    QCOMPARE(f.d.text("TxtTitle"), QStringLiteral("Lost"));
}

// Builds a summary of exactly 10000 characters, the box's limit, full of single quotes. The
// 14-character phrase is repeated 715 times, giving 10010 characters, and then cut to 10000.
void TestArticle::longSummaryWithQuotes() {
    ArticleFixture f;
    f.d.press(ToolRole::Add);
    QString summary;
    while (summary.size() < 10000)
        summary += QStringLiteral("It's 'quoted' ");
    summary.truncate(10000);
    // Sets the text directly rather than typing it.
    f.d.control<LimitedTextEdit>("TxtSummary")->setPlainText(summary);
    QVERIFY(f.d.press(ToolRole::Save));
    QCOMPARE(f.messages.texts(), QStringList{"Data Updated"});
    // The database keeps the summary unchanged, and the log holds it with every quote doubled,
    // followed by the SIZES column.
    QCOMPARE(f.database.query("SELECT SUMMARY FROM ART WHERE ID_ART=1").text(0, 0), summary);
    const QString logged = f.log().last();
    QVERIFY(logged.contains("SUMMARY = '" + QString(summary).replace("'", "''") + "', SIZES"));
    QCOMPARE(f.d.text("TxtSummary"), summary);
}

// ---------------------------------------------------------------------------------------------

void TestArticle::cancelAfterAddRemovesEveryAttachedRow_data() {
    // Whether the draft is left by closing the window or by pressing Cancel.
    QTest::addColumn<bool>("closing");
    QTest::newRow("Cancel") << false;
    // Closing the window while adding (also what signing out and the program's end do).
    QTest::newRow("window closed") << true;
}

// Article 5 with its lists, plus a bare article 7, so Add takes 8. Rows attached to 8 in every
// attached table must all go, while article 5's rows stay.
void TestArticle::cancelAfterAddRemovesEveryAttachedRow() {
    QFETCH(bool, closing);
    ArticleFixture f([](Db& db) {
        storeArticleWithLists(db);
        storeArticles(db, {7});
    });
    f.d.press(ToolRole::Add);
    // Confirms the key that the rows below and removeArticle8 assume.
    QCOMPARE(f.window->articleKey(), 8);
    f.d.type("TxtTitle", "Draft");
    // Rows the dialogs attached meanwhile.
    const QList<QPair<QString, QString>> attached{
        {"PERMEN", "ID_PER_MEN"},        {"JOURMEN", "ID_JOUR_MEN"},
        {"MENCLIENT", "ID_MENCLIENT"},   {"MENBRAND", "ID_MENBRAND"},
        {"CLIENTSPEC", "ID_CLIENTSPEC"}, {"CLIENTKEYMSG", "ID_CLIENTKEYMSG"}};
    // Inserts one row with key 99 for article 8 in each attached table.
    for (const auto& [table, key] : attached)
        f.db().execute(
            {QStringLiteral("INSERT INTO %1(%2,ID_ART) VALUES(99,8)").arg(table, key), {}});

    // Closing the window takes the same cleanup path as Cancel.
    if (closing)
        QVERIFY(closeChild(f.window));
    else
        QVERIFY(f.d.press(ToolRole::Cancel));
    // Leaving a draft asks no question.
    QVERIFY(f.messages.texts().isEmpty());
    // Each of the seven tables keeps no row of article 8 and still holds exactly the one row of
    // article 5.
    for (const char* table :
         {"ART", "PERMEN", "JOURMEN", "CLIENTSPEC", "CLIENTKEYMSG", "MENCLIENT", "MENBRAND"}) {
        QCOMPARE(
            f.database.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ART=8").arg(table))
                .value(0, 0)
                .toInt(),
            0);
        // The other articles keep theirs.
        QVERIFY(
            f.database.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ART=5").arg(table))
                .value(0, 0)
                .toInt() == 1);
    }
    // After Add's insert, the log holds exactly the seven deletes in removeArticle8's order.
    QCOMPARE(f.log().mid(1), removeArticle8);
    // A closed window can't be checked any further.
    if (closing)
        return;
    // After Cancel, the window is cleared and locked, its toolbar is idle, the journalist grid is
    // back to three columns, and the focus is on the industry box.
    QCOMPARE(f.d.text("TxtTitle"), QString());
    QVERIFY(isFieldReadOnly(f.d.control<QWidget>("TxtTitle")));
    QCOMPARE(f.d.enabledPositions(), (QList<int>{1, 9}));
    QCOMPARE(f.grid("DGPerMen")->rowCount(), 0);
    QCOMPARE(ArticleFixture::captions(f.grid("DGJour")),
             (QStringList{"ID", "Journalis Name", "Journalist Code"}));
    QCOMPARE(f.window->focusWidget(), f.d.control<QWidget>("CmbInd"));
}

// Cancelling an edit writes nothing and reloads nothing. The box still shows the typed "Changed",
// the database keeps the old title, and the fields lock again.
void TestArticle::cancelAfterEditWritesNothing() {
    ArticleFixture f(storeArticleWithLists);
    f.window->showFoundArticle(5);
    f.d.press(ToolRole::Edit);
    f.d.type("TxtTitle", "Changed");
    // Cancelled from another page, the focus still goes to the industry box.
    QVERIFY(WindowDriver::showPage(f.d.control<QTabWidget>("SSTArticle"), "Comment and Quoted"));
    QVERIFY(f.d.press(ToolRole::Cancel));
    QCOMPARE(f.logSize(), 0);
    QCOMPARE(f.database.query("SELECT TITLE FROM ART WHERE ID_ART=5").text(0, 0),
             QStringLiteral("Rates 'rise'"));
    QCOMPARE(f.d.text("TxtTitle"), QStringLiteral("Changed"));
    QVERIFY(isFieldReadOnly(f.d.control<QWidget>("TxtTitle")));
    QCOMPARE(f.d.enabledPositions(), (QList<int>{1, 9}));
    QCOMPARE(f.grid("DGClient")->rowCount(), 1);
    // The focus is checked application-wide, because Cancel was pressed while another page was
    // current.
    QCOMPARE(QApplication::focusWidget(), f.d.control<QWidget>("CmbInd"));
}

// The answer is stored as an int, because the column type is int.
void TestArticle::deleteAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(Messages::AnswerYes);
    QTest::newRow("No") << int(Messages::AnswerNo);
}

// Page 2 is made current first, so the test can see that Yes reloads to the first page while No
// stays on page 2.
void TestArticle::deleteAsksFirst() {
    QFETCH(int, answer);
    const bool yes = answer == Messages::AnswerYes;
    ArticleFixture f(storeArticleWithLists);
    f.window->showFoundArticle(5);
    f.d.control<QTabWidget>("SSTArticle")->setCurrentIndex(2);
    f.messages.queueAnswer(answer);
    QVERIFY(f.d.press(ToolRole::Delete));
    // The question box, its title, and its default answer of No.
    QCOMPARE(f.messages.boxes().first().text, QStringLiteral("Do you want to delete this data ?"));
    QCOMPARE(f.messages.boxes().first().title, QStringLiteral("Delete"));
    QCOMPARE(f.messages.boxes().first().defaultAnswer, Messages::AnswerNo);
    // Article 6 and its rows stay either way, so Yes leaves 1 row in each table and No leaves 2.
    QCOMPARE(f.database.count("ART"), yes ? 1 : 2);
    QCOMPARE(f.database.count("PERMEN"), yes ? 1 : 2);
    QCOMPARE(f.database.count("CLIENTKEYMSG"), yes ? 1 : 2);
    if (yes) {
        // After the question comes "Data Deleted !", with its own title spelling.
        QCOMPARE(f.messages.texts().mid(1), QStringList{"Data Deleted !"});
        QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
        // The seven deletes for key 5, starting with the article row.
        QCOMPARE(f.log().size(), 7);
        QCOMPARE(f.log().first(), QStringLiteral("DELETE FROM ART WHERE ID_ART='5'"));
        QCOMPARE(f.d.enabledPositions(), (QList<int>{1, 9}));
        QCOMPARE(f.d.text("TxtTitle"), QString());
        QCOMPARE(f.grid("DGClient")->rowCount(), 0);
        QCOMPARE(f.d.control<QTabWidget>("SSTArticle")->currentIndex(), 0); // the reload
        // The reload lists the default industry's issues again.
        QCOMPARE(f.d.entries("cmdIssue"), (QStringList{"Deposits - 2", "Loans - 1"}));
    } else {
        QCOMPARE(f.messages.texts().size(), 1);
        QCOMPARE(f.logSize(), 0);
        // Answering No leaves the found article shown, with Edit, Delete and Cancel enabled.
        QCOMPARE(f.d.enabledButtons(), roles({ToolRole::Edit, ToolRole::Delete, ToolRole::Cancel}));
        QCOMPARE(f.d.text("TxtTitle"), QStringLiteral("Rates 'rise'"));
        QCOMPARE(f.d.control<QTabWidget>("SSTArticle")->currentIndex(), 2);
    }
}

// Both Delete and Cancel after Add run the seven deletes, so both must undo everything when the
// last one fails.
void TestArticle::removalIsAllOrNothing_data() {
    QTest::addColumn<bool>("byDelete");
    QTest::newRow("Delete") << true;
    QTest::newRow("Cancel after Add") << false;
}

void TestArticle::removalIsAllOrNothing() {
    QFETCH(bool, byDelete);
    ArticleFixture f([](Db& db) {
        storeArticleWithLists(db);
        // The database refuses to remove brand mentions: the last of the seven deletes fails.
        db.execute({"CREATE EXCEPTION KEEP_BRANDS 'brand mentions are kept'", {}});
        db.execute({"CREATE TRIGGER MENBRAND_KEEP FOR MENBRAND BEFORE DELETE AS "
                    "BEGIN EXCEPTION KEEP_BRANDS; END",
                    {}});
    });
    // The key of found article 5 for Delete; for Cancel, the key that Add creates.
    qint32 key = 5;
    if (byDelete) {
        f.window->showFoundArticle(key);
        f.messages.queueAnswer(Messages::AnswerYes);
        f.d.press(ToolRole::Delete);
    } else {
        f.d.press(ToolRole::Add);
        // Add must have set a key; dereferencing the optional takes it.
        key = *f.window->articleKey();
        // With a brand mention and a person mention attached, the PERMEN delete succeeds before
        // the MENBRAND delete fails. The test then shows that the earlier deletes are undone too.
        f.db().execute({"INSERT INTO MENBRAND(ID_MENBRAND,ID_ART) VALUES(99,?)", {key}});
        f.db().execute({"INSERT INTO PERMEN(ID_PER_MEN,ID_ART) VALUES(99,?)", {key}});
        f.d.press(ToolRole::Cancel);
    }
    // The failure is shown under the title Wrong, carrying the database's exception text.
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("brand mentions are kept"));
    // The article, its person mention and its brand mention each still have one row.
    for (const char* table : {"ART", "PERMEN", "MENBRAND"})
        QCOMPARE(
            f.database
                .query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ART=?").arg(table), {key})
                .value(0, 0)
                .toInt(),
            1);
    // The Delete path logs nothing; the Cancel path keeps only Add's insert.
    QCOMPARE(f.logSize(), byDelete ? 0 : 1);
}

// ---------------------------------------------------------------------------------------------

void TestArticle::foundArticleIsShown() {
    ArticleFixture f(storeArticleWithLists);
    // Page 3 is current before the search result arrives; showing the article moves back to page
    // 0.
    f.d.control<QTabWidget>("SSTArticle")->setCurrentIndex(3);
    f.window->showFoundArticle(5);
    QCOMPARE(f.d.text("CmbInd"), QStringLiteral("Banking - 1"));
    QCOMPARE(f.d.text("cmdIssue"), QStringLiteral("Deposits - 2"));
    QCOMPARE(f.d.text("cmbType"), QStringLiteral("Advertorial - 3"));
    QCOMPARE(f.d.text("cmbMediaName"), QStringLiteral("Tempo - 1"));
    QCOMPARE(f.d.text("cmdMediaSection"), QStringLiteral("Business - 2"));
    QCOMPARE(f.d.text("CmbLogo"), QStringLiteral("No"));
    QCOMPARE(f.d.text("cmbPicture"), QStringLiteral("Yes"));
    QCOMPARE(f.d.text("DPKeyInDate"), QStringLiteral("2024-03-07"));
    QCOMPARE(f.d.text("DPMediaDate"), QStringLiteral("2024-03-05"));
    QCOMPARE(f.d.text("TxtTitle"), QStringLiteral("Rates 'rise'"));
    QCOMPARE(f.d.text("TxtSummary"), QStringLiteral("Long story"));
    QCOMPARE(f.d.text("TxtComment"), QStringLiteral("Seen"));
    QCOMPARE(f.d.text("txtQuotes"), QStringLiteral("Said"));
    QCOMPARE(f.d.text("txtMediaPage"), QStringLiteral("A3"));
    QCOMPARE(f.d.text("txtMediaColumn"), QStringLiteral("4"));
    QCOMPARE(f.d.text("TxtSize"), QStringLiteral("120"));
    // STATUS '2' checks the publish option.
    QVERIFY(f.d.control<QRadioButton>("OptPublish")->isChecked());
    QCOMPARE(f.d.control<QTabWidget>("SSTArticle")->currentIndex(), 0);
    QCOMPARE(f.d.enabledButtons(), roles({ToolRole::Edit, ToolRole::Delete, ToolRole::Cancel}));
    QCOMPARE(f.window->articleKey(), std::optional<qint32>(5));
    QCOMPARE(f.grid("DGClient")->rowCount(), 1);
    QCOMPARE(f.grid("DGJour")->rowCount(), 1);
    // Showing a found article logs nothing.
    QCOMPARE(f.logSize(), 0);

    // A second article replaces the first, lists included.
    f.window->showFoundArticle(6);
    // Article 6 has only a STATUS of '1', so its boxes are empty, Ready is checked, and its grid
    // shows its own assessment row, 12.
    QCOMPARE(f.d.text("TxtTitle"), QString());
    QCOMPARE(f.d.text("CmbInd"), QString());
    QVERIFY(f.d.control<QRadioButton>("OptReady")->isChecked());
    QCOMPARE(f.grid("DGClient")->cell(0, 0).toInt(), 12);
}

// Showing a key with no article throws DbError and leaves article 5 on screen, with its toolbar
// state unchanged.
void TestArticle::missingFoundArticleChangesNothing() {
    ArticleFixture f(storeArticleWithLists);
    f.window->showFoundArticle(5);
    QVERIFY_THROWS_EXCEPTION(DbError, f.window->showFoundArticle(77));
    QCOMPARE(f.d.text("TxtTitle"), QStringLiteral("Rates 'rise'"));
    QCOMPARE(f.d.enabledButtons(), roles({ToolRole::Edit, ToolRole::Delete, ToolRole::Cancel}));
}

// ---------------------------------------------------------------------------------------------

void TestArticle::listBindings_data() {
    // The grid, its captions, its column widths in pixels, and the values of its single row for
    // article 5.
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QVariantList>("row");
    // Widths in pixels: twips / 15.
    QTest::newRow("client specific")
        << "DGClient" << QStringList{"ID", "Company Name", "File Under", "Red Flag", "HotTopic"}
        << QList<int>{60, 190, 189, 60, 27}
        << QVariantList{11, "Bank Alpha", "Corporate", "Yes", 1};
    // Mention row 31 names company 2, Delmara.
    QTest::newRow("company mentions")
        << "DGClientMen" << QStringList{"ID", "Company Name", "Mentioned", "Quoted"}
        << QList<int>{60, 231, 67, 67} << QVariantList{31, "Delmara", "Yes", "No"};
    // Mention row 41 names brand 1, Alpha Card.
    QTest::newRow("brand mentions")
        << "DGBrandMen" << QStringList{"ID", "Brand Name", "Mentioned", "Quoted"}
        << QList<int>{60, 231, 67, 67} << QVariantList{41, "Alpha Card", "No", "Yes"};
    // Row 51 names journalist 2, Ani, with the code AN.
    QTest::newRow("journalists") << "DGJour"
                                 << QStringList{"ID", "Journalis Name", "Journalist Code"}
                                 << QList<int>{67, 180, 80} << QVariantList{51, "Ani", "AN"};
    // Row 61 names person 1, Sri.
    QTest::newRow("persons") << "DGPerMen"
                             << QStringList{"ID", "Person Name", "Title", "Organization"}
                             << QList<int>{67, 173, 120, 153}
                             << QVariantList{61, "Sri", "CEO", "Bank Alpha"};
}

// Compares each cell of the only row as text, and each column's width.
void TestArticle::listBindings() {
    QFETCH(QString, grid);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, widths);
    QFETCH(QVariantList, row);
    ArticleFixture f(storeArticleWithLists);
    f.window->showFoundArticle(5);
    DataGrid* list = f.grid(grid);
    QCOMPARE(ArticleFixture::captions(list), captions);
    QCOMPARE(list->rowCount(), 1);
    for (int column = 0; column < row.size(); ++column) {
        QCOMPARE(list->cell(0, column).toString(), row[column].toString());
        QCOMPARE(list->columnWidth(column), widths[column]);
    }
}

// The grid, its delete button, the page caption the button sits on, the statements one deletion
// logs, and whether "Data Deleted !" follows.
void TestArticle::listRowDeletes_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("announced");
    // Deleting an assessment also deletes its key messages, matched by ID_CLIENTSPEC.
    QTest::newRow("assessment") << "DGClient"
                                << "CmdDelComSp"
                                << "Client Specific"
                                << QStringList{"DELETE FROM CLIENTSPEC WHERE ID_CLIENTSPEC='11'",
                                               "DELETE FROM CLIENTKEYMSG WHERE ID_CLIENTSPEC='11'"}
                                << true;
    QTest::newRow("company mention")
        << "DGClientMen"
        << "CmdDelComMen"
        << "Company and Brand Mentioned"
        << QStringList{"DELETE FROM MENCLIENT WHERE ID_MENCLIENT='31'"} << true;
    QTest::newRow("brand mention")
        << "DGBrandMen"
        << "CmdDelBraMen"
        << "Company and Brand Mentioned"
        << QStringList{"DELETE FROM MENBRAND WHERE ID_MENBRAND='41'"} << true;
    // Journalist and person deletions show no message after they finish.
    QTest::newRow("journalist") << "DGJour"
                                << "CmdDelJourMen"
                                << "Journalist"
                                << QStringList{"DELETE FROM JOURMEN WHERE ID_JOUR_MEN='51'"}
                                << false;
    // The space before the equals sign is part of the logged text.
    QTest::newRow("person") << "DGPerMen"
                            << "CmdDelPerMen"
                            << "General Articles"
                            << QStringList{"DELETE FROM PERMEN WHERE ID_PER_MEN ='61'"} << false;
}

// Finds the page that holds the button, then deletes the single row three ways: answering No,
// answering Yes, and again once the list is empty.
void TestArticle::listRowDeletes() {
    QFETCH(QString, grid);
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QStringList, statements);
    QFETCH(bool, announced);
    ArticleFixture f(storeArticleWithLists);
    f.window->showFoundArticle(5);
    auto* deleteButton = f.d.control<QToolButton>(button);
    auto* tabs = f.d.control<QTabWidget>("SSTArticle");
    // Walks up from the button until a widget the tab widget knows as a page; indexOf returns -1
    // for anything else.
    QWidget* onPage = deleteButton;
    while (onPage->parentWidget() && tabs->indexOf(onPage) < 0)
        onPage = onPage->parentWidget();
    QCOMPARE(tabs->tabText(tabs->indexOf(onPage)), page);
    // The button stays disabled until Edit.
    QVERIFY(!deleteButton->isEnabled()); // locked until Edit
    f.d.press(ToolRole::Edit);

    // No: nothing changes.
    f.messages.queueAnswer(Messages::AnswerNo);
    deleteButton->click();
    // Answering No shows only the question and logs nothing.
    QCOMPARE(f.messages.texts(), QStringList{"Do you want to delete this data ?"});
    QCOMPARE(f.logSize(), 0);
    QCOMPARE(f.grid(grid)->rowCount(), 1);

    // Yes: the row goes, the list is bound again.
    f.messages.clear();
    f.messages.queueAnswer(Messages::AnswerYes);
    deleteButton->click();
    // Answering Yes logs exactly the expected statements and rebinds the list, which is now empty.
    QCOMPARE(f.log(), statements);
    QCOMPARE(f.messages.texts().mid(1), announced ? QStringList{"Data Deleted !"} : QStringList{});
    QCOMPARE(f.grid(grid)->rowCount(), 0);
    // Articles 5 and 6 both remain; deleting a list row never removes the article.
    QCOMPARE(f.database.count("ART"), 2);

    // With the list empty nothing is asked or deleted, and it says so.
    f.messages.clear();
    // With the list empty, the button asks nothing and logs nothing.
    deleteButton->click();
    QCOMPARE(f.messages.texts(), QStringList{"No row is chosen in the list."});
    QCOMPARE(f.logSize(), statements.size());
}

// The factory counts its calls and returns a plain widget under the name the registry is searched
// by.
void TestArticle::searchOpensTheSearchWindow() {
    int made = 0;
    ArticleFixture f(seedDefaults, [&made](WindowRegistry&) {
        ++made;
        auto* search = new QWidget;
        search->setObjectName("FrmTblArticles");
        return search;
    });
    // With a factory given, position 7 is enabled too.
    QCOMPARE(f.d.enabledPositions(), (QList<int>{1, 7, 9}));
    QVERIFY(f.d.press(ToolRole::Search));
    QVERIFY(f.windows.find("FrmTblArticles"));
    // The second press reuses the registered window, so the factory runs only once.
    QVERIFY(f.d.press(ToolRole::Search));
    QCOMPARE(made, 1);
    f.d.press(ToolRole::Add);
    // While adding, only positions 4 and 5 are enabled, so Search is off.
    QCOMPARE(f.d.enabledPositions(), (QList<int>{4, 5}));
}

void TestArticle::everyPageIsLaidOut() {
    LayoutCheck::ProgramLook look;
    ArticleFixture f(storeArticleWithLists);
    f.window->showFoundArticle(5);
    f.d.press(ToolRole::Edit);
    // 9675 / 15 = 645 and 9330 / 15 = 622.
    QCOMPARE(f.window->size(), QSize(645, 622)); // 9675 x 9330 twips
    QCOMPARE(LayoutCheck::faults(f.window), QStringList{});
    auto* tabs = f.d.control<QTabWidget>("SSTArticle");
    // Saves one screenshot per page, with the page number in its name.
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        LayoutCheck::saveShot(f.window, QStringLiteral("article-page-%1").arg(page));
    }
}

// Opens the window through the signed-in menu rather than the fixture, on a database holding only
// the master data.
void TestArticle::openedFromTheMenu() {
    TestDatabase database;
    ScriptedMessages messages;
    seedMasterData(database.db());
    std::unique_ptr<Menu> frame = showActiveFrame();
    typeSignIn(*frame, TestDatabase::adminName(), TestDatabase::adminPassword());
    QVERIFY(frame->isReachable("Articles"));
    frame->item("Articles")->trigger();
    auto* window = frame->windows().instance<FrmTSArticle>(FrmTSArticle::WindowName);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Article's Transaction."));
    // Asking the menu again returns the open window rather than making a second one.
    QCOMPARE(frame->openItemWindow("Articles"), window);
    QVERIFY(messages.texts().isEmpty());
}

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because a
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestArticle)
#include "tst_article.moc"
