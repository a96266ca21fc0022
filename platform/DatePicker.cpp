#include "platform/DatePicker.h"

#include <QCalendarWidget>
#include <QKeyEvent>

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(QDate::currentDate(), parent) {
    setDisplayFormat(DateFormat);
    setCalendarPopup(true);
    calendarWidget()->installEventFilter(this);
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

bool DatePicker::event(QEvent* event) {
    // Tab moves on to the next box, as in every other box of a window; a date box's own Tab
    // would step through the parts of the date first.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            QWidget::focusNextPrevChild(next);
            return true;
        }
    }
    return QDateEdit::event(event);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // The date's own step to its next part (a typed separator); a box showing none has no parts,
    // and would keep the focus for ever.
    if (!hasDate())
        return QWidget::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    // The calendar of an empty box would open at the box's lowest date, in 1752.
    if (watched == calendarWidget() && event->type() == QEvent::Show && !hasDate()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    // A day typed into an empty box is a day of this month, not of the box's lowest date.
    const QString typed = event->text();
    if (!hasDate() && !typed.isEmpty() && typed.front().isDigit()) {
        setDate(QDate::currentDate());
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::showStored(const QVariant& stored, const QDate& date) {
    showDate(date);
    // A NULL stays NULL.
    m_stored = stored.isNull() ? QVariant() : stored;
    m_showsStored = true;
}

void DatePicker::showStoredValue(const QVariant& stored, TextReader readText) {
    QDate date = stored.typeId() == QMetaType::QDate ? stored.toDate() : QDate();
    const QString text = stored.isNull() ? QString() : stored.toString().trimmed();
    if (!date.isValid() && !text.isEmpty()) {
        date = QDate::fromString(text, DateFormat);
        if (!date.isValid() && readText)
            date = readText(text).value_or(QDate());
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
