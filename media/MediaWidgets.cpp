#include "media/MediaWidgets.h"

#include "platform/ActionGuard.h"

#include "common/HandOver.h"
#include "common/Messages.h"
#include "common/ModVell.h"
#include "db/Db.h"
#include "platform/ChildWindow.h"
#include "platform/WindowRegistry.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QToolButton>

namespace media {

QWidget* showDialogWindow(WindowRegistry& windows, const QString& name, QObject* entry,
                          const std::function<QWidget*()>& create) {
    QWidget* dialog = windows.showFor(name, entry, create);
    QMdiSubWindow* sub = subWindowOf(dialog);
    const Qt::WindowFlags flags =
        Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (sub && sub->windowFlags() != flags) {
        sub->setWindowFlags(flags);
        sub->show(); // changing the flags hides it
    }
    return dialog;
}

void setGridColumns(DataGrid* grid, const QList<GridColumn>& columns) {
    grid->setColumns(columns);
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        header->resizeSection(
            column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
}

bool guardEntry(Db& db, const QHash<QString, QString>& captions,
                const std::function<void()>& action) {
    ActionGuard guard(db);
    guard.setFieldCaptions(captions);
    return guard.run(action);
}

void saveEntry(Db& db, const HandOver& handOver, const EntryStatements& statements,
               QWidget* dialog) {
    handOver.requireOwnerOpen();
    const QString title = QStringLiteral("Infomation");
    if (handOver.mode == EntryMode::Add) {
        db.insertUnderNextKey(statements.table, statements.keyColumn,
                              [&](qint32 key) { return QList{statements.insert(key)}; });
        Messages::information(QStringLiteral("Data Saved"), title);
    } else {
        if (!handOver.recordKey)
            throw DbError(QStringLiteral("No row is chosen in the list."));
        db.executeLogged(mustChangeRow(statements.update(*handOver.recordKey)));
        Messages::information(QStringLiteral("Data Updated"), title);
    }
    ModVell::Guarded([&handOver] { handOver.refresh(); });
    closeChild(dialog);
}

} // namespace media
