#pragma once

#include <QString>
#include <QStringList>

// Creates a Kavolta database: the file (or the database on a Firebird server), the tables,
// the row of article-entry defaults and the first Supervisor. Mends the accounts of an existing
// one: a forgotten password, no active Supervisor left.
namespace DatabaseSetup {

// The user window and its list hold user names of up to 10 characters; a longer name would be
// cut there, and saving it cut would rename the account.
constexpr int MaxUserNameLength = 10;

struct Options {
    QString database; // a file path (embedded engine) or host:path on a server
    QString serverUser = QStringLiteral("SYSDBA");
    QString serverPassword; // the server account's password; not used by the embedded engine
    QString adminName;      // the first Supervisor, or the account a command acts on
    QString adminPassword;  // that account's (new) password
};

// Each throws DbError with a clear description and then has changed nothing. Names are stored
// in lower case, as sign-in looks them up; an empty or overlong name is refused.

// Creates the database (and the folder of an embedded one). An existing database is refused
// untouched, and a database that could not be set up completely is removed again.
void create(const Options& options);
// Sets a new password for an existing account, with its change-log row.
void setPassword(const Options& options);
// Adds an active Supervisor under a name no account has yet, with its change-log row.
void addSupervisor(const Options& options);

// The statements of schema.sql, in order.
QStringList schemaStatements();

} // namespace DatabaseSetup
