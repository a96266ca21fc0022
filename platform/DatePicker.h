#pragma once

#include <QDateEdit>
#include <QString>

// A date box with a calendar, showing dates as "yyyy-MM-dd"; it starts at today.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    // "MM" is the month; "mm" would be minutes.
    static inline const QString DateFormat = QStringLiteral("yyyy-MM-dd");

    explicit DatePicker(QWidget* parent = nullptr);

    // The date as "yyyy-MM-dd".
    QString dateText() const;
};
