// The daily, monthly and clippings windows driven as a user does: their checks and messages,
// the progress bar, and the report runs (template, formula values, title) of every option,
// recorded together with the work-table lines they see.
#include "reports/frmArticleClippings.h"
#include "reports/frmDailyReport.h"
#include "reports/frmMontlyReport.h"
#include "tests/reports/ReportData.h"
#include "tests/support/WindowDriver.h"

#include "app/Menu.h"
#include "db/DbError.h"
#include "db/Ending.h"
#include "db/WorkerConnection.h"
#include "platform/DatePicker.h"
#include "platform/ReportPreview.h"
#include "platform/TextBoxes.h"
#include "platform/WindowRegistry.h"
#include "tests/support/FrameDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>

namespace {

// The day the fixtures' fillIn and most daily and clippings tests type into dtDaily;
// dateFormula(Day) gives the vDate formula the daily templates are expected to get.
const QDate Day(2004, 9, 9);

// What a report run was asked to show, and what it saw.
struct RecordedRun {
    // The ReportRun the window handed to its runner: template file, formulas, title, period and
    // the lines of its work tables, as buildReadsOneSnapshot reads them.
    ReportRun run;
    QList<int> lines; // the article keys of the work table, read during the run
    // These three are taken when the runner is called, so they show the window during the run;
    // dailyRunsInsideTheBuild expects false, true and 50.
    bool viewEnabled = true;
    bool barShown = false;
    int barValue = 0;
    // Whether the window showed the report once all its runs were laid out.
    bool shown = false;
};

// A report window whose build runs the test's hooks on the build's connection, in the build's
// transaction, before and after the window's own reading; its worker takes the test's work too,
// and its own connection is the test's to look at.
template <class Window> struct Hooked : Window {
    using Window::Window;

    // Empty hooks are skipped. reader() copies both when it is called, so a hook set or cleared
    // later reaches only readers made after that.
    std::function<void(Db&)> beforeRead;
    std::function<void(Db&)> afterRead;
    // These expose the window's protected m_builds and m_db, so Window must have both members.
    WorkerConnection& worker() { return this->m_builds; }
    Db& connection() { return this->m_db; }

protected:
    // Wraps the window's own reader: before hook, the window's read, after hook, and the window's
    // lines returned unchanged. Window::reader() is called qualified so that it reaches the base
    // and not this override again.
    ReportWindow::BuildReader reader() override {
        return [read = Window::reader(), before = beforeRead, after = afterRead](Db& db) {
            if (before)
                before(db);
            BuiltLines lines = read(db);
            if (after)
                after(db);
            return lines;
        };
    }
};

// The user with an eye on the window's progress box: once it shows the step named, acts on it
// (clicks its Cancel, closes the window), once.
class BoxWatch {
public:
    // A 0 ms timer runs look() on every pass of the event loop, so the watch sees the box only
    // while the GUI thread's events are processed.
    BoxWatch(QWidget* window, const QString& step, std::function<void()> act)
        : m_window(window)
        , m_step(step)
        , m_act(std::move(act)) {
        m_look.callOnTimeout([this] { look(); });
        m_look.start(0);
    }

    bool shown() const { return m_shown; }
    bool acted() const { return m_acted; }

private:
    // m_shown is set for any visible box, whatever its step. The act runs once, and only for a box
    // whose label is exactly m_step. m_acting is set before m_act() so that a look() reached from
    // events processed inside the act does not act again. m_acted is set only after the act
    // returns, so the build thread waiting in readAfter goes on only once the act is done.
    void look() {
        auto* box = m_window ? m_window->findChild<QProgressDialog*>() : nullptr;
        if (!box || !box->isVisible() || m_acting)
            return;
        m_shown = true;
        if (m_acted || box->labelText() != m_step)
            return;
        m_acting = true;
        m_act();
        m_acted = true;
    }

