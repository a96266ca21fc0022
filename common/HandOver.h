#pragma once

#include "common/Messages.h"
#include "db/DbError.h"
#include "db/Reservation.h"
#include "db/RowKey.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

// What a window hands to the dialog it opens, given at construction: whether the dialog adds or
// edits, the owner's key (the media outlet, company, journalist or article the rows belong to),
// the row to edit, and how to refresh the owner's list afterwards.
enum class EntryMode { Add, Edit };

// What a dialog belongs to, and so how long it may save.
enum class DialogLife {
    // The entry it was opened for (an article being added or changed): once that has ended, or
    // its window has closed, the dialog saves nothing and says so.
    Entry,
    // The record its rows are filed under: it saves on while that exists, whether its owner
    // window is still open or not, and its owner's list is rebound in the owner window, opened
    // afresh where need be. A new record's dialog goes with the key reserved for it: it closes
    // as the record is not kept, and files under the key the record is saved under once it is.
    Record,
};

struct HandOver {
    EntryMode mode = EntryMode::Add;
    qint32 ownerKey = 0;
    std::optional<qint32> recordKey{}; // the row to edit
    // The entry the dialog belongs to (DialogLife::Entry): once it has ended the dialog saves
    // nothing.
    QPointer<QObject> owner{};
    // Rebinds the owner's list with the owner's own query, captions and widths, for the owner's
    // key.
    std::function<void(qint32 ownerKey)> refreshOwner{};
    // The window itself, when the owner is only the entry it has in progress (an Add or Edit).
    QPointer<QObject> ownerWindow{};
    // The rows the dialog's rows are filed under (the owner's record, and the record that one
    // belongs to where there is one): each must exist when a row is filed, and stays locked
    // until the row is written.
    QList<RowKey> parents{};
    // While the owner's record is new and its key reserved: the reservation, which the rows
    // filed under that key belong to (the record's own row does not exist yet).
    QPointer<Reservation> reservation{};
    DialogLife life = DialogLife::Entry;

    bool canSave() const { return life == DialogLife::Record || !owner.isNull(); }
    // Before a dialog writes: once the entry it belongs to has ended (or its window closed) it
    // saves nothing (a retry could only duplicate a row), says why and abandons the action.
    void requireOwnerOpen() const {
        if (canSave())
            return;
        Messages::information(
            ownerWindow ? QStringLiteral("The record this entry belongs to is no longer being "
                                         "added or changed (it was saved or cancelled); nothing "
                                         "was saved.")
                        : QStringLiteral("The window this entry belongs to has been closed; "
                                         "nothing was saved."),
            QStringLiteral("Information"));
        throw ActionAbandoned();
    }
    // The entry for the dialogs this dialog opens in turn (a picker of its rows): it ends when
    // the dialog closes and when the owner's entry ends, whichever comes first.
    QObject* nestedEntry(QObject* dialog) const {
        if (!owner)
            return nullptr;
        auto* entry = new QObject(dialog);
        QObject::connect(owner, &QObject::destroyed, entry, [entry] { delete entry; });
        return entry;
    }
    void refresh() const {
        if (canSave() && refreshOwner)
            refreshOwner(ownerKey);
    }
};
