/*
 * Deletes a stored row only after locking it in a fresh transaction and checking that it still
 * exists and, if a check is given, that it still matches what the window shows. The general run
 * asks, calls deleteStored, then refreshes and tells. The other two overloads build its row from a
 * grid's current key.
 */
#include "platform/RowDelete.h"

#include "common/Messages.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "db/FreshTransaction.h"
#include "db/Reservation.h"
#include "db/TableKeys.h"
#include "platform/ChildList.h"
#include "platform/DataGrid.h"

void deleteStored(Db& db, const RowKey& row, const std::function<QList<Statement>()>& statements,
                  bool logged, const ShownCheck& isAsShown) {
    try {
        inFreshTransaction(db, [&] {
            // The checks follow the lock, so they judge the row as it stands once no other desk
            // can change it; an empty result means the row is gone.
            const Rows now = db.lockRow(row);
            if (now.isEmpty())
                throw NoRowChanged();
            if (isAsShown && !isAsShown(now))
                throw ChangedBeforeDelete();
            for (const Statement& statement : statements())
                logged ? db.executeLogged(statement) : db.execute(statement);
        });
    } catch (const LockTimeout&) {
        // Only a lock timeout is rethrown with this text; NoRowChanged and ChangedBeforeDelete
        // pass on unchanged.
        throw LockTimeout(QStringLiteral("nothing was deleted"));
    }
}

bool RowDelete::run(Db& db, const std::function<StoredRow()>& requireRow,
                    const std::function<void()>& refresh) const {
    // The row is required before the question, so a missing row is reported without asking.
    const StoredRow stored = requireRow();
    if (!Messages::confirm(question, QStringLiteral("Delete")))
        return false;
    deleteStored(
        db, stored.row, [&] { return stored.statements; }, logged, stored.isAsShown);
    if (refresh)
        refresh();
    if (!deleted.isEmpty())
        Messages::information(deleted, QStringLiteral("Information"));
    return true;
}

bool RowDelete::run(Db& db, const DataGrid* grid, const QString& table,
                    const std::function<QList<Statement>(qint32 key)>& statements,
                    const std::function<void()>& refresh, Reservation* reservation) const {
    qint32 key = 0;
    const bool done = run(
        db,
        [&] {
            key = grid->requireCurrentKey(noRow);
            return StoredRow{tableKey(table).row(key), statements(key),
                             [refresh, listed = grid->listedRow(key)](const Rows& now) {
                                 if (refresh)
                                     refresh();
                                 return listed.isAsRead(now);
                             }};
        },
        [&] {
            if (reservation)
                reservation->detached(table, key);
            if (refresh)
                refresh();
        });
    return done;
}

bool RowDelete::run(Db& db, const DataGrid* grid, const ChildList& list,
                    const std::function<void()>& refresh, Reservation* reservation) const {
    return run(
        db, grid, list.table, [&](qint32 key) { return list.deleteRow(key); }, refresh,
        reservation);
}
