#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <utility>

// One row of a table, named by the value of each of its key columns (most tables have one key
// column; the upload settings have two).
struct RowKey {
    QString table;
    QList<std::pair<QString, QVariant>> columns;

    static RowKey of(const QString& table, const QString& column, const QVariant& value) {
        return {table, {{column, value}}};
    }
    // "COL1 = ? AND COL2 = ?", with the values in that order.
    QString condition() const;
    QVariantList values() const;

    bool operator==(const RowKey&) const = default;
};
