/*
 * Writes built report lines into their work tables within one transaction: each table is emptied
 * and refilled, a derived table computed from the written lines comes last, and any stop is told
 * only after the commit.
 */
#include "reports/ReportRows.h"

#include "db/Db.h"

// Each value goes through SqlValue::bound, so the returned rows hold the values as they were bound
// for the insert.
Rows TableLines::stored() const {
    QVector<QVariantList> values;
    values.reserve(rows.size());
    for (const QVariantList& row : rows) {
        QVariantList bound;
        bound.reserve(row.size());
        for (const QVariant& value : row)
            bound << SqlValue::bound(value);
        values << bound;
    }
    return Rows(insert.filledColumns, std::move(values));
}

namespace {

void write(Db& db, const TableLines& lines, WorkTableLines& written,
           const Db::RowsWritten& rowsWritten) {
    // Emptied first, so a rebuild replaces the earlier lines instead of adding to them.
    db.execute({QStringLiteral("DELETE FROM ") + lines.insert.table, {}});
    db.executeMany(lines.insert, lines.rows, rowsWritten);
    written.insert(lines.insert.table, lines.stored());
}

} // namespace

WorkTableLines writeLines(Db& db, const BuiltLines& built, const ReportProgress& progress) {
    Transaction transaction(db);
    for (const Messages::Box& notice : built.notices)
        Messages::show(notice);
    qsizetype total = 0;
    for (const TableLines& table : built.tables)
        total += table.rows.size();
    qsizetype before = 0;
    const auto rowsWritten = [&](qsizetype rows) {
        if (progress)
            progress(QStringLiteral("Writing the report's lines"),
                     int(100 * (before + rows) / total));
    };
    WorkTableLines written;
    for (const TableLines& table : built.tables) {
        write(db, table, written, rowsWritten);
        before += table.rows.size();
    }
    // Made from the lines written, in a moment.
    if (built.derived)
        write(db, built.derived(db), written, {});
    transaction.commit();
    if (built.stop)
        built.stop->tell();
    return written;
}
