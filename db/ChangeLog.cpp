// The change log: every logged statement's text, appended in the transaction of its change.
#include "db/Db.h"

#include "db/DbError.h"
#include "db/PackedRows.h"
#include "db/StatementBuilder.h"
#include "db/TableKeys.h"

void Db::appendToChangeLog(const QStringList& statementTexts) {
    if (statementTexts.isEmpty())
        return;
    const TableKey& log = tableKey(QStringLiteral("SQL_LOG"));
    static const Statement insert = StatementBuilder::insertForRows(
        log.table, {log.column, QStringLiteral("IS_SYNCED"), QStringLiteral("QUERY")});
    // A key another program wrote past the sequence meanwhile is passed by: the next keys are
    // raised past it. A failed insert is undone alone (by the engine, when it is one call; else
    // at a savepoint, a round trip more on a server); the action goes on.
    Transaction transaction(*this);
    constexpr int attempts = 100;
    for (int attempt = 1;; ++attempt) {
        try {
            // The rows of one action, their keys taken at once, go in one call.
            const qint32 first = sequenceKeys(log, int(statementTexts.size()));
            QList<QVariantList> rows;
            for (const QString& text : statementTexts)
                rows << QVariantList{first + int(rows.size()), QStringLiteral("0"), text};
            const auto write = [&] { insertRows(insert, rows); };
            PackedRows::inOneCall(rows) ? write()
                                        : undoneOnFailure(QStringLiteral("CHANGE_LOG_ROWS"), write);
            transaction.commit();
            return;
        } catch (const DuplicateKey&) {
            if (attempt == attempts)
                throw;
        }
    }
}
