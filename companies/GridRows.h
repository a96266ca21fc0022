#pragma once

#include <QtGlobal>

class DataGrid;

// A list column's width in twips before the list is first bound, when its captions alone show.
constexpr double unboundColumnWidth = 1514.83;

// The key of the grid's current row. Without one (an empty list) it says "Please Select record"
// and abandons the action.
qint32 currentRowKey(const DataGrid* grid);
