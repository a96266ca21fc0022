// The article search ("View Articles"), opened from the frame's menu and driven as a user would:
// its lists, the filters with their messages, the sort orders, the count and the grid, and the
// opening of a found article in the article window.
#include "app/Menu.h"
#include "articles/FrmTSArticle.h"
#include "articles/search/FrmTblArticles.h"
#include "common/ModVell.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/DatePicker.h"
#include "platform/FieldLock.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "tests/articles/ArticleFixture.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Articles of Banking (1) with their assessments (REGNO), besides the master data:
//   10 Tempo,  key-in 2024-03-01, media 2024-02-28, "Bank rates rise", status 1:
//      ABC0324-0001 (Bank Alpha, Corporate, Press release, Positive),
//      DLM0324-0001 (Delmara, Competitor, Interview, Neutral)
//   11 Kompas, key-in 2024-03-05, media 2024-03-05, "bank merger talks", status 2:
//      ABC0324-0002 (Bank Alpha, Brands, Press release, Neutral)
//   12 Tempo,  key-in 2024-03-10, media 2024-03-09, "O'Brien joins Delmara", status 2:
//      DLM0324-0002 (Delmara, Competitor, Interview, Positive)
//   13 Kompas, key-in 2024-02-29, media 2024-03-01, "Banking outlook", status 1:
//      ABC0224-0001 (Bank Alpha, Corporate, Press release, Positive)
//   15 Tempo, no assessment (never listed)
//   16 Tempo,  key-in 2024-04-01, media 2024-04-02, no title, status 3:
//      ABC0424-0001 (Bank Alpha, Corporate, Press release, Positive)
// and of Automotive (2): 14 Tempo, "Bank car loans": MCO0324-0001 (Motor Co).
// Tempo is distributed nationally (1), Kompas regionally (2).
void seedArticles(Db& db) {
    // Each media is linked to the distribution with its own key: media 1 National, media 2
    // Regional. Quotes are doubled inside the SQL literals (''yes'', O''Brien) and must show
    // single in the article window. Only articles 10 and 11 get journalist rows, and only article
    // 10 gets person, client and brand mentions.
    const QStringList rows{
        "INSERT INTO MEDDIS VALUES(1,'National')",
        "INSERT INTO MEDDIS VALUES(2,'Regional')",
        "UPDATE MED SET ID_MEDIA_DIS=ID_MEDIA",
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,ID_MEDIA_SEC,ID_ISSUE,ID_ART_TP,KEY_IN_DATE,"
        "MEDIA_DATE,TITLE,SUMMARY,STATUS,LOGO,PICTURE,MEDIA_PAGE,MEDIA_COLUMN,SIZES,COMMENT,QUOTES)"
        " VALUES(10,1,1,2,2,3,'2024-03-01','2024-02-28','Bank rates rise','Rates up','1','Yes',"
        "'No','A1','3','120','Seen','He said ''yes''')",
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,ID_ISSUE,KEY_IN_DATE,MEDIA_DATE,TITLE,STATUS) "
        "VALUES(11,1,2,1,'2024-03-05','2024-03-05','bank merger talks','2')",
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,KEY_IN_DATE,MEDIA_DATE,TITLE,STATUS) "
        "VALUES(12,1,1,'2024-03-10','2024-03-09','O''Brien joins Delmara','2')",
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,KEY_IN_DATE,MEDIA_DATE,TITLE,STATUS) "
        "VALUES(13,1,2,'2024-02-29','2024-03-01','Banking outlook','1')",
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,KEY_IN_DATE,MEDIA_DATE,TITLE,STATUS) "
        "VALUES(14,2,1,'2024-03-05','2024-03-05','Bank car loans','1')",
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,KEY_IN_DATE,MEDIA_DATE,TITLE,STATUS) "
        "VALUES(15,1,1,'2024-03-05','2024-03-05','Bank holiday','1')",
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,KEY_IN_DATE,MEDIA_DATE,STATUS) "
        "VALUES(16,1,1,'2024-04-01','2024-04-02','3')",
        "INSERT INTO CLIENTSPEC VALUES(1,10,1,1,1,'No',1,'ABC0324-0001',0)",
        "INSERT INTO CLIENTSPEC VALUES(2,10,2,3,2,'No',2,'DLM0324-0001',1)",
        "INSERT INTO CLIENTSPEC VALUES(3,11,1,2,1,'No',2,'ABC0324-0002',0)",
        "INSERT INTO CLIENTSPEC VALUES(4,12,2,3,2,'No',1,'DLM0324-0002',0)",
        "INSERT INTO CLIENTSPEC VALUES(5,13,1,1,1,'No',1,'ABC0224-0001',0)",
        "INSERT INTO CLIENTSPEC VALUES(6,14,4,0,0,'No',1,'MCO0324-0001',0)",
        "INSERT INTO CLIENTSPEC VALUES(7,16,1,1,1,'No',1,'ABC0424-0001',0)",
        "INSERT INTO JOURMEN VALUES(1,10,1)",
        "INSERT INTO PERMEN VALUES(1,10,3)",
        "INSERT INTO MENCLIENT VALUES(1,10,2,'Yes','No')",
        "INSERT INTO MENBRAND VALUES(1,10,1,'No','Yes')",
        "INSERT INTO JOURMEN VALUES(2,11,2)",
    };
    // Runs each statement separately and without parameters, after the fixture has seeded the
    // master data.
    for (const QString& row : rows)
        db.execute({row, {}});
}

// Writes the default industry into ASAL row 1, together with a fixed issue and type. The entry is
// bound as a parameter, so an empty QVariant stores no industry, which loadWithoutDefaultIndustry
// relies on.
void setDefaultIndustry(Db& db, const QVariant& entry) {
    db.execute(
        {"UPDATE ASAL SET INDUSTRY=?,ISSUE='Loans - 1',TIPE='News - 2' WHERE ID_ASAL=1", {entry}});
}

