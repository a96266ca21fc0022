#pragma once

#include "db/Statement.h"

#include <QList>
#include <QString>

#include <functional>

class DataGrid;
struct ChildList;
class Db;
class Reservation;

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

    // The one delete of a row that belongs to a record: requires the row (`requireRow` tells
    // and abandons the action when there is none, else gives its statements, the first of which
    // must delete the row itself), asks, deletes the row with the rows that go with it (and
    // their change-log rows) in one transaction, rebinds the list, then tells. Returns whether
    // the row was deleted; the window then takes the state it takes after a delete. Unguarded:
    // it runs inside the window's guard.
    bool run(Db& db, const std::function<QList<Statement>()>& requireRow,
             const std::function<void()>& refresh) const;
    // The same for the current row of a grid, whose first column holds the row's key. A row of
    // a new record's list leaves the record's reservation.
    bool run(Db& db, const DataGrid* grid, const QString& table,
             const std::function<QList<Statement>(qint32 key)>& statements,
             const std::function<void()>& refresh, Reservation* reservation = nullptr) const;
    // The same for the current row of a grid that shows the list.
    bool run(Db& db, const DataGrid* grid, const ChildList& list,
             const std::function<void()>& refresh, Reservation* reservation = nullptr) const;
};
