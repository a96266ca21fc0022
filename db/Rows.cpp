#include "db/Rows.h"

#include "db/DbError.h"

Rows::Rows(QSqlRecord header, QVector<QVariantList> data)
    : m_header(std::move(header))
    , m_data(std::move(data)) {}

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
    return m_data[row][columnIndex(column)];
}
