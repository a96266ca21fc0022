#include "media/JournalistLists.h"

#include "db/Db.h"
#include "db/Statement.h"

Rows JournalistList::rowsOf(Db& db, qint32 journalist) const {
    return db.query(QStringLiteral("SELECT %1 FROM %2 WHERE ID_JOUR=?")
                        .arg(listedColumns.join(QLatin1Char(',')), table),
                    {journalist});
}

void JournalistList::bind(DataGrid* grid, const Rows& rows) const {
    grid->bind(rows);
    grid->setColumns(gridColumns);
}

Rows JournalistList::row(Db& db, qint32 key) const {
    return db.query(QStringLiteral("SELECT ID_JOUR,%1 FROM %2 WHERE %3=?")
                        .arg(columnsOf(fields).join(QLatin1Char(',')), table, keyColumn),
                    {key});
}

Statement JournalistList::insertStatement(qint32 key, qint32 journalist,
                                          const QVariantList& texts) const {
    const QStringList columns =
        QStringList{keyColumn, QStringLiteral("ID_JOUR")} + columnsOf(fields);
    return {
        QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
            .arg(writtenTable, columns.join(QLatin1Char(',')), quotedPlaceholders(columns.size())),
        QVariantList{key, journalist} + texts};
}

Statement JournalistList::updateStatement(qint32 key, const QVariant& journalist,
                                          const QVariantList& texts) const {
    const QStringList columns = QStringList{QStringLiteral("ID_JOUR")} + columnsOf(fields);
    return {QStringLiteral("UPDATE %1 SET %2 WHERE %3='?'")
                .arg(writtenTable, assignmentsOf(columns), keyColumn),
            QVariantList{journalist} + texts + QVariantList{key}};
}

Statement JournalistList::deleteStatement(qint32 key) const {
    return {QStringLiteral("DELETE FROM %1 WHERE %2='?'").arg(writtenTable, keyColumn), {key}};
}

Statement JournalistList::deleteAllStatement(qint32 journalist) const {
    return {QStringLiteral("DELETE FROM %1 WHERE id_jour='?'").arg(writtenTable), {journalist}};
}

const JournalistList& workingHistories() {
    static const JournalistList list{
        .page = QStringLiteral("Working Histories"),
        .grid = QStringLiteral("DGWork"),
        .addButton = QStringLiteral("CmdAddHis"),
        .deleteButton = QStringLiteral("CmdDeleteHis"),
        .refreshButton = QStringLiteral("CmdRefreshHis"),
        .table = QStringLiteral("JOURHIS"),
        .writtenTable = QStringLiteral("Jourhis"),
        .keyColumn = QStringLiteral("ID_JOUR_HIS"),
        .listedColumns = {QStringLiteral("ID_JOUR_HIS"), QStringLiteral("HIS_ORG"),
                          QStringLiteral("HIS_TITLE"), QStringLiteral("HIS_START"),
                          QStringLiteral("HIS_END")},
        .gridColumns = {{QStringLiteral("ID"), 1005.165, {}},
                        {QStringLiteral("Organization"), 1995.024, {}},
                        {QStringLiteral("Title"), 1995.024, {}},
                        {QStringLiteral("Start"), 1005.165, {}},
                        {QStringLiteral("End"), 1005.165, {}}},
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
    return list;
}

const JournalistList& selectedWorks() {
    static const JournalistList list{
        .page = QStringLiteral("Selected Work"),
        .grid = QStringLiteral("DGSel"),
        .addButton = QStringLiteral("CmdAddSel"),
        .deleteButton = QStringLiteral("CmdDeleteSel"),
        .refreshButton = QStringLiteral("CmdRefreshSel"),
        .table = QStringLiteral("JOURSEL"),
        .writtenTable = QStringLiteral("Joursel"),
        .keyColumn = QStringLiteral("ID_JOUR_SEL"),
        .listedColumns = {QStringLiteral("ID_JOUR_SEL"), QStringLiteral("SEL_NAME"),
                          QStringLiteral("SEL_DATE")},
        .gridColumns = {{QStringLiteral("ID"), 1005.165, {}},
                        {QStringLiteral("Name"), 3000.189, {}},
                        {QStringLiteral("Date"), 1995.024, {}}},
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
