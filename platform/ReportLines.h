#pragma once

#include "db/Rows.h"

#include <QHash>
#include <QList>
#include <QString>

// The lines of work tables as the window that built them holds them, by table: a report of them
// is laid out from these rather than from the lines read back from the database, which on a
// server costs as much again as writing them.
using WorkTableLines = QHash<QString, Rows>;

// What a report orders its lines by: a column's value (numbers as numbers, texts as the
// database compares them, a line without a value first), or a column's text read as a whole
// number (the lines whose text is none after all those whose text is one).
struct LineOrderKey {
    QString column;
    bool asNumber = false;
};

// The rows in the order of the keys; rows alike in every key keep their order.
Rows inLineOrder(const Rows& rows, const QList<LineOrderKey>& keys);
