#include "db/BlobText.h"

#include "db/Statement.h"

namespace {

// The longest text bound as a VARCHAR, in characters.
constexpr int MaxCharacters = 2000;
// What the parameters of one statement may take, in bytes (UTF-8 takes up to four a character).
constexpr int MaxParameterBytes = 60000;
constexpr int BytesPerCharacter = 4;
// A number, a date or a key that fills no column.
constexpr int OtherParameterBytes = 8;

const QString Plain = QStringLiteral("?");
const QString AsText =
    QStringLiteral("CAST(? AS VARCHAR(%1) CHARACTER SET UTF8)").arg(MaxCharacters);

} // namespace

QStringList blobTextPlaceholders(const TableColumns& columns, const QStringList& filledColumns,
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
