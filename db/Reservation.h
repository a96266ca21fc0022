#pragma once

#include "db/Statement.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>

class Db;

// A key handed out at Add to a new record whose table attaches rows before the record is saved
// (KeySource::Reserved), with the rows dialogs filed under it meanwhile, known by their own keys.
// Saving under a fresh key moves exactly those rows; a record that is not kept removes exactly
// those rows, whoever holds its key by then. It ends with the Save, Cancel or closing of the
// record's window; the new record's dialogs go with it (DialogLife::Record).
class Reservation : public QObject {
    Q_OBJECT
public:
    // Reserves a key of the table now (Db::reserveKey).
    Reservation(Db& db, const QString& table, QObject* parent = nullptr);

    const TableKey& tableKey() const { return m_tableKey; }
    qint32 key() const { return m_key; }
    // Whether rows of that table are filed under the record's key.
    bool attaches(const QString& table) const;

    // A row filed under the key, and the same row deleted again.
    void attached(const QString& table, qint32 rowKey);
    void detached(const QString& table, qint32 rowKey);

    // Saves the new record with the statements `insert` gives for its key, in one transaction
    // (they are made inside it, so they may first read or lock what they need). When another
    // writer took the key meanwhile, the record takes a fresh key and its rows move along in the
    // same transaction. Returns the key saved under, which the reservation holds from then on.
    qint32 save(Db& db, const std::function<QList<Statement>(qint32 key)>& insert);
    // A record that is not kept: removes its rows, with their change-log rows (nothing is
    // logged when there are none).
    void discard(Db& db);

signals:
    // The record is saved, under that key.
    void saved(qint32 key);

private:
    QList<Statement> moveStatements(qint32 key) const;
    QList<Statement> discardStatements() const;
    // `filled`: the values `head` sets, with their columns.
    QList<Statement> statements(const std::function<QString(const QString& table)>& head,
                                const ColumnValues& filled) const;

    const TableKey& m_tableKey;
    qint32 m_key;
    QHash<QString, QSet<qint32>> m_rows; // attached table -> row keys
};
