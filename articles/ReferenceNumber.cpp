/*
 * Builds assessment reference numbers as a prefix plus a four-digit counter that follows the
 * company's highest counter for the key-in month.
 */
#include "articles/ReferenceNumber.h"

#include "db/DbError.h"
#include "db/Statement.h"

#include <QSet>

#include <algorithm>

namespace ReferenceNumber {
namespace {

// The number the text begins with, read up to its first character that is no digit.
int leadingNumber(const QString& text) {
    int number = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        // Digits only: "12ab" gives 12 and "x5" gives 0.
        number = number * 10 + c.digitValue();
    }
    return number;
}

} // namespace

QString monthOf(const QDate& keyInDate) {
    return keyInDate.toString(SqlValue::DateFormat).mid(5, 2);
}

QString prefixOf(const QString& shortName, const QDate& keyInDate, const QDate& mediaDate) {
    return shortName.trimmed() + monthOf(keyInDate) +
           mediaDate.toString(SqlValue::DateFormat).mid(2, 2);
}

QString make(const QString& shortName, const QStringList& numbers, const QDate& keyInDate,
             const QDate& mediaDate) {
    constexpr int counters = 10000;
    const QString month = monthOf(keyInDate);
    int highest = 0;
    for (const QString& number : numbers)
        if (number.mid(3, 2) == month)
            highest = std::max(highest, leadingNumber(number.right(4)));
    const QSet<QString> inUse(numbers.cbegin(), numbers.cend());
    const QString prefix = prefixOf(shortName, keyInDate, mediaDate);
    // Tries each of the 10000 counters once, starting after the highest.
    for (int step = 1; step <= counters; ++step) {
        const QString number =
            prefix + QString::number((highest + step) % counters + counters).right(4);
        if (!inUse.contains(number))
            return number;
    }
    throw DbError(QStringLiteral("Every reference number that begins with %1 is in use already; "
                                 "nothing was saved.")
                      .arg(prefix));
}

} // namespace ReferenceNumber
