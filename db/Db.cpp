/*
 * Implements the connection that the rest of the program talks to the database through. It opens
 * from the installation's settings or from given credentials, and turns each QSqlError into a
 * DbError subclass with a message for the user. `withReconnect` wraps each step. Outside a
 * transaction it reopens a connection marked lost and retries a step once. Transactions nest by a
 * depth count: only the outermost begin, commit and rollback reach the server, and a failed inner
 * part sets `m_rollbackOnly`. Reads go through `RowCursor`, which fetches in batches. Writes first
 * check text lengths against column sizes read from the catalogue, and many-row inserts send rows
 * packed many to a call.
 */
#include "db/Db.h"

#include "db/ConnectionSettings.h"
#include "db/DbError.h"
#include "db/Ending.h"
#include "db/PackedRows.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The counter is atomic, so Db objects made on different threads still get distinct Qt connection
// names. `fetchAndAddRelaxed` returns the old value, so the first name is kavolta-1.
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("kavolta-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// A driver error with no text still gives the user a sentence rather than an empty message.
QString describe(const QSqlError& error) {
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unknown database error") : text;
}

// Names the data source, database string, user and settings file, but never the password. An empty
// database string reads "not configured". The extra sentence about the embedded database is added
// only when the engine's text says "already opened".
QString openFailureHint(const ConnectionSettings& settings, const QString& databaseString,
                        const QString& error) {
    QString hint =
        QStringLiteral("Data source \"%1\" (database %2, user %3). "
                       "The connection settings are in %4.")
            .arg(settings.dataSource,
                 databaseString.isEmpty() ? QStringLiteral("not configured") : databaseString,
                 settings.user, ConnectionSettings::settingsFilePath());
    if (error.contains(QStringLiteral("already opened"), Qt::CaseInsensitive))
        hint += QStringLiteral(" The embedded database is open in another program; "
                               "to work from several desks at once, use a Firebird server.");
    return hint;
}

// The engine's SQL codes (Firebird reports them as the driver's native error code).
namespace SqlCode {
constexpr int DuplicateKey = -803;   // a primary or unique key taken already
constexpr int SystemError = -902;    // the connection to the server is gone (or an I/O fault)
constexpr int UpdateConflict = -913; // another desk's change of the same row, or a deadlock
} // namespace SqlCode

// The column types of RDB$FIELDS that matter here.
namespace FieldType {
constexpr int Char = 14;
constexpr int Varchar = 37;
constexpr int Blob = 261;
} // namespace FieldType

// A native code that is not a number gives 0. That matches none of the SqlCode values, so `fail`
// ends in a plain DbError with the engine's text.
int sqlCodeOf(const QSqlError& error) {
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    return isNumber ? code : 0;
}

// The system's words for a full disk: in the program's language, as the embedded engine writes
// them, and in English, as a server usually does.
bool namesFullDisk(const QString& text) {
    return text.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive) ||
           text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)), Qt::CaseInsensitive);
}

// BLOB text columns arrive as bytes; every text column of the schema is UTF-8. A NULL stays
// NULL, as in the other text columns: the text of an empty QByteArray would be an empty text,
// which a Save writes back as ''.
QVariant normalised(const QVariant& value) {
    // Values of any other type pass through unchanged. A null byte array becomes a null QString,
    // so the row still reads as NULL. Bytes "abc" become the QString "abc", decoded as UTF-8 to
    // match the connection's UTF8 character set.
    if (value.typeId() != QMetaType::QByteArray)
        return value;
    if (value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    return QString::fromUtf8(value.toByteArray());
}

// Only data changes report a row count (the driver warns when asked about DDL).
bool changesRows(const QString& statement) {
    // Compiled once and anchored at the start. "  update T set …" matches, while a SELECT or any
    // statement opening with another word gives no row count (0 in `execute`).
    static const QRegularExpression dataChange(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return dataChange.match(statement).hasMatch();
}

// Table and column names are spliced into SQL text (`readRow`, `lockRow`), so only a letter or
// underscore followed by letters, digits and underscores passes. For example "A-1" throws
// ProgrammingError.
void requireIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch())
        throw ProgrammingError(QStringLiteral("Not a table or column name: %1").arg(name));
}

