/*
 * Locks entry fields according to their type. Text and date boxes become read-only and other
 * widgets are disabled. Combo boxes stay enabled, but a dynamic property marks them locked and one
 * shared event filter then swallows clicks, wheel turns and editing keys. isFieldReadOnly reads
 * the same state back, checking the types in the same order.
 */
#include "platform/FieldLock.h"

#include "platform/PickList.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The dynamic property the filter reads; it is set on the combo box, not on its inner text box.
const char* const lockedProperty = "kavoltaLocked";

// Keys let through on a locked combo box: focus and caret moves, Copy and Select All, so its text
// can still be reached and copied.
bool isNavigationKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll);
    }
}

// Keeps a locked pick list from opening or changing, while it can still take the focus (so it
// is read out) and its text can be selected and copied.
class ComboLock : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* combo = qobject_cast<QComboBox*>(watched);
        // Events of the inner line edit arrive with that edit as watched; its parent combo box
        // holds the lock state.
        if (!combo)
            combo = qobject_cast<QComboBox*>(watched->parent());
        if (!combo || !combo->property(lockedProperty).toBool())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A press on the combo box itself would open the list and is swallowed; the same press
            // on the inner edit passes, so text can be selected.
            return watched == combo; // the text box inside may still select text
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
            return !isNavigationKey(static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }
};

ComboLock* comboLock() {
    static auto* lock = new ComboLock(qApp);
    return lock;
}

void lockCombo(QComboBox* combo, bool locked) {
    // The kavoltaLockFilter property keeps the filter from being installed on the combo box more
    // than once over repeated calls.
    if (!combo->property("kavoltaLockFilter").toBool()) {
        combo->installEventFilter(comboLock());
        combo->setProperty("kavoltaLockFilter", true);
    }
    combo->setProperty(lockedProperty, locked);
    // The combo box stays enabled, so it keeps its focus and its normal look.
    combo->setEnabled(true);
    if (auto* list = qobject_cast<PickList*>(combo))
        list->setLocked(locked);
    if (QLineEdit* text = combo->lineEdit()) {
        // Removing the filter before installing it keeps a single installation on the line edit,
        // which may already have it.
        text->removeEventFilter(comboLock());
        text->installEventFilter(comboLock());
        text->setReadOnly(locked);
    }
}

} // namespace

void setFieldReadOnly(QWidget* field, bool readOnly) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setReadOnly(readOnly);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
        text->setReadOnly(readOnly);
    else if (auto* rich = qobject_cast<QTextEdit*>(field))
        rich->setReadOnly(readOnly);
    else if (auto* date = qobject_cast<QDateEdit*>(field))
        date->setReadOnly(readOnly);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        lockCombo(combo, readOnly);
    else
        field->setEnabled(!readOnly);
}

bool isFieldReadOnly(const QWidget* field) {
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(field))
        return text->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(field))
        return rich->isReadOnly();
    if (auto* date = qobject_cast<const QDateEdit*>(field))
        return date->isReadOnly();
    // A combo box counts as read-only when it is locked by the property or disabled elsewhere.
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->property(lockedProperty).toBool() || !combo->isEnabled();
    return !field->isEnabled();
}
