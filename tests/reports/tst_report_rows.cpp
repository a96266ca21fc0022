// The lines the daily, monthly and clippings builds write into their work tables.
#include "reports/ReportRows.h"
#include "reports/ReportSource.h"
#include "tests/reports/ReportData.h"

#include <QLocale>
#include <QTest>

namespace {

const QDate Day(2004, 9, 9);

struct World : ReportWorld {
    // Each helper hands buildAndRead a lambda that runs one build for the given company and day,
    // the work table that build fills, and the columns to sort its lines by. The defaults are
    // company 1 and Day.
    Rows daily(qint32 company = 1, const QDate& day = Day) {
        return buildAndRead(
            db, [&] { buildDailyRows(db, company, day); }, "TMP_DAILY", "ID_ART, REGNO");
    }
    // The clippings build shares the daily build's arguments and sort order. It is kept apart
    // because it selects other statuses and writes other columns, as clippingLine and
    // clippingSelection show.
    Rows clippings(qint32 company = 1, const QDate& day = Day) {
        return buildAndRead(
            db, [&] { buildClippingRows(db, company, day); }, "TMP_CLIPPING", "ID_ART, REGNO");
    }
    // Monthly lines are sorted by article and then by the FOCUS text. An article with two
    // assessments therefore lists the assessment whose focus name sorts first, whatever order the
    // assessments were added in.
    Rows monthly(int year = 2004, int month = 9, qint32 company = 1) {
        return buildAndRead(
            db, [&] { buildMonthlyRows(db, company, year, month); }, "TMP_MONTLY", "ID_ART, FOCUS");
    }
    // Runs the same monthly build as monthly() but reads TMP_MONSUM, which buildMonthlyRows fills
    // as well. SUMNAME is sorted descending within each FOCUS_ND_SORT, so in summaryWorkedExample
    // "Positive" comes before "Negative" under the Tone heading.
    Rows summary(int year = 2004, int month = 9, qint32 company = 1) {
        return buildAndRead(
            db, [&] { buildMonthlyRows(db, company, year, month); }, "TMP_MONSUM",
            "FOCUS_ND_SORT, SUMNAME DESC");
    }
};

// Reads ID_ART as an int for each line in the order the rows came back. Comparing the result
// checks both which articles were written and how often, and their order.
QList<int> keysOf(const Rows& rows) {
    QList<int> keys;
    for (int row = 0; row < rows.size(); ++row)
        keys << rows.value(row, "ID_ART").toInt();
    return keys;
}

// Collects one column's text line by line, so a whole column can be compared in a single QCOMPARE.
QStringList columnOf(const Rows& rows, const QString& column) {
    QStringList texts;
    for (int row = 0; row < rows.size(); ++row)
        texts << rows.text(row, column);
    return texts;
}

// Monthly DATES are written in the system locale's short format, so the expected text is formed
// the same way rather than fixed. Daily and clipping DATES are compared as "yyyy-MM-dd" text
// instead.
QString shortDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace

class TestReportRows : public QObject {
    Q_OBJECT
private slots:
    void dailyWorkedExample();
    void dailyDefaults();
    void dailySelection_data();
    void dailySelection();
    void valuesComeFromTheReportedAssessment();
    void missingPersonsAndJournalistsAreSkipped();
    void emptyNamesAreTold();
    void articleWithoutMediaStopsTheBuild_data();
    void articleWithoutMediaStopsTheBuild();

    void clippingLine();
    void clippingSelection_data();
    void clippingSelection();

    void monthlyLine();
    void monthlySelection_data();
    void monthlySelection();
    void brandsAndCompetitorsExpand();
    void missingMentionStopsTheBuild_data();
    void missingMentionStopsTheBuild();
    void summaryWorkedExample();
    void summaryOfTwoHeadings();
    void summaryCountsAreNotCut();
    void monthNames_data();
    void monthNames();