void requireIdentifiers(const RowKey& row) {
    requireIdentifier(row.table);
    for (const auto& [column, value] : row.columns)
        requireIdentifier(column);
}

} // namespace

NoRowChanged::NoRowChanged()
    : DbError(QStringLiteral("The record was not found (it may have been changed or deleted "
                             "meanwhile); nothing was changed.")) {}

LockTimeout::LockTimeout(const QString& nothingDone)
    : DbError(QStringLiteral("Another desk is changing the same record at this moment; %1. Please "
                             "try again in a moment.")
                  .arg(nothingDone)) {}

// The flag both picks the message and is handed on to ConnectionLost. True means the statement may
// have reached the server, so the user is told to check the record.
ServerNotAnswering::ServerNotAnswering(bool mayHaveReachedDatabase)
    : ConnectionLost(
          mayHaveReachedDatabase
              ? QStringLiteral("The database server stopped answering while the change was being "
                               "saved (it may have stopped, or the network to it may be down), "
                               "so the change may or may not have been saved. Once the server "
                               "answers again, look at the record before saving it again.")
              : QStringLiteral("The database server does not answer (it may have stopped, or the "
                               "network to it may be down); nothing of this action was saved. "
                               "Please try again in a while: the program connects to the server "
                               "anew once it answers."),
          mayHaveReachedDatabase) {}

TookTooLong::TookTooLong()
    : DbError(QStringLiteral("The database took too long to answer, so the action was stopped; "
                             "nothing of it was saved. Please try again.")) {}

ParentGone::ParentGone()
    : DbError(
          QStringLiteral("The record this entry belongs to was not found (another desk may have "
                         "deleted it meanwhile); nothing was saved.")) {}

ChangedMeanwhile::ChangedMeanwhile(const QString& seeNow)
    : DbError(QStringLiteral("Another desk changed this record after you opened it; nothing was "
                             "saved. %1, then make your change again.")
                  .arg(seeNow)) {}

ChangedBeforeDelete::ChangedBeforeDelete()
    : DbError(QStringLiteral("Another desk changed this record after you opened it; nothing was "
                             "deleted. Pick it again to see the change.")) {}

DuplicateKey::DuplicateKey()
    : DbError(QStringLiteral("Another desk saved a record with the same key at the same moment; "
                             "nothing was saved. Please save again.")) {}

// Table, column and both lengths are kept, so `messageFor` can restate the same failure with the
// caption the user sees instead of the column name.
TextTooLong::TextTooLong(const QString& table, const QString& column, int maxLength, int length)
    : DbError(QStringLiteral("The text of %1 is too long: at most %2 characters are allowed "
                             "(%3 were given). Nothing was saved.")
                  .arg(column)
                  .arg(maxLength)
                  .arg(length))
    , m_table(table)
    , m_column(column)
    , m_maxLength(maxLength)
    , m_length(length) {}

QString TextTooLong::messageFor(const QString& fieldCaption) const {
    return QStringLiteral("\"%1\" is too long: at most %2 characters are allowed (%3 were "
                          "typed). Nothing was saved.")
        .arg(fieldCaption)
        .arg(m_maxLength)
        .arg(m_length);
}

// The name is fixed for the object's life, so every open and close pair adds and removes the same
// Qt connection.
Db::Db()
    : m_connectionName(nextConnectionName()) {}

// Closing removes the named connection from Qt's registry, so the name does not outlive the
// object.
Db::~Db() {
    close();
}

// Settings are read afresh on each call. Any DbError from the inner open, including the "no
// database configured" one, is thrown again as a plain DbError with the hint appended.
// `m_openedFromSettings` is set only after success, because the inner open clears it first.
void Db::open() {
    const ConnectionSettings settings = ConnectionSettings::load();
    const QString databaseString = settings.databaseString();
    try {
        if (databaseString.isEmpty())
            throw DbError(QStringLiteral("No database is configured for this data source."));
        open(databaseString, settings.user, settings.password);
        m_openedFromSettings = true;
    } catch (const DbError& error) {
        throw DbError(error.description() + QStringLiteral("\n\n") +
                      openFailureHint(settings, databaseString, error.description()));
    }
}

