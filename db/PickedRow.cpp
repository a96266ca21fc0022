#include "db/PickedRow.h"

#include "db/Db.h"
#include "db/DbError.h"
#include "db/TableKeys.h"

void requirePicked(Db& db, const QList<PickedRow>& picked) {
    for (const PickedRow& pick : picked) {
        const Rows row = db.lockRow(pick.row);
        // A row of a record still being added under its reserved key is nobody's pick yet.
        const std::optional<TableKey> record = filedUnder(pick.row.table);
        if (row.isEmpty() ||
            (record && db.lockRow(record->row(row.value(0, record->column))).isEmpty()))
            throw DbError(QStringLiteral("The chosen %1 was not found (another desk may have "
                                         "deleted it meanwhile); nothing was saved.")
                              .arg(pick.what));
    }
}
