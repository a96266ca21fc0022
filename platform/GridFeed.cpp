/*
 * Feeds a grid from a row cursor in two steps. bind() reads the first rows at once and shows them.
 * A zero-interval timer then runs readBatch() on each pass of the event loop, appending one batch
 * per pass until the cursor ends or a read fails. A held cursor and a running timer go together,
 * and stop() clears both.
 */
#include "platform/GridFeed.h"

#include "common/ModVell.h"
#include "platform/ActionGuard.h"
#include "platform/DataGrid.h"

GridFeed::GridFeed(DataGrid* grid, int firstRows, int batchRows)
    : m_grid(grid)
    , m_firstRows(firstRows)
    , m_batchRows(batchRows) {
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { readBatch(); });
}

void GridFeed::bind(RowCursor cursor) {
    // The rows are read before stop(), so a read that throws leaves the earlier cursor and rows in
    // place.
    const Rows first = cursor.next(m_firstRows);
    stop();
    m_grid->bind(first);
    // A result that fits in the first rows needs neither a cursor nor the timer.
    if (cursor.atEnd())
        return;
    m_cursor.emplace(std::move(cursor));
    m_timer.start();
}

void GridFeed::stop() {
    m_timer.stop();
    m_cursor.reset();
}

void GridFeed::readBatch() {
    if (!m_cursor || !m_grid) {
        stop();
        return;
    }
    // A failure ends the reading; the rows read so far stay shown.
    const bool read =
        ActionGuard::once([this] { m_grid->appendRows(m_cursor->next(m_batchRows)); });
    if (!read || m_cursor->atEnd())
        stop();
}
