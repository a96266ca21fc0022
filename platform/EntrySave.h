#pragma once

#include "common/HandOver.h"
#include "db/LoadedRow.h"
#include "db/PickedRow.h"
#include "db/Statement.h"
#include "platform/ActionGuard.h"

#include <QList>
#include <QString>

#include <functional>

class Db;
class QWidget;

// What a dialog says when the row it is to change is gone.
QString recordNotFound();

// The texts of an entry dialog's boxes after a save.
struct EntryTexts {
    QString title = QStringLiteral("Infomation");
    QString saved = QStringLiteral("Data Saved");
    QString updated = QStringLiteral("Data Updated");
};

// The one write path of every dialog that writes a row of its owner window's lists (entry
// dialogs, the assessment and mention dialogs, the pickers):
// - a new row is filed under the next free key of its table, only while every record it is
//   filed under exists (locked until the row is written) - or, for a new record, while its
//   reservation lasts, which then knows the row; once such a record was found gone, the dialog
//   files nothing more;
// - a change is written only over the row as the dialog loaded it (LoadedRow);
// each with its change-log rows, in one transaction. A dialog writes only while it may
// (DialogLife): one that belongs to an entry writes nothing once that has ended; one that belongs
// to a new record closes as the record is not kept, and files under the key it is saved under.
// Every action of the dialog runs through its guard.
class EntrySave {
public:
    using Statements = std::function<QList<Statement>(qint32 key)>;

    // `dialog` is the dialog that writes.
    EntrySave(QWidget* dialog, Db& db, HandOver handOver, QString table, EntryTexts texts = {});

    const HandOver& handOver() const { return m_handOver; }
    EntryMode mode() const { return m_handOver.mode; }

    // Names a column's box for the message about a text too long for it.
    void setFieldCaption(const QString& column, const QString& caption) {
        m_guard.setFieldCaption(column, caption);
    }
    void setFieldCaptions(const QHash<QString, QString>& captionsByColumn) {
        m_guard.setFieldCaptions(captionsByColumn);
    }
    // Runs one action of the dialog (ActionGuard); returns whether it ran to its end.
    bool guard(const std::function<void()>& action) const { return m_guard.run(action); }

    // Edit: the row the dialog changes, every column, read now and kept as it was loaded.
    // Throws recordNotFound() when it is gone.
    const Rows& loadEdited();
    // Files a new row under the hand-over's parents (or the given ones), pointing at the rows
    // picked; returns its key.
    qint32 attach(const Statements& insert, const QList<PickedRow>& picked = {});
    qint32 attachUnder(const QList<RowKey>& parents, const Statements& insert,
                       const QList<PickedRow>& picked = {});
    // Files the new row of a record the dialog reserved its key for (rows were attached under it
    // meanwhile): under the hand-over's parents, pointing at the rows picked (`picked` runs in
    // the writing transaction, before `insert`, and may lock more); returns its key.
    qint32 attachReserved(Reservation& reservation, const Statements& insert,
                          const std::function<QList<PickedRow>()>& picked);
    // Changes the row loaded by loadEdited, only as it was loaded, pointing at the rows picked.
    void update(const Statements& update, const QList<PickedRow>& picked = {});
    // Attaches (Add) or updates (Edit), pointing at the rows picked, then says "Data Saved" or
    // "Data Updated". Returns the key of the row written.
    qint32 save(const Statements& insert, const Statements& update,
                const QList<PickedRow>& picked = {});
    qint32 save(const std::function<Statement(qint32 key)>& insert,
                const std::function<Statement(qint32 key)>& update,
                const QList<PickedRow>& picked = {});
    // Save, then the owner's list rebound, as one guarded action; returns whether the save ran.
    // Once the row is written, a list that cannot be shown afresh only says so.
    bool saveAndRefresh(const Statements& insert, const Statements& update,
                        const QList<PickedRow>& picked = {});
    bool saveAndRefresh(const std::function<Statement(qint32 key)>& insert,
                        const std::function<Statement(qint32 key)>& update,
                        const QList<PickedRow>& picked = {});
    // Rebinds the owner's list (guarded), as a dialog does when it is cancelled.
    void refreshOwner();

private:
    // A dialog of a new record goes with its reservation (DialogLife::Record).
    void followReservation(QWidget* dialog);
    qint32 requireRecordKey() const;
    // Runs a write under the hand-over's parents; a parent found gone stays gone.
    void writeUnderParents(const std::function<void()>& write);

    Db& m_db;
    HandOver m_handOver;
    QString m_table;
    EntryTexts m_texts;
    ActionGuard m_guard;
    LoadedRow m_loaded;
    bool m_parentGone = false;
};

// Before rows are filed under the parents: each exists, locked until the current transaction
// ends - but for the record a reservation stands for, whose row is not written yet.
void requireParents(Db& db, const QList<RowKey>& parents, const Reservation* reservation);
