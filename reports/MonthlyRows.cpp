/*
 * Builds the monthly report: each assessed article of a company's month becomes one or more
 * TMP_MONTLY lines, one for each heading derived from its focus and its brand or company mentions.
 * A mention of a brand or company that does not exist stops the build at that article, keeping the
 * lines gathered so far. When the build does not stop, a summary for TMP_MONSUM is derived after
 * the lines are written, by querying the work table back and counting each heading's lines per
 * tone and per origination. Month names map to numbers and two-digit codes.
 */
#include "reports/ReportRows.h"

#include "reports/ReportSource.h"
#include "reports/ReportTexts.h"

#include "db/Db.h"
#include "db/Ending.h"
#include "db/StatementBuilder.h"

#include <QLocale>

namespace {

// The lines of the work tables, their values in the order of these columns.
const Statement MonthlyInsert = StatementBuilder::insertForRows(
    QStringLiteral("TMP_MONTLY"),
    {"ID_ART", "MEDIA", "DATES", "COMPANY", "TONES", "RED_FLAG", "HEADLINE", "SUMMARY", "FOCUS",
     "FOC_SORT", "CIRCULATION", "PERMENS", "JOURMEN", "REGNO", "LOGO", "PICTURE", "ID_ORIGINATION",
     "ORIGINATION"});

// SUMNAME and SUMNUM hold a name and its count, while FOCUS_ND and FOCUS_ND_SORT hold the kind of
// summary line and its running sort number, as monthlySummary fills them.
const Statement SummaryInsert = StatementBuilder::insertForRows(
    QStringLiteral("TMP_MONSUM"),
    {"DATES", "FOC_SORT", "FOCUS", "FOCUS_ND_SORT", "FOCUS_ND", "SUMNAME", "SUMNUM", "COMPANY"},
    {.blankAfterTable = true});

const QString BrandsFocus = QStringLiteral("Brands");
const QString CompetitorFocus = QStringLiteral("Competitor");
const QString PersonsNone = QStringLiteral("- None");

// The machine's short date form, as the monthly lines show their dates.
QString shortDate(const QDate& date) {
    // Uses the system locale's short format, so the text depends on the machine running the build;
    // an invalid date gives an empty text.
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}

// One line of an assessment: its heading, and whether it carries the article's date.
struct Heading {
    QString focus;
    // Dated by default; only a competitor's brand heading clears it.
    bool dated = true;
};

// The lines of an article up to where its mentions stop the build, and why they stop it.
struct Headings {
    QList<Heading> headings;
    std::optional<BuildStop> stop;
};

// The stop has no notice, only an error naming the article, the kind of record and the stored key,
// for example article 12 mentioning brand number 40.
BuildStop missing(qint32 article, const QString& what, const QVariant& key) {
    return {{},
            QStringLiteral("Article number %1 mentions the %2 number %3, which does not exist. "
                           "Please fix the data.")
                .arg(article)
                .arg(what, key.toString())};
}

// Adds a "Brands - <brand>" heading for each mention, in order; at the first missing brand it
// records the stop and returns, keeping the headings already added.
void addBrandHeadings(qint32 article, const QList<BrandMention>& brands, Headings& lines) {
    for (const BrandMention& brand : brands) {
        if (!brand.found) {
            lines.stop = missing(article, QStringLiteral("brand"), brand.storedKey);
            return;
        }
        lines.headings << Heading{BrandsFocus + QStringLiteral(" - ") + brand.brand};
    }
}

// Company mentions are handled before brand mentions, so a missing company stops the build before
// any brand is checked.
void addCompetitorHeadings(qint32 article, const QList<CompanyMention>& companies,
                           const QList<BrandMention>& brands, Headings& lines) {
    for (const CompanyMention& company : companies) {
        if (!company.found) {
            lines.stop = missing(article, QStringLiteral("company"), company.storedKey);
            // A mention stored without company (key 0) is told first.
            if (company.storedKey.toLongLong() == 0)
                lines.stop->notice = Messages::Box{
                    QStringLiteral("Company number do not exists for article number %1. Please "
                                   "fix the data.")
                        .arg(article),
                    Messages::applicationTitle()};
            return;
        }
        lines.headings << Heading{CompetitorFocus + QStringLiteral(" - ") + company.company};
    }
    for (const BrandMention& brand : brands) {
        if (!brand.found) {
            lines.stop = missing(article, QStringLiteral("brand"), brand.storedKey);
            return;
        }
        // The brand exists but its company does not; the heading needs the company's name, so this
        // stops the build as well.
        if (!brand.companyFound) {
            lines.stop = BuildStop{
                {},
                QStringLiteral("The brand %1 mentioned in article number %2 belongs to the company "
                               "number %3, which does not exist. Please fix the data.")
                    .arg(brand.brand)
                    .arg(article)
                    .arg(brand.companyKey.toString())};
            return;
        }
        // A competitor's brand line carries no date.
        lines.headings << Heading{CompetitorFocus + QStringLiteral(" - ") + brand.company +
                                      QStringLiteral(" - ") + brand.brand,
                                  false};
    }
}

// Only the Brands and Competitor focuses expand into mention headings. Any other focus, or one of
// these two with no mentions, gives a single heading with the focus itself. A stop that comes
// before any heading was added leaves the list empty, so that article writes no lines.
Headings headingsOf(const AssessedLine& line, const QList<BrandMention>& brands,
                    const QList<CompanyMention>& companies) {
    Headings lines;
    if (line.focus == BrandsFocus)
        addBrandHeadings(line.article, brands, lines);
    else if (line.focus == CompetitorFocus)
        addCompetitorHeadings(line.article, companies, brands, lines);
    if (lines.headings.isEmpty() && !lines.stop)
        lines.headings << Heading{line.focus};
    return lines;
}

// Firebird compares texts without their trailing blanks; so do the summary's groups.
QString groupKey(const QString& focus) {
    // "Brands  " and "Brands" both give "Brands"; only spaces are trimmed, and only at the end, so
    // " Brands " gives " Brands".
    qsizetype end = focus.size();
    while (end > 0 && focus[end - 1] == QLatin1Char(' '))
        --end;
    return focus.left(end);
}

// The lines of one heading per tone and per origination text.
struct HeadingCounts {
    // Keyed by the trimmed tone text; lines with a null tone are not counted here.
    QHash<QString, qint64> perTone;
    QHash<QString, qint64> perOrigination;
};

// Read with one grouping of the monthly lines; texts are compared as the database compares them.
QHash<QString, HeadingCounts> countsPerHeading(Db& db) {
    QHash<QString, HeadingCounts> counts;
    // Grouped by heading, tone and origination together, so each row adds its count to both maps
    // of its heading. A heading with 2 Positive lines from A and 1 Positive line from B gives
    // Positive 3, A 2 and B 1.
    const Rows rows = db.query(
        QStringLiteral("SELECT FOCUS, TONES, ORIGINATION, COUNT(*) AS LINE_COUNT FROM TMP_MONTLY "
                       "GROUP BY FOCUS, TONES, ORIGINATION"));
    for (int row = 0; row < rows.size(); ++row) {
        // Keys are trimmed as the database compares texts, so focuses that differ only in trailing
        // blanks share one entry.
        HeadingCounts& heading = counts[groupKey(rows.text(row, "FOCUS"))];
        const qint64 lines = rows.value(row, "LINE_COUNT").toLongLong();
        if (!rows.value(row, "TONES").isNull())
            heading.perTone[groupKey(rows.text(row, "TONES"))] += lines;
        if (!rows.value(row, "ORIGINATION").isNull())
            heading.perOrigination[groupKey(rows.text(row, "ORIGINATION"))] += lines;
    }
    return counts;
}

} // namespace

