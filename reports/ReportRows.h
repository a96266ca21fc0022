#pragma once

#include "common/Messages.h"
#include "db/Statement.h"
#include "platform/ReportLines.h"
#include "platform/ReportProgress.h"
#include "reports/BuildStop.h"
#include "reports/ReportRun.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class Db;
struct Selection;

// The builds of the report work tables. A build reads what its report shows and makes the lines
// of its tables, writing nothing, so that it may read on a connection of its own while the
// windows go on. Writing them empties each table and fills it in one transaction (joining the
// caller's): the work tables are global temporary tables, so the lines are seen only inside that
// transaction, and the report is laid out from them before it ends. A build that finds data it
// cannot report stops there: the lines before stay, and the user is told why (a notice when the
// data ask for one, then the error box of the build).

// The lines of one work table: its insert (StatementBuilder::insertForRows) and the values of
// each line in the order of its columns.
struct TableLines {
    Statement insert;
    QList<QVariantList> rows;

    // The lines as the table holds them once they are written.
    Rows stored() const;
};

// What a build made, none of it written yet.
struct BuiltLines {
    QList<TableLines> tables;
    // Told before the lines are written.
    QList<Messages::Box> notices;
    // Why the build stopped, told once the lines are written.
    std::optional<BuildStop> stop;
    // The lines of a table made from those written, once they are (the monthly summary).
    std::function<TableLines(Db&)> derived;
    // Formula values read with the lines, which the report shows after the window's own.
    QList<Formula> formulas;
};

// Tells the notices, empties and fills each table and the one derived from them, and tells why
// the build stopped; returns the lines as the tables hold them, for the report. `progress` hears
// how far the writing has come (it may stop it by throwing).
WorkTableLines writeLines(Db& db, const BuiltLines& built, const ReportProgress& progress = {});

// TMP_DAILY: one line per assessment of the company on a published article keyed in on the day,
// in the order of the articles' keys, up to the first article without media outlet.
struct DailyLines {
    BuiltLines built;
    // The article the build stopped at: the lines are those of the articles before it.
    std::optional<qint32> stoppedAt;
};
DailyLines readDailyLines(Db& db, qint32 company, const QDate& keyInDate);

// TMP_CLIPPING: one line per assessment of the selection (the clippings window takes the
// articles of either status keyed in on the day; the daily window's "Qelt" the daily selection).
BuiltLines readClippingLines(Db& db, const Selection& selection);

// TMP_MONTLY: the lines of the articles of the month with the "Brands" and "Competitor"
// headings expanded per mention, up to a mention of a brand or company that does not exist;
// then, when it did not stop, TMP_MONSUM from them (monthlySummary), under the names read with
// the lines.
BuiltLines readMonthlyLines(Db& db, qint32 company, int year, int month);
// What a monthly summary counts under: every tone, and the company's originations, in order.
struct SummaryNames {
    QStringList tones;
    QStringList originations;
};
SummaryNames summaryNames(Db& db, qint32 company);
// TMP_MONSUM: per heading of TMP_MONTLY (as the transaction holds it) its total, its count per
// tone and per origination; every line carries the date and company given.
TableLines monthlySummary(Db& db, const SummaryNames& names, const QString& dates,
                          const QString& companyName);

// The builds read and written at once, in one transaction (joining the caller's); each returns
// the number of lines written.
struct DailyBuild {
    int lines = 0;
    std::optional<qint32> stoppedAt;
};
DailyBuild buildDailyRows(Db& db, qint32 company, const QDate& keyInDate);
int buildClippingRows(Db& db, qint32 company, const QDate& keyInDate);
int buildMonthlyRows(Db& db, qint32 company, int year, int month);
int buildMonthlySummary(Db& db, qint32 company, const QString& dates, const QString& companyName);

// The month names of the monthly window, in order ("Febuary" as the window writes it).
const QStringList& monthNames();
// 1 to 12 for a name of monthNames() (compared exactly), nothing for any other text.
std::optional<int> monthNumber(const QString& name);
// "01" to "12" for a month name, empty for any other text.
QString monthCode(const QString& name);
