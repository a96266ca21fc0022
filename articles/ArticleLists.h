#pragma once

#include "db/Rows.h"
#include "db/Statement.h"
#include "platform/DataGrid.h"

#include <QList>
#include <QString>

#include <functional>

class Db;

// One list of rows attached to an article: the query that lists an article's rows (one bound
// value, the article key) and the captions and widths shown over its columns.
struct ListBinding {
    QString query;
    QList<GridColumn> columns;

    // Binds the grid to the article's rows, then captions it.
    void bind(DataGrid* grid, Db& db, qint32 articleKey) const;
    // The article's rows, read to be shown later.
    Rows rows(Db& db, qint32 articleKey) const;
    // Binds the grid to rows read before, then captions it.
    void show(DataGrid* grid, const Rows& rows) const;
    // Shows the captions over no rows.
    void showEmpty(DataGrid* grid) const;
};

namespace ArticleLists {

// The width of "Person Name" when the person picker rebinds the list.
constexpr double PickerPersonNameWidth = 2505.26;

const ListBinding& clientSpecific();
const ListBinding& companyMentions();
const ListBinding& brandMentions();
const ListBinding& journalists();
// The journalist list of a new article: the journalist's key as a column of its own.
const ListBinding& journalistsOfNewArticle();
ListBinding persons(double personNameWidth = 2594.83);

// Rows are attached only to an article that exists: one deleted or cancelled meanwhile (its key
// would be handed out again) stops the action with a clear message.
void requireArticle(Db& db, qint32 articleKey);

// Attaches a row to an article: in one transaction, checks that the article is still there,
// takes the table's next key and runs the insert made for that key with its change-log row.
qint32 attachRow(Db& db, qint32 articleKey, const QString& table, const QString& keyColumn,
                 const std::function<Statement(qint32 key)>& insert);

} // namespace ArticleLists