    // A QPointer, so a window closed and deleted by the act leaves it null and look() does
    // nothing.
    QPointer<QWidget> m_window;
    QString m_step;
    std::function<void()> m_act;
    QTimer m_look;
    // Touched only on the GUI thread, unlike the two atomics below.
    bool m_acting = false;
    // Read by the build's thread as well.
    std::atomic_bool m_shown = false;
    std::atomic_bool m_acted = false;
};

// These must match the box's label text exactly. readAfter treats only ReadingStep as the step
// during which the user acts.
const QString ReadingStep = QStringLiteral("Reading the report's data");
const QString WritingStep = QStringLiteral("Writing the report's lines");
const QString LayoutStep = QStringLiteral("Laying out the first page");

// A report window in a frame area of its own, its runs recorded instead of previewed.
template <class Window> struct WindowFixture : ReportWorld {
    // area is declared before windows, which is built on &area. So the registry is built after the
    // area and destroyed before it.
    QMdiArea area;
    WindowRegistry windows{&area};
    // Set in the constructor by a static_cast. The cast holds because the factory passed to
    // windows.show builds a Hooked<Window>.
    Hooked<Window>* window = nullptr;
    WindowDriver driver;
    // One entry per runner call, in order: one for a daily or clippings View, two for a monthly
    // one.
    QList<RecordedRun> runs;
    // Every value the progress bar takes. view() clears it, so it holds only the last View's
    // values: 25, 50, 100 for a full build, or 25 and 0 when no article is found.
    QList<int> barValues;
    // Makes the next run fail as a broken template would.
    bool failRuns = false;

    // workTable is the table the recording runner reads article keys from: TMP_DAILY, TMP_MONTLY
    // or TMP_CLIPPING.
    explicit WindowFixture(const QString& workTable) {
        window = static_cast<Hooked<Window>*>(
            windows.show(windowName(), [this] { return new Hooked<Window>(windows); }));
        driver.setWindow(window);
        QObject::connect(window->progressBar(), &QProgressBar::valueChanged,
                         [this](int value) { barValues << value; });
        // Replaces previewing. Each call records the run and returns a function that marks the run
        // shown, for the window to call once all runs are laid out.
        window->setReportRunner([this, workTable](Db& db, const ReportRun& run) {
            // The throw comes before anything is recorded, so a failing run leaves runs empty.
            if (failRuns)
                throw DbError("Report template rDaily.rpt: line 3: query lines failed");
            // The button and bar state at the moment of the run, inside the build.
            RecordedRun recorded{run,
                                 {},
                                 button("cmdView")->isEnabled(),
                                 !window->progressBar()->isHidden(),
                                 window->progressBar()->value()};
            // Queried on the run's connection, so it sees the lines the build has written but not
            // committed.
            const Rows rows = db.query("SELECT ID_ART FROM " + workTable + " ORDER BY ID_ART");
            for (int row = 0; row < rows.size(); ++row)
                recorded.lines << rows.value(row, 0).toInt();
            runs << recorded;
            // The index is captured rather than a reference into runs, because the second monthly
            // run is appended after the first and could move the list's elements.
            return [this, run = runs.size() - 1] { runs[run].shown = true; };
        });
    }

    // The class name from Qt's meta-object, e.g. frmDailyReport. closeWhile looks it up to see
    // that the window is gone.
    static QString windowName() { return Window::staticMetaObject.className(); }
    QToolButton* button(const QString& name) { return driver.control<QToolButton>(name); }
    // Sets the option directly, without a click. buildReadsOneSnapshot clicks through the driver
    // instead.
    void check(const QString& option) { driver.control<QRadioButton>(option)->setChecked(true); }
    void setDay(const QDate& day) { driver.typeDate("dtDaily", day); }

    // barValues is cleared first so that it holds only this View's values.
    void view() {
        barValues.clear();
        button("cmdView")->click();
    }

    // However View ended, the window is back at rest.
    void expectRest() {
        QVERIFY(button("cmdView")->isEnabled());
        QVERIFY(window->progressBar()->isHidden());
    }

    // The runs lay the report out and show it in previews, as in the program.
    void showPreviews() { window->setReportRunner(previewRunner(windows, window)); }
    bool previewShown(const QString& title) const {
        return windows.find(ReportPreview::windowName(title));
    }

    // The build reads once the user has acted on its progress box, when the user acts as it
    // reads; else once the box shows, so that it shows for the steps after the reading.
    void readAfter(const BoxWatch& user, const QString& step) {
        // onRead is fixed when the hook is made. Example: for LayoutStep the read waits only until
        // the box shows, then goes on, so the build reaches the layout step where the watch acts.
        // For ReadingStep it waits until the watch has acted. The hook holds user by reference, so
        // the BoxWatch must outlive the build, as each test's local watch declared before view()
        // does.
        window->beforeRead = [&user, onRead = step == ReadingStep](Db&) {
            while (!(onRead ? user.acted() : user.shown())) {
                // Called on every 5 ms turn of the wait on the build's thread, so the stop the
                // user's action asks for is checked while the read waits.
                Ending::checkpoint();
                QThread::msleep(5);
            }
        };
    }
};

// PreviewTitle is the title whose preview the cancel and close tests look for. Each fixture's
// fillIn enters just enough for a View to build.
struct DailyFixture : WindowFixture<frmDailyReport> {
    static inline const QString PreviewTitle = QStringLiteral("Daily Report");
    DailyFixture()
        : WindowFixture("TMP_DAILY") {}
    void fillIn() {
        driver.choose("cbComp", "Acme - 1");
        setDay(Day);
    }
};
struct MonthlyFixture : WindowFixture<frmMontlyReport> {
    static inline const QString PreviewTitle = QStringLiteral("Monthly Report");
    MonthlyFixture()
        : WindowFixture("TMP_MONTLY") {}
    void fillIn() {
        driver.choose("cbComp", "Acme - 1");
        driver.choose("cmbMonth", "September");
        driver.type("txtYear", "2004");
    }
};
struct ClippingsFixture : WindowFixture<frmArticleClippings> {
    static inline const QString PreviewTitle = QStringLiteral("Article Clippings");
    ClippingsFixture()
        : WindowFixture("TMP_CLIPPING") {}
    void fillIn() {
        driver.choose("cbComp", "Acme - 1");
        setDay(Day);
    }
};

// Uses the system locale's full month name. In an English locale, Day gives vDate='09 September
// 2004'.
QString dateFormula(const QDate& day) {
    return "vDate='" + QLocale::system().toString(day, "dd MMMM yyyy") + "'";
}

// Keeps the formulas' order, so the comparisons below are order-sensitive.
QStringList formulaTexts(const ReportRun& run) {
    QStringList texts;
    for (const Formula& formula : run.formulas)
        texts << formula.text();
    return texts;
}

} // namespace

