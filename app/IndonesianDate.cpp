#include "app/IndonesianDate.h"

#include <array>

QString indonesianDate(const QDate& date) {
    // Sunday first; the Sunday name has no comma, and "Febuari" is how the office writes it.
    static const std::array<const char*, 7> days{"Minggu ", "Senin, ",  "Selasa, ", "Rabu, ",
                                                 "Kamis, ", "Jum'at, ", "Sabtu, "};
    static const std::array<const char*, 12> months{
        " Januari ", " Febuari ", " Maret ",     " April ",   " Mei ",      " Juni ",
        " Juli ",    " Agustus ", " September ", " Oktober ", " November ", " Desember "};
    return QString::fromLatin1(days[date.dayOfWeek() % 7]) + QString::number(date.day()) +
           QString::fromLatin1(months[date.month() - 1]) + QString::number(date.year());
}
