#pragma once

#include "db/PickedRow.h"
#include "platform/DatePicker.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class Db;
class PickList;
class Rows;
class QWidget;

// The table a pick list's entries are rows of, and how a message names such a row ("industry").
struct PickedTable {
    QString table;
    QString what;
};

// One box of a form: the column it shows and a Save fills, and - for a box that shows a stored
// value as something else than its text (a key as its list's entry, a date in a date box) - how
// it shows a stored value and what a Save reads back from it.
struct FormField {
    QString column;
    QWidget* box = nullptr;
    std::function<void(const QVariant& stored)> show{};
    std::function<QVariant()> read{};
    // A box that keeps what it shows when the form is emptied (clear).
    bool keptWhenCleared = false;
    // How a box shown another way is emptied; without it, the window resets such a box itself.
    std::function<void()> clear{};
    // A pick list of records: the table they are rows of (FormFields::picked).
    std::optional<PickedTable> picks{};
};

// The row a pick list's choice (`key`, what a Save writes) names, for requirePicked: none for no
// choice (0), nor for the stored key the box shows untouched, which is the record's own and is
// written back as it stands.
QList<PickedRow> pickedRow(const PickList* box, qint32 key, const PickedTable& from);

// A date box's field: shows a stored date (a DATE, a "yyyy-MM-dd" text, or a text `readText`
// reads) and writes `writeDate`'s text of the date shown; a date left untouched is written back
// as stored, a missing one missing. Emptied, it shows today.
FormField dateField(const QString& column, DatePicker* box, DatePicker::TextReader readText,
                    const std::function<QString(const QDate&)>& writeDate);

// A pick list of the records of `from`: shows a stored key as the entry `entryOf` gives for it
// (empty for a record that is gone) and writes the key of the entry chosen (0 for none); a key
// left untouched is written back as stored, NULL included.
FormField keyField(const QString& column, PickList* box,
                   std::function<QString(const QVariant& stored)> entryOf, PickedTable from);

// The pick-list entry ("name - key") of the row of `table` that a stored key names; none where
// that row is gone.
std::optional<QString> recordEntry(Db& db, const QString& table, const QString& nameColumn,
                                   const QVariant& key);

// A pick list of the records of `from` that a Save needs a choice of: shows a stored key as the
// entry `entryOf` finds for it, or as the bare key where its record is gone, and writes the key of
// the entry chosen (pickedKey); a key left untouched is written back as stored, a gone one too.
FormField pickedKeyField(const QString& column, PickList* box,
                         std::function<std::optional<QString>(const QVariant& stored)> entryOf,
                         PickedTable from);

// A form's boxes by the columns they show and fill, one place per column: a stored row is shown
// box by box (a box the user leaves untouched gives back what it was given, NULL included), a
// Save reads the values back by column, and a text too long for its column is named by the
// caption of its box's label.
class FormFields {
public:
    FormFields() = default;
    explicit FormFields(QList<FormField> fields)
        : m_fields(std::move(fields)) {}

    void add(FormField field) { m_fields << std::move(field); }

    QStringList columns() const;
    QList<QWidget*> boxes() const;
    // The box of a column; none for a column the form does not show.
    QWidget* box(const QString& column) const;
    // The caption of each column's box (column in upper case), for the message about a text too
    // long for its column.
    QHash<QString, QString> captionsByColumn() const;

    // Shows one row of a query that selected the columns by name.
    void show(const Rows& rows, int row = 0) const;
    // Empties every box but those kept (a box shown another way as its field says, or else by
    // the window).
    void clear() const;
    // Makes every box read-only, or editable again.
    void setLocked(bool locked) const;
    // What a Save writes, by column; and the same in the order of `columns`.
    QVariantMap values() const;
    QVariantList values(const QStringList& columns) const;
    // The rows the pick lists of records chose anew (pickedRow), for requirePicked in the
    // transaction that writes them.
    QList<PickedRow> picked() const;

private:
    static QVariant valueOf(const FormField& field);

    QList<FormField> m_fields;
};
