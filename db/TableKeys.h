#pragma once

#include "db/RowKey.h"

#include <QList>
#include <QString>
#include <QVariant>

// How the rows of each table get their keys, for every table in one place. No window picks a
// rule of its own: the database layer takes it from here.
enum class KeySource {
    // The table's highest key plus one (1 for an empty table), read inside the transaction that
    // writes the row (Db::insertUnderNextKey); a key another desk writes at the same moment is
    // passed by. For every row that is written whole by one action, and for the article, whose
    // bare row is written at Add so that its lists attach to a row that exists.
    HighestPlusOne,
    // Handed out at Add by the table's sequence KEY_<table> (Db::reserveKey): dialogs attach rows
    // under the new record before its own row is saved, so its key must belong to one desk from
    // Add on. The sequence passes the highest key of the table and every key its attached tables
    // already file rows under, so a new record never starts with rows of another.
    Reserved,
};

// A table whose rows dialogs file under a record of another table before that record is saved:
// the attached rows carry the record's key column and a key of their own.
struct AttachedTable {
    QString table;
    QString keyColumn;
};

struct TableKey {
    QString table;
    QString column;
    KeySource source = KeySource::HighestPlusOne;
    QList<AttachedTable> attached; // only for Reserved

    RowKey row(const QVariant& key) const { return RowKey::of(table, column, key); }
};

// The key of a table with one whole-number key column; throws DbError for any other name.
const TableKey& tableKey(const QString& table);
