/*
 * Reads the USERS table through a Db and builds the statements that write it. Queries run at once
 * and return Rows. The write methods only build Statements, with a typed password hashed, so the
 * caller decides when they run. A sign-in failure caused by a database that lacks the account
 * columns is turned into a message naming the configured data source.
 */
#include "app/UserStore.h"

#include "common/Session.h"
#include "db/ConnectionSettings.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"

#include <algorithm>

namespace {

// The columns sign-in reads: a database without them is no Kavolta database.
const QStringList SignInColumns{QStringLiteral("ID_USER"), QStringLiteral("USERNAME"),
                                QStringLiteral("PASS"), QStringLiteral("PRIVILEGE"),
                                QStringLiteral("ACT")};

// Counts which of the five sign-in columns USERS has, with TRIM removing the padding Firebird
// keeps on system-table names; the count equals 5 only when every column exists.
bool hasSignInColumns(Db& db) {
    const Rows found = db.query(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                               "WHERE RDB$RELATION_NAME = 'USERS' AND "
                                               "TRIM(RDB$FIELD_NAME) IN (?, ?, ?, ?, ?)"),
                                {SignInColumns.begin(), SignInColumns.end()});
    return found.value(0, 0).toInt() == SignInColumns.size();
}

} // namespace

bool isPlainUserName(const QString& name) {
    // Rejects a blank at either end, e.g. " boss". The loop below then rejects any blank other
    // than U+0020, format characters such as U+200B, and control characters, so "bo ss" passes but
    // a tab inside does not.
    if (name != name.trimmed())
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return (c.isSpace() && c != QLatin1Char(' ')) || category == QChar::Other_Format ||
               category == QChar::Other_Control;
    });
}

Rows UserStore::signInAccount(const QString& name) const {
    try {
        return m_db.query(QStringLiteral("SELECT ID_USER,USERNAME,PASS,PRIVILEGE,ACT FROM USERS "
                                         "WHERE USERNAME=?"),
                          {name});
    } catch (const ConnectionLost&) {
        // Caught first, so a lost connection passes on as it is and is not reported as a wrong
        // database.
        throw;
    } catch (const DbError&) {
        // The engine names only the first column it misses: say what the database is not.
        if (hasSignInColumns(m_db))
            throw;
        const ConnectionSettings settings = ConnectionSettings::load();
        throw DbError(QStringLiteral("The database of the data source \"%1\" (%2) is not a "
                                     "Kavolta database: it holds no user accounts of this "
                                     "program. Choose the data source of a Kavolta database in "
                                     "%3.")
                          .arg(settings.dataSource, settings.databaseString(),
                               ConnectionSettings::settingsFilePath()));
    }
}

Rows UserStore::users() const {
    return m_db.query(QStringLiteral("SELECT USERNAME,ID_USER FROM USERS ORDER BY USERNAME ASC"));
}

Rows UserStore::companies() const {
    return m_db.query(QStringLiteral("SELECT COM_NAME,ID_COM FROM COM ORDER BY COM_NAME ASC"));
}

bool UserStore::nameTaken(const QString& name, qint32 exceptKey) const {
    // A row with the same name whose key is exceptKey does not count, so an account keeps its own
    // name on update.
    return !m_db.query(QStringLiteral("SELECT USERNAME FROM USERS WHERE USERNAME=? AND ID_USER<>?"),
                       {name, exceptKey})
                .isEmpty();
}

bool UserStore::isLastActiveSupervisor(qint32 key) const {
    return Session::holdEveryActiveSupervisor(m_db, QStringLiteral("ID_USER"), key);
}

Statement UserStore::insertStatement(qint32 key, const UserEntry& entry) const {
    // Only a typed password is hashed, and the hash, not the text, goes into PASS.
    const QString stored = entry.password.isEmpty() ? QString() : Password::hash(entry.password);
    return StatementBuilder::insertInto(
        QStringLiteral("USERS"),
        {{QStringLiteral("ID_USER"), key},
         {QStringLiteral("ID_COM"), entry.company},
         {QStringLiteral("USERNAME"), entry.name},
         {QStringLiteral("PASS"), stored},
         {QStringLiteral("PRIVILEGE"), entry.privilege},
         {QStringLiteral("ACT"), entry.active}},
        {.blankBeforeValues = {QStringLiteral("USERNAME"), QStringLiteral("PASS"),
                               QStringLiteral("PRIVILEGE"), QStringLiteral("ACT")}});
}

Statement UserStore::updateStatement(qint32 key, const UserEntry& entry) const {
    ColumnValues set{{QStringLiteral("USERNAME"), entry.name},
                     {QStringLiteral("ID_COM"), entry.company}};
    // PASS is left out of the SET list when nothing was typed, so the stored hash stays; the row
    // is chosen by ID_USER.
    if (!entry.password.isEmpty())
        set << ColumnValue{QStringLiteral("PASS"), Password::hash(entry.password)};
    set << ColumnValue{QStringLiteral("PRIVILEGE"), entry.privilege}
        << ColumnValue{QStringLiteral("ACT"), entry.active};
    return StatementBuilder::update(QStringLiteral("USERS"), set,
                                    {{QStringLiteral("ID_USER"), key}});
}

Statement UserStore::deleteStatement(qint32 key) const {
    // The row's key comes from tableKey for USERS rather than a named column.
    return StatementBuilder::deleteRows(tableKey(QStringLiteral("USERS")).row(key));
}
