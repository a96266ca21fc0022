#include "media/ContactStore.h"

#include "db/Db.h"

namespace {

// "'?','?',..." for the values of an insert.
QString quotedPlaceholders(qsizetype count) {
    return QStringList(count, QStringLiteral("'?'")).join(QLatin1Char(','));
}

// "c1='?',c2='?',..." for an update.
QString assignmentsOf(const QStringList& columns) {
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral("='?'");
    return assignments.join(QLatin1Char(','));
}

QString joined(const QStringList& columns) {
    return columns.join(QLatin1Char(','));
}

} // namespace

ContactStore ContactStore::journalists(Db& db) {
    return {
        db,
        {.table = QStringLiteral("JOUR"),
         .keyColumn = QStringLiteral("ID_JOUR"),
         .nameColumn = QStringLiteral("JOUR_NAME"),
         .writtenTable = QStringLiteral("Jour"),
         .writtenKey = QStringLiteral("id_jour"),
         .insertHead =
             [](const QStringList& columns) {
                 return QStringLiteral("INSERT INTO Jour(ID_JOUR,%1) VALUES(").arg(joined(columns));
             },
         .dependents = {&workingHistories(), &selectedWorks()}}};
}

ContactStore ContactStore::persons(Db& db) {
    return {db,
            {.table = QStringLiteral("PER"),
             .keyColumn = QStringLiteral("ID_PER"),
             .nameColumn = QStringLiteral("PER_NAME"),
             .writtenTable = QStringLiteral("PER"),
             .writtenKey = QStringLiteral("ID_PER"),
             .insertHead =
                 [](const QStringList&) {
                     return QStringLiteral("INSERT INTO PER (ID_PER,PER_NAME, PER_TITLE,PER_ORG,"
                                           "PER_ADD,PER_CITY,PER_ZIP, PER_PHONE,PER_HP,PER_MAIL) "
                                           "VALUES (");
                 },
             .dependents = {}}};
}

const JournalistListTable& ContactStore::workingHistories() {
    static const JournalistListTable list{
        .table = QStringLiteral("JOURHIS"),
        .writtenTable = QStringLiteral("Jourhis"),
        .keyColumn = QStringLiteral("ID_JOUR_HIS"),
        .listedColumns = {QStringLiteral("ID_JOUR_HIS"), QStringLiteral("HIS_ORG"),
                          QStringLiteral("HIS_TITLE"), QStringLiteral("HIS_START"),
                          QStringLiteral("HIS_END")},
    };
    return list;
}

const JournalistListTable& ContactStore::selectedWorks() {
    static const JournalistListTable list{
        .table = QStringLiteral("JOURSEL"),
        .writtenTable = QStringLiteral("Joursel"),
        .keyColumn = QStringLiteral("ID_JOUR_SEL"),
        .listedColumns = {QStringLiteral("ID_JOUR_SEL"), QStringLiteral("SEL_NAME"),
                          QStringLiteral("SEL_DATE")},
    };
    return list;
}

QString ContactStore::listQuery(const JournalistListTable& list) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE ID_JOUR=?")
        .arg(joined(list.listedColumns), list.table);
}

Rows ContactStore::entries() const {
    return m_db.query(QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %2")
                          .arg(m_spelling.keyColumn, m_spelling.nameColumn, m_spelling.table));
}

Rows ContactStore::record(qint32 key, const QStringList& columns) const {
    return m_db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                          .arg(joined(columns), m_spelling.table, m_spelling.keyColumn),
                      {key});
}

Statement ContactStore::insertStatement(qint32 key, const QStringList& columns,
                                        const QVariantList& texts) const {
    return {m_spelling.insertHead(columns) + quotedPlaceholders(columns.size() + 1) +
                QLatin1Char(')'),
            QVariantList{key} + texts};
}

Statement ContactStore::updateStatement(qint32 key, const QStringList& columns,
                                        const QVariantList& texts) const {
    return {QStringLiteral("UPDATE %1 SET %2 WHERE %3='?'")
                .arg(m_spelling.writtenTable, assignmentsOf(columns), m_spelling.writtenKey),
            texts + QVariantList{key}};
}

QList<Statement> ContactStore::deleteStatements(qint32 key) const {
    QList<Statement> statements;
    for (const JournalistListTable* list : m_spelling.dependents)
        statements.append(
            {QStringLiteral("DELETE FROM %1 WHERE id_jour='?'").arg(list->writtenTable), {key}});
    statements.append({QStringLiteral("DELETE FROM %1 WHERE %2='?'")
                           .arg(m_spelling.writtenTable, m_spelling.writtenKey),
                       {key}});
    return statements;
}

Statement ContactStore::insertListRow(const JournalistListTable& list, qint32 key,
                                      qint32 journalist, const QStringList& columns,
                                      const QVariantList& texts) const {
    const QStringList written = QStringList{list.keyColumn, QStringLiteral("ID_JOUR")} + columns;
    return {QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                .arg(list.writtenTable, joined(written), quotedPlaceholders(written.size())),
            QVariantList{key, journalist} + texts};
}

Statement ContactStore::updateListRow(const JournalistListTable& list, qint32 key,
                                      const QVariant& journalist, const QStringList& columns,
                                      const QVariantList& texts) const {
    return {QStringLiteral("UPDATE %1 SET %2 WHERE %3='?'")
                .arg(list.writtenTable,
                     assignmentsOf(QStringList{QStringLiteral("ID_JOUR")} + columns),
                     list.keyColumn),
            QVariantList{journalist} + texts + QVariantList{key}};
}

Statement ContactStore::deleteListRow(const JournalistListTable& list, qint32 key) const {
    return {QStringLiteral("DELETE FROM %1 WHERE %2='?'").arg(list.writtenTable, list.keyColumn),
            {key}};
}
