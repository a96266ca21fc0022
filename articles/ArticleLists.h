#pragma once

#include "db/Rows.h"
#include "db/Statement.h"
#include "platform/ChildList.h"

#include <QList>
#include <QString>

#include <functional>

class Db;

namespace ArticleLists {

// The width of "Person Name" when the person picker rebinds the list.
constexpr double PickerPersonNameWidth = 2505.26;

const ChildList& clientSpecific();
const ChildList& companyMentions();
const ChildList& brandMentions();
const ChildList& journalists();
// The journalist list of a new article: the journalist's key as a column of its own.
const ChildList& journalistsOfNewArticle();
ChildList persons(double personNameWidth = 2594.83);

// Rows are attached only to an article that exists: one deleted or cancelled meanwhile (its key
// would be handed out again) stops the action with a clear message.
void requireArticle(Db& db, qint32 articleKey);

// Attaches a row to an article: in one transaction, checks that the article is still there,
// takes the table's next key and runs the insert made for that key with its change-log row.
qint32 attachRow(Db& db, qint32 articleKey, const QString& table, const QString& keyColumn,
                 const std::function<Statement(qint32 key)>& insert);

} // namespace ArticleLists
