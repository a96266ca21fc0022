/*
 * Holds a key reserved for a new record and the rows attached under it, then either saves the
 * record or deletes those rows. attached and detached keep m_rows, keyed by upper-cased table
 * name. statements turns each table's set into one UPDATE or DELETE limited to the record key and
 * those row keys. save and discard run the statements through Db::executeLogged.
 */
#include "db/Reservation.h"

#include "db/Db.h"
#include "db/DbError.h"
#include "db/FreshTransaction.h"

#include <algorithm>

Reservation::Reservation(Db& db, const QString& table, QObject* parent)
    : QObject(parent)
    , m_tableKey(::tableKey(table))
    , m_key(db.reserveKey(table)) {}

bool Reservation::attaches(const QString& table) const {
    return m_tableKey.attaches(table);
}

void Reservation::attached(const QString& table, qint32 rowKey) {
    // Rows of a table the record does not attach are not recorded, so a later move or discard
    // never touches them.
    if (attaches(table))
        m_rows[table.toUpper()].insert(rowKey);
}

void Reservation::detached(const QString& table, qint32 rowKey) {
    // Removing a key that was never added leaves the set unchanged; an empty set is skipped by
    // statements.
    m_rows[table.toUpper()].remove(rowKey);
}

// One statement per attached table with rows: "<head> WHERE <record key>='<key>' AND <row key>
// IN ('<k1>','<k2>',...)", the keys sorted so that the log reads the same every time.
// The condition, with its list of keys, is beyond the builders: the text is kept as written.
QList<Statement> Reservation::statements(const std::function<QString(const QString&)>& head,
                                         const ColumnValues& filled) const {
    QList<Statement> statements;
    for (const AttachedTable& attached : m_tableKey.attached) {
        QList<qint32> keys = m_rows.value(attached.table).values();
        if (keys.isEmpty())
            continue;
        std::sort(keys.begin(), keys.end());
        QStringList placeholders;
        // The record key comes first, matching the first '?' of the WHERE text; one value follows
        // for each row key, in sorted order.
        QVariantList condition{m_key};
        for (qint32 key : keys) {
            placeholders << QStringLiteral("'?'");
            condition << key;
        }
        statements << StatementBuilder::asWritten(
            head(attached.table) + QStringLiteral(" WHERE %1='?' AND %2 IN (%3)")
                                       .arg(m_tableKey.column, attached.keyColumn,
                                            placeholders.join(QLatin1Char(','))),
            attached.table, filled, condition);
    }
    return statements;
}

QList<Statement> Reservation::moveStatements(qint32 key) const {
    const QString& column = m_tableKey.column;
    return statements(
        [&](const QString& table) {
            return QStringLiteral("UPDATE %1 SET %2='?'").arg(table, column);
        },
        {{column, key}});
}

QList<Statement> Reservation::discardStatements() const {
    return statements([](const QString& table) { return QStringLiteral("DELETE FROM ") + table; },
                      {});
}

qint32 Reservation::save(Db& db, const std::function<QList<Statement>(qint32 key)>& insert) {
    // Keys taken meanwhile by writers that pass the sequence by, at most.
    constexpr int attempts = 20;
    for (int attempt = 1;; ++attempt) {
        try {
            qint32 key = 0;
            inFreshTransaction(db, [&] {
                // The first attempt uses the reserved key. Each retry follows a DuplicateKey that
                // undid the previous transaction, so it takes a fresh key and moves the rows
                // before inserting.
                key = attempt == 1 ? m_key : db.reserveKey(m_tableKey.table);
                if (key != m_key)
                    db.executeLogged(moveStatements(key));
                db.executeLogged(insert(key));
            });
            // m_key changes only after the transaction succeeds, so after a failed attempt
            // moveStatements still finds the rows under the old key.
            m_key = key;
            emit saved(key);
            return key;
        } catch (const DuplicateKey&) {
            // After 20 failed attempts the DuplicateKey reaches the caller.
            if (attempt == attempts)
                throw;
        }
    }
}

void Reservation::discard(Db& db) {
    db.executeLogged(discardStatements());
    // Cleared only after the deletes ran; if executeLogged throws, the rows stay recorded.
    m_rows.clear();
}
