#pragma once

#include "db/Statement.h"

#include <QDate>
#include <QDateEdit>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// A date box with a calendar, showing dates as "yyyy-MM-dd"; it starts at today. One Tab leaves
// it (the arrow keys move between the parts of the date).
//
// A box for a date that may be missing (allowNoDate) shows a stored NULL or empty text as an
// empty box, and a box that shows a stored value gives that value back for saving as long as the
// user has not changed the date: a Save never turns a missing date into today, nor rewrites a
// stored text in another form. An empty box opens its calendar at today's month, and a day typed
// into it is a day of the current month.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    static inline const QString DateFormat = SqlValue::DateFormat;

    explicit DatePicker(QWidget* parent = nullptr);

    // The date as "yyyy-MM-dd".
    QString dateText() const;

    // Lets the box show no date.
    void allowNoDate();
    bool hasDate() const;
    // Shows a stored value and the date it reads as (an invalid date: none).
    void showStored(const QVariant& stored, const QDate& date);
    // Shows a stored value: a DATE, or a text in "yyyy-MM-dd" or one that `readText` reads (a
    // date in the machine's short form). A NULL, an empty text or a text that is no date shows
    // no date (today in a box that must show one); untouched, it is written back as stored.
    using TextReader = std::optional<QDate> (*)(const QString& text);
    void showStoredValue(const QVariant& stored, TextReader readText = nullptr);
    // Shows a date the program chose (today for a new record), with nothing stored behind it.
    void showDate(const QDate& date);
    // What a Save writes: the stored value while the user has not changed the date; else the
    // date written by `format`, or a missing value (NULL) when the box shows none.
    QVariant valueToSave(const std::function<QString(const QDate&)>& format) const;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDate noDate() const;

    QVariant m_stored;
    QDate m_shown;
    bool m_showsStored = false;
};
