#include "db/BlobText.h"

#include "db/Rows.h"
#include "db/Statement.h"

namespace {

// The longest text that goes as a VARCHAR, in characters.
constexpr int MaxCharacters = 2000;
// What the parameters of one statement may take, in bytes (UTF-8 takes up to four a character).
constexpr int MaxParameterBytes = 60000;
constexpr int BytesPerCharacter = 4;
// A number, a date or a key that fills no column.
constexpr int OtherParameterBytes = 8;

const QString Plain = QStringLiteral("?");
const QString AsText =
    QStringLiteral("CAST(? AS VARCHAR(%1) CHARACTER SET UTF8)").arg(MaxCharacters);
const QString WholeSuffix = QStringLiteral("_WHOLE");

} // namespace

namespace BlobText {

QStringList placeholders(const TableColumns& columns, const QStringList& filledColumns,
                         const QVariantList& values) {
    qsizetype bytes = OtherParameterBytes * values.size();
    for (const QString& column : filledColumns)
        bytes += BytesPerCharacter * columns.textLengths.value(column);
    QStringList placeholders;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const bool asText = columns.blobs.contains(filledColumns.value(i)) &&
                            !SqlValue::isMissing(values[i]) &&
                            SqlValue::characterCount(values[i].toString()) <= MaxCharacters &&
                            bytes + BytesPerCharacter * MaxCharacters <= MaxParameterBytes;
        if (asText)
            bytes += BytesPerCharacter * MaxCharacters;
        placeholders << (asText ? AsText : Plain);
    }
    return placeholders;
}

QString selected(const QString& expression, const QString& name) {
    // The length in bytes is the BLOB's own, known without reading it.
    return QStringLiteral(
               "CASE WHEN OCTET_LENGTH(%1) <= %3 THEN CAST(%1 AS VARCHAR(%3) CHARACTER "
               "SET UTF8) END AS %2, CASE WHEN OCTET_LENGTH(%1) > %3 THEN %1 END AS %2%4")
        .arg(expression, name)
        .arg(MaxCharacters)
        .arg(WholeSuffix);
}

QString text(const Rows& rows, int row, const QString& name) {
    return rows.value(row, name).isNull() ? rows.text(row, name + WholeSuffix)
                                          : rows.text(row, name);
}

} // namespace BlobText
