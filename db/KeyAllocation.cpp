// Keys of new rows, by the rule of their table (db/TableKeys.h).
#include "db/Db.h"

#include "db/DbError.h"
#include "db/TableKeys.h"

#include <QStringList>

#include <algorithm>

namespace {

// The highest key in use, as an expression: the table's own and those its referrers hold, 0 when
// there is none. The names are the key table's own, never input. Each MAX walks a descending
// index where the schema has one.
QString highestInUse(const TableKey& rule) {
    QStringList highest;
    for (const QString& table : QStringList{rule.table} + rule.referrers)
        highest << QStringLiteral("COALESCE((SELECT MAX(%1) FROM %2), 0)").arg(rule.column, table);
    return QStringLiteral("MAXVALUE(%1)").arg(highest.join(QStringLiteral(", ")));
}

} // namespace

qint64 Db::highestKeyInUse(const TableKey& rule) {
    const Rows rows =
        query(QStringLiteral("SELECT %1 AS HIGHEST FROM RDB$DATABASE").arg(highestInUse(rule)));
    return std::max<qint64>(0, rows.value(0, 0).toLongLong());
}

qint32 Db::nextKey(const QString& table) {
    return qint32(highestKeyInUse(tableKey(table)) + 1);
}

qint32 Db::insertUnderNextKey(const QString& table,
                              const std::function<QList<Statement>(qint32 key)>& statements) {
    // Keys taken by other desks at the same moment, at most.
    constexpr int attempts = 100;
    Transaction transaction(*this);
    qint32 key = nextKey(table);
    for (int attempt = 1;; ++attempt, ++key) {
        const QList<Statement> written = statements(key);
        const QString logged = written.first().loggedText();
        try {
            // A key taken meanwhile fails this statement alone; the transaction stays as it was.
            execute(written.first());
        } catch (const DuplicateKey&) {
            if (attempt == attempts)
                throw;
            continue;
        }
        appendToChangeLog({logged});
        executeLogged(written.mid(1));
        break;
    }
    transaction.commit();
    return key;
}

qint32 Db::reserveKey(const QString& table) {
    const TableKey& rule = tableKey(table);
    if (rule.source != KeySource::Reserved)
        throw ProgrammingError(QStringLiteral("Keys of %1 are not reserved.").arg(rule.table));
    return sequenceKeys(rule, 1);
}

qint32 Db::sequenceKeys(const TableKey& rule, int count) {
    const QString sequence = QStringLiteral("KEY_") + rule.table;
    ensureSequence(sequence);
    // The step and the sequence's name are the program's own, never input.
    const Rows next = query(QStringLiteral("SELECT GEN_ID(%1, %2) AS KEY_VALUE, %3 AS IN_USE "
                                           "FROM RDB$DATABASE")
                                .arg(sequence)
                                .arg(count)
                                .arg(highestInUse(rule)));
    qint64 last = next.value(0, "KEY_VALUE").toLongLong();
    // Rows written without the sequence (another program, an older version, a database made
    // before the sequence) put it behind, and so do rows a deleted record left behind.
    const qint64 inUse = next.value(0, "IN_USE").toLongLong();
    if (last - count < inUse)
        last = query(QStringLiteral("SELECT GEN_ID(%1, %2) AS KEY_VALUE FROM RDB$DATABASE")
                         .arg(sequence)
                         .arg(inUse + count - last))
                   .value(0, 0)
                   .toLongLong();
    return qint32(last - count + 1);
}

void Db::ensureSequence(const QString& sequence) {
    if (m_sequences.contains(sequence))
        return;
    const auto exists = [&] {
        return !query(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"),
                      {sequence})
                    .isEmpty();
    };
    if (!exists()) {
        // A database made before the sequences were part of the schema gets its sequence now,
        // over a connection of its own so that no action's transaction holds the change.
        Db ddl;
        ddl.open(m_databaseString, m_user, m_password);
        try {
            ddl.execute({QStringLiteral("CREATE SEQUENCE %1").arg(sequence), {}});
        } catch (const DbError&) {
            // Another desk may have made it at the same moment.
            if (!exists())
                throw;
        }
    }
    m_sequences.insert(sequence);
}
