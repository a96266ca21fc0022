#pragma once

#include "media/PressContact.h"
#include "platform/DataGrid.h"

#include <QList>
#include <QString>

class Db;
struct Statement;

// One of a journalist's two lists, the working histories and the selected works: its page of
// the journalist window, its table, and its entry dialog. Both lists and both dialogs are built
// from these descriptions by the same code.
struct JournalistList {
    QString page; // caption of the journalist window's page
    QString grid;
    QString addButton;
    QString deleteButton;
    QString refreshButton;
    QString table;        // as read
    QString writtenTable; // as the statements that write it spell it
    QString keyColumn;
    QStringList listedColumns; // the grid's, the key first
    QList<GridColumn> gridColumns;
    QString dialogName;
    QString dialogCaption;
    double dialogWidthTwips = 0; // the dialog's outer size; it does not place itself
    double dialogHeightTwips = 0;
    QList<TextField> fields;       // the dialog's boxes in tab order, before "Journalist ID "
    bool journalistIdLast = false; // "Journalist ID " after Save and Cancel in the tab order

    // The rows of the journalist's list, the key first.
    Rows rowsOf(Db& db, qint32 journalist) const;
    // Shows the rows with the list's captions and widths (no rows: the captions alone).
    void bind(DataGrid* grid, const Rows& rows) const;
    // The row the dialog edits: ID_JOUR, then the boxes' columns.
    Rows row(Db& db, qint32 key) const;
    Statement insertStatement(qint32 key, qint32 journalist, const QVariantList& texts) const;
    Statement updateStatement(qint32 key, const QVariant& journalist,
                              const QVariantList& texts) const;
    Statement deleteStatement(qint32 key) const;
    // Deletes every row of the journalist (with the journalist).
    Statement deleteAllStatement(qint32 journalist) const;
};

const JournalistList& workingHistories();
const JournalistList& selectedWorks();
