/*
 * A read-only table view over a RowsModel, with one row selected at a time. bind replaces the
 * model's rows and makes row 0 current. setColumns then lays captions, formats and widths over the
 * bound columns. The current-row accessors read raw values through the model.
 */
#include "platform/DataGrid.h"

#include "common/Messages.h"
#include "db/DbError.h"

#include "platform/RowsModel.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new RowsModel(this)) {
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Tab moves on to the next control, so a list with rows never keeps the keyboard user in it;
    // the arrow keys move through the rows.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // Runs after the base handler. No valid index at the click point means the click fell below
    // the rows or landed in an empty grid.
    if (!indexAt(event->position().toPoint()).isValid())
        emit doubleClickedOutsideRows();
}

void DataGrid::bind(const Rows& rows) {
    // Cleared so that a plain Rows bind leaves nothing from an earlier list for listedRow to
    // return.
    m_listed = ListedRows();
    m_model->setRows(rows);
    // On an empty result index(0, 0) is invalid, so no row becomes current.
    setCurrentRow(0);
}

void DataGrid::bind(const ListedRows& rows) {
    bind(rows.shown());
    // Assigned after bind(rows.shown()), which clears m_listed; the other order would lose the
    // list.
    m_listed = rows;
}

void DataGrid::appendRows(const Rows& rows) {
    m_model->appendRows(rows);
}

void DataGrid::setColumns(const QList<GridColumn>& columns) {
    QStringList captions;
    QStringList formats;
    for (const GridColumn& column : columns) {
        captions << column.caption;
        formats << column.format;
    }
    m_model->setCaptions(captions);
    m_model->setFormats(formats);
    // Widths go only to columns that are both described and present. For example, three
    // descriptions over a two-column model size columns 0 and 1 only.
    for (int i = 0; i < columns.size() && i < m_model->columnCount(); ++i)
        setColumnWidth(i, twipsToPixels(columns[i].widthTwips));
}

int DataGrid::rowCount() const {
    return m_model->rowCount();
}

QVariant DataGrid::cell(int row, int column) const {
    // An out-of-range row or column gives an invalid QVariant instead of reading the model's rows.
    return m_model->index(row, column).isValid() ? m_model->rows().value(row, column) : QVariant();
}

bool DataGrid::hasCurrentRow() const {
    return currentIndex().isValid();
}

int DataGrid::currentRow() const {
    return currentIndex().row();
}

void DataGrid::setCurrentRow(int row) {
    setCurrentIndex(m_model->index(row, 0));
}

QVariant DataGrid::currentCell(int column) const {
    return hasCurrentRow() ? cell(currentRow(), column) : QVariant();
}

qint32 DataGrid::requireCurrentKey(const QString& refusal) const {
    const QVariant key = currentKey();
    bool isNumber = false;
    const qint32 value = key.toInt(&isNumber);
    // A NULL or non-numeric key counts as no chosen row, the same as having no current row.
    if (key.isValid() && !key.isNull() && isNumber)
        return value;
    // Without a refusal a DbError is thrown. With one, the message is shown and then
    // ActionAbandoned is thrown, which ActionGuard::run swallows without a further message.
    if (refusal.isEmpty())
        throw DbError(QStringLiteral("No row is chosen in the list."));
    Messages::information(refusal, QStringLiteral("Information"));
    throw ActionAbandoned();
}