    void wideTextsAreWrittenWhole_data();
    void wideTextsAreWrittenWhole();
    void eachConnectionSeesItsOwnLines();
    void linesEndWithTheTransaction();
};

// A single fully set-up article is read back column by column. The column count is compared first,
// so an extra column written by the build fails the test as well.
void TestReportRows::dailyWorkedExample() {
    World w;
    addAssessedArticle(w.db,
                       {.key = 51, .title = "Acme's plant", .summary = "It's big", .page = "A4"},
                       {.focus = 1, .tone = 2, .regNo = "ACM09040007"});
    // The arguments are the mention's own key, the article and the person. Mention 1 names person
    // 2 (Bo Tan) and mention 2 names person 1 (Ann Lee), yet PERMENS lists Ann Lee first, so the
    // lines do not follow the mention keys.
    mentionPerson(w.db, 1, 51, 2);
    mentionPerson(w.db, 2, 51, 1);
    // Journalists are mentioned in the same reversed way, and JOURCODE still reads "AL, BT",
    // joined by a comma and a blank.
    mentionJournalist(w.db, 1, 51, 2);
    mentionJournalist(w.db, 2, 51, 1);
    // Key message 3 belongs to another company, as dailyDefaults relies on. Only the two lines for
    // messages 1 and 2 are therefore expected in KEYMESSAGE.
    attachKeyMessage(w.db, 1, 51, 51, 1);
    attachKeyMessage(w.db, 2, 51, 51, 3);
    attachKeyMessage(w.db, 3, 51, 51, 2);

    const Rows rows = w.daily();
    QCOMPARE(rows.size(), 1);
    const QList<QPair<QString, QString>> expected{
        {"ID_ART", "51"},
        {"MEDIA", "Daily Herald"},
        {"DATES", "2004-09-09"},
        {"COMPANY", "Acme"},
        {"TONES", "Negative"},
        {"COVERAGE", "National"},
        {"HEADLINE", "Acme's plant\r"},
        {"SUMMARY", "It's big\r"},
        {"FOCUS", "Product launch"},
        {"FOC_SORT", "2"},
        {"MEDIA_PAGE", "A4"},
        {"ISSUE", "Pricing"},
        {"PERMENS", "- Ann Lee, CEO, Acme\r- Bo Tan, Analyst, Acme\r"},
        {"JOURCODE", "AL, BT"},
        {"CIRCULATION", "120,000"},
        {"KEYMESSAGE", "- Good service (Positive)\r- Late delivery (Negative)\r"},
        {"REGNO", "ACM09040007"},
        {"MEDIA_FREQ", "Daily"},
        {"MEDIA_GENRE", "Business"}};
    // Compared as a count so that no column the build writes goes unchecked.
    QCOMPARE(rows.columnCount(), expected.size());
    for (const auto& [column, value] : expected)
        QCOMPARE(rows.text(0, column), value);
    // Complete data must not raise any message box.
    QVERIFY(w.messages.boxes().isEmpty());
}

void TestReportRows::dailyDefaults() {
    World w;
    // No persons, journalists or key messages; an issue that does not exist; only another
    // company's key message; an empty title and summary.
    addAssessedArticle(w.db, {.key = 1, .title = "", .summary = "", .issue = 77});
    addAssessedArticle(w.db, {.key = 2});
    attachKeyMessage(w.db, 1, 2, 2, 3);

    // Lines are sorted by ID_ART, so row 0 is the article with the unknown issue and the empty
    // texts, and row 1 is the default one.
    const Rows rows = w.daily();
    QCOMPARE(keysOf(rows), (QList<int>{1, 2}));
    for (int row = 0; row < 2; ++row) {
        // The daily build writes the bare word "None" when there is nothing to list. The monthly
        // build writes "- None" for persons instead (see missingPersonsAndJournalistsAreSkipped).
        QCOMPARE(rows.text(row, "PERMENS"), QStringLiteral("None"));
        QCOMPARE(rows.text(row, "JOURCODE"), QStringLiteral("None"));
        QCOMPARE(rows.text(row, "KEYMESSAGE"), QStringLiteral("None"));
    }
    QCOMPARE(rows.text(0, "ISSUE"), QStringLiteral("None"));
    // The daily build appends "\r" to the headline and summary even when they are empty, so an
    // empty title reads back as "\r" alone.
    QCOMPARE(rows.text(0, "HEADLINE"), QStringLiteral("\r"));
    QCOMPARE(rows.text(0, "SUMMARY"), QStringLiteral("\r"));
    // Article 2 keeps the default issue, which shows the "None" of row 0 comes from the unknown
    // issue 77.
    QCOMPARE(rows.text(1, "ISSUE"), QStringLiteral("Pricing"));
}

// Only status "2" counts in the daily report. The key-in date must equal the report day and the
// assessment must be for the report's company. The clippings build differs on status: it also
// takes "1".
void TestReportRows::dailySelection_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("keyInDate");
    QTest::addColumn<int>("company");
    QTest::addColumn<bool>("reported");
    QTest::newRow("published, that day, that company") << "2"
                                                       << "2004-09-09" << 1 << true;
    QTest::newRow("ready to edit") << "1"
                                   << "2004-09-09" << 1 << false;
    QTest::newRow("keyed in the day before") << "2"
                                             << "2004-09-08" << 1 << false;
    QTest::newRow("assessed for another company") << "2"
                                                  << "2004-09-09" << 2 << false;
}

void TestReportRows::dailySelection() {
    QFETCH(QString, status);
    QFETCH(QString, keyInDate);
    QFETCH(int, company);
    QFETCH(bool, reported);
    World w;
    // The media date plays no part in the daily report.
    addAssessedArticle(
        w.db, {.key = 5, .keyInDate = keyInDate, .mediaDate = QDate(2001, 1, 1), .status = status},
        {.company = company});
    // At most one line is expected because the article has a single assessment.
    QCOMPARE(w.daily().size(), reported ? 1 : 0);
}