// An entry in the "name - key" form the lists show; here the key is 1.
const QString Banking = QStringLiteral("Banking - 1");

// The frame open for an Editor over a database with the articles above.
struct SearchFixture {
    TestDatabase database;
    ScriptedMessages messages;
    std::unique_ptr<Menu> frame;
    FrmTblArticles* window = nullptr;
    WindowDriver d;

    // All seeding, including the optional more step, happens before the frame opens. The window
    // fills its lists as it opens, so later inserts would not show in them. The Editor menu set is
    // applied before "search_art" is opened. window is null if the opened window is not a
    // FrmTblArticles.
    explicit SearchFixture(const QVariant& defaultIndustry = Banking,
                           const std::function<void(Db&)>& more = {}) {
        seedMasterData(database.db());
        seedArticles(database.db());
        setDefaultIndustry(database.db(), defaultIndustry);
        if (more)
            more(database.db());
        frame = showActiveFrame();
        frame->applyMenuSet(Menu::MenuSet::Editor);
        window = qobject_cast<FrmTblArticles*>(frame->openItemWindow("search_art"));
        d.setWindow(window);
    }

    Db& db() { return database.db(); }
    DataGrid* grid() const { return d.control<DataGrid>("DGArticles"); }
    QCheckBox* check(const QString& name) const { return d.control<QCheckBox>(name); }
    void tick(const QString& name) const { check(name)->setChecked(true); }
    // Ticks Chk<range>, then types the start date into DPAwal<range> and the end date into
    // DPAkhir<range>, for range KeyInDate or MediaDate.
    void dates(const QString& range, const QDate& from, const QDate& to) const {
        tick("Chk" + range);
        d.typeDate("DPAwal" + range, from);
        d.typeDate("DPAkhir" + range, to);
    }
    // Calls the search button's handler directly rather than clicking. No focus leaves a box
    // first, unlike the real click in leavingTheBoxesRefillsThem.
    void search() const { window->CmdCari_Click(); }

    // Reads the display text of one grid column, top to bottom. Column 0 is the reference number
    // and column 4 the article ID.
    QStringList column(int column) const {
        QStringList texts;
        for (int row = 0; row < grid()->rowCount(); ++row)
            texts << grid()->model()->index(row, column).data().toString();
        return texts;
    }
    QStringList refNos() const { return column(0); }
    QString count() const { return d.text("LblTotArt"); }

    // Looks the article window up in the frame's registry. It is null while none is open, which
    // the failure tests check.
    FrmTSArticle* articleWindow() const {
        return frame->windows().instance<FrmTSArticle>(FrmTSArticle::WindowName);
    }
    // Double-clicks the row of that reference number.
    void open(const QString& refNo) const {
        // indexOf gives -1 for a reference not in the grid. QVERIFY2 then records the failure,
        // naming the reference, and returns from open before anything is double-clicked.
        const int row = int(refNos().indexOf(refNo));
        QVERIFY2(row >= 0, qPrintable(refNo));
        grid()->setCurrentRow(row);
        window->DGArticles_DblClick();
    }
};

// Uses the article tests' helper, so both suites read column headers the same way.
QStringList captions(const DataGrid* grid) {
    return ArticleFixture::captions(grid);
}

// Widths in pixels, one for each model column.
QList<int> widths(const DataGrid* grid) {
    QList<int> result;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        result << grid->columnWidth(column);
    return result;
}

using Setup = std::function<void(SearchFixture&)>;

} // namespace

// Each slot builds its own SearchFixture over a fresh database, so filters and results never carry
// over between slots or data rows.
class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void load();
    void loadWithoutDefaultIndustry();
    void refills();
    void leavingTheBoxesRefillsThem();
    void filters_data();
    void filters();
    void sortOrders_data();
    void sortOrders();
    void unknownSortChangesNothing();
    void titleLongerThanItsColumnIsSaid();
    void emptyListFilters_data();
    void emptyListFilters();
    void textsThatAreNoEntries_data();
    void textsThatAreNoEntries();
    void longResultShowsItsFirstRowsFirst();
    void openFoundArticle();
    void openSecondArticleAndWhileAdding();
    void openingFailsChangingNothing();
    void searchButtonOfTheArticleWindow();
};

