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

struct HandOver {
    EntryMode mode = EntryMode::Add;
    qint32 ownerKey = 0;
    std::optional<qint32> recordKey; // the row to edit
    // The window that opened the dialog; once it is closed the dialog saves nothing.
    QPointer<QObject> owner;
    // Rebinds the owner's list with the owner's own query, captions and widths.
    std::function<void()> refreshOwner;
    // The window itself, when the owner is only the entry it has in progress (an Add or Edit).
    QPointer<QObject> ownerWindow{};
    // The rows the dialog's rows are filed under (the owner's record, and the record that one
    // belongs to where there is one): each must exist when a row is filed, and stays locked
    // until the row is written.
    QList<RowKey> parents{};
    // While the owner's record is new and its key reserved: the reservation, which the rows
    // filed under that key belong to (the record's own row does not exist yet).
    QPointer<Reservation> reservation{};

    bool ownerIsOpen() const { return !owner.isNull(); }
    // Before a dialog writes: once its owner is closed (or its entry ended) it saves nothing (a
    // retry could only duplicate a row), says why and abandons the action.
    void requireOwnerOpen() const {
        if (ownerIsOpen())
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
        if (ownerIsOpen() && refreshOwner)
            refreshOwner();
    }
};
