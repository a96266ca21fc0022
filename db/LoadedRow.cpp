/*
 * Keeps a row as a window read it and compares it with a fresh locked reading before anything is
 * written over it. ListedRows reads a list and the whole rows behind it in one transaction, so a
 * LoadedRow can be built for any listed key without reading again. writeOver runs
 * requireUnchanged, the caller's write and a re-read in one fresh transaction, which is retried on
 * an update conflict, and it keeps the re-read row only once that transaction committed.
 */
#include "db/LoadedRow.h"

#include "db/Db.h"
#include "db/DbError.h"
#include "db/FreshTransaction.h"
#include "db/TableKeys.h"

namespace {

// Two readings of one row hold the same values.
bool sameRow(const Rows& before, const Rows& now) {
    // Two readings with differing row or column counts differ at once, without comparing any
    // values.
    if (before.size() != now.size() || before.columnCount() != now.columnCount())
        return false;
    for (int row = 0; row < before.size(); ++row)
        if (!sameValues(before.row(row), now.row(row)))
            return false;
    return true;
}

// The engine takes at most 1,500 values in a list.
constexpr int KeysPerStatement = 1000;

// The whole rows with these keys, in any order.
Rows wholeRows(Db& db, const TableKey& table, const QVariantList& keys) {
    Rows rows;
    // Keys go in batches of 1000 to stay under the engine's list limit: 2,500 keys make three
    // statements, with 1000, 1000 and 500 placeholders.
    for (qsizetype first = 0; first < keys.size(); first += KeysPerStatement) {
        const QVariantList some = keys.mid(first, KeysPerStatement);
        const Rows read =
            db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                         .arg(table.table, table.column,
                              QStringList(some.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                     some);
        if (first == 0)
            rows = read;
        else
            rows.append(read);
    }
    return rows;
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
    // An empty reading on either side counts as a gone row before any comparing, because two empty
    // readings would otherwise compare as equal.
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
    // The row is set only after inFreshTransaction returned, so a failed write leaves the row as
    // it was first read.
    m_row = std::move(written);
}

ListedRows ListedRows::read(Db& db, const QString& table, const QString& sql,
                            const QVariantList& values) {
    ListedRows listed;
    listed.m_table = table;
    Transaction snapshot(db);
    listed.m_shown = db.query(sql, values);
    QVariantList keys;
    for (int row = 0; row < listed.m_shown.size(); ++row)
        keys << listed.m_shown.value(row, 0);
    listed.m_whole = wholeRows(db, tableKey(table), keys);
    snapshot.commit();
    return listed;
}

LoadedRow ListedRows::loaded(qint32 key) const {
    if (m_table.isEmpty())
        throw ProgrammingError(QStringLiteral("The list was shown without its rows as stored."));
    const TableKey& rule = tableKey(m_table);
    QList<int> found;
    // The search stops at the first match. A key the list did not hold leaves found empty, and the
    // LoadedRow then keeps no rows, which requireUnchanged reports as NoRowChanged.
    for (int row = 0; row < m_whole.size() && found.isEmpty(); ++row)
        if (m_whole.value(row, rule.column).toInt() == key)
            found << row;
    LoadedRow row;
    row.keep(rule.row(key), m_whole.rowsAt(found));
    return row;
}
