/*
 * Implements the write path of the dialogs: a new row is filed under the next free key or under a
 * reserved key, and an edit is written only over the row as it was loaded. Each insert checks its
 * parents and picked rows inside the same transaction that writes it. writeUnderParents makes a
 * parent once found gone stay gone for the dialog. For a new record, followReservation ties the
 * dialog to its Reservation and, once that is saved, moves the parents over to the saved key. save
 * and saveAndRefresh choose between insert and update by EntryMode.
 */
#include "platform/EntrySave.h"

#include "common/Messages.h"
#include "db/Db.h"
#include "db/FreshTransaction.h"
#include "db/TableKeys.h"
#include "platform/ChildWindow.h"

#include <QWidget>

namespace {

// Wraps a builder of one statement as a builder of a one-element list, so the single-statement
// overloads reuse the list path.
EntrySave::Statements listOf(const std::function<Statement(qint32 key)>& one) {
    return [one](qint32 key) { return QList<Statement>{one(key)}; };
}

} // namespace

QString recordNotFound() {
    return QStringLiteral("The record was not found (another desk may have deleted it "
                          "meanwhile).");
}

// Only a parent in the reservation's table (compared case-insensitively) is skipped, because that
// record's row is not written yet. Without a reservation, every parent is checked.
void requireParents(Db& db, const QList<RowKey>& parents, const Reservation* reservation) {
    for (const RowKey& parent : parents) {
        const bool reserved = reservation && parent.table.compare(reservation->tableKey().table,
                                                                  Qt::CaseInsensitive) == 0;
        if (!reserved)
            db.requireParent(parent);
    }
}

EntrySave::EntrySave(QWidget* dialog, Db& db, HandOver handOver, QString table, EntryTexts texts)
    : m_db(db)
    , m_handOver(std::move(handOver))
    , m_table(std::move(table))
    , m_texts(std::move(texts))
    , m_guard(db) {
    followReservation(dialog);
}

void EntrySave::followReservation(QWidget* dialog) {
    Reservation* reservation = m_handOver.reservation;
    if (m_handOver.life != DialogLife::Record || !reservation)
        return;
    // A record not kept takes its key and its rows along: the dialog could file nothing more,
    // so it goes at once, before anything more is typed into it.
    const QMetaObject::Connection gone = QObject::connect(reservation, &QObject::destroyed, dialog,
                                                          [dialog] { closeChild(dialog); });
    // Saved, under whatever key it took: from now on the rows go under the record itself.
    QObject::connect(reservation, &Reservation::saved, dialog,
                     [this, gone, record = &reservation->tableKey()](qint32 key) {
                         // After the save, the destroyed connection is cut, so the dialog no
                         // longer closes when the reservation object goes away.
                         QObject::disconnect(gone);
                         // Each parent in the reserved record's table is replaced by the row under
                         // the key it was saved with, so later inserts go under that row.
                         for (RowKey& parent : m_handOver.parents) {
                             if (parent.table.compare(record->table, Qt::CaseInsensitive) == 0)
                                 parent = record->row(key);
                         }
                         m_handOver.ownerKey = key;
                         // With no reservation left, later inserts check every parent, including
                         // the saved record, and report to no reservation.
                         m_handOver.reservation = nullptr;
                     });
}

qint32 EntrySave::requireRecordKey() const {
    // Throws DbError when the hand-over carries no record key.
    if (!m_handOver.recordKey)
        throw DbError(QStringLiteral("No row is chosen in the list."));
    return *m_handOver.recordKey;
}

const Rows& EntrySave::loadEdited() {
    // m_loaded keeps the row as read, so that update can write only over that version. An empty
    // result means the row is gone.
    const Rows& row = m_loaded.read(m_db, tableKey(m_table).row(requireRecordKey()));
    if (row.isEmpty())
        throw DbError(recordNotFound());
    return row;
}

