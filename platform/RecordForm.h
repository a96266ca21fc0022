#pragma once

#include <QList>
#include <QString>

class Db;
class QWidget;
struct Statement;

// Steps every record window shares: the toolbar states, the delete question, the save, update and
// delete of a record with its change-log row, the success messages and locking the entry fields.
namespace RecordForm {

// Positions on the seven-button record toolbar (RecordToolbar::recordButtons()).
enum RecordButton {
    AddButton = 1,
    EditButton,
    DeleteButton,
    SaveButton,
    CancelButton,
    CloseButton = 7
};

// The enabled buttons of the states the record windows share: nothing loaded, a record loaded,
// a record being entered.
inline const QList<int> IdleButtons{AddButton, CloseButton};
inline const QList<int> LoadedButtons{EditButton, DeleteButton, CancelButton, CloseButton};
inline const QList<int> EnteringButtons{SaveButton, CancelButton};

// Asks the delete question (title "Delete", stop icon, Yes and No with No preselected), keeps the
// answer in ModVell::MsgAnswer and returns whether it was Yes.
bool confirmDelete(const QString& question);

// "Data Saved" / "Data Updated" with the information icon and the window's title for them.
void reportSaved(const QString& title);
void reportUpdated(const QString& title);

// Inserts a new record with its change-log row, then says "Data Saved".
void saveNew(Db& db, const Statement& insert, const QString& title);
// Writes the changes of the loaded record with their change-log row, then says "Data Updated".
// A record deleted meanwhile fails the action (NoRowChanged) and nothing is written.
void saveChanges(Db& db, const Statement& update, const QString& title);
// Asks the delete question; on Yes deletes the loaded record with its change-log row, failing
// the action (NoRowChanged) when the record is already gone. Returns whether it deleted.
bool deleteConfirmed(Db& db, const QString& question, const Statement& deletion);

// Locks or unlocks an entry field: a text box becomes read-only, a list cannot be changed.
void setFieldReadOnly(QWidget* field, bool readOnly);
bool isFieldReadOnly(const QWidget* field);

} // namespace RecordForm
