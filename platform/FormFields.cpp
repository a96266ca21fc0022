/*
 * Builds and drives a list of FormField entries. Each entry ties a column name to a box, with
 * optional callbacks to show, read and clear it and, for key lists, the table its picked rows come
 * from. show, clear, values and picked walk the list in order and fall back to the generic
 * showStoredValue and valueToSave helpers when a callback is missing. The factory functions wire
 * date boxes and pick lists into that shape.
 */
#include "platform/FormFields.h"

#include "common/ModVell.h"
#include "db/Db.h"
#include "db/Rows.h"
#include "db/TableKeys.h"
#include "platform/FieldLabel.h"
#include "platform/FieldLock.h"
#include "platform/PickList.h"
#include "platform/TextBoxes.h"

FormField dateField(const QString& column, DatePicker* box, DatePicker::TextReader readText,
                    const std::function<QString(const QDate&)>& writeDate) {
    return {column,
            box,
            [box, readText](const QVariant& stored) { box->showStoredValue(stored, readText); },
            [box, writeDate] { return box->valueToSave(writeDate); },
            false,
            [box] { box->showDate(QDate::currentDate()); }};
}

FormField keyField(const QString& column, PickList* box,
                   std::function<QString(const QVariant& stored)> entryOf, PickedTable from) {
    return {column,
            box,
            [box, entryOf = std::move(entryOf)](const QVariant& stored) {
                // A NULL key skips entryOf, so no lookup runs for an empty column.
                box->showStoredKey(stored, stored.isNull() ? QString() : entryOf(stored));
            },
            [box] { return box->keyToSave(); },
            false,
            [box] { box->showNothing(); },
            std::move(from)};
}

std::optional<QString> recordEntry(Db& db, const QString& table, const QString& nameColumn,
                                   const QVariant& key) {
    // The key is passed as bound values from row.values(), not written into the SQL text. Without
    // a matching row the result is nullopt; otherwise the name and the key are combined by
    // ModVell::EntryText.
    const RowKey row = tableKey(table).row(key);
    const Rows rows = db.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(nameColumn, table, row.condition()),
        row.values());
    if (rows.isEmpty())
        return std::nullopt;
    return ModVell::EntryText(rows.text(0, 0), key);
}

FormField pickedKeyField(const QString& column, PickList* box,
                         std::function<std::optional<QString>(const QVariant& stored)> entryOf,
                         PickedTable from) {
    return {column,
            box,
            [box, entryOf = std::move(entryOf)](const QVariant& stored) {
                // A key with no row behind it reaches showFoundKey as nullopt.
                box->showFoundKey(stored, stored.isNull() ? std::nullopt : entryOf(stored));
            },
            [box] { return box->keyToSave(&PickList::pickedKey); },
            false,
            [box] { box->showNothing(); },
            std::move(from)};
}

QList<PickedRow> pickedRow(const PickList* box, qint32 key, const PickedTable& from) {
    // Key 0, or a box still showing its stored value rather than a fresh pick, adds no row to
    // check.
    if (key == 0 || box->showsStored())
        return {};
    return {{tableKey(from.table).row(key), from.what}};
}

QStringList FormFields::columns() const {
    QStringList columns;
    for (const FormField& field : m_fields)
        columns << field.column;
    return columns;
}

QList<QWidget*> FormFields::boxes() const {
    QList<QWidget*> boxes;
    for (const FormField& field : m_fields)
        boxes << field.box;
    return boxes;
}

QWidget* FormFields::box(const QString& column) const {
    // Column names are compared case-insensitively, and the first match wins.
    for (const FormField& field : m_fields)
        if (field.column.compare(column, Qt::CaseInsensitive) == 0)
            return field.box;
    return nullptr;
}

QHash<QString, QString> FormFields::captionsByColumn() const {
    QHash<QString, QString> captions;
    for (const FormField& field : m_fields)
        captions.insert(field.column.toUpper(), fieldCaption(field.box));
    return captions;
}

void FormFields::show(const Rows& rows, int row) const {
    for (const FormField& field : m_fields) {
        const QVariant stored = rows.value(row, field.column);
        if (field.show)
            field.show(stored);
        else
            showStoredValue(field.box, stored);
    }
}

void FormFields::clear() const {
    for (const FormField& field : m_fields) {
        // A field marked keptWhenCleared keeps what it shows.
        if (field.keptWhenCleared)
            continue;
        // A field with a show callback but no clear callback is left as it is; only a field with
        // neither is emptied as plain text.
        if (field.clear)
            field.clear();
        else if (!field.show)
            showStoredText(field.box, QString());
    }
}

void FormFields::setLocked(bool locked) const {
    for (const FormField& field : m_fields)
        setFieldReadOnly(field.box, locked);
}

QVariant FormFields::valueOf(const FormField& field) {
    return field.read ? field.read() : valueToSave(field.box);
}

QVariantMap FormFields::values() const {
    QVariantMap values;
    for (const FormField& field : m_fields)
        values.insert(field.column, valueOf(field));
    return values;
}

QList<PickedRow> FormFields::picked() const {
    QList<PickedRow> picked;
    for (const FormField& field : m_fields) {
        if (!field.picks)
            continue;
        // A key, or an entry that names one (a stored default).
        const QVariant value = valueOf(field);
        bool isKey = false;
        // Example: a value of 42 gives key 42. Text goes to ParseEntryKey, and text naming no key
        // gives 0, which pickedRow drops.
        qint32 key = value.toInt(&isKey);
        if (!isKey)
            key = ModVell::ParseEntryKey(value.toString()).value_or(0);
        picked << pickedRow(qobject_cast<const PickList*>(field.box), key, *field.picks);
    }
    return picked;
}

QVariantList FormFields::values(const QStringList& columns) const {
    // A requested column that no field holds comes out as an invalid QVariant in its place, so the
    // list stays aligned with columns. This lookup is case-sensitive, unlike box().
    const QVariantMap byColumn = values();
    QVariantList ordered;
    for (const QString& column : columns)
        ordered << byColumn.value(column);
    return ordered;
}
