/*
 * Turns a Statement into the three forms it is used in: the text with bind placeholders, the
 * values to bind, and the text with each value written in for the change log. walk splits the text
 * at each '?' or bare ?, handing a visitor the text before it and the placeholder's index.
 * boundText, loggedText and placeholderCount are each one visitor over walk, so they agree on
 * which placeholder is which. SqlValue holds the one value conversion that both bound and literal
 * follow.
 */
#include "db/Statement.h"

#include "db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace {

const QString quotedPlaceholder = QStringLiteral("'?'");

template <typename Visit> void walk(const QString& text, Visit&& visit) {
    int valueIndex = 0;
    QString plain;
    for (qsizetype i = 0; i < text.size();) {
        // The quoted form is tested first, so in A='?' the quotes go with the mark; a ? anywhere
        // else counts as a bare placeholder.
        const bool quoted = text.mid(i, 3) == quotedPlaceholder;
        if (quoted || text[i] == QLatin1Char('?')) {
            visit(plain, valueIndex++, quoted);
            plain.clear();
            i += quoted ? 3 : 1;
        } else {
            plain += text[i++];
        }
    }
    // The last call, with index -1, carries the text after the final placeholder.
    visit(plain, -1, false);
}

bool isNumber(const QString& text) {
    // Accepts an optional minus, digits and an optional fraction: "-12" and "3.5" pass, "1e3",
    // "+1" and ".5" do not.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return number.match(text).hasMatch();
}

QString doubledQuotes(QString text) {
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

} // namespace

namespace SqlValue {

QString plainText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(DateFormat);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default:
        return value.toString();
    }
}

bool isMissing(const QVariant& value) {
    if (!value.isValid())
        return true;
    // A null text is an empty box: it is a value ('').
    return value.typeId() != QMetaType::QString && value.isNull();
}

QVariant bound(const QVariant& value) {
    // An invalid value binds as a null QString variant, giving NULL in the row.
    if (!value.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    // A null QString binds as "", matching isMissing, which treats it as the empty text '' rather
    // than NULL.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant(QStringLiteral(""));
    return value;
}

QString literal(const QVariant& value, bool quoted) {
    if (isMissing(value))
        return QStringLiteral("NULL");
    const QString text = plainText(value);
    if (quoted)
        return QLatin1Char('\'') + doubledQuotes(text) + QLatin1Char('\'');
    // A bare value is always a number: anything else could change the logged statement.
    if (!isNumber(text))
        throw ProgrammingError(QStringLiteral("A bare statement value is not a number."));
    return text;
}

QVariant number(const QString& typed, const QString& fieldName) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    if (!isNumber(text))
        throw DbError(QStringLiteral("%1 must be a number.").arg(fieldName));
    bool ok = false;
    // A whole number within qlonglong stays an integer; "2.5", or a number too large for 64 bits,
    // becomes a double.
    const qlonglong whole = text.toLongLong(&ok);
    return ok ? QVariant(whole) : QVariant(text.toDouble());
}

int characterCount(QStringView text) {
    int count = 0;
    // A surrogate pair counts once: "a😀" is three UTF-16 units but two characters.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

} // namespace SqlValue

QString Statement::boundText(const QStringList& placeholders) const {
    QString result;
    walk(text, [&](const QString& plain, int valueIndex, bool) {
        result += plain;
        if (valueIndex >= 0)
            result += placeholders.value(valueIndex, QStringLiteral("?"));
    });
    return result;
}

QString Statement::loggedText() const {
    QString result;
    walk(text, [&](const QString& plain, int valueIndex, bool quoted) {
        result += plain;
        if (valueIndex < 0)
            return;
        // Fewer values than placeholders throws; values beyond the last placeholder are not
        // written into the text.
        if (valueIndex >= values.size())
            throw ProgrammingError(
                QStringLiteral("A statement has more placeholders than values."));
        result += SqlValue::literal(values[valueIndex], quoted);
    });
    return result;
}

QVariantList Statement::boundValues() const {
    QVariantList result;
    result.reserve(values.size());
    for (const QVariant& value : values)
        result << SqlValue::bound(value);
    return result;
}

int Statement::placeholderCount() const {
    int count = 0;
    walk(text, [&](const QString&, int valueIndex, bool) { count += valueIndex >= 0 ? 1 : 0; });
    return count;
}
