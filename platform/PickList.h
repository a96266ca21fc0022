#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class Rows;

// Pick lists: combo boxes whose entries read "name - key" (ModVell::EntryText), or fixed lists
// of plain words.
//
// For window authors: a user's pick arrives as QComboBox::activated. currentIndexChanged and
// currentTextChanged also fire whenever code fills a list or sets its text, so they are no
// sign that the user picked anything.

// An editable list (or a drop-down list) to which Enter adds nothing.
void preparePickList(QComboBox* combo, bool editable = true);
// Replaces the entries, and the text, with one "name - key" entry per row; a NULL name gives an
// entry beginning with " - ". No entry is current afterwards and the text is empty.
void fillPickList(QComboBox* combo, const Rows& rows, const QString& nameColumn,
                  const QString& keyColumn);
// Replaces the entries, and the text, with the words; no entry is current afterwards.
void fillPlainList(QComboBox* combo, const QStringList& words);
// Makes the entry with that key the current one; false (and nothing changed) if there is none.
bool selectEntryByKey(QComboBox* combo, qint32 key);
// The key of the current text; a text without one shows "Error List" and throws ActionAbandoned.
qint32 pickedKey(const QComboBox* combo);
// The key of the current text, if it has one; says nothing.
std::optional<qint32> pickedKeyIfAny(const QComboBox* combo);
