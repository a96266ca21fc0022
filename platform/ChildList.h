#pragma once

#include "db/LoadedRow.h"
#include "db/StatementBuilder.h"
#include "platform/DataGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

class Db;

// A list of the rows that belong to one record (an article's journalists, a company's
// divisions, a journalist's working histories): the rows' table, the query that lists one
// record's rows (one bound value, the record's key), the captions and widths shown over its
// columns, and how one of its rows is deleted.
struct ChildList {
    // As the statements spell it; its key (TableKeys) names a row.
    QString table;
    QString query;
    QList<GridColumn> columns;
    // How the change log spells a delete of a row.
    DeleteSpelling deleteSpelling = {};
    // Tables whose rows go with a row of the list, filed under its key (an assessment's key
    // messages).
    QStringList dependents = {};

    // The row with that key, then the rows that go with it.
    QList<Statement> deleteRow(qint32 key) const;

    // Binds the grid to the record's rows, then captions it.
    void bind(DataGrid* grid, Db& db, qint32 ownerKey) const;
    // The record's rows with their whole rows (ListedRows), read to be shown later.
    ListedRows rows(Db& db, qint32 ownerKey) const;
    // Binds the grid to rows read before, then captions it.
    void show(DataGrid* grid, const ListedRows& rows) const;
    // Shows the captions over no rows.
    void showEmpty(DataGrid* grid) const;
};
