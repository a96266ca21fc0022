#pragma once

#include "common/HandOver.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/PictureButton.h"
#include "platform/WindowRegistry.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>

class Db;
struct Statement;
class QToolButton;
class QWidget;

// Pieces the media windows and their dialogs share.
namespace media {

// Shows the dialog (or picker) of an entry through the registry, with neither a minimise nor a
// maximise button: the open one when it still belongs to that entry, else a new one
// (WindowRegistry::showFor).
QWidget* showDialogWindow(WindowRegistry& windows, const QString& name, QObject* entry,
                          const std::function<QWidget*()>& create);
template <class Dialog>
Dialog* showDialog(WindowRegistry& windows, const QString& name, const HandOver& handOver) {
    return static_cast<Dialog*>(showDialogWindow(windows, name, handOver.owner,
                                                 [&handOver] { return new Dialog(handOver); }));
}

// Gives a grid its columns; a column too narrow for its caption is widened to show it whole.
void setGridColumns(DataGrid* grid, const QList<GridColumn>& columns);

// Runs one action of a dialog: opens the connection again if the dialog has none, shows what
// failed ("Wrong", or which box holds a text too long) and ends the action. Returns whether the
// action ran to its end.
bool guardEntry(Db& db, const QHash<QString, QString>& captions,
                const std::function<void()>& action);

// The statements with which a dialog saves its row.
struct EntryStatements {
    QString table, keyColumn; // where a new row's key comes from
    // The insert under a new key; may refuse (tell the user and throw ActionAbandoned).
    std::function<Statement(qint32 key)> insert;
    // The update of the row the dialog was opened for.
    std::function<Statement(qint32 key)> update;
};

// A dialog's Save: nothing once its owner is closed; otherwise the insert (under the next key,
// read in the same transaction) or the update of its row (which must still exist), with its
// change-log row, "Data Saved" or "Data Updated", the owner's list shown afresh and the dialog
// closed. Once the row is written, a failure to show the list only says so: the dialog still
// closes, so a second Save cannot write the row twice.
void saveEntry(Db& db, const HandOver& handOver, const EntryStatements& statements,
               QWidget* dialog);

} // namespace media
