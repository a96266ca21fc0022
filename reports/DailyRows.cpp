/*
 * Reads a company's assessed articles for the daily and clipping reports and turns them into rows
 * for the TMP_DAILY and TMP_CLIPPING work tables. The daily read stops at the first article that
 * has no media: the lines before it are kept, a stop naming that article is recorded, and notices
 * are gathered for an empty company or issue text. The clipping read has no such check and writes
 * every line. Each build function reads and writes inside its own transaction and returns the
 * number of rows it wrote.
 */
#include "reports/ReportRows.h"

#include "reports/ReportSource.h"
#include "reports/ReportTexts.h"

#include "common/Messages.h"
#include "db/Db.h"
#include "db/Ending.h"
#include "db/StatementBuilder.h"

#include <algorithm>

namespace {

// The lines of the work tables, their values in the order of these columns.
const Statement DailyInsert = StatementBuilder::insertForRows(
    QStringLiteral("TMP_DAILY"),
    {"ID_ART", "MEDIA", "DATES", "COMPANY", "TONES", "COVERAGE", "HEADLINE", "SUMMARY", "FOCUS",
     "FOC_SORT", "MEDIA_PAGE", "ISSUE", "PERMENS", "JOURCODE", "CIRCULATION", "KEYMESSAGE", "REGNO",
     "MEDIA_FREQ", "MEDIA_GENRE"});

// The clipping columns differ from the daily ones: quotes take the place of coverage, media column
// and origination are added, and there are no person, journalist, key message, frequency or genre
// columns.
const Statement ClippingInsert = StatementBuilder::insertForRows(
    QStringLiteral("TMP_CLIPPING"),
    {"ID_ART", "MEDIA", "DATES", "COMPANY", "TONES", "P_QUOTED", "HEADLINE", "SUMMARY", "FOCUS",
     "FOC_SORT", "MEDIA_PAGE", "ISSUE", "MEDIA_COLUMN", "CIRCULATION", "REGNO", "ORIGINATION"});

const QString InformationTitle = QStringLiteral("Information");

// Every notice these builds show uses the same title and the information icon.
Messages::Box information(const QString& text) {
    return {text, InformationTitle, Messages::Icon::Information};
}

// An article without media outlet cannot be reported: the build stops there, and the user is
// told which one.
BuildStop mediaMissing(const AssessedLine& line) {
    // The stop carries a notice naming the article's number and title, and an empty error text, so
    // the error handler still runs after the notice.
    return {information(QStringLiteral("Media belum diisi untuk artikel nomor: %1 dengan "
                                       "judul: %2")
                            .arg(line.article)
                            .arg(line.title)),
            {}};
}

QString dateText(const QDate& date) {
    // An invalid date becomes an empty text rather than a formatted one.
    return date.isValid() ? date.toString(SqlValue::DateFormat) : QString();
}

} // namespace

DailyLines readDailyLines(Db& db, qint32 company, const QDate& keyInDate) {
    const Selection selection = dailySelection(company, keyInDate);
    QList<AssessedLine> lines = readAssessedLines(db, selection);
    // Only the first article without media matters, because reading stops there.
    const auto unreported = std::find_if(lines.cbegin(), lines.cend(),
                                         [](const AssessedLine& line) { return !line.hasMedia(); });
    DailyLines daily;
    if (unreported != lines.cend()) {
        daily.built.stop = mediaMissing(*unreported);
        daily.stoppedAt = unreported->article;
        // Erasing from the found article to the end keeps only the lines before it: with articles
        // 5, 7 and 9 where 7 has no media, only 5 is written and stoppedAt is 7.
        lines.erase(unreported, lines.cend());
    }
    // Persons, journalists and key messages are fetched once for the whole selection and looked up
    // per article; an article with none gets an empty list from value().
    const QHash<qint32, QStringList> persons = personLines(db, selection);
    const QHash<qint32, QStringList> journalists = journalistCodes(db, selection);
    const QHash<qint32, QStringList> keyMessages = keyMessageLines(db, selection);

    // The company is the same on every line: its missing name is told once.
    bool companyTold = false;
    QList<Messages::Box>& notices = daily.built.notices;
    TableLines table{DailyInsert, {}};
    table.rows.reserve(lines.size());
    for (const AssessedLine& line : lines) {
        Ending::checkpoint();
        if (line.company.isEmpty() && !companyTold) {
            notices << information(QStringLiteral("v_Company kosong"));
            companyTold = true;
        }
        // An issue that was found but is empty gets a notice on every such line, unlike the
        // company; an issue that was not found writes NoneText instead.
        if (line.issueFound && line.issue.isEmpty())
            notices << information(QStringLiteral("v_Issue kosong"));
        // The values must follow DailyInsert's column order; title and summary each get a
        // CarriageReturn appended.
        table.rows << QVariantList{line.article,
                                   line.mediaName,
                                   dateText(line.mediaDate),
                                   line.company,
                                   line.tone,
                                   line.distribution,
                                   line.title + CarriageReturn,
                                   line.summary + CarriageReturn,
                                   line.focus,
                                   line.focusSort,
                                   line.mediaPage,
                                   line.issueFound ? line.issue : NoneText,
                                   linesText(persons.value(line.article), NoneText),
                                   codesText(journalists.value(line.article)),
                                   line.circulation,
                                   linesText(keyMessages.value(line.article), NoneText),
                                   line.regNo,
                                   line.frequency,
                                   line.genre};
    }
    daily.built.tables << table;
    return daily;
}

BuiltLines readClippingLines(Db& db, const Selection& selection) {
    TableLines table{ClippingInsert, {}};
    // Read with Quotes::Read, whose quotes fill the P_QUOTED column; there is no media check, stop
    // or notice here.
    for (const AssessedLine& line : readAssessedLines(db, selection, Quotes::Read)) {
        Ending::checkpoint();
        table.rows << QVariantList{line.article,     line.mediaName,   dateText(line.mediaDate),
                                   line.company,     line.tone,        line.quotes,
                                   line.title,       line.summary,     line.focus,
                                   line.focusSort,   line.mediaPage,   line.issue,
                                   line.mediaColumn, line.circulation, line.regNo,
                                   line.origination};
    }
    // Only the table is set; the other members of the result stay empty.
    return {{table}, {}, {}, {}, {}};
}

DailyBuild buildDailyRows(Db& db, qint32 company, const QDate& keyInDate) {
    // The transaction spans both reading the lines and writing them.
    Transaction transaction(db);
    const DailyLines daily = readDailyLines(db, company, keyInDate);
    writeLines(db, daily.built);
    transaction.commit();
    // Counts only the lines written before any stop, and returns the article where the read
    // stopped as DailyLines holds it.
    return {int(daily.built.tables.first().rows.size()), daily.stoppedAt};
}

int buildClippingRows(Db& db, qint32 company, const QDate& keyInDate) {
    Transaction transaction(db);
    const BuiltLines clippings = readClippingLines(db, clippingSelection(company, keyInDate));
    writeLines(db, clippings);
    transaction.commit();
    return int(clippings.tables.first().rows.size());
}
