#include "db/ChangeLog.h"

#include "db/Db.h"
#include "db/DbError.h"

namespace ChangeLog {

void append(Db& db, const QString& statementText) {
    Transaction transaction(db);
    qint32 key = db.nextKey(QStringLiteral("SQL_LOG"), QStringLiteral("ID"));
    // Another desk's action may hold the same highest key until it commits; a failed insert
    // leaves the transaction as it was, so the next key is tried.
    constexpr int attempts = 1000;
    for (int attempt = 1;; ++attempt, ++key) {
        try {
            db.execute({QStringLiteral("INSERT INTO SQL_LOG(ID,IS_SYNCED,QUERY) VALUES(?,'0',?)"),
                        {key, statementText}});
            break;
        } catch (const DuplicateKey&) {
            if (attempt == attempts)
                throw;
        }
    }
    transaction.commit();
}

} // namespace ChangeLog
