#include "platform/DatePicker.h"

#include "db/DbError.h"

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

bool DatePicker::focusNextPrevChild(bool next) {
    // Tab steps through the parts of a date; a box showing none has no parts, and would keep
    // the focus for ever.
    if (!hasDate())
        return QWidget::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}

void DatePicker::showStored(const QVariant& stored, const QDate& date) {
    showDate(date);
    // A NULL stays NULL.
    m_stored = stored.isNull() ? QVariant() : stored;
    m_showsStored = true;
}

void DatePicker::showStoredValue(const QVariant& stored, const QString& what, TextReader readText) {
    QDate date = stored.typeId() == QMetaType::QDate ? stored.toDate() : QDate();
    const QString text = stored.isNull() ? QString() : stored.toString().trimmed();
    if (!date.isValid() && !text.isEmpty()) {
        date = QDate::fromString(text, DateFormat);
        if (!date.isValid() && readText)
            date = readText(text).value_or(QDate());
        if (!date.isValid() && !specialValueText().isEmpty())
            throw DbError(QStringLiteral("The stored %1 \"%2\" is not a date.").arg(what, text));
    }
    showStored(stored, date);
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
