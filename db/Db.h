#pragma once

#include "db/BlobText.h"
#include "db/CallWatch.h"
#include "db/RowKey.h"
#include "db/Rows.h"
#include "db/Statement.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class QSqlError;
class QSqlQuery;
class RowCursor;
struct TableKey;

// One database connection, owned by one window (or one action). Opened with the installation's
// connection settings; every failure is thrown as DbError with a description for the user.
//
// A connection that was lost (a server restart) is opened again: a query or a transaction that
// finds it lost before anything of it reached the database simply runs on the new connection;
// a transaction that loses it halfway fails with ConnectionLost (nothing of it is kept) and the
// next action runs on a new connection. Every call is watched (db/CallWatch.h): one that waits
// on a server that does not answer fails with ServerNotAnswering after a few seconds, and the
// next action connects anew.
class Db {
public:
    Db();
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Opens the connection; throws DbError with a description that names the data source and
    // the settings file (never the password).
    void open();
    // Opens a given database with given credentials (set-up and tests).
    void open(const QString& databaseString, const QString& user, const QString& password);
    bool isOpen() const;
    void close();
    // Opens the connection again with the credentials it was opened with last (or the settings).
    void reopen();
    // Opens another connection to the database this one was opened on last, with the same
    // credentials (a window's connection for work in a thread of its own).
    std::function<void(Db&)> sameDatabase() const;

    // Runs a query and fetches its whole result.
    Rows query(const QString& sql, const QVariantList& values = {});
    // Runs a query whose rows are then read a batch at a time (RowCursor).
    RowCursor cursor(const QString& sql, const QVariantList& values = {});
    // Runs one statement, unlogged, in the current transaction (or one of its own); returns the
    // number of rows it changed. A text longer than the column it fills (as the statement's
    // builder recorded it) fails with TextTooLong before anything is written; a key taken
    // already fails with DuplicateKey.
    int execute(const Statement& statement);
    // Inserts rows with one statement (StatementBuilder::insertForRows), its values given per row
    // in the order of its columns (the lines of a work table), unlogged, all in one transaction
    // (joining the current one). The rows go many to a call (db/PackedRows.h). Every text is
    // checked against its column before anything is written. After each call `written` hears how
    // many rows are written so far (it may stop the writing by throwing). Returns the number of
    // rows written.
    using RowsWritten = std::function<void(qsizetype written)>;
    int executeMany(const Statement& statement, const QList<QVariantList>& rows,
                    const RowsWritten& written = {});
    // Runs the statements and appends each to the change log, all in one transaction (joining
    // the current one): either every statement and its log row take effect, or none does.
    // Returns the rows changed by each statement.
    QList<int> executeLogged(const QList<Statement>& statements);
    int executeLogged(const Statement& statement) {
        return executeLogged(QList{statement}).first();
    }
    // Appends statements' texts to the change log (SQL_LOG, IS_SYNCED '0') within the current
    // transaction, so the log rows commit with the change (db/ChangeLog.cpp), all in one call.
    // Their keys come from the sequence KEY_SQL_LOG, so no desk's action waits for another's log
    // rows.
    void appendToChangeLog(const QStringList& statementTexts);

    // Keys follow the rule of their table (db/TableKeys.h; made in db/KeyAllocation.cpp). A new
    // key is past the highest key in use: that of the table and every key its referring tables
    // hold, so a new record never takes over rows another one left behind.
    // The next key of a table: the highest key in use plus one, 1 when none is. Read inside the
    // current transaction when there is one.
    qint32 nextKey(const QString& table);
    // Writes a new row under the next free key (read in the same transaction) with the
    // statements that go with it and their change-log rows, all in one transaction; a key another
    // desk takes at the same moment is passed by. The first statement inserts the row. Returns
    // the key written.
    qint32 insertUnderNextKey(const QString& table,
                              const std::function<QList<Statement>(qint32 key)>& statements);
    // A key for a record that rows are attached to before it is saved: handed out once, to one
    // desk, by the table's sequence KEY_<table>, which is first raised past the highest key in
    // use (so a single desk sees the highest key plus one, and a new record starts with no
    // rows). A key given up is not handed out again.
    qint32 reserveKey(const QString& table);

    // The row, every column; none when it is gone.
    Rows readRow(const RowKey& row);
    // The same, locked against other desks' writes until the current transaction ends.
    Rows lockRow(const RowKey& row);
    // Before rows are filed under a record: the record's row, locked until the current
    // transaction ends so that no desk deletes it meanwhile. Throws ParentGone when it is gone.
    void requireParent(const RowKey& row);

