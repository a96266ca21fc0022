#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The reference number of an assessment (REGNO): the company's short name without surrounding
// blanks, the two digits of the key-in month, the last two digits of the media date's year and
// a four-digit counter of the company. The counter starts again at 0001 when the key-in month
// differs from the month (characters 4 and 5) of the company's previous number; only the month
// is compared, and after 9999 comes 0000.
namespace ReferenceNumber {

// The number that follows `previous`, the company's last number (none, or a NULL one, starts
// the counter).
QString make(const QString& shortName, const std::optional<QString>& previous,
             const QDate& keyInDate, const QDate& mediaDate);

} // namespace ReferenceNumber
