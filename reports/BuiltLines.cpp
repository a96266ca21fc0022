#include "reports/ReportRows.h"

#include "db/Db.h"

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

void write(Db& db, const TableLines& lines, WorkTableLines& written) {
    db.execute({QStringLiteral("DELETE FROM ") + lines.insert.table, {}});
    db.executeMany(lines.insert, lines.rows);
    written.insert(lines.insert.table, lines.stored());
}

} // namespace

WorkTableLines writeLines(Db& db, const BuiltLines& built) {
    Transaction transaction(db);
    for (const Messages::Box& notice : built.notices)
        Messages::show(notice);
    WorkTableLines written;
    for (const TableLines& table : built.tables)
        write(db, table, written);
    if (built.derived)
        write(db, built.derived(db), written);
    transaction.commit();
    if (built.stop)
        built.stop->tell();
    return written;
}
