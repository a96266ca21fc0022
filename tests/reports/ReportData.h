#pragma once

#include "db/Db.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// A small press-monitoring world for the report tests, and articles added to it.
//
// Companies: 1 "Acme" (short name "ACM"), 2 "Rival Corp" ("RIV"), both active, 3 "Sleepy"
// (not active). Media outlet 1 "Daily Herald" (National, Daily, Business). Tones 1 Positive and
// 2 Negative. Acme's headings: 1 "Product launch" (sort 2), 2 "Brands" (sort 10), 3 "Competitor"
// (sort 3), 4 "Corporate" (sort 1); its originations 1 "Press release" and 2 "Interview"; issue
// 1 "Pricing". Persons 1 Ann Lee (CEO, Acme) and 2 Bo Tan (Analyst, Acme); journalists 1 "AL"
// and 2 "BT". Key messages: 1 Acme "Good service" (Positive), 2 Acme "Late delivery"
// (Negative), 3 Rival's "Cheap" (Positive). Brands: 1 Acme's "Acme Max", 2 Rival's "Rival One".
// Company 4, active, is named WideText (short name "ZTK").
void seedReportWorld(Db& db);

// A text whose characters take two, three and four bytes in UTF-8, the last of them two UTF-16
// units: written and read back whole only where lengths are counted as the database counts them.
inline const QString WideText = QStringLiteral("Zürich – 東京 😀");

// Where the report tests keep their databases: in files, or with KAVOLTA_TEST_ON_SERVER set on the
// tests' own server (the same tests hold on both). Without a server that can run there, the test
// program ends as skipped (status 77).
std::optional<TestDatabase::OnServer> reportDatabasePlace();

// A fresh database holding that world, and the message boxes shown meanwhile.
struct ReportWorld {
    TestDatabase database{reportDatabasePlace()};
    ScriptedMessages messages;
    Db& db = database.db();

    ReportWorld() { seedReportWorld(db); }
};

struct ArticleRow {
    qint32 key = 0;
    QString keyInDate = QStringLiteral("2004-09-09");
    QDate mediaDate = QDate(2004, 9, 9);
    QString status = QStringLiteral("2");
    QString title = QStringLiteral("Acme opens a plant");
    QString summary = QStringLiteral("A new plant opens.");
    qint32 media = 1;
    qint32 issue = 1;
    QString page = QStringLiteral("3");
    QString quotes;
    QString column = QStringLiteral("2");
    QString logo = QStringLiteral("No");
    QString picture = QStringLiteral("Yes");
};
void addArticle(Db& db, const ArticleRow& article);

struct AssessmentRow {
    qint32 key = 0;
    qint32 article = 0;
    qint32 company = 1;
    qint32 focus = 1;
    qint32 origination = 1;
    qint32 tone = 1;
    QString regNo = QStringLiteral("ACM09040001");
    int hotTopic = 0;
    QString redFlag = QStringLiteral("No");
};
void addAssessment(Db& db, const AssessmentRow& assessment);

// An article with one assessment for Acme under the same key.
void addAssessedArticle(Db& db, const ArticleRow& article, AssessmentRow assessment = {});

void mentionPerson(Db& db, qint32 key, qint32 article, qint32 person);
void mentionJournalist(Db& db, qint32 key, qint32 article, qint32 journalist);
void attachKeyMessage(Db& db, qint32 key, qint32 assessment, qint32 article, qint32 keyMessage);
void mentionBrand(Db& db, qint32 key, qint32 article, qint32 brand);
void mentionCompany(Db& db, qint32 key, qint32 article, qint32 company);

// Runs the build inside a transaction and returns the table's lines, read before the
// transaction ends (the work tables keep their lines only that long).
Rows buildAndRead(Db& db, const std::function<void()>& build, const QString& table,
                  const QString& order = QStringLiteral("ID_ART"));

// The rows of a data-driven test of the monthly window's checks: columns "company", "month",
// "year" (what is typed), "messages" (the boxes that answer it) and "title" (of the last one).
void addMonthlyCheckRows();
// The box that says a company typed by hand is not in the list.
QString companyNotInList(const QString& typed);
// The words that refuse a Local File Name that is no plain file name (or an empty one).
QString localFileNameRefusal(const QString& name);
