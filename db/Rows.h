#pragma once

#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Whether two readings of a row hold the same values (NULL apart from every value).
bool sameValues(const QVariantList& a, const QVariantList& b);

// The whole result of a query, fetched at once. Columns are found by name, ignoring case.
class Rows {
public:
    Rows() = default;
    Rows(QSqlRecord header, QVector<QVariantList> data);
    // Rows the program made itself, under these column names.
    Rows(const QStringList& columns, QVector<QVariantList> data);

    int size() const { return int(m_data.size()); }
    bool isEmpty() const { return m_data.isEmpty(); }
    int columnCount() const { return m_header.count(); }
    QStringList columnNames() const;
    int columnIndex(const QString& column) const;

    QVariant value(int row, const QString& column) const;
    // A row or column outside the result is a ProgrammingError.
    QVariant value(int row, int column) const;
    // The value as text; a NULL reads as the empty text.
    QString text(int row, const QString& column) const { return textOf(value(row, column)); }
    QString text(int row, int column) const { return textOf(value(row, column)); }
    const QVariantList& row(int row) const { return m_data[row]; }
    // The rows at these indexes, in this order.
    Rows rowsAt(const QList<int>& indexes) const;
    // Adds the rows of a later batch of the same query.
    void append(const Rows& more) { m_data += more.m_data; }

private:
    // A NULL number would read "0" through QVariant::toString.
    static QString textOf(const QVariant& value) {
        return value.isNull() ? QString() : value.toString();
    }

    QSqlRecord m_header;
    QVector<QVariantList> m_data;
};
