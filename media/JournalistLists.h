#pragma once

#include "media/ContactStore.h"
#include "media/PressContact.h"
#include "platform/ChildList.h"

#include <QList>
#include <QString>

// One of a journalist's two lists, the working histories and the selected works: its page of
// the journalist window, its table, the list of one journalist's rows, and its entry dialog.
// Both lists and both dialogs are built from these descriptions by the same code.
struct JournalistList {
    QString page; // caption of the journalist window's page
    QString grid;
    QString addButton;
    QString deleteButton;
    QString refreshButton;
    const JournalistListTable& table;
    ChildList list; // one journalist's rows, the key first, with captions and widths
    QString dialogName;
    QString dialogCaption;
    double dialogWidthTwips = 0; // the dialog's outer size; it does not place itself
    double dialogHeightTwips = 0;
    QList<TextField> fields;       // the dialog's boxes in tab order, before "Journalist ID "
    bool journalistIdLast = false; // "Journalist ID " after Save and Cancel in the tab order
};

const JournalistList& workingHistories();
const JournalistList& selectedWorks();
