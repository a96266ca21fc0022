/*
 * Builds Statements for inserts, updates and deletes from column names, reproducing the blanks and
 * quoting each statement has in the change log. Each builder checks that the columns its spelling
 * names are ones it writes, assembles the text from joined and blanked pieces, and fills table and
 * filledColumns upper-cased alongside the values. Columns and values keep one order, so each
 * placeholder meets its own value. asWritten takes hand-built text and checks only that
 * placeholders and values agree in number.
 */
#include "db/StatementBuilder.h"

#include "db/DbError.h"

namespace {

QString blanked(const QString& sign, Blanks blanks) {
    switch (blanks) {
    case Blanks::None:
        return sign;
    case Blanks::Before:
        return QLatin1Char(' ') + sign;
    case Blanks::After:
        return sign + QLatin1Char(' ');
    case Blanks::Around:
        break;
    }
    // Blanks::Around leaves the switch and ends here, giving " = ".
    return QLatin1Char(' ') + sign + QLatin1Char(' ');
}

QString placeholder(const QString& column, const QStringList& bare) {
    // Only columns listed in bare get a bare ?, whose value literal later requires to be a number;
    // every other value is quoted.
    return bare.contains(column) ? QStringLiteral("?") : QStringLiteral("'?'");
}

// A spelling that names a column the statement does not write is a mistake that would go
// unnoticed until the change log is compared.
void requireWritten(const QString& table, const QStringList& named, const QStringList& columns) {
    // QStringList::contains compares with case, so a spelling must name a column exactly as the
    // statement writes it.
    for (const QString& column : named)
        if (!columns.contains(column))
            throw ProgrammingError(QStringLiteral("The statement on %1 has no column %2 to spell.")
                                       .arg(table, column));
}

// "<item>,<item>, <item>": the items joined by `separator`, a blank before the marked ones.
template <typename Item>
QString joined(const QStringList& columns, const QString& separator, const QStringList& blankBefore,
               Item&& item) {
    QString text;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += separator;
        // With columns A, B, C, separator "," and blankBefore {B}, the result is "A, B,C".
        if (blankBefore.contains(columns[i]))
            text += QLatin1Char(' ');
        text += item(columns[i]);
    }
    return text;
}

QStringList columnsOf(const ColumnValues& values) {
    QStringList columns;
    for (const ColumnValue& value : values)
        columns << value.column;
    return columns;
}

QVariantList valuesOf(const ColumnValues& values) {
    QVariantList result;
    for (const ColumnValue& value : values)
        result << value.value;
    return result;
}

// filledColumns holds names as the database has them, upper-cased.
QStringList asNamed(QStringList columns) {
    for (QString& column : columns)
        column = column.toUpper();
    return columns;
}

} // namespace

