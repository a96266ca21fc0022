#pragma once

#include "db/RowKey.h"
#include "db/Statement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Inserts and updates built from column names. The change log shows every statement in one fixed
// spelling, blanks included: the spelling options below reproduce each variation the program
// has. A column named in them must be one the statement writes.

// A value and the column it fills, spelt as the statement writes it.
struct ColumnValue {
    QString column;
    QVariant value;
};
using ColumnValues = QList<ColumnValue>;

// Blanks around a keyword or sign: none, one before it, one after it, or one on each side.
enum class Blanks { None, Before, After, Around };

struct InsertSpelling {
    // "INSERT INTO T (A,B)" rather than "INSERT INTO T(A,B)".
    bool blankAfterTable = false;
    // ")VALUES(", ") VALUES(" or ") VALUES (".
    Blanks aroundValues = Blanks::Before;
    // Columns written after a blank in the column list: "A, B".
    QStringList blankBeforeColumns = {};
    // Columns whose values are written after a blank: "'1', '2'".
    QStringList blankBeforeValues = {};
    // Columns whose values are written bare (numbers only): 1 rather than '1'.
    QStringList bare = {};
};

struct UpdateSpelling {
    // "A='1', B='2'" rather than "A='1',B='2'".
    bool blankAfterCommas = false;
    // "A='1'", "A ='1'" or "A = '1'", in SET and in WHERE ...
    Blanks aroundEquals = Blanks::None;
    // ... except for these columns.
    QHash<QString, Blanks> ownBlanksAroundEquals = {};
    // Assignments written after a blank: "A='1', B='2'".
    QStringList blankBeforeColumns = {};
    // Columns whose values are written bare (numbers only): A=1 rather than A='1'.
    QStringList bare = {};
};

struct DeleteSpelling {
    // "A='1'", "A ='1'", "A= '1'" or "A = '1'" ...
    Blanks aroundEquals = Blanks::None;
    // ... except for these columns.
    QHash<QString, Blanks> ownBlanksAroundEquals = {};
    // "A='1'AND B='2'" rather than "A='1' AND B='2'".
    bool noBlankBeforeAnd = false;
};

namespace StatementBuilder {

// "INSERT INTO <table>(<columns>) VALUES(<values>)", the table spelt as given.
Statement insertInto(const QString& table, const ColumnValues& values,
                     const InsertSpelling& spelling = {});
// The same insert without values, for Db::executeMany, which binds one row of values at a time.
Statement insertForRows(const QString& table, const QStringList& columns,
                        const InsertSpelling& spelling = {});
// "UPDATE <table> SET <set> WHERE <where>", the WHERE columns joined by AND (at least one); the
// WHERE values fill no column.
Statement update(const QString& table, const ColumnValues& set, const ColumnValues& where,
                 const UpdateSpelling& spelling = {});
// "DELETE FROM <table> WHERE <key>": the rows the key names (a row by its table's key, or the
// rows filed under a record by the record's key), the table and columns spelt as the key has
// them.
Statement deleteRows(const RowKey& rows, const DeleteSpelling& spelling = {});
// A statement whose spelling the builders do not cover, kept as written: the values of the
// columns it fills, in the order of the text, then the values that fill none.
Statement asWritten(const QString& text, const QString& table, const ColumnValues& filled,
                    const QVariantList& others = {});

// Columns paired with values in order, for stores that are handed value lists.
ColumnValues columnValues(const QStringList& columns, const QVariantList& values);
// The columns, in this order, with their values by name; every column must have one.
ColumnValues columnValues(const QStringList& columns, const QVariantMap& values);

} // namespace StatementBuilder
