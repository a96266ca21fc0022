#include "companies/ShortDate.h"

#include <QDateEdit>
#include <QLocale>

namespace {

QString shortFormat() {
    return QLocale::system().dateFormat(QLocale::ShortFormat);
}

bool hasTwoDigitYear(const QString& format) {
    return format.contains(QStringLiteral("yy")) && !format.contains(QStringLiteral("yyyy"));
}

// The short form with the year in four digits.
QString fourDigitYearFormat() {
    QString format = shortFormat();
    if (hasTwoDigitYear(format))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

} // namespace

QString shortDateText(const QDate& date) {
    return QLocale::system().toString(date, fourDigitYearFormat());
}

std::optional<QDate> parseShortDate(const QString& text) {
    const QString trimmed = text.trimmed();
    const QDate full = QLocale::system().toDate(trimmed, fourDigitYearFormat());
    if (full.isValid())
        return full;
    const QDate date = QLocale::system().toDate(trimmed, QLocale::ShortFormat);
    if (!date.isValid())
        return std::nullopt;
    if (!hasTwoDigitYear(shortFormat()))
        return date;
    // Qt reads "yy" as 19yy. Projects run near the present: the year is the one of those
    // digits nearest to this year ("35" is 2035, not 1935).
    const int thisYear = QDate::currentDate().year();
    int year = thisYear - thisYear % 100 + date.year() % 100;
    if (year > thisYear + 50)
        year -= 100;
    else if (year <= thisYear - 50)
        year += 100;
    return QDate(year, date.month(), date.day());
}

void showShortDates(QDateEdit* box) {
    box->setDisplayFormat(fourDigitYearFormat());
    box->setCalendarPopup(true);
}
