/*
 * Shared steps of the record windows: asking the delete question, showing the success messages,
 * running an insert, update or delete through the database's logged execution, and locking entry
 * fields. Update and delete pass their statement through mustChangeRow before it runs. Each
 * success message comes after its write, so it shows only once that write has returned.
 */
#include "platform/RecordForm.h"

#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace RecordForm {

bool confirmDelete(const QString& question) {
    // The answer is stored in ModVell::MsgAnswer as well as returned, so code that reads that
    // value later sees this question's answer.
    ModVell::MsgAnswer = Messages::confirm(question, QStringLiteral("Delete"));
    return ModVell::MsgAnswer == Messages::AnswerYes;
}

void reportSaved(const QString& title) {
    Messages::information(QStringLiteral("Data Saved"), title);
}

void reportUpdated(const QString& title) {
    Messages::information(QStringLiteral("Data Updated"), title);
}

void saveNew(Db& db, const Statement& insert, const QString& title) {
    db.executeLogged(insert);
    reportSaved(title);
}

void saveChanges(Db& db, const Statement& update, const QString& title) {
    db.executeLogged(mustChangeRow(update));
    reportUpdated(title);
}

bool deleteConfirmed(Db& db, const QString& question, const Statement& deletion) {
    if (!confirmDelete(question))
        return false;
    db.executeLogged(mustChangeRow(deletion));
    return true;
}

void setFieldReadOnly(QWidget* field, bool readOnly) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setReadOnly(readOnly);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
        text->setReadOnly(readOnly);
    else if (auto* date = qobject_cast<QDateEdit*>(field))
        date->setReadOnly(readOnly);
    else // a list has no read-only state of its own: it is locked by disabling it
        field->setEnabled(!readOnly);
}

// Checks the same widget types in the same order as setFieldReadOnly, so a field that one locks
// reads as locked by the other. Any other widget counts as read-only when it is disabled.
bool isFieldReadOnly(const QWidget* field) {
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(field))
        return text->isReadOnly();
    if (auto* date = qobject_cast<const QDateEdit*>(field))
        return date->isReadOnly();
    return !field->isEnabled();
}

} // namespace RecordForm