// Closes any earlier connection first, which also resets transaction depth and the column cache.
// The credentials are stored before the attempt, so `reopen` uses them even when this open fails.
void Db::open(const QString& databaseString, const QString& user, const QString& password) {
    close();
    useOwnFirebirdLockFolder();
    m_databaseString = databaseString;
    m_user = user;
    m_password = password;
    m_openedFromSettings = false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    db.setDatabaseName(databaseString);
    db.setUserName(user);
    db.setPassword(password);
    // UTF8 as the connection's character set makes BLOB bytes UTF-8, which `normalised` relies on
    // when it decodes them.
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    {
        const std::unique_ptr<CallWatch> watch = CallWatch::attaching(databaseString);
        if (!db.open()) {
            // The program ends, or the work was cancelled: it stops without a word.
            if (watch->cutOff() && Ending::stopsHere())
                throw ActionAbandoned();
            if (watch->cutOff())
                throw ServerNotAnswering(false);
            throw DbError(describe(db.lastError()));
        }
    }
    // The port and the lost/unanswered flags are reset only after a successful open. A failed open
    // leaves them as they were.
    m_serverPort = serverPortOf(databaseString);
    m_lost = false;
    m_unanswered = false;
}

// Settings are used when the last successful open came from them, or when no database string was
// ever given.
void Db::reopen() {
    if (m_openedFromSettings || m_databaseString.isEmpty())
        open();
    else
        open(m_databaseString, m_user, m_password);
}

// The returned function captures copies of the strings, so it still works after this Db is gone.
// It always opens with explicit credentials, not from settings.
std::function<void(Db&)> Db::sameDatabase() const {
    return [database = m_databaseString, user = m_user, password = m_password](Db& db) {
        db.open(database, user, password);
    };
}

// Both checks are needed: after `close` the name is removed from the registry, and before the
// first `open` it was never added.
bool Db::isOpen() const {
    return QSqlDatabase::contains(m_connectionName) && database().isOpen();
}

// Transaction state and the column cache are cleared even when there is no connection. The cache
// belongs to the connection, so a reopen onto another database reads the columns afresh.
void Db::close() {
    m_transactionDepth = 0;
    m_rollbackOnly = false;
    m_tableColumns.clear();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        const CallWatch watch(db, m_serverPort, CallWatch::Kind::Call);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_serverPort = 0;
}

QSqlDatabase Db::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

// The order of checks matters. A full disk is tested first, so it wins over the code, and marks
// the connection lost only when reported as -902. Next, -902 marks it lost, so the next step
// outside a transaction reopens. Then come -803 and -913, and anything else throws the engine's
// text. For example, code -913 throws UpdateConflict.
void Db::fail(const QSqlError& error, bool mayHaveReachedDatabase) {
    const QString text = describe(error);
    const int code = sqlCodeOf(error);
    if (namesFullDisk(text)) {
        m_lost = code == SqlCode::SystemError;
        throw DbError(QStringLiteral("There is no space left on the disk that holds the database, "
                                     "so nothing of this action was saved. Please make room on "
                                     "that disk (or ask whoever looks after the database to), "
                                     "then try again."));
    }
    if (code == SqlCode::SystemError) {
        m_lost = true;
        throw ConnectionLost(
            mayHaveReachedDatabase
                ? QStringLiteral("The connection to the database was lost while saving; the "
                                 "change may not have been saved. Check it before saving again.\n"
                                 "(%1)")
                      .arg(text)
                : QStringLiteral("The connection to the database was lost; nothing of this "
                                 "action was saved. Please try again.\n(%1)")
                      .arg(text),
            mayHaveReachedDatabase);
    }
    if (code == SqlCode::DuplicateKey)
        throw DuplicateKey();
    if (code == SqlCode::UpdateConflict)
        throw UpdateConflict();
    throw DbError(text);
}

// A cut-off marks the connection both lost and unanswered: the next step reopens, but
// `rollbackOuter` does not reconnect within this action. A cancelled Write was waiting on a row
// lock, so it becomes LockTimeout; any other cancelled kind becomes TookTooLong. Without a cut-off
// or cancellation, the SQL code decides.
void Db::fail(const QSqlError& error, const CallWatch& watch, bool mayHaveReachedDatabase) {
    if (watch.cutOff()) {
        m_lost = true;
        m_unanswered = true;
    }
    // The program ends, or the work was cancelled: the action stops as Cancel stops it, without
    // a word.
    if ((watch.cutOff() || watch.cancelled()) && Ending::stopsHere())
        throw ActionAbandoned();
    if (watch.cutOff())
        throw ServerNotAnswering(mayHaveReachedDatabase);
    if (watch.cancelled()) {
        if (watch.kind() == CallWatch::Kind::Write)
            throw LockTimeout();
        throw TookTooLong();
    }
    fail(error, mayHaveReachedDatabase);
}

