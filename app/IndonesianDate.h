#pragma once

#include <QDate>
#include <QString>

// The status bar's date: day name, day of the month, month name and year, in Indonesian
// (e.g. "Senin, 14 Desember 2026"; Sunday reads "Minggu 13 Desember 2026" without a comma).
QString indonesianDate(const QDate& date);
