#include "platform/TextBoxes.h"

#include "db/Statement.h"
#include "platform/LimitedTextEdit.h"
#include "platform/PickList.h"

#include <optional>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using SqlValue::characterCount;

// The typing limit of a line box. Qt's own maximum length counts UTF-16 units and cuts text the
// program sets, so the box keeps its default maximum and this watches what the user does.
class LineLimit : public QObject {
public:
    LineLimit(QLineEdit* box, int characters)
        : QObject(box)
        , m_box(box)
        , m_limit(characters)
        , m_allowed(std::max(characters, characterCount(box->text()))) {
        setObjectName(QStringLiteral("kavoltaLineLimit"));
        connect(box, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
        connect(box, &QLineEdit::textChanged, this, &LineLimit::textChanged);
        box->installEventFilter(this);
    }

    int limit() const { return m_limit; }
    void setLimit(int characters) {
        m_limit = characters;
        m_allowed = std::max(characters, characterCount(m_box->text()));
    }

protected:
    // Typing at the limit inserts nothing, so the undo history stays as it was. A key held with
    // Ctrl, Alt or Meta is a command (Ctrl+A selects all), whatever text it carries.
    bool eventFilter(QObject* watched, QEvent* event) override {
        constexpr Qt::KeyboardModifiers commands =
            Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (watched == m_box && event->type() == QEvent::KeyPress && m_limit > 0 &&
            !m_box->hasSelectedText() && characterCount(m_box->text()) >= m_allowed) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            if (!(key->modifiers() & commands) && !typed.isEmpty() && typed.front().isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void textChanged(const QString& text) {
        const bool userEdit = std::exchange(m_userEdit, false);
        if (m_limit <= 0)
            return;
        // An empty box is back to the limit; a text the program shows is its own limit.
        if (text.isEmpty() || !userEdit) {
            m_allowed = std::max(m_limit, characterCount(text));
            return;
        }
        const int excess = characterCount(text) - m_allowed;
        if (excess > 0)
            cutBeforeCursor(text, excess);
    }

    // What was pasted or dropped ends at the cursor: the excess goes from there, so the text
    // after the cursor survives; a cursor too near the start takes it from the end.
    void cutBeforeCursor(const QString& text, int excess) {
        const int cursor = m_box->cursorPosition();
        const int before = characterCount(QStringView(text).left(cursor));
        const int end = before >= excess ? cursor : int(text.size());
        int start = end;
        for (int removed = 0; removed < excess && start > 0; ++removed)
            start -=
                (start > 1 && text[start - 1].isLowSurrogate() && text[start - 2].isHighSurrogate())
                    ? 2
                    : 1;
        m_box->setText(text.left(start) + text.mid(end));
        m_box->setCursorPosition(start);
    }

    QLineEdit* m_box;
    int m_limit;
    int m_allowed;
    bool m_userEdit = false;
};

LineLimit* lineLimitOf(const QLineEdit* box) {
    return box->findChild<LineLimit*>(QStringLiteral("kavoltaLineLimit"),
                                      Qt::FindDirectChildrenOnly);
}

void showText(QWidget* box, const QString& text);

// The stored value a text box shows, forgotten as soon as its text changes in any other way.
class StoredValue : public QObject {
public:
    explicit StoredValue(QWidget* box)
        : QObject(box) {
        setObjectName(QStringLiteral("kavoltaStoredValue"));
        if (auto* line = qobject_cast<QLineEdit*>(box))
            connect(line, &QLineEdit::textChanged, this, &StoredValue::changed);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
            connect(lines, &QPlainTextEdit::textChanged, this, &StoredValue::changed);
    }

    static StoredValue* of(const QWidget* box) {
        return box->findChild<StoredValue*>(QStringLiteral("kavoltaStoredValue"),
                                            Qt::FindDirectChildrenOnly);
    }

    void show(QWidget* box, const QVariant& value) {
        m_showing = true;
        showText(box, value.isNull() ? QString() : value.toString());
        m_showing = false;
        // A NULL is no text at all, not the empty text of an empty box.
        m_value = value.isNull() ? QVariant() : value;
    }
    const std::optional<QVariant>& value() const { return m_value; }
    void forget() { m_value.reset(); }

private:
    void changed() {
        if (!m_showing)
            m_value.reset();
    }

    std::optional<QVariant> m_value;
    bool m_showing = false;
};

} // namespace

void setTypingLimit(QWidget* box, int characters) {
    if (auto* multi = qobject_cast<LimitedTextEdit*>(box)) {
        multi->setMaxLength(characters);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        if (LineLimit* limit = lineLimitOf(line))
            limit->setLimit(characters);
        else
            new LineLimit(line, characters);
    }
}

int typingLimit(const QWidget* box) {
    if (auto* multi = qobject_cast<const LimitedTextEdit*>(box))
        return multi->maxLength();
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        if (const LineLimit* limit = lineLimitOf(line))
            return limit->limit();
    return 0;
}

void showStoredText(QWidget* box, const QString& text) {
    // The text of an empty box or one the program made up, not a stored value.
    if (StoredValue* stored = StoredValue::of(box))
        stored->forget();
    showText(box, text);
}

namespace {

void showText(QWidget* box, const QString& text) {
    if (auto* multi = qobject_cast<LimitedTextEdit*>(box))
        multi->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* list = qobject_cast<PickList*>(box))
        list->showText(text);
}

} // namespace

void showStoredValue(QWidget* box, const QVariant& value) {
    if (auto* list = qobject_cast<PickList*>(box)) {
        list->showStoredValue(value);
        return;
    }
    StoredValue* stored = StoredValue::of(box);
    if (!stored)
        stored = new StoredValue(box);
    stored->show(box, value);
}

QVariant valueToSave(const QWidget* box) {
    if (auto* list = qobject_cast<const PickList*>(box))
        return list->wordToSave();
    if (const StoredValue* stored = StoredValue::of(box); stored && stored->value())
        return *stored->value();
    // Stored texts, and what reads them, end their lines with CR LF; a box of several lines
    // gives LF alone.
    if (qobject_cast<const QPlainTextEdit*>(box))
        return boxText(box).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return boxText(box);
}

bool showsStoredValue(const QWidget* box) {
    if (auto* list = qobject_cast<const PickList*>(box))
        return list->showsStored();
    const StoredValue* stored = StoredValue::of(box);
    return stored && stored->value();
}

QString boxText(const QWidget* box) {
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* list = qobject_cast<const QComboBox*>(box))
        return list->currentText();
    return {};
}

void onTextChanged(QLineEdit* box, QObject* context,
                   const std::function<void(const QString&)>& changed) {
    QObject::connect(box, &QLineEdit::textChanged, context, [box, changed](const QString& text) {
        if (text == box->text())
            changed(text);
    });
}