// Built anew for each call from the current connection and port, so a watch never refers to a
// closed connection.
CallWatch Db::watch(CallWatch::Kind kind) const {
    return CallWatch(database(), m_serverPort, kind);
}

// The handler order matters. ServerNotAnswering derives from ConnectionLost, so its handler must
// come first, or an unanswering server would be retried at once. Reopen is allowed only outside a
// transaction, because `reopen` closes and would drop the transaction's depth. A second failure of
// the retried step propagates.
template <typename Step> auto Db::withReconnect(Step&& step) -> decltype(step()) {
    // The program ends: an action stops at its next statement.
    if (inTransaction())
        Ending::checkpoint();
    if (m_lost && !inTransaction())
        reopen();
    if (!isOpen())
        throw DbError(QStringLiteral("The database connection is not open."));
    try {
        return step();
    } catch (const ServerNotAnswering&) {
        // A new connection would wait for the same server: the next action tries again.
        throw;
    } catch (const ConnectionLost&) {
        if (inTransaction())
            throw;
        // Nothing of this step reached the database: run it on a new connection.
        reopen();
        return step();
    }
}

// Results are read once, front to back, so forward-only lets the driver drop rows already read. A
// failed prepare ends in `fail`, which never returns.
std::unique_ptr<QSqlQuery> Db::prepared(const QString& sql, const CallWatch& watch) {
    auto query = std::make_unique<QSqlQuery>(database());
    query->setForwardOnly(true);
    if (!query->prepare(sql))
        fail(query->lastError(), watch);
    return query;
}

// Values bind by position, so their count and order must match the placeholders in the text.
void Db::runPrepared(QSqlQuery& query, const QVariantList& bound, const CallWatch& watch) {
    for (int i = 0; i < bound.size(); ++i)
        query.bindValue(i, bound[i]);
    if (!query.exec())
        fail(query.lastError(), watch);
}

std::unique_ptr<QSqlQuery> Db::run(const QString& sql, const QVariantList& bound,
                                   const CallWatch& watch) {
    std::unique_ptr<QSqlQuery> query = prepared(sql, watch);
    runPrepared(*query, bound, watch);
    return query;
}

// Every value is converted by `SqlValue::bound` before binding, and the whole run is watched as a
// Read.
std::unique_ptr<QSqlQuery> Db::run(const QString& sql, const QVariantList& values) {
    QVariantList bound;
    for (const QVariant& value : values)
        bound << SqlValue::bound(value);
    return run(sql, bound, this->watch(CallWatch::Kind::Read));
}

// The whole result is fetched inside `withReconnect`, so a fetch that finds the connection lost
// outside a transaction is retried on a new one.
Rows Db::query(const QString& sql, const QVariantList& values) {
    return withReconnect([&] { return RowCursor(*this, run(sql, values)).next(-1); });
}

// Only the run is retried. Later `next` calls on the cursor are not under `withReconnect`.
RowCursor Db::cursor(const QString& sql, const QVariantList& values) {
    return withReconnect([&] { return RowCursor(*this, run(sql, values)); });
}

RowCursor::RowCursor(Db& db, std::unique_ptr<QSqlQuery> query)
    : m_db(&db)
    , m_query(std::move(query)) {}

RowCursor::RowCursor(RowCursor&&) noexcept = default;
RowCursor& RowCursor::operator=(RowCursor&&) noexcept = default;

// A query left open ends its statement (and a transaction of its own) on the server.
RowCursor::~RowCursor() {
    if (!m_query)
        return;
    const CallWatch watch = m_db->watch(CallWatch::Kind::Call);
    m_query.reset();
}

Rows RowCursor::next(int maxRows) {
    if (!m_query)
        return {};
    return fetch(maxRows, m_db->watch(CallWatch::Kind::Read));
}