// The recording fixtures check what each View asked to show. The cancel and close tests switch to
// real previews and drive the progress box with BoxWatch.
class TestReportWindows : public QObject {
    Q_OBJECT
private slots:
    void windowsOpenReady();
    void menuOpensTheReportWindows();

    void dailyNeedsACompany();
    void dailyWithoutArticles();
    void dailyTemplates_data();
    void dailyTemplates();
    void dailyRunsInsideTheBuild();
    void qeltShowsTheDailySelection();
    void hotTopicIsTheLowestKey();
    void buildStoppedAtAnArticleWithoutMedia_data();
    void buildStoppedAtAnArticleWithoutMedia();
    void firstArticleWithoutMedia();
    void failedRunEndsView();
    void typedCompanyThatIsNoEntry_data();
    void typedCompanyThatIsNoEntry();

    void monthlyChecks_data();
    void monthlyChecks();
    void monthlyRunsBothTemplates();
    void monthlyWithoutArticles();
    void monthlyBuildStoppedAtAMissingBrand();
    void monthChoiceMovesToTheYear();

    void clippingsNeedACompany();
    void clippingTemplates_data();
    void clippingTemplates();
    void clippingsWithoutArticles();

    void cancelUntilTheReportShows_data();
    void cancelUntilTheReportShows();
    void closeDuringTheBuild_data();
    void closeDuringTheBuild();
    void viewLeavesTheWorkerItsNextWork();
    void buildReadsOneSnapshot();
    void monthlySummaryNamesComeWithTheLines();
};

// Window titles are compared as the windows set them, spelling included. Company entries read
// "name - key", and no company is chosen at first.
void TestReportWindows::windowsOpenReady() {
    DailyFixture daily;
    QCOMPARE(daily.window->windowTitle(), QStringLiteral("Daily Report."));
    QCOMPARE(daily.driver.entries("cbComp"),
             (QStringList{"Acme - 1", "Rival Corp - 2", WideText + " - 4"}));
    QCOMPARE(daily.driver.text("cbComp"), QString());
    QCOMPARE(daily.driver.control<DatePicker>("dtDaily")->date(), QDate::currentDate());
    QVERIFY(daily.driver.control<QRadioButton>("rbuttonDefault")->isChecked());
    QCOMPARE(daily.button("cmdView")->toolTip(), QStringLiteral("View"));
    QCOMPARE(daily.button("cmdUpload")->toolTip(), QStringLiteral("Upload"));
    QVERIFY(daily.window->progressBar()->isHidden());

    MonthlyFixture monthly;
    QCOMPARE(monthly.window->windowTitle(), QStringLiteral("Montly Report"));
    QCOMPARE(monthly.driver.entries("cmbMonth"),
             (QStringList{"January", "Febuary", "March", "April", "May", "June", "July", "August",
                          "September", "October", "November", "December"}));
    QCOMPARE(monthly.driver.text("cmbMonth"), QString());
    QCOMPARE(monthly.driver.text("txtYear"), QString());
    // The year box takes at most five characters.
    QCOMPARE(typingLimit(monthly.driver.control<QLineEdit>("txtYear")), 5);

    ClippingsFixture clippings;
    QCOMPARE(clippings.window->windowTitle(), QStringLiteral("Article Clippings."));
    QVERIFY(clippings.driver.control<QRadioButton>("rbuttonTemplate1")->isChecked());
    QCOMPARE(clippings.driver.control<QRadioButton>("rbuttonTemplate3")->text(),
             QStringLiteral("Template 1"));
    QCOMPARE(clippings.driver.control<DatePicker>("dtDaily")->date(), QDate::currentDate());
    QVERIFY(daily.messages.boxes().isEmpty());
}

// Signs in as the administrator first. qobject_cast checks that each menu item opens a window of
// its own class.
void TestReportWindows::menuOpensTheReportWindows() {
    ReportWorld world;
    const std::unique_ptr<Menu> frame = showActiveFrame();
    typeSignIn(*frame, TestDatabase::adminName(), TestDatabase::adminPassword());
    QVERIFY(qobject_cast<frmDailyReport*>(frame->openItemWindow("mnuDailyReport")));
    QVERIFY(qobject_cast<frmMontlyReport*>(frame->openItemWindow("mnuMontlyReport")));
    QVERIFY(qobject_cast<frmArticleClippings*>(frame->openItemWindow("mnuArticleClippings")));
}

