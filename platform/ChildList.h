#pragma once

#include "db/Rows.h"
#include "platform/DataGrid.h"

#include <QList>
#include <QString>

class Db;

// A list of the rows that belong to one record (an article's journalists, a company's
// divisions, a journalist's working histories): the query that lists one record's rows (one
// bound value, the record's key) and the captions and widths shown over its columns.
struct ChildList {
    QString query;
    QList<GridColumn> columns;

    // Binds the grid to the record's rows, then captions it.
    void bind(DataGrid* grid, Db& db, qint32 ownerKey) const;
    // The record's rows, read to be shown later.
    Rows rows(Db& db, qint32 ownerKey) const;
    // Binds the grid to rows read before, then captions it.
    void show(DataGrid* grid, const Rows& rows) const;
    // Shows the captions over no rows.
    void showEmpty(DataGrid* grid) const;
};
