/*
 * Reads and writes dates in the system locale's short format. Display and output widen a two-digit
 * year to four digits; input tries that four-digit form first, then the locale's own short form,
 * moving years before 1930 a century on.
 */
#include "companies/ShortDate.h"

#include <QDateEdit>
#include <QLocale>

namespace {

QString shortFormat() {
    return QLocale::system().dateFormat(QLocale::ShortFormat);
}

bool hasTwoDigitYear(const QString& format) {
    // A yyyy format also contains yy, so it is ruled out: "dd/MM/yy" counts, "dd/MM/yyyy" does
    // not.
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
    QDate date = QLocale::system().toDate(trimmed, QLocale::ShortFormat);
    if (!date.isValid())
        return std::nullopt;
    // Qt reads "yy" as 19yy; the desktop's own rule puts 00 to 29 in this century.
    if (hasTwoDigitYear(shortFormat()) && date.year() < 1930)
        date = date.addYears(100);
    return date;
}

void showShortDates(QDateEdit* box) {
    box->setDisplayFormat(fourDigitYearFormat());
    box->setCalendarPopup(true);
}
