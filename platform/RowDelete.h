#pragma once

#include "db/RowKey.h"
#include "db/Statement.h"

#include <QList>
#include <QString>

#include <functional>

class DataGrid;
struct ChildList;
class Db;
class Reservation;
class Rows;

// Whether a stored row, as it is now (locked), is still the one the window shows.
using ShownCheck = std::function<bool(const Rows& now)>;

// The one delete of a stored row (a record, or a row of a record's list) with what goes with it:
// in one transaction, begun afresh, the row is locked first - one another desk deleted meanwhile
// is said (NoRowChanged), not reported as deleted, and one another desk changed since the window
// showed it (`isAsShown` says no) is not deleted either (ChangedBeforeDelete) - then `statements`
// run (made inside the transaction, so they may lock what they rely on), with their change-log
// rows when `logged`. A wait on another desk's lock says that nothing was deleted.
void deleteStored(Db& db, const RowKey& row, const std::function<QList<Statement>()>& statements,
                  bool logged = true, const ShownCheck& isAsShown = {});

// A row of a list as its Delete finds it: the row, the statements that delete it (the row
// itself first) and what goes with it, and whether it is still as the list shows it.
struct StoredRow {
    RowKey row;
    QList<Statement> statements;
    ShownCheck isAsShown = {};
};

// What deleting a row of a window's list asks and tells, as the window's own texts have it.
struct RowDelete {
    QString question = QStringLiteral("Do you want to delete this data ?");
    // Shown (title "Information") when the list has no current row; empty: the action fails
    // with "No row is chosen in the list.".
    QString noRow{};
    // Shown after the delete (title "Information"); empty: no box.
    QString deleted{};
    // Whether the statements go to the change log (not for the upload settings).
    bool logged = true;

    // The delete of a row that belongs to a record: requires the row (`requireRow` tells and
    // abandons the action when there is none), asks, deletes it (deleteStored), rebinds the list,
    // then tells. Returns whether the row was deleted; the window then takes the state it takes
    // after a delete. Unguarded: it runs inside the window's guard.
    bool run(Db& db, const std::function<StoredRow()>& requireRow,
             const std::function<void()>& refresh) const;
    // The same for the current row of a grid, whose first column holds the row's key: a row
    // another desk changed since the list was read (any column of its table, shown or not,
    // DataGrid::listedRow) is not deleted. `refresh` also shows the list afresh in the delete's
    // transaction, once the row is locked. A row of a new record's list leaves the record's
    // reservation.
    bool run(Db& db, const DataGrid* grid, const QString& table,
             const std::function<QList<Statement>(qint32 key)>& statements,
             const std::function<void()>& refresh, Reservation* reservation = nullptr) const;
    // The same for the current row of a grid that shows the list.
    bool run(Db& db, const DataGrid* grid, const ChildList& list,
             const std::function<void()>& refresh, Reservation* reservation = nullptr) const;
};
