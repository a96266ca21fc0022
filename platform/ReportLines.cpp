#include "platform/ReportLines.h"

#include "db/TextOrder.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// A value as the order compares it: no value, a number or a text.
struct SortValue {
    bool present = false;
    std::optional<qint64> number;
    QString text;
};

bool hasValue(const QVariant& value) {
    return !value.isNull() && !(value.typeId() == QMetaType::QString && value.toString().isNull());
}

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// As the database reads a text as a whole number: its blanks trimmed, an optional minus and one
// to nine digits.
std::optional<qint64> wholeNumber(const QVariant& value) {
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!hasValue(value))
        return std::nullopt;
    QString text = value.toString();
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

SortValue sortValue(const QVariant& value, bool asNumber) {
    if (asNumber) {
        const std::optional<qint64> number = wholeNumber(value);
        return {number.has_value(), number, {}};
    }
    if (!hasValue(value))
        return {};
    if (isNumber(value))
        return {true, value.toLongLong(), {}};
    return {true, std::nullopt, value.toString()};
}

// A line without a value comes first, or last when the value is read as a number.
int compare(const SortValue& a, const SortValue& b, bool asNumber) {
    if (a.present != b.present)
        return (a.present ? 1 : -1) * (asNumber ? -1 : 1);
    if (!a.present)
        return 0;
    if (a.number && b.number)
        return *a.number < *b.number ? -1 : *a.number > *b.number ? 1 : 0;
    return compareAsDatabase(a.number ? QString::number(*a.number) : a.text,
                             b.number ? QString::number(*b.number) : b.text);
}

} // namespace

Rows inLineOrder(const Rows& rows, const QList<LineOrderKey>& keys) {
    QList<int> columns;
    for (const LineOrderKey& key : keys)
        columns << rows.columnIndex(key.column);
    // Each line's values, read once.
    QList<QList<SortValue>> values(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        for (int k = 0; k < keys.size(); ++k)
            values[row] << sortValue(rows.value(row, columns[k]), keys[k].asNumber);
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k = 0; k < keys.size(); ++k)
            if (const int c = compare(values[a][k], values[b][k], keys[k].asNumber); c != 0)
                return c < 0;
        return false;
    });
    return rows.rowsAt(order);
}