// With no company chosen, View stops at the check. No run takes place and the bar is left at 0.
void TestReportWindows::dailyNeedsACompany() {
    DailyFixture f;
    f.view();
    QCOMPARE(f.messages.texts(), QStringList{"Company Name not None"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QCOMPARE(f.messages.last().icon, Messages::Icon::Information);
    QVERIFY(f.runs.isEmpty());
    QCOMPARE(f.window->progressBar()->value(), 0);
    f.expectRest();
}

void TestReportWindows::dailyWithoutArticles() {
    DailyFixture f;
    // Status "1" keeps an article out of the daily report, so the build finds none. The bar goes
    // to 25 and back to 0.
    addAssessedArticle(f.db, {.key = 1, .status = "1"});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.view();
    QCOMPARE(f.messages.texts(), QStringList{"No article yet"});
    QCOMPARE(f.messages.last().title, QStringLiteral("None Report"));
    QVERIFY(f.runs.isEmpty());
    QCOMPARE(f.barValues, (QList<int>{25, 0}));
    f.expectRest();
}

// Qelt runs the clippings template rClippings3 without formulas. Corvane without a hot article
// gets only the date formula.
void TestReportWindows::dailyTemplates_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("reportFile");
    QTest::addColumn<QStringList>("formulas");
    QTest::newRow("Default") << "rbuttonDefault"
                             << "\\rDaily.rpt" << QStringList{dateFormula(Day)};
    QTest::newRow("Qelt") << "rbuttonQelt"
                          << "\\rClippings3.rpt" << QStringList{};
    QTest::newRow("Corvane, no hot topic")
        << "rbuttonCorvane"
        << "\\rDailyCorvane.rpt" << QStringList{dateFormula(Day)};
}

void TestReportWindows::dailyTemplates() {
    QFETCH(QString, option);
    QFETCH(QString, reportFile);
    QFETCH(QStringList, formulas);
    DailyFixture f;
    addAssessedArticle(f.db, {.key = 3});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.check(option);
    f.view();
    QVERIFY2(f.messages.boxes().isEmpty(), qPrintable(f.messages.texts().join(" | ")));
    QCOMPARE(f.runs.size(), 1);
    QCOMPARE(f.runs[0].run.reportFile, reportFile);
    QCOMPARE(formulaTexts(f.runs[0].run), formulas);
    QCOMPARE(f.runs[0].run.title, QStringLiteral("Daily Report"));
    // 25, 50, 100 is a full build: reading, writing, then the run.
    QCOMPARE(f.barValues, (QList<int>{25, 50, 100}));
    f.expectRest();
}

// Two articles, so the run must see both keys in key order.
void TestReportWindows::dailyRunsInsideTheBuild() {
    DailyFixture f;
    addAssessedArticle(f.db, {.key = 3});
    addAssessedArticle(f.db, {.key = 4});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.view();
    QCOMPARE(f.runs.size(), 1);
    // The run sees the lines just built, while View holds the button and shows the bar.
    QCOMPARE(f.runs[0].lines, (QList<int>{3, 4}));
    QVERIFY(!f.runs[0].viewEnabled);
    QVERIFY(f.runs[0].barShown);
    QCOMPARE(f.runs[0].barValue, 50);
    // Nobody else, and no later transaction, sees them.
    QCOMPARE(f.database.count("TMP_DAILY"), 0);
}

void TestReportWindows::qeltShowsTheDailySelection() {
    DailyFixture f;
    // Only key 1 passes: key 2 has status "1", key 3 belongs to company 2, and key 4 was keyed in
    // the day after Day.
    addAssessedArticle(f.db, {.key = 1});
    addAssessedArticle(f.db, {.key = 2, .status = "1"});  // not in the daily report
    addAssessedArticle(f.db, {.key = 3}, {.company = 2}); // another company
    addAssessedArticle(f.db, {.key = 4, .keyInDate = "2004-09-10"});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.check("rbuttonQelt");
    // The clippings template reads TMP_CLIPPING: during the run it holds the daily selection.
    QList<int> clippings;
    // This runner replaces the recording one, so f.runs stays empty. The empty ReportShow marks
    // nothing shown.
    f.window->setReportRunner([&](Db& db, const ReportRun&) {
        const Rows rows = db.query("SELECT ID_ART FROM TMP_CLIPPING ORDER BY ID_ART");
        for (int row = 0; row < rows.size(); ++row)
            clippings << rows.value(row, 0).toInt();
        return ReportShow();
    });
    f.view();
    QCOMPARE(clippings, QList<int>{1});
}

void TestReportWindows::hotTopicIsTheLowestKey() {
    DailyFixture f;
    // Keys 7 and 5 are hot, and key 1 is hot but has status "1". The lowest key left is 5, so its
    // title is the hot topic.
    addAssessedArticle(f.db, {.key = 7, .title = "Second 'hot'"}, {.hotTopic = 1});
    addAssessedArticle(f.db, {.key = 5, .title = "First 'hot'"}, {.hotTopic = 1});
    addAssessedArticle(f.db, {.key = 2, .title = "Cold"});
    addAssessedArticle(f.db, {.key = 1, .status = "1", .title = "Draft"}, {.hotTopic = 1});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.check("rbuttonCorvane");
    f.view();
    QCOMPARE(f.runs.size(), 1);
    // The formula text embeds the title's quotes as they are, while the formula's value holds the
    // plain title.
    QCOMPARE(formulaTexts(f.runs[0].run),
             (QStringList{dateFormula(Day), "vHotTopic='First 'hot''"}));
    QCOMPARE(f.runs[0].run.formulas[1].value, QStringLiteral("First 'hot'"));
}

void TestReportWindows::buildStoppedAtAnArticleWithoutMedia_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("workTable");
    QTest::newRow("Default") << "rbuttonDefault"
                             << "TMP_DAILY";
    QTest::newRow("Qelt, as clippings") << "rbuttonQelt"
                                        << "TMP_CLIPPING";
}

