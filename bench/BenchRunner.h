#pragma once

#include "bench/BenchQuery.h"

#include <QList>
#include <QString>

#include <functional>
#include <string>

class Db;

// The database a benchmark run works on: KAVOLTA_BENCH_ARTICLES articles (default 100,000)
// generated with the seed KAVOLTA_BENCH_SEED (default 20240601).
struct BenchConfig {
    int articles = 100000;
    quint64 seed = 20240601;
    static BenchConfig fromEnvironment();
};

// One database the benchmarks run on, named in the benchmarks' names: a file the embedded engine
// opens, or a database on a server.
struct BenchVariant {
    QString name;
    QString database;
    QString password = {};

    bool onServer() const;
};

// Generates the database or takes it from the cache and prints which (with the generation's
// figures). Gives two variants of it: "stale-stats", the indexes' statistics as a database
// created empty and filled by the program has them, and "fresh-stats", recomputed;
// KAVOLTA_BENCH_STATISTICS=stale or =fresh keeps one. Then, where a Firebird server of the
// benchmark's own can run on loopback (tests/support/FirebirdServer: as root), "server": the
// last of them on that server, through which several desks work (KAVOLTA_BENCH_SERVER=off leaves
// it out). Points the program's connection settings at the last variant.
QList<BenchVariant> prepareBenchDatabases(const BenchConfig& config);

void openBenchDatabase(Db& db, const BenchVariant& variant);
// Points the program's connection settings at the variant, so a window that opens its own
// connection reaches it.
void useVariantInSettings(const BenchVariant& variant);

struct NamedQuery {
    QString name;
    BoundQuery query;
};

// Prints the plan of each query on the variant's database and names the tables it reads
// whole (a server's database has the plans of the file it was copied from: none are printed).
// The database must not be open in this process.
void printPlans(const BenchVariant& variant, const QList<NamedQuery>& queries);

// Registers a benchmark that runs the query and reads maxRows rows (all when negative) in
// each iteration; the rows read are reported as the counter "rows".
void registerQuery(Db& db, const QString& name, const BoundQuery& query, int maxRows = -1);
// Registers a benchmark of any piece of work that returns how many rows it produced;
// `cleanUp`, when given, runs after each iteration outside the timing.
void registerWork(const QString& name, std::function<int()> work,
                  std::function<void()> cleanUp = {});

// Runs the registered benchmarks with Google Benchmark's command line.
int runBenchmarks(int& argc, char** argv);
