#pragma once

#include <QString>
#include <QStringList>

// The texts the work tables hold for lists of persons, journalists and key messages.

// Lines in the work tables end with a carriage return alone.
inline const QString CarriageReturn = QStringLiteral("\r");
// What a list without entries reads.
inline const QString NoneText = QStringLiteral("None");

// Each line followed by a carriage return; `none` when there is no line.
inline QString linesText(const QStringList& lines, const QString& none) {
    if (lines.isEmpty())
        return none;
    QString text;
    for (const QString& line : lines)
        text += line + CarriageReturn;
    return text;
}

// Journalist codes joined by ", "; "None" when there is none.
inline QString codesText(const QStringList& codes) {
    return codes.isEmpty() ? NoneText : codes.join(QStringLiteral(", "));
}