// Each assessment of an article gives its own line, and its focus, tone and origination are looked
// up from that assessment. Ids with no lookup row still give a line, with empty names.
void TestReportRows::valuesComeFromTheReportedAssessment() {
    World w;
    // Article 1 has two assessments for Acme; article 2's focus, tone and origination are gone.
    addAssessedArticle(w.db, {.key = 1},
                       {.key = 1, .focus = 1, .origination = 1, .tone = 1, .regNo = "R1"});
    addAssessment(w.db,
                  {.key = 2, .article = 1, .focus = 4, .origination = 2, .tone = 2, .regNo = "R2"});
    addAssessedArticle(w.db, {.key = 2},
                       {.key = 3, .focus = 99, .origination = 99, .tone = 99, .regNo = "R3"});

    const Rows daily = w.daily();
    // Article 1 appears twice, once per assessment. Its lines are sorted by REGNO, so R1 comes
    // before R2.
    QCOMPARE(keysOf(daily), (QList<int>{1, 1, 2}));
    // Article 2's focus 99 has no name, so its text is empty but the line stays.
    QCOMPARE(columnOf(daily, "FOCUS"), (QStringList{"Product launch", "Corporate", ""}));
    // FOC_SORT comes from the focus as well: "2" for Product launch, "1" for Corporate and empty
    // for the unknown focus 99.
    QCOMPARE(columnOf(daily, "FOC_SORT"), (QStringList{"2", "1", ""}));
    QCOMPARE(columnOf(daily, "TONES"), (QStringList{"Positive", "Negative", ""}));
    QCOMPARE(columnOf(daily, "REGNO"), (QStringList{"R1", "R2", "R3"}));

    const Rows clippings = w.clippings();
    QCOMPARE(columnOf(clippings, "ORIGINATION"), (QStringList{"Press release", "Interview", ""}));
    QCOMPARE(columnOf(clippings, "TONES"), (QStringList{"Positive", "Negative", ""}));

    const Rows monthly = w.monthly();
    // The monthly lines are sorted by ID_ART, FOCUS, so the Corporate line (origination 2) now
    // comes before the Product launch line. ID_ORIGINATION keeps the raw id 99 even though its
    // name is empty.
    QCOMPARE(columnOf(monthly, "ORIGINATION"), (QStringList{"Interview", "Press release", ""}));
    QCOMPARE(columnOf(monthly, "ID_ORIGINATION"), (QStringList{"2", "1", "99"}));
}

// Mentions of persons or journalists that do not exist are dropped from the lists. An article
// whose every mention is missing falls back to the same text as one with no mentions.
void TestReportRows::missingPersonsAndJournalistsAreSkipped() {
    World w;
    addAssessedArticle(w.db, {.key = 1});
    mentionPerson(w.db, 1, 1, 1);
    mentionPerson(w.db, 2, 1, 50); // no such person
    mentionPerson(w.db, 3, 1, 2);
    mentionJournalist(w.db, 1, 1, 1);
    mentionJournalist(w.db, 2, 1, 50);
    mentionJournalist(w.db, 3, 1, 2);
    addAssessedArticle(w.db, {.key = 2});
    mentionPerson(w.db, 4, 2, 60);
    mentionJournalist(w.db, 4, 2, 60);

    const Rows daily = w.daily();
    QCOMPARE(daily.text(0, "PERMENS"),
             QStringLiteral("- Ann Lee, CEO, Acme\r- Bo Tan, Analyst, Acme\r"));
    // Journalist 50 is skipped between the two real ones, leaving just their codes.
    QCOMPARE(daily.text(0, "JOURCODE"), QStringLiteral("AL, BT"));
    QCOMPARE(daily.text(1, "PERMENS"), QStringLiteral("None"));
    QCOMPARE(daily.text(1, "JOURCODE"), QStringLiteral("None"));

    const Rows monthly = w.monthly();
    QCOMPARE(monthly.text(0, "PERMENS"),
             QStringLiteral("- Ann Lee, CEO, Acme\r- Bo Tan, Analyst, Acme\r"));
    QCOMPARE(monthly.text(0, "JOURMEN"), QStringLiteral("AL, BT"));
    // In the monthly table the persons' fallback is "- None" while the journalists' is "None".
    QCOMPARE(monthly.text(1, "PERMENS"), QStringLiteral("- None"));
    QCOMPARE(monthly.text(1, "JOURMEN"), QStringLiteral("None"));
}

// An empty company name and an empty issue name are written as empty text, and the user is told
// about each.
void TestReportRows::emptyNamesAreTold() {
    World w;
    // Company 1 is the one reported, so every line carries its now empty name.
    w.db.execute({"UPDATE COM SET COM_NAME='' WHERE ID_COM=1", {}});
    // Issue 2 exists but has an empty name. That is unlike issue 77 in dailyDefaults, which does
    // not exist and is written as "None".
    w.db.execute({"INSERT INTO ISS(ID_ISSUE,ID_IND,ISSUE_NAME) VALUES(2,1,'')", {}});
    addAssessedArticle(w.db, {.key = 1, .issue = 2});
    addAssessedArticle(w.db, {.key = 2, .issue = 2});

    const Rows rows = w.daily();
    QCOMPARE(rows.size(), 2);
    // The issue is written as empty text, not "None".
    QCOMPARE(rows.text(0, "ISSUE"), QString());
    // The company is told once, each empty issue name once per line.
    QCOMPARE(w.messages.texts(),
             (QStringList{"v_Company kosong", "v_Issue kosong", "v_Issue kosong"}));
    for (const Messages::Box& box : w.messages.boxes()) {
        QCOMPARE(box.title, QStringLiteral("Information"));
        QCOMPARE(box.icon, Messages::Icon::Information);
    }
}

