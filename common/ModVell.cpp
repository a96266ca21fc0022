#include "common/ModVell.h"

#include "common/Messages.h"
#include "db/Db.h"

#include <QRegularExpression>

#include <stdexcept>

namespace ModVell {
namespace {

constexpr qsizetype MaxEscapedLength = 10000;

} // namespace

void ShowErrorMessage(const QString& description) {
    Messages::stop(description, QStringLiteral("Wrong"));
}

void ShowErrorMessage(const std::exception& error) {
    ShowErrorMessage(QString::fromUtf8(error.what()));
}

void GetIdLength(const QString& entry) {
    IdLength = 0;
    const qsizetype hyphen = entry.indexOf(QLatin1Char('-'));
    if (hyphen < 0) {
        Messages::information(QStringLiteral("Error List"), Messages::applicationTitle());
        return;
    }
    IdLength = qint16(entry.size() - hyphen - 2);
}

void LogSql(Db& db, const QString& statementText) {
    db.appendToChangeLog(statementText);
}

void EscapeQuotes(const QString& text) {
    if (text.size() > MaxEscapedLength)
        throw std::out_of_range(
            "Subscript out of range: the text is longer than 10,000 characters.");
    QString escaped = text;
    EscapedText = escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString EntryText(const QString& name, const QVariant& key) {
    return name + QStringLiteral(" - ") + key.toString();
}

std::optional<qint32> ParseEntryKey(const QString& entry) {
    const qsizetype separator = entry.lastIndexOf(QStringLiteral(" - "));
    if (separator < 0)
        return std::nullopt;
    const QString keyText = entry.mid(separator + 3).trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d{1,10}$"));
    if (!digits.match(keyText).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint32 key = keyText.toInt(&ok);
    return ok ? std::optional<qint32>(key) : std::nullopt;
}

qint32 EntryKey(const QString& entry) {
    if (const auto key = ParseEntryKey(entry))
        return *key;
    Messages::information(QStringLiteral("Error List"), Messages::applicationTitle());
    throw ActionAbandoned();
}

} // namespace ModVell
