#include "ModVell.h"

#include "Db.h"
#include "Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWidget>

#include <stdexcept>

namespace ModVell {
namespace {

constexpr qsizetype MaxEscapedLength = 10000;

// Turns Enter into a move to the next field; every other key passes.
class EnterToTabFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (QWidget* parent = box ? box->parentWidget() : nullptr) {
            // The parent's Tab handling walks the focus chain from the focused box.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(parent, &tab);
        }
        return true;
    }
};

EnterToTabFilter* enterToTabFilter() {
    static auto* filter = new EnterToTabFilter(qApp);
    return filter;
}

} // namespace

void ShowErrorMessage(const QString& description) {
    Messages::stop(description, QStringLiteral("Wrong"));
}

void ShowErrorMessage(const std::exception& error) {
    ShowErrorMessage(QString::fromUtf8(error.what()));
}

void EnterToTab(QWidget* box) {
    box->installEventFilter(enterToTabFilter());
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
    const qint32 key = db.nextKey(QStringLiteral("SQL_LOG"), QStringLiteral("ID"));
    db.execute({QStringLiteral("INSERT INTO SQL_LOG(ID,IS_SYNCED,QUERY) VALUES(?,'0',?)"),
                {key, statementText}});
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
