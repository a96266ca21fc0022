#include "platform/ChildList.h"

#include "db/Db.h"

void ChildList::bind(DataGrid* grid, Db& db, qint32 ownerKey) const {
    show(grid, rows(db, ownerKey));
}

Rows ChildList::rows(Db& db, qint32 ownerKey) const {
    return db.query(query, {ownerKey});
}

void ChildList::show(DataGrid* grid, const Rows& rows) const {
    grid->bind(rows);
    grid->setColumns(columns);
}

void ChildList::showEmpty(DataGrid* grid) const {
    grid->bind(Rows());
    grid->setColumns(columns);
}
