/*
 * Renders a RowKey as an AND-joined condition and its values in the same order, so they bind to
 * the ?s by position.
 */
#include "db/RowKey.h"

#include <QStringList>

QString RowKey::condition() const {
    QStringList parts;
    for (const auto& [column, value] : columns)
        parts << column + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

QVariantList RowKey::values() const {
    QVariantList values;
    for (const auto& [column, value] : columns)
        values << value;
    return values;
}
