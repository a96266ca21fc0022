#pragma once

#include "db/Rows.h"

#include <QSqlField>

// A query result as the database would return it, for tests that need no database.
inline Rows makeRows(const QStringList& columns, const QVector<QVariantList>& data) {
    QSqlRecord header;
    for (const QString& column : columns)
        header.append(QSqlField(column));
    return Rows(header, data);
}
