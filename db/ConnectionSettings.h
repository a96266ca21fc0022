#pragma once

#include <QString>

// The installation's connection settings: which data source, which database user and password.
// Read afresh whenever a connection is opened.
struct ConnectionSettings {
    QString dataSource;
    QString user;
    QString password;

    static ConnectionSettings load();

    // The Firebird database string the data source names: a file path for the embedded
    // engine, or host:path / host:alias on a Firebird server.
    QString databaseString() const;

    static QString defaultDataSource() { return QStringLiteral("Tarnwell"); }
    static QString defaultUser() { return QStringLiteral("SYSDBA"); }
    // Where the embedded database of the default data source lives.
    static QString defaultDatabasePath();
    // The settings file, for messages that tell the user where to look.
    static QString settingsFilePath();

    // Writes the defaults (data source, user, the default source's path) where they are
    // missing and keeps the file readable by its owner only.
    static void writeDefaults();
    // Maps a data source name to a database string.
    static void setDataSource(const QString& name, const QString& databaseString);
};

// The TCP port of the Firebird server a database string names, 0 for a file opened by the
// embedded engine.
int serverPortOf(const QString& databaseString);
// The port of a server named without one (the service "gds_db" when the system knows none).
constexpr int DefaultServerPort = 3050;
// True for a database string that names a file opened by the embedded engine.
bool isEmbeddedDatabase(const QString& databaseString);

// Gives the embedded engine a lock folder of the user's own (unless FIREBIRD_LOCK is set). The
// shared default, /tmp/firebird, belongs to whoever created it first (root or the firebird
// server), and then every other user's program fails to open any database. Call before the
// first connection of the process.
void useOwnFirebirdLockFolder();