qint32 EntrySave::attach(const Statements& insert, const QList<PickedRow>& picked) {
    return attachUnder(m_handOver.parents, insert, picked);
}

void EntrySave::writeUnderParents(const std::function<void()>& write) {
    // The owner's state is checked before the gone flag.
    m_handOver.requireOwnerOpen();
    // A record found gone stays gone for this dialog, even if its key were handed out again.
    if (m_parentGone)
        throw ParentGone();
    try {
        write();
    } catch (const ParentGone&) {
        // Only ParentGone sets the flag and is rethrown; any other error leaves the dialog free to
        // try again.
        m_parentGone = true;
        throw;
    }
}

qint32 EntrySave::attachUnder(const QList<RowKey>& parents, const Statements& insert,
                              const QList<PickedRow>& picked) {
    Reservation* reservation = m_handOver.reservation;
    qint32 key = 0;
    writeUnderParents([&] {
        // The checks of parents and picked rows and the insert share one fresh transaction, so
        // what was checked stays in place until the row is written.
        inFreshTransaction(m_db, [&] {
            requireParents(m_db, parents, reservation);
            requirePicked(m_db, picked);
            key = m_db.insertUnderNextKey(m_table, insert);
        });
    });
    // The reservation learns the table and key of the new row only after the transaction has
    // succeeded.
    if (reservation)
        reservation->attached(m_table, key);
    return key;
}

qint32 EntrySave::attachReserved(Reservation& reservation, const Statements& insert,
                                 const std::function<QList<PickedRow>()>& picked) {
    qint32 key = 0;
    writeUnderParents([&] {
        // The reservation supplies the key; the checks and picked() run inside its save, before
        // the statements are built.
        key = reservation.save(m_db, [&](qint32 reservedKey) {
            requireParents(m_db, m_handOver.parents, m_handOver.reservation);
            requirePicked(m_db, picked());
            return insert(reservedKey);
        });
    });
    return key;
}

void EntrySave::update(const Statements& update, const QList<PickedRow>& picked) {
    m_handOver.requireOwnerOpen();
    const qint32 key = requireRecordKey();
    QList<Statement> statements = update(key);
    // Only the first statement is wrapped by mustChangeRow; any further statements run as built.
    if (!statements.isEmpty())
        statements.first() = mustChangeRow(statements.first());
    m_loaded.writeOver(m_db, [&] {
        requirePicked(m_db, picked);
        m_db.executeLogged(statements);
    });
}

qint32 EntrySave::save(const Statements& insert, const Statements& update,
                       const QList<PickedRow>& picked) {
    // Edit updates the row and returns the record key; every other mode attaches a new row.
    if (m_handOver.mode == EntryMode::Edit) {
        this->update(update, picked);
        Messages::information(m_texts.updated, m_texts.title);
        return requireRecordKey();
    }
    const qint32 key = attach(insert, picked);
    Messages::information(m_texts.saved, m_texts.title);
    return key;
}

qint32 EntrySave::save(const std::function<Statement(qint32 key)>& insert,
                       const std::function<Statement(qint32 key)>& update,
                       const QList<PickedRow>& picked) {
    return save(listOf(insert), listOf(update), picked);
}

bool EntrySave::saveAndRefresh(const Statements& insert, const Statements& update,
                               const QList<PickedRow>& picked) {
    // No refresh happens when the save did not run to its end. Because refreshOwner is guarded on
    // its own, a failed refresh after a written row still returns true.
    if (!guard([&] { save(insert, update, picked); }))
        return false;
    refreshOwner();
    return true;
}

bool EntrySave::saveAndRefresh(const std::function<Statement(qint32 key)>& insert,
                               const std::function<Statement(qint32 key)>& update,
                               const QList<PickedRow>& picked) {
    return saveAndRefresh(listOf(insert), listOf(update), picked);
}

void EntrySave::refreshOwner() {
    guard([this] { m_handOver.refresh(); });
}