// The report shows the articles before the one without media outlet, after the boxes that tell
// about it.
void TestReportWindows::buildStoppedAtAnArticleWithoutMedia() {
    QFETCH(QString, option);
    QFETCH(QString, workTable);
    DailyFixture f;
    addAssessedArticle(f.db, {.key = 1});
    // Media 0 stops the build at article 2, so only article 1 reaches the work table. Key 3, after
    // it, is not read in.
    addAssessedArticle(f.db, {.key = 2, .title = "Lost", .media = 0});
    addAssessedArticle(f.db, {.key = 3});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.check(option);
    QList<int> lines;
    f.window->setReportRunner([&](Db& db, const ReportRun&) {
        const Rows rows = db.query("SELECT ID_ART FROM " + workTable + " ORDER BY ID_ART");
        for (int row = 0; row < rows.size(); ++row)
            lines << rows.value(row, 0).toInt();
        return ReportShow();
    });
    f.view();
    // The stop shows two boxes, the second with empty text. The last one is titled Wrong.
    QCOMPARE(f.messages.texts(),
             (QStringList{"Media belum diisi untuk artikel nomor: 2 dengan judul: Lost", ""}));
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(lines, QList<int>{1});
    // Even a stopped build runs the report, so the bar still reaches 100.
    QCOMPARE(f.barValues, (QList<int>{25, 50, 100}));
    f.expectRest();
}

// Without an article before it, there is nothing to report.
void TestReportWindows::firstArticleWithoutMedia() {
    DailyFixture f;
    // The stop at key 1 leaves no line, so the "No article yet" box follows and nothing runs.
    addAssessedArticle(f.db, {.key = 1, .title = "Lost", .media = 0});
    addAssessedArticle(f.db, {.key = 2});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.view();
    QCOMPARE(f.messages.texts(),
             (QStringList{"Media belum diisi untuk artikel nomor: 1 dengan judul: Lost", "",
                          "No article yet"}));
    QVERIFY(f.runs.isEmpty());
    QCOMPARE(f.window->progressBar()->value(), 0);
    f.expectRest();
}

void TestReportWindows::failedRunEndsView() {
    DailyFixture f;
    addAssessedArticle(f.db, {.key = 1});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    // The runner throws, so View must report the template named in the error under Wrong and reset
    // the bar to 0.
    f.failRuns = true;
    f.view();
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("rDaily.rpt"));
    QCOMPARE(f.window->progressBar()->value(), 0);
    f.expectRest();
}

void TestReportWindows::typedCompanyThatIsNoEntry_data() {
    QTest::addColumn<bool>("clippings");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    // Each window gets two rows. "Acme Ltd" has no key, so an "Error List" box comes before the
    // not-in-list box. "Acme - 9" has the entry's form but a key not in the list, so only the
    // second box shows.
    for (const bool clippings : {false, true}) {
        const char* window = clippings ? "clippings" : "daily";
        QTest::addRow("%s, without key", window)
            << clippings << "Acme Ltd" << QStringList{"Error List", companyNotInList("Acme Ltd")};
        QTest::addRow("%s, a key not in the list", window)
            << clippings << "Acme - 9" << QStringList{companyNotInList("Acme - 9")};
    }
}

namespace {

// A company typed by keys that is no entry of the list: View says so and that the company must be
// chosen from the list, builds nothing, and leaves the focus in the list.
template <class Fixture>
void viewWithTypedCompany(const QString& typed, const QStringList& messages) {
    Fixture f;
    addAssessedArticle(f.db, {.key = 1});
    // Typed with keys through type(), not chosen with choose(), so the text matches no entry.
    f.driver.type("cbComp", typed);
    f.setDay(Day);
    f.view();
    QCOMPARE(f.messages.texts(), messages);
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QVERIFY(f.runs.isEmpty());
    QVERIFY(f.barValues.isEmpty());
    // The template keyword is needed because driver's type depends on Fixture.
    QCOMPARE(f.window->focusWidget(), f.driver.template control<QWidget>("cbComp"));
    f.expectRest();
}

} // namespace

