#pragma once

#include "db/RowKey.h"

#include <QList>
#include <QString>

class Db;

// A row that a new or changed row points at, chosen in a list (a journalist, a key message, a
// brand): it must exist, and belong to a saved record (not a brand of a company still being
// added under a reserved key), when the row is written, and stays locked until then.
struct PickedRow {
    RowKey row;
    QString what; // names it in the message when it is gone: "journalist"
};

// Inside the writing transaction: locks each picked row (and the record it is filed under) until
// the transaction ends. Throws DbError naming the first that is gone.
void requirePicked(Db& db, const QList<PickedRow>& picked);