// The size test comes before `next()`, so a full batch does not consume an extra row. For example,
// with maxRows 2 and 5 rows, two `next()` calls succeed, `more` stays true and the query is kept.
// Only when `next()` returns false is the query released, after which `atEnd` is true, and a valid
// error from it is thrown. With maxRows 0 no row is read and the cursor stays open.
Rows RowCursor::fetch(int maxRows, const CallWatch& watch) {
    QVector<QVariantList> data;
    const QSqlRecord header = m_query->record();
    const int columns = header.count();
    bool more = true;
    while ((maxRows < 0 || data.size() < maxRows) && (more = m_query->next())) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << normalised(m_query->value(i));
        data << row;
    }
    if (!more) {
        const QSqlError error = m_query->lastError();
        m_query.reset();
        if (error.isValid())
            m_db->fail(error, watch);
    }
    return Rows(header, std::move(data));
}

const TableColumns& Db::tableColumns(const QString& table) {
    auto found = m_tableColumns.constFind(table);
    if (found != m_tableColumns.constEnd())
        return *found;
    // TRIM because catalogue names are fixed-width CHAR. The result is cached per table name as
    // given.
    const Rows rows = query(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS COLUMN_NAME, "
                                           "F.RDB$FIELD_TYPE AS FIELD_TYPE, "
                                           "F.RDB$CHARACTER_LENGTH AS MAX_CHARS "
                                           "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                                           "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                           "WHERE RF.RDB$RELATION_NAME = ?"),
                            {table});
    TableColumns columns;
    for (int row = 0; row < rows.size(); ++row) {
        const QString name = rows.text(row, "COLUMN_NAME");
        // Only CHAR and VARCHAR record a length, and BLOBs are noted. Columns of other types are
        // left out, so `fitsColumn` and `checkTextLengths` treat them as unlimited.
        switch (rows.value(row, "FIELD_TYPE").toInt()) {
        case FieldType::Char:
        case FieldType::Varchar:
            columns.textLengths.insert(name, rows.value(row, "MAX_CHARS").toInt());
            break;
        case FieldType::Blob:
            columns.blobs.insert(name);
            break;
        }
    }
    return *m_tableColumns.insert(table, columns);
}

bool Db::fitsColumn(const QString& table, const QString& column, const QString& text) {
    // -1 stands for "no known length". The count comes from `SqlValue::characterCount`, not
    // `QString::size`. For example, VARCHAR(10) holding 11 characters gives false.
    const int maxLength = tableColumns(table).textLengths.value(column, -1);
    return maxLength < 0 || SqlValue::characterCount(text) <= maxLength;
}

// An empty entry in `filledColumns` is a value that fills no column. When every entry is empty,
// the catalogue is not even read. Only QString values are checked, up to the shorter of the value
// and column lists, and the first text that is too long throws.
void Db::checkTextLengths(const Statement& statement, const QList<QVariantList>& rows) {
    const QStringList& columns = statement.filledColumns;
    if (std::all_of(columns.cbegin(), columns.cend(), [](const QString& c) { return c.isEmpty(); }))
        return;
    const QHash<QString, int>& lengths = tableColumns(statement.table).textLengths;
    for (const QVariantList& values : rows) {
        for (qsizetype i = 0; i < std::min(values.size(), columns.size()); ++i) {
            if (columns[i].isEmpty() || values[i].typeId() != QMetaType::QString)
                continue;
            const int maxLength = lengths.value(columns[i], -1);
            const int length = SqlValue::characterCount(values[i].toString());
            if (maxLength >= 0 && length > maxLength)
                throw TextTooLong(statement.table, columns[i], maxLength, length);
        }
    }
}

// Lengths are checked and the text built once, before any retry, so nothing is written when a text
// is too long. The Write watch covers both the run and the row-count call.
int Db::execute(const Statement& statement) {
    checkTextLengths(statement, {statement.values});
    const QString text = statement.boundText(placeholders(statement, statement.values));
    return withReconnect([&] {
        // The count of changed rows is asked of the server too.
        const CallWatch watch = this->watch(CallWatch::Kind::Write);
        const std::unique_ptr<QSqlQuery> query = run(text, statement.boundValues(), watch);
        const int changed = changesRows(statement.text) ? query->numRowsAffected() : 0;
        // A statement that is not INSERT, UPDATE, DELETE or MERGE counts 0 rows here, so with
        // `requireRow` set it always throws.
        if (statement.requireRow && changed == 0)
            throw NoRowChanged();
        return changed;
    });
}

