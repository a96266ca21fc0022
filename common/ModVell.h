#pragma once

#include "db/DbError.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <optional>

class QWidget;

// The shared module: the procedures every window uses. What one window hands to the window it
// opens travels in a HandOver (common/HandOver.h), given at construction.
namespace ModVell {

// Shows the description of the error that stopped the current action (stop icon, "Wrong").
void ShowErrorMessage(const QString& description);
void ShowErrorMessage(const std::exception& error);

// The length of the key part of a pick-list entry: the characters after the first "-", less
// one. An entry without "-" shows "Error List" and has 0.
qint16 GetIdLength(const QString& entry);

// --- Pick-list entries: name, " - ", key ---
QString EntryText(const QString& name, const QVariant& key);
// The whole number after the last " - " of an entry, if there is one.
std::optional<qint32> ParseEntryKey(const QString& entry);
// The key of an entry; an entry without one shows "Error List" and abandons the action.
qint32 EntryKey(const QString& entry);

} // namespace ModVell