// Sizes and positions are given in twips and converted. The window has a fixed size and no
// minimise or maximise button. A search over the March key-in dates fills the grid before the
// screenshot and the layout fault check.
void TestSearch::layout() {
    LayoutCheck::ProgramLook look;
    SearchFixture f;
    QVERIFY(f.window);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("View Articles"));
    QCOMPARE(f.window->size(), twipsToSize(10485, 8955));
    QVERIFY(hasFixedSize(f.window));
    const Qt::WindowFlags flags = subWindowOf(f.window)->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QCOMPARE(f.d.control<QWidget>("Frame1")->geometry(), twipsToRect(120, 0, 10215, 2655));
    QCOMPARE(f.d.control<QWidget>("CmbInd")->geometry(), twipsToRect(1440, 180, 3255, 300));
    QCOMPARE(f.grid()->geometry(), twipsToRect(120, 2760, 10215, 5565));
    QCOMPARE(f.d.control<QWidget>("CmdCari")->toolTip(), QStringLiteral("Search"));
    QCOMPARE(f.d.control<QWidget>("CmbInd")->toolTip(), QStringLiteral("Choose Company"));
    QCOMPARE(f.d.control<QWidget>("CmbTone")->toolTip(), QStringLiteral("Chose Media Type"));
    QCOMPARE(f.d.text("Label9"), QStringLiteral("Total Articles Found :"));
    QCOMPARE(f.d.text("Label7"), QStringLiteral("         2 = Published"));
    QCOMPARE(f.d.control<QWidget>("CmbTone")->accessibleName(), QStringLiteral("Tone"));
    f.dates("KeyInDate", QDate(2024, 3, 1), QDate(2024, 3, 31));
    f.search();
    LayoutCheck::saveShot(subWindowOf(f.window), "search");
    const QStringList faults = LayoutCheck::faults(f.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestSearch::load() {
    // With "Automotive - 2" as the default, the industry shown differs from the first in the list,
    // which is ordered by key.
    SearchFixture f("Automotive - 2");
    QCOMPARE(f.d.entries("CmbInd"),
             (QStringList{"Banking - 1", "Automotive - 2", "Aviation - 3"})); // by key
    QCOMPARE(f.d.text("CmbInd"), QStringLiteral("Automotive - 2"));
    // The company list belongs to the industry shown, not to the lowest-keyed one.
    QCOMPARE(f.d.entries("cmbCompany"), QStringList{"Motor Co - 4"});
    // Media, coverage and tone lists are ordered by name, not by key: "Kompas - 2" comes before
    // "Tempo - 1".
    QCOMPARE(f.d.entries("CmbMedia"), (QStringList{"Kompas - 2", "Tempo - 1"}));
    QCOMPARE(f.d.entries("CmbCoverage"), (QStringList{"National - 1", "Regional - 2"}));
    QCOMPARE(f.d.entries("CmbTone"), (QStringList{"Neutral - 2", "Positive - 1"}));
    // Focus and origination stay empty until a company has been chosen and left.
    QVERIFY(f.d.entries("CmbFocus").isEmpty());
    QVERIFY(f.d.entries("CmbOrigination").isEmpty());
    QCOMPARE(f.d.entries("CmbOrderBy"), (QStringList{"Ref No.", "Media Date", "Title", "Status"}));
    QCOMPARE(f.d.text("CmbOrderBy"), QStringLiteral("Ref No."));
    for (const char* date :
         {"DPAwalKeyInDate", "DPAkhirKeyInDate", "DPAwalMediaDate", "DPAkhirMediaDate"})
        QCOMPARE(f.d.control<DatePicker>(date)->date(), QDate::currentDate());
    for (QCheckBox* check : f.window->findChildren<QCheckBox*>())
        QVERIFY(!check->isChecked());
    // Before any search the grid already has its five captions, each 100 wide, no rows and an
    // empty count.
    QCOMPARE(captions(f.grid()), (QStringList{"Ref No.", "Media Date", "Title", "Status", "ID"}));
    QCOMPARE(widths(f.grid()), (QList<int>{100, 100, 100, 100, 100}));
    QCOMPARE(f.grid()->rowCount(), 0);
    QCOMPARE(f.count(), QString());
    QVERIFY(f.messages.boxes().isEmpty());
}

void TestSearch::loadWithoutDefaultIndustry() {
    // An empty QVariant stores no default industry: the box stays empty, no company list is filled
    // and no message appears.
    SearchFixture f(QVariant{});
    QCOMPARE(f.d.text("CmbInd"), QString());
    QVERIFY(f.d.entries("cmbCompany").isEmpty());
    QVERIFY(f.messages.boxes().isEmpty());
}

// Leaving a list refills the lists of its entry once that entry is another one.
void TestSearch::refills() {
    SearchFixture f("Automotive - 2");
    f.d.choose("CmbInd", Banking);
    // The click into the company box leaves the industry: every company of it, by name.
    f.d.type("cmbCompany", "typed");
    QCOMPARE(f.d.entries("cmbCompany"),
             (QStringList{"Bank Alpha - 1", "Delmara - 2", "Old Bank - 3"}));
    QCOMPARE(f.d.text("cmbCompany"), QStringLiteral("typed"));
    // Leaving the same industry again keeps what the company box holds.
    f.d.click("CmbInd");
    f.d.click("cmbCompany");
    QCOMPARE(f.d.text("cmbCompany"), QStringLiteral("typed"));
    // Leaving the company box with a text that is no entry said so for its two lists.
    QCOMPARE(f.messages.texts(), (QStringList{"Error List", "Error List"}));
    f.messages.clear();

    // A chosen company, once left, fills focus and origination with that company's entries, sorted
    // by name: "Brands - 2" comes before "Corporate - 1".
    f.d.choose("cmbCompany", "Bank Alpha - 1");
    WindowDriver::leave();
    QCOMPARE(f.d.entries("CmbFocus"), (QStringList{"Brands - 2", "Corporate - 1"}));
    QCOMPARE(f.d.entries("CmbOrigination"), QStringList{"Press release - 1"});
    QVERIFY(f.messages.boxes().isEmpty());

    // Leaving the company box empty: "Error List" for each list, which keep their entries.
    f.d.type("cmbCompany", "");
    WindowDriver::leave();
    QCOMPARE(f.messages.texts(), (QStringList{"Error List", "Error List"}));
    QCOMPARE(f.d.entries("CmbFocus"), (QStringList{"Brands - 2", "Corporate - 1"}));
    QCOMPARE(f.d.entries("CmbOrigination"), QStringList{"Press release - 1"});

    // An industry text that is no entry: "Error List", then the error; the list stays.
    f.messages.clear();
    f.d.type("CmbInd", "");
    WindowDriver::leave();
    QCOMPARE(f.messages.texts().value(0), QStringLiteral("Error List"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.d.entries("cmbCompany"),
             (QStringList{"Bank Alpha - 1", "Delmara - 2", "Old Bank - 3"}));

    // Another industry refills the company list; what was typed there is gone.
    f.messages.clear();
    f.d.choose("CmbInd", "Automotive - 2");
    WindowDriver::leave();
    QCOMPARE(f.d.entries("cmbCompany"), QStringList{"Motor Co - 4"});
    QCOMPARE(f.d.text("cmbCompany"), QString());
}

// Here focus moves through a real click and setFocus rather than WindowDriver::leave, so the
// refills come from focus leaving the boxes themselves.
void TestSearch::leavingTheBoxesRefillsThem() {
    SearchFixture f("Automotive - 2");
    auto* industry = f.d.control<QComboBox>("CmbInd");
    industry->setFocus();
    f.d.choose("CmbInd", Banking);
    // The search button takes the focus, so the refill comes before its search.
    QTest::mouseClick(f.d.control<QWidget>("CmdCari"), Qt::LeftButton);
    QCOMPARE(f.d.entries("cmbCompany"),
             (QStringList{"Bank Alpha - 1", "Delmara - 2", "Old Bank - 3"}));
    // A count of 6, every Banking assessment, shows that the search ran with the refilled
    // industry.
    QCOMPARE(f.count(), QStringLiteral("6"));

    auto* company = f.d.control<QComboBox>("cmbCompany");
    company->setFocus();
    f.d.choose("cmbCompany", "Delmara - 2");
    // Moving focus to the focus check box leaves the company box, which fills the two lists for
    // company 2.
    f.d.control<QCheckBox>("ChkFocus")->setFocus();
    QCOMPARE(f.d.entries("CmbFocus"), QStringList{"Competitor - 3"});
    QCOMPARE(f.d.entries("CmbOrigination"), QStringList{"Interview - 2"});

    // Turning to another window leaves the box as it is, its company included.
    industry->setFocus();
    // Opening another window takes focus from the industry box. The company text and the absence
    // of messages show that no refill or check ran.
    QVERIFY(f.frame->openItemWindow("Articles"));
    QVERIFY(!industry->hasFocus());
    QCOMPARE(f.d.text("cmbCompany"), QStringLiteral("Delmara - 2"));
    QVERIFY(f.messages.boxes().isEmpty());
}

void TestSearch::filters_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("found");
    // Ticks Chk<name> and picks the entry. The company box is the one named in lower case,
    // "cmbCompany"; every other box is Cmb<name>.
    const auto list = [](const char* name, const char* entry) {
        return [=](SearchFixture& f) {
            f.tick(QStringLiteral("Chk") + name);
            f.d.choose(name == QStringLiteral("Company") ? QStringLiteral("cmbCompany")
                                                         : QStringLiteral("Cmb") + name,
                       entry);
        };
    };
    // Also leaves the box, so the focus and origination lists hold this company's entries before a
    // later list step picks from them.
    const auto company = [](const char* entry) {
        return [=](SearchFixture& f) {
            f.tick("ChkCompany");
            f.d.choose("cmbCompany", entry);
            WindowDriver::leave();
        };
    };
    const auto title = [](const QString& prefix) {
        return [=](SearchFixture& f) {
            f.tick("ChkTitle");
            f.d.type("TxtTitle", prefix);
        };
    };
    // Pasted, as a title copied from elsewhere: the box keeps what the column holds.
    const auto pastedTitle = [](const QString& text) {
        return [=](SearchFixture& f) {
            f.tick("ChkTitle");
            QApplication::clipboard()->setText(text);
            f.d.click("TxtTitle");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        };
    };
    // Runs a, then b. The order matters: company steps come first so their lists are filled.
    const auto both = [](const Setup& a, const Setup& b) {
        return [=](SearchFixture& f) {
            a(f);
            b(f);
        };
    };
    const auto keyIn = [](QDate from, QDate to) {
        return [=](SearchFixture& f) { f.dates("KeyInDate", from, to); };
    };
    const auto media = [](QDate from, QDate to) {
        return [=](SearchFixture& f) { f.dates("MediaDate", from, to); };
    };
    // All six assessments of Banking. Article 15 has none, and article 14 belongs to Automotive.
    const QStringList all{"ABC0324-0001", "DLM0324-0001", "ABC0324-0002",
                          "DLM0324-0002", "ABC0224-0001", "ABC0424-0001"};

    // Every assessment of every assessed article of the industry: article 10 twice.
    QTest::newRow("industry only") << Setup([](SearchFixture&) {}) << all;
    QTest::newRow("company") << Setup(company("Bank Alpha - 1"))
                             << QStringList{"ABC0324-0001", "ABC0324-0002", "ABC0224-0001",
                                            "ABC0424-0001"};
    QTest::newRow("company, focus")
        << Setup(both(company("Bank Alpha - 1"), list("Focus", "Corporate - 1")))
        << QStringList{"ABC0324-0001", "ABC0224-0001", "ABC0424-0001"};
    QTest::newRow("company, origination")
        << Setup(both(company("Delmara - 2"), list("Origination", "Interview - 2")))
        << QStringList{"DLM0324-0001", "DLM0324-0002"};
    // Coverage National matches media 1 only: articles 10 (two assessments), 12 and 16, so 4 rows.
    QTest::newRow("coverage") << Setup(list("Coverage", "National - 1"))
                              << QStringList{"ABC0324-0001", "DLM0324-0001", "DLM0324-0002",
                                             "ABC0424-0001"};
    QTest::newRow("tone") << Setup(list("Tone", "Neutral - 2"))
                          << QStringList{"DLM0324-0001", "ABC0324-0002"};
    QTest::newRow("media") << Setup(list("Media", "Kompas - 2"))
                           << QStringList{"ABC0324-0002", "ABC0224-0001"};
    // Both ends of a range count.
    QTest::newRow("key-in dates") << Setup(keyIn({2024, 3, 1}, {2024, 3, 5}))
                                  << QStringList{"ABC0324-0001", "DLM0324-0001", "ABC0324-0002"};
    QTest::newRow("key-in one day")
        << Setup(keyIn({2024, 3, 5}, {2024, 3, 5})) << QStringList{"ABC0324-0002"};
    QTest::newRow("media dates") << Setup(media({2024, 3, 1}, {2024, 3, 5}))
                                 << QStringList{"ABC0324-0002", "ABC0224-0001"};
    QTest::newRow("media one day") << Setup(media({2024, 2, 28}, {2024, 2, 28}))
                                   << QStringList{"ABC0324-0001", "DLM0324-0001"};
    // A start date after the end date finds nothing and shows no message.
    QTest::newRow("start after end") << Setup(media({2024, 3, 5}, {2024, 3, 1})) << QStringList{};
    // The title prefix as typed: letter case counts.
    QTest::newRow("title Bank") << Setup(title("Bank"))
                                << QStringList{"ABC0324-0001", "DLM0324-0001", "ABC0224-0001"};
    QTest::newRow("title bank") << Setup(title("bank")) << QStringList{"ABC0324-0002"};
    QTest::newRow("title with a quote") << Setup(title("O'Brien")) << QStringList{"DLM0324-0002"};
    QTest::newRow("title empty") << Setup(title("")) << all.mid(0, 5); // not the untitled one
    QTest::newRow("title nothing") << Setup(title("Zzz")) << QStringList{};
    QTest::newRow("title pasted longer than the column")
        << Setup(pastedTitle("Bank" + QString(600, u'x'))) << QStringList{};
    QTest::newRow("company, key-in dates")
        << Setup(both(company("Bank Alpha - 1"), keyIn({2024, 2, 29}, {2024, 3, 5})))
        << QStringList{"ABC0324-0001", "ABC0324-0002", "ABC0224-0001"};
    // Company 1 and Positive give articles 10, 13 and 16. Article 16 has media date 04-02, outside
    // February–March, and no title, so 2 rows remain.
    QTest::newRow("company, tone, media dates, title")
        << Setup(both(both(company("Bank Alpha - 1"), list("Tone", "Positive - 1")),
                      both(media({2024, 2, 1}, {2024, 3, 31}), title("Bank"))))
        << QStringList{"ABC0324-0001", "ABC0224-0001"};
    // Media 2 is distributed regionally, so National coverage and media 2 exclude each other.
    QTest::newRow("coverage, media")
        << Setup(both(list("Coverage", "National - 1"), list("Media", "Kompas - 2")))
        << QStringList{};
}

void TestSearch::filters() {
    QFETCH(Setup, setup);
    QFETCH(QStringList, found);
    SearchFixture f;
    setup(f);
    f.search();
    // No row of the table shows any message box.
    QCOMPARE(f.messages.texts(), QStringList());
    // The count counts assessments, and is written for an empty result too.
    QCOMPARE(f.count(), QString::number(found.size()));
    // Both lists are sorted, so only the set of rows is compared, not the sort order.
    QStringList listed = f.refNos();
    listed.sort();
    found.sort();
    QCOMPARE(listed, found);
    QCOMPARE(captions(f.grid()), (QStringList{"Ref No.", "Media Date", "Title", "Status", "ID"}));
    // After a non-empty search the widths become 100, 70, 400, 50 and 100, against 100 each before
    // any search.
    if (!found.isEmpty())
        QCOMPARE(widths(f.grid()), (QList<int>{100, 70, 400, 50, 100}));
}

void TestSearch::sortOrders_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("byCompany");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");
    // The "Ref No." order follows the article key in column 4, not the text of the reference:
    // ABC0224-0001 belongs to article 13 and sorts fifth.
    const QStringList keys{"10", "10", "11", "12", "13", "16"};
    QTest::newRow("Ref No.") << "Ref No." << false << 4 << keys;
    QTest::newRow("Ref No., company")
        << "Ref No." << true << 4 << QStringList{"10", "11", "13", "16"};
    // Media dates show as yyyy-MM-dd text: article 10 twice (02-28), then 13, 11, 12 and 16.
    QTest::newRow("Media Date") << "Media Date" << false << 1
                                << QStringList{"2024-02-28", "2024-02-28", "2024-03-01",
                                               "2024-03-05", "2024-03-09", "2024-04-02"};
    QTest::newRow("Media Date, company")
        << "Media Date" << true << 1
        << QStringList{"2024-02-28", "2024-03-01", "2024-03-05", "2024-04-02"};
    // Titles by their characters: no title first, capitals before small letters.
    QTest::newRow("Title") << "Title" << false << 2
                           << QStringList{"",
                                          "Bank rates rise",
                                          "Bank rates rise",
                                          "Banking outlook",
                                          "O'Brien joins Delmara",
                                          "bank merger talks"};
    // Status 1 for articles 10, 10 and 13, status 2 for 11 and 12, status 3 for 16.
    QTest::newRow("Status") << "Status" << false << 3 << QStringList{"1", "1", "1", "2", "2", "3"};
}

