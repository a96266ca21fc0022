#include "bench/BenchRunner.h"

#include "bench/BenchDatabase.h"
#include "db/DbError.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

BenchConfig BenchConfig::fromEnvironment() {
    BenchConfig config;
    bool ok = false;
    const int articles = qEnvironmentVariableIntValue("KAVOLTA_BENCH_ARTICLES", &ok);
    if (ok && articles > 0)
        config.articles = articles;
    const quint64 seed = qEnvironmentVariable("KAVOLTA_BENCH_SEED").toULongLong(&ok);
    if (ok)
        config.seed = seed;
    return config;
}

QList<BenchVariant> prepareBenchDatabases(const BenchConfig& config) {
    std::printf("Database: %d articles, seed %llu\n", config.articles,
                static_cast<unsigned long long>(config.seed));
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
    if (only != QLatin1String("fresh"))
        variants << BenchVariant{QStringLiteral("stale-stats"), database.path};
    if (only != QLatin1String("stale"))
        variants << BenchVariant{QStringLiteral("fresh-stats"), database.statisticsPath};
    for (const BenchVariant& variant : variants)
        std::printf("%s: %s\n", qPrintable(variant.name), qPrintable(variant.path));
    std::printf("\n");
    static QTemporaryDir settingsFolder;
    useDatabaseInSettings(settingsFolder.filePath(QStringLiteral("settings")),
                          variants.last().path);
    return variants;
}

void printPlans(const BenchVariant& variant, const QList<NamedQuery>& queries) {
    std::printf("Plans, %s\n", qPrintable(variant.name));
    for (const NamedQuery& query : queries) {
        const QString plan = queryPlan(variant.path, query.query.sql);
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
                rows = work();
                if (cleanUp) {
                    state.PauseTiming();
                    cleanUp();
                    state.ResumeTiming();
                }
            }
        } catch (const DbError& error) {
            state.SkipWithError(qPrintable(error.description()));
            return;
        }
        state.counters["rows"] = rows;
    })->Unit(benchmark::kMillisecond);
}

void registerQuery(Db& db, const QString& name, const BoundQuery& query, int maxRows) {
    registerWork(name, [&db, query, maxRows] { return readRows(db, query, maxRows); });
}

int runBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