// A statement without a table, such as hand-written SQL, gets no placeholder list.
QStringList Db::placeholders(const Statement& statement, const QVariantList& values) {
    if (statement.table.isEmpty())
        return {};
    return BlobText::placeholders(tableColumns(statement.table), statement.filledColumns, values);
}

// Empty input returns 0 without opening a transaction. Packed inserts need the table and a column
// for every value, so any empty entry is refused.
int Db::executeMany(const Statement& statement, const QList<QVariantList>& rows,
                    const RowsWritten& written) {
    if (rows.isEmpty())
        return 0;
    if (statement.table.isEmpty() || statement.filledColumns.contains(QString()))
        throw ProgrammingError(QStringLiteral("Rows are written by an insert of their columns."));
    Transaction transaction(*this);
    insertRows(statement, rows, written);
    transaction.commit();
    return int(rows.size());
}

void Db::insertRows(const Statement& statement, const QList<QVariantList>& rows,
                    const RowsWritten& written) {
    // Lengths are checked before the retry wrapper, so a text that is too long stops the insert
    // before any row is written.
    checkTextLengths(statement, rows);
    withReconnect([&] { writeRows(statement, rows, written); });
}

// The savepoint name is spliced into SQL unchecked. Each statement runs inside the transaction, so
// `withReconnect` does not retry it on a lost connection. After a DbError the step's writes are
// rolled back to the savepoint and the error goes on to the caller.
void Db::undoneOnFailure(const QString& savepoint, const std::function<void()>& step) {
    if (!inTransaction())
        throw ProgrammingError(QStringLiteral("A savepoint is set inside a transaction."));
    // The savepoint's name is the program's own, never input.
    const auto runStatement = [&](const QString& sql) {
        withReconnect([&] { run(sql, {}, watch(CallWatch::Kind::Write)); });
    };
    runStatement(QStringLiteral("SAVEPOINT ") + savepoint);
    try {
        step();
    } catch (const DbError&) {
        runStatement(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
        throw;
    }
    runStatement(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
}

// The block statement is prepared on first use and reused for every batch. A batch is flushed
// before a row that would push it past one call's limit. `written` receives running totals; for
// example, a first flush of 3 rows reports 3, and a single unpackable row after it reports 4.
void Db::writeRows(const Statement& statement, const QList<QVariantList>& rows,
                   const RowsWritten& written) {
    std::unique_ptr<QSqlQuery> block;
    QByteArray packed;
    qsizetype rowsPacked = 0;
    qsizetype rowsWritten = 0;
    const auto wrote = [&](qsizetype count) {
        rowsWritten += count;
        if (written)
            written(rowsWritten);
    };
    const auto writePacked = [&] {
        if (packed.isEmpty())
            return;
        if (!block)
            block = prepared(PackedRows::insertBlock(statement.table, statement.filledColumns),
                             watch(CallWatch::Kind::Call));
        runPrepared(*block, {packed}, watch(CallWatch::Kind::Write));
        packed.clear();
        wrote(std::exchange(rowsPacked, 0));
    };
    for (const QVariantList& row : rows) {
        Ending::checkpoint();
        const std::optional<QByteArray> values = PackedRows::pack(row);
        // A row that cannot be packed is inserted alone, at once, ahead of any rows already packed
        // and not yet sent.
        if (!values) {
            const Statement one{statement.text, row, false, statement.table,
                                statement.filledColumns};
            run(one.boundText(placeholders(one, row)), one.boundValues(),
                watch(CallWatch::Kind::Write));
            wrote(1);
            continue;
        }
        if (!PackedRows::fitsOneCall(packed.size() + values->size()))
            writePacked();
        packed += *values;
        ++rowsPacked;
    }
    writePacked();
}

// Every logged text is built before anything runs. The log rows are appended after all statements,
// in the same transaction, so they commit or roll back together.
QList<int> Db::executeLogged(const QList<Statement>& statements) {
    if (statements.isEmpty())
        return {};
    Transaction transaction(*this);
    QStringList logged;
    for (const Statement& statement : statements)
        logged << statement.loggedText(); // fails before anything runs
    QList<int> changed;
    for (const Statement& statement : statements)
        changed << execute(statement);
    appendToChangeLog(logged);
    transaction.commit();
    return changed;
}

// Both names are checked because they go into the SQL text, while the key values are bound.
Rows Db::readRow(const RowKey& row) {
    requireIdentifiers(row);
    return query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(row.table, row.condition()),
                 row.values());
}

// One Write watch covers both the run and the fetch. A wait on a row another desk holds is
// therefore cancelled as LockTimeout, not TookTooLong.
Rows Db::lockRow(const RowKey& row) {
    requireIdentifiers(row);
    const QString sql =
        QStringLiteral("SELECT * FROM %1 WHERE %2 WITH LOCK").arg(row.table, row.condition());
    return withReconnect([&] {
        // The lock is taken as the row is fetched.
        const CallWatch watch = this->watch(CallWatch::Kind::Write);
        QVariantList bound;
        for (const QVariant& value : row.values())
            bound << SqlValue::bound(value);
        return RowCursor(*this, run(sql, bound, watch)).fetch(-1, watch);
    });
}

void Db::requireParent(const RowKey& row) {
    if (lockRow(row).isEmpty())
        throw ParentGone();
}

// Only the outermost begin reaches the server; nested ones just count. Depth is raised only after
// a successful begin, so a failure leaves it at 0, and `m_rollbackOnly` starts each outer
// transaction cleared.
void Db::begin() {
    if (m_transactionDepth == 0) {
        Ending::checkpoint();
        withReconnect([&] {
            QSqlDatabase db = database();
            const CallWatch watch = this->watch(CallWatch::Kind::Call);
            if (!db.transaction())
                fail(db.lastError(), watch);
        });
        m_rollbackOnly = false;
    }
    ++m_transactionDepth;
}

// A failed inner part, recorded as `m_rollbackOnly`, turns the outer commit into a rollback plus
// an error. When the commit itself fails, the transaction is rolled back and depth reset before
// `fail` throws. `mayHaveReachedDatabase` is true because the commit may have taken effect.
void Db::commitOuter() {
    if (m_rollbackOnly) {
        rollbackOuter();
        throw DbError(QStringLiteral("A part of this action failed; nothing was saved."));
    }
    if (Ending::stopsHere()) {
        // The program ends, or the work was cancelled: the action stops as Cancel stops it.
        rollbackOuter();
        throw ActionAbandoned();
    }
    QSqlDatabase db = database();
    const CallWatch watch = this->watch(CallWatch::Kind::Call);
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        m_transactionDepth = 0;
        fail(error, watch, true);
    }
    m_transactionDepth = 0;
}

