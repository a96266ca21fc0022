#include "platform/LimitedTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {

// The keys the text box answers by inserting a character (Enter inserts a line break).
bool insertsCharacter(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && (text.front().isPrint() || text.front() == QLatin1Char('\t'));
}

} // namespace

LimitedTextEdit::LimitedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedTextEdit::enforceLimit);
}

void LimitedTextEdit::setMaxLength(int length) {
    m_maxLength = length;
    enforceLimit();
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
    if (left < 0 || !source->hasText() || source->text().size() <= left) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData cut;
    cut.setText(source->text().left(left));
    QPlainTextEdit::insertFromMimeData(&cut);
}

int LimitedTextEdit::room() const {
    if (m_maxLength <= 0)
        return -1;
    const int kept = int(text().size() - textCursor().selectedText().size());
    return qMax(0, m_maxLength - kept);
}

// Removes the excess just before the cursor, which is where inserted text ends, so the text
// after the cursor survives; when the cursor stands too near the start, the end goes.
void LimitedTextEdit::enforceLimit() {
    const int excess = int(text().size()) - m_maxLength;
    if (m_maxLength <= 0 || excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End);
    cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}