// keys is the order articles are added in, withoutMedia lists the articles given no outlet (media
// 0), lines lists the articles expected in TMP_DAILY, and told is the article named in the notice.
void TestReportRows::articleWithoutMediaStopsTheBuild_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("withoutMedia");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("told");
    // Articles 1, 2 and 3 are built in key order. Article 1 is written, article 2 has no outlet
    // and stops the build, and article 3 is never reached.
    QTest::newRow("the second of three")
        << QList<int>{1, 2, 3} << QList<int>{2} << QList<int>{1} << 2;
    // Keyed in in another order, the articles are still built in the order of their keys: the
    // first one without an outlet is the one told.
    QTest::newRow("keyed in in another order")
        << QList<int>{7, 3, 5} << QList<int>{7, 5} << QList<int>{3} << 5;
    // When the very first article lacks an outlet, nothing is written and build.lines is 0.
    QTest::newRow("the first") << QList<int>{1, 2} << QList<int>{1} << QList<int>{} << 1;
}

// The build stops at the first article without media outlet: the lines of the articles before
// it stay; the user is told which article, then the build's error box follows, empty.
void TestReportRows::articleWithoutMediaStopsTheBuild() {
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, withoutMedia);
    QFETCH(QList<int>, lines);
    QFETCH(int, told);
    World w;
    // Every article gets a distinct title so the notice's "Title %1" shows which article was
    // reported.
    for (int key : keys)
        addAssessedArticle(w.db, {.key = key,
                                  .title = QStringLiteral("Title %1").arg(key),
                                  .media = withoutMedia.contains(key) ? 0 : 1});

    // The work table is read inside the same open transaction as the build, because its lines do
    // not outlast the transaction (see linesEndWithTheTransaction).
    Transaction transaction(w.db);
    const DailyBuild build = buildDailyRows(w.db, 1, Day);
    QCOMPARE(build.lines, int(lines.size()));
    QCOMPARE(build.stoppedAt, std::optional<qint32>(told));
    QCOMPARE(keysOf(w.db.query("SELECT ID_ART FROM TMP_DAILY ORDER BY ID_ART")), lines);
    // Two boxes are expected: the notice naming the article and its title, then an error box with
    // empty text.
    QCOMPARE(w.messages.texts(),
             (QStringList{QStringLiteral("Media belum diisi untuk artikel nomor: %1 dengan "
                                         "judul: Title %1")
                              .arg(told),
                          QString()}));
    QCOMPARE(w.messages.boxes()[0].title, QStringLiteral("Information"));
    QCOMPARE(w.messages.boxes()[0].icon, Messages::Icon::Information);
    QCOMPARE(w.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(w.messages.last().icon, Messages::Icon::Stop);
}

// The clippings line keeps the headline and summary as given, with no "\r" ending. An unknown
// issue is written as empty text here, not "None".
void TestReportRows::clippingLine() {
    World w;
    addAssessedArticle(w.db,
                       {.key = 8,
                        .title = "Plant's",
                        .summary = "Sum'",
                        .issue = 77,
                        .quotes = "\"We grow\"",
                        .column = "4"},
                       {.origination = 2, .tone = 2, .regNo = "ACM09040002"});
    const Rows rows = w.clippings();
    QCOMPARE(rows.size(), 1);
    // The apostrophes and double quotes in the texts must come back unchanged, which checks that
    // the quoting in the inserts holds. MEDIA_PAGE "3" is the default page, since this article
    // sets none.
    const QList<QPair<QString, QString>> expected{{"ID_ART", "8"},
                                                  {"MEDIA", "Daily Herald"},
                                                  {"DATES", "2004-09-09"},
                                                  {"COMPANY", "Acme"},
                                                  {"TONES", "Negative"},
                                                  {"P_QUOTED", "\"We grow\""},
                                                  {"HEADLINE", "Plant's"},
                                                  {"SUMMARY", "Sum'"},
                                                  {"FOCUS", "Product launch"},
                                                  {"FOC_SORT", "2"},
                                                  {"MEDIA_PAGE", "3"},
                                                  {"ISSUE", ""},
                                                  {"MEDIA_COLUMN", "4"},
                                                  {"CIRCULATION", "120,000"},
                                                  {"REGNO", "ACM09040002"},
                                                  {"ORIGINATION", "Interview"}};
    QCOMPARE(rows.columnCount(), expected.size());
    for (const auto& [column, value] : expected)
        QCOMPARE(rows.text(0, column), value);
}

// Unlike the daily build, the clippings build takes status "1" (ready to edit) as well as "2". The
// key-in date and the company must still match.
void TestReportRows::clippingSelection_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("keyInDate");
    QTest::addColumn<int>("company");
    QTest::addColumn<bool>("reported");
    QTest::newRow("published") << "2"
                               << "2004-09-09" << 1 << true;
    QTest::newRow("ready to edit") << "1"
                                   << "2004-09-09" << 1 << true;
    QTest::newRow("keyed in the day after") << "1"
                                            << "2004-09-10" << 1 << false;
    QTest::newRow("assessed for another company") << "2"
                                                  << "2004-09-09" << 2 << false;
}

