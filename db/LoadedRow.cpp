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
        for (int column = 0; column < before.columnCount(); ++column) {
            const QVariant& a = before.value(row, column);
            const QVariant& b = now.value(row, column);
            if (a.isNull() != b.isNull() || a.toString() != b.toString())
                return false;
        }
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

void LoadedRow::requireUnchanged(Db& db) const {
    if (!m_key)
        throw DbError(QStringLiteral("No record is chosen: pick one in the list first."));
    const Rows now = db.lockRow(*m_key);
    if (now.isEmpty() || m_row.isEmpty())
        throw NoRowChanged();
    if (!sameRow(m_row, now))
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
