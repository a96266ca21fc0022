#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QDateEdit;

// The machine's short date form (its locale's short date setting), in which projects store
// their dates and the company windows show theirs.
QString shortDateText(const QDate& date);
// A date in the machine's short date form; a two-digit year reads as 1930 to 2029.
std::optional<QDate> parseShortDate(const QString& text);
// Makes a date box show the machine's short date form, with the year in four digits.
void showShortDates(QDateEdit* box);