void TestSearch::sortOrders() {
    QFETCH(QString, order);
    QFETCH(bool, byCompany);
    QFETCH(int, column);
    QFETCH(QStringList, expected);
    SearchFixture f;
    if (byCompany) {
        f.tick("ChkCompany");
        f.d.choose("cmbCompany", "Bank Alpha - 1");
    }
    f.d.choose("CmbOrderBy", order);
    f.search();
    QCOMPARE(f.column(column), expected);
}

void TestSearch::unknownSortChangesNothing() {
    SearchFixture f;
    f.search();
    const QStringList before = f.refNos();
    f.tick("ChkMedia");
    f.d.choose("CmbMedia", "Kompas - 2");
    // "ref no." differs from an entry only in letter case and is still refused.
    f.d.type("CmbOrderBy", "ref no.");
    f.search();
    QCOMPARE(f.messages.texts(),
             QStringList{"Please choose the sort order from the list: Ref No., Media Date, "
                         "Title or Status. Nothing was searched."});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    // The media filter ticked in the meantime had no effect: count and rows are those of the first
    // search.
    QCOMPARE(f.count(), QStringLiteral("6"));
    QCOMPARE(f.refNos(), before);
}

// A title prefix set by an assistive tool passes the typing limit: one longer than any title
// starts none, and the search says so instead of showing the engine's error; the list stays.
void TestSearch::titleLongerThanItsColumnIsSaid() {
    SearchFixture f;
    f.search();
    QCOMPARE(f.count(), QStringLiteral("6"));
    f.tick("ChkTitle");
    // 4 + 497 = 501 characters, one more than the longest title accepted below, with 4 + 496 =
    // 500.
    WindowDriver::replaceAccessibly(f.d.control<QLineEdit>("TxtTitle"),
                                    "Bank" + QString(497, u'x'));
    f.search();
    QCOMPARE(f.messages.texts(),
             QStringList{"\"Starting With\" is longer than any title can be, so no article "
                         "starts with it. Nothing was searched."});
    QCOMPARE(f.count(), QStringLiteral("6"));
    QCOMPARE(f.refNos().size(), 6);
    // As long as a title can be, it is searched for.
    WindowDriver::replaceAccessibly(f.d.control<QLineEdit>("TxtTitle"),
                                    "Bank" + QString(496, u'x'));
    f.search();
    // Still only the earlier box: the 500-character search shows no new message and finds 0.
    QCOMPARE(f.messages.boxes().size(), 1);
    QCOMPARE(f.count(), QStringLiteral("0"));
}

