#include "articles/ReferenceNumber.h"

#include "db/Statement.h"

#include <algorithm>

namespace ReferenceNumber {
namespace {

// The number the text begins with, read up to its first character that is no digit.
int leadingNumber(const QString& text) {
    int number = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        number = number * 10 + c.digitValue();
    }
    return number;
}

} // namespace

QString monthOf(const QDate& keyInDate) {
    return keyInDate.toString(SqlValue::DateFormat).mid(5, 2);
}

QString make(const QString& shortName, const QStringList& numbersOfTheMonth, const QDate& keyInDate,
             const QDate& mediaDate) {
    const QString month = monthOf(keyInDate);
    const QString year = mediaDate.toString(SqlValue::DateFormat).mid(2, 2);
    int highest = 0;
    for (const QString& number : numbersOfTheMonth)
        if (number.mid(3, 2) == month)
            highest = std::max(highest, leadingNumber(number.right(4)));
    return shortName.trimmed() + month + year + QString::number(highest + 1 + 10000).right(4);
}

} // namespace ReferenceNumber
