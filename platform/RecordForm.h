#pragma once

#include <QString>

class QWidget;

// Steps every record window shares: the delete question, the success messages and locking the
// entry fields.
namespace RecordForm {

// Asks the delete question (title "Delete", stop icon, Yes and No with No preselected), keeps the
// answer in ModVell::MsgAnswer and returns whether it was Yes.
bool confirmDelete(const QString& question);

// "Data Saved" / "Data Updated" with the information icon and the window's title for them.
void reportSaved(const QString& title);
void reportUpdated(const QString& title);

// Locks or unlocks an entry field: a text box becomes read-only, a list cannot be changed.
void setFieldReadOnly(QWidget* field, bool readOnly);
bool isFieldReadOnly(const QWidget* field);

} // namespace RecordForm
