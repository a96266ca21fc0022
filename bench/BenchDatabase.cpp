/*
 * Keeps benchmark databases in a cache folder and builds them when they are missing. Files are
 * named by article count, seed and a fingerprint of the schema and the generator.
 * cachedBenchDatabase works out both file names and drops older files for the same count and seed.
 * It makes the main file by creating an empty database, switching off forced writes and running
 * the generator. The statistics file is then a copy of the main file with every user index's
 * statistics recomputed. Both are written under a ".part" name and renamed, so only finished files
 * carry the final names.
 */
#include "bench/BenchDatabase.h"

#include "db/ConnectionSettings.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "schema/DatabaseSetup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <ibase.h>

namespace {

// Falls back to XDG_CACHE_HOME, then to .cache in the home folder, and adds a fixed subfolder
// there; a set KAVOLTA_BENCH_CACHE is used as it stands, with no subfolder.
QString cacheFolder() {
    const QString configured = qEnvironmentVariable("KAVOLTA_BENCH_CACHE");
    if (!configured.isEmpty())
        return configured;
    const QString cacheHome =
        qEnvironmentVariable("XDG_CACHE_HOME", QDir::home().filePath(QStringLiteral(".cache")));
    return QDir(cacheHome).filePath(QStringLiteral("kavolta-bench"));
}

// The first 12 hex digits of a SHA-1 over the schema statements, joined by newlines, and the
// generator's version number: a change to either gives another file name.
QString fingerprint() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(DatabaseSetup::schemaStatements().join(QLatin1Char('\n')).toUtf8());
    hash.addData(QByteArray::number(DatabaseGenerator::version));
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// Older files of the same count and seed (another schema or generator) are of no more use.
void removeStale(const QDir& folder, const QString& prefix, const QString& current) {
    // With the prefix "articles-1000-seed-7-", a file for 10000 articles does not match, because
    // its name differs right after "1000". The current main file, its "-statistics" twin and their
    // ".part" files all start with the current name and stay.
    const QStringList files = folder.entryList({prefix + QStringLiteral("*")}, QDir::Files);
    for (const QString& file : files)
        if (!file.startsWith(current))
            QFile::remove(folder.filePath(file));
}

// Forced writes make every page write wait for the disk; a database that can be generated
// again does without them, which makes generating it many times faster.
void switchOffForcedWrites(const QString& path) {
    // The parameter buffer holds a version byte, then the user-name tag with length 6 and the text
    // SYSDBA, then the forced-write tag with a one-byte value 0. Attaching with it stores the
    // setting in the file, and the handle is detached straight after.
    const QByteArray file = path.toUtf8();
    QByteArray dpb;
    dpb += char(isc_dpb_version1);
    dpb += char(isc_dpb_user_name);
    dpb += char(6);
    dpb += "SYSDBA";
    dpb += char(isc_dpb_force_write);
    dpb += char(1);
    dpb += char(0);
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    if (isc_attach_database(status, 0, file.constData(), &handle, short(dpb.size()),
                            dpb.constData()))
        throw DbError(QStringLiteral("Forced writes could not be switched off for %1").arg(path));
    isc_detach_database(status, &handle);
}

// Made under another name first, so an interrupted run leaves no half-made cache file.
template <typename Make> void makeOnce(const QString& path, Make&& make) {
    const QString partial = path + QStringLiteral(".part");
    // A ".part" file left by an interrupted run is deleted first, so make always starts with no
    // file.
    QFile::remove(partial);
    make(partial);
    // QFile::rename does not overwrite, so this relies on the caller having found path missing.
    if (!QFile::rename(partial, path))
        throw DbError(QStringLiteral("%1 could not be renamed to %2").arg(partial, path));
}

void generate(const QString& path, int articles, quint64 seed, GenerationSummary& summary) {
    // Forced writes are switched off before the generator's connection is opened, so all of its
    // inserts run without them.
    createEmptyDatabase(path);
    switchOffForcedWrites(path);
    Db db;
    openBenchDatabase(db, path);
    summary = DatabaseGenerator(db, seed).generate(articles);
}

// Firebird keeps an index's selectivity from when it was last computed: for a database
// created empty and filled afterwards, from when the table was empty.
void recomputeStatistics(const QString& from, const QString& path) {
    // The statistics are set on a copy, so the file at from keeps the statistics its indexes got
    // when empty.
    if (!QFile::copy(from, path))
        throw DbError(QStringLiteral("%1 could not be copied to %2").arg(from, path));
    Db db;
    openBenchDatabase(db, path);
    // TRIM is needed because RDB$INDEX_NAME is a blank-padded CHAR. A null system flag counts as a
    // user index; system indexes are left alone.
    const Rows indexes = db.query(QStringLiteral(
        "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    for (int row = 0; row < indexes.size(); ++row)
        db.execute({QStringLiteral("SET STATISTICS INDEX ") + indexes.text(row, 0), {}});
}

} // namespace

void openBenchDatabase(Db& db, const QString& path) {
    // Files made here are opened as SYSDBA with an empty password.
    db.open(path, QStringLiteral("SYSDBA"), QString());
}

void createEmptyDatabase(const QString& path) {
    DatabaseSetup::Options options;
    options.database = path;
    options.adminName = QStringLiteral("bench");
    options.adminPassword = QStringLiteral("bench");
    DatabaseSetup::create(options);
}

void useDatabaseInSettings(const QString& settingsFolder, const QString& databasePath) {
    // Test mode and the INI path must be set before the defaults are written, or the defaults
    // would land in the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
    ConnectionSettings::writeDefaults();
    ConnectionSettings::setDataSource(ConnectionSettings::defaultDataSource(), databasePath);
}

BenchDatabase cachedBenchDatabase(int articles, quint64 seed) {
    QDir folder(cacheFolder());
    folder.mkpath(QStringLiteral("."));
    const QString prefix = QStringLiteral("articles-%1-seed-%2-").arg(articles).arg(seed);
    const QString name = prefix + fingerprint();
    BenchDatabase result;
    result.path = folder.filePath(name + QStringLiteral(".fdb"));
    result.statisticsPath = folder.filePath(name + QStringLiteral("-statistics.fdb"));
    // Stale files go before the existence checks, so only files of the current name can be found
    // below.
    removeStale(folder, prefix, name);
    if (!QFile::exists(result.path)) {
        // A statistics file beside a missing main file came from another generation, so it is made
        // again from the new one.
        QFile::remove(result.statisticsPath);
        makeOnce(result.path, [&](const QString& partial) {
            generate(partial, articles, seed, result.summary);
        });
        // summary is filled only here; a database taken from the cache leaves it at its defaults.
        result.generated = true;
    }
    // This also runs when the main file came from the cache but its statistics copy is missing.
    if (!QFile::exists(result.statisticsPath))
        makeOnce(result.statisticsPath,
                 [&](const QString& partial) { recomputeStatistics(result.path, partial); });
    return result;
}
