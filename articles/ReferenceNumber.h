#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The reference number of an assessment (REGNO): the company's short name without surrounding
// blanks, the two digits of the key-in month, the last two digits of the media date's year and
// a four-digit counter of the company. The counter continues from the highest counter among the
// company's numbers of the key-in month (their characters 4 and 5; whatever the year), so that
// no number comes twice whatever order assessments are saved in; it starts at 0001, and after
// 9999 comes 0000. A number the company has already (once the counter has come round, or with a
// short name of fewer than three characters, whose numbers never hold the month there) is passed
// by: the counter goes on to the next number not in use.
namespace ReferenceNumber {

// The key-in month as the company's numbers of that month hold it in characters 4 and 5.
QString monthOf(const QDate& keyInDate);
// How every number of the company for an assessment with these dates begins.
QString prefixOf(const QString& shortName, const QDate& keyInDate, const QDate& mediaDate);

// The number that follows the company's numbers: `numbers` holds those of the key-in month and
// those that begin as the new one does (none starts the counter). Throws DbError when every
// counter is in use.
QString make(const QString& shortName, const QStringList& numbers, const QDate& keyInDate,
             const QDate& mediaDate);

} // namespace ReferenceNumber