void TestReportRows::clippingSelection() {
    QFETCH(QString, status);
    QFETCH(QString, keyInDate);
    QFETCH(int, company);
    QFETCH(bool, reported);
    World w;
    addAssessedArticle(w.db, {.key = 5, .keyInDate = keyInDate, .status = status},
                       {.company = company});
    QCOMPARE(w.clippings().size(), reported ? 1 : 0);
}

// The monthly line dates the article by its media date in the locale's short format. PERMENS lists
// only the one mentioned person and JOURMEN only journalist 1's code.
void TestReportRows::monthlyLine() {
    World w;
    addAssessedArticle(w.db,
                       {.key = 4,
                        .mediaDate = QDate(2004, 9, 21),
                        .title = "Acme's year",
                        .summary = "Good 'year'",
                        .logo = "Yes",
                        .picture = "No"},
                       {.origination = 2, .tone = 2, .regNo = "ACM09040004", .redFlag = "Yes"});
    // Person 2 is Bo Tan and journalist 1 is AL, as the expected values below show.
    mentionPerson(w.db, 1, 4, 2);
    mentionJournalist(w.db, 1, 4, 1);
    const Rows rows = w.monthly();
    QCOMPARE(rows.size(), 1);
    const QList<QPair<QString, QString>> expected{{"ID_ART", "4"},
                                                  {"MEDIA", "Daily Herald"},
                                                  {"DATES", shortDate(QDate(2004, 9, 21))},
                                                  {"COMPANY", "Acme"},
                                                  {"TONES", "Negative"},
                                                  {"RED_FLAG", "Yes"},
                                                  {"HEADLINE", "Acme's year"},
                                                  {"SUMMARY", "Good 'year'"},
                                                  {"FOCUS", "Product launch"},
                                                  {"FOC_SORT", "2"},
                                                  {"CIRCULATION", "120,000"},
                                                  {"PERMENS", "- Bo Tan, Analyst, Acme\r"},
                                                  {"JOURMEN", "AL"},
                                                  {"REGNO", "ACM09040004"},
                                                  {"LOGO", "Yes"},
                                                  {"PICTURE", "No"},
                                                  {"ID_ORIGINATION", "2"},
                                                  {"ORIGINATION", "Interview"}};
    QCOMPARE(rows.columnCount(), expected.size());
    for (const auto& [column, value] : expected)
        QCOMPARE(rows.text(0, column), value);
}

// The monthly build selects by media date within the whole month, both ends included. It takes
// statuses "1" and "2", and the year must match as well as the month.
void TestReportRows::monthlySelection_data() {
    QTest::addColumn<QDate>("mediaDate");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("company");
    QTest::addColumn<bool>("reported");
    QTest::newRow("first day, published") << QDate(2004, 2, 1) << "2" << 1 << true;
    // The 29th is the last day of that February, so the inclusive upper bound is tested on a
    // leap-year month end.
    QTest::newRow("last day, ready to edit") << QDate(2004, 2, 29) << "1" << 1 << true;
    QTest::newRow("day before") << QDate(2004, 1, 31) << "2" << 1 << false;
    QTest::newRow("day after") << QDate(2004, 3, 1) << "2" << 1 << false;
    QTest::newRow("same month, other year") << QDate(2005, 2, 10) << "2" << 1 << false;
    QTest::newRow("another company") << QDate(2004, 2, 10) << "2" << 2 << false;
}

void TestReportRows::monthlySelection() {
    QFETCH(QDate, mediaDate);
    QFETCH(QString, status);
    QFETCH(int, company);
    QFETCH(bool, reported);
    World w;
    // The key-in date plays no part in the monthly report.
    addAssessedArticle(
        w.db, {.key = 9, .keyInDate = "2010-01-01", .mediaDate = mediaDate, .status = status},
        {.company = company});
    // The build runs for February, the month the data rows are about.
    QCOMPARE(w.monthly(2004, 2).size(), reported ? 1 : 0);
}

// Under the Brands and Competitor focuses, each mentioned brand or company gives a line of its
// own. FOCUS then gets " - " and the mentioned name appended, and FOC_SORT is chosen by the focus.
void TestReportRows::brandsAndCompetitorsExpand() {
    World w;
    const QDate date(2004, 9, 14);
    // Brands 1 and 2 are mentioned, giving one line per brand: "Brands - Acme Max" and "Brands -
    // Rival One".
    addAssessedArticle(w.db, {.key = 1, .mediaDate = date}, {.focus = 2}); // Brands
    mentionBrand(w.db, 1, 1, 1);
    mentionBrand(w.db, 2, 1, 2);
    addAssessedArticle(w.db, {.key = 2, .mediaDate = date}, {.focus = 2}); // Brands, none
    addAssessedArticle(w.db, {.key = 3, .mediaDate = date}, {.focus = 3}); // Competitor
    // Company 2 gives "Competitor - Rival Corp". Brand 2 on the same article adds a line carrying
    // both the company and the brand.
    mentionCompany(w.db, 1, 3, 2);
    mentionBrand(w.db, 3, 3, 2);
    addAssessedArticle(w.db, {.key = 4, .mediaDate = date}, {.focus = 3}); // Competitor, none
    addAssessedArticle(w.db, {.key = 5, .mediaDate = date}, {.focus = 1});
    mentionBrand(w.db, 4, 5, 1); // mentions count only under Brands and Competitor

    const Rows rows = w.monthly();
    // Articles 2 and 4 keep one plain line each because they have no mentions. Article 5 keeps one
    // line because its focus is neither Brands nor Competitor.
    QCOMPARE(keysOf(rows), (QList<int>{1, 1, 2, 3, 3, 4, 5}));
    QCOMPARE(
        columnOf(rows, "FOCUS"),
        (QStringList{"Brands - Acme Max", "Brands - Rival One", "Brands", "Competitor - Rival Corp",
                     "Competitor - Rival Corp - Rival One", "Competitor", "Product launch"}));
    const QString dated = shortDate(date);
    // Only the company-and-brand line has no date. Row 4 is that line, since "Competitor - Rival
    // Corp - Rival One" sorts after "Competitor - Rival Corp".
    QCOMPARE(columnOf(rows, "DATES"), (QStringList{dated, dated, dated, dated, "", dated, dated}));
    // The missing date is a SQL NULL, not an empty string.
    QVERIFY(rows.value(4, "DATES").isNull());
    // All Brands lines share sort "10" and all Competitor lines share "3", whether or not they
    // were expanded.
    QCOMPARE(columnOf(rows, "FOC_SORT"), (QStringList{"10", "10", "10", "3", "3", "3", "2"}));
}

