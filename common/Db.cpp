/*
 * Wraps one named Qt SQL connection per Db object, using the QIBASE driver. `open` either reads
 * the installation's settings or takes explicit ones, and any failure is thrown as DbError.
 * `query` prepares, binds and fetches the whole result into Rows. `execute` runs one statement and
 * returns how many rows it changed. `executeLogged` runs statements inside a Transaction, which
 * rolls everything back unless `commit` is reached. Text is bound as typed and read back as UTF-8
 * strings.
 */
#include "Db.h"

#include "ConnectionSettings.h"
#include "DbError.h"
#include "ModVell.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Each Db gets its own name in Qt's connection registry, so several Db objects can be open at
// once. The atomic counter keeps names distinct across threads; the first is "kavolta-1".
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("kavolta-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Gives the user a fixed message when the driver reports an empty error text.
QString describe(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unknown database error") : text;
}

QString openFailureHint(const ConnectionSettings& settings, const QString& databaseString,
                        const QString& error) {
    QString hint =
        QStringLiteral("Data source \"%1\" (database %2, user %3). "
                       "The connection settings are in %4.")
            .arg(settings.dataSource,
                 databaseString.isEmpty() ? QStringLiteral("not configured") : databaseString,
                 settings.user, ConnectionSettings::settingsFilePath());
    // The advice about the embedded database is added only when the driver's message mentions
    // "already opened".
    if (error.contains(QStringLiteral("already opened"), Qt::CaseInsensitive))
        hint += QStringLiteral(" The embedded database is open in another program; "
                               "to work from several desks at once, use a Firebird server.");
    return hint;
}

// Binds the values positionally, in list order. A null QString is bound as '', so an empty text is
// stored as '' and not as NULL; null values of any other type are bound unchanged.
void bindAll(QSqlQuery& query, const QVariantList& values) {
    for (const QVariant& value : values) {
        // Text is stored as typed: an empty text as '' (as the change log shows it), not NULL.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.addBindValue(nullText ? QVariant(QStringLiteral("")) : value);
    }
}

// BLOB text columns arrive as bytes; every text column of the schema is UTF-8.
QVariant normalised(const QVariant& value) {
    // Byte arrays are decoded as UTF-8; every other value is returned as it is.
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value;
}

// Only data changes report a row count (the driver warns when asked about DDL).
bool changesRows(const QString& statement) {
    // Matches only when INSERT, UPDATE, DELETE or MERGE is the first word after any leading
    // whitespace: "  update X" matches, but SELECT, DDL or a statement that starts with a comment
    // does not.
    static const QRegularExpression dataChange(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return dataChange.match(statement).hasMatch();
}

void requireIdentifier(const QString& name) {
    // `nextKey` pastes the table and column names into the SQL text, so only plain identifiers are
    // allowed there: "ART" passes, while "ART A" throws DbError.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch())
        throw DbError(QStringLiteral("Not a table or column name: %1").arg(name));
}

} // namespace

NoRowChanged::NoRowChanged()
    : DbError(QStringLiteral("The record was not found (it may have been changed or deleted "
                             "meanwhile); nothing was changed.")) {}

Db::Db()
    : m_connectionName(nextConnectionName()) {}

Db::~Db() {
    close();
}

// The missing-database error is thrown inside the try block, so it gets the same hint as a driver
// failure.
void Db::open() {
    const ConnectionSettings settings = ConnectionSettings::load();
    const QString databaseString = settings.databaseString();
    try {
        if (databaseString.isEmpty())
            throw DbError(QStringLiteral("No database is configured for this data source."));
        open(databaseString, settings.user, settings.password);
    } catch (const DbError& error) {
        throw DbError(error.description() + QStringLiteral("\n\n") +
                      openFailureHint(settings, databaseString, error.description()));
    }
}

void Db::open(const QString& databaseString, const QString& user, const QString& password) {
    // Closing first removes any earlier connection under this name, so `addDatabase` can register
    // it again.
    close();
    useOwnFirebirdLockFolder();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    db.setDatabaseName(databaseString);
    db.setUserName(user);
    db.setPassword(password);
    // Asks the server for UTF-8 text, matching the UTF-8 decoding in `normalised`.
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open())
        throw DbError(describe(db.lastError()));
}

bool Db::isOpen() const {
    // Checks the registry first, so that before `open` or after `close` this returns false without
    // looking up an unknown name.
    return QSqlDatabase::contains(m_connectionName) && database().isOpen();
}

void Db::close() {
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase Db::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

Rows Db::query(const QString& sql, const QVariantList& values) {
    if (!isOpen())
        throw DbError(QStringLiteral("The database connection is not open."));
    QSqlQuery query(database());
    // The rows are read once, in order, so a forward-only cursor is enough.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DbError(describe(query.lastError()));
    bindAll(query, values);
    if (!query.exec())
        throw DbError(describe(query.lastError()));
    QVector<QVariantList> data;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << normalised(query.value(i));
        data << row;
    }
    // Errors that occur while fetching rows, after `exec` has succeeded, are caught here rather
    // than returned as a short result.
    if (query.lastError().isValid())
        throw DbError(describe(query.lastError()));
    return Rows(query.record(), std::move(data));
}

int Db::execute(const Statement& statement) {
    if (!isOpen())
        throw DbError(QStringLiteral("The database connection is not open."));
    QSqlQuery query(database());
    if (!query.prepare(statement.boundText()))
        throw DbError(describe(query.lastError()));
    bindAll(query, statement.values);
    if (!query.exec())
        throw DbError(describe(query.lastError()));
    // Statements that do not change data count as 0 rows changed, so a DDL statement with
    // `requireRow` set would throw NoRowChanged.
    const int changed = changesRows(statement.text) ? query.numRowsAffected() : 0;
    // For example, an update whose row was deleted meanwhile changes 0 rows and throws
    // NoRowChanged.
    if (statement.requireRow && changed == 0)
        throw NoRowChanged();
    return changed;
}

QList<int> Db::executeLogged(const QList<Statement>& statements) {
    // If `execute` or `LogSql` throws, `commit` is never reached, and the Transaction's destructor
    // rolls back every statement and log row already run.
    Transaction transaction(*this);
    QList<int> changed;
    for (const Statement& statement : statements) {
        changed << execute(statement);
        // Each statement is logged after it has run, inside the same transaction.
        ModVell::LogSql(*this, statement.loggedText());
    }
    transaction.commit();
    return changed;
}

// MAX 41 gives 42. An empty table gives a NULL MAX, which gives 1.
qint32 Db::nextKey(const QString& table, const QString& keyColumn) {
    requireIdentifier(table);
    requireIdentifier(keyColumn);
    // MAX walks the key's descending index: the cost does not grow with the table.
    const Rows rows =
        query(QStringLiteral("SELECT MAX(%1) AS HIGHEST FROM %2").arg(keyColumn, table));
    const QVariant highest = rows.isEmpty() ? QVariant() : rows.value(0, 0);
    return highest.isNull() ? 1 : highest.toInt() + 1;
}

// Holds a copy of the connection handle, and begins the transaction at once.
Transaction::Transaction(Db& db)
    : m_database(db.database()) {
    if (!m_database.transaction())
        throw DbError(describe(m_database.lastError()));
}

// The transaction is rolled back whenever `commit` did not finish, including when `commit` itself
// threw, since `m_done` is set only after it succeeds.
Transaction::~Transaction() {
    if (!m_done)
        m_database.rollback();
}

void Transaction::commit() {
    if (!m_database.commit())
        throw DbError(describe(m_database.lastError()));
    m_done = true;
}
