/*
 * Renders a Statement's text two ways from one scan. walk splits the text at each bare ? and each
 * '?', calling back with the plain text before it, the placeholder's index and whether it was
 * quoted. It then calls back once more with index -1 for the tail. boundText turns every
 * placeholder, quoted or not, into a bare ? for binding. loggedText writes each value in, quoted
 * with its quotes doubled for '?', and bare only if it is a number.
 */
#include "Statement.h"

#include "DbError.h"

#include <QRegularExpression>

namespace {

const QString quotedPlaceholder = QStringLiteral("'?'");

template <typename Visit> void walk(const QString& text, Visit&& visit) {
    int valueIndex = 0;
    QString plain;
    for (qsizetype i = 0; i < text.size();) {
        // The three-character '?' is tried first, so its question mark is never taken as a bare
        // one.
        const bool quoted = text.mid(i, 3) == quotedPlaceholder;
        if (quoted || text[i] == QLatin1Char('?')) {
            visit(plain, valueIndex++, quoted);
            plain.clear();
            i += quoted ? 3 : 1;
        } else {
            plain += text[i++];
        }
    }
    visit(plain, -1, false);
}

bool isNumber(const QString& text) {
    // Allows an optional minus, digits and an optional fraction: "-12.5" passes, while "1e3", ".5"
    // and "" do not.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return number.match(text).hasMatch();
}

QString doubledQuotes(QString text) {
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

} // namespace

QString Statement::boundText() const {
    QString result;
    walk(text, [&](const QString& plain, int valueIndex, bool) {
        result += plain;
        if (valueIndex >= 0)
            result += QLatin1Char('?');
    });
    return result;
}

QString Statement::loggedText() const {
    QString result;
    walk(text, [&](const QString& plain, int valueIndex, bool quoted) {
        result += plain;
        if (valueIndex < 0)
            return;
        // Values beyond the placeholders are ignored, but a placeholder without a value stops the
        // render.
        if (valueIndex >= values.size())
            throw DbError(QStringLiteral("A statement has more placeholders than values."));
        const QString value = values[valueIndex].toString();
        if (quoted)
            result += QLatin1Char('\'') + doubledQuotes(value) + QLatin1Char('\'');
        else if (isNumber(value))
            result += value;
        else // a bare value is always a number; anything else could change the logged statement
            throw DbError(QStringLiteral("A bare statement value is not a number."));
    });
    return result;
}
