#pragma once

#include "db/LoadedRow.h"

#include <QList>
#include <QString>
#include <QTableView>
#include <QVariant>

class RowsModel;

struct GridColumn {
    QString caption;
    double widthTwips = 0;
    QString format{}; // empty, or a picture for formatCell ("#,##0", "yyyy-MM-dd")
};

// A read-only grid over a query result: whole rows, one at a time. By convention the first
// column holds the row's key (captioned "ID").
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // Shows the result with the query's field names and default widths; the first row, if any,
    // becomes the current row. Give the columns their layout afterwards with setColumns.
    void bind(const Rows& rows);
    // The same for the rows of a list, whose whole rows the grid keeps as they were listed.
    void bind(const ListedRows& rows);
    // Adds a later batch of rows of the bound query; the current row stays.
    void appendRows(const Rows& rows);
    // Captions, widths and formats of the columns from the first on. Before any binding the
    // captions alone make the columns of an empty grid.
    void setColumns(const QList<GridColumn>& columns);

    int rowCount() const;
    // The value as the query returned it (not as formatted); invalid outside the result.
    QVariant cell(int row, int column) const;
    bool hasCurrentRow() const;
    int currentRow() const; // -1 without a current row
    void setCurrentRow(int row);
    // The current row's value; invalid without a current row.
    QVariant currentCell(int column) const;
    QVariant currentKey() const { return currentCell(0); }
    // The whole row with that key as the list bound last read it (ListedRows::loaded).
    LoadedRow listedRow(qint32 key) const { return m_listed.loaded(key); }
    // The key of the current row, a whole number. Without one (an empty list) the refusal is
    // shown ("Information") and the action abandoned; without a refusal of its own the action
    // fails with "No row is chosen in the list."
    qint32 requireCurrentKey(const QString& refusal = {}) const;

signals:
    void rowDoubleClicked(int row);
    // A double-click in the grid below its rows, or anywhere in an empty grid.
    void doubleClickedOutsideRows();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    RowsModel* m_model;
    ListedRows m_listed;
};
