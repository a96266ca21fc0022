#include "platform/PickList.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"
#include "db/Rows.h"
#include "platform/FieldLabel.h"
#include "platform/LostFocus.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

PickList::PickList(QWidget* parent, bool editable)
    : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &PickList::onActivated);
    // Watches the open list ahead of the box's own handling, which closes it and then reports
    // the entry chosen.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
}

PickList::PickList(const QString& name, QWidget* parent, bool editable)
    : PickList(parent, editable) {
    setObjectName(name);
}

void PickList::dependOn(const PickList* parent, BelongsCheck belongs) {
    m_parent = parent;
    m_belongs = std::move(belongs);
    // Nothing chosen there leaves nothing to offer here.
    connect(parent, &PickList::emptied, this, [this] { replaceEntries({}); });
}

PickList::BelongsCheck PickList::storedIn(Db& db, const QString& table, const QString& keyColumn,
                                          const QString& parentColumn) {
    return [&db, table, keyColumn, parentColumn](qint32 key, qint32 parentKey) {
        // A row gone meanwhile is for the save's own check of what was picked to name.
        const Rows row = db.readRow(RowKey::of(table, keyColumn, key));
        return row.isEmpty() || row.value(0, parentColumn).toInt() == parentKey;
    };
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
    m_shownByProgram = true;
    m_stored.reset();
    const int index =
        text.isEmpty() ? -1 : findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    // An entry's text comes with the index; a text that is no entry only fits an editable box.
    if (index < 0 && isEditable())
        setEditText(text);
}

void PickList::showStoredValue(const QVariant& value) {
    showStoredKey(value, value.isNull() ? QString() : value.toString());
}

void PickList::showStoredKey(const QVariant& stored, const QString& entry) {
    showText(entry);
    // A NULL is no value at all, not the empty text of an empty box.
    m_stored = stored.isNull() ? QVariant() : stored;
}

void PickList::showStoredKey(const QVariant& stored) {
    const QString entry = entryOf(stored.toInt());
    showFoundKey(stored, entry.isEmpty() ? std::nullopt : std::optional(entry));
}

void PickList::showFoundKey(const QVariant& stored, const std::optional<QString>& found) {
    showStoredKey(stored, found.value_or(stored.toString()));
}

void PickList::setLocked(bool locked) {
    m_locked = locked;
    if (!locked)
        return;
    // What is shown again is what was shown, a stored value included.
    const std::optional<QVariant> stored = m_stored;
    showText(m_shown);
    m_stored = stored;
}

bool PickList::showKey(qint32 key) {
    const QString entry = entryOf(key);
    if (entry.isEmpty())
        return false;
    showText(entry);
    return true;
}

QString PickList::entryOf(qint32 key) const {
    for (int i = 0; i < count(); ++i)
        if (ModVell::ParseEntryKey(itemText(i)) == key)
            return itemText(i);
    return {};
}

