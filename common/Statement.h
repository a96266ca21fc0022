#pragma once

#include <QString>
#include <QVariantList>

// A modifying statement written as the change log shows it: each '?' (in quotes) stands for a
// value written as a quoted literal, each bare ? for a value written bare. The statement runs
// with the values bound; the change log receives the text with the values rendered.
struct Statement {
    QString text;
    QVariantList values;
    // When set, a statement that changes no row fails the whole action.
    bool requireRow = false;

    // The text with placeholders for binding.
    QString boundText() const;
    // The text with every value written in, single quotes doubled inside quoted literals.
    QString loggedText() const;
};

// "Must change a row": marks an update or delete of the row a window has loaded.
inline Statement mustChangeRow(Statement statement) {
    statement.requireRow = true;
    return statement;
}
