#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The reference number of an assessment (REGNO): the company's short name without surrounding
// blanks, the two digits of the key-in month, the last two digits of the media date's year and
// a four-digit counter of the company. The counter continues from the highest counter among the
// company's numbers of the key-in month (their characters 4 and 5; whatever the year), so that
// no number comes twice whatever order assessments are saved in; it starts at 0001, and after
// 9999 comes 0000.
namespace ReferenceNumber {

// The key-in month as the company's numbers of that month hold it in characters 4 and 5.
QString monthOf(const QDate& keyInDate);

// The number that follows the company's numbers of the key-in month (none starts the counter).
QString make(const QString& shortName, const QStringList& numbersOfTheMonth, const QDate& keyInDate,
             const QDate& mediaDate);

} // namespace ReferenceNumber