void TestSearch::emptyListFilters_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("message");
    QTest::newRow("company") << QStringList{"Company"} << "Company is empty, please choose one";
    // Only the first empty filter speaks.
    QTest::newRow("company and focus")
        << QStringList{"Focus", "Company"} << "Company is empty, please choose one";
    QTest::newRow("focus") << QStringList{"Focus"} << "Focus is empty, please choose one";
    QTest::newRow("origination") << QStringList{"Origination"}
                                 << "Origination is empty, please choose one";
    QTest::newRow("coverage") << QStringList{"Coverage"} << "Coverage is empty, please choose one";
    QTest::newRow("tone") << QStringList{"Tone"} << "Tone is empty, please choose one";
    QTest::newRow("media") << QStringList{"Media"} << "Media is empty, please choose one";
    QTest::newRow("tone before media")
        << QStringList{"Media", "Tone"} << "Tone is empty, please choose one";
}

void TestSearch::emptyListFilters() {
    QFETCH(QStringList, ticked);
    QFETCH(QString, message);
    SearchFixture f;
    f.search();
    for (const QString& name : ticked)
        f.tick("Chk" + name);
    // Title order is chosen before the refused search. column(4) still shows the first search's
    // key order, proving the search did not run.
    f.d.choose("CmbOrderBy", "Title");
    f.search();
    QCOMPARE(f.messages.texts(), QStringList{message});
    // These refusals use a plain box, with no title and no icon.
    QCOMPARE(f.messages.last().title, QString());
    QCOMPARE(f.messages.last().icon, Messages::Icon::None);
    QCOMPARE(f.count(), QStringLiteral("6"));
    QCOMPARE(f.column(4), (QStringList{"10", "10", "11", "12", "13", "16"}));
}

