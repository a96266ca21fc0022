/*
 * Holds a fully fetched query result as a header record plus rows of values, and compares two
 * readings of a row. Name lookups go through the header, and every indexed read is range-checked,
 * so a bad row or column raises ProgrammingError instead of reading outside the data.
 */
#include "db/Rows.h"

#include "db/DbError.h"

#include <QSqlField>

bool sameValues(const QVariantList& a, const QVariantList& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].isNull() != b[i].isNull() || a[i].toString() != b[i].toString())
            return false;
    return true;
}

Rows::Rows(QSqlRecord header, QVector<QVariantList> data)
    : m_header(std::move(header))
    , m_data(std::move(data)) {}

Rows::Rows(const QStringList& columns, QVector<QVariantList> data)
    : m_data(std::move(data)) {
    for (const QString& column : columns)
        m_header.append(QSqlField(column));
}

Rows Rows::rowsAt(const QList<int>& indexes) const {
    QVector<QVariantList> data;
    data.reserve(indexes.size());
    for (int index : indexes)
        data << m_data[index];
    return Rows(m_header, std::move(data));
}

QStringList Rows::columnNames() const {
    QStringList names;
    for (int i = 0; i < m_header.count(); ++i)
        names << m_header.fieldName(i);
    return names;
}

int Rows::columnIndex(const QString& column) const {
    const int index = m_header.indexOf(column);
    if (index < 0)
        throw ProgrammingError(QStringLiteral("Column not found: %1").arg(column));
    return index;
}

QVariant Rows::value(int row, const QString& column) const {
    return value(row, columnIndex(column));
}

QVariant Rows::value(int row, int column) const {
    // The column is checked against the row's own width, not the header's.
    if (row < 0 || row >= m_data.size() || column < 0 || column >= m_data[row].size())
        throw ProgrammingError(
            QStringLiteral("No value at row %1, column %2 of a result of %3 rows")
                .arg(row)
                .arg(column)
                .arg(m_data.size()));
    return m_data[row][column];
}
