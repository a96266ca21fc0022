#pragma once

#include <QString>
#include <QStringList>

// Creates a Kavolta database: the file (or the database on a Firebird server), the tables,
// the row of article-entry defaults and the first Supervisor.
namespace DatabaseSetup {

struct Options {
    QString database; // a file path (embedded engine) or host:path on a server
    QString serverUser = QStringLiteral("SYSDBA");
    QString serverPassword; // the server account's password; not used by the embedded engine
    QString adminName;
    QString adminPassword;
};

// Throws DbError with a clear description; an existing database is refused untouched, and a
// database that could not be set up completely is removed again.
void create(const Options& options);

// The statements of schema.sql, in order.
QStringList schemaStatements();

} // namespace DatabaseSetup