    // Whether the text fits the column (any text fits a BLOB or a column that holds no text).
    // No stored value is longer than its column, so a longer text starts none, and the engine
    // refuses to bind it where the column gives the value its type (STARTING WITH).
    bool fitsColumn(const QString& table, const QString& column, const QString& text);

    bool inTransaction() const { return m_transactionDepth > 0; }
    QSqlDatabase database() const;

private:
    friend class Transaction;
    friend class RowCursor;
    // Prepares, binds and runs a query that reads; fails with DbError.
    std::unique_ptr<QSqlQuery> run(const QString& sql, const QVariantList& values);
    // The one place a statement is prepared, given its bound values and run, each step under
    // the watch of its kind of call.
    std::unique_ptr<QSqlQuery> run(const QString& sql, const QVariantList& bound,
                                   const CallWatch& watch);
    std::unique_ptr<QSqlQuery> prepared(const QString& sql, const CallWatch& watch);
    void runPrepared(QSqlQuery& query, const QVariantList& bound, const CallWatch& watch);
    // A watch over the connection's next call.
    CallWatch watch(CallWatch::Kind kind) const;
    void begin();
    void commitOuter();
    void rollbackOuter();
    // Runs a step; outside a transaction, a lost connection is opened again and the step
    // retried once.
    template <typename Step> auto withReconnect(Step&& step) -> decltype(step());
    [[noreturn]] void fail(const QSqlError& error, bool mayHaveReachedDatabase = false);
    // The same for a call that ran under `watch`, which may have cancelled or cut it off.
    [[noreturn]] void fail(const QSqlError& error, const CallWatch& watch,
                           bool mayHaveReachedDatabase = false);
    // The placeholders of a builder's statement for these values: a text for a BLOB column goes
    // as a VARCHAR where it can (db/BlobText.h).
    QStringList placeholders(const Statement& statement, const QVariantList& values);
    // executeMany's work, in the current transaction, without a transaction of its own.
    void insertRows(const Statement& statement, const QList<QVariantList>& rows,
                    const RowsWritten& written = {});
    // Runs the step inside the current transaction; when it fails, what it wrote is undone and
    // the transaction goes on as it was before the step (a savepoint).
    void undoneOnFailure(const QString& savepoint, const std::function<void()>& step);
    // The rows of an insert, packed many to a call (db/PackedRows.h).
    void writeRows(const Statement& statement, const QList<QVariantList>& rows,
                   const RowsWritten& written);
    // Each text value against the length of the column it fills (Statement::filledColumns).
    void checkTextLengths(const Statement& statement, const QList<QVariantList>& rows);
    const TableColumns& tableColumns(const QString& table);
    // Key allocation (db/KeyAllocation.cpp).
    qint64 highestKeyInUse(const TableKey& rule);
    // The first of `count` next values of the table's sequence, all past the highest key in use.
    qint32 sequenceKeys(const TableKey& rule, int count);
    void ensureSequence(const QString& sequence);

    QString m_connectionName;
    QString m_databaseString;
    QString m_user;
    QString m_password;
    bool m_openedFromSettings = false;
    // The server's port, 0 for the embedded engine.
    int m_serverPort = 0;
    bool m_lost = false;
    // Lost because the server did not answer: it is not asked again within the same action.
    bool m_unanswered = false;
    int m_transactionDepth = 0;
    bool m_rollbackOnly = false;
    QHash<QString, TableColumns> m_tableColumns;
    QSet<QString> m_sequences;
};

// One action's transaction: begins on construction and rolls back on destruction unless
// committed. Opened while another is open, it joins that one: the outermost commit makes the
// whole action take effect, and a part that failed makes the whole action roll back.
class Transaction {
public:
    explicit Transaction(Db& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Db& m_db;
    bool m_done = false;
};

// A running query whose rows are read a batch at a time, so that a long result can be shown
// before its last row has been read. It keeps its statement open on the connection until it has
// been read to the end or is destroyed, which must happen before the connection closes.
class RowCursor {
public:
    RowCursor(RowCursor&&) noexcept;
    RowCursor& operator=(RowCursor&&) noexcept;
    ~RowCursor();

    // The next rows, at most maxRows (all that are left when negative); none at the end.
    Rows next(int maxRows);
    bool atEnd() const { return !m_query; }

private:
    friend class Db;
    RowCursor(Db& db, std::unique_ptr<QSqlQuery> query);
    Rows fetch(int maxRows, const CallWatch& watch);

    Db* m_db;
    std::unique_ptr<QSqlQuery> m_query;
};