// focus is article 6's focus, and companies and brands are the ids it mentions, in the order the
// mentions are added.
void TestReportRows::missingMentionStopsTheBuild_data() {
    QTest::addColumn<int>("focus");
    QTest::addColumn<QList<int>>("companies");
    QTest::addColumn<QList<int>>("brands");
    // The headings written for the article, after the line of the article before it.
    QTest::addColumn<QStringList>("headings");
    // A notice first (no icon, the program's title), when there is one; then the error box.
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("error");
    const QString gone = "Article number 6 mentions the %1 number %2, which does not exist. "
                         "Please fix the data.";
    // Brand 1 gives its line, then brand 0 stops the build with the error box alone.
    QTest::newRow("Brands, brand key 0")
        << 2 << QList<int>{} << QList<int>{1, 0} << QStringList{"Brands - Acme Max"} << QString()
        << gone.arg("brand").arg(0);
    // A company key of 0 first raises the notice, then the same error box as a company that is
    // gone.
    QTest::newRow("Competitor, company key 0")
        << 3 << QList<int>{2, 0} << QList<int>{} << QStringList{"Competitor - Rival Corp"}
        << "Company number do not exists for article number 6. Please fix the data."
        << gone.arg("company").arg(0);
    // The missing company 40 is the only mention, so no heading is written for article 6.
    QTest::newRow("Competitor, company gone")
        << 3 << QList<int>{40} << QList<int>{} << QStringList{} << QString()
        << gone.arg("company").arg(40);
    // The company line is written before brand 40 stops the build.
    QTest::newRow("Competitor, brand gone")
        << 3 << QList<int>{2} << QList<int>{40} << QStringList{"Competitor - Rival Corp"}
        << QString() << gone.arg("brand").arg(40);
}

// A mention of a brand or company that does not exist stops the build there: the lines written
// before it stay, the summary is not built, and the user is told.
void TestReportRows::missingMentionStopsTheBuild() {
    QFETCH(int, focus);
    QFETCH(QList<int>, companies);
    QFETCH(QList<int>, brands);
    QFETCH(QStringList, headings);
    QFETCH(QString, notice);
    QFETCH(QString, error);
    World w;
    addAssessedArticle(w.db, {.key = 1});
    addAssessedArticle(w.db, {.key = 6}, {.focus = focus});
    addAssessedArticle(w.db, {.key = 7});
    // Mention keys are shared across both loops, so company and brand mentions never reuse a key.
    int key = 0;
    for (int company : companies)
        mentionCompany(w.db, ++key, 6, company);
    for (int brand : brands)
        mentionBrand(w.db, ++key, 6, brand);

    Transaction transaction(w.db);
    // The count returned is article 1's line plus the headings written for article 6. Article 7 is
    // never reached. For "Competitor, brand gone" that is 1 + 1 = 2.
    QCOMPARE(buildMonthlyRows(w.db, 1, 2004, 9), 1 + int(headings.size()));
    const Rows rows = w.db.query("SELECT ID_ART, FOCUS FROM TMP_MONTLY ORDER BY ID_ART, FOCUS");
    // Article 1's line has the default focus, and it sorts first because its ID_ART is lowest.
    QCOMPARE(columnOf(rows, "FOCUS"), QStringList{"Product launch"} + headings);
    // A stopped build leaves TMP_MONSUM empty.
    QCOMPARE(w.db.query("SELECT COUNT(*) FROM TMP_MONSUM").value(0, 0).toInt(), 0);
    const QStringList boxes = notice.isEmpty() ? QStringList{error} : QStringList{notice, error};
    QCOMPARE(w.messages.texts(), boxes);
    if (!notice.isEmpty()) {
        QCOMPARE(w.messages.boxes()[0].icon, Messages::Icon::None);
        QCOMPARE(w.messages.boxes()[0].title, Messages::applicationTitle());
    }
    QCOMPARE(w.messages.last().title, QStringLiteral("Wrong"));
    QCOMPARE(w.messages.last().icon, Messages::Icon::Stop);
}