// The state is reset before any server call, so it is consistent even if the rollback fails. A
// lost connection is reopened here, unless the server did not answer, since it would only be
// waited on again. Errors are swallowed so that the rollback itself never throws for them.
void Db::rollbackOuter() {
    m_transactionDepth = 0;
    m_rollbackOnly = false;
    if (isOpen()) {
        const CallWatch watch = this->watch(CallWatch::Kind::Call);
        database().rollback();
    }
    if (m_lost && !m_unanswered) {
        // The next action gets a working connection; failing here is left to that action.
        try {
            reopen();
        } catch (const DbError&) {
        }
    }
}

// If `begin` throws, the object was never constructed, so its destructor does not run and nothing
// is rolled back twice.
Transaction::Transaction(Db& db)
    : m_db(db) {
    m_db.begin();
}

// An inner part left uncommitted marks the whole action for rollback at the outer commit. The
// outermost one rolls back now. At depth 0, for example after `close`, nothing is done.
Transaction::~Transaction() {
    if (m_done)
        return;
    if (m_db.m_transactionDepth > 1) {
        --m_db.m_transactionDepth;
        m_db.m_rollbackOnly = true;
    } else if (m_db.m_transactionDepth == 1) {
        m_db.rollbackOuter();
    }
}

// `m_done` is set first, so when `commitOuter` throws (having already rolled back and reset depth)
// the destructor does nothing more. An inner commit only lowers the depth.
void Transaction::commit() {
    m_done = true;
    if (m_db.m_transactionDepth > 1) {
        --m_db.m_transactionDepth;
        return;
    }
    m_db.commitOuter();
}