void TestReportWindows::typedCompanyThatIsNoEntry() {
    QFETCH(bool, clippings);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    if (clippings)
        viewWithTypedCompany<ClippingsFixture>(typed, messages);
    else
        viewWithTypedCompany<DailyFixture>(typed, messages);
}

void TestReportWindows::monthlyChecks_data() {
    // addMonthlyCheckRows supplies the company, month, year, messages and title columns fetched
    // below.
    addMonthlyCheckRows();
}

void TestReportWindows::monthlyChecks() {
    QFETCH(QString, company);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QStringList, messages);
    QFETCH(QString, title);
    MonthlyFixture f;
    addAssessedArticle(f.db, {.key = 1, .mediaDate = QDate(2004, 5, 3)});
    f.driver.type("cbComp", company);
    f.driver.type("cmbMonth", month);
    f.driver.type("txtYear", year);
    f.view();
    QCOMPARE(f.messages.texts(), messages);
    QCOMPARE(f.messages.last().title, title);
    QVERIFY(f.runs.isEmpty());
    // Nothing was built.
    QVERIFY(f.barValues.isEmpty());
    f.expectRest();
}

void TestReportWindows::monthlyRunsBothTemplates() {
    MonthlyFixture f;
    // Article 1 is on 29 February 2004 with status "1", and article 2 is on 1 March. Only article
    // 1 is in February's report, so status "1" does not keep articles out of the monthly report.
    addAssessedArticle(f.db, {.key = 1, .mediaDate = QDate(2004, 2, 29), .status = "1"});
    addAssessedArticle(f.db, {.key = 2, .mediaDate = QDate(2004, 3, 1)});
    f.driver.choose("cbComp", "Acme - 1");
    f.driver.choose("cmbMonth", "Febuary");
    f.driver.type("txtYear", "2004");
    f.view();
    QVERIFY2(f.messages.boxes().isEmpty(), qPrintable(f.messages.texts().join(" | ")));
    QCOMPARE(f.runs.size(), 2);
    QCOMPARE(f.runs[0].run.reportFile, QStringLiteral("\\rMonthly.rpt"));
    QCOMPARE(f.runs[0].run.title, QStringLiteral("Monthly Report"));
    QCOMPARE(f.runs[1].run.reportFile, QStringLiteral("\\rMonthlySummary.rpt"));
    QCOMPARE(f.runs[1].run.title, QStringLiteral("Monthly Report Summary"));
    QVERIFY(f.runs[0].run.formulas.isEmpty());
    QVERIFY(f.runs[1].run.formulas.isEmpty());
    // Both headings name the month and year.
    const QString period = QLocale::system().toString(QDate(2004, 2, 1), "MMMM yyyy");
    QCOMPARE(f.runs[0].run.period, period);
    QCOMPARE(f.runs[1].run.period, period);
    QCOMPARE(f.runs[0].lines, QList<int>{1});
    QCOMPARE(f.barValues, (QList<int>{25, 50, 100}));
    f.expectRest();
}

void TestReportWindows::monthlyWithoutArticles() {
    MonthlyFixture f;
    // The only article is dated in March, so February is empty. Its box title, "Empty Report",
    // differs from the daily "None Report".
    addAssessedArticle(f.db, {.key = 1, .mediaDate = QDate(2004, 3, 1)});
    f.driver.choose("cbComp", "Acme - 1");
    f.driver.choose("cmbMonth", "Febuary");
    f.driver.type("txtYear", "2004");
    f.view();
    QCOMPARE(f.messages.texts(), QStringList{"No article yet"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Empty Report"));
    QVERIFY(f.runs.isEmpty());
    f.expectRest();
}

// Both templates show the lines built before the mention of a brand that does not exist.
void TestReportWindows::monthlyBuildStoppedAtAMissingBrand() {
    MonthlyFixture f;
    addAssessedArticle(f.db, {.key = 1, .mediaDate = QDate(2004, 9, 1)});
    addAssessedArticle(f.db, {.key = 2, .mediaDate = QDate(2004, 9, 2)}, {.focus = 2});
    // The build stops at article 2, so the first template's lines hold only article 1. The summary
    // template still runs.
    mentionBrand(f.db, 1, 2, 0);
    f.driver.choose("cbComp", "Acme - 1");
    f.driver.choose("cmbMonth", "September");
    f.driver.type("txtYear", "2004");
    f.view();
    QCOMPARE(f.messages.boxes().size(), 1);
    QCOMPARE(f.messages.last().title, QStringLiteral("Wrong"));
    QVERIFY(f.messages.last().text.contains("Article number 2 mentions the brand number 0"));
    QCOMPARE(f.runs.size(), 2);
    QCOMPARE(f.runs[0].lines, QList<int>{1});
    QCOMPARE(f.runs[1].run.reportFile, QStringLiteral("\\rMonthlySummary.rpt"));
    QCOMPARE(f.barValues, (QList<int>{25, 50, 100}));
    f.expectRest();
}

void TestReportWindows::monthChoiceMovesToTheYear() {
    MonthlyFixture f;
    // The area is shown and made active, so that the focus can move inside it at all.
    f.area.show();
    f.area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.area));
    f.driver.choose("cmbMonth", "May");
    QCOMPARE(QApplication::focusWidget(), f.driver.control<QWidget>("txtYear"));
}

