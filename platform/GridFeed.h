#pragma once

#include "db/Db.h"

#include <QPointer>
#include <QTimer>

#include <optional>

class DataGrid;

// Shows a long query result in a grid without waiting for its last row: the first rows at once,
// the rest a batch at a time while the event loop runs. Declare it after the window's Db, so
// that the open cursor goes before the connection closes.
class GridFeed {
public:
    explicit GridFeed(DataGrid* grid, int firstRows = 50, int batchRows = 1000);
    GridFeed(const GridFeed&) = delete;
    GridFeed& operator=(const GridFeed&) = delete;

    // Binds the grid to the cursor's first rows and reads the rest later, in place of an earlier
    // result (which stays shown when reading the first rows fails).
    void bind(RowCursor cursor);
    void stop();
    bool isReading() const { return m_cursor.has_value(); }

private:
    void readBatch();

    QPointer<DataGrid> m_grid;
    int m_firstRows;
    int m_batchRows;
    std::optional<RowCursor> m_cursor;
    QTimer m_timer;
};
