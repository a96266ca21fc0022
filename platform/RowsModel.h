#pragma once

#include "db/Rows.h"

#include <QAbstractTableModel>
#include <QStringList>

// A read-only table over a fetched query result. Captions replace the query's field names in
// order; a format changes how a column's values read (see formatCell).
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RowsModel(QObject* parent = nullptr);

    // Shows the result with the query's field names and no formats.
    void setRows(const Rows& rows);
    const Rows& rows() const { return m_rows; }
    // Adds a later batch of rows of the same query below the rows shown.
    void appendRows(const Rows& more);
    // Without a result, the captions alone make the columns of an empty table.
    void setCaptions(const QStringList& captions);
    void setFormats(const QStringList& formats);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Rows m_rows;
    QStringList m_captions;
    QStringList m_formats;
};

// A value as a grid shows it. Dates take a date format such as "yyyy-MM-dd"; numbers a picture
// such as "#,##0" or "#,##0.00" (a comma: thousands separators; digits after the point:
// decimals). Texts of long-text columns arrive as UTF-8 bytes.
QString formatCell(const QVariant& value, const QString& format);