// The summary has, for each focus heading, a line for the heading with its article count. After
// that come a Tone line for every tone and an Origination line for every origination in the lookup
// tables.
void TestReportRows::summaryWorkedExample() {
    World w;
    // Removing origination 2 from ORI removes the Interview line, so four lines remain instead of
    // five.
    w.db.execute({"DELETE FROM ORI WHERE ID_ORIGINATION=2", {}});
    // The articles are added with keys 1, 3 and 2, each with its own media date. Tones 1, 2 and 1
    // give Positive 2 and Negative 1, and the default origination counts all 3.
    addAssessedArticle(w.db, {.key = 1, .mediaDate = QDate(2004, 9, 20)}, {.tone = 1});
    addAssessedArticle(w.db, {.key = 3, .mediaDate = QDate(2004, 9, 2)}, {.tone = 2});
    addAssessedArticle(w.db, {.key = 2, .mediaDate = QDate(2004, 9, 25)}, {.tone = 1});

    const Rows rows = w.summary();
    QCOMPARE(rows.size(), 4);
    const QList<QStringList> expected{{"1", "Product launch", "Product launch", "3"},
                                      {"2", "Tone", "Positive", "2"},
                                      {"2", "Tone", "Negative", "1"},
                                      {"3", "Origination", "Press release", "3"}};
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE((QStringList{rows.text(row, "FOCUS_ND_SORT"), rows.text(row, "FOCUS_ND"),
                              rows.text(row, "SUMNAME"), rows.text(row, "SUMNUM")}),
                 expected[row]);
        QCOMPARE(rows.text(row, "FOC_SORT"), QStringLiteral("2"));
        QCOMPARE(rows.text(row, "FOCUS"), QStringLiteral("Product launch"));
        QCOMPARE(rows.text(row, "COMPANY"), QStringLiteral("Acme"));
        // The media date of the article with the highest key.
        QCOMPARE(rows.text(row, "DATES"), shortDate(QDate(2004, 9, 2)));
    }
}

void TestReportRows::summaryOfTwoHeadings() {
    World w;
    // Article 1 has focus 4 (Corporate) and article 2 the default focus 1 (Product launch), and
    // their tones and originations differ. Each heading then shows one article under every count
    // that is not 0.
    addAssessedArticle(w.db, {.key = 1}, {.focus = 4, .origination = 2, .tone = 2});
    addAssessedArticle(w.db, {.key = 2}, {.focus = 1, .origination = 1, .tone = 1});

    const Rows rows = w.summary();
    // "Corporate" sorts before "Product launch": 1 to 3 and 4 to 6; every tone and origination
    // has its line, a count of 0 included.
    QStringList lines;
    // The five columns are joined into one text per line, so the whole summary is compared in a
    // single QCOMPARE.
    for (int row = 0; row < rows.size(); ++row)
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(rows.text(row, "FOCUS_ND_SORT"), rows.text(row, "FOCUS"),
                          rows.text(row, "FOCUS_ND"), rows.text(row, "SUMNAME"),
                          rows.text(row, "SUMNUM"));
    QCOMPARE(lines,
             (QStringList{"1 Corporate Corporate Corporate 1", "2 Corporate Tone Positive 0",
                          "2 Corporate Tone Negative 1", "3 Corporate Origination Press release 0",
                          "3 Corporate Origination Interview 1",
                          "4 Product launch Product launch Product launch 1",
                          "5 Product launch Tone Positive 1", "5 Product launch Tone Negative 0",
                          "6 Product launch Origination Press release 1",
                          "6 Product launch Origination Interview 0"}));
}

void TestReportRows::summaryCountsAreNotCut() {
    World w;
    // The lines are inserted and summarised inside one transaction because the work tables do not
    // keep lines past it.
    Transaction transaction(w.db);
    // 40,000 lines of one heading, more than a 16-bit count holds.
    w.db.execute({"INSERT INTO TMP_MONTLY(ID_ART,FOCUS,FOC_SORT,TONES,ORIGINATION) "
                  "SELECT FIRST 40000 1,'Big','1','Positive','Interview' "
                  "FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B",
                  {}});
    QCOMPARE(w.db.query("SELECT COUNT(*) FROM TMP_MONTLY").value(0, 0).toInt(), 40000);
    // The summary is built straight from the inserted lines. The date and company name are passed
    // as texts rather than looked up.
    buildMonthlySummary(w.db, 1, "9/9/04", "Acme");
    const Rows rows = w.db.query("SELECT FOCUS_ND, SUMNAME, SUMNUM FROM TMP_MONSUM "
                                 "ORDER BY FOCUS_ND_SORT, SUMNAME");
    // Sorted by FOCUS_ND_SORT and then SUMNAME ascending, the lines are: Big 40000, Negative 0,
    // Positive 40000, Interview 40000 and Press release 0.
    QCOMPARE(columnOf(rows, "SUMNUM"), (QStringList{"40000", "0", "40000", "40000", "0"}));
}