namespace StatementBuilder {

Statement insertForRows(const QString& table, const QStringList& columns,
                        const InsertSpelling& spelling) {
    // All three spelling lists are checked against the one column list, since each refers to
    // inserted columns.
    requireWritten(table, spelling.blankBeforeColumns + spelling.blankBeforeValues + spelling.bare,
                   columns);
    const QString comma = QStringLiteral(",");
    // Table T, columns A and B, bare {B} and the default spelling give "INSERT INTO T(A,B)
    // VALUES('?',?)".
    const QString text =
        QStringLiteral("INSERT INTO ") + table + (spelling.blankAfterTable ? " (" : "(") +
        joined(columns, comma, spelling.blankBeforeColumns, [](const QString& c) { return c; }) +
        QLatin1Char(')') + blanked(QStringLiteral("VALUES"), spelling.aroundValues) +
        QLatin1Char('(') +
        joined(columns, comma, spelling.blankBeforeValues,
               [&](const QString& c) { return placeholder(c, spelling.bare); }) +
        QLatin1Char(')');
    // values stay empty: insertInto fills them, and executeMany binds one row at a time.
    return {
        .text = text, .values = {}, .table = table.toUpper(), .filledColumns = asNamed(columns)};
}

Statement insertInto(const QString& table, const ColumnValues& values,
                     const InsertSpelling& spelling) {
    Statement statement = insertForRows(table, columnsOf(values), spelling);
    statement.values = valuesOf(values);
    return statement;
}

Statement update(const QString& table, const ColumnValues& set, const ColumnValues& where,
                 const UpdateSpelling& spelling) {
    // Every update of the program changes rows it names; one without a key would change all.
    if (where.isEmpty())
        throw ProgrammingError(QStringLiteral("The update of %1 names no row.").arg(table));
    const QStringList setColumns = columnsOf(set);
    const QStringList whereColumns = columnsOf(where);
    requireWritten(table, spelling.blankBeforeColumns, setColumns);
    // bare and per-column blanks may name WHERE columns too; blankBeforeColumns applies only to
    // the SET list.
    requireWritten(table, spelling.bare + spelling.ownBlanksAroundEquals.keys(),
                   setColumns + whereColumns);
    const auto assignment = [&](const QString& column) {
        // A column with its own entry uses it; any other uses aroundEquals. With aroundEquals
        // Around and bare {A}, A becomes "A = ?".
        const Blanks blanks = spelling.ownBlanksAroundEquals.value(column, spelling.aroundEquals);
        return column + blanked(QStringLiteral("="), blanks) + placeholder(column, spelling.bare);
    };
    // The WHERE list goes through the same assignment, so its bare and equals spelling follow the
    // same rules, joined by " AND " with no extra blanks.
    return {.text = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                        .arg(table,
                             joined(setColumns, spelling.blankAfterCommas ? ", " : ",",
                                    spelling.blankBeforeColumns, assignment),
                             joined(whereColumns, QStringLiteral(" AND "), {}, assignment)),
            .values = valuesOf(set + where),
            .table = table.toUpper(),
            .filledColumns = asNamed(setColumns) + QStringList(where.size())};
}

Statement deleteRows(const RowKey& rows, const DeleteSpelling& spelling) {
    // A delete without a key would empty the table.
    if (rows.columns.isEmpty())
        throw ProgrammingError(QStringLiteral("The delete from %1 names no row.").arg(rows.table));
    QStringList columns;
    for (const auto& [column, value] : rows.columns)
        columns << column;
    requireWritten(rows.table, spelling.ownBlanksAroundEquals.keys(), columns);
    const auto condition = [&](const QString& column) {
        return column +
               blanked(QStringLiteral("="),
                       spelling.ownBlanksAroundEquals.value(column, spelling.aroundEquals)) +
               QStringLiteral("'?'");
    };
    // "AND " joins as A='?'AND B='?'.
    const QString separator =
        spelling.noBlankBeforeAnd ? QStringLiteral("AND ") : QStringLiteral(" AND ");
    return {.text = QStringLiteral("DELETE FROM %1 WHERE %2")
                        .arg(rows.table, joined(columns, separator, {}, condition)),
            .values = rows.values(),
            .table = rows.table.toUpper(),
            .filledColumns = QStringList(columns.size())};
}

Statement asWritten(const QString& text, const QString& table, const ColumnValues& filled,
                    const QVariantList& others) {
    Statement statement{.text = text,
                        .values = valuesOf(filled) + others,
                        .table = table.toUpper(),
                        .filledColumns = asNamed(columnsOf(filled)) + QStringList(others.size())};
    // placeholderCount uses the same walk as binding and logging, so a mismatch shows here instead
    // of when the statement runs.
    if (statement.placeholderCount() != statement.values.size())
        throw ProgrammingError(QStringLiteral("The statement on %1 takes %2 values; %3 were given.")
                                   .arg(table)
                                   .arg(statement.placeholderCount())
                                   .arg(statement.values.size()));
    return statement;
}

ColumnValues columnValues(const QStringList& columns, const QVariantList& values) {
    // Pairing is by position, so the two lists must have the same length.
    if (columns.size() != values.size())
        throw ProgrammingError(QStringLiteral("%1 columns were given %2 values.")
                                   .arg(columns.size())
                                   .arg(values.size()));
    ColumnValues paired;
    for (qsizetype i = 0; i < columns.size(); ++i)
        paired << ColumnValue{columns[i], values[i]};
    return paired;
}

ColumnValues columnValues(const QStringList& columns, const QVariantMap& values) {
    ColumnValues paired;
    for (const QString& column : columns) {
        // A missing key throws; a key present with a null value is kept with that value.
        if (!values.contains(column))
            throw ProgrammingError(QStringLiteral("No value was given for %1.").arg(column));
        paired << ColumnValue{column, values.value(column)};
    }
    return paired;
}

} // namespace StatementBuilder
