/*
 * Defines the two journalist-list descriptions. Each is built once, on its first call, as a
 * function-local static and returned by reference, so dialogs can keep references to it. Each
 * description ties a page caption and control names to a ContactStore table. It also holds the
 * query and grid columns for one journalist's rows, the entry dialog's name, caption and twip
 * size, and the dialog's boxes with the columns they write.
 */
#include "media/JournalistLists.h"

const JournalistList& workingHistories() {
    // The list's table and query come from the same ContactStore description as .table, so the
    // grid shows the table the dialog writes. Its first column is the key, ID.
    static const JournalistList list{
        .page = QStringLiteral("Working Histories"),
        .grid = QStringLiteral("DGWork"),
        .addButton = QStringLiteral("CmdAddHis"),
        .deleteButton = QStringLiteral("CmdDeleteHis"),
        .refreshButton = QStringLiteral("CmdRefreshHis"),
        .table = ContactStore::workingHistories(),
        .list = {ContactStore::workingHistories().writtenTable,
                 ContactStore::listQuery(ContactStore::workingHistories()),
                 {{QStringLiteral("ID"), 1005.165, {}},
                  {QStringLiteral("Organization"), 1995.024, {}},
                  {QStringLiteral("Title"), 1995.024, {}},
                  {QStringLiteral("Start"), 1005.165, {}},
                  {QStringLiteral("End"), 1005.165, {}}}},
        .dialogName = QStringLiteral("FrmSubJourHis"),
        .dialogCaption = QStringLiteral("Journalist Working History"),
        .dialogWidthTwips = 5235,
        .dialogHeightTwips = 3885,
        .fields =
            {{QStringLiteral("TxtOrg"), QStringLiteral("Organitation "), QStringLiteral("HIS_ORG")},
             {QStringLiteral("TxtTitle"), QStringLiteral("Title "), QStringLiteral("HIS_TITLE")},
             {QStringLiteral("TxtStart"), QStringLiteral("Start "), QStringLiteral("HIS_START")},
             {QStringLiteral("TxtEnd"), QStringLiteral("End "), QStringLiteral("HIS_END")}},
        .journalistIdLast = false,
    };
    // The static is initialised once, even if callers arrive at the same time, so every caller
    // gets the same object.
    return list;
}

const JournalistList& selectedWorks() {
    // Same shape as workingHistories, over the SEL_ columns. The grid has three columns and the
    // dialog is larger, 6285 by 4365 twips.
    static const JournalistList list{
        .page = QStringLiteral("Selected Work"),
        .grid = QStringLiteral("DGSel"),
        .addButton = QStringLiteral("CmdAddSel"),
        .deleteButton = QStringLiteral("CmdDeleteSel"),
        .refreshButton = QStringLiteral("CmdRefreshSel"),
        .table = ContactStore::selectedWorks(),
        .list = {ContactStore::selectedWorks().writtenTable,
                 ContactStore::listQuery(ContactStore::selectedWorks()),
                 {{QStringLiteral("ID"), 1005.165, {}},
                  {QStringLiteral("Name"), 3000.189, {}},
                  {QStringLiteral("Date"), 1995.024, {}}}},
        .dialogName = QStringLiteral("FrmSubJourSel"),
        .dialogCaption = QStringLiteral("Journalist Selected Work"),
        .dialogWidthTwips = 6285,
        .dialogHeightTwips = 4365,
        .fields = {{QStringLiteral("TxtName"), QStringLiteral("Selected Name "),
                    QStringLiteral("SEL_NAME")},
                   {.box = QStringLiteral("TxtMemo"),
                    .label = QStringLiteral("Memo "),
                    .column = QStringLiteral("SEL_MEMO"),
                    .multiLine = true},
                   {QStringLiteral("TxtDate"), QStringLiteral("Date "), QStringLiteral("SEL_DATE")},
                   {QStringLiteral("TxtPath"), QStringLiteral("Path "),
                    QStringLiteral("SEL_PATH")}},
        .journalistIdLast = true,
    };
    return list;
}
