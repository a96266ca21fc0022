/*
 * Shows the shared error boxes and reads pick-list entries of the form name, " - ", key.
 * ParseEntryKey takes what follows the last separator and accepts it only as one to ten digits
 * that fit in qint32. EntryKey turns a failed parse into the "Error List" box and ActionAbandoned,
 * while GetIdLength reports a missing hyphen and yields 0.
 */
#include "common/ModVell.h"

#include "common/Messages.h"

#include <QRegularExpression>

namespace ModVell {

void ShowErrorMessage(const QString& description) {
    Messages::stop(description, QStringLiteral("Wrong"));
}

void ShowErrorMessage(const std::exception& error) {
    ShowErrorMessage(QString::fromUtf8(error.what()));
}

qint16 GetIdLength(const QString& entry) {
    const qsizetype hyphen = entry.indexOf(QLatin1Char('-'));
    if (hyphen < 0) {
        Messages::information(QStringLiteral("Error List"), Messages::applicationTitle());
        return 0;
    }
    // For "Acme - 42" the hyphen is at 5 and the size is 9, so 9 - 5 - 2 = 2, the key's two digits
    // once the blank after the hyphen is left out.
    return qint16(entry.size() - hyphen - 2);
}

QString EntryText(const QString& name, const QVariant& key) {
    return name + QStringLiteral(" - ") + key.toString();
}

std::optional<qint32> ParseEntryKey(const QString& entry) {
    // The last separator is used, so a name that itself contains " - " still yields its key.
    const qsizetype separator = entry.lastIndexOf(QStringLiteral(" - "));
    if (separator < 0)
        return std::nullopt;
    const QString keyText = entry.mid(separator + 3).trimmed();
    // Only digits pass, so signs, inner blanks and decimals are refused. Ten digits such as
    // "9999999999" can still overflow, which toInt reports through ok.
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
