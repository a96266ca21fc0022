#include "platform/DatePicker.h"

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(QDate::currentDate(), parent) {
    setDisplayFormat(DateFormat);
    setCalendarPopup(true);
}

QString DatePicker::dateText() const {
    return date().toString(DateFormat);
}

// The box's lowest date stands for "no date" and shows as a blank.
void DatePicker::allowNoDate() {
    setSpecialValueText(QStringLiteral(" "));
}

QDate DatePicker::noDate() const {
    return minimumDate();
}

bool DatePicker::hasDate() const {
    return specialValueText().isEmpty() || date() != noDate();
}

void DatePicker::showStored(const QVariant& stored, const QDate& date) {
    showDate(date);
    // A NULL stays NULL.
    m_stored = stored.isNull() ? QVariant() : stored;
    m_showsStored = true;
}

void DatePicker::showDate(const QDate& date) {
    if (date.isValid())
        setDate(date);
    else
        setDate(specialValueText().isEmpty() ? QDate::currentDate() : noDate());
    m_shown = this->date();
    m_showsStored = false;
}

QVariant DatePicker::valueToSave(const std::function<QString(const QDate&)>& format) const {
    if (m_showsStored && date() == m_shown)
        return m_stored;
    return hasDate() ? QVariant(format(date())) : QVariant();
}