void TestReportWindows::clippingsNeedACompany() {
    ClippingsFixture f;
    f.view();
    // The clippings text says "not empty" where the daily one says "not None".
    QCOMPARE(f.messages.texts(), QStringList{"Company Name not empty"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Information"));
    QVERIFY(f.runs.isEmpty());
    f.expectRest();
}

void TestReportWindows::clippingTemplates_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("reportFile");
    QTest::newRow("Default") << "rbuttonTemplate1"
                             << "\\rClippings.rpt";
    QTest::newRow("Template 2") << "rbuttonTemplate2"
                                << "\\rClippings2.rpt";
    // The option named rbuttonTemplate3 is labelled "Template 1" and runs rClippings3.
    QTest::newRow("Template 1") << "rbuttonTemplate3"
                                << "\\rClippings3.rpt";
}

void TestReportWindows::clippingTemplates() {
    QFETCH(QString, option);
    QFETCH(QString, reportFile);
    ClippingsFixture f;
    // An article with status "1" still appears in clippings, unlike in the daily report.
    addAssessedArticle(f.db, {.key = 1, .status = "1"});
    f.driver.choose("cbComp", "Acme - 1");
    f.setDay(Day);
    f.check(option);
    f.view();
    QCOMPARE(f.runs.size(), 1);
    QCOMPARE(f.runs[0].run.reportFile, reportFile);
    QCOMPARE(formulaTexts(f.runs[0].run),
             QStringList{"vdate='" + QLocale::system().toString(Day, QLocale::ShortFormat) + "'"});
    QCOMPARE(f.runs[0].run.title, QStringLiteral("Article Clippings"));
    QCOMPARE(f.runs[0].lines, QList<int>{1});
    QCOMPARE(f.barValues, (QList<int>{25, 50, 100}));
    f.expectRest();
}

void TestReportWindows::clippingsWithoutArticles() {
    ClippingsFixture f;
    // Rival Corp has no article, so the box follows the reading.
    f.driver.choose("cbComp", "Rival Corp - 2");
    f.setDay(Day);
    f.view();
    QCOMPARE(f.messages.texts(), QStringList{"No article yet"});
    QCOMPARE(f.messages.last().title, QStringLiteral("Empty Report"));
    f.expectRest();
}

void TestReportWindows::cancelUntilTheReportShows_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("while it reads") << ReadingStep;
    QTest::newRow("while it writes the lines") << WritingStep;
    QTest::newRow("while it lays the report out") << LayoutStep;
}

