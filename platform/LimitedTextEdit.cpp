#include "platform/LimitedTextEdit.h"

#include "db/Statement.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {

using SqlValue::characterCount;

// The keys the text box answers by inserting a character (Enter inserts a line break).
bool insertsCharacter(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && (text.front().isPrint() || text.front() == QLatin1Char('\t'));
}

// The first `characters` characters of a text, a character outside the Basic Multilingual Plane
// never split.
QString leftCharacters(const QString& text, int characters) {
    qsizetype units = 0;
    for (int count = 0; count < characters && units < text.size(); ++count)
        units += (text[units].isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}

} // namespace

LimitedTextEdit::LimitedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedTextEdit::enforceLimit);
}

void LimitedTextEdit::setMaxLength(int length) {
    m_maxLength = length;
    m_allowed = length;
    enforceLimit();
}

void LimitedTextEdit::setText(const QString& text) {
    m_allowed = m_maxLength > 0 ? std::max(m_maxLength, characterCount(text)) : 0;
    setPlainText(text);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    if (room() == 0 && insertsCharacter(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    const int left = room();
    if (left < 0 || !source->hasText() || characterCount(source->text()) <= left) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData cut;
    cut.setText(leftCharacters(source->text(), left));
    QPlainTextEdit::insertFromMimeData(&cut);
}

int LimitedTextEdit::room() const {
    if (m_allowed <= 0)
        return -1;
    const int kept = characterCount(text()) - characterCount(textCursor().selectedText());
    return qMax(0, m_allowed - kept);
}

// Removes the excess just before the cursor, which is where inserted text ends, so the text
// after the cursor survives; when the cursor stands too near the start, the end goes.
void LimitedTextEdit::enforceLimit() {
    const QString content = text();
    // An emptied box is back to its own limit.
    if (content.isEmpty())
        m_allowed = m_maxLength;
    const int excess = characterCount(content) - m_allowed;
    if (m_allowed <= 0 || excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    if (characterCount(QStringView(content).left(cursor.position())) < excess)
        cursor.movePosition(QTextCursor::End);
    const QString before = content.left(cursor.position());
    const int keep = characterCount(before) - excess;
    cursor.setPosition(int(leftCharacters(before, keep).size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

LimitedTextEdit* makeLinesBox(const QString& name, int maxLength, QWidget* parent) {
    auto* box = new LimitedTextEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}