// The position in this list fixes the month numbers, and names passed to monthNumber must match
// these texts exactly.
const QStringList& monthNames() {
    static const QStringList names{
        QStringLiteral("January"), QStringLiteral("Febuary"),  QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

std::optional<int> monthNumber(const QString& name) {
    const qsizetype index = monthNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    // "March" sits at index 2 and gives 3; an unknown name returns nullopt before this point.
    return int(index) + 1;
}

QString monthCode(const QString& name) {
    const std::optional<int> month = monthNumber(name);
    // Zero-padded to two digits: "March" gives "03" and "November" gives "11"; an unknown name
    // gives an empty text.
    return month ? QStringLiteral("%1").arg(*month, 2, 10, QLatin1Char('0')) : QString();
}

BuiltLines readMonthlyLines(Db& db, qint32 company, int year, int month) {
    const Selection selection = monthlySelection(company, year, month);
    // All person, journalist and mention data are fetched once for the selection and looked up by
    // article; an article with no mentions gets empty lists and so a single focus heading.
    const QList<AssessedLine> lines = readAssessedLines(db, selection);
    const QHash<qint32, QStringList> persons = personLines(db, selection);
    const QHash<qint32, QStringList> journalists = journalistCodes(db, selection);
    const QHash<qint32, QList<BrandMention>> brands = brandMentions(db, selection);
    const QHash<qint32, QList<CompanyMention>> companies = companyMentions(db, selection);

    BuiltLines monthly;
    TableLines table{MonthlyInsert, {}};
    for (const AssessedLine& line : lines) {
        Ending::checkpoint();
        // The person and journalist texts are built once per article and repeated on each of its
        // heading lines.
        const QString personsText = linesText(persons.value(line.article), PersonsNone);
        const QString journalistsText = codesText(journalists.value(line.article));
        const Headings headings =
            headingsOf(line, brands.value(line.article), companies.value(line.article));
        // One line per heading: a Competitor article that mentions two companies and one brand
        // writes three lines, and the brand line has no date.
        for (const Heading& heading : headings.headings)
            table.rows << QVariantList{line.article,
                                       line.mediaName,
                                       heading.dated ? QVariant(shortDate(line.mediaDate))
                                                     : QVariant(),
                                       line.company,
                                       line.tone,
                                       line.redFlag,
                                       line.title,
                                       line.summary,
                                       heading.focus,
                                       line.focusSort,
                                       line.circulation,
                                       personsText,
                                       journalistsText,
                                       line.regNo,
                                       line.logo,
                                       line.picture,
                                       line.originationKey,
                                       line.origination};
        // The assignment copies the article's stop, if any, and ends the loop after that article's
        // partial lines have been added.
        if ((monthly.stop = headings.stop))
            break;
    }
    monthly.tables << table;
    // A stopped build leaves the summary as it was: empty. Else it carries the date and company
    // of the month's last article.
    if (!monthly.stop) {
        // The date and company come from the last article read, even when its focus expanded into
        // several headings; an empty month gives empty texts.
        const QString dates = lines.isEmpty() ? QString() : shortDate(lines.last().mediaDate);
        const QString companyName = lines.isEmpty() ? QString() : lines.last().company;
        // The summary queries TMP_MONTLY, so it is only computed when writeLines calls it after
        // the monthly lines are written; the tone and origination names are read now.
        monthly.derived = [names = summaryNames(db, company), dates, companyName](Db& db) {
            return monthlySummary(db, names, dates, companyName);
        };
    }
    return monthly;
}

// Tone names come in ID_TONE order and are the same for every company; origination names are
// filtered by the company and come in ID_ORIGINATION order. These orders fix the order of the
// summary's lines.
SummaryNames summaryNames(Db& db, qint32 company) {
    const auto texts = [](const Rows& rows) {
        QStringList texts;
        for (int row = 0; row < rows.size(); ++row)
            texts << rows.text(row, "DESCRIP");
        return texts;
    };
    return {texts(db.query(QStringLiteral("SELECT DESCRIP FROM TONE ORDER BY ID_TONE"))),
            texts(db.query(QStringLiteral("SELECT DESCRIP FROM ORI "
                                          "WHERE ID_COM = ? ORDER BY ID_ORIGINATION"),
                           {company}))};
}

TableLines monthlySummary(Db& db, const SummaryNames& names, const QString& dates,
                          const QString& companyName) {
    // FOC_SORT is the smallest value among a heading's lines and LINE_COUNT counts those lines;
    // headings come in FOCUS order.
    const Rows headings =
        db.query(QStringLiteral("SELECT FOCUS, MIN(FOC_SORT) AS FOC_SORT, COUNT(*) AS LINE_COUNT "
                                "FROM TMP_MONTLY GROUP BY FOCUS ORDER BY FOCUS"));
    const QHash<QString, HeadingCounts> counts = countsPerHeading(db);

    TableLines summary{SummaryInsert, {}};
    // The sort number runs across the whole summary, and each heading takes three numbers: one for
    // its own line, one for its tone lines and one for its origination lines. The second heading
    // therefore uses 4, 5 and 6.
    int sort = 0;
    for (int h = 0; h < headings.size(); ++h) {
        const QString focus = headings.text(h, "FOCUS");
        const QString focusSort = headings.text(h, "FOC_SORT");
        const auto line = [&](const QString& kind, const QString& name, qint64 count) {
            summary.rows << QVariantList{dates, focusSort, focus, sort,
                                         kind,  name,      count, companyName};
        };
        ++sort;
        line(focus, focus, headings.value(h, "LINE_COUNT").toLongLong());
        // A heading missing from the counts gives empty maps, so each of its tone and origination
        // lines shows 0.
        const HeadingCounts heading = counts.value(groupKey(focus));
        ++sort;
        // Every tone is listed, even one with no lines, which gets a count of 0.
        for (const QString& tone : names.tones)
            line(QStringLiteral("Tone"), tone, heading.perTone.value(groupKey(tone)));
        ++sort;
        for (const QString& origination : names.originations)
            line(QStringLiteral("Origination"), origination,
                 heading.perOrigination.value(groupKey(origination)));
    }
    return summary;
}

// Reading and writing share one transaction; the result counts the monthly lines, not the summary
// lines.
int buildMonthlyRows(Db& db, qint32 company, int year, int month) {
    Transaction transaction(db);
    const BuiltLines monthly = readMonthlyLines(db, company, year, month);
    writeLines(db, monthly);
    transaction.commit();
    return int(monthly.tables.first().rows.size());
}

// Rebuilds only the summary from the lines already in TMP_MONTLY, using the dates and company name
// the caller gives.
int buildMonthlySummary(Db& db, qint32 company, const QString& dates, const QString& companyName) {
    Transaction transaction(db);
    const TableLines summary = monthlySummary(db, summaryNames(db, company), dates, companyName);
    writeLines(db, {{summary}, {}, {}, {}, {}});
    transaction.commit();
    return int(summary.rows.size());
}
