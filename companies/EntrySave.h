#pragma once

#include "common/HandOver.h"
#include "db/Statement.h"

#include <QHash>
#include <QString>

#include <functional>

class Db;

// Runs one user action of a window or dialog that works over `db`: opens the connection first
// if the window's load could not, and shows what went wrong. Returns whether the action ran to
// its end.
bool guardOn(Db& db, const std::function<void()>& action);

// What a dialog says when the row it is to change is gone.
QString recordNotFound();

// The save of an entry dialog: one row, added under its table's next key or changed under the
// key the dialog edits, with its change-log row, in one transaction. A dialog whose owner has
// been closed saves nothing.
class EntrySave {
public:
    EntrySave(Db& db, HandOver handOver, QString table, QString keyColumn);

    const HandOver& handOver() const { return m_handOver; }
    EntryMode mode() const { return m_handOver.mode; }

    // Names a column's box for the message about a text too long for it.
    void setFieldCaption(const QString& column, const QString& caption);
    // Runs one action of the dialog (opening the connection first if it has none) and shows
    // what went wrong; returns whether the action ran to its end.
    bool guard(const std::function<void()>& action);
    // Inserts (Add) or updates (Edit, which must change the row), then shows "Data Saved" or
    // "Data Updated". Returns the key of the row written.
    qint32 save(const std::function<Statement(qint32 key)>& insert,
                const std::function<Statement(qint32 key)>& update);
    // Save, then the owner's list rebound, as one guarded action; returns whether it all ran.
    bool saveAndRefresh(const std::function<Statement(qint32 key)>& insert,
                        const std::function<Statement(qint32 key)>& update);
    // Rebinds the owner's list (guarded), as a dialog does when it is cancelled.
    void refreshOwner();

private:
    Db& m_db;
    HandOver m_handOver;
    QString m_table;
    QString m_keyColumn;
    QHash<QString, QString> m_fieldCaptions;
};
