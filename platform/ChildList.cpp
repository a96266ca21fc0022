/*
 * Turns a ChildList's description into delete statements and into grid contents. The grid is
 * always bound before it is captioned.
 */
#include "platform/ChildList.h"

#include "db/Db.h"
#include "db/TableKeys.h"

QList<Statement> ChildList::deleteRow(qint32 key) const {
    // Dependent rows are found by the same key column as the list's own table, so each dependent
    // table must file its rows under that column name.
    const QString column = tableKey(table).column;
    QList<Statement> statements{
        StatementBuilder::deleteRows(RowKey::of(table, column, key), deleteSpelling)};
    for (const QString& dependent : dependents)
        statements << StatementBuilder::deleteRows(RowKey::of(dependent, column, key));
    return statements;
}

void ChildList::bind(DataGrid* grid, Db& db, qint32 ownerKey) const {
    show(grid, rows(db, ownerKey));
}

ListedRows ChildList::rows(Db& db, qint32 ownerKey) const {
    return ListedRows::read(db, table, query, {ownerKey});
}

void ChildList::show(DataGrid* grid, const ListedRows& rows) const {
    // The rows are bound first, because setColumns sizes only the columns the bound model already
    // has.
    grid->bind(rows);
    grid->setColumns(columns);
}

void ChildList::showEmpty(DataGrid* grid) const {
    grid->bind(Rows());
    grid->setColumns(columns);
}