void TestSearch::textsThatAreNoEntries_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("texts");
    const QString errorList = QStringLiteral("Error List");
    // Industry has no check box because it always filters. A text without " - key" first shows
    // "Error List", then the "Wrong" error; a word in place of the key shows only the error.
    QTest::newRow("empty industry") << "CmbInd"
                                    << ""
                                    << "" << QStringList{errorList, "Wrong"};
    QTest::newRow("industry without key") << "CmbInd"
                                          << ""
                                          << "Finance" << QStringList{errorList, "Wrong"};
    QTest::newRow("industry with a word for key") << "CmbInd"
                                                  << ""
                                                  << "Banking - one" << QStringList{"Wrong"};
    QTest::newRow("company without key") << "cmbCompany"
                                         << "ChkCompany"
                                         << "Alpha" << QStringList{errorList, "Wrong"};
    QTest::newRow("tone with a word for key") << "CmbTone"
                                              << "ChkTone"
                                              << "Neutral - x" << QStringList{"Wrong"};
}

void TestSearch::textsThatAreNoEntries() {
    QFETCH(QString, box);
    QFETCH(QString, check);
    QFETCH(QString, text);
    QFETCH(QStringList, texts);
    SearchFixture f;
    f.search();
    if (!check.isEmpty())
        f.tick(check);
    f.d.type(box, text);
    f.search();
    // The error box's text varies, so a last box titled "Wrong" is compared by its title, and its
    // text is checked only for "Type mismatch".
    QStringList shown = f.messages.texts();
    if (f.messages.last().title == QStringLiteral("Wrong"))
        shown.last() = QStringLiteral("Wrong");
    QCOMPARE(shown, texts);
    QVERIFY(f.messages.boxes().last().text.contains(QStringLiteral("Type mismatch")));
    QCOMPARE(f.count(), QStringLiteral("6"));
    QCOMPARE(f.grid()->rowCount(), 6);
}

