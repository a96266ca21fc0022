#pragma once

#include "common/HandOver.h"
#include "platform/ChildWindow.h"
#include "platform/DataGrid.h"
#include "platform/PictureButton.h"
#include "platform/WindowRegistry.h"

#include <QString>
#include <QWidget>

#include <functional>

// Pieces the media windows and their dialogs share.
namespace media {

// Leaves the dialog's sub-window only its close button: neither a minimise nor a maximise button.
void keepOnlyCloseButton(QWidget* dialog);

// Shows the dialog (or picker) that `opener` opens for an entry through the registry, with neither
// a minimise nor a maximise button: the open one when it still belongs to that entry, else a new
// one (WindowRegistry::showFor); a dialog that belongs to no entry (HandOver::life) comes back
// as it is.
QWidget* showDialogWindow(WindowRegistry& windows, QWidget* opener, const QString& name,
                          QObject* entry, const std::function<QWidget*()>& create);
template <class Dialog>
Dialog* showDialog(WindowRegistry& windows, QWidget* opener, const QString& name,
                   const HandOver& handOver) {
    return static_cast<Dialog*>(showDialogWindow(windows, opener, name, handOver.owner,
                                                 [&handOver] { return new Dialog(handOver); }));
}

// Gives a grid its columns; a column too narrow for its caption is widened to show it whole.
void setGridColumns(DataGrid* grid, const QList<GridColumn>& columns);

} // namespace media
