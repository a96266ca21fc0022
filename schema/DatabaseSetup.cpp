/*
 * Creates Firebird databases and repairs their accounts. The empty database is created through the
 * Firebird client library, while its tables, its first rows and any later account changes go
 * through Db. create checks the name and the account, refuses an embedded file that already
 * exists, creates the database, runs each schema.sql statement, then inserts the default ASAL row
 * and the first Supervisor under key 1. If a DbError occurs after the database was created, create
 * closes, drops and deletes what it made. setPassword and addSupervisor open an existing database
 * and change one USERS row through executeLogged, and addSupervisor does its lookup and insert
 * inside one transaction.
 */
#include "schema/DatabaseSetup.h"

#include "db/ConnectionSettings.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "db/StatementBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <ibase.h>

namespace DatabaseSetup {
namespace {

// fb_interpret moves the cursor through the status vector one message at a time and returns 0
// after the last. The messages are joined with single spaces, and the text is empty when the
// vector holds none.
QString statusText(const ISC_STATUS* status) {
    QString text;
    char buffer[512];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromUtf8(buffer);
    return text;
}

// Produces an SQL string literal with each quote doubled, so O'Neil becomes 'O''Neil'.
QString sqlLiteral(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// QIBASE cannot create a database, so the client library does it directly.
void createEmptyDatabase(const Options& options) {
    useOwnFirebirdLockFolder();
    const QString sql = QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 8192 "
                                       "DEFAULT CHARACTER SET UTF8")
                            .arg(sqlLiteral(options.database), sqlLiteral(options.serverUser),
                                 sqlLiteral(options.serverPassword));
    const QByteArray statement = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;
    // The handles start at zero, and on success this call attaches the new database to db. On
    // failure the engine's messages go into the thrown error.
    if (isc_dsql_execute_immediate(status, &db, &transaction, 0, statement.constData(), 3,
                                   nullptr)) {
        throw DbError(QStringLiteral("The database %1 could not be created: %2")
                          .arg(options.database, statusText(status)));
    }
    isc_detach_database(status, &db);
}

void dropDatabase(const Options& options) {
    // A database parameter buffer holds a version byte, then each item as its tag, one length byte
    // and the bytes. The user SYSDBA becomes the tag, 6, then S Y S D B A.
    QByteArray dpb;
    auto addText = [&dpb](char tag, const QByteArray& value) {
        dpb += tag;
        dpb += char(value.size());
        dpb += value;
    };
    dpb += char(isc_dpb_version1);
    addText(isc_dpb_user_name, options.serverUser.toUtf8());
    addText(isc_dpb_password, options.serverPassword.toUtf8());
    const QByteArray path = options.database.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    // The drop is attempted only if the attach succeeds; nothing is reported either way, since
    // this runs while another error is already being raised.
    if (isc_attach_database(status, 0, path.constData(), &handle, short(dpb.size()),
                            dpb.constData()) == 0)
        isc_drop_database(status, &handle);
}

void requireAccount(const Options& options) {
    // A name made only of spaces is refused. The password is tested as given, so one of spaces
    // passes.
    if (options.adminName.trimmed().isEmpty() || options.adminPassword.isEmpty())
        throw DbError(QStringLiteral("The user needs a name and a password."));
    const QString name = options.adminName.toLower();
    // The length is counted after lowering, so with the limit of 10 an 11-character name is
    // refused before anything is written.
    if (name.size() > MaxUserNameLength)
        throw DbError(QStringLiteral("The user name \"%1\" is too long: at most %2 characters are "
                                     "allowed (%3 were given). Nothing was written.")
                          .arg(name)
                          .arg(MaxUserNameLength)
                          .arg(name.size()));
}

// A missing database file is named as such, not by the engine's words for a failed open.
void openExisting(Db& db, const Options& options) {
    if (options.database.trimmed().isEmpty())
        throw DbError(QStringLiteral("No database was named."));
    // Only an embedded path is checked on disk here; a server path is left to db.open to fail.
    if (isEmbeddedDatabase(options.database) && !QFileInfo::exists(options.database))
        throw DbError(QStringLiteral("The database %1 does not exist.").arg(options.database));
    db.open(options.database, options.serverUser, options.serverPassword);
}

// The first Supervisor and those added later: the same row, spelt differently.
Statement supervisorInsert(qint32 key, const Options& options, const InsertSpelling& spelling) {
    // The row has ID_COM 0, the privilege Supervisor and ACT "1". The password is stored as
    // Password::hash of what was given, never as typed.
    return StatementBuilder::insertInto(
        QStringLiteral("USERS"),
        {{QStringLiteral("ID_USER"), key},
         {QStringLiteral("ID_COM"), 0},
         {QStringLiteral("USERNAME"), options.adminName.toLower()},
         {QStringLiteral("PASS"), Password::hash(options.adminPassword)},
         {QStringLiteral("PRIVILEGE"), QStringLiteral("Supervisor")},
         {QStringLiteral("ACT"), QStringLiteral("1")}},
        spelling);
}

void fillDatabase(Db& db, const Options& options) {
    // The schema statements run one at a time without parameters; a failure throws DbError into
    // create's cleanup.
    for (const QString& statement : schemaStatements())
        db.execute({statement, {}});
    const QString no = QStringLiteral("No");
    db.execute(StatementBuilder::insertInto(QStringLiteral("ASAL"),
                                            {{QStringLiteral("ID_ASAL"), 1},
                                             {QStringLiteral("INDUSTRY"), QStringLiteral("")},
                                             {QStringLiteral("ISSUE"), QStringLiteral("")},
                                             {QStringLiteral("TIPE"), QStringLiteral("")},
                                             {QStringLiteral("TONES"), QStringLiteral("")},
                                             {QStringLiteral("LOGO"), no},
                                             {QStringLiteral("PHOTO"), no},
                                             {QStringLiteral("FLAG"), no},
                                             {QStringLiteral("MENTIONED"), QStringLiteral("Yes")},
                                             {QStringLiteral("QUOTED"), no}},
                                            {.bare = {QStringLiteral("ID_ASAL")}}));
    // The first Supervisor always gets key 1 in a newly filled database.
    db.execute(supervisorInsert(1, options,
                                {.bare = {QStringLiteral("ID_USER"), QStringLiteral("ID_COM")}}));
}

} // namespace

QStringList schemaStatements() {
    // The schema is read from the program's Qt resources, not from disk.
    QFile file(QStringLiteral(":/schema/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("The schema is missing from the program."));
    QStringList statements;
    QString current;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Blank lines and lines starting with -- are skipped. The other lines gather until one ends
    // with ';', and then the gathered text is trimmed and loses that ';'. A ';' inside a line does
    // not end a statement, and a last statement with no ';' is still kept.
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

void create(const Options& options) {
    if (options.database.trimmed().isEmpty())
        throw DbError(QStringLiteral("No database was named."));
    requireAccount(options);
    // Only an embedded file is checked here, before anything is made; a server database is not
    // looked up first.
    if (isEmbeddedDatabase(options.database) && QFileInfo::exists(options.database))
        throw DbError(QStringLiteral("The database %1 already exists; it was left as it is.")
                          .arg(options.database));
    if (isEmbeddedDatabase(options.database))
        QDir().mkpath(QFileInfo(options.database).absolutePath());

    createEmptyDatabase(options);
    Db db;
    // From here on, any DbError removes the new database again. The connection is closed before
    // the drop, and an embedded file is also deleted from disk.
    try {
        db.open(options.database, options.serverUser, options.serverPassword);
        fillDatabase(db, options);
        db.close();
    } catch (const DbError& error) {
        db.close();
        dropDatabase(options);
        if (isEmbeddedDatabase(options.database))
            QFile::remove(options.database);
        throw DbError(QStringLiteral("The database %1 could not be set up: %2")
                          .arg(options.database, error.description()));
    }
}

void setPassword(const Options& options) {
    requireAccount(options);
    Db db;
    openExisting(db, options);
    const QString name = options.adminName.toLower();
    try {
        // mustChangeRow turns an update that matches no row into NoRowChanged, which becomes the
        // message below; the lowered name is the one matched.
        db.executeLogged(mustChangeRow(StatementBuilder::update(
            QStringLiteral("USERS"),
            {{QStringLiteral("PASS"), Password::hash(options.adminPassword)}},
            {{QStringLiteral("USERNAME"), name}})));
    } catch (const NoRowChanged&) {
        throw DbError(QStringLiteral("There is no account \"%1\" in %2; nothing was changed.")
                          .arg(name, options.database));
    }
}

void addSupervisor(const Options& options) {
    requireAccount(options);
    Db db;
    openExisting(db, options);
    const QString name = options.adminName.toLower();
    // The duplicate check, the new key and the insert share this transaction, which is committed
    // only after the insert.
    Transaction transaction(db);
    if (!db.query(QStringLiteral("SELECT ID_USER FROM USERS WHERE USERNAME=?"), {name}).isEmpty())
        throw DbError(QStringLiteral("The account \"%1\" exists already in %2; nothing was added "
                                     "(set-password gives it a new password).")
                          .arg(name, options.database));
    // The new key comes from db.nextKey for USERS.
    db.executeLogged(supervisorInsert(
        db.nextKey(QStringLiteral("USERS")), options,
        {.blankBeforeValues = {QStringLiteral("USERNAME"), QStringLiteral("PASS"),
                               QStringLiteral("PRIVILEGE"), QStringLiteral("ACT")}}));
    transaction.commit();
}

} // namespace DatabaseSetup
