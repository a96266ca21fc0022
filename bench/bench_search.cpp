// The article search on a realistic database: the count and the list that a search runs, with
// no filter and with the filters users tick most, each timed as the count, the first page the
// grid shows, and the whole list.
#include "articles/search/ArticleSearchQuery.h"
#include "bench/BenchDatabase.h"
#include "bench/BenchRunner.h"
#include "db/Db.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSet>

#include <cstdio>
#include <functional>
#include <list>
#include <optional>

namespace {

// The rows a grid shows before the user scrolls.
constexpr int kPageRows = 50;

// An inclusive date span: the raw statements put `from` and `to` into a SQL BETWEEN, so both end
// days count.
struct DateRange {
    QDate from;
    QDate to;
};

// What the search window's filters hold; unset filters are not ticked.
struct SearchFilters {
    // The one filter every search applies. It is always bound as the first `?`, after the join of
    // ART to CLIENTSPEC.
    qint32 industry = 0;
    std::optional<qint32> company;
    std::optional<qint32> focus;
    std::optional<qint32> origination;
    std::optional<qint32> coverage;
    std::optional<qint32> tone;
    std::optional<qint32> media;
    std::optional<DateRange> keyInDates;
    std::optional<DateRange> mediaDates;
    std::optional<QString> titlePrefix;
    // For the raw statements, this must be one of the four keys of `sortColumns` in
    // `rawSearchQueries`. `windowSearchQueries` uses Ref No. for any text that
    // `articleSortFromText` gives no sort for.
    QString sortOrder = QStringLiteral("Ref No."); // the text of the sort box
};

// Both statements share one FROM and WHERE and one list of values; only `list` adds the ORDER BY.
struct SearchQueries {
    BoundQuery count;
    BoundQuery list;
};

// Where a search's statements come from. rawSearchQueries writes them by hand; the search
// window's own builder plugs in beside it in main() to compare the two.
using SearchQueryBuilder = std::function<SearchQueries(const SearchFilters&)>;

// Builds the WHERE clause and its values side by side, in a fixed order of filters, so the n-th
// `?` always takes the n-th value. For example, company 7 with tone 3 gives "A.ID_IND = ? AND
// C.ID_COM = ? AND C.ID_TONE = ?" with values {industry, 7, 3}.
SearchQueries rawSearchQueries(const SearchFilters& f) {
    QString from = QStringLiteral("FROM ART A,CLIENTSPEC C ");
    // MED is joined only when coverage is ticked, because only the coverage condition refers to M.
    if (f.coverage)
        from += QStringLiteral(" ,MED M ");
    QString where = QStringLiteral(" WHERE A.ID_ART = C.ID_ART AND A.ID_IND = ? ");
    QVariantList values{f.industry};
    // Appends a condition and its value together, or neither, which keeps placeholders and values
    // in step.
    const auto key = [&](const std::optional<qint32>& value, const char* condition) {
        if (value) {
            where += QLatin1String(condition);
            values << *value;
        }
    };
    key(f.company, " AND C.ID_COM = ? ");
    key(f.focus, " AND C.ID_FOCUS = ? ");
    key(f.origination, " AND C.ID_ORIGINATION = ? ");
    // Besides the coverage value, this condition joins each article to its media row, which is
    // what links ART to MED.
    key(f.coverage, " AND A.ID_MEDIA = M.ID_MEDIA AND M.ID_MEDIA_DIS = ? ");
    key(f.tone, " AND C.ID_TONE = ? ");
    key(f.media, " AND A.ID_MEDIA = ? ");
    if (f.keyInDates) {
        where += QStringLiteral(" AND (A.KEY_IN_DATE BETWEEN ? AND ?) ");
        // Key-in dates are bound as yyyy-MM-dd text, while media dates below are bound as QDate
        // values.
        values << f.keyInDates->from.toString(QStringLiteral("yyyy-MM-dd"))
               << f.keyInDates->to.toString(QStringLiteral("yyyy-MM-dd"));
    }
    if (f.mediaDates) {
        where += QStringLiteral(" AND (A.MEDIA_DATE BETWEEN ? AND ?)");
        values << f.mediaDates->from << f.mediaDates->to;
    }
    if (f.titlePrefix) {
        where += QStringLiteral(" AND A.TITLE STARTING WITH ? ");
        values << *f.titlePrefix;
    }
    // Built once for the process. Each column text starts with a space, so " ORDER BY" plus "
    // A.ID_ART" reads " ORDER BY A.ID_ART".
    static const QHash<QString, QString> sortColumns{{"Ref No.", " A.ID_ART"},
                                                     {"Media Date", " A.MEDIA_DATE"},
                                                     {"Title", " A.TITLE"},
                                                     {"Status", " A.STATUS"}};
    const QString order = QStringLiteral(" ORDER BY") + sortColumns.value(f.sortOrder);
    // The count needs no ORDER BY; the list selects the grid's columns and adds the sort.
    return {{QStringLiteral("SELECT Count(*) ") + from + where, values},
            {QStringLiteral("SELECT C.REGNO, A.MEDIA_DATE, A.TITLE, A.STATUS, A.ID_ART ") + from +
                 where + order,
             values}};
}

// The search window's own statements for the same filters.
SearchQueries windowSearchQueries(const SearchFilters& f) {
    // Copies the filters field by field into the search window's own filter type, so both sources
    // search for exactly the same ticks.
    ArticleSearchFilters filters;
    filters.industry = f.industry;
    filters.company = f.company;
    filters.focus = f.focus;
    filters.origination = f.origination;
    filters.coverage = f.coverage;
    filters.tone = f.tone;
    filters.media = f.media;
    // Turns an unset range into an unset range, and a set one into the window's Range with the
    // same two ends.
    const auto range = [](const std::optional<DateRange>& dates) {
        return dates ? std::optional(ArticleSearchFilters::Range{dates->from, dates->to})
                     : std::nullopt;
    };
    filters.keyInDates = range(f.keyInDates);
    filters.mediaDates = range(f.mediaDates);
    filters.titlePrefix = f.titlePrefix;
    filters.sort = articleSortFromText(f.sortOrder).value_or(ArticleSort::RefNo);
    const ArticleSearchQuery query(filters);
    return {{query.count().sql, query.count().values}, {query.list().sql, query.list().values}};
}

struct SearchCase {
    QString name;
    SearchFilters filters;
};

// Returns the first column of the first row, or 0 when the query returns no rows. A lookup that
// finds nothing therefore yields key 0, and searches are still built with it.
qint32 firstKey(Db& db, const QString& sql, const QVariantList& values = {}) {
    const Rows rows = db.query(sql, values);
    return rows.isEmpty() ? 0 : rows.value(0, 0).toInt();
}

// The first word that most headlines of the industry begin with, client names left out: a
// user looks for a subject ("Government", "Fuel"), the client is a filter of its own.
QString commonTitleStart(Db& db, qint32 industry) {
    // Collects the first word of every company name, so that headlines that open with a client's
    // name are not counted.
    const Rows clients = db.query(QStringLiteral("SELECT COM_NAME FROM COM"));
    QSet<QString> clientWords;
    // `section(' ', 0, 0)` keeps the text before the first space: "Acme Trading" gives "Acme", and
    // a one-word name is kept whole.
    for (int row = 0; row < clients.size(); ++row)
        clientWords << clients.text(row, 0).section(QLatin1Char(' '), 0, 0);
    const Rows titles =
        db.query(QStringLiteral("SELECT TITLE FROM ART WHERE ID_IND = ?"), {industry});
    QHash<QString, int> starts;
    for (int row = 0; row < titles.size(); ++row) {
        const QString word = titles.text(row, 0).section(QLatin1Char(' '), 0, 0);
        // A headline is counted under its first word unless that word is also the first word of a
        // client.
        if (!clientWords.contains(word))
            ++starts[word];
    }
    QString best;
    int bestCount = 0;
    // Keeps the word with the highest count; on a tie the alphabetically smaller word wins, so the
    // result does not depend on QHash's order. With no counted headlines it returns an empty
    // string.
    for (auto it = starts.cbegin(); it != starts.cend(); ++it)
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    return best;
}

// Searches as users run them, on the busiest industry, client and outlet of the data.
QList<SearchCase> typicalSearches(Db& db) {
    // "ORDER BY 2 DESC, 1" takes the industry with the most articles, and on a tie the lowest
    // ID_IND.
    SearchFilters base;
    base.industry = firstKey(db, QStringLiteral("SELECT FIRST 1 ID_IND, COUNT(*) FROM ART "
                                                "GROUP BY ID_IND ORDER BY 2 DESC, 1"));
    // The company with the most articles in that industry, on a tie the lowest ID_COM. The outlet
    // below is chosen the same way.
    const qint32 company = firstKey(
        db,
        QStringLiteral("SELECT FIRST 1 C.ID_COM, COUNT(*) FROM ART A JOIN CLIENTSPEC C "
                       "ON C.ID_ART = A.ID_ART WHERE A.ID_IND = ? GROUP BY 1 ORDER BY 2 DESC, 1"),
        {base.industry});
    const qint32 media = firstKey(db,
                                  QStringLiteral("SELECT FIRST 1 ID_MEDIA, COUNT(*) FROM ART "
                                                 "WHERE ID_IND = ? GROUP BY 1 ORDER BY 2 DESC, 1"),
                                  {base.industry});
    // These lookups match on fixed names; where no row matches, `firstKey` gives 0.
    const qint32 negative =
        firstKey(db, QStringLiteral("SELECT ID_TONE FROM TONE WHERE DESCRIP = 'Negative'"));
    const qint32 national =
        firstKey(db, QStringLiteral("SELECT ID_MEDIA_DIS FROM MEDDIS WHERE DIS_NAME = 'National'"));
    // Focus rows belong to a company, so the focus is looked up for the chosen company.
    const qint32 corporate = firstKey(
        db, QStringLiteral("SELECT ID_FOCUS FROM FOC WHERE ID_COM = ? AND FOC_NAME = 'Corporate'"),
        {company});
    // The lowest ID_ORIGINATION among the chosen company's originations.
    const qint32 pressRelease =
        firstKey(db,
                 QStringLiteral("SELECT FIRST 1 ID_ORIGINATION FROM ORI WHERE ID_COM = ? "
                                "ORDER BY ID_ORIGINATION"),
                 {company});
    // The last whole month of the data.
    const QDate last =
        QDate::fromString(db.query(QStringLiteral("SELECT MAX(KEY_IN_DATE) FROM ART")).text(0, 0),
                          QStringLiteral("yyyy-MM-dd"));
    // Steps back from the month of the latest key-in date to the month before it. For instance, a
    // latest date on the 17th of a month gives the whole previous month, from its 1st to its last
    // day, via `addMonths(1).addDays(-1)`.
    const QDate monthStart = QDate(last.year(), last.month(), 1).addMonths(-1);
    const DateRange month{monthStart, monthStart.addMonths(1).addDays(-1)};
    const QString title = commonTitleStart(db, base.industry);

    QList<SearchCase> cases;
    // Each case starts from a copy of `base`, so it keeps the busiest industry and ticks only what
    // its setter sets.
    const auto add = [&](const QString& name, const std::function<void(SearchFilters&)>& set) {
        SearchFilters filters = base;
        set(filters);
        cases << SearchCase{name, filters};
    };
    add(QStringLiteral("industry only"), [](SearchFilters&) {});
    add(QStringLiteral("industry only, by Media Date"),
        [](SearchFilters& f) { f.sortOrder = QStringLiteral("Media Date"); });
    add(QStringLiteral("industry only, by Title"),
        [](SearchFilters& f) { f.sortOrder = QStringLiteral("Title"); });
    add(QStringLiteral("company"), [&](SearchFilters& f) { f.company = company; });
    add(QStringLiteral("company, focus, origination"), [&](SearchFilters& f) {
        f.company = company;
        f.focus = corporate;
        f.origination = pressRelease;
    });
    add(QStringLiteral("key-in month"), [&](SearchFilters& f) { f.keyInDates = month; });
    add(QStringLiteral("media-date month"), [&](SearchFilters& f) { f.mediaDates = month; });
    add(QStringLiteral("title '") + title + QStringLiteral("'"),
        [&](SearchFilters& f) { f.titlePrefix = title; });
    add(QStringLiteral("company, tone Negative"), [&](SearchFilters& f) {
        f.company = company;
        f.tone = negative;
    });
    add(QStringLiteral("media"), [&](SearchFilters& f) { f.media = media; });
    add(QStringLiteral("coverage National"), [&](SearchFilters& f) { f.coverage = national; });
    add(QStringLiteral("company, key-in month"), [&](SearchFilters& f) {
        f.company = company;
        f.keyInDates = month;
    });
    add(QStringLiteral("company, tone, media-date month, title"), [&](SearchFilters& f) {
        f.company = company;
        f.tone = negative;
        f.mediaDates = month;
        f.titlePrefix = title;
    });
    // Prints the keys behind the case names, so the row counts and timings can be tied to real
    // data.
    std::printf("Searches on industry %d, company %d, media %d, month %s, title prefix '%s'\n\n",
                base.industry, company, media, qPrintable(monthStart.toString("yyyy-MM")),
                qPrintable(title));
    return cases;
}

struct SearchSource {
    QString name;
    SearchQueryBuilder build;
};

// Builds every case with every source. Each pair gives a count and a list, named like "raw/company
// count" and "raw/company list"; `printCounts` and `registerSearches` rely on these suffixes.
QList<NamedQuery> searchQueries(const QList<SearchSource>& sources,
                                const QList<SearchCase>& cases) {
    QList<NamedQuery> queries;
    for (const SearchSource& source : sources)
        for (const SearchCase& search : cases) {
            const SearchQueries built = source.build(search.filters);
            const QString name = source.name + QLatin1Char('/') + search.name;
            queries << NamedQuery{name + QStringLiteral(" count"), built.count}
                    << NamedQuery{name + QStringLiteral(" list"), built.list};
        }
    return queries;
}

// Runs only the count statements and prints each search's row count. `chopped(6)` drops " count",
// which lets the raw and window counts for one case be compared line by line.
void printCounts(Db& db, const QList<NamedQuery>& queries) {
    for (const NamedQuery& query : queries)
        if (query.name.endsWith(QStringLiteral(" count")))
            std::printf("%-60s %8d rows\n", qPrintable(query.name.chopped(6)),
                        db.query(query.query.sql, query.query.values).value(0, 0).toInt());
    std::printf("\n");
}

// Each count is registered once. Each list is registered twice: once with `kPageRows`, as the
// grid's first page, and once whole. `chopped(5)` drops " list", and every name is prefixed with
// the variant.
void registerSearches(Db& db, const QString& variant, const QList<NamedQuery>& queries) {
    for (const NamedQuery& query : queries) {
        const QString name = variant + QLatin1Char('/') + query.name;
        if (name.endsWith(QStringLiteral(" count"))) {
            registerQuery(db, name, query.query);
        } else {
            registerQuery(db, name.chopped(5) + QStringLiteral(" first page"), query.query,
                          kPageRows);
            registerQuery(db, name.chopped(5) + QStringLiteral(" whole list"), query.query);
        }
    }
}

} // namespace

// The searches are built once on the first variant's data, so every variant runs the same
// statements with the same keys. Plans are printed for every variant before any query is
// registered, and then the benchmarks run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QList<BenchVariant> variants = prepareBenchDatabases(BenchConfig::fromEnvironment());

    const QList<SearchSource> sources{{QStringLiteral("raw"), rawSearchQueries},
                                      {QStringLiteral("window"), windowSearchQueries}};

    QList<NamedQuery> queries;
    {
        // Scoped, so this connection is closed by Db's destructor once the statements are built
        // and counted.
        Db db;
        openBenchDatabase(db, variants.first());
        queries = searchQueries(sources, typicalSearches(db));
        printCounts(db, queries);
    }
    for (const BenchVariant& variant : variants)
        printPlans(variant, queries);

    // Db cannot be copied, and a std::list builds each connection in place and never moves it.
    // Each connection stays open until `main` returns, which is after `runBenchmarks`.
    std::list<Db> connections;
    for (const BenchVariant& variant : variants) {
        openBenchDatabase(connections.emplace_back(), variant);
        registerSearches(connections.back(), variant.name, queries);
    }
    return runBenchmarks(argc, argv);
}
