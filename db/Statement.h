#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

// A modifying statement written as the change log shows it: each '?' (in quotes) stands for a
// value written as a quoted literal, each bare ? for a value written bare. The statement runs
// with the values bound; the change log receives the text with the values rendered.
//
// Values: a text, a number, a QDate or QDateTime, or a missing value (an invalid QVariant, or a
// null number or date), which is NULL in the row and NULL in the log. A null QString is the
// text of an empty box: it is stored and logged as ''.
struct Statement {
    QString text;
    QVariantList values;
    // When set, a statement that changes no row fails the whole action.
    bool requireRow = false;
    // What the length check needs, set by the builders (db/StatementBuilder.h): the table the
    // statement writes and, per value, the column it fills (empty for none, as a key in the
    // WHERE clause), both as the database names them.
    QString table = {};
    QStringList filledColumns = {};

    // The text with placeholders for binding: ? for each value, or the placeholder given for it
    // (a cast of the ?).
    QString boundText(const QStringList& placeholders = {}) const;
    // The text with every value written in, single quotes doubled inside quoted literals.
    QString loggedText() const;
    // The values as they are bound (the same conversion as the logged text).
    QVariantList boundValues() const;
    // How many values the text takes.
    int placeholderCount() const;
};

// "Must change a row": marks an update or delete of the row a window has loaded.
inline Statement mustChangeRow(Statement statement) {
    statement.requireRow = true;
    return statement;
}

// One conversion from a value to what is bound and to its literal in the change log.
namespace SqlValue {
// How dates are written as text, into statements and the columns that hold dates as text ("MM"
// is the month; "mm" would be minutes).
inline const QString DateFormat = QStringLiteral("yyyy-MM-dd");
// True for a value that is NULL in the row.
bool isMissing(const QVariant& value);
// The value as it is bound.
QVariant bound(const QVariant& value);
// The value as text, as it is written into a statement: dates 'yyyy-MM-dd', times
// 'yyyy-MM-dd hh:mm:ss'.
QString plainText(const QVariant& value);
// The value's literal: 'text' (quotes doubled), 12, 'yyyy-MM-dd', 'yyyy-MM-dd hh:mm:ss' or
// NULL. A bare literal must be a number (or NULL); anything else fails.
QString literal(const QVariant& value, bool quoted);
// A number typed into a box: the number, or a missing value for an empty box. Throws DbError
// for text that is not a number.
QVariant number(const QString& typed, const QString& fieldName);
// The length of a text as the database counts it: a character outside the Basic Multilingual
// Plane (two UTF-16 units) counts once.
int characterCount(QStringView text);
} // namespace SqlValue
