#pragma once

#include "bench/DatabaseGenerator.h"

#include <QString>

// A generated database for the benchmarks. Generating 100,000 articles takes minutes, so the
// file is kept in a cache folder ($KAVOLTA_BENCH_CACHE, else ~/.cache/kavolta-bench) under a
// name made of the article count, the seed and a fingerprint of the schema and the generator:
// a changed schema.sql (a new index) or generator gives a new file.
struct BenchDatabase {
    // As the program leaves a database it fills: the indexes keep the statistics they got when
    // the empty database was created, which steers Firebird's optimizer.
    QString path;
    // The same database with the statistics of every index computed afresh (SET STATISTICS,
    // or a backup and restore).
    QString statisticsPath;
    bool generated = false;    // false when the file came from the cache
    GenerationSummary summary; // of the generation, when there was one
};

// The cached databases, made first when missing. Throws DbError. The databases are closed
// again when this returns (the embedded engine lets one process at a time open a file).
BenchDatabase cachedBenchDatabase(int articles, quint64 seed);

// Opens a database file made here.
void openBenchDatabase(Db& db, const QString& path);

// Creates an empty database file as the set-up does: the tables, the defaults row and a first
// Supervisor. Throws DbError.
void createEmptyDatabase(const QString& path);

// Keeps the program's settings and data folders in the folder (never the user's own) and points
// the default data source at the database, so a window that opens its own connection reaches it.
void useDatabaseInSettings(const QString& settingsFolder, const QString& databasePath);
