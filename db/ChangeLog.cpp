// The change log: every logged statement's text, appended in the transaction of its change.
#include "db/Db.h"

#include "db/DbError.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"

void Db::appendToChangeLog(const QString& statementText) {
    const TableKey& log = tableKey(QStringLiteral("SQL_LOG"));
    // A key another program wrote past the sequence meanwhile is passed by: the next one is
    // raised past it. A failed insert leaves the transaction as it was.
    constexpr int attempts = 100;
    for (int attempt = 1;; ++attempt) {
        try {
            execute(
                StatementBuilder::insertInto(log.table,
                                             {{log.column, sequenceKey(log)},
                                              {QStringLiteral("IS_SYNCED"), QStringLiteral("0")},
                                              {QStringLiteral("QUERY"), statementText}},
                                             {.bare = {log.column}}));
            return;
        } catch (const DuplicateKey&) {
            if (attempt == attempts)
                throw;
        }
    }
}
