#include "platform/DatePicker.h"

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(QDate::currentDate(), parent) {
    setDisplayFormat(DateFormat);
    setCalendarPopup(true);
}

QString DatePicker::dateText() const {
    return date().toString(DateFormat);
}