// One progress box shows from the reading until the report shows, and its Cancel stops the
// build at every step: no report shows, the lines written are rolled back, and the next View
// builds the report as if nothing had happened.
void TestReportWindows::cancelUntilTheReportShows() {
    QFETCH(QString, step);
    DailyFixture f;
    addAssessedArticle(f.db, {.key = 1});
    f.fillIn();
    f.showPreviews();
    // The act clicks the progress box's push button, its Cancel.
    BoxWatch user(f.window, step, [&] {
        auto* box = f.window->findChild<QProgressDialog*>();
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    // Set before view() so that the build's reader carries the wait.
    f.readAfter(user, step);
    f.view();
    QVERIFY(user.acted());
    QVERIFY(!f.previewShown(DailyFixture::PreviewTitle));
    QVERIFY(f.messages.boxes().isEmpty());
    // Checked on the window's own connection: the transaction is over and TMP_DAILY holds nothing,
    // so the written lines were rolled back.
    QVERIFY(!f.window->connection().inTransaction());
    QCOMPARE(f.window->connection().query("SELECT COUNT(*) FROM TMP_DAILY").value(0, 0).toInt(), 0);
    QCOMPARE(f.window->progressBar()->value(), 0);
    f.expectRest();

    // Cleared so that the second View's build reads at once.
    f.window->beforeRead = {};
    f.view();
    QVERIFY(f.previewShown(DailyFixture::PreviewTitle));
    QVERIFY(f.messages.boxes().isEmpty());
}

void TestReportWindows::closeDuringTheBuild_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("step");
    for (const char* window : {"daily", "monthly", "clippings"}) {
        QTest::addRow("%s, while it reads", window) << window << ReadingStep;
        QTest::addRow("%s, while it lays the report out", window) << window << LayoutStep;
    }
}

namespace {

// The user closes the window by its keys as the build shows the step: the build stops, no report
// shows, and the window closes once the build has stopped.
template <class Fixture> void closeWhile(const QString& step) {
    Fixture f;
    addAssessedArticle(f.db, {.key = 1});
    f.fillIn();
    f.showPreviews();
    // closeByKeys must return false while the build runs. The window closes only later, once the
    // build has stopped. A failing QVERIFY here returns from the lambda only.
    BoxWatch user(f.window, step, [&] { QVERIFY(!WindowDriver::closeByKeys(f.window)); });
    f.readAfter(user, step);
    f.view();
    QVERIFY(user.acted());
    // Runs the deletions posted with deleteLater now, so that the registry no longer finds the
    // closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.windows.find(Fixture::windowName()));
    QVERIFY(!f.previewShown(Fixture::PreviewTitle));
    QVERIFY(f.messages.boxes().isEmpty());
}

} // namespace

void TestReportWindows::closeDuringTheBuild() {
    QFETCH(QString, window);
    QFETCH(QString, step);
    if (window == QLatin1String("daily"))
        closeWhile<DailyFixture>(step);
    else if (window == QLatin1String("monthly"))
        closeWhile<MonthlyFixture>(step);
    else
        closeWhile<ClippingsFixture>(step);
}

// Work given to the window's worker while View builds is no part of the build: the end of View
// leaves it to run.
void TestReportWindows::viewLeavesTheWorkerItsNextWork() {
    DailyFixture f;
    addAssessedArticle(f.db, {.key = 1});
    f.fillIn();
    // Set on the build's thread by afterRead and read after view() returns.
    std::shared_ptr<WorkerConnection::Job> next;
    // Atomic because the worker's job reads it on another thread.
    std::atomic_bool viewEnded = false;
    // The job started here waits until viewEnded, which is set only after view() returns. So View
    // must end without waiting for this job.
    f.window->afterRead = [&](Db&) {
        next = f.window->worker().start([&](Db& db) {
            while (!viewEnded) {
                Ending::checkpoint();
                QThread::msleep(5);
            }
            db.query("SELECT COUNT(*) FROM COM");
        });
    };
    f.view();
    viewEnded = true;
    QCOMPARE(f.runs.size(), 1);
    QVERIFY(f.runs[0].shown);
    QVERIFY(next);
    // The job ends after viewEnded is set. rethrow() shows that its query raised nothing.
    QTRY_VERIFY(next->isDone());
    QVERIFY_THROWS_NO_EXCEPTION(next->rethrow());
}

// Another desk saves while the build reads: the report shows the articles as they were when the
// build began, every value of them, the hot topic's title too.
void TestReportWindows::buildReadsOneSnapshot() {
    DailyFixture f;
    addAssessedArticle(f.db, {.key = 1, .title = "Before"}, {.hotTopic = 1});
    f.fillIn();
    // Clicked so that the Corvane template runs and a hot topic formula is made.
    f.driver.click("rbuttonCorvane");
    // The build's transaction has begun; its reading has not.
    f.window->beforeRead = [](Db& db) {
        // Opened and committed before the build reads: a new title, a person mention and a second
        // article.
        Db otherDesk;
        db.sameDatabase()(otherDesk);
        Transaction transaction(otherDesk);
        otherDesk.execute({"UPDATE ART SET TITLE = 'After' WHERE ID_ART = 1", {}});
        mentionPerson(otherDesk, 1, 1, 1);
        addAssessedArticle(otherDesk, {.key = 2, .title = "After"});
        transaction.commit();
    };
    f.view();
    QCOMPARE(f.runs.size(), 1);
    QCOMPARE(f.runs[0].lines, QList<int>{1});
    const Rows lines = f.runs[0].run.lines.value("TMP_DAILY");
    QCOMPARE(lines.size(), 1);
    // The headline ends in "\r" as the build writes it. PERMENS stays "None" because the mention
    // came after the snapshot.
    QCOMPARE(lines.text(0, "HEADLINE"), QStringLiteral("Before\r"));
    QCOMPARE(lines.text(0, "PERMENS"), QStringLiteral("None"));
    QCOMPARE(formulaTexts(f.runs[0].run), (QStringList{dateFormula(Day), "vHotTopic='Before'"}));
}

// The summary counts under the tones and originations there were as the build read the month,
// not under those another desk added while the lines were being written.
void TestReportWindows::monthlySummaryNamesComeWithTheLines() {
    MonthlyFixture f;
    addAssessedArticle(f.db, {.key = 1});
    f.fillIn();
    // The tone and origination are added from another connection after the build has read the
    // month, while the lines are still to be written.
    f.window->afterRead = [](Db& db) {
        Db otherDesk;
        db.sameDatabase()(otherDesk);
        otherDesk.execute({"INSERT INTO TONE(ID_TONE,DESCRIP) VALUES(3,'Neutral')", {}});
        otherDesk.execute(
            {"INSERT INTO ORI(ID_ORIGINATION,ID_COM,DESCRIP) VALUES(3,1,'Rumour')", {}});
    };
    f.view();
    QCOMPARE(f.runs.size(), 2);
    // The summary lines are those of the second run, the summary template.
    const Rows summary = f.runs[1].run.lines.value("TMP_MONSUM");
    QStringList names;
    for (int row = 0; row < summary.size(); ++row)
        names << summary.text(row, "SUMNAME");
    QCOMPARE(names,
             (QStringList{"Product launch", "Positive", "Negative", "Press release", "Interview"}));
}

QTEST_MAIN(TestReportWindows)
#include "tst_report_windows.moc"
