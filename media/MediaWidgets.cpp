/*
 * Helpers for the media windows. A dialog's MDI sub-window is reduced to a title bar, system menu
 * and close button. Dialogs are shown through the registry and then reduced. Grid columns are set,
 * then widened to fit their captions.
 */
#include "media/MediaWidgets.h"

#include "platform/ChildWindow.h"
#include "platform/WindowRegistry.h"

#include <QHeaderView>
#include <QMdiSubWindow>

namespace media {

void keepOnlyCloseButton(QWidget* dialog) {
    QMdiSubWindow* sub = dialog ? subWindowOf(dialog) : nullptr;
    const Qt::WindowFlags flags =
        Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Comparing first skips the flag change and the re-show when the flags already match, as for a
    // dialog brought back a second time. A null dialog or a widget with no sub-window is left
    // alone.
    if (sub && sub->windowFlags() != flags) {
        sub->setWindowFlags(flags);
        sub->show(); // changing the flags hides it
    }
}

QWidget* showDialogWindow(WindowRegistry& windows, QWidget* opener, const QString& name,
                          QObject* entry, const std::function<QWidget*()>& create) {
    QWidget* dialog = windows.showFor(opener, name, entry, create);
    keepOnlyCloseButton(dialog);
    return dialog;
}

void setGridColumns(DataGrid* grid, const QList<GridColumn>& columns) {
    grid->setColumns(columns);
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        header->resizeSection(
            column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
}

} // namespace media
