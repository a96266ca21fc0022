/*
 * Data helpers for the report tests: they choose where the test database lives, seed it with fixed
 * companies, media, people and lookup rows, and add articles, assessments and their links through
 * parameterized INSERTs. Every insert goes through run, which hands the SQL and its bound values
 * to Db::execute. seedReportWorld opens its own transaction and commits it, while the add and
 * mention helpers open none and so run in whatever transaction the caller holds, as buildAndRead
 * does around its build callback. The remaining functions build the expected message texts and the
 * data rows for the monthly report form's checks.
 */
#include "tests/reports/ReportData.h"

#include "tests/support/FirebirdServer.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// What CTest takes for a skipped test.
constexpr int SkippedStatus = 77;

// The values bind to the ? placeholders in order, and the default binds none.
void run(Db& db, const QString& sql, const QVariantList& values = {}) {
    db.execute({sql, values});
}

} // namespace

// Returns nullopt when KAVOLTA_TEST_ON_SERVER is unset, leaving the caller to its other place.
// When it is set but no copy can be made on the server, the function prints the server's reason
// and exits with status 77, so CTest counts the test as skipped rather than failed.
std::optional<TestDatabase::OnServer> reportDatabasePlace() {
    if (!qEnvironmentVariableIsSet("KAVOLTA_TEST_ON_SERVER"))
        return std::nullopt;
    const std::optional<TestDatabase::OnServer> copy = copyOnServer();
    if (!copy) {
        std::fprintf(stderr, "No database on the tests' server: %s\n",
                     qPrintable(FirebirdServer::unavailableReason()));
        std::exit(SkippedStatus);
    }
    return copy;
}

void seedReportWorld(Db& db) {
    Transaction transaction(db);
    // Companies 1 to 4 all belong to industry 1; company 3 is not active, and company 4 has
    // WideText as its name.
    for (const auto& [key, name, shortName, status] :
         QList<std::tuple<int, QString, QString, QString>>{{1, "Acme", "ACM", "ACTIVE"},
                                                           {2, "Rival Corp", "RIV", "ACTIVE"},
                                                           {3, "Sleepy", "SLP", "NOT ACTIVE"},
                                                           {4, WideText, "ZTK", "ACTIVE"}})
        run(db, "INSERT INTO COM(ID_COM,ID_IND,COM_NAME,COM_SHORTNAME,COM_STS) VALUES(?,1,?,?,?)",
            {key, name, shortName, status});
    // One row in each media lookup lets media 1 refer to distribution, frequency and genre 1. Its
    // circulation is stored as text.
    run(db, "INSERT INTO MEDDIS(ID_MEDIA_DIS,DIS_NAME) VALUES(1,'National')");
    run(db, "INSERT INTO MEDFRE(ID_MEDIA_FRE,FRE_NAME) VALUES(1,'Daily')");
    run(db, "INSERT INTO MEDGEN(ID_MEDIA_GEN,GEN_NAME) VALUES(1,'Business')");
    run(db, "INSERT INTO MED(ID_MEDIA,ID_MEDIA_TP,ID_MEDIA_GEN,ID_MEDIA_DIS,ID_MEDIA_FRE,"
            "MEDIA_NAME,CIRCULATION) VALUES(1,0,1,1,1,'Daily Herald','120,000')");
    run(db, "INSERT INTO TONE(ID_TONE,DESCRIP) VALUES(1,'Positive')");
    run(db, "INSERT INTO TONE(ID_TONE,DESCRIP) VALUES(2,'Negative')");
    // The sort keys are strings and do not follow key order: Corporate has 1, Product launch 2,
    // Competitor 3 and Brands 10.
    for (const auto& [key, name, sort] :
         QList<std::tuple<int, QString, QString>>{{1, "Product launch", "2"},
                                                  {2, "Brands", "10"},
                                                  {3, "Competitor", "3"},
                                                  {4, "Corporate", "1"}})
        run(db, "INSERT INTO FOC(ID_FOCUS,ID_COM,FOC_NAME,FOC_SORT) VALUES(?,1,?,?)",
            {key, name, sort});
    run(db, "INSERT INTO ORI(ID_ORIGINATION,ID_COM,DESCRIP) VALUES(1,1,'Press release')");
    run(db, "INSERT INTO ORI(ID_ORIGINATION,ID_COM,DESCRIP) VALUES(2,1,'Interview')");
    run(db, "INSERT INTO IND(ID_IND,IND_NAME) VALUES(1,'Manufacturing')");
    run(db, "INSERT INTO ISS(ID_ISSUE,ID_IND,ISSUE_NAME) VALUES(1,1,'Pricing')");
    // The spaces around ' Ann Lee ', after 'Acme ' and after the journalist code 'AL ' are part of
    // the data.
    run(db,
        "INSERT INTO PER(ID_PER,PER_NAME,PER_TITLE,PER_ORG) VALUES(1,' Ann Lee ','CEO','Acme')");
    run(db, "INSERT INTO PER(ID_PER,PER_NAME,PER_TITLE,PER_ORG) VALUES(2,'Bo Tan','Analyst',"
            "'Acme ')");
    run(db, "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(1,'Al Lim','AL ')");
    run(db, "INSERT INTO JOUR(ID_JOUR,JOUR_NAME,JOUR_CODE) VALUES(2,'Bea Tse','BT')");
    run(db, "INSERT INTO KEYMSG(ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES(1,1,'Positive',"
            "'Good service')");
    run(db, "INSERT INTO KEYMSG(ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES(2,1,'Negative',"
            "'Late delivery')");
    run(db, "INSERT INTO KEYMSG(ID_KEYMSG,ID_COM,POSNEG,DESCRIP) VALUES(3,2,'Positive','Cheap')");
    run(db, "INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) "
            "VALUES(1,1,1,0,'Acme Max')");
    run(db, "INSERT INTO COMBRA(ID_COM_BRA,ID_COM,ID_IND,ID_BRA_SEG,BRA_NAME) "
            "VALUES(2,2,1,0,'Rival One')");
    transaction.commit();
}

