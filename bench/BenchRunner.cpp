/*
 * Sets up benchmark runs on Google Benchmark. The size and seed come from the environment, and
 * prepareBenchDatabases turns the cached database into named variants: two files and, when
 * possible, a copy on a server of the benchmark's own. It also points the program's settings at
 * the last variant. registerQuery and registerWork add timed benchmarks, which runBenchmarks runs.
 * printPlans needs the variant's file to be closed in this process.
 */
#include "bench/BenchRunner.h"

#include "bench/BenchDatabase.h"
#include "db/ConnectionSettings.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "tests/support/FirebirdServer.h"

#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

BenchConfig BenchConfig::fromEnvironment() {
    BenchConfig config;
    bool ok = false;
    // An unset, unparsable or non-positive article count keeps the default.
    const int articles = qEnvironmentVariableIntValue("KAVOLTA_BENCH_ARTICLES", &ok);
    if (ok && articles > 0)
        config.articles = articles;
    // An unset variable gives an empty string, whose conversion fails and keeps the default seed;
    // each call sets ok afresh.
    const quint64 seed = qEnvironmentVariable("KAVOLTA_BENCH_SEED").toULongLong(&ok);
    if (ok)
        config.seed = seed;
    return config;
}

namespace {

// The variant of the database copied onto a server of the benchmark's own, if one can run.
std::optional<BenchVariant> onServer(const BenchVariant& copied) {
    // Only the exact text "off" skips the server; any other value tries it.
    if (qEnvironmentVariable("KAVOLTA_BENCH_SERVER") == QLatin1String("off"))
        return std::nullopt;
    if (const QString reason = FirebirdServer::unavailableReason(); !reason.isEmpty()) {
        std::printf("No server variant: %s\n", qPrintable(reason));
        return std::nullopt;
    }
    // It runs as long as the benchmarks do.
    static FirebirdServer server;
    if (!server.start()) {
        std::printf("No server variant: %s\n", qPrintable(server.error()));
        return std::nullopt;
    }
    // The file is copied onto the server under the name "bench.fdb"; an empty path means the copy
    // failed.
    const QString database = server.copyDatabase(QStringLiteral("bench.fdb"), copied.database);
    if (database.isEmpty()) {
        std::printf("No server variant: %s\n", qPrintable(server.error()));
        return std::nullopt;
    }
    // The server's password travels with the variant, so connections and settings can use it.
    return BenchVariant{QStringLiteral("server"), database, server.password()};
}

} // namespace

bool BenchVariant::onServer() const {
    // A variant counts as on a server exactly when its database text is not one for the embedded
    // engine.
    return !isEmbeddedDatabase(database);
}

QList<BenchVariant> prepareBenchDatabases(const BenchConfig& config) {
    std::printf("Database: %d articles, seed %llu\n", config.articles,
                static_cast<unsigned long long>(config.seed));
    // Flushed so the line shows before a generation that can take minutes.
    std::fflush(stdout);
    const BenchDatabase database = cachedBenchDatabase(config.articles, config.seed);
    if (database.generated) {
        const GenerationSummary& s = database.summary;
        std::printf("Generated in %.1f s: %d articles, %d assessments, %d key messages, "
                    "%d company and %d brand mentions, %d journalist and %d person mentions\n",
                    double(s.milliseconds) / 1000.0, s.articles, s.assessments, s.keyMessages,
                    s.companyMentions, s.brandMentions, s.journalistMentions, s.personMentions);
    } else {
        std::printf("Taken from the cache\n");
    }
    const QString only = qEnvironmentVariable("KAVOLTA_BENCH_STATISTICS");
    QList<BenchVariant> variants;
    // Values other than "fresh" and "stale" keep both. Since only cannot equal both, at least one
    // variant is always added, so variants is never empty when last() is called.
    if (only != QLatin1String("fresh"))
        variants << BenchVariant{QStringLiteral("stale-stats"), database.path};
    if (only != QLatin1String("stale"))
        variants << BenchVariant{QStringLiteral("fresh-stats"), database.statisticsPath};
    // The server copy is made from the last file variant: fresh-stats, unless only the stale one
    // is kept.
    if (const std::optional<BenchVariant> server = onServer(variants.last()))
        variants << *server;
    for (const BenchVariant& variant : variants)
        std::printf("%s: %s\n", qPrintable(variant.name), qPrintable(variant.database));
    std::printf("\n");
    // Static, so the temporary folder, and the settings in it, last until the program ends.
    static QTemporaryDir settingsFolder;
    useDatabaseInSettings(settingsFolder.filePath(QStringLiteral("settings")),
                          variants.last().database);
    // Runs after the defaults are written, so the data source and the server's password land in
    // the same redirected INI settings.
    useVariantInSettings(variants.last());
    return variants;
}

void openBenchDatabase(Db& db, const BenchVariant& variant) {
    db.open(variant.database, ConnectionSettings::defaultUser(), variant.password);
}

void useVariantInSettings(const BenchVariant& variant) {
    ConnectionSettings::setDataSource(ConnectionSettings::defaultDataSource(), variant.database);
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kavolta"),
              QStringLiteral("Kavolta"))
        .setValue(QStringLiteral("Password"), variant.password);
}

void printPlans(const BenchVariant& variant, const QList<NamedQuery>& queries) {
    // A server database is a copy of a file variant, so its plans would only repeat that file's
    // plans.
    if (variant.onServer())
        return;
    std::printf("Plans, %s\n", qPrintable(variant.name));
    for (const NamedQuery& query : queries) {
        const QString plan = queryPlan(variant.database, query.query.sql);
        std::printf("%s\n  %s\n", qPrintable(query.name),
                    qPrintable(QString(plan).replace(QLatin1Char('\n'), QStringLiteral("\n  "))));
        const QStringList scans = naturalScans(plan);
        if (!scans.isEmpty())
            std::printf("  ! reads whole: %s\n", qPrintable(scans.join(QStringLiteral(", "))));
    }
    std::printf("\n");
    std::fflush(stdout);
}

void registerWork(const QString& name, std::function<int()> work, std::function<void()> cleanUp) {
    benchmark::RegisterBenchmark(name.toStdString().c_str(), [work,
                                                              cleanUp](benchmark::State& state) {
        int rows = 0;
        try {
            for (auto _ : state) {
                // Only the last iteration's row count is reported.
                rows = work();
                if (cleanUp) {
                    state.PauseTiming();
                    // Timing is paused, so cleanUp's cost stays out of the measured time.
                    cleanUp();
                    state.ResumeTiming();
                }
            }
        } catch (const DbError& error) {
            // A DbError ends the benchmark as skipped, with the error's text, and no rows counter
            // is set.
            state.SkipWithError(qPrintable(error.description()));
            return;
        }
        state.counters["rows"] = rows;
    })->Unit(benchmark::kMillisecond);
}

void registerQuery(Db& db, const QString& name, const BoundQuery& query, int maxRows) {
    // db is captured by reference, so it must stay open until runBenchmarks returns; the query is
    // captured by value.
    registerWork(name, [&db, query, maxRows] { return readRows(db, query, maxRows); });
}

int runBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Always returns 0; a failing benchmark shows as skipped instead.
    return 0;
}
