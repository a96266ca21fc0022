#include "articles/ReferenceNumber.h"

#include "db/Statement.h"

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

QString make(const QString& shortName, const std::optional<QString>& previous,
             const QDate& keyInDate, const QDate& mediaDate) {
    const QString month = keyInDate.toString(SqlValue::DateFormat).mid(5, 2);
    const QString year = mediaDate.toString(SqlValue::DateFormat).mid(2, 2);
    int counter = 10001;
    if (previous && previous->mid(3, 2) == month)
        counter = leadingNumber(previous->right(4)) + 1 + 10000;
    return shortName.trimmed() + month + year + QString::number(counter).right(4);
}

} // namespace ReferenceNumber