void TestSearch::longResultShowsItsFirstRowsFirst() {
    constexpr int Rows = 130;
    // Adds 130 assessments of article 13 for company 3 in one transaction, with REGNO from OLD0000
    // to OLD0129. For example, i = 7 gives "OLD0007", padded to four digits.
    SearchFixture f(Banking, [](Db& db) {
        Transaction transaction(db);
        for (int i = 0; i < Rows; ++i)
            db.execute({"INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,REGNO) "
                        "VALUES(?,13,3,?)",
                        {100 + i, QStringLiteral("OLD%1").arg(i, 4, 10, QLatin1Char('0'))}});
        transaction.commit();
    });
    f.tick("ChkCompany");
    f.d.choose("cmbCompany", "Old Bank - 3");
    f.d.choose("CmbOrderBy", "Status");
    f.search();
    // The count shows all 130 at once, while the grid starts with fewer rows and keeps reading.
    // QTRY_VERIFY waits for reading to end, with every row in and the first row current.
    QCOMPARE(f.count(), QString::number(Rows));
    QVERIFY(f.grid()->rowCount() < Rows);
    QVERIFY(f.window->isReadingRows());
    QTRY_VERIFY(!f.window->isReadingRows());
    QCOMPARE(f.grid()->rowCount(), Rows);
    QCOMPARE(captions(f.grid()), (QStringList{"Ref No.", "Media Date", "Title", "Status", "ID"}));
    QCOMPARE(f.grid()->currentRow(), 0);
}

void TestSearch::openFoundArticle() {
    SearchFixture f;
    f.search();
    // DLM0324-0001 is the second assessment of article 10, so the window opens article 10, the
    // same article either of its rows would open.
    f.open("DLM0324-0001");
    QCOMPARE(f.messages.texts(), QStringList());
    FrmTSArticle* article = f.articleWindow();
    QVERIFY(article);
    WindowDriver a(article);
    QCOMPARE(a.text("CmbInd"), Banking);
    QCOMPARE(a.entries("cmdIssue"), (QStringList{"Deposits - 2", "Loans - 1"}));
    QCOMPARE(a.text("cmdIssue"), QStringLiteral("Deposits - 2"));
    QCOMPARE(a.text("cmbType"), QStringLiteral("Advertorial - 3"));
    QCOMPARE(a.text("CmbLogo"), QStringLiteral("Yes"));
    QCOMPARE(a.text("cmbPicture"), QStringLiteral("No"));
    QCOMPARE(a.text("cmbMediaName"), QStringLiteral("Tempo - 1"));
    QCOMPARE(a.text("cmdMediaSection"), QStringLiteral("Business - 2"));
    QCOMPARE(a.control<DatePicker>("DPKeyInDate")->date(), QDate(2024, 3, 1));
    QCOMPARE(a.control<DatePicker>("DPMediaDate")->date(), QDate(2024, 2, 28));
    QCOMPARE(a.text("txtMediaPage"), QStringLiteral("A1"));
    QCOMPARE(a.text("txtMediaColumn"), QStringLiteral("3"));
    QCOMPARE(a.text("TxtSize"), QStringLiteral("120"));
    QCOMPARE(a.text("TxtTitle"), QStringLiteral("Bank rates rise"));
    QCOMPARE(a.text("TxtSummary"), QStringLiteral("Rates up"));
    QCOMPARE(a.text("TxtComment"), QStringLiteral("Seen"));
    // The doubled quote from the seeded SQL shows as a single one.
    QCOMPARE(a.text("txtQuotes"), QStringLiteral("He said 'yes'"));
    QVERIFY(a.control<QRadioButton>("OptReady")->isChecked());
    QCOMPARE(a.control<DataGrid>("DGClient")->rowCount(), 2);
    QCOMPARE(captions(a.control<DataGrid>("DGClient")),
             (QStringList{"ID", "Company Name", "File Under", "Red Flag", "HotTopic"}));
    QCOMPARE(captions(a.control<DataGrid>("DGJour")),
             (QStringList{"ID", "Journalis Name", "Journalist Code"}));
    QCOMPARE(a.control<DataGrid>("DGJour")->cell(0, 1), QVariant("Budi"));
    QCOMPARE(a.control<DataGrid>("DGPerMen")->cell(0, 1), QVariant("D'Arcy"));
    QCOMPARE(a.control<DataGrid>("DGClientMen")->cell(0, 1), QVariant("Delmara"));
    QCOMPARE(a.control<DataGrid>("DGBrandMen")->cell(0, 1), QVariant("Alpha Card"));
    QCOMPARE(a.control<QTabWidget>("SSTArticle")->currentIndex(), 0);
    QCOMPARE(a.enabledPositions(), (QList<int>{2, 3, 5}));
    QCOMPARE(article->articleKey(), std::optional<qint32>(10));
    // The search stays open with its result.
    QCOMPARE(f.frame->windows().find(FrmTblArticles::WindowName), f.window);
    QCOMPARE(f.grid()->rowCount(), 6);

    // Edit works on the opened article.
    QVERIFY(a.press(ToolRole::Edit));
    a.type("TxtTitle", "Bank rates rise again");
    QVERIFY(a.press(ToolRole::Save));
    QCOMPARE(f.database.query("SELECT TITLE FROM ART WHERE ID_ART=10").text(0, 0),
             QStringLiteral("Bank rates rise again"));
}

