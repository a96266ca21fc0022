#include "platform/RowDelete.h"

#include "common/Messages.h"
#include "db/Db.h"
#include "db/DbError.h"
#include "db/Reservation.h"
#include "platform/ChildList.h"
#include "platform/DataGrid.h"

bool RowDelete::run(Db& db, const std::function<QList<Statement>()>& requireRow,
                    const std::function<void()>& refresh) const {
    QList<Statement> statements = requireRow();
    if (!Messages::confirm(question, QStringLiteral("Delete")))
        return false;
    // A row another desk deleted meanwhile is said, not reported as deleted.
    statements.first() = mustChangeRow(statements.first());
    try {
        if (logged) {
            db.executeLogged(statements);
        } else {
            Transaction transaction(db);
            for (const Statement& statement : statements)
                db.execute(statement);
            transaction.commit();
        }
    } catch (const LockTimeout&) {
        throw LockTimeout(QStringLiteral("nothing was deleted"));
    }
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
            return statements(key);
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
