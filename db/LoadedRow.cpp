#include "db/LoadedRow.h"

#include "db/Db.h"
#include "db/DbError.h"
#include "db/FreshTransaction.h"

namespace {

// Two readings of one row hold the same values.
bool sameRow(const Rows& before, const Rows& now) {
    if (before.size() != now.size() || before.columnCount() != now.columnCount())
        return false;
    for (int row = 0; row < before.size(); ++row)
        if (!sameValues(before.row(row), now.row(row)))
            return false;
    return true;
}

} // namespace

const Rows& LoadedRow::read(Db& db, const RowKey& key) {
    m_row = db.readRow(key);
    m_key = key;
    return m_row;
}

void LoadedRow::keep(const RowKey& key, Rows row) {
    m_row = std::move(row);
    m_key = key;
}

void LoadedRow::forget() {
    m_key.reset();
    m_row = Rows();
}

bool LoadedRow::isAsRead(const Rows& now) const {
    return sameRow(m_row, now);
}

void LoadedRow::requireUnchanged(Db& db) const {
    if (!m_key)
        throw DbError(QStringLiteral("No record is chosen: pick one in the list first."));
    const Rows now = db.lockRow(*m_key);
    if (now.isEmpty() || m_row.isEmpty())
        throw NoRowChanged();
    if (!isAsRead(now))
        throw ChangedMeanwhile();
}

void LoadedRow::writeOver(Db& db, const std::function<void()>& write) {
    Rows written;
    inFreshTransaction(db, [&] {
        requireUnchanged(db);
        write();
        written = db.readRow(*m_key);
    });
    m_row = std::move(written);
}
