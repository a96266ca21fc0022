#include "Statement.h"

#include "DbError.h"

namespace {

const QString quotedPlaceholder = QStringLiteral("'?'");

template <typename Visit> void walk(const QString& text, Visit&& visit) {
    int valueIndex = 0;
    QString plain;
    for (qsizetype i = 0; i < text.size();) {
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
        if (valueIndex >= values.size())
            throw DbError(QStringLiteral("A statement has more placeholders than values."));
        const QString value = values[valueIndex].toString();
        result += quoted ? QLatin1Char('\'') + doubledQuotes(value) + QLatin1Char('\'') : value;
    });
    return result;
}