void TestSearch::openSecondArticleAndWhileAdding() {
    SearchFixture f;
    f.search();
    f.open("ABC0324-0001");
    FrmTSArticle* article = f.articleWindow();
    WindowDriver a(article);
    a.control<QTabWidget>("SSTArticle")->setCurrentIndex(3);

    // A second article replaces the first one's fields and lists.
    f.open("ABC0324-0002");
    // The second opening reuses the same article window, replaces its fields and lists, and resets
    // the tab to the first page.
    QCOMPARE(f.articleWindow(), article);
    QCOMPARE(a.text("TxtTitle"), QStringLiteral("bank merger talks"));
    QCOMPARE(a.text("cmdIssue"), QStringLiteral("Loans - 1"));
    QCOMPARE(a.text("cmdMediaSection"), QString()); // no section stored
    QVERIFY(a.control<QRadioButton>("OptPublish")->isChecked());
    QCOMPARE(a.control<DataGrid>("DGJour")->rowCount(), 1);
    QCOMPARE(a.control<DataGrid>("DGJour")->cell(0, 1), QVariant("Ani"));
    QCOMPARE(a.control<DataGrid>("DGClient")->rowCount(), 1);
    QCOMPARE(a.control<DataGrid>("DGPerMen")->rowCount(), 0);
    QCOMPARE(a.control<QTabWidget>("SSTArticle")->currentIndex(), 0);

    // An article being added is replaced without a question; its row stays.
    QVERIFY(a.press(ToolRole::Cancel));
    QVERIFY(a.press(ToolRole::Add));
    const int added = article->articleKey().value_or(0);
    f.open("DLM0324-0002");
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(a.text("TxtTitle"), QStringLiteral("O'Brien joins Delmara"));
    QCOMPARE(article->articleKey(), std::optional<qint32>(12));
    QCOMPARE(a.enabledPositions(), (QList<int>{2, 3, 5}));
    // Replacing the article being added leaves its ART row in the database.
    QCOMPARE(f.database.query("SELECT COUNT(*) FROM ART WHERE ID_ART=?", {added}).text(0, 0),
             QStringLiteral("1"));
    // A status other than 1 or 2 chooses neither option (the one shown before is no choice).
    f.open("ABC0424-0001");
    QVERIFY(!a.control<QRadioButton>("OptPublish")->isChecked());
    QVERIFY(!a.control<QRadioButton>("OptReady")->isChecked());
}

void TestSearch::openingFailsChangingNothing() {
    SearchFixture f;
    // No row yet: a double-click on the empty grid finds nothing to open, and no article window.
    QWidget* emptyGrid = f.grid()->viewport();
    const QPoint inside = emptyGrid->rect().center();
    QTest::mouseClick(emptyGrid, Qt::LeftButton, {}, inside);
    QTest::mouseDClick(emptyGrid, Qt::LeftButton, {}, inside);
    QCOMPARE(f.messages.texts(), QStringList{"There is no article in the list to open."});
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Stop);
    QVERIFY(!f.articleWindow());

    // An article deleted since the search.
    f.search();
    // Article 11 is deleted after the search, so its row is still in the grid when opened.
    f.db().execute({"DELETE FROM ART WHERE ID_ART=11", {}});
    f.messages.clear();
    f.open("ABC0324-0002");
    QCOMPARE(f.messages.texts(),
             QStringList{"The article was not found; it may have been deleted."});
    QVERIFY(!f.articleWindow());

    // A failure while reading a found article leaves the article being edited as it was, and
    // its Save goes to that article.
    f.open("ABC0324-0001");
    WindowDriver a(f.articleWindow());
    QVERIFY(a.press(ToolRole::Edit));
    a.type("TxtTitle", "Rates rise");
    // Renaming a column that reading an article needs makes the next opening fail partway. The
    // window must keep the edited title, its two client rows and article key 10.
    f.db().execute({"ALTER TABLE MENBRAND ALTER COLUMN QUOTED TO QUOTED_GONE", {}});
    f.messages.clear();
    f.open("DLM0324-0002");
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(a.text("TxtTitle"), QStringLiteral("Rates rise"));
    QCOMPARE(a.control<DataGrid>("DGClient")->rowCount(), 2);
    QCOMPARE(f.articleWindow()->articleKey(), std::optional<qint32>(10));
    // Save still writes to article 10, and article 12's title stays as seeded.
    QVERIFY(a.press(ToolRole::Save));
    QCOMPARE(f.database.query("SELECT ID_ART FROM ART WHERE TITLE='Rates rise'").text(0, 0),
             QStringLiteral("10"));
    QCOMPARE(f.database.query("SELECT TITLE FROM ART WHERE ID_ART=12").text(0, 0),
             QStringLiteral("O'Brien joins Delmara"));
}

void TestSearch::searchButtonOfTheArticleWindow() {
    SearchFixture f;
    f.search();
    auto* article = qobject_cast<FrmTSArticle*>(f.frame->openItemWindow("Articles"));
    QVERIFY(article);
    WindowDriver a(article);
    // Search shows the one open search window, with its result.
    QVERIFY(a.press(ToolRole::Search));
    QCOMPARE(f.frame->windows().find(FrmTblArticles::WindowName), f.window);
    QCOMPARE(f.grid()->rowCount(), 6);

    // Closed, it opens afresh from the article window, without a result.
    const QPointer<FrmTblArticles> closed = f.window;
    f.window->cmdClose_Click();
    // Lets the closed window finish closing, so the QPointer is null and the registry no longer
    // holds it.
    ArticleFixture::settle();
    QVERIFY(closed.isNull());
    QVERIFY(!f.frame->windows().find(FrmTblArticles::WindowName));
    QVERIFY(a.press(ToolRole::Search));
    auto* search = f.frame->windows().instance<FrmTblArticles>(FrmTblArticles::WindowName);
    QVERIFY(search);
    QCOMPARE(WindowDriver(search).control<DataGrid>("DGArticles")->rowCount(), 0);
    // The menu item then returns that same new, empty search window.
    QCOMPARE(f.frame->openItemWindow("search_art"), search);
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
