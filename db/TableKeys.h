#pragma once

#include "db/RowKey.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// How the rows of each table get their keys, for every table in one place. No window picks a
// rule of its own: the database layer takes it from here.
enum class KeySource {
    // The highest key in use plus one (1 when none is), read inside the transaction that writes
    // the row (Db::insertUnderNextKey); a key another desk writes at the same moment is passed
    // by. For every row that is written whole by one action, and for the article, whose bare row
    // is written at Add so that its lists attach to a row that exists.
    HighestPlusOne,
    // Handed out at Add by the table's sequence KEY_<table> (Db::reserveKey): dialogs attach rows
    // under the new record before its own row is saved, so its key must belong to one desk from
    // Add on.
    Reserved,
    // Taken from the table's sequence KEY_<table> as the row is written: the change log, which
    // every action of every desk writes, so that no action waits for another's key.
    Sequence,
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
    // Every other table whose rows hold keys of this one, in a column of the key's own name:
    // rows filed under a record (a division under its company, and rows a deleted record leaves
    // behind: File Under headings, media journalists) or pointing at one (an assessment at its
    // tone, a mention at its brand). The attached tables are among them. A new key, from a
    // sequence or the highest plus one, is past every key they hold, so a new record never takes
    // over rows of another.
    QStringList referrers;

    RowKey row(const QVariant& key) const { return RowKey::of(table, column, key); }
    // Whether rows of that table are attached to this table's new records.
    bool attaches(const QString& table) const;
};

// The key of a table with one whole-number key column; throws DbError for any other name.
const TableKey& tableKey(const QString& table);

// For a table whose rows are attached to new records before they are saved (a brand under its
// company): the key of the records it is filed under. Such a row belongs to a saved record only
// while that record's row exists.
std::optional<TableKey> filedUnder(const QString& table);