// ID_IND is always 1 and ID_MEDIA_SEC and ID_ART_TP are always 0. The other columns are bound from
// the row in the order of the column list.
void addArticle(Db& db, const ArticleRow& a) {
    run(db,
        "INSERT INTO ART(ID_ART,ID_IND,ID_MEDIA,ID_MEDIA_SEC,ID_ISSUE,ID_ART_TP,KEY_IN_DATE,"
        "MEDIA_DATE,MEDIA_PAGE,TITLE,SUMMARY,QUOTES,LOGO,PICTURE,STATUS,MEDIA_COLUMN) "
        "VALUES(?,1,?,0,?,0,?,?,?,?,?,?,?,?,?,?)",
        {a.key, a.media, a.issue, a.keyInDate, a.mediaDate, a.page, a.title, a.summary, a.quotes,
         a.logo, a.picture, a.status, a.column});
}

void addAssessment(Db& db, const AssessmentRow& c) {
    run(db,
        "INSERT INTO CLIENTSPEC(ID_CLIENTSPEC,ID_ART,ID_COM,ID_FOCUS,ID_ORIGINATION,RED_FLAG,"
        "ID_TONE,REGNO,IS_HOT_TOPIC) VALUES(?,?,?,?,?,?,?,?,?)",
        {c.key, c.article, c.company, c.focus, c.origination, c.redFlag, c.tone, c.regNo,
         c.hotTopic});
}

// An assessment key of 0 means the assessment takes the article's key, and the assessment always
// points at the article added here. It is taken by value, so these changes do not reach the
// caller.
void addAssessedArticle(Db& db, const ArticleRow& article, AssessmentRow assessment) {
    addArticle(db, article);
    if (assessment.key == 0)
        assessment.key = article.key;
    assessment.article = article.key;
    addAssessment(db, assessment);
}

void mentionPerson(Db& db, qint32 key, qint32 article, qint32 person) {
    run(db, "INSERT INTO PERMEN(ID_PER_MEN,ID_ART,ID_PER) VALUES(?,?,?)", {key, article, person});
}

void mentionJournalist(Db& db, qint32 key, qint32 article, qint32 journalist) {
    run(db, "INSERT INTO JOURMEN(ID_JOUR_MEN,ID_ART,ID_JOUR) VALUES(?,?,?)",
        {key, article, journalist});
}