// Names are matched exactly as the build spells them. "Febuary" maps to "02", while "February", a
// lower-case name, a trailing blank or an empty name give an empty code.
void TestReportRows::monthNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("January") << "January"
                             << "01";
    QTest::newRow("Febuary") << "Febuary"
                             << "02";
    QTest::newRow("September") << "September"
                               << "09";
    QTest::newRow("December") << "December"
                              << "12";
    QTest::newRow("February spelt right") << "February"
                                          << "";
    QTest::newRow("lower case") << "march"
                                << "";
    QTest::newRow("blank after") << "May "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestReportRows::monthNames() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    // monthCode gives the two-digit code, or empty text for a name it does not know.
    QCOMPARE(monthCode(name), code);
    // monthNumber has a value exactly when monthCode gives a code.
    QCOMPARE(monthNumber(name).has_value(), !code.isEmpty());
    QCOMPARE(::monthNames().size(), 12);
}

void TestReportRows::wideTextsAreWrittenWhole_data() {
    // Each row names the work table to check.
    QTest::addColumn<QString>("table");
    // What ends the headline and the summary in that table.
    QTest::addColumn<QString>("ending");
    // Only the daily build ends the headline and summary with "\r".
    QTest::newRow("daily") << "TMP_DAILY"
                           << "\r";
    QTest::newRow("clippings") << "TMP_CLIPPING" << QString();
    QTest::newRow("monthly") << "TMP_MONTLY" << QString();
    QTest::newRow("monthly summary") << "TMP_MONSUM" << QString();
}

// Texts of several bytes per character, and of two UTF-16 units per character, reach the work
// tables whole, and so does every line after them.
void TestReportRows::wideTextsAreWrittenWhole() {
    QFETCH(QString, table);
    QFETCH(QString, ending);
    World w;
    QStringList titles;
    for (int key = 1; key <= 3; ++key) {
        // Each title is WideText with its key appended, so a text cut short or shifted onto the
        // wrong line would show.
        const QString title = WideText + QStringLiteral(" %1").arg(key);
        titles << title + ending;
        addAssessedArticle(w.db, {.key = key, .title = title, .summary = WideText}, {.company = 4});
    }
    Rows rows;
    if (table == QLatin1String("TMP_DAILY"))
        rows = w.daily(4);
    else if (table == QLatin1String("TMP_CLIPPING"))
        rows = w.clippings(4);
    else if (table == QLatin1String("TMP_MONTLY"))
        rows = w.monthly(2004, 9, 4);
    else
        rows = w.summary(2004, 9, 4);
    // At least three lines are expected. The summary writes heading, tone and origination lines
    // rather than one per article.
    QVERIFY(rows.size() >= 3);
    QCOMPARE(columnOf(rows, "COMPANY"), QStringList(rows.size(), WideText));
    // Summary lines carry no headline or summary, so for TMP_MONSUM only the company name is
    // checked.
    if (table == QLatin1String("TMP_MONSUM"))
        return;
    QCOMPARE(keysOf(rows), (QList<int>{1, 2, 3}));
    QCOMPARE(columnOf(rows, "HEADLINE"), titles);
    QCOMPARE(columnOf(rows, "SUMMARY"), QStringList(3, WideText + ending));
}

// Two connections each hold a transaction and build into TMP_DAILY, and each sees only the lines
// it wrote itself.
void TestReportRows::eachConnectionSeesItsOwnLines() {
    World w;
    addAssessedArticle(w.db, {.key = 1}, {.company = 1});
    addAssessedArticle(w.db, {.key = 2}, {.company = 2});
    // The second connection is opened on its own, outside World.
    Db other;
    other.open();

    Transaction mine(w.db);
    Transaction theirs(other);
    QCOMPARE(buildDailyRows(w.db, 1, Day).lines, 1);
    QCOMPARE(buildDailyRows(other, 2, Day).lines, 1);
    QCOMPARE(keysOf(w.db.query("SELECT ID_ART FROM TMP_DAILY")), QList<int>{1});
    QCOMPARE(keysOf(other.query("SELECT ID_ART FROM TMP_DAILY")), QList<int>{2});
    // Emptying one's table leaves the other's lines.
    QCOMPARE(buildDailyRows(other, 3, Day).lines, 0);
    QCOMPARE(keysOf(w.db.query("SELECT ID_ART FROM TMP_DAILY")), QList<int>{1});
}

// The lines in all four work tables are gone once the transaction is committed.
void TestReportRows::linesEndWithTheTransaction() {
    World w;
    addAssessedArticle(w.db, {.key = 1});
    {
        Transaction transaction(w.db);
        QCOMPARE(buildMonthlyRows(w.db, 1, 2004, 9), 1);
        // Before the commit the summary lines are visible, so the later zero count comes from the
        // transaction ending.
        QVERIFY(w.db.query("SELECT COUNT(*) FROM TMP_MONSUM").value(0, 0).toInt() > 0);
        transaction.commit();
    }
    // Every work table is counted after the transaction's scope has closed.
    for (const QString table : {"TMP_DAILY", "TMP_MONTLY", "TMP_MONSUM", "TMP_CLIPPING"})
        QCOMPARE(w.database.count(table), 0);
}

QTEST_MAIN(TestReportRows)
#include "tst_report_rows.moc"
