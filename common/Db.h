#pragma once

#include "Rows.h"
#include "Statement.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// One database connection, owned by one window (or one action). Opened with the installation's
// connection settings; every failure is thrown as DbError with the driver's own description.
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

    // Runs a query and fetches its whole result.
    Rows query(const QString& sql, const QVariantList& values = {});
    // Runs one statement, unlogged; returns the number of rows it changed.
    int execute(const Statement& statement);
    // Runs the statements and appends each to the change log, all in one transaction: either
    // every statement and its log row take effect, or none does. Returns the rows changed by
    // each statement.
    QList<int> executeLogged(const QList<Statement>& statements);
    int executeLogged(const Statement& statement) {
        return executeLogged(QList{statement}).first();
    }

    // The next key of a table: its highest key plus one, 1 for an empty table.
    qint32 nextKey(const QString& table, const QString& keyColumn);

    QSqlDatabase database() const;

private:
    QString m_connectionName;
};

// Begins a transaction on construction and rolls it back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Db& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    QSqlDatabase m_database;
    bool m_done = false;
};