void attachKeyMessage(Db& db, qint32 key, qint32 assessment, qint32 article, qint32 keyMessage) {
    run(db,
        "INSERT INTO CLIENTKEYMSG(ID_CLIENTKEYMSG,ID_CLIENTSPEC,ID_ART,ID_KEYMSG) "
        "VALUES(?,?,?,?)",
        {key, assessment, article, keyMessage});
}

// Brand and company mentions are always stored as mentioned and not quoted.
void mentionBrand(Db& db, qint32 key, qint32 article, qint32 brand) {
    run(db,
        "INSERT INTO MENBRAND(ID_MENBRAND,ID_ART,ID_COM_BRA,MENTIONED,QUOTED) "
        "VALUES(?,?,?,'Yes','No')",
        {key, article, brand});
}

void mentionCompany(Db& db, qint32 key, qint32 article, qint32 company) {
    run(db,
        "INSERT INTO MENCLIENT(ID_MENCLIENT,ID_ART,ID_COM,MENTIONED,QUOTED) "
        "VALUES(?,?,?,'Yes','No')",
        {key, article, company});
}

// Runs build inside a transaction and reads every row of table, sorted by order, while that
// transaction is still open. table and order are pasted into the SQL as given, not bound.
Rows buildAndRead(Db& db, const std::function<void()>& build, const QString& table,
                  const QString& order) {
    Transaction transaction(db);
    build();
    return db.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") +
                    order);
}

// The refusal text expected when a typed company name matches no entry of the list.
QString companyNotInList(const QString& typed) {
    return QStringLiteral("Company Name: \"%1\" is not in the list. Please choose an entry from "
                          "the list.")
        .arg(typed);
}

// An empty name gets its own message. Any other refused name is quoted in the general message,
// which lists the rules for a plain file name.
QString localFileNameRefusal(const QString& name) {
    const QString give = QStringLiteral("Give only the name of the report file, which lies in the "
                                        "folder of the Local Path");
    if (name.isEmpty())
        return QStringLiteral("The Local File Name is empty. %1.").arg(give);
    return QStringLiteral("The Local File Name \"%1\" is not a plain file name. %2: no \"/\", "
                          "\"\\\" or control character, and not \".\" or \"..\".")
        .arg(name, give);
}

// Adds the columns and rows for the monthly form's checks: company, month and year as typed, the
// messages expected in order, and their title, which is Information for every row.
void addMonthlyCheckRows() {
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("title");
    struct Check {
        const char* name;
        QString company, month, year;
        QStringList messages;
    };
    const QString yearFormat = QStringLiteral("Year format must 4 digit");
    // With nothing filled in, only the year message is expected. A year must have four digits and
    // must not be 0000. A company is typed as name, dash, key: one without a key expects Error
    // List before the not-in-list text, and one whose key 9 is not in the list expects only that
    // text.
    const QList<Check> checks{{"nothing filled in", "", "", "", {"year not empty"}},
                              {"no year", "Acme - 1", "May", "", {"year not empty"}},
                              {"no company", "", "May", "2004", {"Company Name not empty"}},
                              {"no month", "Acme - 1", "", "2004", {"Month not empty"}},
                              {"one-digit year", "Acme - 1", "May", "4", {yearFormat}},
                              {"two-digit year", "Acme - 1", "May", "04", {yearFormat}},
                              {"five-digit year", "Acme - 1", "May", "20045", {yearFormat}},
                              {"letters in the year", "Acme - 1", "May", "20o4", {yearFormat}},
                              {"year 0", "Acme - 1", "May", "0000", {yearFormat}},
                              {"typed month not in the list",
                               "Acme - 1",
                               "February",
                               "2004",
                               {"Please choose the month from the list."}},
                              {"company without key",
                               "Acme Ltd",
                               "May",
                               "2004",
                               {"Error List", companyNotInList("Acme Ltd")}},
                              {"company with a key not in the list",
                               "Acme - 9",
                               "May",
                               "2004",
                               {companyNotInList("Acme - 9")}}};
    for (const Check& check : checks)
        QTest::newRow(check.name) << check.company << check.month << check.year << check.messages
                                  << QStringLiteral("Information");
}
