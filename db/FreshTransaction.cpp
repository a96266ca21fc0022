#include "db/FreshTransaction.h"

#include "db/Db.h"
#include "db/DbError.h"

void inFreshTransaction(Db& db, const std::function<void()>& action) {
    // Desks changing the same rows at the same moment, at most.
    constexpr int attempts = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction transaction(db);
            action();
            transaction.commit();
            return;
        } catch (const UpdateConflict&) {
            if (attempt == attempts || db.inTransaction())
                throw;
        }
    }
}
