#include "platform/PickList.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Rows.h"

#include <QFocusEvent>
#include <QLineEdit>

PickList::PickList(QWidget* parent, bool editable)
    : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &PickList::onActivated);
}

PickList::PickList(const QString& name, QWidget* parent, bool editable)
    : PickList(parent, editable) {
    setObjectName(name);
}

void PickList::fill(const Rows& rows, const QString& nameColumn, const QString& keyColumn) {
    const int name = rows.columnIndex(nameColumn);
    const int key = rows.columnIndex(keyColumn);
    QStringList entries;
    entries.reserve(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        entries << ModVell::EntryText(rows.text(row, name), rows.value(row, key));
    replaceEntries(entries);
}

void PickList::fillWords(const QStringList& words) {
    replaceEntries(words);
}

void PickList::replaceEntries(const QStringList& entries) {
    // clear() can leave a typed text behind and adding to an empty list makes its first entry
    // current; no current entry also means no text.
    clear();
    addItems(entries);
    showNothing();
}

void PickList::showText(const QString& text) {
    m_shown = text;
    m_storedNull = false;
    const int index =
        text.isEmpty() ? -1 : findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    // An entry's text comes with the index; a text that is no entry only fits an editable box.
    if (index < 0 && isEditable())
        setEditText(text);
}

void PickList::showStoredValue(const QVariant& value) {
    showText(value.isNull() ? QString() : value.toString());
    m_storedNull = value.isNull();
}

void PickList::dropTyping() {
    // What is shown again is what was shown: a stored NULL stays one.
    const bool storedNull = m_storedNull;
    showText(m_shown);
    m_storedNull = storedNull;
}

bool PickList::showKey(qint32 key) {
    for (int i = 0; i < count(); ++i) {
        if (ModVell::ParseEntryKey(itemText(i)) == key) {
            showText(itemText(i));
            return true;
        }
    }
    return false;
}

bool PickList::holdsChoice() const {
    const QString text = currentText();
    return (!text.isEmpty() && text == m_shown) ||
           findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void PickList::refuse() {
    Messages::information(QStringLiteral("Error List"), Messages::applicationTitle());
    throw ActionAbandoned();
}

qint32 PickList::pickedKey() const {
    if (!holdsChoice())
        refuse();
    return ModVell::EntryKey(currentText());
}

qint32 PickList::keyOrZero() const {
    return currentText().isEmpty() ? 0 : pickedKey();
}

std::optional<qint32> PickList::keyIfAny() const {
    return ModVell::ParseEntryKey(currentText());
}

QString PickList::pickedWord() const {
    if (!holdsChoice())
        refuse();
    return currentText();
}

QString PickList::wordOrEmpty() const {
    return currentText().isEmpty() ? QString() : pickedWord();
}

QVariant PickList::wordToSave() const {
    if (m_storedNull && currentText().isEmpty())
        return {};
    return wordOrEmpty();
}

QVariant PickList::textToSave() const {
    if (m_storedNull && currentText().isEmpty())
        return {};
    return currentText();
}

void PickList::focusOutEvent(QFocusEvent* event) {
    // The box hands the focus change to its text box, which may report a matching text as
    // activated while the focus leaves; it also makes an entry that matches the text but for
    // its case current, which would turn a stored "tracker" into "Tracker". Leaving keeps both.
    const QString text = currentText();
    const int index = currentIndex();
    m_leaving = true;
    QComboBox::focusOutEvent(event);
    m_leaving = false;
    if (currentText() != text) {
        setCurrentIndex(index);
        if (isEditable())
            setEditText(text);
    }
}

void PickList::onActivated(int index) {
    if (m_leaving || index < 0)
        return;
    const QString entry = itemText(index);
    if (entry == m_shown && !m_everyPick)
        return;
    m_shown = entry;
    m_storedNull = false;
    emit picked(index);
}
