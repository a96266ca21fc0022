#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Db;
struct Selection;

// The builds of the report work tables. Each empties its table and writes the report's lines in
// one transaction (joining the caller's): the work tables are global temporary tables, so the
// lines are seen only inside that transaction, and the report must be laid out before it ends.
// A build that finds data it cannot report stops there: the lines before stay, and the user is
// told why (a notice when the data ask for one, then the error box of the build). Each returns
// the number of lines written.

// TMP_DAILY: one line per assessment of the company on a published article keyed in on the day,
// in the order of the articles' keys, up to the first article without media outlet.
struct DailyBuild {
    int lines = 0;
    // The article the build stopped at: the lines are those of the articles before it.
    std::optional<qint32> stoppedAt;
};
DailyBuild buildDailyRows(Db& db, qint32 company, const QDate& keyInDate);

// TMP_CLIPPING: one line per assessment of the selection (the clippings window takes the
// articles of either status keyed in on the day; the daily window's "Qelt" the daily selection).
int buildClippingRows(Db& db, const Selection& selection);
int buildClippingRows(Db& db, qint32 company, const QDate& keyInDate);

// TMP_MONTLY: the lines of the articles of the month with the "Brands" and "Competitor"
// headings expanded per mention, up to a mention of a brand or company that does not exist;
// then, when it did not stop, TMP_MONSUM from them (buildMonthlySummary).
int buildMonthlyRows(Db& db, qint32 company, int year, int month);
// TMP_MONSUM: per heading of TMP_MONTLY its total, its count per tone and per origination of
// the company; every line carries the date and company given.
int buildMonthlySummary(Db& db, qint32 company, const QString& dates, const QString& companyName);

// The month names of the monthly window, in order ("Febuary" as the window writes it).
const QStringList& monthNames();
// 1 to 12 for a name of monthNames() (compared exactly), nothing for any other text.
std::optional<int> monthNumber(const QString& name);
// "01" to "12" for a month name, empty for any other text.
QString monthCode(const QString& name);
