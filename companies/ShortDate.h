#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QDateEdit;

// The machine's short date form (its locale's short date setting), in which projects store
// their dates and the company windows show theirs, always with a four-digit year: a two-digit
// year would read back in the wrong century.
QString shortDateText(const QDate& date);
// A date in the machine's short date form, with a four-digit year or, as older rows hold it, a
// two-digit one (read as 1930 to 2029).
std::optional<QDate> parseShortDate(const QString& text);
// Makes a date box show the machine's short date form, with the year in four digits.
void showShortDates(QDateEdit* box);
