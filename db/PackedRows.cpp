/*
 * Packs rows of values into one byte string and builds an EXECUTE BLOCK that unpacks it and
 * inserts one row for each group of values, so many rows go in one call. Each value is its UTF-8
 * text after a five-digit length. A missing value is written as -0001, which the block reads as a
 * negative length and turns into NULL.
 */
#include "db/PackedRows.h"

#include "db/Statement.h"

namespace {

// What one call carries at most: well within the 64 KB past which the engines take a statement's
// parameters many times slower.
constexpr int MaxCallBytes = 30000;
constexpr int LengthDigits = 5;
const QByteArray Null = QByteArrayLiteral("-0001");

} // namespace

namespace PackedRows {

std::optional<QByteArray> pack(const QVariantList& values) {
    QByteArray packed;
    for (const QVariant& value : values) {
        if (SqlValue::isMissing(value)) {
            packed += Null;
            continue;
        }
        const QByteArray bytes = SqlValue::plainText(value).toUtf8();
        // A 3-byte value becomes 00003 followed by its bytes; a packed string longer than 30000
        // bytes is rejected after packing.
        packed += QByteArray::number(bytes.size()).rightJustified(LengthDigits, '0') + bytes;
    }
    if (!fitsOneCall(packed.size()))
        return std::nullopt;
    return packed;
}

bool fitsOneCall(qsizetype bytes) {
    return bytes <= MaxCallBytes;
}

bool inOneCall(const QList<QVariantList>& rows) {
    qsizetype bytes = 0;
    for (const QVariantList& row : rows) {
        const std::optional<QByteArray> packed = pack(row);
        // The running total adds up every row, so rows that each fit on their own can still exceed
        // one call together.
        if (!packed || !fitsOneCall(bytes += packed->size()))
            return false;
    }
    return true;
}

QString insertBlock(const QString& table, const QStringList& columns) {
    QString declarations;
    QString unpacking;
    QStringList variables;
    for (int i = 0; i < columns.size(); ++i) {
        const QString variable = QStringLiteral("V%1").arg(i);
        declarations +=
            QStringLiteral("DECLARE %1 TYPE OF COLUMN %2.%3;\n").arg(variable, table, columns[i]);
        unpacking += QStringLiteral("L = SUBSTRING(D FROM P FOR %1); P = P + %1;\n"
                                    "IF (L < 0) THEN %2 = NULL; ELSE BEGIN\n"
                                    "%2 = SUBSTRING(D FROM P FOR L); P = P + L; END\n")
                         .arg(LengthDigits)
                         .arg(variable);
        variables << QLatin1Char(':') + variable;
    }
    // The block loops while P is below the string's length. For each column in turn it reads a
    // length, then that many bytes into the column's variable, and after the last column it
    // inserts the row.
    return QStringLiteral("EXECUTE BLOCK (D VARCHAR(%1) CHARACTER SET OCTETS = ?) AS\n"
                          "DECLARE P INTEGER = 1;\nDECLARE L INTEGER;\n%2"
                          "BEGIN\nWHILE (P < OCTET_LENGTH(D)) DO BEGIN\n%3"
                          "INSERT INTO %4(%5) VALUES(%6);\nEND\nEND")
        .arg(MaxCallBytes)
        .arg(declarations, unpacking, table, columns.join(QLatin1Char(',')),
             variables.join(QLatin1Char(',')));
}

} // namespace PackedRows