bool PickList::holdsChoice() const {
    const QString text = currentText();
    return (!text.isEmpty() && text == m_shown) ||
           findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void PickList::refuse(bool readingKey, bool required) const {
    // A key read from a text without one is the shared module's "Error List"; any other text
    // that is no entry, and an empty box that must hold one, is named with its box, which takes
    // the focus to be put right.
    const QString text = currentText();
    const bool errorList = readingKey && !text.contains(QLatin1Char('-'));
    if (errorList)
        Messages::information(QStringLiteral("Error List"), Messages::applicationTitle());
    if (!errorList || required) {
        const QString caption = fieldCaption(this);
        Messages::information(
            text.isEmpty()
                ? QStringLiteral("%1: please choose an entry from the list.").arg(caption)
                : QStringLiteral("%1: \"%2\" is not in the list. Please choose "
                                 "an entry from the list.")
                      .arg(caption, text),
            QStringLiteral("Information"));
        // The box is put right where it stands (its window may be another than the action's).
        const_cast<PickList*>(this)->setFocus(Qt::OtherFocusReason);
    }
    throw ActionAbandoned();
}

QString PickList::requireChoice(bool readingKey, bool required) const {
    if (!holdsChoice())
        refuse(readingKey, required);
    const QString text = currentText();
    requireBelongsToParent(text);
    return text;
}

void PickList::requireBelongsToParent(const QString& text) const {
    // A pair the program showed is the record's own; only what the user changed is checked.
    if (!m_parent || !m_belongs || text.isEmpty() ||
        (showsProgramText() && m_parent->showsProgramText()))
        return;
    const std::optional<qint32> key = ModVell::ParseEntryKey(text);
    const std::optional<qint32> parentKey = m_parent->shownKey();
    if (key && parentKey && m_belongs(*key, *parentKey))
        return;
    // An emptied parent not left yet (a Save in another window) has not emptied this list.
    const QString refusal =
        m_parent->currentText().isEmpty()
            ? QStringLiteral("%1: \"%2\" cannot be saved while %3 is empty. Please choose %3 "
                             "again, or empty %1.")
            : QStringLiteral("%1: \"%2\" does not belong to the %3 shown. Please choose it again.");
    Messages::information(refusal.arg(fieldCaption(this), text, fieldCaption(m_parent)),
                          QStringLiteral("Information"));
    const_cast<PickList*>(this)->setFocus(Qt::OtherFocusReason);
    throw ActionAbandoned();
}

qint32 PickList::pickedKey() const {
    return ModVell::EntryKey(requireChoice(true));
}

qint32 PickList::keyOrZero() const {
    return currentText().isEmpty() ? 0 : pickedKey();
}

qint32 PickList::requiredKey() const {
    return ModVell::EntryKey(requireChoice(true, true));
}

QVariant PickList::requiredKeyToSave() const {
    return keyToSave(&PickList::requiredKey);
}

std::optional<qint32> PickList::keyIfAny() const {
    return ModVell::ParseEntryKey(currentText());
}

std::optional<qint32> PickList::shownKey() const {
    if (showsStored() && !m_stored->isNull())
        return m_stored->toInt();
    return keyIfAny();
}

QString PickList::pickedWord() const {
    return requireChoice(false);
}

QString PickList::wordOrEmpty() const {
    return currentText().isEmpty() ? QString() : pickedWord();
}

QVariant PickList::wordToSave() const {
    if (showsStored())
        return *m_stored;
    return m_anyText ? QVariant(currentText()) : QVariant(wordOrEmpty());
}

QVariant PickList::keyToSave(qint32 (PickList::*chosen)() const) const {
    if (showsStored())
        return *m_stored;
    return (this->*chosen)();
}

void PickList::focusOutEvent(QFocusEvent* event) {
    // The box hands the focus change to its text box, which may report a matching text as
    // activated while the focus leaves; it also makes an entry that matches the text but for
    // its case current, which would turn a stored "tracker" into "Tracker". Leaving keeps what
    // the program showed or the user picked.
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
    if (leavesWithinItsWindow(this, event))
        acceptTyped();
}

void PickList::showPopup() {
    // A locked list does not open, whatever asks it to (a screen reader's action as well as the
    // mouse and the keys, which the lock holds back already).
    if (m_locked)
        return;
    m_chosenFromList = false;
    QComboBox::showPopup();
    widenPopup();
}

void PickList::widenPopup() {
    // The open list shows entries longer than the box whole, as far as the screen allows.
    QWidget* popup = view()->window();
    const int frame = popup->width() - view()->viewport()->width();
    const QRect screen = popup->screen()->availableGeometry();
    QRect place = popup->geometry();
    place.setWidth(
        std::min(std::max(place.width(), view()->sizeHintForColumn(0) + frame), screen.width()));
    if (place.right() > screen.right())
        place.moveRight(screen.right());
    popup->setGeometry(place);
}

bool PickList::eventFilter(QObject* watched, QEvent* event) {
    // A click or Enter in the open list chooses its entry, the one shown too (the list takes
    // Enter as it is offered as a shortcut).
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    const bool enter = key && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if ((watched == view() || watched == view()->viewport()) && (release || enter))
        m_chosenFromList = true;
    return QComboBox::eventFilter(watched, event);
}

void PickList::acceptTyped() {
    // First letters the box completed to an entry (or an entry typed whole), left with Tab or a
    // click elsewhere, pick that entry as Enter would; the entry shown before is no pick, and
    // an emptied box chooses nothing.
    const QString text = currentText();
    if (!isEditable() || m_anyText || lineEdit()->isReadOnly() || text == m_shown)
        return;
    if (text.isEmpty()) {
        chooseNothing();
        return;
    }
    const int entry = findText(text, Qt::MatchFixedString);
    if (entry < 0)
        return;
    setCurrentIndex(entry);
    onActivated(entry);
}

void PickList::chooseNothing() {
    // The choice shown before is gone, a stored one too.
    setCurrentIndex(-1);
    m_shown.clear();
    m_shownByProgram = false;
    m_stored.reset();
    emit emptied();
}

void PickList::onActivated(int index) {
    if (m_leaving || index < 0)
        return;
    const bool chosenFromList = std::exchange(m_chosenFromList, false);
    const QString entry = itemText(index);
    if (entry == m_shown && !m_everyPick && !chosenFromList)
        return;
    m_shown = entry;
    m_shownByProgram = false;
    m_stored.reset();
    emit picked(index);
}
