#include "platform/FormFields.h"

#include "db/Rows.h"
#include "platform/FieldLabel.h"
#include "platform/TextBoxes.h"

FormField dateField(const QString& column, DatePicker* box, const QString& what,
                    DatePicker::TextReader readText,
                    const std::function<QString(const QDate&)>& writeDate) {
    return {column, box,
            [box, what, readText](const QVariant& stored) {
                box->showStoredValue(stored, what, readText);
            },
            [box, writeDate] { return box->valueToSave(writeDate); }};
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
    for (const FormField& field : m_fields)
        if (!field.show && !field.keptWhenCleared)
            showStoredText(field.box, QString());
}

QVariantMap FormFields::values() const {
    QVariantMap values;
    for (const FormField& field : m_fields)
        values.insert(field.column, field.read ? field.read() : valueToSave(field.box));
    return values;
}

QVariantList FormFields::values(const QStringList& columns) const {
    const QVariantMap byColumn = values();
    QVariantList ordered;
    for (const QString& column : columns)
        ordered << byColumn.value(column);
    return ordered;
}
