/*
 * Returns the grid's current key when it reads as a number; otherwise asks for a row and throws
 * ActionAbandoned.
 */
#include "companies/GridRows.h"

#include "common/Messages.h"
#include "db/DbError.h"
#include "platform/DataGrid.h"

qint32 currentRowKey(const DataGrid* grid) {
    bool isNumber = false;
    const qint32 key = grid->currentKey().toInt(&isNumber);
    if (isNumber)
        return key;
    Messages::information(QStringLiteral("Please Select record"), QStringLiteral("Information"));
    throw ActionAbandoned();
}
